// Tests of the number <-> text conversions: one table of texts that StrToIntDef must read (or
// reject in favour of the default), covering both number forms, the 32-bit boundaries, stray
// characters and very long digit runs; the README's table of count texts, read as it says; and the
// IntToStr round trip at the edges of the range.
#include "platform/str_convert.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_literals;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct ReadCase {
    std::string text;
    std::int32_t expected;
};

TEST(StrToIntDef, ReadsEachFormAndFallsBackToTheDefaultOtherwise) {
    constexpr std::int32_t kDefault = 8;
    const std::vector<ReadCase> cases = {
        // Decimal.
        {"0", 0},
        {" 5", 5},
        {"   -12", -12},
        {"+4", 4},
        {"007", 7},
        {"-3", -3},
        {"-0", 0},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"+2147483647", kMax},
        {std::string(1000, '0') + "5", 5},
        {"-" + std::string(1000, '0') + "2147483648", kMin},
        // Hexadecimal.
        {"$A", 10},
        {"x10", 16},
        {"X10", 16},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$7fffffff", kMax},
        {"$FFFFFFFF", -1},
        {"$80000000", kMin},
        {"$000000001", 1},
        {"0x00000001F", 31},
        {"  $" + std::string(1000, '0') + "FFFFFFFF", -1},
        // Out of range, including values that would wrap a 64-bit accumulator back to 5.
        {"2147483648", kDefault},
        {"-2147483649", kDefault},
        {"4294967295", kDefault},
        {"18446744073709551621", kDefault},
        {"12345678901234567890", kDefault},
        {std::string(1000, '9'), kDefault},
        {"$100000000", kDefault},
        {"$1FFFFFFFF", kDefault},
        {"$10000000000000005", kDefault},
        // Not a number, or something after the digits.
        {"", kDefault},
        {"   ", kDefault},
        {"5 ", kDefault},
        {"5\n", kDefault},
        {"3.0", kDefault},
        {"12abc", kDefault},
        {"1 2", kDefault},
        {"\t5", kDefault},
        {"5\0"s, kDefault},
        {"\0"s + "5", kDefault},
        {"\xB5", kDefault},
        {"5\xC2\xA0", kDefault},
        {"abc", kDefault},
        // Signs and prefixes without digits, doubled or combined.
        {"-", kDefault},
        {"+", kDefault},
        {"$", kDefault},
        {"x", kDefault},
        {"0x", kDefault},
        {"$G", kDefault},
        {"--1", kDefault},
        {"+-1", kDefault},
        {"- 1", kDefault},
        {"-$A", kDefault},
        {"+0x1", kDefault},
        {"00x5", kDefault},
        {"$$1", kDefault},
        {"0$1", kDefault},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(StrToIntDef(c.text, kDefault), c.expected) << testing::PrintToString(c.text);
    }
}

// Each line of the README's table "| Count text | Read as |": the texts in backquotes, and the
// number the second cell starts with.
std::vector<ReadCase> ReadmeCountExamples() {
    std::ifstream readme(NIM_SOURCE_DIR "/README.md");
    std::vector<ReadCase> examples;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        const std::string_view row =
            std::string_view(line).substr(std::min(line.size(), line.find_first_not_of(' ')));
        if (!inTable) {
            inTable = row.starts_with("| Count text | Read as |");
            continue;
        }
        if (!row.starts_with('|')) {
            break;
        }
        const std::size_t split = row.find('|', 1);
        const std::string_view texts = row.substr(1, split - 1);
        const std::string_view readAs = row.substr(split + 1);
        std::int32_t number = 0;
        const std::size_t digits = readAs.find_first_not_of(' ');
        if (std::from_chars(readAs.data() + digits, readAs.data() + readAs.size(), number).ec !=
            std::errc()) {
            continue;  // the line under the heading
        }
        for (std::size_t open = texts.find('`'); open != std::string_view::npos;) {
            const std::size_t close = texts.find('`', open + 1);
            examples.push_back({std::string(texts.substr(open + 1, close - open - 1)), number});
            open = texts.find('`', close + 1);
        }
    }
    return examples;
}

TEST(StrToIntDef, ReadsTheReadmesCountTextsAsItSays) {
    const std::vector<ReadCase> examples = ReadmeCountExamples();
    EXPECT_GE(examples.size(), 20u) << "README.md's table \"| Count text | Read as |\" is missing";
    for (const ReadCase& example : examples) {
        EXPECT_EQ(StrToIntDef(example.text, 8), example.expected)
            << "README.md: " << testing::PrintToString(example.text);
    }
}

TEST(StrToIntDef, ReturnsTheCallersDefault) {
    EXPECT_EQ(StrToIntDef("", -1), -1);
    EXPECT_EQ(StrToIntDef("2147483648", kMin), kMin);
    EXPECT_EQ(StrToIntDef("0x", kMax), kMax);
    EXPECT_EQ(StrToIntDef("12", -1), 12);
}

TEST(IntToStr, WritesPlainDecimalThatReadsBack) {
    const std::vector<ReadCase> cases = {
        {"-2147483648", kMin},
        {"-2147483647", kMin + 1},
        {"-10", -10},
        {"-1", -1},
        {"0", 0},
        {"9", 9},
        {"10", 10},
        {"2147483647", kMax},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(IntToStr(c.expected), c.text);
        EXPECT_EQ(StrToIntDef(IntToStr(c.expected), 8), c.expected);
    }
}

}  // namespace
