// TCoachWindow: "NIM coach", a window of its own beside the game that teaches why a position is
// won or lost, for the player to move. Top to bottom: the board's message after a game's end or on
// a board with no tokens, or "The computer is moving." above the position its move started from;
// after a game's end, its review (every move judged, an accessible list), the first mistake and a
// button that tries again from the position before the first human mistake; the rows in binary
// with the odd columns marked (ui/binary_table.h); the line of odd columns; the verdict with every
// winning move; why each winning move wins, or why every move loses; the end game of "Last token
// taker loses" while it decides; the remoteness; the move the tokens marked would make, judged;
// and the last move made, judged. Each line is a label of its own, which a screen reader reads as
// its own text; a line with nothing to say is hidden. The check box "Show winning moves on the
// board" (off at start) asks the main window to mark them.
//
// It is a TSideWindow: Escape closes it (and so does the key that opens it), and closed, it hands
// the keyboard back to the game. Its owner makes it on first use, shows it without giving it the
// keyboard, and has it follow the game after every change (FollowGame); the coach reads the game
// itself and works out each position's analysis once.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "game/board.h"
#include "game/move_judgment.h"
#include "game/position_analysis.h"
#include "ui/side_window.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TBinaryTable;
class TNimGame;

class TCoachWindow : public TSideWindow {
    Q_OBJECT
  public:
    // A top-level window owned by (and deleted with) owner, coaching the game.
    TCoachWindow(const TNimGame& game, QWidget* owner);

    // Shows the game as it stands now: ShowGame always, FollowGame while the coach is open.
    void ShowGame();
    void FollowGame();

    bool ShowsWinningMoves() const;
    // How many of each row's rightmost tokens the winning moves take, for the board's frames:
    // while the coach is open with its box checked and a human is to move in a game that can be
    // won; all 0 otherwise.
    std::array<int, NbrRows> WinningMarks() const;
    // "Human #2 can win: take 2 from row 3.": the word on the position of a human to move in a
    // running game, while the coach is open; empty otherwise.
    QString Verdict() const;
    // What is heard of the marks, "2 tokens marked in row 3", with the marked move's judgment
    // while the coach is open and a human is to move; the marks alone otherwise.
    QString JudgedMarks(const QString& marks) const;
    // The judgment of the move made last, heard before the turn while the coach is open; empty
    // otherwise.
    QString LastMoveJudgment() const;

    // The lines as shown, top to bottom; the table and the review are apart.
    QStringList Lines() const;
    TBinaryTable* Table() const { return table_; }
    QListWidget* Review() const { return review_; }
    QPushButton* TryAgainButton() const { return tryAgain_; }
    QCheckBox* ShowMovesBox() const { return showMoves_; }

  signals:
    void ShowWinningMovesChanged();
    void VisibilityChanged();
    // The player asks to go back to the position after the first movesDone moves.
    void TryAgainFrom(int movesDone);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    bool HumanToMove() const;
    bool HumanToMoveInRunningGame() const;
    QString Opponent() const;
    void ShowAnalysis(const std::array<int, NbrRows>& sizes, bool lastTakerLoses, bool running);
    void ShowMoves(bool running);
    void ShowReview();

    const TNimGame& game_;
    QLabel* status_ = nullptr;  // the computer moving, or the board's message
    QListWidget* review_ = nullptr;
    QLabel* firstMistake_ = nullptr;
    QPushButton* tryAgain_ = nullptr;
    TBinaryTable* table_ = nullptr;
    QLabel* columns_ = nullptr;
    QLabel* verdict_ = nullptr;
    std::array<QLabel*, NbrRows> why_{};
    QLabel* endGame_ = nullptr;
    QLabel* remoteness_ = nullptr;
    QLabel* marked_ = nullptr;
    QLabel* lastMove_ = nullptr;
    QCheckBox* showMoves_ = nullptr;

    // The position analysed last, and its analysis; running_ while it is a running game's.
    std::optional<std::pair<std::array<int, NbrRows>, bool>> analysed_;
    TPositionAnalysis positionAnalysis_;
    bool running_ = false;
    int tryAgainMoves_ = 0;
};
