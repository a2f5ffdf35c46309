// The result viewers' reading of their files and the search of a Federal ticket.
#include "main/ResultSearch.h"

#include "core/Files.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "dialogs/Form27.h"
#include "ui/ListBox.h"

namespace mainwin {

// Copies a results file into a list and supplies the text side of the ticket search: building the
// key, testing a line and wording a failure. One search must pass the same flag to all three
// search functions, since it decides the key's form and the columns read.
void listTextFile(ui::ListBox& list, int fileNumber) {
    core::Files& files = core::files();
    if (!files.isOpen(fileNumber)) return;
    core::TextFile& file = files.text(fileNumber);
    // An earlier reading may have left the open file at its end.
    file.rewind();
    std::string line;
    while (file.readLine(line)) list.addItem(line);
}

void tellUnreadableTextFile(int fileNumber) {
    core::Files& files = core::files();
    if (!files.isOpen(fileNumber) || !files.text(fileNumber).unreadable()) return;
    const std::string& path = files.text(fileNumber).path();
    const std::string name = path.substr(path.find_last_of('/') + 1);
    dialogs::ShowNotice("Erro", "Não foi possível ler o arquivo " + name + ": a lista fica vazia.");
}

std::string federalSearchKey(long long value, bool centena) {
    if (centena) return core::ZeroPad(core::str(value), 3);
    const std::string digits = core::ZeroPad(core::str(value), 5);
    // "00123" is split into "00" and "123".
    return core::leftChars(digits, 2) + "." + core::midChars(digits, 3, 3);
}

bool federalLineMatches(std::string_view line, std::string_view key, bool centena) {
    if (!centena) return core::instrChars(line, key) > 0;
    if (core::charLength(line) < CentenaFirstColumn) return false;
    return core::instrChars(line, key, CentenaFirstColumn) > 0;
}

std::string federalNotFound(const std::string& key, bool centena) {
    if (centena) return "A centena " + key + " nao foi encontrada.";
    return "O numero " + key + " nao foi encontrado.";
}

}  // namespace mainwin
