// Undo and redo. Taking moves back rebuilds the board from the places its tokens had at the start
// of the game, less the moves still done, so every token returns to its own place. Making them
// again replays each recorded move as it was first made: tokens, log line, turn and result.
#include <algorithm>

#include "game/nim_game.h"
#include "game/texts.h"

namespace {

bool IsHumanMove(const TMoveRecord& move) {
    return !move.ByComputer;
}

}  // namespace

bool TNimGame::CanUndo() const {
    const auto done = history_.Done();
    return HumanMayAct(THumanAct::TakeBack) && std::any_of(done.begin(), done.end(), IsHumanMove);
}

bool TNimGame::CanRedo() const {
    return HumanMayAct(THumanAct::TakeBack) && history_.CanStepForward();
}

void TNimGame::Undo() {
    if (!CanUndo()) {
        return;
    }
    assisted_ = true;
    const TMoveRecord* last = nullptr;
    do {
        last = &history_.StepBack();
        view_.RemoveLastMoveLogLine();
    } while (last->ByComputer);

    RestoreBoard(state_.Rows, startPlaces_);
    for (const TMoveRecord& move : history_.Done()) {
        TakeTokensAt(state_.Rows[move.Row], move.Positions);
    }
    marksInOrder_.clear();
    state_.SelRow = 0;
    state_.GameOver = false;
    state_.FirstToMove = last->FirstPlayer;
    view_.ShowTurnCaption(view_.Texts().TurnCaption(PlayerToMove()));
    view_.ShowPanelCaption({});
    view_.RepaintBoard();
}

void TNimGame::Redo() {
    if (!CanRedo()) {
        return;
    }
    assisted_ = true;
    DropMarks();
    state_.SelRow = 0;
    do {
        ReplayMove(history_.StepForward());
    } while (!state_.GameOver && history_.CanStepForward() && history_.Next().ByComputer);
}

void TNimGame::ReplayMove(const TMoveRecord& move) {
    state_.FirstToMove = move.FirstPlayer;
    TakeTokensAt(state_.Rows[move.Row], move.Positions);
    view_.AppendMoveLogLine(view_.Texts().MoveLine(
        PlayerToMove(), static_cast<int>(move.Positions.size()), move.Row + 1));
    view_.RepaintBoard();
    if (move.ByComputer) {
        EndComputerMove();
    } else {
        EndHumanMove();
    }
}
