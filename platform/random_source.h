// TRandomSource: the game's source of random numbers, a Mersenne Twister drawn through a uniform
// distribution. Randomize seeds it from the clock, or from the fixed seed it was made with so a
// test can replay a run; Random(range) gives a whole number from 0 to range - 1.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

class TRandomSource {
  public:
    explicit TRandomSource(std::optional<std::uint32_t> fixedSeed = std::nullopt);

    void Randomize();

    // A uniform draw from 0 .. range - 1; 0 when range is 0 or less.
    int Random(int range);

  private:
    std::optional<std::uint32_t> fixedSeed_;
    std::mt19937 engine_;
};
