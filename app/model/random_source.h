#pragma once

#include <cstdint>

// The game's one pseudo-random source: a 64-bit Mersenne Twister seeded from
// std::random_device on first use, so every launch draws differently.
class RandomSource {
public:
    // Uniform integer in [low, high], both ends included; requires low <= high.
    static std::int64_t uniform(std::int64_t low, std::int64_t high);

    // Restarts the sequence from a fixed seed, so a run of draws can be repeated.
    // The game never calls this; tests, the fuzzer and benchmarks do.
    static void seed(std::uint64_t value);
};
