// The blinking logo of many windows: two pictures at the same place, the first shown and the
// second hidden at design, and a timer of 300 ms whose ticks swap them (each window's own
// timer handler does the swap).
#pragma once

#include <string>

#include "ui/PictureBox.h"
#include "ui/Timer.h"

namespace dialogs {

// Designs both pictures at (left, top) with the size given, without border, `shown` showing
// `shownImage` and `hidden` (invisible) showing `hiddenImage`, and sets the timer to 300 ms.
inline void designBlinkingLogo(ui::PictureBox& shown, ui::PictureBox& hidden, ui::Timer& timer,
                               int left, int top, int width, int height,
                               const std::string& shownImage = "logo1.png",
                               const std::string& hiddenImage = "logo2.png") {
    shown.move(left, top, width, height);
    shown.setPicture(shownImage);
    shown.setBorderStyle(ui::BorderStyle::None);
    hidden.move(left, top, width, height);
    hidden.setPicture(hiddenImage);
    hidden.setBorderStyle(ui::BorderStyle::None);
    hidden.setVisible(false);
    timer.setInterval(300);
}

}  // namespace dialogs
