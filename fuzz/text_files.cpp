// A text file of any bytes, read as the program reads its shipped texts. The first byte chooses
// the reader: a draw-detail file of one of the five detail games, cut into fields and listed as
// the details window lists it; the Esportiva or Federal results, listed and searched for a ticket
// and a centena; or a help text, converted from code page 1252 as its viewer shows it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Files.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "fuzz/FuzzFiles.h"
#include "main/DetailLines.h"
#include "main/ResultSearch.h"
#include "ui/Form.h"
#include "ui/ListBox.h"

namespace {

struct Reader {
    const char* name;
    int number;
    int detailGame;  // 1 to 5 for a detail file, 0 for the results
};

constexpr Reader readers[] = {
    {"megasena.dat", core::FileNo::MegaDetails, 1},
    {"ssenad.dat", core::FileNo::SuperDetails, 2},
    {"quinad.dat", core::FileNo::QuinaDetails, 3},
    {"trincad.dat", core::FileNo::TrincaDetails, 4},
    {"novassen.dat", core::FileNo::DuplaDetails, 5},
    {"esporte.dat", core::FileNo::Esportiva, 0},
    {"federal.dat", core::FileNo::Federal, 0},
};

void readDetails(const Reader& reader) {
    core::TextFile& file = core::files().text(reader.number);
    file.rewind();
    std::string line;
    while (file.readLine(line)) {
        const std::vector<std::string> fields = mainwin::splitDetailLine(line);
        if (mainwin::listedDetailLine(reader.detailGame, fields))
            mainwin::detailRow(reader.detailGame, fields);
        for (int f = 0; f < static_cast<int>(fields.size()) && f < 4; ++f)
            mainwin::detailDate(mainwin::detailField(fields, f));
    }
}

void readResults(const Reader& reader) {
    ui::Form form("Results");
    ui::ListBox list(&form, "List1");
    mainwin::listTextFile(list, reader.number);
    const std::string ticket = mainwin::federalSearchKey(12345, false);
    const std::string centena = mainwin::federalSearchKey(345, true);
    for (int i = 0; i < list.listCount(); ++i) {
        mainwin::federalLineMatches(list.list(i), ticket, false);
        mainwin::federalLineMatches(list.list(i), centena, true);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const Reader& reader = readers[data[0] % std::size(readers)];
    const std::string_view bytes = fuzzing::textOf(data + 1, size - 1);
    const fuzzing::DataFolder folder(reader.name, bytes);
    if (reader.detailGame != 0)
        readDetails(reader);
    else
        readResults(reader);
    return 0;
}
