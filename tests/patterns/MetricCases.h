// A table of metric cases: what the case shows, the game (0 for the metrics without one), the
// number text and the exact text the metric must give.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Common.h"

namespace patterns::testing {

struct MetricCase {
    const char* what;
    int16_t game;
    std::string text;
    std::string expected;
};

using Metric = std::function<std::string(int16_t game, const std::string& text)>;

inline void expectCases(const Metric& metric, const std::vector<MetricCase>& cases) {
    for (const auto& c : cases) {
        core::resetCommon();
        EXPECT_EQ(metric(c.game, c.text), c.expected)
            << c.what << ": game " << c.game << ", text \"" << c.text << "\"";
    }
}

// The text of one number as the explanation windows pass it: two digits.
inline std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace patterns::testing
