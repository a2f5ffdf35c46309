// The charts of Quina: 80 points each.
#include "main/Form4.h"

#include "core/Common.h"
#include "core/GameTable.h"

namespace mainwin {

namespace {

const ChartDesign design{
    "Form4", false, 80, core::Quina, core::Quina, 11730, 6675,
    {-840, 1680, 13560, 1905}, {-840, 3885, 13560, 2010},
    4830, 1425, 4095, 3630,
    {1440, 12105, false, 360, true, 1380, true},
    {1440, 12105, false, 360, false, 1500, true},
    10450, 10330,
};

}  // namespace

Form4::Form4() : ChartWindow(design) {}

double Form4::step(int, int) const { return 134; }

void Form4::keepIndex(int index) { core::common().ScratchValue = static_cast<int16_t>(index); }

}  // namespace mainwin
