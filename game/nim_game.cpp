// The engine's rules in one place: the start of a game and its players, the turn, a human's Take,
// the selection of tokens by press, key and hint, the computer's paced move, the end of a game,
// undo and redo with the review's going back to a move, and the judgment of the game's moves.
// Each step changes the state first and then reports what happened, closing with BoardChanged.
#include "game/nim_game.h"

#include <algorithm>
#include <utility>

#include "game/computer_player.h"

TNimGame::TNimGame(TGameEvents& events, TMouseEvent onTokenMouseDown,
                   std::chrono::milliseconds computerPause, std::optional<std::uint32_t> randomSeed)
    : events_(events),
      onTokenMouseDown_(std::move(onTokenMouseDown)),
      computerPause_(computerPause),
      random_(randomSeed) {
    random_.Randomize();
}

// The course of a game: its start, its players, the turn and a human's Take.

void TNimGame::AllocateBoard() {
    ::AllocateBoard(state_.Rows);
}

void TNimGame::StartGame(const TGameSetup& setup) {
    if (!BoardExists()) {
        return;
    }
    CancelComputerMove();
    ClearBoard(state_.Rows);

    std::array<int, NbrRows> counts{};
    for (int row = 0; row < NbrRows; ++row) {
        counts[row] = ReadCount(setup.CountTexts[row]);
    }
    const TBuiltBoard built = BuildBoard(state_.Rows, counts, onTokenMouseDown_);
    const bool noTokens = built.LargestCount == 0;
    state_.TokenSize =
        noTokens ? 0 : LayOutBoard(state_.Rows, setup.PanelWidth, setup.PanelHeight, built);

    startPlaces_ = PlacesOf(state_.Rows);
    history_.Clear();
    marksInOrder_.clear();
    result_.reset();
    assisted_ = false;
    resultReported_ = false;

    state_.SelRow = 0;
    state_.GameOver = noTokens;
    state_.LastTakerLoses = setup.LastTakerLoses;
    state_.Pairing = setup.Pairing;
    state_.FirstToMove = true;
    events_.GameStarted();
    // No game: the computer has no turn to claim.
    const bool computerFirst = ComputerToMove();
    events_.TurnChanged(noTokens && computerFirst ? state_.Player(false) : PlayerToMove());
    events_.BoardChanged();
    if (computerFirst && !noTokens) {
        ComputerMove();
    }
}

void TNimGame::SwitchTurn() {
    state_.FirstToMove = !state_.FirstToMove;
    events_.TurnChanged(PlayerToMove());
}

bool TNimGame::HumanMayAct(THumanAct act) const {
    const bool gameRuns = BoardExists() && !state_.GameOver;
    return !ComputerMoving() && (gameRuns || act == THumanAct::TakeBack);
}

bool TNimGame::ComputerToMove() const {
    return PlayerToMove() == TPlayerName::Computer;
}

TPlayerName TNimGame::PlayerToMove() const {
    return state_.Player(state_.FirstToMove);
}

void TNimGame::TakeBtnClick() {
    if (!HumanMayAct()) {
        return;
    }
    TMoveRecord move{state_.FirstToMove, false, -1, {}};
    for (int row = 0; row < NbrRows && move.Positions.empty(); ++row) {
        TRowRec& rowRec = state_.Rows[row];
        int listed = 0;  // the position the token had before this Take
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

    LogMove(move.Row, static_cast<int>(move.Positions.size()));
    state_.SelRow = 0;
    marksInOrder_.clear();
    history_.Record(std::move(move));
    const bool gameGoesOn = EndHumanMove();
    events_.BoardChanged();

    if (gameGoesOn && ComputerToMove()) {
        ComputerMove();
    }
}

void TNimGame::LogMove(int row, int count) {
    events_.MoveMade({PlayerToMove(), row, count});
}

// Tokens left: the turn passes and true. None left: the game is over; with the last taker losing
// the turn passes first, and the player then to move wins.
bool TNimGame::EndHumanMove() {
    if (HasTokens()) {
        SwitchTurn();
        return true;
    }
    EndGame(false);
    return false;
}

// The computer's move ends with the end test and, in every case, the turn passing.
void TNimGame::EndComputerMove() {
    if (!HasTokens()) {
        EndGame(true);
    }
    SwitchTurn();
}

// Called while the player who took the last token is still the one to move. After a human's move
// in "Last token taker loses" the turn passes here, so that the winner is the one to move.
void TNimGame::EndGame(bool computerTookLast) {
    if (!std::exchange(resultReported_, true)) {
        events_.GameFinished({state_.Pairing, state_.LastTakerLoses, strength_,
                              state_.FirstToMove != state_.LastTakerLoses, assisted_});
    }
    const TPlayerName taker = PlayerToMove();
    const TPlayerName other = state_.Player(!state_.FirstToMove);
    if (state_.LastTakerLoses && !computerTookLast) {
        SwitchTurn();
    }
    state_.GameOver = true;
    result_ = TGameEnd{state_.LastTakerLoses ? other : taker, computerTookLast};
    events_.GameEnded(*result_);
}

// Selecting tokens. A press without Shift toggles one token and makes it the anchor; a press with
// Shift toggles every token strictly between the anchor and the pressed token, then the pressed
// one. A press in another row first drops the selection of the row pressed before, so only one
// row ever holds selected tokens. The anchor is a list position that outlives rows and games;
// positions past the end of the pressed row are skipped.

void TNimGame::PressToken(TShape& token, TShiftState shift) {
    if (!HumanMayAct()) {
        return;
    }
    const std::optional<TTokenPlace> place = FindToken(state_.Rows, &token);
    if (!place) {
        return;
    }
    const int row = place->Row;
    const int pressed = place->Index;
    TTokenList& tokens = state_.Rows[row].Tokens;
    const bool withShift = shift.Contains(ssShift);
    if (!withShift) {
        state_.Anchor = pressed;
    }
    if (row != state_.SelRow) {
        for (auto& marked : state_.Rows[state_.SelRow].Tokens) {
            SetMark(*marked, false);
        }
    }
    if (withShift) {
        const int lo = std::min(state_.Anchor, pressed);
        const int hi = std::max(state_.Anchor, pressed);
        const int end = std::min(hi, static_cast<int>(tokens.size()));
        for (int position = lo + 1; position < end; ++position) {
            Toggle(*tokens[position]);
        }
    }
    Toggle(token);
    state_.SelRow = row;
    events_.BoardChanged();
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

// A row's key presses the rightmost token of the row not yet marked, exactly as a left press on
// it would; taking back the last mark presses that token again.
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
    events_.BoardChanged();
}

// A hint marks the computer's choice for this board as if the player had marked it: the marks
// elsewhere go, and the row becomes the row of the marks.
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
    events_.BoardChanged();
    return THint{move.Row, move.Count, HasWinningMove(sizes, state_.LastTakerLoses)};
}

// The computer's move on the board: the choice, at the game's strength, is logged at once, then
// each token it takes turns silver, stays one pause and goes, one timer step per token, so the
// window keeps working. A new game cancels the move; a cancelled move touches nothing more.

void TNimGame::ComputerMove() {
    const TComputerMove move =
        ChooseMoveAtStrength(RowSizes(state_.Rows), state_.LastTakerLoses, strength_, random_);
    LogMove(move.Row, move.Count);
    TMoveRecord record{state_.FirstToMove, true, move.Row,
                       RightmostPositions(state_.Rows[move.Row], move.Count)};
    computerMove_ = TComputerMoveInProgress{move.Row, move.Count, std::move(record)};
    MarkComputerToken();
}

void TNimGame::MarkComputerToken() {
    state_.Rows[computerMove_->Row].Tokens.back()->Brush.Color = clSilver;
    events_.BoardChanged();
    events_.StartPacingTimer(computerPause_);
}

void TNimGame::PacingTimerFired() {
    if (!computerMove_) {
        return;
    }
    TRowRec& row = state_.Rows[computerMove_->Row];
    TakeToken(row, static_cast<int>(row.Tokens.size()) - 1);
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
    events_.BoardChanged();
}

void TNimGame::CancelComputerMove() {
    if (computerMove_) {
        computerMove_.reset();
        events_.StopPacingTimer();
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

// Undo and redo. Taking moves back (undo, or going back to a move of the review) rebuilds the board
// from the places its tokens had at the start of the game, less the moves still done, so every
// token returns to its own place. Making them again replays each recorded move as it was first
// made: tokens, log line, turn and result.

bool TNimGame::CanUndo() const {
    const auto done = history_.Done();
    return HumanMayAct(THumanAct::TakeBack) &&
           std::any_of(done.begin(), done.end(),
                       [](const TMoveRecord& move) { return !move.ByComputer; });
}

bool TNimGame::CanRedo() const {
    return HumanMayAct(THumanAct::TakeBack) && history_.CanStepForward();
}

void TNimGame::Undo() {
    if (!CanUndo()) {
        return;
    }
    const auto done = history_.Done();
    const auto lastHuman = std::find_if(done.rbegin(), done.rend(),
                                        [](const TMoveRecord& move) { return !move.ByComputer; });
    ReturnTo(static_cast<std::size_t>(done.rend() - lastHuman) - 1);
}

bool TNimGame::CanTakeBackTo(int movesDone) const {
    const auto done = history_.Done();
    return HumanMayAct(THumanAct::TakeBack) && movesDone >= 0 &&
           static_cast<std::size_t>(movesDone) < done.size() && !done[movesDone].ByComputer;
}

void TNimGame::TakeBackTo(int movesDone) {
    if (CanTakeBackTo(movesDone)) {
        ReturnTo(static_cast<std::size_t>(movesDone));
    }
}

// Needs a human's move done at index movesDone: that human is to move again.
void TNimGame::ReturnTo(std::size_t movesDone) {
    assisted_ = true;
    result_.reset();
    const TMoveRecord* last = nullptr;
    while (history_.Done().size() > movesDone) {
        last = &history_.StepBack();
        events_.MoveTakenBack();
    }

    RestoreBoard(state_.Rows, startPlaces_);
    for (const TMoveRecord& move : history_.Done()) {
        TakeTokensAt(state_.Rows[move.Row], move.Positions);
    }
    marksInOrder_.clear();
    state_.SelRow = 0;
    state_.GameOver = false;
    state_.FirstToMove = last->FirstPlayer;
    events_.TurnChanged(PlayerToMove());
    events_.BoardChanged();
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
    LogMove(move.Row, static_cast<int>(move.Positions.size()));
    if (move.ByComputer) {
        EndComputerMove();
    } else {
        EndHumanMove();
    }
    events_.BoardChanged();
}

// The judgment of the game's moves: from the sizes the game started with, so it agrees with the
// history at every moment, also while moves are being taken back.

std::array<int, NbrRows> TNimGame::StartSizes() const {
    std::array<int, NbrRows> sizes{};
    for (int row = 0; row < NbrRows; ++row) {
        sizes[row] = static_cast<int>(startPlaces_[row].size());
    }
    return sizes;
}

TGameReview TNimGame::Review() const {
    return ReviewGame(StartSizes(), state_.LastTakerLoses, history_.Done());
}

std::optional<TReviewedMove> TNimGame::LastMove() const {
    const auto done = history_.Done();
    if (done.empty()) {
        return std::nullopt;
    }
    std::array<int, NbrRows> sizes = StartSizes();
    for (const TMoveRecord& move : done.first(done.size() - 1)) {
        sizes[move.Row] -= static_cast<int>(move.Positions.size());
    }
    const TMoveRecord& last = done.back();
    const int count = static_cast<int>(last.Positions.size());
    return TReviewedMove{last.FirstPlayer, last.ByComputer, last.Row, count,
                         JudgeMove(sizes, state_.LastTakerLoses, last.Row, count)};
}
