// TBoardPanel: the board panel, Panel1. It paints the tokens of the board it is shown (windowless
// circles: filled in their brush colour, outlined in black) and its caption, the result message,
// in large bold italic red on one centred line. A press of any mouse button on a token goes to
// that token's mouse-down handler with the press's position inside the token; the second press of
// a double-click is a press like any other. Every change of the
// panel's size is reported by Resized.
#pragma once

#include <QWidget>

#include "game/board.h"

class TBoardPanel : public QWidget {
    Q_OBJECT
  public:
    TBoardPanel(const TRows& rows, QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    // The token under the panel point, or nullptr.
    TShape* TokenAt(QPoint point) const;

  signals:
    void Resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    const TRows& rows_;
    QString caption_;
};
