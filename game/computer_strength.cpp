// The computer's levels: the chance of a perfect move, the levels' keys and the uniform draw of a
// legal move.
#include "game/computer_strength.h"

#include <algorithm>
#include <numeric>

namespace {

struct TStrengthRow {
    TComputerStrength Strength;
    int PerfectPercent;
    std::string_view Key;
};

// RowOf indexes this table by the enum's value, so the rows must stand in the order of
// TComputerStrength.
constexpr std::array<TStrengthRow, ComputerStrengths.size()> StrengthTable{{
    {TComputerStrength::Perfect, 100, "perfect"},
    {TComputerStrength::Strong, 85, "strong"},
    {TComputerStrength::Fair, 60, "fair"},
    {TComputerStrength::Beginner, 30, "beginner"},
}};

const TStrengthRow& RowOf(TComputerStrength strength) {
    return StrengthTable[static_cast<std::size_t>(strength)];
}

}  // namespace

int PerfectMovePercent(TComputerStrength strength) {
    return RowOf(strength).PerfectPercent;
}

std::string_view StrengthKey(TComputerStrength strength) {
    return RowOf(strength).Key;
}

std::optional<TComputerStrength> StrengthFromKey(std::string_view key) {
    // The match is exact, case included: "Strong" finds no level.
    const auto row = std::find_if(StrengthTable.begin(), StrengthTable.end(),
                                  [key](const TStrengthRow& r) { return r.Key == key; });
    return row == StrengthTable.end() ? std::nullopt : std::optional(row->Strength);
}

TComputerStrength StrengthAfter(TComputerStrength strength, int steps) {
    const int levels = static_cast<int>(ComputerStrengths.size());
    // The remainder of a negative number is negative or zero in C++, hence the added levels: one
    // step back from Perfect gives -1, then 3, which is Beginner.
    const int index = ((static_cast<int>(strength) + steps) % levels + levels) % levels;
    return ComputerStrengths[static_cast<std::size_t>(index)];
}

bool DrawPerfectMove(TComputerStrength strength, TRandomSource& random) {
    const int percent = PerfectMovePercent(strength);
    // The first test spares Perfect the draw. At Strong a draw of 84 gives the perfect move and 85
    // does not.
    return percent >= 100 || random.Random(100) < percent;
}

TComputerMove DrawLegalMove(const std::array<int, NbrRows>& sizes, TRandomSource& random) {
    // A row of n tokens offers n moves, so the total of tokens is the number of moves to draw
    // from.
    const int moves = std::accumulate(sizes.begin(), sizes.end(), 0,
                                      [](int sum, int size) { return sum + std::max(size, 0); });
    int draw = random.Random(moves);
    for (int row = 0; row < NbrRows; ++row) {
        // What is left of the draw picks the count within the row. With sizes 3, 0, 2 a draw of 4
        // passes row 0, leaving 1, passes the empty row and gives row 2, count 2.
        if (draw < sizes[row]) {
            return {row, draw + 1};
        }
        draw -= std::max(sizes[row], 0);
    }
    return {};
}

TComputerMove ChooseMoveAtStrength(const std::array<int, NbrRows>& sizes, bool lastTakerLoses,
                                   TComputerStrength strength, TRandomSource& random) {
    // The legal draw can hit the perfect move too, so a level may play it more often than its
    // percentage.
    return DrawPerfectMove(strength, random) ? ChooseComputerMove(sizes, lastTakerLoses)
                                             : DrawLegalMove(sizes, random);
}
