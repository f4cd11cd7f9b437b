// Marking by key and by hint. A row's key presses the rightmost token of the row not yet marked,
// exactly as a left press on it would; taking back the last mark presses that token again. A hint
// marks the computer's choice for this board as if the player had marked it: the marks elsewhere
// go, and the row becomes the row of the marks.
#include <algorithm>

#include "game/computer_player.h"
#include "game/nim_game.h"

void TNimGame::MarkNextInRow(int row) {
    if (!HumanMayAct() || row < 0 || row >= NbrRows) {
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
    if (!HumanMayAct() || marksInOrder_.empty()) {
        return;
    }
    if (const auto place = FindToken(state_.Rows, marksInOrder_.back())) {
        state_.Rows[place->Row].Tokens[place->Index]->PressCentre();
    }
}

void TNimGame::UnmarkAll() {
    if (!HumanMayAct() || marksInOrder_.empty()) {
        return;
    }
    DropMarks();
    view_.RepaintBoard();
}

std::optional<THint> TNimGame::Hint() {
    if (!HumanMayAct()) {
        return std::nullopt;
    }
    const std::array<int, NbrRows> sizes = RowSizes(state_.Rows);
    const TComputerMove move = ChooseComputerMove(sizes, state_.LastTakerLoses);
    DropMarks();
    TRowRec& row = state_.Rows[move.Row];
    for (const int position : RightmostPositions(row, move.Count)) {
        SetMark(*row.Tokens[position], true);
    }
    state_.SelRow = move.Row;
    assisted_ = true;
    view_.RepaintBoard();
    return THint{move.Row, move.Count, HasWinningMove(sizes, state_.LastTakerLoses)};
}
