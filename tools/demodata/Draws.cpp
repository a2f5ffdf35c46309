// The demonstration draws and their record file form.
#include "tools/demodata/DemoData.h"

namespace demodata {

// With repeats the numbers are picked one by one, so a value may come twice and the pick order
// stays; otherwise they are distinct and ascending.
std::vector<Draw> makeDraws(DemoRandom& random, int count, int perDraw, int highest, bool repeats,
                            Date last, const std::vector<int>& weekdays) {
    std::vector<Draw> draws;
    const std::vector<Date> days = drawDays(last, weekdays, count);
    for (int i = 0; i < count; ++i) {
        // Draw i + 1 takes days[i], so drawDays has to return at least count dates.
        Draw d{i + 1, days[i], {}};
        if (repeats) {
            for (int k = 0; k < perDraw; ++k) d.numbers.push_back(1 + random.below(highest));
        } else {
            d.numbers = random.distinctAscending(perDraw, highest);
        }
        draws.push_back(d);
    }
    return draws;
}

// Nine bytes per draw: the draw number low byte first, so 300 gives 44 and 1, then seven numbers,
// filled up with zeros.
std::string drawFileBytes(const std::vector<Draw>& draws) {
    std::string bytes;
    for (const Draw& d : draws) {
        bytes += static_cast<char>(d.number & 0xFF);
        bytes += static_cast<char>((d.number >> 8) & 0xFF);
        for (int k = 0; k < 7; ++k)
            bytes += static_cast<char>(k < static_cast<int>(d.numbers.size()) ? d.numbers[k] : 0);
    }
    return bytes;
}

}  // namespace demodata
