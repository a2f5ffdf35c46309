// The charts of Quina: 80 points each.
#include "main/Form4.h"

#include "core/Common.h"
#include "core/GameTable.h"

namespace mainwin {

namespace {

// Zones: x from the first point to the right edge, y over the plot; the right edge and the
// top edge are in the zone where the flag says so.
const ChartDesign design{
    .name = "Form4",
    .setsPointCount = false,
    .designPoints = 80,
    .firstGame = core::Quina,
    .lastGame = core::Quina,
    .width = 11730,
    .height = 6675,
    .graph1 = {-840, 1680, 13560, 1905},
    .graph2 = {-840, 3885, 13560, 2010},
    .label4Left = 4830,
    .label4Top = 1425,
    .label5Left = 4095,
    .label5Top = 3630,
    .zone1 = {.left = 1440,
              .right = 12105,
              .rightIncluded = false,
              .top = 360,
              .topIncluded = true,
              .bottom = 1380,
              .togglesTrail = true},
    .zone2 = {.left = 1440,
              .right = 12105,
              .rightIncluded = false,
              .top = 360,
              .topIncluded = false,
              .bottom = 1500,
              .togglesTrail = true},
    .trailRight = 10450,
    .trailFixed = 10330,
};

}  // namespace

Form4::Form4() : ChartWindow(design) {}

double Form4::step(int, int) const { return 134; }

void Form4::keepIndex(int index) { core::common().ScratchValue = static_cast<int16_t>(index); }

}  // namespace mainwin
