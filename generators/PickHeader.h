// The top of the two pick windows: the blinking logo at the left and, beside it, the blue hint
// that a double click on a bet checks it in every past draw.
#pragma once

namespace ui {
class Frame;
class Label;
class PictureBox;
class Timer;
}  // namespace ui

namespace generators {

// Design state: both logos at (120, 60), 2295 × 975 twips, without border, the second hidden;
// the timer at 300 ms; frame at (2520, 60), frameWidth × 975, holding hint 240 twips narrower.
void designPickHeader(ui::PictureBox& logo, ui::PictureBox& blinkLogo, ui::Timer& timer,
                      ui::Frame& frame, ui::Label& hint, int frameWidth);

// One blink: each logo shows where the other was shown.
void blinkPickLogo(ui::PictureBox& logo, ui::PictureBox& blinkLogo);

}  // namespace generators
