// A number text of any bytes through every pattern metric, as a typed bet, a saved bet or a
// listed draw reaches them. The first byte chooses the game (1 to 4, or one outside the table);
// the rest is the text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Common.h"
#include "fuzz/FuzzFiles.h"
#include "patterns/MetricText.h"
#include "patterns/Metrics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const auto game = static_cast<int16_t>(data[0] % 6);  // 0 and 5 lie outside the table
    const std::string_view text = fuzzing::textOf(data + 1, size - 1);
    core::resetCommon();

    std::array<int16_t, 51> slots{};
    patterns::metric::readNumbers(text, slots);
    patterns::metric::readSlipNumbers(text);

    patterns::EvenOddPattern(text);
    patterns::LeftRightPattern(text);
    patterns::LowHighPattern(game, text);
    patterns::PrimePattern(text);
    patterns::SievePattern(text);
    patterns::SumPattern(text);
    patterns::RowPattern(text);
    patterns::ColumnPattern(text);
    patterns::FramePattern(game, text);
    patterns::QuadrantPattern(game, text);
    patterns::CornerPattern(game, text);
    patterns::MainDiagonalPattern(text);
    patterns::SecondDiagonalPattern(text);
    patterns::SequencePattern(text);
    patterns::EvenSequencePattern(text);
    patterns::OddSequencePattern(text);
    patterns::ReversedPairPattern(text);
    patterns::MirrorPairPattern(text);
    patterns::LargestGapPattern(text);
    return 0;
}
