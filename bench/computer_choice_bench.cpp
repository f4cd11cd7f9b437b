// How long the computer player takes to choose its move: once over every board of up to seven
// tokens a row in both play types (one iteration walks them all), and once for a single typical
// opening board.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "game/computer_player.h"

namespace {

constexpr int MaxTokens = 7;

void BM_ChooseOverAllBoards(benchmark::State& state) {
    std::int64_t boards = 0;
    for (auto _ : state) {
        for (const bool lastTakerLoses : {false, true}) {
            std::array<int, NbrRows> sizes{};
            for (sizes[0] = 0; sizes[0] <= MaxTokens; ++sizes[0]) {
                for (sizes[1] = 0; sizes[1] <= MaxTokens; ++sizes[1]) {
                    for (sizes[2] = 0; sizes[2] <= MaxTokens; ++sizes[2]) {
                        for (sizes[3] = 0; sizes[3] <= MaxTokens; ++sizes[3]) {
                            for (sizes[4] = 0; sizes[4] <= MaxTokens; ++sizes[4]) {
                                if (sizes == std::array<int, NbrRows>{}) {
                                    continue;
                                }
                                benchmark::DoNotOptimize(ChooseComputerMove(sizes, lastTakerLoses));
                                ++boards;
                            }
                        }
                    }
                }
            }
        }
    }
    state.SetItemsProcessed(boards);
}
BENCHMARK(BM_ChooseOverAllBoards);

void BM_ChooseTypicalBoard(benchmark::State& state) {
    std::array<int, NbrRows> sizes{3, 4, 5, 6, 7};
    for (auto _ : state) {
        benchmark::DoNotOptimize(sizes);
        benchmark::DoNotOptimize(ChooseComputerMove(sizes, false));
    }
}
BENCHMARK(BM_ChooseTypicalBoard);

}  // namespace
