// The record's table and text form: how a game is counted in its row, a full record written and
// read back, and every kind of text that is not a whole record refused.
#include "store/record_table.h"

#include "record_print.h"

#include <gtest/gtest.h>

namespace {

constexpr auto Beginner = TComputerStrength::Beginner;
constexpr auto Fair = TComputerStrength::Fair;

TEST(RecordTableTest, EachGameCountsInItsRowFromTheHumansSide) {
    struct TCase {
        TGameOutcome Outcome;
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
                for (int game = 0; game < ++games % 5; ++game) {
                    CountGame(table, {pairing, loses, level, game % 2 == 0, game % 3 == 2});
                }
            }
        }
    }
    EXPECT_EQ(table.size(), 2u + 2u * 2u * ComputerStrengths.size());
    EXPECT_EQ(ParseRecord(FormatRecord(table)), table);
    EXPECT_EQ(FormatRecord({}),
              "NIM record of games, version 1\n"
              "# pairing play-type level played won lost assisted\n"
              "end\n");
}

TEST(RecordTableTest, CommentsAndBlankLinesAreAllowed) {
    const auto table = ParseRecord(
        "NIM record of games, version 1\n\n# note\nhuman-computer last-taker-wins beginner 3 1 1 "
        "1\n\nend\n");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->at({TPairing::HumanVsComputer, false, Beginner}), (TRecordCounts{3, 1, 1, 1}));
}

TEST(RecordTableTest, AnythingButAWholeRecordOfThisVersionIsRefused) {
    const std::string head = "NIM record of games, version 1\n";
    const std::string row = "human-computer last-taker-wins beginner 3 1 1 1\n";
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"foreign", "[General]\nstrength=fair\n"},
        {"newer version", "NIM record of games, version 2\n" + row + "end\n"},
        {"cut off before the end line", head + row},
        {"cut off inside the end line", head + row + "en"},
        {"no newline after end", head + row + "end"},
        {"something after end", head + row + "end\nmore\n"},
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
        {"a missing field", head + "human-human last-taker-wins - 1 1 0\nend\n"},
        {"Windows line ends", "NIM record of games, version 1\r\nend\r\n"},
        {"binary", std::string("\0\x01\xff\nend\n", 7)},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_EQ(ParseRecord(text), std::nullopt) << name;
    }
}

}  // namespace
