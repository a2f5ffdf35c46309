// The record layouts of the four read-only wheel tables and their reading and writing.
// Every row is one card: a selector of its wheel and 1-based positions into the picks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelvora::wheels {

// One row of "bolmega.dat", 8 bytes: wheel code 1 (quadra if 6, growing), 2 (quina if 6,
// growing), 100 + n (quadra if 4) or 200 + n (quina if 5) for exactly n picks; six
// positions, the sixth the largest; the last byte is not read and is written 0.
struct MegaWheelRecord {
  std::uint8_t WheelCode = 0;
  std::uint8_t Positions[7] = {};
};

// One row of "bolquina.dat", 7 bytes: the pick count (5 to 40) and five positions; the last
// byte is not read and is written 0.
struct Quina1WheelRecord {
  std::uint8_t PickCount = 0;
  std::uint8_t Positions[6] = {};
};

// One row of "bolquin2.dat", 10 bytes: wheel code 100 x guarantee + pick count (guarantee 0
// terno, 1 quadra, 2 quina) and up to nine positions, 0 marking an empty slot.
struct Quina2WheelRecord {
  std::uint8_t WheelCode = 0;
  std::uint8_t Positions[9] = {};
};

// One row of "boltrin.dat", 6 bytes: the wheel kind (0 to 3), the pick count (4 to 25) and
// three positions in the card's order (repeated in kinds 2 and 3); the last byte is not read.
struct TrincaWheelRecord {
  std::uint8_t WheelKind = 0;
  std::uint8_t PickCount = 0;
  std::uint8_t Positions[4] = {};
};

static_assert(sizeof(MegaWheelRecord) == 8);
static_assert(sizeof(Quina1WheelRecord) == 7);
static_assert(sizeof(Quina2WheelRecord) == 10);
static_assert(sizeof(TrincaWheelRecord) == 6);

// A card as its positions (1-based), in the order the row lists them.
using Card = std::vector<int>;

// The rows of a table in file order; reading fails (throws std::runtime_error) on a missing
// file or a length that is not a whole number of records.
std::vector<MegaWheelRecord> readMegaTable(const std::string& path);
std::vector<Quina1WheelRecord> readQuina1Table(const std::string& path);
std::vector<Quina2WheelRecord> readQuina2Table(const std::string& path);
std::vector<TrincaWheelRecord> readTrincaTable(const std::string& path);

void writeMegaTable(const std::string& path, const std::vector<MegaWheelRecord>& rows);
void writeQuina1Table(const std::string& path, const std::vector<Quina1WheelRecord>& rows);
void writeQuina2Table(const std::string& path, const std::vector<Quina2WheelRecord>& rows);
void writeTrincaTable(const std::string& path, const std::vector<TrincaWheelRecord>& rows);

// The cards of one wheel, as the windows take them: the rows with that selector in file
// order (for the growing Mega Sena codes 1 and 2, the rows whose sixth position is at most n).
std::vector<Card> megaWheel(const std::vector<MegaWheelRecord>& rows, int code, int picks);
std::vector<Card> quina1Wheel(const std::vector<Quina1WheelRecord>& rows, int picks);
std::vector<Card> quina2Wheel(const std::vector<Quina2WheelRecord>& rows, int guarantee, int picks);
std::vector<Card> trincaWheel(const std::vector<TrincaWheelRecord>& rows, int kind, int picks);

}  // namespace zelvora::wheels
