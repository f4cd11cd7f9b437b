// The mouse press as a token's handler receives it: which button, and which keys and buttons were
// held (a small set type, so handlers ask "Shift.Contains(ssShift)").
#pragma once

#include <cstdint>
#include <initializer_list>

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

class TShiftState {
  public:
    constexpr TShiftState() = default;
    constexpr TShiftState(std::initializer_list<TShiftFlag> flags) {
        for (TShiftFlag flag : flags) {
            bits_ |= Bit(flag);
        }
    }
    constexpr bool Contains(TShiftFlag flag) const { return (bits_ & Bit(flag)) != 0; }
    constexpr void Include(TShiftFlag flag) { bits_ |= Bit(flag); }
    constexpr bool operator==(const TShiftState&) const = default;

  private:
    static constexpr std::uint8_t Bit(TShiftFlag flag) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(flag));
    }
    std::uint8_t bits_ = 0;
};
