// Every text the engine shows: the player names of each pairing, the turn caption, the move log
// lines and the result messages. The pieces carry their own spaces and are joined with nothing in
// between; numbers are plain decimal. Beside them, the described texts of the main window's
// controls that the help repeats, written here once so that both show them alike.
#pragma once

#include <array>
#include <string>
#include <string_view>

// The captions of the main window's controls.
inline constexpr std::string_view PlayersCaption = "Players (in play order)";
inline constexpr std::string_view PlayTypeCaption = "Play type";
inline constexpr std::string_view TakeCaption = "Take";
inline constexpr std::string_view NewGameCaption = "New Game";
inline constexpr std::string_view RestoreCaption = "Restore game";

// The items of the Players radio group, in item order (see PlayerNames), and of Play type: 0 the
// last taker wins, 1 the last taker loses.
inline constexpr std::array<std::string_view, 3> PairingItems = {
    "Human 1 vs.  Human 2", "Computer vs. Human", "Human vs. Computer"};
inline constexpr std::array<std::string_view, 2> PlayTypeItems = {"Last token taker wins",
                                                                  "Last token taker loses"};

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
