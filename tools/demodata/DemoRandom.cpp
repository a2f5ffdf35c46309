/*
 * Produces a repeatable stream of 64-bit values from one counter and shapes it into ranges,
 * fractions, Poisson counts and sorted picks. Every draw moves the shared state on, so the order
 * of calls is part of the result.
 */
#include "tools/demodata/DemoRandom.h"

#include <algorithm>
#include <cmath>

namespace demodata {

uint64_t DemoRandom::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int DemoRandom::below(int n) {
    const uint64_t range = static_cast<uint64_t>(n);
    // The largest multiple of the range; values from there up are redrawn. With a maximum of 15
    // and a range of 6, the limit is 12 and each remainder occurs twice.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    uint64_t v;
    do {
        v = next();
    } while (v >= limit);
    return static_cast<int>(v % range);
}

double DemoRandom::unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double expNeg(double x) {
    int halvings = 0;
    // For 3 this takes three halvings to 0.375, undone below by squaring the sum three times.
    while (x > 0.5) {
        x /= 2;
        ++halvings;
    }
    double term = 1, sum = 1;
    for (int i = 1; i <= 20; ++i) {
        term *= -x / i;
        sum += term;
    }
    for (int i = 0; i < halvings; ++i) sum *= sum;
    return sum;
}

int64_t DemoRandom::poisson(double mean) {
    if (mean <= 0) return 0;
    if (mean < 40) {
        // Inverse transform over the cumulative distribution.
        const double u = unit();
        double p = expNeg(mean), cumulative = p;
        int64_t k = 0;
        // The cap ends the search if rounding keeps the sum at or below u.
        while (u >= cumulative && k < 1000) {
            ++k;
            p *= mean / static_cast<double>(k);
            cumulative += p;
        }
        return k;
    }
    // Twelve uniforms have mean 6 and variance 1, so z is centred on 0 with unit spread.
    double z = -6;
    for (int i = 0; i < 12; ++i) z += unit();
    // sqrt is exactly rounded, like the basic operations.
    const double v = mean + std::sqrt(mean) * z;
    return v < 0 ? 0 : static_cast<int64_t>(v + 0.5);
}

std::vector<int> DemoRandom::distinctAscending(int k, int highest) {
    std::vector<int> pool(highest);
    for (int i = 0; i < highest; ++i) pool[i] = i + 1;
    // A partial shuffle that needs k <= highest.
    for (int i = 0; i < k; ++i) std::swap(pool[i], pool[i + below(highest - i)]);
    std::vector<int> picked(pool.begin(), pool.begin() + k);
    std::sort(picked.begin(), picked.end());
    return picked;
}

}  // namespace demodata
