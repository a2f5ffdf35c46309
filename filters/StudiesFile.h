// The user's own studies in "estudos.dat" (file number 322, open for the whole run): one
// StudyRecord per study, in the order of creation, names unique over all four games. Every
// operation reads the file as it stands, each stored record once in record order, through
// StudyBuffer; names are compared without their blanks at both ends and with exact case.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Records.h"

namespace filters {

// The scratch copy through which a deletion rewrites the file.
inline constexpr const char* StudiesScratchName = "estudosc.dat";

// The number of divisions a study uses: the lowest division 0 to 9 whose slot 0 holds 0, or 10.
int divisionCount(const core::StudyRecord& study);

// The name that a typed name is stored and compared as: trimmed, cut to its 40 characters and
// trimmed again, characters that code page 1252 lacks as "?".
std::string storedStudyName(std::string_view typed);

// ListStudyNames: the names of the stored studies of game 0 to 3, in record order.
std::vector<std::string> studyNames(int game);

// FindStudy: the number (from 1) of the first stored study (a record of a known game, see
// core::validStudy) whose name equals `name`, that record left in StudyBuffer; 0 when none has
// it (StudyBuffer then holds whatever the scan left).
long findStudy(std::string_view name);

enum class StudyResult {
    Done,
    NameTaken,  // another study, of any game, already carries the name
    NoName,     // the name is empty or all blanks
    Failed,     // the file refused the write; a deletion left the old file whole
};

// AppendStudy: a new study with no numbers in its divisions, written as the new last record and
// left in StudyBuffer.
StudyResult appendStudy(std::string_view name, int game, bool orderMatters);

// RewriteStudy's write: StudyBuffer back at record number n, through the scratch file, so that
// a failure leaves the old record (and every other) whole.
bool rewriteStudy(long n);

// DeleteStudy's rewrite: every record but the one named `name` copied, in order, to the scratch
// file, which then takes the file's name and is opened again under number 322.
bool deleteStudy(std::string_view name);

// The numbers of a division box or a bet as typed: its maximal runs of non-blank characters.
std::vector<std::string_view> tokens(std::string_view text);

// A division's numbers as the editor shows them: the non-zero values of slots 0 to 79 in slot
// order, each as two digits, single blanks between ("05 17 23"; "" for none).
std::string divisionText(const core::StudyRecord& study, int division);

// The division boxes read into divisions 0 to 9, slots 0 to 79 of `study` (the others keep what
// they hold): each box's blank-separated tokens in order, each token's leading digits as its
// number (a token without digits stores 0), then each division ordered ascending. Repeats stay.
// A division has room for 80 numbers (further tokens are left out); a number above 255 does not
// fit a byte and is left out.
void parseDivisions(const std::array<std::string, 10>& boxes, core::StudyRecord& study);

// What "&Gravar Modificações" refuses in the division boxes: a number above the study's game's
// highest (one that does not fit a byte included), or more numbers than a division's 80 slots.
struct DivisionFault {
    int division = 0;  // 0 to 9
    bool tooMany = false;
    std::string number;  // the token above the highest, as typed (when !tooMany)
    int count = 0;       // the box's count of numbers (when tooMany)
};

// The first fault of the boxes, in division order, for a game whose highest number is
// `highest`; nullopt when the boxes can be stored as typed. Tokens without leading digits store 0
// and are not refused.
std::optional<DivisionFault> findDivisionFault(const std::array<std::string, 10>& boxes,
                                               int highest);

}  // namespace filters
