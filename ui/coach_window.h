// TCoachWindow: "NIM coach", a window of its own beside the game that teaches why a position is
// won or lost. It shows the position of the player to move as text, one line each (every row in
// binary, the nim-sum, the verdict with every winning move, the remoteness and, in "Last token
// taker loses", the end-game rule while it decides), "The computer is moving." above the position
// the computer's move started from, and the board's message after a game's end or on a board with
// no tokens. Each line is a label of its own, which a screen reader reads as its own text. The
// check box "Show winning moves on the board" (off at start) asks the main window to mark them.
// It is a TSideWindow: Escape closes it (and so does the key that opens it), and closed, it hands
// the keyboard back to the game. Its owner makes it on first use, shows it without giving it the
// keyboard, and has it follow the game after every change (FollowGame); the coach reads the game
// itself and works out each position's analysis once.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "game/board.h"
#include "game/position_analysis.h"
#include "ui/side_window.h"

class QCheckBox;
class QLabel;
class TNimGame;

// What the coach is shown: the position of the player to move, and what else stands.
struct TCoachPosition {
    std::array<int, NbrRows> Sizes{};
    bool LastTakerLoses = false;
    QString PlayerToMove;
    bool ComputerMoving = false;
    bool ComputerToMove = false;
    QString Message;  // the board's message, after the end or when there is no game; else empty

    bool operator==(const TCoachPosition&) const = default;
};

class TCoachWindow : public TSideWindow {
    Q_OBJECT
  public:
    // A top-level window owned by (and deleted with) owner, coaching the game.
    TCoachWindow(const TNimGame& game, QWidget* owner);

    // Shows the game as it stands now: ShowGame always, FollowGame while the coach is open.
    void ShowGame();
    void FollowGame();

    // The analysis shown while a game runs; none after the end or on an empty board.
    const std::optional<TPositionAnalysis>& Analysis() const { return analysis_; }
    bool ShowsWinningMoves() const;
    // How many of each row's rightmost tokens the winning moves take, for the board's frames:
    // while the coach is open with its box checked and a human is to move in a game that can be
    // won; all 0 otherwise.
    std::array<int, NbrRows> WinningMarks() const;
    // "Human #2 can win: take 2 from row 3.": the word on the position of a human to move in a
    // running game, while the coach is open; empty otherwise.
    QString Verdict() const;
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
    TCoachPosition PositionNow() const;
    void ShowPosition(const TCoachPosition& position);
    bool HumanToMoveInRunningGame() const;

    const TNimGame& game_;
    QLabel* status_ = nullptr;  // the computer moving, or the board's message
    std::array<QLabel*, NbrRows> rows_{};
    QLabel* nimSum_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* remoteness_ = nullptr;
    QLabel* misere_ = nullptr;
    QCheckBox* showMoves_ = nullptr;
    std::optional<TCoachPosition> shown_;
    TPositionAnalysis positionAnalysis_;         // of the position shown
    std::optional<TPositionAnalysis> analysis_;  // the same while the game runs
};
