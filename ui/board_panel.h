// TBoardPanel: the board panel, Panel1. It paints the tokens of the board it is shown (windowless
// circles: filled in their brush colour, outlined in black) and its caption, the result message,
// in large bold italic red on one centred line. A press of any mouse button on a token goes to
// that token's mouse-down handler with the press's position inside the token; the second press of
// a double-click, which Qt reports as the double-click itself, is a press like any other. Every
// change of the panel's size is reported by Resized. On request it marks tokens of a winning move
// (the coach's "Show winning moves on the board"): a square frame around each, dark red, which
// differs from the round blue and silver tokens by its shape as well as its colour.
//
// To assistive technology the panel is the board: its accessible children are the tokens (see
// ui/board_accessible.h), and its description carries the result message while one is shown. It
// reports the board's changes (tokens gone or come, a token marked or unmarked) as changes of its
// children. It speaks nothing itself: what is heard is the announcer's (ui/announcer.h).
#pragma once

#include <QColor>
#include <QWidget>
#include <array>

#include "game/board.h"

class TBoardPanel : public QWidget {
    Q_OBJECT
  public:
    TBoardPanel(const TRows& rows, QWidget* parent);

    const TRows& Rows() const { return rows_; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    // How many of each row's rightmost tokens carry the winning-move frame; all 0 shows none.
    using TWinningMarks = std::array<int, NbrRows>;
    const TWinningMarks& WinningMarks() const { return winningMarks_; }
    void SetWinningMarks(const TWinningMarks& marks);
    // The frame's colour: 4.9:1 against the board's silver.
    static QColor WinningMarkColor();

    // The token under the panel point, or nullptr.
    TShape* TokenAt(QPoint point) const;

    // Tells assistive technology what changed on the board since it was last told.
    void ReportBoardChange();

  signals:
    void Resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    const TRows& rows_;
    QString caption_;
    TWinningMarks winningMarks_{};
};
