// The record's table and text form: how a game is counted in its row (up to the largest count), a
// full record written and read back, a record as edited by hand read, and every kind of text that
// is not a whole record refused.
#include "store/record_table.h"

#include "record_print.h"

#include <gtest/gtest.h>

namespace {

constexpr auto Beginner = TComputerStrength::Beginner;
constexpr auto Fair = TComputerStrength::Fair;

// The fourth field of an outcome tells whether the first-named side won, so the same true is a win
// in a human-computer row and a loss in a computer-human one. Between two humans the first
// player's result is counted. An assisted game goes to Assisted whoever won, leaving Won and Lost
// at 0.
TEST(RecordTableTest, EachGameCountsInItsRowFromTheHumansSide) {
    struct TCase {
        TGameOutcome Outcome;
        // Games between two humans have no computer level, so the Fair given in the outcome must
        // come out as Perfect in the key; otherwise one kind of game would spread over several
        // rows.
        TRecordKey Key;
        TRecordCounts Counts;
    };
    const TCase cases[] = {
        {{TPairing::HumanVsHuman, false, Fair, true, false},
         {TPairing::HumanVsHuman, false, TComputerStrength::Perfect},
         {1, 1, 0, 0}},
        {{TPairing::HumanVsHuman, true, Fair, false, false},
         {TPairing::HumanVsHuman, true, TComputerStrength::Perfect},
         {1, 0, 1, 0}},
        {{TPairing::ComputerVsHuman, false, Beginner, false, false},
         {TPairing::ComputerVsHuman, false, Beginner},
         {1, 1, 0, 0}},
        {{TPairing::ComputerVsHuman, false, Beginner, true, false},
         {TPairing::ComputerVsHuman, false, Beginner},
         {1, 0, 1, 0}},
        {{TPairing::HumanVsComputer, true, Fair, true, false},
         {TPairing::HumanVsComputer, true, Fair},
         {1, 1, 0, 0}},
        {{TPairing::HumanVsComputer, true, Fair, false, false},
         {TPairing::HumanVsComputer, true, Fair},
         {1, 0, 1, 0}},
        {{TPairing::HumanVsComputer, false, Fair, true, true},
         {TPairing::HumanVsComputer, false, Fair},
         {1, 0, 0, 1}},
        {{TPairing::HumanVsHuman, false, Fair, false, true},
         {TPairing::HumanVsHuman, false, TComputerStrength::Perfect},
         {1, 0, 0, 1}},
    };
    for (const TCase& c : cases) {
        TRecordTable table;
        CountGame(table, c.Outcome);
        // A fresh table must hold exactly one row after one game. ASSERT ends the test here if it
        // holds none, before begin() is dereferenced below.
        ASSERT_EQ(table.size(), 1u);
        EXPECT_TRUE(table.begin()->first == c.Key);
        EXPECT_EQ(table.begin()->second, c.Counts);
    }
}

TEST(RecordTableTest, EveryRowIsWrittenAndReadBack) {
    TRecordTable table;
    int games = 0;
    for (const TPairing pairing : Pairings) {
        for (const bool loses : {false, true}) {
            for (const TComputerStrength level : ComputerStrengths) {
                // The counter moves on at each check of the condition, including the one that ends
                // the loop. Starting from 0, the checks are 0 < 1, 1 < 2, 2 < 3, 3 < 4 and 4 < 0,
                // so four games are counted and the next round starts from 5 with the same
                // remainders.
                for (int game = 0; game < ++games % 5; ++game) {
                    // Games 0 to 3 give a win for the first side, a loss, an assisted game and
                    // another loss, so a human-computer row becomes {4, 1, 2, 1} and no result
                    // column stays at zero.
                    CountGame(table, {pairing, loses, level, game % 2 == 0, game % 3 == 2});
                }
            }
        }
    }
    // Two humans have one row per play type, whatever the level; the two pairings with a computer
    // have one per play type and level.
    EXPECT_EQ(table.size(), 2u + 2u * 2u * ComputerStrengths.size());
    EXPECT_EQ(ParseRecord(FormatRecord(table)), table);
    // Even an empty table gets its end line, which tells a record without games from one cut
    // short.
    EXPECT_EQ(FormatRecord({}),
              "NIM record of games, version 1\n"
              "# pairing play-type level played won lost assisted\n"
              "end\n");
}

// Up to the largest count, then the row stands: Played = Won + Lost + Assisted holds, and the
// file stays one NIM reads.
TEST(RecordTableTest, ARowStopsCountingAtTheLargestCount) {
    constexpr TRecordKey Row{TPairing::HumanVsHuman, false, TComputerStrength::Perfect};
    constexpr int Largest = LargestRecordCount;
    struct TCase {
        TRecordCounts Before;
        bool Assisted;
        TRecordCounts After;
    };
    // The last case shows why the whole row must stand: Won has room, but counting the win there
    // would make the results add up to Largest + 1 while Played stays at Largest.
    const TCase cases[] = {
        {{Largest - 1, Largest - 1, 0, 0}, false, {Largest, Largest, 0, 0}},
        {{Largest, Largest, 0, 0}, false, {Largest, Largest, 0, 0}},
        {{Largest, 0, 0, Largest}, true, {Largest, 0, 0, Largest}},
        {{Largest, 1, Largest - 2, 1}, false, {Largest, 1, Largest - 2, 1}},
    };
    for (const TCase& c : cases) {
        TRecordTable table{{Row, c.Before}};
        // The level is Fair, yet the game belongs to Row, because the level is dropped between two
        // humans.
        CountGame(table, {TPairing::HumanVsHuman, false, Fair, true, c.Assisted});
        EXPECT_EQ(table.at(Row), c.After);
        EXPECT_EQ(ParseRecord(FormatRecord(table)), table);
    }
}

// What a person's editor may make of a record, and the largest counts, are read.
TEST(RecordTableTest, ARecordAsEditedByHandIsRead) {
    const std::string head = "NIM record of games, version 1\n";
    const std::string row = "human-computer last-taker-wins beginner 3 1 1 1\n";
    const TRecordTable table{{{TPairing::HumanVsComputer, false, Beginner}, {3, 1, 1, 1}}};
    const auto withCrLf = [](std::string text) {
        // The insertion pushes the newline to at + 1, so the search resumes at at + 2. Resuming
        // one place earlier would find the same newline again and never end.
        for (std::size_t at = 0; (at = text.find('\n', at)) != text.npos; at += 2) {
            text.insert(at, 1, '\r');
        }
        return text;
    };
    // Each text must give the same table as the plain one. Blanks are allowed at the end of a
    // line, but not doubled between fields, as the next test shows.
    const std::pair<const char*, std::string> cases[] = {
        {"as NIM writes it", FormatRecord(table)},
        {"comments and blank lines", head + "\n# note\n" + row + "\nend\n"},
        {"a line of blanks and one of a tab", head + "   \n" + row + "\t\nend\n"},
        {"an indented comment", head + "  \t# note\n" + row + "end\n"},
        {"blanks after a line",
         "NIM record of games, version 1 \n" + row.substr(0, row.size() - 1) + "\t \nend  \n"},
        {"a blank line after end", head + row + "end\n\n"},
        {"a comment after end", head + row + "end\n# kept by hand\n   \n"},
        {"no newline after end", head + row + "end"},
        {"CRLF line ends", withCrLf(FormatRecord(table))},
        {"a byte-order mark", "\xEF\xBB\xBF" + FormatRecord(table)},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_EQ(ParseRecord(text), table) << name;
    }

    // The largest count a row may hold in the text; 1000000000 is refused in the next test.
    const TRecordTable largest{
        {{TPairing::HumanVsHuman, false, TComputerStrength::Perfect}, {999999999, 999999999, 0, 0}},
        {{TPairing::ComputerVsHuman, true, Fair}, {999999999, 0, 0, 999999999}}};
    EXPECT_EQ(ParseRecord(head + "human-human last-taker-wins - 999999999 999999999 0 0\n" +
                          "computer-human last-taker-loses fair 999999999 0 0 999999999\nend\n"),
              largest);
}

TEST(RecordTableTest, AnythingButAWholeRecordOfThisVersionIsRefused) {
    const std::string head = "NIM record of games, version 1\n";
    const std::string row = "human-computer last-taker-wins beginner 3 1 1 1\n";
    // The negative, signed and too large counts still add up, as in -1 = -1 + 0 + 0, so the sum
    // check alone would not refuse them. The binary text is built with its length because it
    // starts with a NUL, at which a plain C string would end and repeat the empty case.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"foreign", "[General]\nstrength=fair\n"},
        {"newer version", "NIM record of games, version 2\n" + row + "end\n"},
        {"cut off before the end line", head + row},
        {"cut off inside the end line", head + row + "en"},
        {"something after end", head + row + "end\nmore\n"},
        {"something after a blank line after end", head + row + "end\n\n# note\nmore\n"},
        {"a blank line before the first", "\n" + head + row + "end\n"},
        {"counts that do not add up",
         head + "human-computer last-taker-wins beginner 3 1 1 2\nend\n"},
        {"a row given twice", head + row + row + "end\n"},
        {"a level between two humans", head + "human-human last-taker-wins fair 1 1 0 0\nend\n"},
        {"no level against the computer", head + "human-computer last-taker-wins - 1 1 0 0\nend\n"},
        {"an unknown pairing", head + "robot-human last-taker-wins fair 1 1 0 0\nend\n"},
        {"a negative count", head + "human-human last-taker-wins - -1 -1 0 0\nend\n"},
        {"a count too large",
         head + "human-human last-taker-wins - 1000000000 1000000000 0 0\nend\n"},
        {"a count with a sign", head + "human-human last-taker-wins - +1 +1 0 0\nend\n"},
        {"two spaces", head + "human-human  last-taker-wins - 1 1 0 0\nend\n"},
        {"a tab between fields", head + "human-human\tlast-taker-wins - 1 1 0 0\nend\n"},
        {"a missing field", head + "human-human last-taker-wins - 1 1 0\nend\n"},
        {"a carriage return inside a row", head + "human-human last-taker-wins\r- 1 1 0 0\nend\n"},
        {"binary", std::string("\0\x01\xff\nend\n", 7)},
    };
    for (const auto& [name, text] : cases) {
        // Refusal means no table at all: an empty table, or one with the rows read before the
        // fault, would differ from nullopt and fail here.
        EXPECT_EQ(ParseRecord(text), std::nullopt) << name;
    }
}

}  // namespace
