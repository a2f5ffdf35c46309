// The start-up check of the record files that hold the user's own work: the four draw files,
// "jogos.dat" and "estudos.dat".
//
// A file is damaged when its size is not a whole number of records, or when a whole record is
// not one the readers use (a draw with a number outside its game, a saved game of an unknown
// Kind, a study of an unknown game): the readers skip such bytes, and a later change of the file
// may drop them (a deletion rewrites only whole records) or write over them (a new record goes
// to length div L + 1, over a partial tail). So a damaged file is copied as it stands beside
// itself at start-up, before any change can reach it, and the user is told which file, what was
// found and where the copy is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Files.h"
#include "core/Records.h"

namespace core {

// The test of a usable record, the one every reader of the file applies. A draw: validDraw
// (Draws.h).
// A record of "jogos.dat": a group head (Kind 0) or a bet of one of the four games (Kind 1 to 4).
bool validSavedGame(const SavedGameRecord& record);
// A study of "estudos.dat": StudyGame 0 (Mega Sena) to 3 (Trinca).
bool validStudy(const StudyRecord& study);

// What the check found in one record file.
struct FileDamage {
    int number = 0;           // the file number
    std::string name;         // "msena.dat"
    bool unreadable = false;  // open, but its bytes could not be read
    int64_t size = 0;         // bytes in the file
    long unusable = 0;        // whole records before the last usable one that no reader uses
    long firstUnusable = 0;   // the number (from 1) of the first of them
    // Bytes after the last usable record: unusable whole records and a partial record at the
    // end (the whole file when no record is usable).
    int64_t tail = 0;
    std::string copy;  // the name of the copy beside the file; "" when none could be made

    bool damaged() const { return unreadable || unusable > 0 || tail > 0; }
};

// Which of the data files the check looks at: the draw files, "jogos.dat", "estudos.dat".
bool isCheckedFile(int number);

// The check of the bytes of file `number` (a checked file), named `name`.
FileDamage checkRecordBytes(int number, const std::string& name, std::string_view bytes);

// Checks every checked file that stands open in `files` (one that could not be opened is told by
// the start-up already) and keeps a copy of each damaged one as it stands, in the data folder,
// named as the file with ".danificado" after it; when that name holds other bytes already (a
// copy of an earlier damage), ".danificado.2", ".danificado.3" and so on. A copy that holds the
// same bytes is used as it is, so that a file that stays damaged is copied once; so is the newest
// copy for a file of whole records (its damaged records are never dropped by the program's
// writes, only a partial record at its end is). Returns the damaged files in their opening
// order, each with the name of its copy ("" when it could not be made: the file system refused,
// or no free name was left). A file left without a copy (or that could not be read) takes no
// change until its copy can be made: each change tries the copy first, and is refused (the file
// left whole) while it fails (see RecordFile::setBeforeChange).
std::vector<FileDamage> checkDataFiles(Files& files);

// The notice of the damaged files (empty when there are none): one paragraph a file, saying what
// was found and where the copy is.
std::string damageNotice(const std::vector<FileDamage>& damaged);

}  // namespace core
