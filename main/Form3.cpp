// The charts of Mega Sena and Super Sena: both charts of 60 or 48 points, set at load.
#include "main/Form3.h"

#include "core/GameTable.h"

namespace mainwin {

namespace {

const ChartDesign design{
    "Form3", true, 60, core::MegaSena, core::SuperSena, 10860, 6870,
    {-735, 1680, 12405, 1905}, {-735, 3885, 12405, 2010},
    4725, 1455, 3990, 3665,
    {1335, 11040, true, 360, true, 1380, true},
    {1335, 11040, true, 375, true, 1500, false},
    9570, 9450,
};

}  // namespace

Form3::Form3() : ChartWindow(design) {}

// The spacing of the points at the charts' designed widths; the frequency chart of Mega Sena is
// a shade narrower than its delay chart.
double Form3::step(int chart, int game) const {
    if (game == core::SuperSena) return 204.4000000000001;
    return chart == 1 ? 163.29999999999995 : 164;
}

}  // namespace mainwin
