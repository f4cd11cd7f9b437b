// The position analysis: the value and the winning moves by the rules in the header, checked move
// by move, and the remoteness by its closed form.
#include "game/position_analysis.h"

#include <algorithm>
#include <numeric>

#include "game/computer_player.h"

namespace {

using TSizes = std::array<int, NbrRows>;

int TokensOf(const TSizes& sizes) {
    return std::accumulate(sizes.begin(), sizes.end(), 0);
}

// The remoteness of a position the player to move loses.
int LostRemoteness(const TSizes& sizes, bool lastTakerLoses) {
    const int tokens = TokensOf(sizes);
    return lastTakerLoses && !NoRowAboveOne(sizes) ? tokens - 1 : tokens;
}

}  // namespace

std::string InBinary(int value) {
    std::string digits(BinaryDigits, '0');
    for (int digit = BinaryDigits - 1; digit >= 0 && value > 0; --digit, value >>= 1) {
        digits[digit] = static_cast<char>('0' + (value & 1));
    }
    return digits;
}

TPositionAnalysis AnalysePosition(const TSizes& sizes, bool lastTakerLoses) {
    TPositionAnalysis analysis;
    for (int row = 0; row < NbrRows; ++row) {
        analysis.RowsInBinary[row] = InBinary(sizes[row]);
    }
    analysis.NimSum = NimSum(sizes);
    analysis.NimSumInBinary = InBinary(analysis.NimSum);
    analysis.Tokens = TokensOf(sizes);
    if (analysis.Tokens == 0) {
        return analysis;
    }
    analysis.MisereEndGame = lastTakerLoses && std::count_if(sizes.begin(), sizes.end(),
                                                             [](int s) { return s >= 2; }) <= 1;

    int shortest = 0;
    for (int row = 0; row < NbrRows; ++row) {
        for (int count = 1; count <= sizes[row]; ++count) {
            TSizes after = sizes;
            after[row] -= count;
            if (!HasWinningMove(after, lastTakerLoses)) {  // the player then to move loses
                const int remoteness = 1 + LostRemoteness(after, lastTakerLoses);
                shortest =
                    analysis.WinningMoves.empty() ? remoteness : std::min(shortest, remoteness);
                analysis.WinningMoves.push_back({row, count});
            }
        }
    }
    analysis.MoverWins = !analysis.WinningMoves.empty();
    analysis.Remoteness = analysis.MoverWins ? shortest : LostRemoteness(sizes, lastTakerLoses);
    return analysis;
}
