// The operations on the saved games "jogos.dat" (file number 100): named groups of bets, each a
// header record (Kind 0) and the bets of Kind 1 Mega Sena to 4 Trinca carrying the group's name.
//
// Every operation reads the file as it stands, every stored record once in record order, through
// SavedGameBuffer. Names and numbers are compared trimmed and with exact case. A group name is
// first made into the name it will read back as (trimmed, cut to its 40 characters and trimmed
// again, characters that code page 1252 lacks as "?"), so two typed names that would be stored
// alike are one name, and no two headers ever carry the same stored name.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Records.h"

namespace checking {

// The name that a typed group name is stored and compared as.
std::string storedGroupName(std::string_view typed);
// The numbers text that a bet's numbers are stored as (trimmed, cut to 41 characters, trimmed).
std::string storedNumbersText(std::string_view numbers);

// The outcome of a change of the file.
enum class SaveResult {
    Done,
    NameTaken,  // the group name is already stored, as a group or on any record
    Failed,     // the file could not be read or written; a deletion left the old file whole
    // The change is made, but the file it replaced could not be opened again; every later access
    // tries to open it again (savedGamesOpen()).
    DoneNotReopened,
};

// Whether "jogos.dat" stands open, after trying to open it again when a replacement left it
// closed.
bool savedGamesOpen();

// The order of group lists: alphabetical, ignoring case and accents (the Portuguese letters of
// code page 1252: "Ágata" with the a's, "Çedilha" with the c's), names equal so far in exact
// byte order. Names are still compared with their exact case everywhere else.
bool groupNameBefore(std::string_view a, std::string_view b);

// Every stored record, in record order.
std::vector<core::SavedGameRecord> savedGames();

// The group names (each header once), in groupNameBefore order.
std::vector<std::string> listGroups();
// Whether at least one group header is stored.
bool hasAnyGroup();
// The numbers of the bets of one group and game (Kind 1 to 4), in record order.
std::vector<std::string> betsOf(std::string_view group, int kind);

// The numbers of every bet of one group, by Kind ([1] Mega Sena to [4] Trinca), in record order,
// from one scan.
std::array<std::vector<std::string>, 5> betsOfGroup(std::string_view group);

// Appends one record at record number (length div 83) + 1, through the scratch file
// "jogosc.dat" as every append is (see core::RecordFile::appendAll).
bool appendSavedGame(const core::SavedGameRecord& record);
// Appends the records, in order, all or none, through the scratch file "jogosc.dat" and a
// rename, so that not even a crash leaves part of them: false when the file could not take
// them, which then holds none of them; `stored` (when given) gets how many of them stand in
// the file afterwards (all, or 0 unless the folder could not be pushed to the disk after the
// rename and the file could not be cut back either).
bool appendSavedGames(const std::vector<core::SavedGameRecord>& records, long* stored = nullptr);

// A new group: refused when the stored name equals the name of any record.
SaveResult createGroup(std::string_view name);
// Gives every record of group `oldName` the name `newName`, each at its own record number, through
// the scratch file "jogosc.dat" (the file is replaced whole or not at all); refused when the new
// name equals the name of any record (its own included).
SaveResult renameGroup(std::string_view oldName, std::string_view newName);
// Deletes the group with every bet of it, through the scratch file "jogosc.dat".
SaveResult deleteGroup(std::string_view name);
// Deletes every bet of the group and game whose numbers equal `numbers`, through the scratch file.
SaveResult deleteBet(std::string_view group, int kind, std::string_view numbers);
// Whether the group holds a bet of that game with these numbers.
bool hasEqualBet(std::string_view group, int kind, std::string_view numbers);

}  // namespace checking
