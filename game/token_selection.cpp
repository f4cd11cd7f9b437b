// Selecting tokens by mouse. A press without Shift toggles one token and makes it the anchor; a
// press with Shift toggles every token strictly between the anchor and the pressed token, then the
// pressed one. A press in another row first drops the selection of the row pressed before, so
// only one row ever holds selected tokens. The anchor is a list position that outlives rows and
// games; positions past the end of the pressed row are skipped.
#include <algorithm>

#include "game/nim_game.h"

namespace {

void Toggle(TShape& token) {
    token.Brush.Color = IsSelected(token) ? clBlue : clSilver;
}

}  // namespace

void TNimGame::Shape1MouseDown(TShape& Sender, TMouseButton /*Button*/, TShiftState Shift,
                               int /*X*/, int Y) {
    if (ComputerMoving() || state_.TokenSize <= 0) {
        return;
    }
    const int row = (Sender.Top + Y - state_.TokenSize / 2) / state_.TokenSize;
    if (row < 0 || row >= static_cast<int>(state_.Rows.size())) {
        return;
    }
    TTokenList& tokens = state_.Rows[row].Tokens;
    const int pressed = IndexOf(tokens, &Sender);
    if (pressed < 0) {
        return;
    }
    const bool shift = Shift.Contains(ssShift);
    if (!shift) {
        state_.Anchor = pressed;
    }
    if (row != state_.SelRow) {
        for (auto& token : state_.Rows[state_.SelRow].Tokens) {
            token->Brush.Color = clBlue;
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
