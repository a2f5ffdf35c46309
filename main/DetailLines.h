// The draw-detail lines: a line of a detail file cut into its fields, the list row the
// details window shows for it, and the date of a row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mainwin {

// The longest field the details window keeps (a longer one is cut to this many characters).
constexpr int DetailFieldChars = 100;

// The fields of one detail line: the line with one ";" appended, cut at every ";". A line of
// k separators gives k + 1 fields; an empty line gives one empty field. A CR ending the line is
// not part of the last field. Fields are kept untrimmed, cut to DetailFieldChars characters.
std::vector<std::string> splitDetailLine(std::string_view line);

// Field f of a line, trimmed of blanks; the empty text for a field the line does not have.
std::string detailField(const std::vector<std::string>& fields, int f);

// Whether the line is listed: never when its field 0 (untrimmed) begins with "c"; for every game
// but Trinca (detail game 4) also not when its draw number padded to 4 digits is "0000".
bool listedDetailLine(int detailGame, const std::vector<std::string>& fields);

// The date of a date field as DD/MM/YY: "5 Jan 1999" gives "05/01/99". Only the first 14
// characters of the field are read; a month text outside the table stays as it is, and the
// pieces that a short field lacks come out empty.
std::string detailDate(std::string_view dateField);

// The list row of a line: the draw number in 4 digits, the numbers, the count of top-tier
// winners between two "#" and the date in brackets.
std::string detailRow(int detailGame, const std::vector<std::string>& fields);

}  // namespace mainwin
