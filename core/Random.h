// The program's one random generator: single-precision values uniform in [0, 1).
//
// The engine is std::mt19937; each draw takes its top 24 bits and scales them by 2^-24, so every
// value is a multiple of 2^-24 and strictly below 1. Start-up seeds it once from the clock;
// tests replace it with a fixed seed (or with their own generator) so that picks are repeatable.
#pragma once

#include <cstdint>
#include <memory>

namespace core {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // The next value, uniform in [0, 1).
    virtual float next() = 0;
};

// The generator of the engine described above, started from a seed.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(uint32_t seed);
    float next() override;

  private:
    struct Engine;
    std::shared_ptr<Engine> engine_;
};

// The program's generator (a clock-seeded one until seedRandomFromClock or a replacement runs).
RandomSource& random();

// The next value of the program's generator, in [0, 1).
float rnd();

// Seeds the program's generator from the clock; start-up calls it once.
void seedRandomFromClock();

// Replaces the program's generator by a SeededRandom of this seed (tests).
void seedRandom(uint32_t seed);

// Replaces the program's generator by any source (tests); a null pointer restores a clock-seeded
// one.
void setRandom(std::unique_ptr<RandomSource> source);

}  // namespace core
