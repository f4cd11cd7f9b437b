// The coach's texts. Counted ones are %n texts whose English forms come from the English
// translation, as every counted text's do. Rows are counted from 1 at the top in every text.
#include "ui/coach_texts.h"

#include <QStringList>

namespace {

// Turns finished analyses and move judgments into translated sentences, some for reading and some
// for speech. It does no game reckoning beyond picking odd columns out of the nim-sum and asking
// WhyItWins for the reason behind a winning move. Rows and digits come in counted from 0, and each
// row gets 1 added just before it is put into a text. The functions that word a judgment share one
// shape: winning moves and mistakes return inside the switch, and the case where no move wins
// falls out to the last return.
QString Number(int value) {
    return QString::number(value);
}

}  // namespace

QString TCoachTexts::ColumnsLine(const TPositionAnalysis& analysis) {
    QStringList odd;
    for (int digit = 0; digit < BinaryDigits; ++digit) {
        const int placeValue = 1 << (BinaryDigits - 1 - digit);
        // Each set bit of the nim-sum is an odd column: a nim-sum of 6 has the bits 4 and 2 and
        // reads "Odd columns: 4, 2."
        if ((analysis.NimSum & placeValue) != 0) {
            odd << Number(placeValue);
        }
    }
    if (odd.isEmpty()) {
        return tr("Every column is even.");
    }
    const QString values = odd.join(tr(", "));
    return odd.size() == 1 ? tr("Odd column: %1.").arg(values) : tr("Odd columns: %1.").arg(values);
}

// Without winning moves the result is an empty string, so VerdictLine and ShortVerdict test
// MoverWins before they use it. A move with Row 2 and Count 1 reads "take 1 from row 3".
QString TCoachTexts::WinningMoves(const TPositionAnalysis& analysis) {
    QStringList moves;
    for (const TWinningMove& move : analysis.WinningMoves) {
        moves << tr("take %1 from row %2").arg(move.Count).arg(move.Row + 1);
    }
    return moves.join(tr("; "));
}

// Both values go into one arg call, which replaces them in a single pass, so a "%2" inside a
// player's name is not taken for a placeholder.
QString TCoachTexts::VerdictLine(const QString& player, const TPositionAnalysis& analysis) {
    return analysis.MoverWins
               ? tr("%1 can win. Winning moves: %2.").arg(player, WinningMoves(analysis))
               : tr("%1 cannot win against perfect play: every move leaves the opponent a winning "
                    "position.")
                     .arg(player);
}

// The sizes are those before the move. A player who cannot win gets exactly one line; otherwise
// there is one line for each winning move, in the order of the analysis.
std::vector<QString> TCoachTexts::WhyLines(const std::array<int, NbrRows>& sizes,
                                           bool lastTakerLoses, const TPositionAnalysis& analysis) {
    if (!analysis.MoverWins) {
        return {analysis.MisereEndGame
                    ? tr("Every move leaves an even number of rows of one token.")
                    : tr("Every column is even: any move makes a column odd, and the opponent can "
                         "make every column even again.")};
    }
    std::vector<QString> lines;
    for (const TWinningMove& move : analysis.WinningMoves) {
        // The reason is worked out per move, as one position can hold both kinds. With rows of 3,
        // 4 and 5, taking 2 from the first leaves 1, 4 and 5, whose nim-sum is 0. With rows of 1
        // and 3 where the last taker loses, taking all 3 leaves one row of one token.
        const TWinningReason why = WhyItWins(sizes, lastTakerLoses, move.Row, move.Count);
        // tr fills %n from its third argument and picks the plural form; %1 and %2 are left for
        // arg.
        lines.push_back(
            why.EndGame
                ? tr("Take %1 from row %2: it leaves %n row(s) of one token, an odd number.",
                     nullptr, why.OneTokenRowsLeft)
                      .arg(Number(move.Count), Number(move.Row + 1))
                : tr("Take %1 from row %2: %3 becomes %4, and every column is even.")
                      .arg(Number(move.Count), Number(move.Row + 1),
                           QString::fromStdString(why.SizeBefore),
                           QString::fromStdString(why.SizeAfter)));
    }
    return lines;
}

QString TCoachTexts::RemotenessLine(const TPositionAnalysis& analysis) {
    return tr("With perfect play the game ends in %n more move(s).", nullptr, analysis.Remoteness);
}

// An odd number is right because single tokens are taken in turn: with three such rows left, the
// opponent takes the first and the third, which is the last and loses.
QString TCoachTexts::EndGameLine() {
    return tr(
        "End game of \"Last token taker loses\": the nim-sum no longer decides. Leave an odd "
        "number of rows with one token.");
}

QString TCoachTexts::ComputerMovingLine() {
    return tr("The computer is moving.");
}

QString TCoachTexts::MarkedLine(int row, int count, const TMoveJudgment& judgment,
                                const QString& opponent) {
    const QString taken = Number(count);
    const QString from = Number(row + 1);
    // This reads judgment.Reply without a test, so each use must come after a check that a reply
    // exists.
    const auto reply = [&](const QString& text) {
        return text.arg(taken, from, opponent, Number(judgment.Reply->Count),
                        Number(judgment.Reply->Row + 1));
    };
    switch (judgment.Verdict) {
        case TMoveVerdict::Winning:
            return judgment.TakesLast()
                       ? tr("Marked: take %1 from row %2, a winning move: it takes the last token.")
                             .arg(taken, from)
                       : tr("Marked: take %1 from row %2, a winning move.").arg(taken, from);
        case TMoveVerdict::Mistake:
            // No reply means there is nothing left for the opponent to take, so the text names the
            // rule that makes the move lose instead of a countermove.
            if (!judgment.Reply) {
                return tr("Marked: take %1 from row %2, a mistake: whoever takes the last token "
                          "loses.")
                    .arg(taken, from);
            }
            return reply(
                tr("Marked: take %1 from row %2, a mistake: %3 would win by taking %4 from "
                   "row %5."));
        // Listing this case rather than writing a default lets compilers warn when a new verdict
        // is added and not handled.
        case TMoveVerdict::NoMoveWins:
            break;
    }
    if (!judgment.Reply) {
        return tr("Marked: take %1 from row %2. No move wins here: whoever takes the last token "
                  "loses.")
            .arg(taken, from);
    }
    return reply(tr(
        "Marked: take %1 from row %2. No move wins here: %3 would win by taking %4 from row %5."));
}

// Judgment.Better is read only for a mistake, the one verdict where another move would have won.
QString TCoachTexts::LastMoveLine(const QString& player, const TReviewedMove& move) {
    const QString taken = Number(move.Count);
    const QString from = Number(move.Row + 1);
    switch (move.Judgment.Verdict) {
        case TMoveVerdict::Winning:
            return tr("Last move: %1 took %2 from row %3, a winning move.")
                .arg(player, taken, from);
        case TMoveVerdict::Mistake:
            return tr("Last move: %1 took %2 from row %3, a mistake: taking %4 from row %5 would "
                      "have won.")
                .arg(player, taken, from, Number(move.Judgment.Better.Count),
                     Number(move.Judgment.Better.Row + 1));
        case TMoveVerdict::NoMoveWins:
            break;
    }
    return tr("Last move: %1 took %2 from row %3. No move could win.").arg(player, taken, from);
}

// The cases are those of LastMoveLine, with the move's number in front, so each placeholder is one
// higher. The number is printed as given, while the row gets 1 added.
QString TCoachTexts::ReviewLine(int number, const QString& player, const TReviewedMove& move) {
    const QString taken = Number(move.Count);
    const QString from = Number(move.Row + 1);
    switch (move.Judgment.Verdict) {
        case TMoveVerdict::Winning:
            return tr("%1. %2 took %3 from row %4, a winning move.")
                .arg(Number(number), player, taken, from);
        case TMoveVerdict::Mistake:
            return tr("%1. %2 took %3 from row %4, a mistake: taking %5 from row %6 would have "
                      "won.")
                .arg(Number(number), player, taken, from, Number(move.Judgment.Better.Count),
                     Number(move.Judgment.Better.Row + 1));
        case TMoveVerdict::NoMoveWins:
            break;
    }
    return tr("%1. %2 took %3 from row %4. No move could win.")
        .arg(Number(number), player, taken, from);
}

// An empty number means that no mistake was found; the player's name is then unused.
QString TCoachTexts::FirstMistakeLine(const std::optional<int>& number, const QString& player) {
    return number ? tr("First mistake: move %1, by %2.").arg(Number(*number), player)
                  : tr("No mistakes: the first position decided the game.");
}

QString TCoachTexts::TryAgainText(int number) {
    return tr("Try again from move %1").arg(number);
}

QString TCoachTexts::ShortVerdict(const QString& player, const TPositionAnalysis& analysis) {
    return analysis.MoverWins ? tr("%1 can win: %2.").arg(player, WinningMoves(analysis))
                              : tr("%1 cannot win against perfect play.").arg(player);
}

// The spoken form leaves out the player and the move itself, and names a row only to give the
// better move after a mistake.
QString TCoachTexts::SpokenJudgment(const TMoveJudgment& judgment) {
    switch (judgment.Verdict) {
        case TMoveVerdict::Winning:
            return tr("A winning move.");
        case TMoveVerdict::Mistake:
            return tr("A mistake: taking %1 from row %2 would have won.")
                .arg(Number(judgment.Better.Count), Number(judgment.Better.Row + 1));
        case TMoveVerdict::NoMoveWins:
            break;
    }
    return tr("No move could win.");
}

// The marks arrive as finished text, so unlike MarkedLine this takes no row or count of its own.
// The placeholders for a reply are %1 marks, %2 opponent, %3 count and %4 row, and a translation
// may reorder them.
QString TCoachTexts::SpokenMarks(const QString& marks, const TMoveJudgment& judgment,
                                 const QString& opponent) {
    const auto reply = [&](const QString& text) {
        return text.arg(marks, opponent, Number(judgment.Reply->Count),
                        Number(judgment.Reply->Row + 1));
    };
    switch (judgment.Verdict) {
        case TMoveVerdict::Winning:
            return judgment.TakesLast()
                       ? tr("%1: a winning move: it takes the last token.").arg(marks)
                       : tr("%1: a winning move.").arg(marks);
        case TMoveVerdict::Mistake:
            // The reply is tested before the helper is called, since the helper dereferences it;
            // without one, the move took the last token.
            return judgment.Reply
                       ? reply(tr("%1: a mistake: %2 would win by taking %3 from row %4."))
                       : tr("%1: a mistake: whoever takes the last token loses.").arg(marks);
        case TMoveVerdict::NoMoveWins:
            break;
    }
    return judgment.Reply
               ? reply(tr("%1: no move wins here: %2 would win by taking %3 from row %4."))
               : tr("%1: no move wins here: whoever takes the last token loses.").arg(marks);
}
