// The charts of Mega Sena and Super Sena: both charts of 60 or 48 points, set at load.
#include "main/Form3.h"

#include "core/GameTable.h"

namespace mainwin {

namespace {

// Zones: x from the first point to the right edge, y over the plot; the right edge and the
// top edge are in the zone where the flag says so.
const ChartDesign design{
    .name = "Form3",
    .setsPointCount = true,
    .designPoints = 60,
    .firstGame = core::MegaSena,
    .lastGame = core::SuperSena,
    .width = 10860,
    .height = 6870,
    .graph1 = {-735, 1680, 12405, 1905},
    .graph2 = {-735, 3885, 12405, 2010},
    .label4Left = 4725,
    .label4Top = 1455,
    .label5Left = 3990,
    .label5Top = 3665,
    .zone1 = {.left = 1335,
              .right = 11040,
              .rightIncluded = true,
              .top = 360,
              .topIncluded = true,
              .bottom = 1380,
              .togglesTrail = true},
    .zone2 = {.left = 1335,
              .right = 11040,
              .rightIncluded = true,
              .top = 375,
              .topIncluded = true,
              .bottom = 1500,
              .togglesTrail = false},
    .trailRight = 9570,
    .trailFixed = 9450,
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
