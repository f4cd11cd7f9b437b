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

}  // namespace

int ReadCount(std::string_view text) {
    return StrToIntDef(text, DefaultCount);
}

void AllocateBoard(TRows& rows) {
    rows.resize(NbrRows);
}

void ClearBoard(TRows& rows) {
    for (TRowRec& row : rows) {
        row.Tokens.clear();
    }
}

TBuiltBoard BuildBoard(TRows& rows, const std::array<int, NbrRows>& counts,
                       const TMouseEvent& onMouseDown) {
    TBuiltBoard built;
    for (int i = 0; i < NbrRows; ++i) {
        TRowRec& row = rows[i];
        row.Count = counts[i];
        const int tokens = std::clamp(row.Count, 0, MaxCount);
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
    const int heightQuotient = (panelHeight * 9) / ((built.LastRow + 1) * 10);
    const int widthQuotient = (panelWidth * 9) / (built.LargestCount * 10);
    const int tokenSize = std::min(widthQuotient, heightQuotient);
    for (int i = 0; i < NbrRows; ++i) {
        int j = 0;
        for (auto& token : rows[i].Tokens) {
            token->SetBounds(tokenSize / 2 + j * tokenSize, tokenSize / 2 + i * tokenSize,
                             tokenSize - 4, tokenSize - 4);
            ++j;
        }
    }
    return tokenSize;
}

std::array<int, NbrRows> RowSizes(const TRows& rows) {
    std::array<int, NbrRows> sizes{};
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

int IndexOf(const TTokenList& tokens, const TShape* token) {
    const auto found = std::find_if(tokens.begin(), tokens.end(),
                                    [token](const auto& entry) { return entry.get() == token; });
    return found == tokens.end() ? -1 : static_cast<int>(found - tokens.begin());
}

void TakeToken(TRowRec& row, int index) {
    row.Tokens.erase(row.Tokens.begin() + index);
}

TBoardPlaces PlacesOf(const TRows& rows) {
    TBoardPlaces places;
    for (int i = 0; i < NbrRows && i < static_cast<int>(rows.size()); ++i) {
        for (const auto& token : rows[i].Tokens) {
            places[i].push_back({token->Left, token->Top, token->Width, token->Height});
        }
    }
    return places;
}

void RestoreBoard(TRows& rows, const TBoardPlaces& places, const TMouseEvent& onMouseDown) {
    ClearBoard(rows);
    for (int i = 0; i < NbrRows && i < static_cast<int>(rows.size()); ++i) {
        for (const TTokenBounds& place : places[i]) {
            auto& token = rows[i].Tokens.emplace_back(NewToken(onMouseDown));
            token->SetBounds(place.Left, place.Top, place.Width, place.Height);
        }
    }
}

void TakeTokensAt(TRowRec& row, const std::vector<int>& positions) {
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        TakeToken(row, *position);
    }
}
