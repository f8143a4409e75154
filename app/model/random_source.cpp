#include "app/model/random_source.h"

#include <random>

namespace {

std::mt19937_64& engine() {
    static std::mt19937_64 source{[] {
        std::random_device device;
        return (std::uint64_t{device()} << 32) | device();
    }()};
    return source;
}

} // namespace

std::int64_t RandomSource::uniform(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>{low, high}(engine());
}

void RandomSource::seed(std::uint64_t value) {
    engine().seed(value);
}
