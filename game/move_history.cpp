// The history's bookkeeping: one list of moves and the count of those done.
#include "game/move_history.h"

#include <utility>

void TMoveHistory::Clear() {
    moves_.clear();
    done_ = 0;
}

void TMoveHistory::Record(TMoveRecord move) {
    moves_.resize(done_);
    moves_.push_back(std::move(move));
    done_ = moves_.size();
}

const TMoveRecord& TMoveHistory::StepBack() {
    return moves_[--done_];
}

const TMoveRecord& TMoveHistory::StepForward() {
    return moves_[done_++];
}
