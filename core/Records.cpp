/*
 * Turns each record struct into its fixed byte layout and back. Each encode() fills a zeroed
 * buffer of Size bytes at fixed offsets, and the matching decode() reads the same offsets, so the
 * two must change together or existing files are misread. Short input is padded through sized()
 * before any field is read, which keeps the offsets within the buffer. Text fields pass through
 * the 1252 conversion of core/Text, 16-bit integers through putInt16 and getInt16.
 */
#include "core/Records.h"

#include <algorithm>

#include "core/Text.h"

namespace core {

namespace {

// The record's bytes, cut or zero-filled to its size.
Bytes sized(std::span<const uint8_t> bytes, int size) {
    Bytes b(static_cast<size_t>(size), 0);
    // The smaller of the two sizes bounds the copy: 5 bytes for a size of 9 leave bytes 5 to 8 at
    // 0.
    std::copy_n(bytes.begin(), std::min(bytes.size(), b.size()), b.begin());
    return b;
}

// A view into b, not a copy, so the put functions write straight into the record. subspan checks
// nothing: at + n must not exceed b.size().
std::span<uint8_t> field(Bytes& b, size_t at, size_t n) {
    return std::span<uint8_t>(b).subspan(at, n);
}
std::span<const uint8_t> field(const Bytes& b, size_t at, size_t n) {
    return std::span<const uint8_t>(b).subspan(at, n);
}

}  // namespace

void putTextField(std::span<uint8_t> dst, std::string_view text) {
    // Converting before cutting makes one byte one character, so the cut cannot split a UTF-8
    // sequence.
    const std::string bytes = toCp1252(text);
    std::fill(dst.begin(), dst.end(), static_cast<uint8_t>(' '));
    std::copy_n(bytes.begin(), std::min(bytes.size(), dst.size()), dst.begin());
}

std::string getTextField(std::span<const uint8_t> src) {
    // A field never written (a zeroed record) holds NUL bytes: they pad like blanks.
    size_t a = 0, b = src.size();
    while (a < b && (src[a] == ' ' || src[a] == 0)) ++a;
    while (b > a && (src[b - 1] == ' ' || src[b - 1] == 0)) --b;
    // Only the ends are trimmed, so a NUL between characters stays. In an all-blank field a meets
    // b and the result is empty.
    return fromCp1252(
        std::string(src.begin() + static_cast<long>(a), src.begin() + static_cast<long>(b)));
}

void putInt16(std::span<uint8_t> dst, int16_t value) {
    // Going through unsigned keeps the bit pattern of negative values: -1 is stored as FF FF, 258
    // as 02 01.
    const auto u = static_cast<uint16_t>(value);
    dst[0] = static_cast<uint8_t>(u & 0xFF);
    dst[1] = static_cast<uint8_t>(u >> 8);
}

int16_t getInt16(std::span<const uint8_t> src) {
    // The bytes combine as an int of 0 to 65535; the narrowing to 16 bits brings the sign back, so
    // FF FF gives 65535 and then -1.
    return static_cast<int16_t>(static_cast<uint16_t>(src[0] | (src[1] << 8)));
}

Bytes DrawRecord::encode() const {
    Bytes b(Size, 0);
    putInt16(field(b, 0, 2), DrawNumber);
    std::copy(Numbers.begin(), Numbers.end(), b.begin() + 2);
    return b;
}

DrawRecord DrawRecord::decode(std::span<const uint8_t> bytes) {
    // sized() returns exactly Size bytes, so this call recurses once at most. Bytes beyond Size
    // are ignored.
    if (bytes.size() < static_cast<size_t>(Size)) return decode(sized(bytes, Size));
    DrawRecord r;
    r.DrawNumber = getInt16(bytes.subspan(0, 2));
    std::copy_n(bytes.begin() + 2, 7, r.Numbers.begin());
    return r;
}

Bytes SavedGameRecord::encode() const {
    Bytes b(Size, 0);
    putTextField(field(b, 0, SetNameWidth), SetName);
    putTextField(field(b, 40, NumbersTextWidth), NumbersText);
    // 81 is the two text widths together, 40 + 41; the integer ends the 83 bytes.
    putInt16(field(b, 81, 2), Kind);
    return b;
}

SavedGameRecord SavedGameRecord::decode(std::span<const uint8_t> bytes) {
    const Bytes b = sized(bytes, Size);
    SavedGameRecord r;
    r.SetName = getTextField(field(b, 0, SetNameWidth));
    r.NumbersText = getTextField(field(b, 40, NumbersTextWidth));
    r.Kind = getInt16(field(b, 81, 2));
    return r;
}

Bytes StudyRecord::encode() const {
    Bytes b(Size, 0);
    putTextField(field(b, 0, StudyNameWidth), StudyName);
    b[40] = StudyGame;
    putInt16(field(b, 41, 2), OrderMatters);
    for (int d = 0; d < DivisionCount; ++d) {
        for (int k = 0; k < SlotCount; ++k) {
            // Slot by slot, 11 division bytes each: d = 2, k = 3 lands at 43 + 2 + 33 = 78, and
            // the last pair, d = 10, k = 80, at 933, the final byte of the record.
            b[static_cast<size_t>(43 + d + 11 * k)] = Divisions[d][k];
        }
    }
    return b;
}

StudyRecord StudyRecord::decode(std::span<const uint8_t> bytes) {
    const Bytes b = sized(bytes, Size);
    StudyRecord r;
    r.StudyName = getTextField(field(b, 0, StudyNameWidth));
    r.StudyGame = b[40];
    r.OrderMatters = getInt16(field(b, 41, 2));
    for (int d = 0; d < DivisionCount; ++d) {
        for (int k = 0; k < SlotCount; ++k) {
            r.Divisions[d][k] = b[static_cast<size_t>(43 + d + 11 * k)];
        }
    }
    return r;
}

Bytes MegaWheelRecord::encode() const {
    Bytes b(Size, 0);
    b[0] = WheelCode;
    std::copy(Positions.begin(), Positions.end(), b.begin() + 1);
    return b;
}

MegaWheelRecord MegaWheelRecord::decode(std::span<const uint8_t> bytes) {
    const Bytes b = sized(bytes, Size);
    MegaWheelRecord r;
    r.WheelCode = b[0];
    std::copy_n(b.begin() + 1, r.Positions.size(), r.Positions.begin());
    return r;
}

Bytes Quina1WheelRecord::encode() const {
    Bytes b(Size, 0);
    b[0] = PickCount;
    std::copy(Positions.begin(), Positions.end(), b.begin() + 1);
    return b;
}

Quina1WheelRecord Quina1WheelRecord::decode(std::span<const uint8_t> bytes) {
    const Bytes b = sized(bytes, Size);
    Quina1WheelRecord r;
    r.PickCount = b[0];
    std::copy_n(b.begin() + 1, r.Positions.size(), r.Positions.begin());
    return r;
}

Bytes Quina2WheelRecord::encode() const {
    Bytes b(Size, 0);
    b[0] = WheelCode;
    std::copy(Positions.begin(), Positions.end(), b.begin() + 1);
    return b;
}

Quina2WheelRecord Quina2WheelRecord::decode(std::span<const uint8_t> bytes) {
    const Bytes b = sized(bytes, Size);
    Quina2WheelRecord r;
    r.WheelCode = b[0];
    std::copy_n(b.begin() + 1, r.Positions.size(), r.Positions.begin());
    return r;
}

Bytes TrincaWheelRecord::encode() const {
    Bytes b(Size, 0);
    b[0] = WheelKind;
    b[1] = PickCount;
    // Two leading bytes here, so the four positions start at 2 and end the record at byte 5.
    std::copy(Positions.begin(), Positions.end(), b.begin() + 2);
    return b;
}

TrincaWheelRecord TrincaWheelRecord::decode(std::span<const uint8_t> bytes) {
    const Bytes b = sized(bytes, Size);
    TrincaWheelRecord r;
    r.WheelKind = b[0];
    r.PickCount = b[1];
    std::copy_n(b.begin() + 2, r.Positions.size(), r.Positions.begin());
    return r;
}

}  // namespace core
