/*
 * Checks the shared random source: a seed repeats its sequence, values lie from 0 up to but not
 * including 1, and a test can put its own source in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Random.h"

namespace {

TEST(Random, ASeededGeneratorRepeatsAndStaysInTheUnitInterval) {
    core::seedRandom(1234);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) first.push_back(core::rnd());
    core::seedRandom(1234);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(core::rnd(), first[static_cast<size_t>(i)]);
    float lo = 1, hi = 0;
    for (float v : first) {
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);

    struct Fixed : core::RandomSource {
        float next() override { return 0.25f; }
    };
    core::setRandom(std::make_unique<Fixed>());
    EXPECT_EQ(core::rnd(), 0.25f);
    // Passing null removes the fixed source, after which rnd() must still work.
    core::setRandom(nullptr);
    EXPECT_LT(core::rnd(), 1.0f);
}

}  // namespace
