// The charts of Trinca: 25 points each.
#include "main/Form32.h"

#include "core/Common.h"
#include "core/GameTable.h"

namespace mainwin {

namespace {

const ChartDesign design{
    "Form32", false, 25, core::Trinca, core::Trinca, 11730, 6765,
    {-840, 1770, 13560, 1905}, {-840, 3975, 13560, 2010},
    4830, 1515, 4095, 3720,
    {1440, 12105, false, 360, true, 1290, true},
    {1440, 12105, false, 360, true, 1290, true},
    10450, 10330,
};

}  // namespace

Form32::Form32() : ChartWindow(design) {}

double Form32::step(int, int) const { return 435; }

void Form32::keepIndex(int index) { core::common().ScratchValue = static_cast<int16_t>(index); }

}  // namespace mainwin
