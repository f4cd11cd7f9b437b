// The coach window's lines, its check box and its size.
#include "ui/coach_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "game/nim_game.h"
#include "ui/coach_texts.h"
#include "ui/game_texts.h"
#include "ui/key_table.h"
#include "ui/key_texts.h"

namespace {

constexpr int LineWidth = 300;

}  // namespace

TCoachWindow::TCoachWindow(const TNimGame& game, QWidget* owner) : TSideWindow(owner), game_(game) {
    setObjectName(QStringLiteral("CoachWindow"));
    setWindowTitle(tr("NIM coach"));
    setAccessibleName(tr("NIM coach"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    status_ = NewLine("CoachStatus");
    for (int row = 0; row < NbrRows; ++row) {
        rows_[row] = NewLine("CoachRow");
        rows_[row]->setObjectName(QStringLiteral("CoachRow%1").arg(row + 1));
    }
    nimSum_ = NewLine("CoachNimSum");
    verdict_ = NewLine("CoachVerdict");
    remoteness_ = NewLine("CoachRemoteness");
    misere_ = NewLine("CoachEndGame");
    showMoves_ = new QCheckBox(tr("Show winning moves on the board"), this);
    showMoves_->setObjectName(QStringLiteral("ShowWinningMoves"));
    layout->addSpacing(4);
    layout->addWidget(showMoves_);
    connect(showMoves_, &QCheckBox::toggled, this, &TCoachWindow::ShowWinningMovesChanged);

    for (const QKeySequence& key : KeySequences(KeyBindingOf(TKeyCommand::Coach))) {
        AddClosingKey(key);
    }
}

QLabel* TCoachWindow::NewLine(const char* name) {
    auto* line = new QLabel(this);
    line->setObjectName(QString::fromLatin1(name));
    line->setWordWrap(true);
    line->setFixedWidth(LineWidth);
    line->setTextFormat(Qt::PlainText);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout()->addWidget(line);
    line->hide();
    return line;
}

// An empty line is hidden, so a screen reader meets only the lines that say something.
void TCoachWindow::SetLine(QLabel* line, const QString& text) {
    line->setText(text);
    line->setVisible(!text.isEmpty());
}

void TCoachWindow::FollowGame() {
    if (isVisible()) {
        ShowGame();
    }
}

void TCoachWindow::ShowGame() {
    ShowPosition(PositionNow());
}

TCoachPosition TCoachWindow::PositionNow() const {
    TCoachPosition position;
    position.Sizes = game_.PositionToMove();
    position.LastTakerLoses = game_.State().LastTakerLoses;
    position.PlayerToMove = TGameTexts::PlayerName(game_.PlayerToMove());
    position.ComputerMoving = game_.ComputerMoving();
    position.ComputerToMove = game_.ComputerToMove();
    position.Message = TGameTexts::BoardMessage(game_);  // shown only after the end or with no game
    return position;
}

// A position analysed once: a mark or a step of the computer's move leaves the analysis as it is.
void TCoachWindow::ShowPosition(const TCoachPosition& position) {
    if (shown_ == position) {
        return;
    }
    if (!shown_ || shown_->Sizes != position.Sizes ||
        shown_->LastTakerLoses != position.LastTakerLoses) {
        positionAnalysis_ = AnalysePosition(position.Sizes, position.LastTakerLoses);
    }
    shown_ = position;
    const TPositionAnalysis& analysis = positionAnalysis_;
    const bool running = position.Message.isEmpty() && analysis.Tokens > 0;
    analysis_ = running ? std::optional(analysis) : std::nullopt;

    SetLine(status_,
            position.ComputerMoving ? TCoachTexts::ComputerMovingLine() : position.Message);
    for (int row = 0; row < NbrRows; ++row) {
        SetLine(rows_[row], TCoachTexts::RowLine(row, position.Sizes[row], analysis));
    }
    SetLine(nimSum_, TCoachTexts::NimSumLine(analysis));
    SetLine(verdict_,
            running ? TCoachTexts::VerdictLine(position.PlayerToMove, analysis) : QString());
    SetLine(remoteness_, running ? TCoachTexts::RemotenessLine(analysis) : QString());
    SetLine(misere_, running && analysis.MisereEndGame ? TCoachTexts::MisereLine() : QString());
}

bool TCoachWindow::ShowsWinningMoves() const {
    return showMoves_->isChecked();
}

bool TCoachWindow::HumanToMoveInRunningGame() const {
    return isVisible() && analysis_ && shown_ && !shown_->ComputerToMove && !shown_->ComputerMoving;
}

std::array<int, NbrRows> TCoachWindow::WinningMarks() const {
    std::array<int, NbrRows> marks{};
    if (ShowsWinningMoves() && HumanToMoveInRunningGame()) {
        for (const TWinningMove& move : analysis_->WinningMoves) {
            marks[move.Row] = std::max(marks[move.Row], move.Count);
        }
    }
    return marks;
}

QString TCoachWindow::Verdict() const {
    return HumanToMoveInRunningGame() ? TCoachTexts::ShortVerdict(shown_->PlayerToMove, *analysis_)
                                      : QString();
}

QStringList TCoachWindow::Lines() const {
    QStringList lines;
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
