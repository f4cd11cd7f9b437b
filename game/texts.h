// Every text the engine shows: the player names of each pairing, the turn caption, the move log
// lines and the result messages, and beside them the described texts of the main window's controls
// that the help repeats, written here once so that both show them alike. The texts here are the
// English source texts. Each is marked for lupdate in the context "TGameTexts"; the engine takes
// the player's language from its view's TGameTexts, whose own answers are these English texts
// (numbers plain decimal) and which the window replaces by one that translates.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/text_marker.h"

// The captions of the main window's controls.
inline constexpr std::string_view PlayersCaption =
    QT_TRANSLATE_NOOP("TGameTexts", "Players (in play order)");
inline constexpr std::string_view PlayTypeCaption = QT_TRANSLATE_NOOP("TGameTexts", "Play type");
inline constexpr std::string_view TakeCaption = QT_TRANSLATE_NOOP("TGameTexts", "Take");
inline constexpr std::string_view NewGameCaption = QT_TRANSLATE_NOOP("TGameTexts", "New Game");
inline constexpr std::string_view RestoreCaption = QT_TRANSLATE_NOOP("TGameTexts", "Restore game");

// The items of the Players radio group, in item order (see PlayerNames), and of Play type: 0 the
// last taker wins, 1 the last taker loses.
inline constexpr std::array<std::string_view, 3> PairingItems = {
    QT_TRANSLATE_NOOP("TGameTexts", "Human 1 vs.  Human 2"),
    QT_TRANSLATE_NOOP("TGameTexts", "Computer vs. Human"),
    QT_TRANSLATE_NOOP("TGameTexts", "Human vs. Computer")};
inline constexpr std::array<std::string_view, 2> PlayTypeItems = {
    QT_TRANSLATE_NOOP("TGameTexts", "Last token taker wins"),
    QT_TRANSLATE_NOOP("TGameTexts", "Last token taker loses")};

struct TPlayerNames {
    std::string_view First;  // moves first
    std::string_view Second;
};

// Item of the Players radio group: 0 two humans, 1 the computer first, 2 the human first.
TPlayerNames PlayerNames(int playersItem);

inline constexpr std::string_view ComputerName = QT_TRANSLATE_NOOP("TGameTexts", "Computer");
inline constexpr std::string_view ComputerWinsMessage =
    QT_TRANSLATE_NOOP("TGameTexts", "Computer wins again!");
inline constexpr std::string_view HumanWinsMessage = QT_TRANSLATE_NOOP("TGameTexts", "Human wins!");
inline constexpr std::string_view NoTokensMessage =
    QT_TRANSLATE_NOOP("TGameTexts", "No tokens: use New Game to set the counts");

// The texts in the player's language. The answers here are the English source texts, the
// described ones; the window's subclass translates them (ui/translated_game_texts.h).
class TGameTexts {
  public:
    TGameTexts() = default;
    virtual ~TGameTexts() = default;
    TGameTexts(const TGameTexts&) = delete;
    TGameTexts& operator=(const TGameTexts&) = delete;

    // One of the fixed texts above, whole.
    virtual std::string Translated(std::string_view english) const;
    virtual std::string TurnCaption(std::string_view playerName) const;
    // "<name> takes <n> token(s) from row <row>", row counted from 1 at the top.
    virtual std::string MoveLine(std::string_view playerName, int tokensTaken, int rowNumber) const;
    virtual std::string WinsMessage(std::string_view winnerName) const;
    // What a hint says of the move it marked (rowNumber counted from 1 at the top): that it wins,
    // or that no move wins against perfect play.
    virtual std::string HintMessage(int tokens, int rowNumber, bool wins) const;
};
