// The engine's texts through Qt's translations. The names given in are whole texts already
// translated; each is put in at once with the numbers (QString::arg with several arguments), so a
// name holding a '%' stays as it is.
#include "ui/translated_game_texts.h"

#include <QCoreApplication>

#include "ui/table_text.h"

QString GameText(std::string_view english) {
    return TableText("TGameTexts", english);
}

std::string TTranslatedGameTexts::Translated(std::string_view english) const {
    return GameText(english).toStdString();
}

std::string TTranslatedGameTexts::TurnCaption(std::string_view playerName) const {
    return QCoreApplication::translate("TGameTexts", "Your turn %1")
        .arg(QString::fromUtf8(playerName))
        .toStdString();
}

std::string TTranslatedGameTexts::MoveLine(std::string_view playerName, int tokensTaken,
                                           int rowNumber) const {
    return QCoreApplication::translate("TGameTexts", "%1 takes %n token(s) from row %2", nullptr,
                                       tokensTaken)
        .arg(QString::fromUtf8(playerName), QString::number(rowNumber))
        .toStdString();
}

std::string TTranslatedGameTexts::WinsMessage(std::string_view winnerName) const {
    return QCoreApplication::translate("TGameTexts", "%1 wins!")
        .arg(QString::fromUtf8(winnerName))
        .toStdString();
}

std::string TTranslatedGameTexts::HintMessage(int tokens, int rowNumber, bool wins) const {
    const QString row = QString::number(rowNumber);
    return (wins ? QCoreApplication::translate("TGameTexts",
                                               "Hint: winning move, take %n token(s) from row %1",
                                               nullptr, tokens)
                 : QCoreApplication::translate(
                       "TGameTexts",
                       "Hint: no move wins against perfect play; marked: %n token(s) from row %1",
                       nullptr, tokens))
        .arg(row)
        .toStdString();
}
