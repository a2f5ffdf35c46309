/*
 * Keeps the program's data files open in one table, each under a fixed number, and routes reads
 * and changes to them. openDataFiles fills the table from a fixed list, opening each entry as a
 * record file, a read-only table or a text file. Callers then fetch a file by number through
 * record or text. Changes to whole records are handed to the RecordFile together with a scratch
 * path. Closing a number destroys its file object, so a reference fetched earlier must not be used
 * after that.
 */
#include "core/Files.h"

#include <algorithm>
#include <stdexcept>

namespace core {

// A record length of 0 marks a text file. The order of the rows is the order in which the files
// are opened and checked.
const std::array<DataFileSpec, 17>& dataFiles() {
    static const std::array<DataFileSpec, 17> table{{
        {FileNo::MegaDraws, "msena.dat", 9},
        {FileNo::SuperDraws, "ssena.dat", 9},
        {FileNo::QuinaDraws, "quina.dat", 9},
        {FileNo::Esportiva, "esporte.dat", 0},
        {FileNo::Federal, "federal.dat", 0},
        {FileNo::TrincaDraws, "trinca.dat", 9},
        {FileNo::MegaDetails, "megasena.dat", 0},
        {FileNo::TrincaDetails, "trincad.dat", 0},
        {FileNo::DuplaDetails, "novassen.dat", 0},
        {FileNo::SuperDetails, "ssenad.dat", 0},
        {FileNo::QuinaDetails, "quinad.dat", 0},
        {FileNo::SavedGames, "jogos.dat", 83},
        {FileNo::Studies, "estudos.dat", 934},
        {FileNo::MegaWheels, "bolmega.dat", 8},
        {FileNo::Quina1Wheels, "bolquina.dat", 7},
        {FileNo::Quina2Wheels, "bolquin2.dat", 10},
        {FileNo::TrincaWheels, "boltrin.dat", 6},
    }};
    return table;
}

bool isShippedTable(int number) {
    return number == FileNo::MegaWheels || number == FileNo::Quina1Wheels ||
           number == FileNo::Quina2Wheels || number == FileNo::TrincaWheels;
}

Files::Files(FileSystem& fs) : fs_(&fs) {}

Files::~Files() = default;

void Files::useFileSystem(FileSystem& fs) {
    // The open files were built on the old file system, so they go before the pointer changes.
    // Only the pointer is kept: the new file system must outlive its use here.
    closeAll();
    fs_ = &fs;
}

bool Files::openDataFiles(const std::string& folder) {
    closeAll();
    folder_ = folder;
    missing_.clear();
    bool ok = true;
    for (const DataFileSpec& spec : dataFiles()) {
        if (isShippedTable(spec.number)) {
            openReadOnlyRecord(spec.number, spec.name, spec.recordLength);
        } else if (spec.recordLength > 0) {
            // openRecord stands before "&& ok" so that it runs even after an earlier failure: if
            // "msena.dat" cannot be opened, the rest still are, and the result is false. Missing
            // text files and read-only tables do not affect the result.
            ok = openRecord(spec.number, spec.name, spec.recordLength) && ok;
        } else if (!openText(spec.number, spec.name)) {
            missing_.push_back(spec.name);
        }
    }
    return ok;
}

bool Files::openRecord(int number, const std::string& name, int recordLength) {
    // Whatever held the number is closed first, so after a failed open the number has no entry at
    // all.
    close(number);
    auto file = std::make_unique<RecordFile>(*fs_, pathOf(name), recordLength);
    if (!file->open()) return false;
    Entry& e = open_[number];
    e.record = std::move(file);
    e.order = nextOrder_++;
    return true;
}

bool Files::openReadOnlyRecord(int number, const std::string& name, int recordLength) {
    close(number);
    auto file = std::make_unique<RecordFile>(*fs_, pathOf(name), recordLength);
    if (!file->openReadOnly()) return false;
    Entry& e = open_[number];
    e.record = std::move(file);
    e.order = nextOrder_++;
    return true;
}

bool Files::openText(int number, const std::string& name) {
    close(number);
    auto file = std::make_unique<TextFile>(*fs_, pathOf(name));
    const bool found = file->open();
    // A missing text file stays under its number and reads as empty.
    Entry& e = open_[number];
    e.text = std::move(file);
    e.order = nextOrder_++;
    return found;
}

// Throws when the number is unused or holds a text file. A record file that is not open gets a new
// attempt at each call; isOpen tells whether it succeeded.
RecordFile& Files::record(int number) {
    const auto it = open_.find(number);
    if (it == open_.end() || !it->second.record) {
        throw std::out_of_range("no record file open under number " + std::to_string(number));
    }
    RecordFile& file = *it->second.record;
    if (!file.isOpen()) file.reopen();
    return file;
}

TextFile& Files::text(int number) {
    const auto it = open_.find(number);
    if (it == open_.end() || !it->second.text) {
        throw std::out_of_range("no text file open under number " + std::to_string(number));
    }
    return *it->second.text;
}

// Not a plain query: it may reopen a record file. A text file counts as open even when it was
// missing on disk, because openText enters it regardless.
bool Files::isOpen(int number) const {
    const auto it = open_.find(number);
    if (it == open_.end()) return false;
    RecordFile* file = it->second.record.get();
    if (file && !file->isOpen()) file->reopen();
    return !file || file->isOpen();
}

void Files::close(int number) { open_.erase(number); }

void Files::closeAll() { open_.clear(); }

std::vector<int> Files::openNumbers() const {
    // The order number grows with each opening, so files opened as 3, 1, 2 and then 3 again are
    // listed as 1, 2, 3.
    std::vector<std::pair<long, int>> byOrder;
    for (const auto& [number, e] : open_) byOrder.emplace_back(e.order, number);
    std::sort(byOrder.begin(), byOrder.end());
    std::vector<int> out;
    for (const auto& p : byOrder) out.push_back(p.second);
    return out;
}

bool Files::deleteRecords(int number, const std::string& scratchName,
                          const std::function<bool(const Bytes& record)>& keep) {
    // The result of keep becomes the result of the edit, so a record is dropped on false; keep
    // sees it as const and cannot alter it.
    return editRecords(number, scratchName, [&](long, Bytes& record) { return keep(record); });
}

bool Files::editRecords(int number, const std::string& scratchName,
                        const std::function<bool(long n, Bytes& record)>& edit) {
    RecordFile& file = record(number);
    // The scratch file lies beside the data file, so the rename never crosses file systems.
    const std::string& path = file.path();
    const size_t slash = path.find_last_of('/');
    // The slash stays in dir, so "data/jogos.dat" with scratch name "jogosc.dat" gives
    // "data/jogosc.dat"; a path without a slash leaves dir empty.
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return file.rewrite(edit, dir + scratchName);
}

// Like the other edits, it throws instead of returning false when no record file stands under the
// number.
bool Files::rewriteRecord(int number, long n, const Bytes& bytes) {
    RecordFile& file = record(number);
    return file.replaceRecord(n, bytes, scratchPathOf(file.path()));
}

Files& files() {
    static Files table;
    return table;
}

}  // namespace core
