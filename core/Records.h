// The record types of the program's files and work tables, and their byte layouts.
//
// Every record encodes to and decodes from its exact on-disk bytes: integers little-endian, bytes
// unsigned, fixed-length text fields one code page 1252 byte per character, left-justified and
// filled with blanks. Decoding converts a text field to UTF-8 and trims its blanks; encoding cuts
// a longer text to the field's width (in characters) and turns characters 1252 lacks into "?".
// decode() of fewer bytes than the record's size reads the missing bytes as 0; NUL bytes at the
// ends of a text field (a record never written) are trimmed like blanks.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

using Bytes = std::vector<uint8_t>;

// One past draw of a draw file (9 bytes). Numbers[0] to Numbers[perDraw-1] hold the draw's numbers
// (ascending for Mega Sena, Super Sena and Quina; drawn order, repeats allowed, for Trinca); the
// other elements carry no meaning, writers store 0 there.
struct DrawRecord {
    static constexpr int Size = 9;
    int16_t DrawNumber = 0;
    std::array<uint8_t, 7> Numbers{};

    Bytes encode() const;
    static DrawRecord decode(std::span<const uint8_t> bytes);
    bool operator==(const DrawRecord&) const = default;
};

// One record of "jogos.dat" (83 bytes): a group header (Kind 0, NumbersText blank) or one bet of
// the group SetName (Kind 1 Mega Sena to 4 Trinca).
struct SavedGameRecord {
    static constexpr int Size = 83;
    static constexpr int SetNameWidth = 40;
    static constexpr int NumbersTextWidth = 41;
    std::string SetName;      // 40 characters on disk
    std::string NumbersText;  // 41 characters on disk, "15 16 17 38 46 58"
    int16_t Kind = 0;

    Bytes encode() const;
    static SavedGameRecord decode(std::span<const uint8_t> bytes);
    bool operator==(const SavedGameRecord&) const = default;
};

// One user-defined study of "estudos.dat" (934 bytes). Divisions[d][k] is slot k of division d;
// on disk it lies at byte 43 + d + 11 * k (the division index runs fastest). Division 10 and slot
// 80 are kept as they were read, so a rewrite writes back what they held.
struct StudyRecord {
    static constexpr int Size = 934;
    static constexpr int StudyNameWidth = 40;
    static constexpr int DivisionCount = 11;
    static constexpr int SlotCount = 81;
    std::string StudyName;     // 40 characters on disk
    uint8_t StudyGame = 0;     // 0 Mega Sena, 1 Super Sena, 2 Quina, 3 Trinca
    int16_t OrderMatters = 0;  // -1 the order of the divisions matters; any non-zero value counts
    std::array<std::array<uint8_t, SlotCount>, DivisionCount> Divisions{};

    Bytes encode() const;
    static StudyRecord decode(std::span<const uint8_t> bytes);
    bool operator==(const StudyRecord&) const = default;
};

// One card of "bolmega.dat" (8 bytes): the wheel it belongs to and the card's six numbers as
// 1-based positions into the picked numbers; Positions[6] is not read.
struct MegaWheelRecord {
    static constexpr int Size = 8;
    uint8_t WheelCode = 0;
    std::array<uint8_t, 7> Positions{};

    Bytes encode() const;
    static MegaWheelRecord decode(std::span<const uint8_t> bytes);
    bool operator==(const MegaWheelRecord&) const = default;
};

// One card of "bolquina.dat" (7 bytes): the pick count of its wheel and five positions;
// Positions[5] is not read.
struct Quina1WheelRecord {
    static constexpr int Size = 7;
    uint8_t PickCount = 0;
    std::array<uint8_t, 6> Positions{};

    Bytes encode() const;
    static Quina1WheelRecord decode(std::span<const uint8_t> bytes);
    bool operator==(const Quina1WheelRecord&) const = default;
};

// One card of "bolquin2.dat" (10 bytes): 100 x guarantee digit + pick count, then up to nine
// positions, 0 marking an empty slot.
struct Quina2WheelRecord {
    static constexpr int Size = 10;
    uint8_t WheelCode = 0;
    std::array<uint8_t, 9> Positions{};

    Bytes encode() const;
    static Quina2WheelRecord decode(std::span<const uint8_t> bytes);
    bool operator==(const Quina2WheelRecord&) const = default;
};

// One card of "boltrin.dat" (6 bytes): wheel kind 0 to 3, pick count, three positions in the
// click order of the picks; Positions[3] is not read.
struct TrincaWheelRecord {
    static constexpr int Size = 6;
    uint8_t WheelKind = 0;
    uint8_t PickCount = 0;
    std::array<uint8_t, 4> Positions{};

    Bytes encode() const;
    static TrincaWheelRecord decode(std::span<const uint8_t> bytes);
    bool operator==(const TrincaWheelRecord&) const = default;
};

// One entry of the pattern statistics table (memory only). Occurrences 0 and an all-blank
// PatternText mark a free entry; PatternText is a 30-character field, compared after trimming.
struct PatternEntry {
    static constexpr int PatternTextWidth = 30;
    int16_t Occurrences = 0;
    std::string PatternText;
    bool operator==(const PatternEntry&) const = default;
};

// Fixed-length text fields: `width` bytes of 1252, blank-filled.
// putTextField writes text (UTF-8) into dst (dst.size() is the width), cut or blank-filled.
void putTextField(std::span<uint8_t> dst, std::string_view text);
// getTextField reads such a field as trimmed UTF-8.
std::string getTextField(std::span<const uint8_t> src);

// Little-endian 16-bit integers.
void putInt16(std::span<uint8_t> dst, int16_t value);
int16_t getInt16(std::span<const uint8_t> src);

}  // namespace core
