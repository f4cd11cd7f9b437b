// Selecting tokens by mouse. A press without Shift toggles one token and makes it the anchor; a
// press with Shift toggles every token strictly between the anchor and the pressed token, then the
// pressed one. A press in another row first drops the selection of the row pressed before, so
// only one row ever holds selected tokens. The anchor is a list position that outlives rows and
// games; positions past the end of the pressed row are skipped.
#include <algorithm>

#include "game/nim_game.h"

void TNimGame::Shape1MouseDown(TShape& Sender, TMouseButton /*Button*/, TShiftState Shift,
                               int /*X*/, int /*Y*/) {
    if (!HumanMayAct()) {
        return;
    }
    const std::optional<TTokenPlace> place = FindToken(state_.Rows, &Sender);
    if (!place) {
        return;
    }
    const int row = place->Row;
    const int pressed = place->Index;
    TTokenList& tokens = state_.Rows[row].Tokens;
    const bool shift = Shift.Contains(ssShift);
    if (!shift) {
        state_.Anchor = pressed;
    }
    if (row != state_.SelRow) {
        for (auto& token : state_.Rows[state_.SelRow].Tokens) {
            SetMark(*token, false);
        }
    }
    if (shift) {
        const int lo = std::min(state_.Anchor, pressed);
        const int hi = std::max(state_.Anchor, pressed);
        const int end = std::min(hi, static_cast<int>(tokens.size()));
        for (int position = lo + 1; position < end; ++position) {
            Toggle(*tokens[position]);
        }
    }
    Toggle(Sender);
    state_.SelRow = row;
    view_.RepaintBoard();
}

void TNimGame::Toggle(TShape& token) {
    SetMark(token, !IsSelected(token));
}

// Marks and unmarks keep the order of the marks, so the keys can take back the last one.
void TNimGame::SetMark(TShape& token, bool marked) {
    token.Brush.Color = marked ? clSilver : clBlue;
    std::erase(marksInOrder_, &token);
    if (marked) {
        marksInOrder_.push_back(&token);
    }
}

void TNimGame::DropMarks() {
    for (TRowRec& row : state_.Rows) {
        for (auto& token : row.Tokens) {
            token->Brush.Color = clBlue;
        }
    }
    marksInOrder_.clear();
}
