// The charts of Trinca: 25 points each.
#include "main/Form32.h"

#include "core/Common.h"
#include "core/GameTable.h"

namespace mainwin {

namespace {

// Zones: x from the first point to the right edge, y over the plot; the right edge and the
// top edge are in the zone where the flag says so.
const ChartDesign design{
    .name = "Form32",
    .setsPointCount = false,
    .designPoints = 25,
    .firstGame = core::Trinca,
    .lastGame = core::Trinca,
    .width = 11730,
    .height = 6765,
    .graph1 = {-840, 1770, 13560, 1905},
    .graph2 = {-840, 3975, 13560, 2010},
    .label4Left = 4830,
    .label4Top = 1515,
    .label5Left = 4095,
    .label5Top = 3720,
    .zone1 = {.left = 1440,
              .right = 12105,
              .rightIncluded = false,
              .top = 360,
              .topIncluded = true,
              .bottom = 1290,
              .togglesTrail = true},
    .zone2 = {.left = 1440,
              .right = 12105,
              .rightIncluded = false,
              .top = 360,
              .topIncluded = true,
              .bottom = 1290,
              .togglesTrail = true},
    .trailRight = 10450,
    .trailFixed = 10330,
};

}  // namespace

Form32::Form32() : ChartWindow(design) {}

double Form32::step(int, int) const { return 435; }

void Form32::keepIndex(int index) { core::common().ScratchValue = static_cast<int16_t>(index); }

}  // namespace mainwin
