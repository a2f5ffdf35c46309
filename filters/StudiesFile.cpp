// The operations on "estudos.dat".
#include "filters/StudiesFile.h"

#include "core/Common.h"
#include "core/FileCheck.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/Text.h"

namespace filters {
namespace {

// Null while file 322 is not open, which lets the operations below answer 0, false or Failed
// instead of reaching for a file that isn't there.
core::RecordFile* studiesFile() {
    core::Files& files = core::files();
    return files.isOpen(core::FileNo::Studies) ? &files.record(core::FileNo::Studies) : nullptr;
}

// Every stored record in order through StudyBuffer; stops when visit returns false. Returns the
// number of the record at which it stopped, 0 when it went through all of them.
template <class Visit>
long scan(Visit visit) {
    // The visitor sees a shared buffer, not a copy: when it returns false, the record it stopped
    // at is still in StudyBuffer, and findStudy hands its match to callers that way. A visitor
    // must not start another scan, which would overwrite the record it is looking at.
    core::RecordFile* file = studiesFile();
    if (!file) return 0;
    core::StudyRecord& buffer = core::common().StudyBuffer;
    const long count = file->count();
    for (long n = 1; n <= count; ++n) {
        if (!file->readRecord(n, buffer)) break;
        if (!visit(buffer)) return n;
    }
    return 0;
}

// The leading digits of a token, or -1 when they spell a number above 255.
int tokenValue(std::string_view token) {
    // The limit is tested after each digit, so a very long number returns -1 before the int can
    // overflow. "12a" gives 12, "abc" gives 0, "255" gives 255 and "256" gives -1.
    int value = 0;
    for (char c : token) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > 255) return -1;
    }
    return value;
}

}  // namespace

// The views point into the caller's text, which has to outlive them. Only the blank separates: a
// tab stays inside its token. "05  17 " gives "05" and "17".
std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (true) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        at = end;
    }
    return out;
}

// A gap ends the count: with numbers in divisions 0 and 2 but none in 1, the answer is 1, and a
// run of the study leaves division 2 out.
int divisionCount(const core::StudyRecord& study) {
    for (int d = 0; d < 10; ++d)
        if (study.Divisions[d][0] == 0) return d;
    return 10;
}

// Encoding and decoding a scratch record yields the name just as a later read of the file will, so
// appendStudy compares like with like.
std::string storedStudyName(std::string_view typed) {
    core::StudyRecord r;
    r.StudyName = core::trim(typed);
    return core::StudyRecord::decode(r.encode()).StudyName;
}

std::vector<std::string> studyNames(int game) {
    std::vector<std::string> names;
    scan([&](const core::StudyRecord& r) {
        if (r.StudyGame == game) names.push_back(core::trim(r.StudyName));
        return true;
    });
    return names;
}

// The visitor returns false on the match, which ends the scan there and makes the record number
// the result.
long findStudy(std::string_view name) {
    const std::string wanted = core::trim(name);
    // A record of no known game is no study (the lists of studies leave it out too).
    return scan([&](const core::StudyRecord& r) {
        return !core::validStudy(r) || core::trim(r.StudyName) != wanted;
    });
}

StudyResult appendStudy(std::string_view name, int game, bool orderMatters) {
    const std::string stored = storedStudyName(name);
    if (stored.empty()) return StudyResult::NoName;
    // This search runs through StudyBuffer, so it has to come before the new record is built in
    // that same buffer.
    if (findStudy(stored) != 0) return StudyResult::NameTaken;
    core::RecordFile* file = studiesFile();
    if (!file) return StudyResult::Failed;
    core::StudyRecord& buffer = core::common().StudyBuffer;
    // Starts from an empty record so that no division of the study last read slips into the new
    // one.
    buffer = core::StudyRecord{};
    buffer.StudyName = stored;
    buffer.StudyGame = static_cast<uint8_t>(game);
    // -1 stands for true; the readers test for any value other than 0.
    buffer.OrderMatters = orderMatters ? -1 : 0;
    // Records count from 1, so count + 1 is the place just after the last one.
    return file->writeRecord(file->count() + 1, buffer) ? StudyResult::Done : StudyResult::Failed;
}

// The caller fills StudyBuffer first and must not call findStudy or studyNames in between, as both
// read records into it.
bool rewriteStudy(long n) {
    return studiesFile() && core::files().rewriteRecord(core::FileNo::Studies, n,
                                                        core::common().StudyBuffer.encode());
}

bool deleteStudy(std::string_view name) {
    if (!studiesFile()) return false;
    const std::string dropped = core::trim(name);
    return core::files().deleteRecords(
        core::FileNo::Studies, StudiesScratchName, [&](const core::Bytes& bytes) {
            core::common().StudyBuffer = core::StudyRecord::decode(bytes);
            // True keeps the record. There is no validStudy test here, unlike in findStudy, so a
            // record of no known game that bears the name is dropped too.
            return core::trim(core::common().StudyBuffer.StudyName) != dropped;
        });
}

std::string divisionText(const core::StudyRecord& study, int division) {
    std::string text;
    for (int k = 0; k < 80; ++k) {
        const int v = study.Divisions[division][k];
        // A 0 marks an unused slot and can't be shown as a number; slots 5, 0, 17 give "05 17".
        if (v == 0) continue;
        if (!text.empty()) text += ' ';
        text += core::ZeroPad(std::to_string(v), 2);
    }
    return text;
}

std::optional<DivisionFault> findDivisionFault(const std::array<std::string, 10>& boxes,
                                               int highest) {
    for (int d = 0; d < 10; ++d) {
        const std::vector<std::string_view> numbers = tokens(boxes[d]);
        // The count is tested before the values, so a box with 81 tokens is reported as too many
        // even if one of them is also too high.
        if (numbers.size() > 80)
            return DivisionFault{d, true, {}, static_cast<int>(numbers.size())};
        for (std::string_view token : numbers) {
            const int value = tokenValue(token);
            // tokenValue's -1 is a number above 255, hence above the highest too. With a highest
            // of 60, "60" passes and "61" is the fault.
            if (value < 0 || value > highest) return DivisionFault{d, false, std::string(token), 0};
        }
    }
    return std::nullopt;
}

void parseDivisions(const std::array<std::string, 10>& boxes, core::StudyRecord& study) {
    for (int d = 0; d < 10; ++d) {
        auto& slots = study.Divisions[d];
        // Clears the slots first, or a box that became shorter would keep numbers from its earlier
        // contents.
        for (int k = 0; k < 80; ++k) slots[k] = 0;
        int m = 0;
        for (std::string_view token : tokens(boxes[d])) {
            // m counts stored values, not tokens, so a token left out for its size uses up no
            // slot.
            if (m == 80) break;
            const int value = tokenValue(token);
            // "17 05 300" stores 17 and 5 with m = 2, and the ordering below turns them into 5,
            // 17.
            if (value >= 0) slots[m++] = static_cast<uint8_t>(value);
        }
        // The exchange order: slot t takes the smaller of itself and every later slot.
        for (int t = 0; t < m; ++t)
            for (int q = t + 1; q < m; ++q)
                if (slots[t] > slots[q]) std::swap(slots[t], slots[q]);
    }
}

}  // namespace filters
