// The moves of the game in progress, for taking them back and making them again. A move is kept as
// what it did to the board: who made it, the row, and the list positions of the tokens it took
// (positions in the row's list just before the move, ascending). The history holds the moves done
// and, after moves were taken back, the moves that can be made again; recording a new move drops
// those. A game start clears it.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

struct TMoveRecord {
    bool FirstPlayer = true;  // made by the first player of the pairing
    bool ByComputer = false;
    int Row = 0;
    std::vector<int> Positions;
};

class TMoveHistory {
  public:
    void Clear();

    // A new move: anything that could be made again is dropped.
    void Record(TMoveRecord move);

    std::span<const TMoveRecord> Done() const { return {moves_.data(), done_}; }
    bool CanStepForward() const { return done_ < moves_.size(); }

    // The last move done, which now counts as taken back. Needs a move done.
    const TMoveRecord& StepBack();
    // The next move taken back, which now counts as done again. Needs CanStepForward().
    const TMoveRecord& StepForward();
    // The move StepForward would give. Needs CanStepForward().
    const TMoveRecord& Next() const { return moves_[done_]; }

  private:
    std::vector<TMoveRecord> moves_;
    std::size_t done_ = 0;
};
