// The record of games as a table, and its text form. A row per pairing, play type and (against
// the computer) level holds the games played and, of these, the plain wins and losses of the human
// and the assisted games (a hint, undo or redo used); between two humans, Won and Lost hold the
// plain wins of Human #1 and of Human #2. Played is always Won + Lost + Assisted.
//
// The text form, version 1, one row a line, in UTF-8 without anything but ASCII:
//
//     NIM record of games, version 1
//     # pairing play-type level played won lost assisted
//     human-computer last-taker-wins beginner 5 2 2 1
//     human-human last-taker-loses - 3 1 1 1
//     end
//
// The first line names the format and its version; "end" is the last line, so a cut-off file
// shows. Between them: comment lines (starting with "#"), blank lines, and rows of seven fields
// parted by single spaces. Pairings: human-human, computer-human (the computer opens),
// human-computer. Play types: last-taker-wins, last-taker-loses. Levels: perfect, strong, fair,
// beginner, or "-" between two humans. Counts: whole decimal numbers from 0 to 999,999,999; a row
// whose Played has reached that counts no more games. Any other text, a row given twice, or a row
// whose counts do not add up makes the whole file unreadable.
//
// The reader takes what a person's editor may make of that form: blanks (spaces, tabs) at the
// start or end of a line, a line of blanks, "#" after blanks, CRLF line ends, a UTF-8 byte-order
// mark, comments and blank lines after "end", and no newline after it. What FormatRecord writes is
// exactly the form above. Plain C++.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_outcome.h"

struct TRecordKey {
    TPairing Pairing = TPairing::HumanVsHuman;
    bool LastTakerLoses = false;
    TComputerStrength Strength = TComputerStrength::Perfect;  // Perfect between two humans
    auto operator<=>(const TRecordKey&) const = default;
};

struct TRecordCounts {
    int Played = 0;
    int Won = 0;
    int Lost = 0;
    int Assisted = 0;
    bool operator==(const TRecordCounts&) const = default;
};

using TRecordTable = std::map<TRecordKey, TRecordCounts>;

inline constexpr std::string_view RecordHeader = "NIM record of games, version ";
inline constexpr int RecordVersion = 1;
inline constexpr int LargestRecordCount = 999'999'999;

TRecordKey KeyOf(const TGameOutcome& outcome);

// Counts one finished game in its row, unless the row's Played is at LargestRecordCount.
void CountGame(TRecordTable& table, const TGameOutcome& outcome);

std::string FormatRecord(const TRecordTable& table);

// The table the text holds, or nothing when it is not a whole record of this version.
std::optional<TRecordTable> ParseRecord(std::string_view text);
