// The page printers of the operator's bet slips: each call prints one printer page holding two
// slips side by side, from the bets in core::common().SlipPage, and ends its print job.
//
// Units are twips on the printer page, x to the right from the page's left edge, y down from its
// top. Slip 1 has its left edge at the margin m, slip 2 at m + w (w the width of one slip). Every
// mark is one PrintBox. Slots of SlipPage: Mega Sena 0-7 (slip 1: 0-3, slip 2: 4-7), Super Sena
// and Quina 0-3 (0-1, 2-3), Trinca 0-5 (0-2, 3-5); an empty slot is an empty place on its slip.
#pragma once

#include <cstdint>
#include <string>

namespace printing {

// One black box with corners (x, y) and (x + w, y + h), filled, since a mark on the operator's
// slip is read only when it is inked in.
void PrintBox(int16_t x, int16_t y, int16_t w, int16_t h);

// Removes the blanks at both ends of text (in the caller's variable), counts 1 plus the blanks left
// in it, keeps the count in ScratchCount and returns it as digits: the count of numbers of a
// NumbersText, "1" for an empty text.
std::string CountNumbers(std::string& text);

// The teimosinha value v (0 none, else 2 to 8) puts its mark in column v - 1 of the slip's last
// row. The arguments are not changed.
void PrintMegaPage(int16_t margin, int16_t width, int16_t teimosinha);
void PrintSuperPage(int16_t margin, int16_t width, int16_t teimosinha);
void PrintQuinaPage(int16_t margin, int16_t width, int16_t teimosinha);
// The Trinca teimosinha and stake come from the slip printer Form17's option groups; while Form17
// is not loaded they are its design choices, teimosinha "0" and stake "1".
void PrintTrincaPage(int16_t margin, int16_t width);

}  // namespace printing
