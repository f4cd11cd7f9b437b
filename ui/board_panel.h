// TBoardPanel: the board panel, Panel1. It paints the tokens of the board it is shown (windowless
// circles: filled in their brush colour, outlined in black) and its caption, the result message,
// in large bold italic red on one centred line. A press of any mouse button on a token goes to
// that token's mouse-down handler with the press's position inside the token; the second press of
// a double-click, which Qt reports as the double-click itself, is a press like any other. Every
// change of the panel's size is reported by Resized.
//
// To assistive technology the panel is the board: its accessible children are the tokens (see
// ui/board_accessible.h), its description carries the result message while one is shown, and it
// reports every change of the board and of the message. Those reports, and any other the window
// makes, leave through Announce.
#pragma once

#include <QWidget>
#include <functional>

#include "game/board.h"

class QAccessibleEvent;

class TBoardPanel : public QWidget {
    Q_OBJECT
  public:
    // Where accessibility events go instead of Qt's accessibility back-end, e.g. a recorder.
    using TAccessibilityOutlet = std::function<void(QAccessibleEvent& event)>;

    TBoardPanel(const TRows& rows, QWidget* parent);

    const TRows& Rows() const { return rows_; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    // The token under the panel point, or nullptr.
    TShape* TokenAt(QPoint point) const;

    // Tells assistive technology what changed on the board since it was last told.
    void AnnounceBoardChange();

    // True while anyone listens: an outlet is set or an assistive technology is active.
    bool AnnouncementsWanted() const;
    // Sends the event to the outlet when one is set, otherwise to Qt's accessibility back-end.
    void Announce(QAccessibleEvent& event) const;
    void SetAccessibilityOutlet(TAccessibilityOutlet outlet);

  signals:
    void Resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    const TRows& rows_;
    QString caption_;
    TAccessibilityOutlet outlet_;
};
