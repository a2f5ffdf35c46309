// The built program started on a data folder whose files are damaged, every data file in one
// way a run: it starts and ends as usual, keeps a byte-for-byte copy beside each damaged record
// file (".danificado"), changes no damaged file, and a wheel table it cannot refresh does not
// stop it.
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "app/DataFolder.h"
#include "tests/app/RunProgram.h"

namespace apptest {
namespace {

// The files a run damages: the record files the check looks at, the text files and the wheel
// tables.
enum class Kind { Checked, Text, Table };
struct DataFile {
    const char* name;
    Kind kind;
    int recordLength;  // 0 for a text file
};
const DataFile dataFiles[] = {
    {"msena.dat", Kind::Checked, 9},  {"ssena.dat", Kind::Checked, 9},
    {"quina.dat", Kind::Checked, 9},  {"trinca.dat", Kind::Checked, 9},
    {"jogos.dat", Kind::Checked, 83}, {"estudos.dat", Kind::Checked, 934},
    {"esporte.dat", Kind::Text, 0},   {"federal.dat", Kind::Text, 0},
    {"megasena.dat", Kind::Text, 0},  {"trincad.dat", Kind::Text, 0},
    {"novassen.dat", Kind::Text, 0},  {"ssenad.dat", Kind::Text, 0},
    {"quinad.dat", Kind::Text, 0},    {"bolmega.dat", Kind::Table, 8},
    {"bolquina.dat", Kind::Table, 7}, {"bolquin2.dat", Kind::Table, 10},
    {"boltrin.dat", Kind::Table, 6},
};

// A sound record of the user's own files, written out by hand: a saved game (name and numbers
// blank-filled to 40 and 41 bytes, Kind little-endian), a Mega Sena study of one division, a
// Trinca draw.
std::string savedGame(const std::string& name, const std::string& numbers, int kind) {
    return name + std::string(40 - name.size(), ' ') + numbers +
           std::string(41 - numbers.size(), ' ') + std::string(1, char(kind)) +
           std::string(1, '\0');
}
std::string study(const std::string& name) {
    std::string r = name + std::string(40 - name.size(), ' ') + std::string(894, '\0');
    r[43] = 1;
    return r;
}
std::string trincaDraw(int number) { return std::string{char(number), 0, 1, 2, 3, 0, 0, 0, 0}; }

// A data folder as a first start leaves it, with saved games, a study and Trinca draws and
// details of the user's own.
void putSoundFolder(const fs::path& data) {
    fs::create_directories(data);
    for (const fs::path& shipped : shippedFiles())
        fs::copy_file(shipped, data / shipped.filename());
    writeBytes(data / "jogos.dat",
               savedGame("Semana", "", 0) + savedGame("Semana", "01 02 03 04 05 06", 1));
    writeBytes(data / "estudos.dat", study("Pares") + study("Trincas"));
    writeBytes(data / "trinca.dat", trincaDraw(1) + trincaDraw(2) + trincaDraw(3));
    writeBytes(data / "trincad.dat", "0001;1 Jan 2024;01 02 03\r\n0002;2 Jan 2024;04 05 06\r\n");
}

// The ways a file is damaged. `damage` gives the file's bytes from its sound bytes; a file of no
// bytes ("damage" null) stands as a folder instead.
struct DamageCase {
    const char* name;
    std::string (*damage)(const std::string& sound, int recordLength);
};

std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

const DamageCase damageCases[] = {
    // Cut in the middle of its last record (of its last line for a text file).
    {"CutMidRecord",
     [](const std::string& sound, int length) {
         const size_t cut = length > 0 ? static_cast<size_t>(length) / 2 + 1 : sound.size() / 2;
         return sound.substr(0, sound.size() - std::min(cut, sound.size()));
     }},
    {"GarbageAppended", [](const std::string& sound, int) { return sound + randomBytes(37, 37); }},
    // Random bytes of a whole number of records of every length: only the records tell.
    {"RandomBytes", [](const std::string&, int) { return randomBytes(9 * 83 * 934, 7); }},
    {"Empty", [](const std::string&, int) { return std::string(); }},
    {"Directory", nullptr},
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class ProgramOnDamagedFiles : public ::testing::TestWithParam<DamageCase> {};

TEST_P(ProgramOnDamagedFiles, StartsKeepsACopyOfEachDamagedRecordFileAndChangesNone) {
    const fs::path scratch = scratchFolder();
    const fs::path start = scratch / "start", data = scratch / "data";
    fs::create_directories(start);
    putSoundFolder(data);
    std::map<std::string, std::string> damaged;  // the bytes each file was given
    for (const DataFile& f : dataFiles) {
        const fs::path path = data / f.name;
        if (!GetParam().damage) {
            fs::remove(path);
            fs::create_directories(path / "inside");
            continue;
        }
        damaged[f.name] = GetParam().damage(readBytes(path), f.recordLength);
        writeBytes(path, damaged[f.name]);
    }

    const ProgramRun run = runProgram(
        ZELVORA_PROGRAM, start, {{"HOME", scratch.string()}, {"ZELVORA_DATA_DIR", data.string()}});

    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("Não foi possível copiar"), std::string::npos) << run.errors;
    for (const DataFile& f : dataFiles) {
        SCOPED_TRACE(f.name);
        const fs::path path = data / f.name, copy = data / (std::string(f.name) + ".danificado");
        if (!GetParam().damage) {
            EXPECT_TRUE(fs::is_directory(path / "inside"));
            EXPECT_FALSE(fs::exists(copy));
            continue;
        }
        const std::string& given = damaged[f.name];
        if (f.kind == Kind::Table) {
            // The program's own tables are refreshed from the shipped ones.
            EXPECT_EQ(readBytes(path), readBytes(shippedDir() / f.name));
            EXPECT_FALSE(fs::exists(copy));
            continue;
        }
        EXPECT_EQ(readBytes(path), given);
        const bool isDamaged = f.kind == Kind::Checked && !given.empty();
        EXPECT_EQ(fs::exists(copy), isDamaged);
        if (isDamaged) {
            EXPECT_EQ(readBytes(copy), given);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProgramOnDamagedFiles, ::testing::ValuesIn(damageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Files the program may not read: chmod takes nothing from root, who reads every file (the
// tests run as root in CI), so there the folder case above stands for an unreadable file.
TEST(ProgramOnUnreadableFiles, StartsAndKeepsThemAsTheyAre) {
    const fs::path scratch = scratchFolder();
    const fs::path start = scratch / "start", data = scratch / "data";
    fs::create_directories(start);
    putSoundFolder(data);
    // Root reads every file whatever its mode: as root, the program runs as the account that
    // owns nothing, the scratch folder made its own, so the modes hold for it.
    std::string asUser;
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        ASSERT_NE(nobody, nullptr) << "no account named nobody to run the program as";
        asUser = "nobody";
        for (const fs::path& p : {scratch, start, data})
            ASSERT_EQ(chown(p.c_str(), nobody->pw_uid, nobody->pw_gid), 0) << p;
        for (const auto& e : fs::recursive_directory_iterator(data))
            ASSERT_EQ(chown(e.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0) << e.path();
        // The folders above it the test made for itself (mkdtemp's are its own only).
        for (fs::path up = scratch.parent_path(); up != up.root_path(); up = up.parent_path()) {
            if ((fs::status(up).permissions() & fs::perms::others_exec) == fs::perms::none)
                fs::permissions(up, fs::perms::others_exec, fs::perm_options::add);
        }
    }
    std::map<std::string, std::string> sound;
    for (const DataFile& f : dataFiles) {
        sound[f.name] = readBytes(data / f.name);
        fs::permissions(data / f.name, fs::perms::none);
    }

    const ProgramRun run =
        runProgram(ZELVORA_PROGRAM, start,
                   {{"HOME", scratch.string()}, {"ZELVORA_DATA_DIR", data.string()}}, asUser);

    EXPECT_EQ(run.status, 0) << run.errors;
    for (const DataFile& f : dataFiles) {
        fs::permissions(data / f.name, fs::perms::owner_read | fs::perms::owner_write);
        if (f.kind != Kind::Table) {
            EXPECT_EQ(readBytes(data / f.name), sound[f.name]) << f.name;
        }
    }
}

// The preparing of the data folder when something stands where a shipped file should be.
struct PrepareCase {
    const char* name;
    bool withShipped;                         // the installed data is found
    std::vector<std::string> files, folders;  // what the data folder holds first
    bool usable;
    std::vector<std::string> notCopied;
    const char* problem;  // the start of the problem told; "" for none
};

void PrintTo(const PrepareCase& c, std::ostream* os) { *os << c.name; }

const PrepareCase prepareCases[] = {
    // A program file that cannot be refreshed is left as it stands: its window tells.
    {"ATableAsAFolder", true, {"msena.dat"}, {"bolmega.dat"}, true, {"bolmega.dat"}, ""},
    {"AHelpTextAsAFolder", true, {}, {"t1c.txt"}, true, {"t1c.txt"}, ""},
    // A user's file that cannot be added still stops the start.
    {"AUsersFileThatCannotBeAdded",
     true,
     {},
     {".msena.dat.part/inside"},
     false,
     {},
     "Não foi possível copiar msena.dat"},
    // Without the installed data, a folder that holds the user's draws is the user's folder even
    // without its wheel table.
    {"NoInstalledDataAndNoTable", false, {"msena.dat"}, {}, true, {}, ""},
    {"NoInstalledDataAndAFolderForTheTable", false, {"msena.dat"}, {"bolmega.dat"}, true, {}, ""},
    {"NoInstalledDataAndNothing", false, {}, {}, false, {}, "Os dados instalados"},
};

class PrepareOverDamage : public ::testing::TestWithParam<PrepareCase> {};

TEST_P(PrepareOverDamage, GoesOnUnlessAUsersFileIsLacking) {
    const PrepareCase& c = GetParam();
    const fs::path scratch = scratchFolder();
    const fs::path shipped = scratch / "shipped", data = scratch / "data";
    fs::create_directories(shipped);
    fs::create_directories(data);
    for (const char* name : {"bolmega.dat", "msena.dat", "t1c.txt"})
        writeBytes(shipped / name, std::string("shipped ") + name);
    for (const std::string& name : c.files) writeBytes(data / name, "user's " + name);
    for (const std::string& name : c.folders) fs::create_directories(data / name);

    const app::DataFolderResult r =
        app::prepareDataFolder(data.string(), c.withShipped ? shipped.string() : "");

    EXPECT_EQ(r.usable, c.usable) << r.problem;
    EXPECT_EQ(r.notCopied, c.notCopied);
    EXPECT_EQ(r.problem.rfind(c.problem, 0), 0u) << r.problem;
    for (const std::string& name : c.files) EXPECT_EQ(readBytes(data / name), "user's " + name);
    for (const std::string& name : c.folders) EXPECT_TRUE(fs::is_directory(data / name)) << name;
    // No hidden copy is left behind but the folder the test put in the way.
    for (const std::string& name : entries(data)) {
        if (name.rfind(".", 0) == 0) {
            EXPECT_EQ(name, ".msena.dat.part");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, PrepareOverDamage, ::testing::ValuesIn(prepareCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace apptest
