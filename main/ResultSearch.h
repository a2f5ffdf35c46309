// The result viewers' reading of their files and the search of a Federal ticket.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {
class ListBox;
}

namespace mainwin {

// Rewinds the text file of that number and adds each of its lines to the list unchanged, in file
// order; a file that is not open adds nothing.
void listTextFile(ui::ListBox& list, int fileNumber);

// When the text file of that number was found at start-up but could not be read (it then reads
// as empty), says so in a notice naming it; nothing for a file that was read or is missing.
void tellUnreadableTextFile(int fileNumber);

// The key searched for the number typed: the whole ticket as NN.NNN (123 gives "00.123"), or the
// centena in at least three digits (7 gives "007", 1234 stays "1234").
std::string federalSearchKey(long long value, bool centena);

// The column of a Federal line from which the centena search reads: the last three digits of the
// first ticket stand in columns 30 to 32.
constexpr int CentenaFirstColumn = 30;

// Whether a Federal line holds the key: anywhere for a whole ticket; from column 30 on for a
// centena (the last three digits of one of the five tickets). A line too short to reach the
// columns searched holds nothing.
bool federalLineMatches(std::string_view line, std::string_view key, bool centena);

// The answer when no line holds the key.
std::string federalNotFound(const std::string& key, bool centena);

}  // namespace mainwin
