// The coach window's lines, table, review, check box and size.
#include "ui/coach_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "game/nim_game.h"
#include "ui/binary_table.h"
#include "ui/coach_texts.h"
#include "ui/game_texts.h"
#include "ui/key_table.h"
#include "ui/key_texts.h"
#include "ui/text_lines.h"

// Builds the coach's widgets once, then refills them from the game: ShowGame reads the position
// and passes it through ShowAnalysis, ShowMoves and ShowReview, and FollowGame does the same only
// while the window is visible. ShowAnalysis leaves its result in positionAnalysis_ and running_,
// which WinningMarks and Verdict read without working anything out again, so their answers are as
// fresh as the last ShowGame. The constructor makes the labels in reading order, because Lines()
// walks the child labels in the order they were made.
TCoachWindow::TCoachWindow(const TNimGame& game, QWidget* owner) : TSideWindow(owner), game_(game) {
    setObjectName(QStringLiteral("CoachWindow"));
    setWindowTitle(tr("NIM coach"));
    setAccessibleName(tr("NIM coach"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    status_ = AddLine("CoachStatus", this);

    review_ = new QListWidget(this);
    review_->setObjectName(QStringLiteral("CoachReview"));
    review_->setAccessibleName(tr("Review of the game"));
    review_->setFixedWidth(LineWidth);
    review_->setWordWrap(true);
    review_->setSelectionMode(QAbstractItemView::SingleSelection);
    review_->hide();
    layout->addWidget(review_);
    firstMistake_ = AddLine("CoachFirstMistake", this);
    tryAgain_ = new QPushButton(this);
    tryAgain_->setObjectName(QStringLiteral("CoachTryAgain"));
    tryAgain_->hide();
    layout->addWidget(tryAgain_, 0, Qt::AlignLeft);
    // Reads tryAgainMoves_ at the moment of the click, so this one connection serves each later
    // review; ShowReview sets the number before it shows the button.
    connect(tryAgain_, &QPushButton::clicked, this, [this] { emit TryAgainFrom(tryAgainMoves_); });

    table_ = new TBinaryTable(this);
    layout->addWidget(table_, 0, Qt::AlignLeft);
    columns_ = AddLine("CoachColumns", this);
    verdict_ = AddLine("CoachVerdict", this);
    // One label a row is enough for the reasons: two winning moves in the same row cannot both
    // exist, since the position left by the smaller one could then be turned into the other by a
    // winning reply.
    for (int row = 0; row < NbrRows; ++row) {
        why_[row] = AddLine("CoachWhy", this);
        // Row 0's label becomes CoachWhy1, so that each label has a name of its own.
        why_[row]->setObjectName(QStringLiteral("CoachWhy%1").arg(row + 1));
    }
    endGame_ = AddLine("CoachEndGame", this);
    remoteness_ = AddLine("CoachRemoteness", this);
    marked_ = AddLine("CoachMarked", this);
    lastMove_ = AddLine("CoachLastMove", this);
    showMoves_ = new QCheckBox(tr("Show winning moves on the board"), this);
    showMoves_->setObjectName(QStringLiteral("ShowWinningMoves"));
    layout->addSpacing(4);
    layout->addWidget(showMoves_);
    connect(showMoves_, &QCheckBox::toggled, this, &TCoachWindow::ShowWinningMovesChanged);

    for (const QKeySequence& key : KeySequences(KeyBindingOf(TKeyCommand::Coach))) {
        AddClosingKey(key);
    }
}

void TCoachWindow::FollowGame() {
    if (isVisible()) {
        ShowGame();
    }
}

// While the computer moves, the position its move started from.
void TCoachWindow::ShowGame() {
    // Doubles as a test below: the message is empty unless the game has a result or its board has
    // no tokens.
    const QString message = TGameTexts::BoardMessage(game_);
    const std::array<int, NbrRows> sizes = game_.PositionToMove();
    const bool lastTakerLoses = game_.State().LastTakerLoses;
    SetLine(status_, game_.ComputerMoving() ? TCoachTexts::ComputerMovingLine() : message);
    // The message alone is not enough: BoardMessage is also empty while no board exists, and the
    // count of tokens rules that case out.
    const bool running = message.isEmpty() &&
                         std::any_of(sizes.begin(), sizes.end(), [](int size) { return size > 0; });
    ShowAnalysis(sizes, lastTakerLoses, running);
    ShowMoves(running);
    ShowReview();
}

// A position analysed once: a mark or a step of the computer's move leaves the analysis as it is.
void TCoachWindow::ShowAnalysis(const std::array<int, NbrRows>& sizes, bool lastTakerLoses,
                                bool running) {
    // The play type belongs to the key, because the same counts can have other winning moves when
    // the last taker loses: with rows of 1 and 1, taking one token wins only then.
    const auto position = std::pair(sizes, lastTakerLoses);
    // Before the first call analysed_ is empty, which is unequal to any position, so the first one
    // is analysed too.
    if (analysed_ != position) {
        analysed_ = position;
        positionAnalysis_ = AnalysePosition(sizes, lastTakerLoses);
        table_->ShowPosition(sizes, positionAnalysis_);
    }
    const TPositionAnalysis& analysis = positionAnalysis_;
    // Set outside the test above, since the queries need it up to date even when the position is
    // the one already analysed.
    running_ = running;

    const QString player = TGameTexts::PlayerName(game_.PlayerToMove());
    SetLine(columns_, TCoachTexts::ColumnsLine(analysis));
    SetLine(verdict_, running ? TCoachTexts::VerdictLine(player, analysis) : QString());
    const std::vector<QString> why =
        running ? TCoachTexts::WhyLines(sizes, lastTakerLoses, analysis) : std::vector<QString>{};
    // Runs over the labels, not the texts: with two reasons, the first two labels get them and the
    // rest get an empty text, which removes what an earlier position left there.
    for (std::size_t line = 0; line < why_.size(); ++line) {
        SetLine(why_[line], line < why.size() ? why[line] : QString());
    }
    SetLine(endGame_, running && analysis.MisereEndGame ? TCoachTexts::EndGameLine() : QString());
    SetLine(remoteness_, running ? TCoachTexts::RemotenessLine(analysis) : QString());
}

QString TCoachWindow::Opponent() const {
    // Player() takes whether the first player is meant, so turning FirstToMove round gives the one
    // who waits.
    const TGameState& state = game_.State();
    return TGameTexts::PlayerName(state.Player(!state.FirstToMove));
}

// The marked move while a human is to move; the last move after every move until the next one.
void TCoachWindow::ShowMoves(bool running) {
    QString marked;
    if (running && HumanToMove()) {
        if (const std::optional<TMarkedMove> move = MarkedMove(game_.State().Rows)) {
            const TMoveJudgment judgment = JudgeMove(
                game_.PositionToMove(), game_.State().LastTakerLoses, move->Row, move->Count);
            marked = TCoachTexts::MarkedLine(move->Row, move->Count, judgment, Opponent());
        }
    }
    SetLine(marked_, marked);
    // Read whether or not the game is running, so the move that ended it is still shown.
    const std::optional<TReviewedMove> last = game_.LastMove();
    SetLine(lastMove_,
            last ? TCoachTexts::LastMoveLine(
                       TGameTexts::PlayerName(game_.State().Player(last->FirstPlayer)), *last)
                 : QString());
}

// After a game's end: every move judged, the first mistake, and the way back to it.
void TCoachWindow::ShowReview() {
    // The list is filled anew on each call; without this, a second call after the same end would
    // add the moves twice.
    review_->clear();
    if (!game_.Result()) {
        review_->hide();
        SetLine(firstMistake_, QString());
        tryAgain_->hide();
        return;
    }
    const TGameReview review = game_.Review();
    const TGameState& state = game_.State();
    const auto name = [&](const TReviewedMove& move) {
        return TGameTexts::PlayerName(state.Player(move.FirstPlayer));
    };
    for (std::size_t index = 0; index < review.Moves.size(); ++index) {
        review_->addItem(TCoachTexts::ReviewLine(static_cast<int>(index) + 1,
                                                 name(review.Moves[index]), review.Moves[index]));
    }
    review_->setVisible(review_->count() > 0);
    // FirstMistake is an index from 0 and the text counts from 1: index 2 is named as move 3.
    SetLine(firstMistake_,
            TCoachTexts::FirstMistakeLine(
                review.FirstMistake ? std::optional(*review.FirstMistake + 1) : std::nullopt,
                review.FirstMistake ? name(review.Moves[*review.FirstMistake]) : QString()));
    if (review.FirstHumanMistake) {
        // The index of a move is also the number of moves before it: for index 2 the signal
        // carries 2 moves to keep, while the button names move 3.
        tryAgainMoves_ = *review.FirstHumanMistake;
        tryAgain_->setText(TCoachTexts::TryAgainText(tryAgainMoves_ + 1));
        tryAgain_->show();
    } else {
        tryAgain_->hide();
    }
}

bool TCoachWindow::ShowsWinningMoves() const {
    return showMoves_->isChecked();
}

bool TCoachWindow::HumanToMove() const {
    return !game_.ComputerToMove() && !game_.ComputerMoving();
}

bool TCoachWindow::HumanToMoveInRunningGame() const {
    return isVisible() && running_ && HumanToMove();
}

std::array<int, NbrRows> TCoachWindow::WinningMarks() const {
    // Starts at 0 in each row, which is also the answer when the box is unchecked or no human is
    // to move.
    std::array<int, NbrRows> marks{};
    if (ShowsWinningMoves() && HumanToMoveInRunningGame()) {
        for (const TWinningMove& move : positionAnalysis_.WinningMoves) {
            marks[move.Row] = std::max(marks[move.Row], move.Count);
        }
    }
    return marks;
}

QString TCoachWindow::Verdict() const {
    return HumanToMoveInRunningGame()
               ? TCoachTexts::ShortVerdict(TGameTexts::PlayerName(game_.PlayerToMove()),
                                           positionAnalysis_)
               : QString();
}

QString TCoachWindow::JudgedMarks(const QString& marks) const {
    if (!HumanToMoveInRunningGame()) {
        return marks;
    }
    const std::optional<TMarkedMove> move = MarkedMove(game_.State().Rows);
    if (!move) {
        return marks;
    }
    const TMoveJudgment judgment =
        JudgeMove(game_.PositionToMove(), game_.State().LastTakerLoses, move->Row, move->Count);
    return TCoachTexts::SpokenMarks(marks, judgment, Opponent());
}

QString TCoachWindow::LastMoveJudgment() const {
    if (!isVisible()) {
        return {};
    }
    // Does not ask for a running game, unlike Verdict, so the judgment of the final move is given
    // as well.
    const std::optional<TReviewedMove> last = game_.LastMove();
    return last ? TCoachTexts::SpokenJudgment(last->Judgment) : QString();
}

QStringList TCoachWindow::Lines() const {
    QStringList lines;
    // Only direct children count, which leaves out labels nested in the table. isHidden() asks
    // about the label itself, so a closed window still reports its lines.
    for (const QLabel* line : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!line->isHidden()) {
            lines << line->text();
        }
    }
    return lines;
}

void TCoachWindow::showEvent(QShowEvent* event) {
    TSideWindow::showEvent(event);
    emit VisibilityChanged();
}

void TCoachWindow::hideEvent(QHideEvent* event) {
    TSideWindow::hideEvent(event);
    emit VisibilityChanged();
}
