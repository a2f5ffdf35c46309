// The saved games file's operations.
#include "checking/SavedGames.h"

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

std::vector<std::string> listGroups() {
    std::vector<std::string> names;
    scan([&](long, const core::SavedGameRecord& r) {
        if (r.Kind == 0) names.push_back(r.SetName);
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
    core::RecordFile* file = savedFile();
    bool ok = true;
    std::vector<long> renamed;
    const bool read = scan([&](long n, core::SavedGameRecord& r) {
        if (!ok || r.SetName != oldName) return;
        r.SetName = newName;
        ok = file->writeRecord(n, r);
        if (ok) renamed.push_back(n);
    });
    if (read && ok) return SaveResult::Done;
    // A rename that stopped half-way gives the records it changed their old name back, so the
    // group is not split between two names.
    for (long n : renamed) {
        core::SavedGameRecord r;
        if (file->readRecord(n, r)) {
            r.SetName = oldName;
            file->writeRecord(n, r);
        }
    }
    return SaveResult::Failed;
}

namespace {

SaveResult deleteWhere(const std::function<bool(const core::SavedGameRecord&)>& drop) {
    if (!savedFile()) return SaveResult::Failed;
    const bool ok = core::files().deleteRecords(
        core::FileNo::SavedGames, ScratchName, [&](const core::Bytes& bytes) {
            core::common().SavedGameBuffer = core::SavedGameRecord::decode(bytes);
            return !drop(core::common().SavedGameBuffer);
        });
    return ok ? SaveResult::Done : SaveResult::Failed;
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
