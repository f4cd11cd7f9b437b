// The board operations: building rows from counts, the layout on the board panel, and taking.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "game/board.h"

namespace {

// Builds and lays out a board in one go, its tokens given no press handler. The rows are allocated
// before they are filled, and the layout takes what the build returned. A board without tokens
// skips the layout, so its TokenSize stays 0.
struct Board {
    TRows Rows;
    TBuiltBoard Built;
    int TokenSize = 0;

    explicit Board(std::array<int, NbrRows> counts, int width = 385, int height = 278) {
        AllocateBoard(Rows);
        Built = BuildBoard(Rows, counts, {});
        if (Built.LargestCount > 0) {
            TokenSize = LayOutBoard(Rows, width, height, Built);
        }
    }
    // Row and index count from 0 and are not checked: the token must exist.
    const TShape& Token(int row, int index) const { return *Rows[row].Tokens[index]; }
};

// LastRow is a zero-based row index. TokenSize is the square cell a token occupies; the token
// itself is 4 pixels smaller each way, which leaves the gap to its neighbour.
struct LayoutCase {
    std::array<int, NbrRows> Counts;
    int LargestCount;
    int LastRow;
    int TokenSize;
    int Row;  // a token to check
    int Index;
    int Left;
    int Top;
};

// Tokens start half a cell in from the panel's edges, plus one cell per place: with 38-pixel
// cells, row 3, index 8 lies at Left 19 + 8 * 38 = 323 and Top 19 + 3 * 38 = 133. Nine tokens give
// 38 with four rows or five, so there the width sets the size; three rows give 83 for a largest
// count of 3 or 4, so there the height does.
TEST(BoardLayout, OnTheStoredPanelSize) {
    const LayoutCase cases[] = {
        {{3, 5, 7, 9, 0}, 9, 3, 38, 0, 0, 19, 19},    {{3, 5, 7, 9, 0}, 9, 3, 38, 3, 8, 323, 133},
        {{9, 9, 9, 9, 9}, 9, 4, 38, 4, 0, 19, 171},   {{0, 0, 4, 0, 0}, 4, 2, 83, 2, 0, 41, 207},
        {{0, 0, 4, 0, 0}, 4, 2, 83, 2, 3, 290, 207},  {{3, 3, 3, 0, 0}, 3, 2, 83, 1, 0, 41, 124},
        {{1, 0, 0, 0, 0}, 1, 0, 250, 0, 0, 125, 125},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "counts " << c.Counts[0] << c.Counts[1] << c.Counts[2]
                                        << c.Counts[3] << c.Counts[4]);
        const Board board(c.Counts);
        EXPECT_EQ(board.Built.LargestCount, c.LargestCount);
        EXPECT_EQ(board.Built.LastRow, c.LastRow);
        EXPECT_EQ(board.TokenSize, c.TokenSize);
        const TShape& token = board.Token(c.Row, c.Index);
        EXPECT_EQ(token.Left, c.Left);
        EXPECT_EQ(token.Top, c.Top);
        EXPECT_EQ(token.Width, c.TokenSize - 4);
        EXPECT_EQ(token.Height, c.TokenSize - 4);
    }
}

TEST(BoardBuilding, CountsKeepTheirRowsAndLargestCountIgnoresNonPositive) {
    const Board board({5, -3, 3, 0, 0});
    EXPECT_EQ(board.Built.LastRow, 2);
    EXPECT_EQ(board.Built.LargestCount, 5);
    EXPECT_EQ(RowSizes(board.Rows), (std::array<int, NbrRows>{5, 0, 3, 0, 0}));
    // The empty row 1 still takes up its cell, so row 2 stays two cells below the top row.
    EXPECT_EQ(board.Token(2, 0).Top, board.TokenSize / 2 + 2 * board.TokenSize);

    const Board bottomOnly({0, 0, 0, 0, 7});
    EXPECT_EQ(bottomOnly.Built.LastRow, 4);
    EXPECT_EQ(bottomOnly.Built.LargestCount, 7);

    // The smallest int is written as a difference because 2147483648 does not fit an int. LastRow
    // is 0 here as it is for tokens in the top row alone, so only LargestCount tells an empty
    // board.
    const Board none({0, -1, 0, -2147483647 - 1, 0});
    EXPECT_EQ(none.Built.LargestCount, 0);
    EXPECT_EQ(none.Built.LastRow, 0);
    EXPECT_EQ(TotalTokens(none.Rows), 0);
}

// Each token's handler hears of its own presses, told where they fell on the token.
TEST(BoardBuilding, NewTokensAreBlueAndHandTheirPressesToTheHandler) {
    TRows rows;
    AllocateBoard(rows);
    std::vector<std::tuple<const TShape*, int, int>> presses;
    const TBuiltBoard built = BuildBoard(
        rows, {2, 0, 0, 0, 0}, [&](TShape& sender, TMouseButton, TShiftState, int x, int y) {
            presses.emplace_back(&sender, x, y);
        });
    LayOutBoard(rows, 385, 278, built);
    std::vector<std::tuple<const TShape*, int, int>> expected;
    for (int i = 0; i < 2; ++i) {
        TShape& token = *rows[0].Tokens[i];
        EXPECT_EQ(token.Brush.Color, clBlue);
        // The press is given in panel coordinates and must reach the handler relative to the
        // token. The x offsets differ, 3 and 4, so presses credited to the wrong token would show.
        token.MouseDown(mbLeft, {}, token.Left + 3 + i, token.Top + 5);
        expected.emplace_back(&token, 3 + i, 5);
    }
    EXPECT_EQ(presses, expected);
}

TEST(BoardBuilding, HugeCountsAreCappedSoTheBoardStaysVisible) {
    const Board board({2147483647, 31, 30, 1, 0});
    EXPECT_EQ(RowSizes(board.Rows), (std::array<int, NbrRows>{MaxCount, MaxCount, 30, 1, 0}));
    EXPECT_EQ(board.Built.LargestCount, MaxCount);
    // The width is the cell less 4 pixels, so this needs cells of more than 8.
    EXPECT_GT(board.Token(0, MaxCount - 1).Width, 4);
    EXPECT_LE(board.Token(0, MaxCount - 1).Left + board.Token(0, MaxCount - 1).Width, 385);
}

TEST(BoardBuilding, ClearingLeavesNoTokenOfThePreviousGame) {
    Board board({9, 9, 9, 9, 9});
    ClearBoard(board.Rows);
    EXPECT_EQ(TotalTokens(board.Rows), 0);
    ASSERT_EQ(board.Rows.size(), static_cast<size_t>(NbrRows));
    // Clearing keeps the five rows themselves, so the board can be built again without another
    // AllocateBoard.
    BuildBoard(board.Rows, {1, 0, 2, 0, 0}, {});
    EXPECT_EQ(RowSizes(board.Rows), (std::array<int, NbrRows>{1, 0, 2, 0, 0}));
}

TEST(BoardTaking, FromTheMiddleKeepsOrderAndPlaces) {
    Board board({5, 0, 0, 0, 0});
    // Pointers taken beforehand show that the same token objects remain, not equal copies. Taking
    // index 2 moves the fourth token from index 3 to 2 but leaves its Left alone, so a gap stays
    // on the panel.
    const TShape* second = board.Rows[0].Tokens[1].get();
    const TShape* fourth = board.Rows[0].Tokens[3].get();
    const int fourthLeft = fourth->Left;
    TakeToken(board.Rows[0], 2);
    ASSERT_EQ(board.Rows[0].Tokens.size(), 4u);
    EXPECT_EQ(board.Rows[0].Tokens[1].get(), second);
    EXPECT_EQ(board.Rows[0].Tokens[2].get(), fourth);
    EXPECT_EQ(fourth->Left, fourthLeft);
    EXPECT_EQ(TotalTokens(board.Rows), 4);
}

// A negative number is read as it stands, since building the board treats it as an empty row. A
// leading $ marks hexadecimal.
TEST(BoardReading, TextsFollowTheReadingRuleWithEightForJunk) {
    EXPECT_EQ(ReadCount(""), 8);
    EXPECT_EQ(ReadCount("abc"), 8);
    EXPECT_EQ(ReadCount(" 5"), 5);
    EXPECT_EQ(ReadCount("-3"), -3);
    EXPECT_EQ(ReadCount("$A"), 10);
}

}  // namespace
