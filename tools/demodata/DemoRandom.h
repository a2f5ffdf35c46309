// The demonstration data's own random source: a fixed-seed generator whose sequence and
// derived draws depend on integer and exactly rounded arithmetic only, so the shipped files
// come out byte for byte the same on every run and every machine.
#pragma once

#include <cstdint>
#include <vector>

namespace demodata {

class DemoRandom {
  public:
    explicit DemoRandom(uint64_t seed) : state_(seed) {}

    // The next 64 random bits (splitmix64).
    uint64_t next();
    // A whole number in [0, n), n > 0, without modulo bias.
    int below(int n);
    // A value in [0, 1) with 53 random bits.
    double unit();
    // A Poisson count with the given mean (mean >= 0); large means use a normal approximation
    // built from sums of uniforms, so no library transcendental function is involved.
    int64_t poisson(double mean);
    // k distinct numbers of 1..highest, ascending.
    std::vector<int> distinctAscending(int k, int highest);

  private:
    uint64_t state_;
};

// e^-x for x >= 0 by halving and a short series; deterministic (basic operations only).
double expNeg(double x);

}  // namespace demodata
