/*
 * Loads whole wheel tables from binary files into memory, writes them back in the same byte
 * layout, and picks single wheels out of loaded rows. One pair of templates does the file work for
 * the four record types. The selectors touch no file: they scan the rows passed in and return an
 * empty list when nothing matches.
 */
#include "wheels/WheelRecords.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zelvora::wheels {

namespace {

// The file size alone decides the row count: with 7-byte records, 21 bytes give three rows and 20
// bytes throw. An empty file gives an empty table.
template <class Record> std::vector<Record> readTable(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() % sizeof(Record) != 0)
    throw std::runtime_error(path + " is not a whole number of records");
  std::vector<Record> rows(bytes.size() / sizeof(Record));
  // Copying raw bytes works because the records hold only single-byte fields, so padding and byte
  // order play no part.
  for (std::size_t i = 0; i < rows.size(); ++i)
    std::copy_n(bytes.data() + i * sizeof(Record), sizeof(Record), reinterpret_cast<char*>(&rows[i]));
  return rows;
}

template <class Record> void writeTable(const std::string& path, const std::vector<Record>& rows) {
  // Opening truncates, so the old table is gone before the first row is written.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path);
  for (const Record& r : rows) out.write(reinterpret_cast<const char*>(&r), sizeof(Record));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Zero slots are skipped, so 1 2 3 4 5 6 0 0 0 becomes a six-number card.
Card cardOf(const std::uint8_t* positions, int slots) {
  Card c;
  for (int i = 0; i < slots; ++i)
    if (positions[i] != 0) c.push_back(positions[i]);
  return c;
}

}  // namespace

std::vector<MegaWheelRecord> readMegaTable(const std::string& path) { return readTable<MegaWheelRecord>(path); }
std::vector<Quina1WheelRecord> readQuina1Table(const std::string& path) { return readTable<Quina1WheelRecord>(path); }
std::vector<Quina2WheelRecord> readQuina2Table(const std::string& path) { return readTable<Quina2WheelRecord>(path); }
std::vector<TrincaWheelRecord> readTrincaTable(const std::string& path) { return readTable<TrincaWheelRecord>(path); }

void writeMegaTable(const std::string& path, const std::vector<MegaWheelRecord>& rows) { writeTable(path, rows); }
void writeQuina1Table(const std::string& path, const std::vector<Quina1WheelRecord>& rows) { writeTable(path, rows); }
void writeQuina2Table(const std::string& path, const std::vector<Quina2WheelRecord>& rows) { writeTable(path, rows); }
void writeTrincaTable(const std::string& path, const std::vector<TrincaWheelRecord>& rows) { writeTable(path, rows); }

// The sixth position is the largest, so testing it alone bounds the whole card: with code 1 and 8
// picks, a card ending in 9 is left out.
std::vector<Card> megaWheel(const std::vector<MegaWheelRecord>& rows, int code, int picks) {
  std::vector<Card> cards;
  for (const auto& r : rows)
    if (r.WheelCode == code && r.Positions[5] <= picks) cards.push_back(Card(r.Positions, r.Positions + 6));
  return cards;
}

std::vector<Card> quina1Wheel(const std::vector<Quina1WheelRecord>& rows, int picks) {
  std::vector<Card> cards;
  for (const auto& r : rows)
    if (r.PickCount == picks) cards.push_back(Card(r.Positions, r.Positions + 5));
  return cards;
}

// Guarantee 1 with 12 picks selects code 112. Picks must stay below 100, or the code runs into the
// next guarantee's range.
std::vector<Card> quina2Wheel(const std::vector<Quina2WheelRecord>& rows, int guarantee, int picks) {
  std::vector<Card> cards;
  for (const auto& r : rows)
    if (r.WheelCode == 100 * guarantee + picks) cards.push_back(cardOf(r.Positions, 9));
  return cards;
}

// Positions are copied as stored, so repeated ones stay in the card.
std::vector<Card> trincaWheel(const std::vector<TrincaWheelRecord>& rows, int kind, int picks) {
  std::vector<Card> cards;
  for (const auto& r : rows)
    if (r.WheelKind == kind && r.PickCount == picks) cards.push_back(Card(r.Positions, r.Positions + 3));
  return cards;
}

}  // namespace zelvora::wheels
