// The coach's texts. English is the source language: until a translation supplies its plural
// forms, a count of one reads in the singular by the one English rule these texts need, the noun
// after the count without its plural s.
#include "ui/coach_texts.h"

#include <QStringList>

namespace {

// "1 tokens" -> "1 token", "1 more moves" -> "1 more move".
QString EnglishSingular(QString text) {
    for (const QString& plural : {u"1 tokens"_qs, u"1 more moves"_qs}) {
        text.replace(plural, plural.chopped(1));
    }
    return text;
}

}  // namespace

QString TCoachTexts::Counted(const char* source, int count) {
    const QString text = QCoreApplication::translate("TCoachTexts", source, nullptr, count);
    const bool untranslated =
        text == QString::fromUtf8(source).replace(u"%n"_qs, QString::number(count));
    return count == 1 && untranslated ? EnglishSingular(text) : text;
}

QString TCoachTexts::RowLine(int row, int size, const TPositionAnalysis& analysis) {
    return Counted(QT_TRANSLATE_N_NOOP("TCoachTexts", "Row %1: %n tokens, %2"), size)
        .arg(row + 1)
        .arg(QString::fromStdString(analysis.RowsInBinary[row]));
}

QString TCoachTexts::NimSumLine(const TPositionAnalysis& analysis) {
    return tr("Nim-sum: %1").arg(QString::fromStdString(analysis.NimSumInBinary));
}

QString TCoachTexts::WinningMoves(const TPositionAnalysis& analysis) {
    QStringList moves;
    for (const TWinningMove& move : analysis.WinningMoves) {
        moves << tr("take %1 from row %2").arg(move.Count).arg(move.Row + 1);
    }
    return moves.join(tr("; "));
}

QString TCoachTexts::VerdictLine(const QString& player, const TPositionAnalysis& analysis) {
    return analysis.MoverWins
               ? tr("%1 can win. Winning moves: %2.").arg(player, WinningMoves(analysis))
               : tr("%1 cannot win against perfect play: every move leaves a winning position.")
                     .arg(player);
}

QString TCoachTexts::RemotenessLine(const TPositionAnalysis& analysis) {
    return Counted(
        QT_TRANSLATE_N_NOOP("TCoachTexts", "With perfect play the game ends in %n more moves."),
        analysis.Remoteness);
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
