// The board operations every game runs: reading, clearing, building, laying out and taking.
#include "game/board.h"

#include <algorithm>
#include <numeric>

#include "platform/str_convert.h"

namespace {

std::unique_ptr<TShape> NewToken(const TMouseEvent& onMouseDown) {
    auto token = std::make_unique<TShape>();
    token->Brush.Color = clBlue;
    token->OnMouseDown = onMouseDown;
    return token;
}

// Compares addresses, not contents, so a token equal in colour and bounds does not match. Gives -1
// when the list lacks it, which FindToken reads as "try the next row".
int IndexOf(const TTokenList& tokens, const TShape* token) {
    const auto found = std::find_if(tokens.begin(), tokens.end(),
                                    [token](const auto& entry) { return entry.get() == token; });
    return found == tokens.end() ? -1 : static_cast<int>(found - tokens.begin());
}

}  // namespace

int ReadCount(std::string_view text) {
    return StrToIntDef(text, DefaultCount);
}

// Must run before BuildBoard, which indexes all NbrRows rows unchecked.
void AllocateBoard(TRows& rows) {
    rows.resize(NbrRows);
}

// Empties the rows but keeps them, so the board can be rebuilt without allocating again. The
// tokens are destroyed, and raw pointers to them dangle.
void ClearBoard(TRows& rows) {
    for (TRowRec& row : rows) {
        row.Tokens.clear();
    }
}

// Appends to whatever the rows hold, so they must be empty first; otherwise LargestCount would
// understate the longest row.
TBuiltBoard BuildBoard(TRows& rows, const std::array<int, NbrRows>& counts,
                       const TMouseEvent& onMouseDown) {
    TBuiltBoard built;
    for (int i = 0; i < NbrRows; ++i) {
        TRowRec& row = rows[i];
        // A count of -3 builds no tokens and 99 builds 30; LargestCount uses the clamped number.
        const int tokens = std::clamp(counts[i], 0, MaxCount);
        built.LargestCount = std::max(built.LargestCount, tokens);
        if (tokens > 0) {
            built.LastRow = i;
        }
        for (int j = 0; j < tokens; ++j) {
            row.Tokens.push_back(NewToken(onMouseDown));
        }
    }
    return built;
}

int LayOutBoard(TRows& rows, int panelWidth, int panelHeight, const TBuiltBoard& built) {
    // Nine tenths of the panel is shared among the rows down to LastRow, empty ones between
    // included. Height 400 with LastRow 4 gives 3600 / 50 = 72; width 600 with 8 tokens gives 5400
    // / 80 = 67, so the cell size is 67.
    const int heightQuotient = (panelHeight * 9) / ((built.LastRow + 1) * 10);
    const int widthQuotient = (panelWidth * 9) / (built.LargestCount * 10);
    const int tokenSize = std::min(widthQuotient, heightQuotient);
    for (int i = 0; i < NbrRows; ++i) {
        int j = 0;
        for (auto& token : rows[i].Tokens) {
            // With a cell of 67, the third token of the second row lands at left 33 + 134 = 167,
            // top 33 + 67 = 100, with side 63.
            token->SetBounds(tokenSize / 2 + j * tokenSize, tokenSize / 2 + i * tokenSize,
                             tokenSize - 4, tokenSize - 4);
            ++j;
        }
    }
    return tokenSize;
}

std::array<int, NbrRows> RowSizes(const TRows& rows) {
    std::array<int, NbrRows> sizes{};
    // The second bound makes rows not yet allocated count as 0.
    for (int i = 0; i < NbrRows && i < static_cast<int>(rows.size()); ++i) {
        sizes[i] = static_cast<int>(rows[i].Tokens.size());
    }
    return sizes;
}

int TotalTokens(const TRows& rows) {
    const auto sizes = RowSizes(rows);
    return std::accumulate(sizes.begin(), sizes.end(), 0);
}

bool IsSelected(const TShape& token) {
    return token.Brush.Color == clSilver;
}

std::optional<TMarkedMove> MarkedMove(const TRows& rows) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int marked =
            static_cast<int>(std::count_if(rows[row].Tokens.begin(), rows[row].Tokens.end(),
                                           [](const auto& token) { return IsSelected(*token); }));
        if (marked > 0) {
            return TMarkedMove{static_cast<int>(row), marked};
        }
    }
    return std::nullopt;
}

std::optional<TTokenPlace> FindToken(const TRows& rows, const TShape* token) {
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (const int index = IndexOf(rows[row].Tokens, token); index >= 0) {
            return TTokenPlace{row, index};
        }
    }
    return std::nullopt;
}

std::vector<int> RightmostPositions(const TRowRec& row, int count) {
    const int size = static_cast<int>(row.Tokens.size());
    std::vector<int> positions(count);
    // With 7 tokens and a count of 3, this fills in 4, 5, 6.
    std::iota(positions.begin(), positions.end(), size - count);
    return positions;
}

void TakeToken(TRowRec& row, int index) {
    row.Tokens.erase(row.Tokens.begin() + index);
}

TBoardPlaces PlacesOf(const TRows& rows) {
    TBoardPlaces places;
    for (int i = 0; i < NbrRows && i < static_cast<int>(rows.size()); ++i) {
        for (const auto& token : rows[i].Tokens) {
            places[i].push_back(*token);
        }
    }
    return places;
}

void RestoreBoard(TRows& rows, const TBoardPlaces& places) {
    ClearBoard(rows);
    for (int i = 0; i < NbrRows && i < static_cast<int>(rows.size()); ++i) {
        for (const TShape& place : places[i]) {
            // The copy may carry silver from when the places were saved, so the colour is reset to
            // leave nothing selected.
            rows[i].Tokens.emplace_back(std::make_unique<TShape>(place))->Brush.Color = clBlue;
        }
    }
}

void TakeTokensAt(TRowRec& row, const std::vector<int>& positions) {
    // Goes from the back because each removal shifts later tokens: with positions 1 and 3, taking
    // 1 first would move the other token to 2.
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        TakeToken(row, *position);
    }
}
