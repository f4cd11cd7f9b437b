// Every text the engine shows: the player names of each pairing, the turn caption, the move log
// lines and the result messages. The pieces carry their own spaces and are joined with nothing in
// between; numbers are plain decimal.
#pragma once

#include <string>
#include <string_view>

struct TPlayerNames {
    std::string_view First;  // moves first
    std::string_view Second;
};

// Item of the Players radio group: 0 two humans, 1 the computer first, 2 the human first.
TPlayerNames PlayerNames(int playersItem);

inline constexpr std::string_view ComputerName = "Computer";
inline constexpr std::string_view ComputerWinsMessage = "Computer wins again!";
inline constexpr std::string_view HumanWinsMessage = "Human wins!";
inline constexpr std::string_view NoTokensMessage = "No tokens: use New Game to set the counts";

std::string TurnCaption(std::string_view playerName);

// "<name> takes <n> token(s) from row <row>", row counted from 1 at the top.
std::string MoveLine(std::string_view playerName, int tokensTaken, int rowNumber);

std::string WinsMessage(std::string_view winnerName);

// What a hint says of the move it marked (rowNumber counted from 1 at the top): that it wins, or
// that no move wins against perfect play.
std::string HintMessage(int tokens, int rowNumber, bool wins);
