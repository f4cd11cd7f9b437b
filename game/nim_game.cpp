// The course of a game: starting it, naming the players, passing the turn and a human's Take.
#include "game/nim_game.h"

#include "game/texts.h"

TNimGame::TNimGame(TGameView& view, std::chrono::milliseconds computerPause)
    : view_(view), computerPause_(computerPause) {}

void TNimGame::AllocateBoard() {
    ::AllocateBoard(state_.Rows);
}

void TNimGame::StartGame() {
    if (!BoardExists()) {
        return;
    }
    CancelComputerMove();
    state_.LastRow = 0;
    ClearBoard(state_.Rows);

    std::array<int, NbrRows> counts{};
    for (int row = 0; row < NbrRows; ++row) {
        counts[row] = ReadCount(view_.CountText(row));
    }
    const TBuiltBoard built =
        BuildBoard(state_.Rows, counts,
                   [this](TShape& sender, TMouseButton button, TShiftState shift, int x, int y) {
                       Shape1MouseDown(sender, button, shift, x, y);
                   });
    state_.LastRow = built.LastRow;
    const bool noTokens = built.LargestCount == 0;
    state_.TokenSize =
        noTokens ? 0 : LayOutBoard(state_.Rows, view_.PanelWidth(), view_.PanelHeight(), built);

    state_.SelRow = 0;
    state_.GameOver = noTokens;
    view_.ClearMoveLog();
    SetPlayers();
    view_.ShowPanelCaption(noTokens ? std::string(NoTokensMessage) : std::string());
    view_.RepaintBoard();

    const int players = view_.PlayersItem();
    const bool computerToMove =
        (players == 1 && state_.FirstToMove) || (players == 2 && !state_.FirstToMove);
    if (players > 0 && !state_.GameOver && computerToMove) {
        ComputerMove();
    }
}

void TNimGame::SetPlayers() {
    const TPlayerNames names = PlayerNames(view_.PlayersItem());
    state_.Player1Name = names.First;
    state_.Player2Name = names.Second;
    state_.FirstToMove = false;
    SwitchTurn();
}

void TNimGame::SwitchTurn() {
    state_.FirstToMove = !state_.FirstToMove;
    view_.ShowTurnCaption(TurnCaption(PlayerToMove()));
}

const std::string& TNimGame::PlayerToMove() const {
    return state_.FirstToMove ? state_.Player1Name : state_.Player2Name;
}

void TNimGame::TypeRGrpClick() {
    state_.LastTakerLoses = view_.PlayTypeItem() == 1;
    StartGame();
}

void TNimGame::TakeBtnClick() {
    if (!BoardExists() || state_.GameOver || ComputerMoving()) {
        return;
    }
    int tokensTaken = 0;
    int rowTakenFrom = -1;
    for (int row = 0; row < NbrRows && tokensTaken == 0; ++row) {
        TRowRec& rowRec = state_.Rows[row];
        for (int index = 0; index < static_cast<int>(rowRec.Tokens.size());) {
            if (IsSelected(*rowRec.Tokens[index])) {
                TakeToken(rowRec, index);
                ++tokensTaken;
                rowTakenFrom = row;
            } else {
                ++index;
            }
        }
    }
    if (tokensTaken == 0) {
        return;
    }

    view_.AppendMoveLogLine(MoveLine(PlayerToMove(), tokensTaken, rowTakenFrom + 1));
    state_.SelRow = 0;
    view_.RepaintBoard();

    if (TotalTokens(state_.Rows) != 0) {
        SwitchTurn();
        if (view_.PlayersItem() > 0 && !state_.GameOver) {
            ComputerMove();
        }
        return;
    }
    if (state_.LastTakerLoses) {
        SwitchTurn();
    }
    view_.ShowPanelCaption(WinsMessage(PlayerToMove()));
    state_.GameOver = true;
}
