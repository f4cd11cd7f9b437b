// The course of a game: starting it, naming the players, passing the turn and a human's Take.
#include "game/nim_game.h"

#include "game/texts.h"

#include <utility>

TNimGame::TNimGame(TGameView& view, std::chrono::milliseconds computerPause,
                   std::optional<std::uint32_t> randomSeed)
    : view_(view), computerPause_(computerPause), random_(randomSeed) {
    random_.Randomize();
}

// The :: reaches the free function; the bare name would find this member. Until this has run,
// StartGame returns at once.
void TNimGame::AllocateBoard() {
    ::AllocateBoard(state_.Rows);
}

void TNimGame::StartGame() {
    if (!BoardExists()) {
        return;
    }
    // Comes before the clearing, or the pending timer would take a token from the new board.
    CancelComputerMove();
    ClearBoard(state_.Rows);

    std::array<int, NbrRows> counts{};
    for (int row = 0; row < NbrRows; ++row) {
        counts[row] = ReadCount(view_.CountText(row));
    }
    const TBuiltBoard built = BuildBoard(state_.Rows, counts, TokenHandler());
    const bool noTokens = built.LargestCount == 0;
    // LayOutBoard divides by the largest count, so an empty board must not reach it.
    state_.TokenSize =
        noTokens ? 0 : LayOutBoard(state_.Rows, view_.PanelWidth(), view_.PanelHeight(), built);

    // Copied after the layout, so that the places hold the tokens' final bounds.
    startPlaces_ = PlacesOf(state_.Rows);
    history_.Clear();
    // These pointers refer to tokens ClearBoard has destroyed.
    marksInOrder_.clear();
    assisted_ = false;
    resultReported_ = false;

    state_.SelRow = 0;
    state_.GameOver = noTokens;
    view_.ClearMoveLog();
    // Must precede ComputerToMove and PlayerToMove, which read the pairing, names and turn set
    // here.
    SetPlayers();
    // No game: the computer has no turn to claim.
    const bool computerFirst = ComputerToMove();
    const TGameTexts& texts = view_.Texts();
    view_.ShowTurnCaption(
        texts.TurnCaption(noTokens && computerFirst ? state_.Player2Name : PlayerToMove()));
    view_.ShowPanelCaption(noTokens ? texts.Translated(NoTokensMessage) : std::string());
    view_.RepaintBoard();
    if (computerFirst && !noTokens) {
        // Comes last because it writes to the log cleared above and marks a token, which needs a
        // board with at least one.
        ComputerMove();
    }
}

TMouseEvent TNimGame::TokenHandler() {
    // The tokens keep this pointer to the engine, so they must not be pressed after it is gone.
    return [this](TShape& sender, TMouseButton button, TShiftState shift, int x, int y) {
        Shape1MouseDown(sender, button, shift, x, y);
    };
}

void TNimGame::SetPlayers() {
    state_.Players = view_.PlayersItem();
    const TPlayerNames names = PlayerNames(state_.Players);
    state_.Player1Name = view_.Texts().Translated(names.First);
    state_.Player2Name = view_.Texts().Translated(names.Second);
    state_.FirstToMove = true;
}

void TNimGame::SwitchTurn() {
    state_.FirstToMove = !state_.FirstToMove;
    view_.ShowTurnCaption(view_.Texts().TurnCaption(PlayerToMove()));
}

bool TNimGame::HumanMayAct(THumanAct act) const {
    const bool gameRuns = BoardExists() && !state_.GameOver;
    // TakeBack is excused only from the test for a running game; a computer move or blocked input
    // still refuses it.
    return !ComputerMoving() && !view_.InputBlocked() && (gameRuns || act == THumanAct::TakeBack);
}

bool TNimGame::ComputerToMove() const {
    // Item 1 has the computer moving first, item 2 second; with any other item it never has the
    // turn.
    return state_.Players == (state_.FirstToMove ? 1 : 2);
}

const std::string& TNimGame::PlayerToMove() const {
    return state_.FirstToMove ? state_.Player1Name : state_.Player2Name;
}

void TNimGame::TypeRGrpClick() {
    // StartGame does not read the play type itself, so it has to be stored first.
    state_.LastTakerLoses = view_.PlayTypeItem() == 1;
    StartGame();
}

void TNimGame::TakeBtnClick() {
    if (!HumanMayAct()) {
        return;
    }
    TMoveRecord move{state_.FirstToMove, false, -1, {}};
    for (int row = 0; row < NbrRows && move.Positions.empty(); ++row) {
        TRowRec& rowRec = state_.Rows[row];
        int listed = 0;  // the position the token had before this Take
        // After a removal the next token slides into index, so only listed advances. With tokens 1
        // and 3 of five selected, the removals happen at index 1 and 2 while 1 and 3 are recorded.
        for (int index = 0; index < static_cast<int>(rowRec.Tokens.size()); ++listed) {
            if (IsSelected(*rowRec.Tokens[index])) {
                TakeToken(rowRec, index);
                move.Positions.push_back(listed);
                move.Row = row;
            } else {
                ++index;
            }
        }
    }
    if (move.Positions.empty()) {
        return;
    }

    const int tokensTaken = static_cast<int>(move.Positions.size());
    // Logged before EndHumanMove, which may pass the turn and so change the name PlayerToMove
    // gives.
    view_.AppendMoveLogLine(view_.Texts().MoveLine(PlayerToMove(), tokensTaken, move.Row + 1));
    state_.SelRow = 0;
    // The marked tokens in the taken row no longer exist, so their pointers must go.
    marksInOrder_.clear();
    history_.Record(std::move(move));
    view_.RepaintBoard();

    // The order matters: EndHumanMove passes the turn before ComputerToMove looks at it, and its
    // false at the end of the game keeps the computer from moving on an empty board.
    if (EndHumanMove() && ComputerToMove()) {
        ComputerMove();
    }
}

// Tokens left: the turn passes and true. None left: the game is over; with the last taker losing
// the turn passes first, and the player then to move wins.
bool TNimGame::EndHumanMove() {
    if (TotalTokens(state_.Rows) != 0) {
        SwitchTurn();
        return true;
    }
    ReportResult();
    if (state_.LastTakerLoses) {
        SwitchTurn();
    }
    view_.ShowPanelCaption(view_.Texts().WinsMessage(PlayerToMove()));
    state_.GameOver = true;
    return false;
}

// Called while the player who took the last token is still the one to move.
void TNimGame::ReportResult() {
    // Sets the flag and tests its old value in one step, so a result reached again after an undo
    // is not reported twice.
    if (std::exchange(resultReported_, true)) {
        return;
    }
    // FirstToMove still tells who took the last token. If the first player took it and the last
    // taker loses, true != true gives false: the second player won.
    view_.GameFinished({state_.Players, state_.LastTakerLoses, strength_,
                        state_.FirstToMove != state_.LastTakerLoses, assisted_});
}
