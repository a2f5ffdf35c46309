// Writes the Mega Sena and Super Sena wheel help text from the wheel table:
//   zelvora_wheelhelp <data folder>
// reads <data folder>/bolmega.dat and writes <data folder>/combmega.txt (code page 1252,
// CR LF line ends).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/FileSystem.h"
#include "core/RecordFile.h"
#include "core/Text.h"
#include "tools/wheelhelp/MegaHelpText.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zelvora_wheelhelp <data folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (!std::filesystem::exists(folder + "/bolmega.dat")) {
        std::fprintf(stderr, "no wheel table in %s\n", folder.c_str());
        return 1;
    }
    core::RecordFile table(core::realFileSystem(), folder + "/bolmega.dat", 8);
    if (!table.open() || table.count() == 0) {
        std::fprintf(stderr, "no wheel table in %s\n", folder.c_str());
        return 1;
    }
    const std::string text = wheelhelp::megaHelpText(table);
    std::string bytes;
    for (char c : core::toCp1252(text)) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    std::ofstream out(folder + "/combmega.txt", std::ios::binary);
    out << bytes;
    return out ? 0 : 1;
}
