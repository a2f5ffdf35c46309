// The save dialog.
#include "checking/Form29.h"

#include <vector>

#include "checking/SavedGames.h"
#include "core/Common.h"
#include "core/CounterLines.h"
#include "core/Text.h"
#include "dialogs/Form27.h"
#include "ui/App.h"

namespace checking {

// Keeps only the pointer to the caller's list, so that list must outlive the dialog; the selection
// is read when "&Gravar" is clicked, not here.
Form29::Form29(const betlist::BetList* bets) : ui::Form("Form29"), bets_(bets) {
    setCaption("Gravar...");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 4800, 5400);

    Label1.setCaption("Onde deseja gravar os jogos SELECIONADOS ?");
    Label1.setForeColor(ui::colors::Blue);
    Label1.move(120, 120, 4440, 255);
    List1.move(120, 420, 4440, 1620);  // in the group order of listGroups
    Label2.setCaption(
        "Obs: Só serão gravados os jogos que, NA JANELA              ANTERIOR, estiverem marcados "
        "de azul                      (selecionados). Os demais não serão salvos.                 "
        "Para criar um novo jogo, vá na opção \"jogos\" da         janela anterior e clique em "
        "\"novo\".");
    Label2.setWordWrap(true);
    Label2.move(120, 2160, 4440, 1095);
    Label3.setCaption(
        "Obs2: Para marcar mais de um jogo, segure o Shift                 (rápida seleção) ou o "
        "Control (seleção de um                por um) e vá clicando sobre os jogos com o          "
        "        mouse.");
    Label3.setWordWrap(true);
    Label3.move(120, 3300, 4440, 855);
    Command2.setCaption("&Gravar");
    Command2.move(1740, 4380, 1335, 375);
    Command1.setCaption("&Cancelar");
    Command1.move(3225, 4380, 1335, 375);
    Command1.setCancel(true);

    onLoad = [this] { Form_Load(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

// Fills the list with the group names each time the form loads. With no group there is nothing to
// save into, so the dialog unloads itself without a notice.
void Form29::Form_Load() {
    centre();
    List1.clear();
    for (const std::string& name : listGroups()) List1.addItem(name);
    if (List1.listCount() == 0) {
        unload();
        return;
    }
    // Preselecting the first group means a click on "&Gravar" finds a valid listIndex even if the
    // user never touches the list.
    List1.setListIndex(0);
}

// Appends one record per selected line of the caller's list, in line order, all in one append:
// a failure stores none of them. A line whose numbers do not fit a saved game is refused with a
// notice before anything is stored.
void Form29::Command2_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    const std::string group = core::trim(List1.text());
    // Records are gathered here first and written after the loop, so a line refused halfway leaves
    // the file untouched.
    std::vector<core::SavedGameRecord> records;
    if (bets_ && List1.listIndex() >= 0) {
        // One kind serves every record, because all lines of the list belong to the same game.
        const int16_t kind = static_cast<int16_t>(betlist::savedKind(bets_->game()));
        const ui::ListBox& list = bets_->lines();
        for (int i = 0; i < list.listCount(); ++i) {
            if (!list.selected(i)) continue;
            const std::string numbers = core::counterLineNumbers(list.list(i));
            // Fourteen two-digit numbers with 13 single separators take 14 * 2 + 13 = 41
            // characters and pass; a fifteenth would make 44 and be refused.
            if (core::charLength(numbers) > MaxNumbersText) {
                setMousePointer(ui::MousePointer::Arrow);
                dialogs::ShowNotice("Erro na Gravação",
                                    "O jogo " + core::lineCounter(list.list(i)) +
                                        " tem mais números do que um jogo gravado comporta "
                                        "(no máximo 14). Nenhum jogo foi gravado.");
                // Returns without unloading, so the dialog stays open after a refusal.
                return;
            }
            records.push_back({group, numbers, kind});
        }
    }
    long stored = 0;
    // With no line selected, no list or no group chosen, records is empty: the append is skipped
    // and the dialog closes silently. On failure the count in stored picks the wording: 0, 1, or
    // for example 3, which gives "Só os primeiros 3 jogos foram gravados."
    if (!records.empty() && !appendSavedGames(records, &stored)) {
        setMousePointer(ui::MousePointer::Arrow);
        dialogs::ShowNotice("Erro na Gravação",
                            "Não foi possível gravar o arquivo jogos.dat. " +
                                (stored == 0   ? std::string("Nenhum jogo foi gravado.")
                                 : stored == 1 ? std::string("Só o primeiro jogo foi gravado.")
                                               : "Só os primeiros " + std::to_string(stored) +
                                                     " jogos foram gravados."));
    }
    setMousePointer(ui::MousePointer::Arrow);
    // Reached after a failed append too, so unlike the refusal above, that error closes the dialog
    // once its notice has been shown.
    unload();
}

void Form29::Command1_Click() { unload(); }

void ShowSaveDialog(const betlist::BetList& bets) { ui::app().form<Form29>(&bets).showModal(); }

}  // namespace checking
