#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/Files.h"
#include "core/RecordFile.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The file every prepared folder holds: a folder with it was made before, and can be used as it
// is when the installed data cannot be found.
constexpr const char* ProgramMarker = "bolmega.dat";

// An unset variable and an empty one both give "", so callers need one test only. The null check
// is needed because a std::string must not be built from a null pointer.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The program's own read-only files, which follow an update of the program.
bool isProgramFile(const std::string& name) {
    // rfind with position 0 can match only at the start, so this is a "starts with" test.
    // "bolmega.dat" passes; "msena.dat" does not and counts as the user's.
    return (name.rfind("bol", 0) == 0 && endsWith(name, ".dat")) || endsWith(name, ".txt") ||
           endsWith(name, ".png");
}

bool sameBytes(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // A failed file_size returns the largest value of its type, so one failure shows up as a
    // difference in size; when both fail, ec is still set. Either way the files count as
    // different.
    if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec) return false;
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(x), {}, std::istreambuf_iterator<char>(y), {});
}

bool pushedToDisk(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool holdsData(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / ProgramMarker, ec);
}

// Whether the user's data folder was prepared before: it holds the program's marker, or the
// Mega Sena draws every start leaves there (a folder whose wheel table went missing or was
// replaced is still the user's folder, and its wheel windows say the table is absent).
bool preparedBefore(const fs::path& folder) {
    std::error_code ec;
    return holdsData(folder) || fs::exists(folder / "msena.dat", ec);
}

}  // namespace

// The first variable that is not empty wins. ZELVORA_DATA_DIR is used exactly as given, while the
// other two get the program's own subfolder added.
std::string dataFolderPath() {
    if (const std::string own = environment("ZELVORA_DATA_DIR"); !own.empty()) return own;
    if (const std::string xdg = environment("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/zelvora";
    if (const std::string home = environment("HOME"); !home.empty())
        return home + "/.local/share/zelvora";
    return "";
}

std::string shippedDataFolder(const std::string& programFolder,
                              const std::string& installedRelative, const std::string& buildFolder,
                              const std::string& sourceData) {
    std::error_code ec;
    const fs::path installed = fs::path(programFolder) / installedRelative;
    // With an empty relative path the join would name the program's own folder, so that case is
    // ruled out first.
    if (!installedRelative.empty() && holdsData(installed))
        return fs::weakly_canonical(installed, ec).string();
    // equivalent compares the folders themselves and not their spelling, so a link or a trailing
    // slash does not matter; a folder that does not exist gives false through ec.
    if (!buildFolder.empty() && fs::equivalent(programFolder, buildFolder, ec) &&
        holdsData(sourceData))
        return sourceData;
    return "";
}

DataFolderResult prepareDataFolder(const std::string& folder, const std::string& shipped,
                                   DataFolderLock* lock) {
    DataFolderResult result;
    if (folder.empty()) {
        result.problem = "Não há pasta de dados: nem ZELVORA_DATA_DIR nem HOME estão definidos.";
        return result;
    }
    const fs::path target(folder);
    std::error_code ec;
    if (shipped.empty() && !preparedBefore(target)) {
        result.problem =
            "Os dados instalados do programa não foram encontrados, e a pasta de dados " + folder +
            " não os tem.";
        return result;
    }
    if (!fs::is_directory(target, ec)) {
        fs::create_directories(target, ec);
        if (ec || !fs::is_directory(target)) {
            result.problem = "Não foi possível criar a pasta de dados " + folder +
                             (ec ? ": " + ec.message() : "") + ".";
            return result;
        }
    }
    if (access(target.c_str(), W_OK | X_OK) != 0) {
        result.problem = "A pasta de dados " + folder + " não permite gravar.";
        return result;
    }
    // A folder whose file system keeps no locks is still used: the program must start.
    if (lock && lock->claim(folder) == DataFolderLock::Claim::HeldByAnother) {
        result.inUse = true;
        result.problem = "O programa já está aberto na pasta de dados " + folder + ".";
        return result;
    }
    if (shipped.empty()) {
        result.usable = true;
        return result;
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() != ".md")
            files.push_back(entry.path());
    if (ec) {
        result.problem =
            "Não foi possível ler os dados instalados em " + shipped + ": " + ec.message() + ".";
        return result;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& from : files) {
        const std::string name = from.filename().string();
        const fs::path to = target / name;
        const bool present = fs::exists(fs::symlink_status(to, ec));
        if (present && (!isProgramFile(name) || sameBytes(from, to))) continue;
        const fs::path part = target / ("." + name + ".part");
        fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
        // The installed copy may be read-only; the user's copy of a draw file must take new draws.
        if (!ec)
            fs::permissions(part, fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::add, ec);
        // Pushed to the disk before the rename, and the folder after it, as every replacement;
        // a copy whose folder cannot be pushed is made again by the next start, should a power
        // loss undo it.
        if (!ec && !pushedToDisk(part)) ec = std::make_error_code(std::errc::io_error);
        if (!ec) fs::rename(part, to, ec);
        if (!ec) core::realFileSystem().syncFolderOf(to.string());
        if (ec) {
            std::error_code ignored;
            fs::remove(part, ignored);
            // The program's own files are only read, and the windows that read them tell a
            // missing or damaged one (a wheel window says its table is absent or damaged): the
            // start goes on. A user's file the folder lacks is another matter.
            if (isProgramFile(name)) {
                result.notCopied.push_back(name);
                continue;
            }
            result.problem = "Não foi possível copiar " + name + " para a pasta de dados " +
                             folder + ": " + ec.message() + ".";
            return result;
        }
        (present ? result.updated : result.added).push_back(name);
    }
    result.usable = true;
    return result;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::Claim DataFolderLock::claim(const std::string& folder) {
    if (fd_ >= 0) return Claim::Held;
    const std::string path = (fs::path(folder) / LockFileName).string();
    // Not inherited by programs this one starts, which would hold the folder after it ends.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Claim::NotSupported;
    int locked;
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0) {
        fd_ = fd;
        return Claim::Held;
    }
    const bool taken = errno == EWOULDBLOCK;
    ::close(fd);
    return taken ? Claim::HeldByAnother : Claim::NotSupported;
}

std::vector<std::string> removeLeftScratchFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const core::DataFileSpec& spec : core::dataFiles())
        if (spec.recordLength > 0 && !core::isShippedTable(spec.number))
            names.push_back(fs::path(core::scratchPathOf(spec.name)).filename().string());
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if ((name.size() > 6 && name[0] == '.' && endsWith(name, ".part")) ||
            endsWith(name, ".txt.tmp"))
            names.push_back(name);
    }
    std::vector<std::string> removed;
    for (const std::string& name : names)
        if (fs::remove(fs::path(folder) / name, ec) && !ec) removed.push_back(name);
    return removed;
}

}  // namespace app
