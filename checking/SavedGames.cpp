// The saved games file's operations.
#include "checking/SavedGames.h"

#include <algorithm>
#include <array>
#include <functional>

#include "core/Common.h"
#include "core/Files.h"
#include "core/Text.h"

namespace checking {

namespace {

constexpr const char* ScratchName = "jogosc.dat";

core::RecordFile* savedFile() {
    core::Files& files = core::files();
    return files.isOpen(core::FileNo::SavedGames) ? &files.record(core::FileNo::SavedGames)
                                                  : nullptr;
}

// Visits every stored record in record order, each read into SavedGameBuffer; false when the
// file is not open or a read fails.
template <class Visit>
bool scan(Visit&& visit) {
    core::RecordFile* file = savedFile();
    if (!file) return false;
    core::SavedGameRecord& buffer = core::common().SavedGameBuffer;
    const long count = file->count();
    for (long n = 1; n <= count; ++n) {
        if (!file->readRecord(n, buffer)) return false;
        visit(n, buffer);
    }
    return true;
}

// As the field would read back: cut to its width in 1252 bytes, trimmed.
std::string asStored(std::string_view text, int width) {
    return core::trim(core::fromCp1252(core::leftChars(core::toCp1252(core::trim(text)), width)));
}

// Gives every record named `from` the name `to`, each where it stands: the whole file is written
// to the scratch file beside it, the other records byte for byte, and the scratch file then takes
// the file's place in one rename, so a failure at any step leaves the old file whole and a group
// never ends up split between two names.
bool rewriteNames(const std::string& from, const std::string& to) {
    if (!savedFile()) return false;
    core::SavedGameRecord& buffer = core::common().SavedGameBuffer;
    // The new names stand once this is true; a file that cannot be opened again is told by
    // savedGamesOpen().
    return core::files().editRecords(core::FileNo::SavedGames, ScratchName,
                                     [&](long, core::Bytes& bytes) {
                                         buffer = core::SavedGameRecord::decode(bytes);
                                         if (buffer.SetName == from) {
                                             buffer.SetName = to;
                                             bytes = buffer.encode();
                                         }
                                         return true;
                                     });
}

// The result of a change that was made: whether the file is open again after it.
SaveResult made() { return savedGamesOpen() ? SaveResult::Done : SaveResult::DoneNotReopened; }

// The sort key of a name: its code page 1252 bytes, each letter lower case and without its
// accent.
std::string foldedName(std::string_view name) {
    static const std::array<char, 256> fold = [] {
        std::array<char, 256> t{};
        for (int i = 0; i < 256; ++i) t[i] = static_cast<char>(i >= 'A' && i <= 'Z' ? i + 32 : i);
        const std::pair<const char*, char> accented[] = {
            {"áàâãäåÁÀÂÃÄÅ", 'a'}, {"éèêëÉÈÊË", 'e'}, {"íìîïÍÌÎÏ", 'i'}, {"óòôõöøÓÒÔÕÖØ", 'o'},
            {"úùûüÚÙÛÜ", 'u'},     {"çÇ", 'c'},       {"ñÑ", 'n'},       {"ýÿÝŸ", 'y'},
        };
        for (const auto& [letters, base] : accented)
            for (unsigned char ch : core::toCp1252(letters)) t[ch] = base;
        return t;
    }();
    std::string key;
    for (unsigned char ch : core::toCp1252(name)) key.push_back(fold[ch]);
    return key;
}

bool nameTaken(const std::string& name, bool& readFailed) {
    bool taken = false;
    readFailed = !scan([&](long, const core::SavedGameRecord& r) {
        if (r.SetName == name) taken = true;
    });
    return taken;
}

}  // namespace

std::string storedGroupName(std::string_view typed) {
    return asStored(typed, core::SavedGameRecord::SetNameWidth);
}

std::string storedNumbersText(std::string_view numbers) {
    return asStored(numbers, core::SavedGameRecord::NumbersTextWidth);
}

std::vector<core::SavedGameRecord> savedGames() {
    std::vector<core::SavedGameRecord> all;
    scan([&](long, const core::SavedGameRecord& r) { all.push_back(r); });
    return all;
}

bool savedGamesOpen() { return savedFile() != nullptr; }

bool groupNameBefore(std::string_view a, std::string_view b) {
    const std::string ka = foldedName(a), kb = foldedName(b);
    if (ka != kb) return ka < kb;
    return a < b;
}

std::vector<std::string> listGroups() {
    std::vector<std::string> names;
    scan([&](long, const core::SavedGameRecord& r) {
        if (r.Kind == 0) names.push_back(r.SetName);
    });
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return groupNameBefore(a, b);
    });
    return names;
}

bool hasAnyGroup() {
    bool found = false;
    scan([&](long, const core::SavedGameRecord& r) {
        if (r.Kind == 0) found = true;
    });
    return found;
}

std::vector<std::string> betsOf(std::string_view group, int kind) {
    const std::string name = core::trim(group);
    std::vector<std::string> bets;
    scan([&](long, const core::SavedGameRecord& r) {
        if (r.Kind == kind && r.SetName == name) bets.push_back(r.NumbersText);
    });
    return bets;
}

std::array<std::vector<std::string>, 5> betsOfGroup(std::string_view group) {
    const std::string name = core::trim(group);
    std::array<std::vector<std::string>, 5> bets;
    scan([&](long, const core::SavedGameRecord& r) {
        if (r.Kind >= 1 && r.Kind <= 4 && r.SetName == name) bets[r.Kind].push_back(r.NumbersText);
    });
    return bets;
}

bool appendSavedGame(const core::SavedGameRecord& record) {
    core::RecordFile* file = savedFile();
    core::common().SavedGameBuffer = record;
    return file && file->appendRecord(record);
}

bool appendSavedGames(const std::vector<core::SavedGameRecord>& records, long* stored) {
    core::RecordFile* file = savedFile();
    if (stored) *stored = 0;
    if (!file) return false;
    if (!records.empty()) core::common().SavedGameBuffer = records.back();
    const long before = file->count();
    const bool ok = file->appendRecords(records);
    if (stored) *stored = ok ? static_cast<long>(records.size()) : file->count() - before;
    return ok;
}

SaveResult createGroup(std::string_view typed) {
    const std::string name = storedGroupName(typed);
    bool readFailed = false;
    if (nameTaken(name, readFailed)) return SaveResult::NameTaken;
    if (readFailed) return SaveResult::Failed;
    return appendSavedGame({name, "", 0}) ? SaveResult::Done : SaveResult::Failed;
}

SaveResult renameGroup(std::string_view oldTyped, std::string_view newTyped) {
    const std::string oldName = core::trim(oldTyped);
    const std::string newName = storedGroupName(newTyped);
    bool readFailed = false;
    if (nameTaken(newName, readFailed)) return SaveResult::NameTaken;
    if (readFailed) return SaveResult::Failed;
    return rewriteNames(oldName, newName) ? made() : SaveResult::Failed;
}

namespace {

SaveResult deleteWhere(const std::function<bool(const core::SavedGameRecord&)>& drop) {
    if (!savedFile()) return SaveResult::Failed;
    const bool ok = core::files().deleteRecords(
        core::FileNo::SavedGames, ScratchName, [&](const core::Bytes& bytes) {
            core::common().SavedGameBuffer = core::SavedGameRecord::decode(bytes);
            return !drop(core::common().SavedGameBuffer);
        });
    return ok ? made() : SaveResult::Failed;
}

}  // namespace

SaveResult deleteGroup(std::string_view group) {
    const std::string name = core::trim(group);
    return deleteWhere([&](const core::SavedGameRecord& r) { return r.SetName == name; });
}

SaveResult deleteBet(std::string_view group, int kind, std::string_view numbers) {
    const std::string name = core::trim(group);
    const std::string bet = core::trim(numbers);
    return deleteWhere([&](const core::SavedGameRecord& r) {
        return r.SetName == name && r.Kind == kind && r.NumbersText == bet;
    });
}

bool hasEqualBet(std::string_view group, int kind, std::string_view numbers) {
    const std::string name = core::trim(group);
    const std::string bet = core::trim(numbers);
    bool found = false;
    scan([&](long, const core::SavedGameRecord& r) {
        if (r.Kind == kind && r.SetName == name && r.NumbersText == bet) found = true;
    });
    return found;
}

}  // namespace checking
