// The quiz's texts. Why a position is won names its first winning move, as the coach lists them.
#include "ui/quiz_texts.h"

#include <QStringList>

// Each text is built from its arguments alone, with no state kept, so calls may come in any order.
// Numbers go in through numbered placeholders, which lets a translation reorder them, and the
// texts that name a round's length take it from TQuiz. Why alone reads a position's analysis,
// choosing among four sentences.
QString TQuizTexts::Progress(int number) {
    return tr("Question %1 of %2").arg(number).arg(TQuiz::QuestionsPerRound);
}

QString TQuizTexts::Rows(const TQuizQuestion& question) {
    QStringList counts;
    for (const int size : question.Sizes) {
        counts << QString::number(size);
    }
    return tr("Rows: %1").arg(counts.join(tr(", ")));
}

QString TQuizTexts::Question() {
    return tr("Can the player to move win?");
}

QString TQuizTexts::Yes() {
    return tr("Yes");
}

QString TQuizTexts::No() {
    return tr("No");
}

QString TQuizTexts::Next() {
    return tr("Next");
}

QString TQuizTexts::Judgement(bool right) {
    return right ? tr("Right.") : tr("Not quite.");
}

QString TQuizTexts::Why(const TPositionAnalysis& analysis) {
    // front() on an empty list is undefined, so a default move stands in; the losing sentences use
    // neither of its numbers.
    const TWinningMove move =
        analysis.WinningMoves.empty() ? TWinningMove{} : analysis.WinningMoves.front();
    const QString count = QString::number(move.Count);
    // Row counts from 0, the player from 1: Row 2 reads as row 3.
    const QString row = QString::number(move.Row + 1);
    // Tested first, because the nim-sum misleads here: rows 1, 1, 1 have nim-sum 1, yet the player
    // to move loses.
    if (analysis.MisereEndGame) {
        return analysis.MoverWins
                   ? tr("Last token taker loses, and at most one row holds two or more tokens: "
                        "the player to move wins by taking %1 from row %2, which leaves an odd "
                        "number of rows with one token.")
                         .arg(count, row)
                   : tr("Last token taker loses, and no row holds two or more tokens: every move "
                        "leaves an even number of rows with one token, and loses.");
    }
    // Rows 3, 5, 7 give 011 xor 101 xor 111 = 001, not 0, so the player to move wins.
    return analysis.MoverWins
               ? tr("The nim-sum is %1, not 0: the player to move wins by taking %2 from row %3.")
                     .arg(QString::fromStdString(analysis.NimSumInBinary), count, row)
               : tr("Every column is even: every move loses.");
}

QString TQuizTexts::Score(int rightAnswers) {
    return tr("%1 of %2 right.").arg(rightAnswers).arg(TQuiz::QuestionsPerRound);
}

QString TQuizTexts::Best(int rightAnswers) {
    return tr("Best: %1 of %2.").arg(rightAnswers).arg(TQuiz::QuestionsPerRound);
}
