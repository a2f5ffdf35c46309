// The demonstration data set shipped with the program: the four draw files, the five draw-detail
// files and the Federal and Esportiva result files, all derived from one fixed seed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/demodata/Calendar.h"
#include "tools/demodata/DemoRandom.h"

namespace demodata {

struct Draw {
    int number;  // 1, 2, 3 ... in date order
    Date date;
    std::vector<int> numbers;  // ascending and distinct, or in drawn order for Trinca
};

// `count` draws on the given weekdays up to `last`; Trinca-style draws (`repeats`) take each
// number independently in drawn order, the others distinct and ascending.
std::vector<Draw> makeDraws(DemoRandom& random, int count, int perDraw, int highest, bool repeats,
                            Date last, const std::vector<int>& weekdays);

// The 9-byte records of a draw file: 16-bit little-endian draw number, seven number bytes
// (unused ones 0).
std::string drawFileBytes(const std::vector<Draw>& draws);

// The Super Sena draws from this number on carry a second drawing (Dupla Chance).
constexpr int firstDoubleChanceDraw = 251;

// The lines of each detail file, heading and closing line included, without line ends.
std::vector<std::string> megaDetailLines(const std::vector<Draw>& draws, DemoRandom& random);
std::vector<std::string> quinaDetailLines(const std::vector<Draw>& draws, DemoRandom& random);
std::vector<std::string> trincaDetailLines(const std::vector<Draw>& draws, DemoRandom& random);
struct SuperDetails {
    std::vector<std::string> superLines;         // "ssenad.dat"
    std::vector<std::string> doubleChanceLines;  // "novassen.dat"
};
SuperDetails superDetailLines(const std::vector<Draw>& draws, DemoRandom& random);

// "federal.dat" and "esporte.dat" lines.
std::vector<std::string> federalLines(DemoRandom& random, int count, Date last);
std::vector<std::string> esportivaLines(DemoRandom& random, int count, Date last);

// An amount in cents as the detail files hold it: digits, "." and two decimals.
std::string amountText(long long cents);
// A number as two digits.
std::string twoDigits(int n);

// Writes every file of the set into `folder` (which must exist); returns the names written.
std::vector<std::string> writeDemoData(const std::filesystem::path& folder);

}  // namespace demodata
