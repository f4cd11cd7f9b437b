// Colour values as the game names them. A TColor packs a colour as 0x00BBGGRR (red in the low
// byte), the form the rest of the program was drawn with; ToRgb unpacks it for painting.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clSilver = 0xC0C0C0;

struct Rgb {
    int Red;
    int Green;
    int Blue;
};

constexpr Rgb ToRgb(TColor color) {
    return {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
            static_cast<int>((color >> 16) & 0xFF)};
}
