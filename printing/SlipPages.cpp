// The four slip-page printers, their box and their count of numbers.
#include "printing/SlipPages.h"

#include <vector>

#include "core/Common.h"
#include "core/Format.h"
#include "core/Text.h"
#include "printing/Form17.h"
#include "ui/App.h"
#include "ui/Printer.h"

namespace printing {
namespace {

struct TopBox {
    int dx, w, h;
};

// What sets one game's slip apart from another's.
struct SlipForm {
    const char* prefix;       // before each slot's text above the slips
    int betsPerSlip;          // slots of one slip; the slot text's y is 150 x (slot mod this)
    int pitch;                // row r of the slip lies at y = 1000 + pitch x r
    std::vector<TopBox> top;  // the boxes of row 0, x = L + dx
    int timingRows;           // timing marks in rows 1 to this
    int rowsPerBet;           // bet j starts below row rowsPerBet x j
    int highest;              // the grid holds 1 to this
    int countRow, countLow, countHigh;  // a count from low to high marks column count - low + 1
    int teimosinhaRow;
};

const SlipForm megaForm{
    "M:", 4, 230, {{0, 170, 150}, {250, 220, 150}, {605, 220, 150}}, 31, 7, 60, 29, 6, 15, 31};
const SlipForm superForm{
    "S:", 2,
    280,  {{0, 170, 120}, {250, 220, 120}, {605, 220, 120}, {970, 220, 120}, {1690, 220, 120}},
    15,   6,
    50,   13,
    6,    15,
    15};
const SlipForm quinaForm{
    "Q:", 2, 280, {{0, 170, 150}, {250, 220, 150}, {970, 220, 150}, {1690, 220, 150}},
    21,   9, 80,  19,
    5,    8, 21};
const SlipForm trincaForm{
    "T:", 3, 230, {{0, 170, 150}, {250, 220, 150}, {620 + 3 * 360, 220, 150}}, 32, 10, 30, 0,
    0,    0, 31};

ui::Printer& printer() { return ui::app().host().printer(); }

void box(int x, int y, int w, int h) {
    PrintBox(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w),
             static_cast<int16_t>(h));
}

// The mark of a grid cell of the three grid games: row r (1 and below), column c (1 to 10).
void cellMark(const SlipForm& form, int left, int row, int column) {
    box(left + 250 + 360 * column, 1000 + form.pitch * row + 15, 220, 120);
}

// A Trinca cell: 170 x 120, standing at its row's y.
void trincaMark(int left, int row, int column) {
    box(left + 640 + 360 * column, 1000 + 230 * row, 170, 120);
}

// The head line and the slot texts above the slips; slip 2's texts start at m + (m + w).
void printSlotTexts(const SlipForm& form, int margin, int width) {
    ui::Printer& p = printer();
    p.setFontName("Times New Roman");
    p.setFontSize(8);
    p.setCurrentY(200);
    p.print("  ");
    const auto& page = core::common().SlipPage;
    for (int slot = 0; slot < 2 * form.betsPerSlip; ++slot) {
        p.setFontName("Times New Roman");
        p.setFontSize(8);
        p.setCurrentX(slot < form.betsPerSlip ? margin + 600 : margin + (margin + width));
        p.setCurrentY(150 * (slot % form.betsPerSlip));
        p.print(std::string(form.prefix) + page[slot]);
    }
}

// Row 0 and the timing marks along the slip's left edge.
void printFixedMarks(const SlipForm& form, int left) {
    for (const TopBox& b : form.top) box(left + b.dx, 1000, b.w, b.h);
    for (int i = 1; i <= form.timingRows; ++i) box(left, 1000 + form.pitch * i + 15, 170, 120);
}

void printGridPage(const SlipForm& form, int16_t margin, int16_t width, int16_t teimosinha) {
    printSlotTexts(form, margin, width);
    auto& page = core::common().SlipPage;
    for (int slip = 0; slip < 2; ++slip) {
        const int left = margin + slip * width;
        printFixedMarks(form, left);
        const std::string count = CountNumbers(page[slip * form.betsPerSlip]);
        for (int k = form.countLow; k <= form.countHigh; ++k) {
            if (count == std::to_string(k))
                cellMark(form, left, form.countRow, k - form.countLow + 1);
        }
        if (teimosinha >= 2 && teimosinha <= 8)
            cellMark(form, left, form.teimosinhaRow, teimosinha - 1);
        for (int j = 0; j < form.betsPerSlip; ++j) {
            const std::string& bet = page[slip * form.betsPerSlip + j];
            if (bet.empty()) continue;
            for (int n = 1; n <= form.highest; ++n) {
                if (bet.find(core::ZeroPad(std::to_string(n), 2)) == std::string::npos) continue;
                const int row = (n + 9) / 10;
                cellMark(form, left, form.rowsPerBet * j + row, n - 10 * (row - 1));
            }
        }
    }
    printer().endDoc();
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The chosen column of a Trinca option group: options listed as (index, column), 0 for no mark.
int chosenColumn(const Form17* window, std::initializer_list<std::pair<int, int>> options,
                 int designIndex) {
    for (auto [index, column] : options) {
        const bool on = window ? window->Option1[index].value() : index == designIndex;
        if (on) return column;
    }
    return 0;
}

}  // namespace

void PrintBox(int16_t x, int16_t y, int16_t w, int16_t h) {
    printer().box(x, y, x + w, y + h, true);
}

std::string CountNumbers(std::string& text) {
    text = core::trim(text);
    int32_t count = 1;
    for (char c : text) {
        if (c == ' ') ++count;
    }
    core::common().ScratchCount = count;
    return std::to_string(count);
}

void PrintMegaPage(int16_t margin, int16_t width, int16_t teimosinha) {
    printGridPage(megaForm, margin, width, teimosinha);
}

void PrintSuperPage(int16_t margin, int16_t width, int16_t teimosinha) {
    printGridPage(superForm, margin, width, teimosinha);
}

void PrintQuinaPage(int16_t margin, int16_t width, int16_t teimosinha) {
    printGridPage(quinaForm, margin, width, teimosinha);
}

void PrintTrincaPage(int16_t margin, int16_t width) {
    printSlotTexts(trincaForm, margin, width);
    const Form17* window = ui::app().loaded<Form17>();
    const int teimosinha = chosenColumn(window, {{9, 0}, {10, 5}, {11, 7}, {12, 9}}, 9);
    const int stake = chosenColumn(window, {{16, 5}, {15, 6}, {14, 7}, {13, 8}, {17, 9}}, 16);
    const auto& page = core::common().SlipPage;
    for (int slip = 0; slip < 2; ++slip) {
        const int left = margin + slip * width;
        printFixedMarks(trincaForm, left);
        for (int j = 0; j < 3; ++j) {
            const std::string& bet = page[slip * 3 + j];
            for (int q = 0; q < 3; ++q) {
                if (static_cast<int>(bet.size()) < 3 * q + 2) break;
                const char tens = bet[3 * q], units = bet[3 * q + 1];
                if (!isDigit(tens) || !isDigit(units)) continue;
                const int t = tens - '0', u = units - '0';
                // A position's grid holds 1 to 30; anything else would fall into another block.
                const int value = 10 * t + u;
                if (value < 1 || value > 30) continue;
                const int block = 10 * j + 3 * q;
                if (u != 0)
                    trincaMark(left, block + t + 1, u);
                else
                    trincaMark(left, block + t, 10);
            }
        }
        if (teimosinha != 0) trincaMark(left, 31, teimosinha);
        trincaMark(left, 32, stake);
    }
    printer().endDoc();
}

}  // namespace printing
