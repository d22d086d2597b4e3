#pragma once
// The one seeded random source of the engine. The same seed gives the same sequence.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }
    // An integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        auto span = static_cast<std::uint32_t>(maxExclusive - min);
        return min + static_cast<int>(gen_() % span);
    }
    // A float in [min, max].
    float range(float min, float max) { return min + (max - min) * value(); }
    // A float in [0, 1].
    float value() { return static_cast<float>(gen_()) / static_cast<float>(std::mt19937::max()); }

private:
    std::mt19937 gen_;
};

}  // namespace eng
