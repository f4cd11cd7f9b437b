// Marking by key and by hint. A row's key presses the rightmost token of the row not yet marked,
// exactly as a left press on it would; taking back the last mark presses that token again. A hint
// marks the computer's choice for this board as if the player had marked it: the marks elsewhere
// go, and the row becomes the row of the marks.
#include <algorithm>

#include "game/computer_player.h"
#include "game/nim_game.h"

bool TNimGame::HumanMayMove() const {
    return BoardExists() && !state_.GameOver && !ComputerMoving() && !view_.InputBlocked();
}

void TNimGame::MarkNextInRow(int row) {
    if (!HumanMayMove() || row < 0 || row >= NbrRows) {
        return;
    }
    const TTokenList& tokens = state_.Rows[row].Tokens;
    const auto unmarked = std::find_if(tokens.rbegin(), tokens.rend(),
                                       [](const auto& token) { return !IsSelected(*token); });
    if (unmarked != tokens.rend()) {
        (*unmarked)->PressCentre();
    }
}

void TNimGame::UnmarkLast() {
    if (!HumanMayMove() || marksInOrder_.empty()) {
        return;
    }
    const TShape* last = marksInOrder_.back();
    for (TRowRec& row : state_.Rows) {
        if (const int index = IndexOf(row.Tokens, last); index >= 0) {
            row.Tokens[index]->PressCentre();
            return;
        }
    }
}

void TNimGame::UnmarkAll() {
    if (!HumanMayMove() || marksInOrder_.empty()) {
        return;
    }
    DropMarks();
    view_.RepaintBoard();
}

std::optional<THint> TNimGame::Hint() {
    if (!HumanMayMove()) {
        return std::nullopt;
    }
    const std::array<int, NbrRows> sizes = RowSizes(state_.Rows);
    const TComputerMove move = ChooseComputerMove(sizes, state_.LastTakerLoses);
    DropMarks();
    TTokenList& tokens = state_.Rows[move.Row].Tokens;
    for (int marked = 0; marked < move.Count; ++marked) {
        SetMark(*tokens[tokens.size() - 1 - marked], true);
    }
    state_.SelRow = move.Row;
    assisted_ = true;
    view_.RepaintBoard();
    return THint{move.Row, move.Count, HasWinningMove(sizes, state_.LastTakerLoses)};
}
