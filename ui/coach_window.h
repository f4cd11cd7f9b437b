// TCoachWindow: "NIM coach", a window of its own beside the game that teaches why a position is
// won or lost. It shows the position of the player to move as text, one line each (every row in
// binary, the nim-sum, the verdict with every winning move, the remoteness and, in "Last token
// taker loses", the end-game rule while it decides), "The computer is moving." above the position
// the computer's move started from, and the board's message after a game's end or on a board with
// no tokens. Each line is a label of its own, which a screen reader reads as its own text. The
// check box "Show winning moves on the board" (off at start) asks the main window to mark them.
// It is a TSideWindow: Escape closes it (and so does the key that opens it), and closed, it hands
// the keyboard back to the game. Its owner makes it on first use, shows it without giving it the
// keyboard, and tells it every change of the game (see TForm1).
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "game/board.h"
#include "game/position_analysis.h"
#include "ui/side_window.h"

class QCheckBox;
class QLabel;

// What the coach is shown: the position of the player to move, and what else stands.
struct TCoachPosition {
    std::array<int, NbrRows> Sizes{};
    bool LastTakerLoses = false;
    QString PlayerToMove;
    bool ComputerMoving = false;
    QString Message;  // the board's message, after the end or when there is no game; else empty

    bool operator==(const TCoachPosition&) const = default;
};

class TCoachWindow : public TSideWindow {
    Q_OBJECT
  public:
    // A top-level window owned by (and deleted with) owner.
    explicit TCoachWindow(QWidget* owner);

    // Does nothing when the position is the one shown (a mark, a step of the computer's move).
    void ShowPosition(const TCoachPosition& position);

    // The analysis shown while a game runs; none after the end or on an empty board.
    const std::optional<TPositionAnalysis>& Analysis() const { return analysis_; }
    bool ShowsWinningMoves() const;
    // The lines as shown, top to bottom.
    QStringList Lines() const;
    QCheckBox* ShowMovesBox() const { return showMoves_; }

  signals:
    void ShowWinningMovesChanged();
    void VisibilityChanged();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QLabel* NewLine(const char* name);
    static void SetLine(QLabel* line, const QString& text);

    QLabel* status_ = nullptr;  // the computer moving, or the board's message
    std::array<QLabel*, NbrRows> rows_{};
    QLabel* nimSum_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* remoteness_ = nullptr;
    QLabel* misere_ = nullptr;
    QCheckBox* showMoves_ = nullptr;
    std::optional<TPositionAnalysis> analysis_;
    std::optional<TCoachPosition> shown_;  // a repaint that leaves it as it is changes nothing
};
