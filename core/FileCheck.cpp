#include "core/FileCheck.h"

#include <span>

#include "core/Draws.h"
#include "core/GameTable.h"

namespace core {

namespace {

// The game (1 to 4) whose draw file has this number; 0 for another file.
int drawGameOf(int number) {
    for (int code = MegaSena; code <= Trinca; ++code)
        if (game(code).drawFile == number) return code;
    return 0;
}

int recordLengthOf(int number) {
    for (const DataFileSpec& spec : dataFiles())
        if (spec.number == number) return spec.recordLength;
    return 0;
}

bool usable(int number, std::span<const uint8_t> record) {
    if (const int code = drawGameOf(number)) return validDraw(DrawRecord::decode(record), code);
    if (number == FileNo::SavedGames) return validSavedGame(SavedGameRecord::decode(record));
    return validStudy(StudyRecord::decode(record));
}

// What one record of the file is, in the notice.
const char* recordNoun(int number) {
    if (drawGameOf(number)) return "um concurso";
    return number == FileNo::SavedGames ? "um jogo gravado" : "um estudo";
}

// The name of the copy that keeps the file's damaged bytes: a copy that holds the same bytes
// already; else, for a file of whole records when copies exist, the newest of them (no write of
// the program drops or overwrites a whole record it did not mean to: a new record goes after
// them, a rewrite keeps each one it is not told to drop, so the damaged records stay in the file
// itself, and the copy keeps the file as it was found); else a new copy under the first free
// name. "" when the copy could not be written.
std::string keepCopy(FileSystem& fs, const std::string& folder, const std::string& name,
                     const std::string& bytes, bool wholeRecords) {
    constexpr int kMostCopies = 99;
    std::string newest;
    for (int k = 1; k <= kMostCopies; ++k) {
        const std::string copy = name + ".danificado" + (k == 1 ? "" : "." + std::to_string(k));
        const std::string path = joinPath(folder, copy);
        if (fs.exists(path)) {
            std::string held;
            if (fs.readAll(path, held) && held == bytes) return copy;
            newest = copy;  // an earlier copy, kept as it is
            continue;
        }
        if (wholeRecords && !newest.empty()) return newest;
        // Written under a hidden name and renamed, so that no half copy ever stands under the
        // copy's name (a start cut short leaves at most the hidden file, emptied at the next).
        const std::string part = joinPath(folder, "." + copy + ".part");
        bool ok = false;
        if (std::unique_ptr<File> file = fs.createEmpty(part))
            ok = (bytes.empty() || file->writeAt(0, bytes.data(), bytes.size())) && file->flush();
        if (ok && fs.rename(part, path)) return copy;
        fs.remove(part);
        return "";
    }
    return "";
}

}  // namespace

bool validSavedGame(const SavedGameRecord& record) { return record.Kind >= 0 && record.Kind <= 4; }

bool validStudy(const StudyRecord& study) { return study.StudyGame <= 3; }

bool isCheckedFile(int number) {
    return drawGameOf(number) != 0 || number == FileNo::SavedGames || number == FileNo::Studies;
}

FileDamage checkRecordBytes(int number, const std::string& name, std::string_view bytes) {
    FileDamage d;
    d.number = number;
    d.name = name;
    d.size = static_cast<int64_t>(bytes.size());
    const auto length = static_cast<size_t>(recordLengthOf(number));
    if (length == 0) return d;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t records = bytes.size() / length;
    size_t lastUsable = 0;  // records up to the last usable one
    long unusable = 0, firstUnusable = 0;
    for (size_t n = 1; n <= records; ++n) {
        if (usable(number, std::span<const uint8_t>(data + (n - 1) * length, length))) {
            d.unusable = unusable;
            d.firstUnusable = firstUnusable;
            lastUsable = n;
        } else if (unusable++ == 0) {
            firstUnusable = static_cast<long>(n);
        }
    }
    d.tail = static_cast<int64_t>(bytes.size() - lastUsable * length);
    return d;
}

std::vector<FileDamage> checkDataFiles(Files& files) {
    std::vector<FileDamage> damaged;
    FileSystem& fs = files.fileSystem();
    for (const DataFileSpec& spec : dataFiles()) {
        if (!isCheckedFile(spec.number) || !files.isOpen(spec.number)) continue;
        std::string bytes;
        FileDamage d;
        if (fs.readAll(files.pathOf(spec.name), bytes)) {
            d = checkRecordBytes(spec.number, spec.name, bytes);
        } else {
            d.number = spec.number;
            d.name = spec.name;
            d.unreadable = true;
        }
        if (!d.damaged()) continue;
        const auto copy = [&fs, folder = files.folder(), name = std::string(spec.name),
                           length =
                               static_cast<size_t>(spec.recordLength)](const std::string& held) {
            return keepCopy(fs, folder, name, held, held.size() % length == 0);
        };
        if (!d.unreadable) d.copy = copy(bytes);
        // Without a copy, no change may drop or write over the bytes the program cannot read:
        // each change first tries the copy again, and is refused while it cannot be made.
        if (d.copy.empty())
            files.record(spec.number).setBeforeChange([&fs, copy, path = files.pathOf(spec.name)] {
                std::string held;
                return fs.readAll(path, held) && !copy(held).empty();
            });
        damaged.push_back(std::move(d));
    }
    return damaged;
}

std::string damageNotice(const std::vector<FileDamage>& damaged) {
    std::string text;
    for (const FileDamage& d : damaged) {
        const std::string file = "O arquivo " + d.name;
        const std::string noun = recordNoun(d.number);
        std::string found;
        if (d.unreadable) {
            found = file + " não pôde ser lido.";
        } else if (d.tail == d.size) {
            found = file + " tem " + std::to_string(d.size) +
                    " bytes e nenhum registro que forme " + noun + ".";
        } else {
            if (d.unusable > 0)
                found = file + " tem " + std::to_string(d.unusable) +
                        " registro(s) que não formam " + noun + ", o primeiro no registro " +
                        std::to_string(d.firstUnusable) + ".";
            if (d.tail > 0)
                found += std::string(found.empty() ? file : " Ele") + " termina com " +
                         std::to_string(d.tail) + " bytes que não formam " + noun + ".";
        }
        if (d.unreadable)
            found += " Nada será gravado nele enquanto não for possível copiá-lo.";
        else if (d.copy.empty())
            found +=
                " Não foi possível guardar uma cópia dele: nada será gravado nele enquanto "
                "não for possível copiá-lo.";
        else
            found += " O arquivo como estava foi copiado para " + d.copy + ".";
        text += (text.empty() ? "" : "\n\n") + found;
    }
    if (!text.empty())
        text += "\n\nO programa não usa esses bytes, e uma gravação pode apagá-los do arquivo.";
    return text;
}

}  // namespace core
