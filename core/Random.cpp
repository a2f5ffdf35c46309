/*
 * All draws go through one replaceable generator, made on first use and held by current(); the
 * seeding calls and setRandom swap it.
 */
#include "core/Random.h"

#include <chrono>
#include <random>

namespace core {

struct SeededRandom::Engine {
    std::mt19937 gen;
};

SeededRandom::SeededRandom(uint32_t seed) : engine_(std::make_shared<Engine>()) {
    engine_->gen.seed(seed);
}

float SeededRandom::next() {
    // A float holds 24 bits exactly; all 32 could round up and make the result 1.
    const uint32_t bits = engine_->gen() >> 8;  // 24 bits
    return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

namespace {

uint32_t clockSeed() {
    return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count() &
                                 0xFFFFFFFFu);
}

std::unique_ptr<RandomSource>& current() {
    static std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>(clockSeed());
    return source;
}

}  // namespace

// The reference is valid only until the generator is next replaced.
RandomSource& random() { return *current(); }

float rnd() { return current()->next(); }

void seedRandomFromClock() { current() = std::make_unique<SeededRandom>(clockSeed()); }

void seedRandom(uint32_t seed) { current() = std::make_unique<SeededRandom>(seed); }

void setRandom(std::unique_ptr<RandomSource> source) {
    if (source)
        current() = std::move(source);
    else
        seedRandomFromClock();
}

}  // namespace core
