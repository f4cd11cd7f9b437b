// The computer's move on the board: the choice, at the game's strength, is logged at once, then
// each token it takes turns silver, stays one pause and goes, one timer step per token, so the
// window keeps working. A new game cancels the move; a cancelled move touches nothing more.
#include "game/computer_strength.h"
#include "game/nim_game.h"
#include "game/texts.h"

#include <utility>

void TNimGame::ComputerMove() {
    const TComputerMove move =
        ChooseMoveAtStrength(RowSizes(state_.Rows), state_.LastTakerLoses, strength_, random_);
    view_.AppendMoveLogLine(view_.Texts().MoveLine(PlayerToMove(), move.Count, move.Row + 1));
    TMoveRecord record{state_.FirstToMove, true, move.Row,
                       RightmostPositions(state_.Rows[move.Row], move.Count)};
    computerMove_ = TComputerMoveInProgress{move.Row, move.Count, std::move(record)};
    MarkComputerToken();
}

void TNimGame::MarkComputerToken() {
    state_.Rows[computerMove_->Row].Tokens.back()->Brush.Color = clSilver;
    view_.RepaintBoard();
    view_.StartPacingTimer(computerPause_);
}

void TNimGame::PacingTimerFired() {
    if (!computerMove_) {
        return;
    }
    TRowRec& row = state_.Rows[computerMove_->Row];
    TakeToken(row, static_cast<int>(row.Tokens.size()) - 1);
    view_.RepaintBoard();
    if (--computerMove_->TokensLeftToTake > 0) {
        MarkComputerToken();
    } else {
        FinishComputerMove();
    }
}

void TNimGame::FinishComputerMove() {
    history_.Record(std::move(computerMove_->Record));
    computerMove_.reset();
    EndComputerMove();
}

// The computer's move ends with the end test and, in every case, the turn passing.
void TNimGame::EndComputerMove() {
    if (TotalTokens(state_.Rows) == 0) {
        ReportResult();
        view_.ShowPanelCaption(view_.Texts().Translated(
            state_.LastTakerLoses ? HumanWinsMessage : ComputerWinsMessage));
        state_.GameOver = true;
    }
    SwitchTurn();
}

void TNimGame::CancelComputerMove() {
    if (computerMove_) {
        computerMove_.reset();
        view_.StopPacingTimer();
    }
}

std::array<int, NbrRows> TNimGame::PositionToMove() const {
    std::array<int, NbrRows> sizes = RowSizes(state_.Rows);
    if (computerMove_) {
        sizes[computerMove_->Row] += static_cast<int>(computerMove_->Record.Positions.size()) -
                                     computerMove_->TokensLeftToTake;
    }
    return sizes;
}
