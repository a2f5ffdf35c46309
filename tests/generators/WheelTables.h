// What the tests of the Quina and Trinca wheel windows add to the wheel fixture: rows of
// "bolquina.dat", "bolquin2.dat" and "boltrin.dat" written out in the test, the shipped table
// when there is one, and a note of every message box answered.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "WheelFixture.h"
#include "core/Records.h"
#include "dialogs/Form27.h"

namespace gentest {

// One row of "bolquina.dat": the pick count of its wheel and five positions.
struct Quina1Row {
    int picks;
    std::vector<int> positions;
};
inline std::string quina1TableBytes(const std::vector<Quina1Row>& rows) {
    std::string bytes;
    for (const Quina1Row& r : rows) {
        core::Quina1WheelRecord rec;
        rec.PickCount = static_cast<uint8_t>(r.picks);
        for (size_t k = 0; k < r.positions.size() && k < 6; ++k)
            rec.Positions[k] = static_cast<uint8_t>(r.positions[k]);
        bytes += rowBytes(rec);
    }
    return bytes;
}

// One row of "bolquin2.dat": its wheel code and up to nine positions (0 an empty slot).
struct Quina2Row {
    int code;
    std::vector<int> positions;
};
inline std::string quina2TableBytes(const std::vector<Quina2Row>& rows) {
    std::string bytes;
    for (const Quina2Row& r : rows) {
        core::Quina2WheelRecord rec;
        rec.WheelCode = static_cast<uint8_t>(r.code);
        for (size_t k = 0; k < r.positions.size() && k < 9; ++k)
            rec.Positions[k] = static_cast<uint8_t>(r.positions[k]);
        bytes += rowBytes(rec);
    }
    return bytes;
}

// Rows that bring a wheel of "bolquin2.dat" to the cards and the price it must have: for each
// {count, size}, count cards of size numbers over the wheel's picks (each row different, its
// positions within 1 to picks).
inline void padQuina2Wheel(std::vector<Quina2Row>& rows, int code,
                           const std::vector<std::pair<int, int>>& cards) {
    const int picks = code % 100;
    int j = 0;
    for (const auto& [count, size] : cards)
        for (int k = 0; k < count; ++k, ++j) {
            Quina2Row row{code, {}};
            for (int t = 0; t < size; ++t) row.positions.push_back((j + t) % picks + 1);
            rows.push_back(row);
        }
}

// One row of "boltrin.dat": wheel kind, pick count, three positions.
struct TrincaRow {
    int kind;
    int picks;
    std::vector<int> positions;
};
inline std::string trincaTableBytes(const std::vector<TrincaRow>& rows) {
    std::string bytes;
    for (const TrincaRow& r : rows) {
        core::TrincaWheelRecord rec;
        rec.WheelKind = static_cast<uint8_t>(r.kind);
        rec.PickCount = static_cast<uint8_t>(r.picks);
        for (size_t k = 0; k < r.positions.size() && k < 4; ++k)
            rec.Positions[k] = static_cast<uint8_t>(r.positions[k]);
        bytes += rowBytes(rec);
    }
    return bytes;
}

// The shipped data file of that name, when the source folder holds one.
inline std::optional<std::filesystem::path> shippedTable(const char* name) {
    const char* source = std::getenv("ZELVORA_SOURCE_DIR");
    if (!source) return std::nullopt;
    const std::filesystem::path path = std::filesystem::path(source) / "data" / name;
    if (!std::filesystem::exists(path)) return std::nullopt;
    return path;
}

struct Notice {
    std::string title, text;
    bool operator==(const Notice&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Notice& n) {
    return out << "{" << n.title << ": " << n.text << "}";
}

// The wheel fixture that answers every message box with its "&Ok" and keeps its title and
// text in `notices`.
class NoticedWheelFixture : public WheelFixture {
  protected:
    NoticedWheelFixture() {
        host.alwaysWhenShown<dialogs::Form27>([this](dialogs::Form27& f) {
            notices.push_back({f.caption(), f.Label1.caption()});
            f.Command3.userClick();
        });
    }

    // Ticks exactly the numbers first to last on a clear grid, as a user's clicks.
    template <class W>
    static void tickOnly(W& w, int first, int last) {
        w.Command3.userClick();
        tick(w, range(first, last));
    }

    std::vector<Notice> notices;
};

}  // namespace gentest
