// The board: NbrRows rows of tokens, each row a left-to-right list of the tokens still on it. A
// token's brush colour is its selection state (clSilver selected, anything else not). These are
// the operations every game runs on it: reading a row's count, clearing, building, laying the
// tokens out on the board panel, the total of tokens, the move the marked tokens make and taking a
// token out of its row.
#pragma once

#include <array>
#include <compare>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/shape.h"

inline constexpr int NbrRows = 5;

// The most tokens a row is built with, whatever its count says: a count above it builds this many,
// so no text in the setup grid can exhaust memory or shrink the tokens out of sight.
inline constexpr int MaxCount = 30;

// The count of a row whose text is not a whole number.
inline constexpr int DefaultCount = 8;

using TTokenList = std::vector<std::unique_ptr<TShape>>;

struct TRowRec {
    TTokenList Tokens;  // the tokens still on the board, left to right
};

using TRows = std::vector<TRowRec>;

// What building tells the layout.
struct TBuiltBoard {
    int LargestCount = 0;  // tokens in the longest row
    int LastRow = 0;       // lowest row with tokens; 0 when none has any
};

// The reading rule: a count text as a number, DefaultCount for anything that is not one.
int ReadCount(std::string_view text);

void AllocateBoard(TRows& rows);
void ClearBoard(TRows& rows);

// Builds every row from its count: blue tokens (at most MaxCount), each handed onMouseDown.
TBuiltBoard BuildBoard(TRows& rows, const std::array<int, NbrRows>& counts,
                       const TMouseEvent& onMouseDown);

// Places every token on a panel of the given size and returns the cell size, TokenSize.
// Needs a largest count of at least 1.
int LayOutBoard(TRows& rows, int panelWidth, int panelHeight, const TBuiltBoard& built);

int TotalTokens(const TRows& rows);
std::array<int, NbrRows> RowSizes(const TRows& rows);

bool IsSelected(const TShape& token);

// The move the marked tokens make: those of the topmost row that holds any, as Take takes them.
struct TMarkedMove {
    int Row = 0;
    int Count = 0;
};
std::optional<TMarkedMove> MarkedMove(const TRows& rows);

// Where a token lies: its row and its position in that row's list.
struct TTokenPlace {
    int Row = 0;
    int Index = 0;
    auto operator<=>(const TTokenPlace&) const = default;
};

// The place of token on the board, or none when no row holds it.
std::optional<TTokenPlace> FindToken(const TRows& rows, const TShape* token);

// The list positions of the rightmost count tokens of row, ascending. Needs count <= its size.
std::vector<int> RightmostPositions(const TRowRec& row, int count);

// Each token of a board as it stands (bounds and handler), row by row and left to right, to put
// the board back later.
using TBoardPlaces = std::array<std::vector<TShape>, NbrRows>;

TBoardPlaces PlacesOf(const TRows& rows);

// Clears the board and puts a blue token where each of the places stood, with its handler.
void RestoreBoard(TRows& rows, const TBoardPlaces& places);

// Removes the tokens at the given positions of row (ascending, as the list stood before); the rest
// keep their places on the panel.
void TakeTokensAt(TRowRec& row, const std::vector<int>& positions);

// Removes the token at position index of row; the tokens behind it move one place forward in the
// list and keep their places on the panel.
void TakeToken(TRowRec& row, int index);
