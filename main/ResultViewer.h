// What the three result viewers (Esportiva, Federal and the Federal search) build alike: their
// blinking logo, the list of a results file and the "&Ok" button that closes them.
#pragma once

#include <string>

namespace ui {
class CommandButton;
class Form;
class Label;
class ListBox;
class PictureBox;
class Timer;
}  // namespace ui

namespace mainwin {

// Design state: both logos at (120, 120), 2295 × 975 twips, without border, showing
// "<imageStem>1.png" and, hidden, "<imageStem>2.png"; the timer at 300 ms.
void designResultLogo(ui::PictureBox& logo, ui::PictureBox& blinkLogo, ui::Timer& timer,
                      const std::string& imageStem);
// One blink: the second logo shows where the first was shown, and the first where it was not.
void blinkResultLogo(ui::PictureBox& logo, ui::PictureBox& blinkLogo);

// Design state: the caption above the list at (120, 1200), the list below it at (120, 1500),
// 7335 × 3660 twips, in bold 8.25-point "MS Sans Serif".
void designResultList(ui::Label& caption, const std::string& text, ui::ListBox& list);
// Load: the list in the plain "System" font, the form centred, the list filled from the text
// file of that number with its first line selected; a file found but unreadable is told.
void loadResultList(ui::Form& form, ui::ListBox& list, int fileNumber);

// "&Ok", the Cancel button, at (6120, top), 1335 × 375 twips.
void designOkButton(ui::CommandButton& ok, int top);

}  // namespace mainwin
