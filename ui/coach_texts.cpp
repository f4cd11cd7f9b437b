// The coach's texts. Counted ones are single %n texts whose English forms ("1 token", "2 tokens")
// come from the English translation, as every counted text's do.
#include "ui/coach_texts.h"

#include <QStringList>

QString TCoachTexts::RowLine(int row, int size, const TPositionAnalysis& analysis) {
    // The size goes in as tr's count, which picks the plural form and fills %n, so only %1 and %2
    // are left for the two arg calls.
    return tr("Row %1: %n token(s), %2", nullptr, size)
        .arg(row + 1)
        .arg(QString::fromStdString(analysis.RowsInBinary[row]));
}

QString TCoachTexts::NimSumLine(const TPositionAnalysis& analysis) {
    return tr("Nim-sum: %1").arg(QString::fromStdString(analysis.NimSumInBinary));
}

// Gives the moves in the analysis's order, and an empty string when there are none. Both verdict
// texts call it only when the mover wins.
QString TCoachTexts::WinningMoves(const TPositionAnalysis& analysis) {
    QStringList moves;
    for (const TWinningMove& move : analysis.WinningMoves) {
        // Rows are counted from 0 in the analysis, so a move with Row 2 and Count 2 reads "take 2
        // from row 3", numbered as in RowLine.
        moves << tr("take %1 from row %2").arg(move.Count).arg(move.Row + 1);
    }
    return moves.join(tr("; "));
}

QString TCoachTexts::VerdictLine(const QString& player, const TPositionAnalysis& analysis) {
    // The two-argument arg fills %1 and %2 in one pass, so a player's name that itself contains
    // "%2" stays as typed; chained calls would replace it.
    return analysis.MoverWins
               ? tr("%1 can win. Winning moves: %2.").arg(player, WinningMoves(analysis))
               : tr("%1 cannot win against perfect play: every move leaves a winning position.")
                     .arg(player);
}

QString TCoachTexts::RemotenessLine(const TPositionAnalysis& analysis) {
    return tr("With perfect play the game ends in %n more move(s).", nullptr, analysis.Remoteness);
}

QString TCoachTexts::MisereLine() {
    return tr("Last token taker loses: leave an odd number of rows with one token.");
}

QString TCoachTexts::ComputerMovingLine() {
    return tr("The computer is moving.");
}

QString TCoachTexts::ShortVerdict(const QString& player, const TPositionAnalysis& analysis) {
    return analysis.MoverWins ? tr("%1 can win: %2.").arg(player, WinningMoves(analysis))
                              : tr("%1 cannot win against perfect play.").arg(player);
}
