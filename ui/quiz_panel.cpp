// The quiz panel's lines, buttons and keys, and the steps of a round.
#include "ui/quiz_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/game_texts.h"
#include "ui/quiz_texts.h"
#include "ui/text_lines.h"

namespace {

// The parent given here owns the button and deletes it. The object name is read as Latin-1, so it
// must stay within that set.
QPushButton* NewButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

// Builds the lines and buttons in reading order, top to bottom, and leaves the first question to
// StartRound.
TQuizPanel::TQuizPanel(std::optional<std::uint32_t> randomSeed, int lineWidth, QWidget* parent)
    : QWidget(parent), quiz_(randomSeed) {
    setObjectName(QStringLiteral("QuizPanel"));
    auto* layout = new QVBoxLayout(this);
    // KeepRoomForLongestLines adds nothing for margins, so any set here would have to be counted
    // there too.
    layout->setContentsMargins(0, 0, 0, 0);
    progress_ = AddLine("QuizProgress", this, lineWidth);
    rows_ = AddLine("QuizRows", this, lineWidth);
    playType_ = AddLine("QuizPlayType", this, lineWidth);
    question_ = AddLine("QuizQuestion", this, lineWidth);

    yes_ = NewButton(TQuizTexts::Yes(), "QuizYesBtn", this);
    no_ = NewButton(TQuizTexts::No(), "QuizNoBtn", this);
    auto* answers = new QHBoxLayout;
    answers->addWidget(yes_);
    answers->addWidget(no_);
    answers->addStretch(1);
    layout->addLayout(answers);
    connect(yes_, &QPushButton::clicked, this, [this] { Answer(true); });
    connect(no_, &QPushButton::clicked, this, [this] { Answer(false); });

    judgement_ = AddLine("QuizJudgement", this, lineWidth);
    why_ = AddLine("QuizWhy", this, lineWidth);
    next_ = NewButton(TQuizTexts::Next(), "QuizNextBtn", this);
    auto* next = new QHBoxLayout;
    next->addWidget(next_);
    next->addStretch(1);
    layout->addLayout(next);
    connect(next_, &QPushButton::clicked, this, &TQuizPanel::Next);
    score_ = AddLine("QuizScore", this, lineWidth);
    bestLine_ = AddLine("QuizBest", this, lineWidth);
    layout->addStretch(1);
    // Measures through the labels' and buttons' pointers, so it must come after all of them are
    // made.
    KeepRoomForLongestLines();

    // The keys click the buttons instead of calling Answer, so both ways run the same path, and a
    // disabled button ignores the click.
    yesKey_ = new QShortcut(QKeySequence(Qt::Key_Y), this, [this] { yes_->click(); });
    noKey_ = new QShortcut(QKeySequence(Qt::Key_N), this, [this] { no_->click(); });
    nextKey_ = new QShortcut(this);
    // Qt tells the main Return key from the keypad's Enter, so both are named.
    nextKey_->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    connect(nextKey_, &QShortcut::activated, next_, &QPushButton::click);
    EnableButtons();
}

// The panel as high as its lines take with the longest texts they can hold, so the window keeps its
// size through a round. Measured by the lines' font, not laid out.
void TQuizPanel::KeepRoomForLongestLines() {
    // Four sample analyses, one for each mix of won or lost and misère end game or not; the
    // tallest explanation sets the room.
    TPositionAnalysis wonEndGame;
    wonEndGame.MisereEndGame = wonEndGame.MoverWins = true;
    wonEndGame.WinningMoves = {{NbrRows - 1, QuizMostTokens}};
    TPositionAnalysis won;
    won.MoverWins = true;
    // The nim-sum can be larger than any row, as 3 xor 4 is 7, but it never needs more binary
    // digits than the largest row, so this number is wide enough.
    won.NimSumInBinary = InBinary(QuizMostTokens);
    won.WinningMoves = wonEndGame.WinningMoves;
    TPositionAnalysis lostEndGame;
    lostEndGame.MisereEndGame = true;
    int why = 0;
    for (const TPositionAnalysis& analysis : {wonEndGame, won, lostEndGame, TPositionAnalysis{}}) {
        why = std::max(why, WrappedHeight(*why_, TQuizTexts::Why(analysis)));
    }
    TQuizQuestion fullest;
    fullest.Sizes.fill(QuizMostTokens);
    // Where a line has two wordings only the taller counts, since they never show together.
    const int lines = WrappedHeight(*progress_, TQuizTexts::Progress(TQuiz::QuestionsPerRound)) +
                      WrappedHeight(*rows_, TQuizTexts::Rows(fullest)) +
                      std::max(WrappedHeight(*playType_, TGameTexts::PlayTypeItem(false)),
                               WrappedHeight(*playType_, TGameTexts::PlayTypeItem(true))) +
                      WrappedHeight(*question_, TQuizTexts::Question()) +
                      std::max(WrappedHeight(*judgement_, TQuizTexts::Judgement(false)),
                               WrappedHeight(*judgement_, TQuizTexts::Judgement(true))) +
                      why + WrappedHeight(*score_, TQuizTexts::Score(TQuiz::QuestionsPerRound)) +
                      WrappedHeight(*bestLine_, TQuizTexts::Best(TQuiz::QuestionsPerRound));
    const int buttons = yes_->sizeHint().height() + next_->sizeHint().height();
    constexpr int Items = 10;  // eight lines and two rows of buttons
    // Ten items have nine gaps: a spacing of 6 adds 54 pixels. Qt may report a spacing of -1,
    // which counts as 0. A line added to the panel must be added to the sum and to Items.
    setMinimumHeight(lines + buttons + (Items - 1) * std::max(layout()->spacing(), 0));
}

void TQuizPanel::StartRound() {
    quiz_.StartRound();
    ShowQuestion();
    // Comes after ShowQuestion, which enables the button: a disabled widget cannot take the focus.
    yes_->setFocus();
}

void TQuizPanel::ShowQuestion() {
    const TQuizQuestion& question = quiz_.Question();
    SetLine(progress_, TQuizTexts::Progress(quiz_.QuestionNumber()));
    SetLine(rows_, TQuizTexts::Rows(question));
    SetLine(playType_, TGameTexts::PlayTypeItem(question.LastTakerLoses));
    SetLine(question_, TQuizTexts::Question());
    const QString asked =
        QStringList{progress_->text(), rows_->text(), playType_->text(), question_->text()}.join(
            u' ');
    // Both buttons carry the whole question, so a screen reader can tell it whichever has the
    // focus.
    yes_->setAccessibleDescription(asked);
    no_->setAccessibleDescription(asked);
    // Clears what the previous answer or round left behind.
    SetLine(judgement_, {});
    SetLine(why_, {});
    SetLine(score_, {});
    SetLine(bestLine_, {});
    EnableButtons();
}

// Takes the player's claim that the side to move wins. A second answer to the same question is
// dropped before it can touch the score.
void TQuizPanel::Answer(bool moverWins) {
    if (!quiz_.AwaitsAnswer()) {
        return;
    }
    const bool right = quiz_.Answer(moverWins);
    SetLine(judgement_, TQuizTexts::Judgement(right));
    SetLine(why_, TQuizTexts::Why(quiz_.Analysis()));
    QString told = judgement_->text() + u' ' + why_->text();
    if (quiz_.RoundOver()) {
        const int score = quiz_.RightAnswers();
        // The first finished round sets the best even with 0 right. Later only a higher score
        // does: after a best of 7, another 7 emits nothing and 8 does.
        if (!best_ || score > *best_) {
            best_ = score;
            emit BestRoundChanged(score);
        }
        SetLine(score_, TQuizTexts::Score(score));
        SetLine(bestLine_, TQuizTexts::Best(*best_));
        told += u' ' + score_->text() + u' ' + bestLine_->text();
    }
    // Set before the focus moves to Next, so that the judgement is there to be read when it
    // arrives.
    next_->setAccessibleDescription(told);
    EnableButtons();
    if (quiz_.RoundOver()) {
        // Emitted last, when the lines and buttons already show the round's end. Next is disabled
        // then, so it gets no focus.
        emit RoundEnded();
    } else {
        next_->setFocus();
    }
}

void TQuizPanel::Next() {
    if (quiz_.HasNextQuestion()) {
        quiz_.NextQuestion();
        ShowQuestion();
        yes_->setFocus();
    }
}

// The buttons and their keys act only when they can: Yes and No while a question waits, Next
// after an answer that is not the round's last.
void TQuizPanel::EnableButtons() {
    const bool asking = quiz_.AwaitsAnswer();
    const bool next = quiz_.HasNextQuestion();
    yes_->setEnabled(asking);
    no_->setEnabled(asking);
    next_->setEnabled(next);
    // The shortcuts are switched along with the buttons, so a key that cannot act is not caught
    // here.
    yesKey_->setEnabled(asking);
    noKey_->setEnabled(asking);
    nextKey_->setEnabled(next);
}

QStringList TQuizPanel::Lines() const {
    QStringList lines;
    // Direct children come in the order they were made, which is the reading order. Testing
    // isHidden, not isVisible, still counts the lines while the panel itself is off screen.
    for (const QLabel* line : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!line->isHidden()) {
            lines << line->text();
        }
    }
    return lines;
}
