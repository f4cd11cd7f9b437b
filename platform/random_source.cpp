// The random source: seeding from the clock or a fixed seed, and uniform draws from a range.
#include "platform/random_source.h"

#include <chrono>

TRandomSource::TRandomSource(std::optional<std::uint32_t> fixedSeed) : fixedSeed_(fixedSeed) {}

void TRandomSource::Randomize() {
    if (fixedSeed_) {
        engine_.seed(*fixedSeed_);
        return;
    }
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seeds{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seeds);
}

int TRandomSource::Random(int range) {
    if (range <= 0) {
        return 0;
    }
    std::uniform_int_distribution<int> draw(0, range - 1);
    return draw(engine_);
}
