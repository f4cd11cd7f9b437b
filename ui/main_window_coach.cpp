// The main window's side of the coach: opening and closing it (key C and the board's menu), telling
// it every change of the game, the winning moves it asks to be marked on the board, and the verdict
// that ends a move's announcement while it is open. The coach is made the first time it is shown,
// so that start-up does not pay for it, unless it was open when the last run ended: then it opens
// with the first game. Whether it is open, its check box and its size and place are kept in the
// user's settings; it opens beside the main window, or at its kept place from the last run when
// that is clear of the board.
#include <QCheckBox>

#include "game/texts.h"
#include "store/user_data.h"
#include "ui/U_Main.h"
#include "ui/board_panel.h"
#include "ui/coach_texts.h"
#include "ui/coach_window.h"
#include "ui/window_place_keeper.h"

void TForm1::ToggleCoach() {
    if (coach_ && coach_->isVisible()) {
        coach_->close();
        return;
    }
    bool keptPlaceTaken = false;
    if (coach_ == nullptr) {
        coach_ = new TCoachWindow(this);
        coach_->setAttribute(Qt::WA_ShowWithoutActivating);  // the keys keep playing the game
        connect(coach_, &TCoachWindow::ShowWinningMovesChanged, this, &TForm1::FollowGameInCoach);
        connect(coach_, &TCoachWindow::VisibilityChanged, this, &TForm1::FollowGameInCoach);
        keptPlaceTaken = KeepCoachSettings();
    }
    coach_->ShowPosition(CoachPosition());
    coach_->adjustSize();
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    const QRect board(Panel1->mapToGlobal(QPoint(0, 0)), Panel1->size());
    if (!keptPlaceTaken || QRect(coach_->pos(), coach_->size() + frameExtra).intersects(board)) {
        coach_->PlaceBesideGame();
    }
    coach_->show();
}

// The coach takes its kept check box and place, and keeps them and whether it is open. Whether
// it took a kept place.
bool TForm1::KeepCoachSettings() {
    if (userData_ == nullptr) {
        return false;
    }
    TUserSettings& settings = userData_->Settings();
    coach_->ShowMovesBox()->setChecked(settings.ShowWinningMoves());
    connect(coach_->ShowMovesBox(), &QCheckBox::toggled, this,
            [&settings](bool checked) { settings.SetShowWinningMoves(checked); });
    // Quitting hides the coach after the main window: that is not the player closing it.
    connect(coach_, &TCoachWindow::VisibilityChanged, this, [this, &settings] {
        if (isVisible()) {
            settings.SetCoachOpen(coach_->isVisible());
        }
    });
    return KeepWindowPlace(*coach_, settings, TKeptWindow::Coach);
}

// At start-up, with the first game: the coach opens again if it was open when the last run ended.
void TForm1::ReopenCoachIfKeptOpen() {
    if (userData_ != nullptr && userData_->Settings().CoachOpen()) {
        ToggleCoach();
    }
}

bool TForm1::HumanToMove() const {
    return !game_.ComputerToMove();
}

TCoachPosition TForm1::CoachPosition() const {
    const TGameState& state = game_.State();
    TCoachPosition position;
    position.Sizes = game_.PositionToMove();
    position.LastTakerLoses = state.LastTakerLoses;
    position.PlayerToMove = QString::fromStdString(game_.PlayerToMove());
    position.ComputerMoving = game_.ComputerMoving();
    position.Message = Panel1->Caption();  // shown only after the end or with no game
    return position;
}

// Marks stand only while the coach is open with its box checked and a human is to move in a
// running game that can be won.
void TForm1::FollowGameInCoach() {
    if (coach_ == nullptr || !game_.BoardExists()) {
        return;
    }
    TBoardPanel::TWinningMarks marks{};
    if (coach_->isVisible()) {
        coach_->ShowPosition(CoachPosition());
        const auto& analysis = coach_->Analysis();
        if (analysis && coach_->ShowsWinningMoves() && HumanToMove() && !game_.ComputerMoving()) {
            for (const TWinningMove& move : analysis->WinningMoves) {
                marks[move.Row] = std::max(marks[move.Row], move.Count);
            }
        }
    }
    Panel1->SetWinningMarks(marks);
}

// Spoken with the turn, as its last part: the verdict for the human now to move.
void TForm1::AnnounceVerdict() {
    if (coach_ == nullptr || !coach_->isVisible() || game_.State().GameOver ||
        game_.ComputerMoving() || !HumanToMove()) {
        return;
    }
    const TCoachPosition position = CoachPosition();
    const TPositionAnalysis analysis = AnalysePosition(position.Sizes, position.LastTakerLoses);
    if (analysis.Tokens > 0) {
        Panel1->Announce(TCoachTexts::ShortVerdict(position.PlayerToMove, analysis),
                         TAnnouncementKind::Verdict);
    }
}
