// The draw-detail lines: fields, list rows and dates.
#include "main/DetailLines.h"

#include <array>
#include <utility>

#include "core/Format.h"
#include "core/Text.h"

namespace mainwin {

// Cuts a semicolon-separated detail line into fields and builds the texts a list shows from them.
// splitDetailLine comes first, and listedDetailLine and detailRow work on the vector it returns.
// Both read fields through detailField, which gives empty text for a missing one, so detailRow
// needs no special case for a short line. detailRow hands field 1 to detailDate for the date in
// brackets.
std::vector<std::string> splitDetailLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t end = line.find(';', start);
        const std::string_view piece = line.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        fields.push_back(core::leftChars(piece, DetailFieldChars));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

std::string detailField(const std::vector<std::string>& fields, int f) {
    if (f < 0 || f >= static_cast<int>(fields.size())) return {};
    return core::trim(fields[f]);
}

bool listedDetailLine(int detailGame, const std::vector<std::string>& fields) {
    if (!fields.empty() && !fields[0].empty() && fields[0][0] == 'c') return false;
    // Padding first makes "0", "00" and "0000" fail alike; Trinca lines skip this test.
    if (detailGame != 4 && core::ZeroPad(detailField(fields, 0), 4) == "0000") return false;
    return true;
}

std::string detailDate(std::string_view dateField) {
    static const std::array<std::pair<const char*, const char*>, 12> months{{
        {"Jan", "01"},
        {"Fev", "02"},
        {"Mar", "03"},
        {"Abr", "04"},
        {"Mai", "05"},
        {"Jun", "06"},
        {"Jul", "07"},
        {"Ago", "08"},
        {"Set", "09"},
        {"Out", "10"},
        {"Nov", "11"},
        {"Dez", "12"},
    }};
    std::string d = core::trim(core::leftChars(dateField, 14));
    // The fixed positions below need a two-digit day: "5 Jan 1999" becomes "05 Jan 1999", which
    // puts the month at character 4 and the last two digits of the year at character 10.
    if (core::midChars(d, 2, 1) == " ") d = "0" + d;
    std::string month = core::midChars(d, 4, 3);
    for (const auto& [name, digits] : months) {
        if (month == name) {
            month = digits;
            break;
        }
    }
    return core::midChars(d, 1, 2) + "/" + month + "/" + core::midChars(d, 10, 2);
}

std::string detailRow(int detailGame, const std::vector<std::string>& fields) {
    auto f = [&](int i) { return detailField(fields, i); };
    std::string row = core::ZeroPad(f(0), 4) + " - ";
    // Trinca spreads its numbers over fields 2 to 4 and has its winners in field 7; the other
    // games keep their numbers in field 2 and their winners in field 3.
    if (detailGame == 4) {
        row += f(2) + "-" + f(3) + "-" + f(4) + "  # " + core::ZeroPad(f(7), 3);
    } else {
        row += f(2) + "  # " + core::ZeroPad(f(3), 2);
    }
    return row + " # " + " ( " + detailDate(f(1)) + " )";
}

}  // namespace mainwin
