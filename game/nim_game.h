// TNimGame: the engine. It holds the board and the state of the game in progress and carries out
// every rule: starting a game, the turn, a human's Take, the selection of tokens, the computer's
// paced move, the result, hint, undo and redo. It is handed what it needs (a game's setup, the
// presses of its tokens) and reports what happened through TGameEvents; it asks its window nothing
// and builds no text.
//
// The turn protocol:
//   StartGame      clears the board and builds it from the setup's counts, laid out on the panel
//                  size it gives; empties the move log and gives the turn to the first player of
//                  the pairing. A board with no token starts no game: it stays empty and GameOver
//                  is set. When the computer moves first, its move starts at once. A computer move
//                  in progress is cancelled first: a move never acts on a board other than its own.
//   TakeBtnClick   takes the selected tokens of the topmost row that holds any and logs the move.
//                  Tokens left: the turn passes, and against the computer its reply starts at once.
//                  None left: the game is over; with "Last token taker loses" the turn passes
//                  first, and the player then to move wins. Take with nothing selected, after the
//                  end or while the computer moves does nothing.
//   ComputerMove   logs its move, then for each token it takes: marks the row's rightmost token
//                  silver, waits one pause on the pacing timer (never blocking the window), and
//                  removes it. Then the end test, and in every case SwitchTurn.
//   PressToken     toggles tokens of one row (a run with Shift); ignored while the computer moves.
//                  Every token is built with the handler the constructor is given, which presses
//                  it through the window. The keys mark through it too: MarkNextInRow presses the
//                  rightmost unmarked token of a row; UnmarkLast presses the token marked last;
//                  UnmarkAll drops every mark.
//   Hint           marks the move a perfect computer would make here, as a player's marks.
//   Undo, Redo     take moves back and make them again (see game/move_history.h): undo takes back
//                  moves up to and including the last human move, so a human is to move again;
//                  redo makes that human move again and the computer's reply after it. The tokens
//                  return to their places, the log loses or regains the lines, the turn and the
//                  result follow. Every game start clears the history; both wait while the
//                  computer moves.
//   TakeBackTo     takes moves back as undo does, to the position after the first moves of the
//                  game, where a human is to move: the review's "try again" before a mistake.
//   Review         every move done judged from the game's start (game/move_judgment.h); LastMove
//                  the one now last. A computer move counts once its last token is taken.
//   GameFinished   the window hears of a game's outcome once, when its result first appears, with
//                  whether a hint, undo or redo was used in it; a game left for a new one is never
//                  reported.
//   Strength       the computer's level (game/computer_strength.h); its draws come from the
//                  game's random source, seeded by the constructor's seed when one is given.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/computer_strength.h"
#include "game/game_events.h"
#include "game/move_history.h"
#include "game/move_judgment.h"
#include "game/pairing.h"
#include "platform/mouse.h"
#include "platform/random_source.h"
#include "platform/shape.h"

// What a game starts from: the count texts of the five rows (read by the reading rule), the
// pairing, the play type and the size of the board panel the tokens are laid out on.
struct TGameSetup {
    std::array<std::string, NbrRows> CountTexts;
    TPairing Pairing = TPairing::HumanVsHuman;
    bool LastTakerLoses = false;
    int PanelWidth = 0;
    int PanelHeight = 0;
};

struct TGameState {
    TRows Rows;         // empty until the board is allocated
    int TokenSize = 0;  // side of one cell of the board, in pixels
    int SelRow = 0;     // row of the most recent token press
    int Anchor = 0;     // list position of the token last pressed without Shift
    bool GameOver = false;
    bool FirstToMove = false;  // the first player of the pairing is to move
    TPairing Pairing = TPairing::HumanVsHuman;
    bool LastTakerLoses = false;

    // The first player of the pairing, or the second.
    TPlayerName Player(bool first) const {
        const TPlayerNames names = PlayerNames(Pairing);
        return first ? names.First : names.Second;
    }
};

// What a human asks to do: play (mark, select, Take, hint), or take moves back and make them again.
enum class THumanAct { Play, TakeBack };

// A hint: the move marked, and whether it wins against any reply.
struct THint {
    int Row = 0;
    int Count = 0;
    bool Wins = false;
};

class TNimGame {
  public:
    static constexpr std::chrono::milliseconds DefaultComputerPause{500};

    // onTokenMouseDown is the handler every token is built with; it hands the press to
    // PressToken when the window lets it act.
    TNimGame(TGameEvents& events, TMouseEvent onTokenMouseDown,
             std::chrono::milliseconds computerPause = DefaultComputerPause,
             std::optional<std::uint32_t> randomSeed = std::nullopt);
    TNimGame(const TNimGame&) = delete;
    TNimGame& operator=(const TNimGame&) = delete;

    const TGameState& State() const { return state_; }
    bool BoardExists() const { return !state_.Rows.empty(); }
    bool HasTokens() const { return TotalTokens(state_.Rows) > 0; }
    bool ComputerMoving() const { return computerMove_.has_value(); }
    // Whether the computer is the player to move (its move may not have started yet).
    bool ComputerToMove() const;
    TPlayerName PlayerToMove() const;
    // The result of the game, once it has ended with a move; none while it runs or after undo.
    const std::optional<TGameEnd>& Result() const { return result_; }
    // Whether the rules let a human act now: no computer move is in progress, and a game runs with
    // tokens on the board; taking moves back also serves a game that ended.
    bool HumanMayAct(THumanAct act = THumanAct::Play) const;

    // The level of the computer's next moves; the caller starts a new game after a change.
    TComputerStrength Strength() const { return strength_; }
    void SetStrength(TComputerStrength strength) { strength_ = strength; }
    // The row sizes the player to move faces: during the computer's move, the board it started
    // from.
    std::array<int, NbrRows> PositionToMove() const;

    void AllocateBoard();
    void StartGame(const TGameSetup& setup);
    void TakeBtnClick();
    void PressToken(TShape& token, TShiftState shift);
    void PacingTimerFired();

    void MarkNextInRow(int row);
    void UnmarkLast();
    void UnmarkAll();
    // Marks the hinted move; none while no human is to move.
    std::optional<THint> Hint();

    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();
    // Whether TakeBackTo(movesDone) would act: a human may take moves back, and the move done at
    // index movesDone (0-based) was a human's, so that human is to move there.
    bool CanTakeBackTo(int movesDone) const;
    // Takes back every move done after the first movesDone, as undo does: the game counts as
    // assisted and redo can make them again. Does nothing unless CanTakeBackTo(movesDone).
    void TakeBackTo(int movesDone);

    // The moves done in this game, judged; undone ones are not part of it.
    TGameReview Review() const;
    // The judgment of the move done last; none at a game's start.
    std::optional<TReviewedMove> LastMove() const;

  private:
    struct TComputerMoveInProgress {
        int Row;
        int TokensLeftToTake;
        TMoveRecord Record;
    };

    void SwitchTurn();
    void LogMove(int row, int count);
    bool EndHumanMove();
    void EndComputerMove();
    void EndGame(bool computerTookLast);
    void ReplayMove(const TMoveRecord& move);
    void ReturnTo(std::size_t movesDone);
    std::array<int, NbrRows> StartSizes() const;
    void Toggle(TShape& token);
    void SetMark(TShape& token, bool marked);
    void DropMarks();
    void ComputerMove();
    void MarkComputerToken();
    void FinishComputerMove();
    void CancelComputerMove();

    TGameEvents& events_;
    TMouseEvent onTokenMouseDown_;
    std::chrono::milliseconds computerPause_;
    TGameState state_;
    std::optional<TComputerMoveInProgress> computerMove_;
    std::optional<TGameEnd> result_;
    std::vector<const TShape*> marksInOrder_;  // the marked tokens, the one marked last at the end
    TMoveHistory history_;
    TBoardPlaces startPlaces_;  // where the game's tokens stood at its start
    TRandomSource random_;
    TComputerStrength strength_ = TComputerStrength::Perfect;
    bool assisted_ = false;        // a hint, undo or redo was used in this game
    bool resultReported_ = false;  // the window has heard of this game's outcome
};
