// The engine's texts in the player's language: each one through Qt's translation in the context
// "TGameTexts", the English source being the engine's own text (game/texts.h). The window gives
// the engine this one; the help and the window's controls take the fixed texts through GameText.
#pragma once

#include <QString>
#include <string_view>

#include "game/texts.h"

// One of the fixed texts of game/texts.h, translated.
QString GameText(std::string_view english);

class TTranslatedGameTexts : public TGameTexts {
  public:
    std::string Translated(std::string_view english) const override;
    std::string TurnCaption(std::string_view playerName) const override;
    std::string MoveLine(std::string_view playerName, int tokensTaken,
                         int rowNumber) const override;
    std::string WinsMessage(std::string_view winnerName) const override;
    std::string HintMessage(int tokens, int rowNumber, bool wins) const override;
};
