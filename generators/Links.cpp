// The calls into the bet check, the saved games, the filters and the slip printing.
#include "generators/Links.h"

#include "core/Common.h"
#include "dialogs/Form27.h"

namespace generators::links {

void showSlipCheck(ui::Form&, int, int, const std::string&) {}

bool chooseFilterKind() { return false; }

void showCustomFilter() {}

void showPredefinedFilter() {}

void showSaveDialog(ui::Form&, const ui::ListBox&, int) {}

void showSavedGames() {}

int choosePrintMode(bool) {
    core::common().PrintMode = 2;
    return 2;
}

void showSlipPrinter() {
    dialogs::ShowNotice("Impressão de Volantes",
                        "A impressão direta em volantes ainda não está disponível.");
}

void printSlipTextFiles(const std::vector<std::string> (&)[3]) {}

}  // namespace generators::links
