// Writes the help texts of the Quina #1, Quina #2 and Trinca wheel windows from the wheel
// tables:
//   zelvora_wheeltexts <data folder>
// reads bolquina.dat, bolquin2.dat and boltrin.dat there and writes q_terno.txt, q_quadra.txt,
// Q_Quina.txt, tabelaquina2.txt, comotrinca.txt and t1c.txt to t6c.txt beside them (code page
// 1252, CR LF line ends).
#include <cstdio>
#include <fstream>
#include <string>

#include "core/FileSystem.h"
#include "core/RecordFile.h"
#include "core/Records.h"
#include "core/Text.h"
#include "generators/Form37.h"
#include "generators/Form47.h"
#include "generators/Form49.h"
#include "tools/wheeltexts/QuinaTexts.h"
#include "tools/wheeltexts/TrincaTexts.h"

namespace {

// Converts to code page 1252 before adding line ends, then puts a CR before each LF. The text must
// come with bare LF, as joined() makes it; a CR already there would be doubled.
bool write(const std::string& path, const std::string& text) {
    std::string bytes;
    for (char c : core::toCp1252(text)) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    // Binary mode keeps the stream from translating the LF of the finished CR LF pairs a second
    // time.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // A failed open leaves the stream in its failed state, so this one test covers opening and
    // writing.
    if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zelvora_wheeltexts <data folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    core::RecordFile quina1(core::realFileSystem(), folder + "/bolquina.dat",
                            core::Quina1WheelRecord::Size);
    core::RecordFile quina2(core::realFileSystem(), folder + "/bolquin2.dat",
                            core::Quina2WheelRecord::Size);
    core::RecordFile trinca(core::realFileSystem(), folder + "/boltrin.dat",
                            core::TrincaWheelRecord::Size);
    // All three tables are opened before anything is written, so a missing one ends the run with
    // the existing texts untouched.
    if (!quina1.open() || !quina2.open() || !trinca.open()) {
        std::fprintf(stderr, "cannot open the wheel tables in %s\n", folder.c_str());
        return 1;
    }
    namespace q1 = generators::quina1;
    const auto counts1 = generators::Quina1WheelCounts::scan(quina1);
    bool ok = true;
    // Runs parallel to Quina1HelpDocuments: entry k is the guarantee whose text goes into document
    // k, so the order matters.
    const int computed[] = {q1::Terno3, q1::Quadra4, q1::Quina5};
    // write() stands left of && so that it runs even when an earlier file failed. One failure thus
    // doesn't stop the other texts, but ok stays false and the exit code becomes 1.
    for (int k = 0; k < 3; ++k)
        ok = write(folder + "/" + generators::Quina1HelpDocuments[k],
                   wheeltexts::quina1PrizeText(computed[k], counts1)) &&
             ok;
    ok = write(folder + "/" + generators::Quina2HelpDocument,
               wheeltexts::quina2PriceTableText(generators::Quina2WheelCounts::scan(quina2))) &&
         ok;
    ok = write(folder + "/" + generators::TrincaManualDocument, wheeltexts::trincaManualText()) &&
         ok;
    // k is the multiplier itself, so it starts at 1, and it picks both the file name and the
    // contents.
    for (int k = 1; k <= 6; ++k)
        ok = write(folder + "/" + generators::trincaPrizeDocument(k),
                   wheeltexts::trincaPrizeText(trinca, k)) &&
             ok;
    return ok ? 0 : 1;
}
