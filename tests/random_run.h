// Picks a random human move for whole-game tests: a random row that holds tokens, and a random run
// of its tokens [First, Last] by their places in the row.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "game/board.h"

struct RandomRun {
    int Row;
    int First;
    int Last;
};

inline RandomRun PickRandomRun(const std::array<int, NbrRows>& sizes, std::mt19937& random) {
    std::vector<int> rows;
    for (int row = 0; row < NbrRows; ++row) {
        if (sizes[row] > 0) {
            rows.push_back(row);
        }
    }
    const int row = rows[random() % rows.size()];
    const int first = static_cast<int>(random() % sizes[row]);
    const int last = first + static_cast<int>(random() % (sizes[row] - first));
    return {row, first, last};
}
