// The dialog of a new custom study.
#include "filters/Form42.h"

#include "core/Common.h"
#include "core/Text.h"
#include "dialogs/Form27.h"
#include "filters/Form41.h"
#include "filters/StudiesFile.h"
#include "ui/App.h"

namespace filters {
namespace {

// The editor beneath, when it is open.
Form41* openEditor() { return ui::app().loaded<Form41>(); }

}  // namespace

// The order of the entries is part of the logic here: Command1_Click stores the index of the
// chosen Option1 as the game number and reads entry 0 of Combo1 as "the order matters". Reordering
// either list changes what is written to the studies file.
Form42::Form42() : ui::Form("Form42") {
    setCaption("Criar um novo estudo");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 6735, 3690);

    Label1.setCaption("Nome:");
    Label1.move(120, 180, 1455, 255);
    Text1.setMaxLength(40);
    Text1.move(1620, 135, 4875, 315);
    Text1.setTabIndex(0);
    Label3.setCaption("Ordem Importa ?");
    Label3.move(120, 600, 1455, 255);
    Combo1.setStyle(ui::ComboStyle::DropDownList);
    Combo1.addItem("Sim, (3 2 1) não é a mesma coisa que (1 2 3)");
    Combo1.addItem("Não, (3 2 1) é a mesma coisa que (1 2 3)");
    Combo1.move(1620, 555, 4875, 315);
    Combo1.setTabIndex(1);
    Label4.setCaption("Filtro para a:");
    Label4.move(120, 1020, 1455, 255);
    const char* games[4] = {"Mega Sena", "Super Sena", "Quina", "Trinca"};
    for (int i = 0; i < 4; ++i) {
        Option1[i].setCaption(games[i]);
        Option1[i].move(1620 + i * 1230, 990, 1215, 315);
        Option1[i].setTabIndex(2 + i);
    }
    // One option is chosen from the start, in line with Command1_Click, which falls back to game 0
    // when it finds none set.
    Option1[0].setValue(true);
    Frame1.move(120, 1440, 6375, 1035);
    Label2.setCaption(
        "Caso a ordem importe, (3 2 1) não é a mesma coisa que (1 2 3). Caso a ordem não importe, "
        "o Zelvora ordenará o estudo em ordem decrescente, ou seja: (1 2 3) = (3 2 1)");
    Label2.setContainer(Frame1);
    Label2.setForeColor(ui::colors::Blue);
    Label2.setAlignment(ui::Alignment::Center);
    Label2.setWordWrap(true);
    Label2.move(120, 180, 6135, 735);
    Command1.setCaption("&Grava");
    Command1.setDefault(true);
    Command1.move(3900, 2640, 1215, 375);
    Command1.setTabIndex(6);
    Command2.setCaption("&Cancela");
    Command2.setCancel(true);
    Command2.move(5280, 2640, 1215, 375);
    Command2.setTabIndex(7);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void Form42::Form_Load() {
    // Entry 1 is "Não", so a study ignores the order unless the user picks the other entry.
    Combo1.setListIndex(1);
    centre();
}

void Form42::Command1_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    const std::string name = core::trim(Text1.text());
    // A name of blanks stores nothing and shows no notice; the dialog then closes like after any
    // other outcome.
    if (!name.empty()) {
        int game = 0;
        for (int i = 0; i < 4; ++i)
            if (Option1[i].value()) game = i;
        const StudyResult result = appendStudy(name, game, Combo1.listIndex() == 0);
        if (result == StudyResult::NameTaken) {
            dialogs::ShowNotice(
                "Erro na Inclusão",
                "Este nome já consta em nosso banco de dados. Tente outro por favor.");
        } else if (result == StudyResult::Failed) {
            dialogs::ShowNotice("Erro na Gravação",
                                "Não foi possível gravar o arquivo estudos.dat.");
        } else if (Form41* editor = openEditor()) {
            // The editor's list has to be filled again before the new study can be found in it.
            // When Combo2 already stands on the game its handler is called directly; otherwise the
            // game is selected.
            if (editor->Combo2.listIndex() == game)
                editor->Combo2_Click();
            else
                editor->Combo2.setListIndex(game);
            // The name is looked up as it comes back from a stored record, since the record format
            // may not keep the typed text unchanged.
            editor->List1.setListIndex(editor->List1.findItem(storedStudyName(name)));
        }
    }
    setMousePointer(ui::MousePointer::Arrow);
    unload();
}

void Form42::Command2_Click() { unload(); }

}  // namespace filters
