// The mouse press as a token's handler receives it: which button, and whether Shift was held
// (handlers ask "Shift.Contains(ssShift)"; Shift is the only key the game reads).
#pragma once

#include <initializer_list>

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftFlag { ssShift };

class TShiftState {
  public:
    constexpr TShiftState() = default;
    constexpr TShiftState(std::initializer_list<TShiftFlag> flags) : shift_(flags.size() > 0) {}
    constexpr bool Contains(TShiftFlag) const { return shift_; }

  private:
    bool shift_ = false;
};
