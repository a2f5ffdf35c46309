// The saved games window: design, the groups, the typed bets and the checks.
#include "checking/Form26.h"

#include <algorithm>
#include <vector>

#include "checking/Form23.h"
#include "checking/Form28.h"
#include "checking/SavedGames.h"
#include "core/Common.h"
#include "core/CounterLines.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "dialogs/BlinkingLogo.h"
#include "dialogs/Form27.h"
#include "ui/App.h"

namespace checking {

namespace {

// Every user action arrives through a handler wired in the constructor and works on the group
// selected in List1. Selecting a group runs List1_Click, which reads its bets once and deals them
// into four lists, one per Kind. Numbers typed into Text1 gather in the shared EntryNumbers,
// counted by TypedCount, until Command12_Click checks and appends them. Changes go to the file
// first and to the lists afterwards; after a rename or a deletion fileOpenAfterChange decides
// whether the lists are read again or edited in place. Two flags, toldClosed_ and sameBets_, keep
// notices from repeating and shown bets from being wiped while the file cannot be opened.
const char* const NewName = "Digite o nome do jogo:";
const char* const Rename = "Digite o novo nome:";
const char* const TypePrompt = "Digite os números abaixo e pressione enter";
// Fourteen two-digit numbers with 13 blanks between them take 41 characters, the width of the
// numbers text in a saved record.
constexpr int MaxTyped = 14;

// The counter is padded to four digits and simply grows wider after 9999: betLine(7, "05 12")
// gives "0007 - 05 12". betLineNumbers undoes this, so the separator must stay the same.
std::string betLine(int n, const std::string& numbers) {
    return core::ZeroPad(core::str(n), 4) + " - " + numbers;
}

void fileFailure() {
    dialogs::ShowNotice("Erro na Gravação", "Não foi possível gravar o arquivo jogos.dat.");
}

// The index at which a group name goes in a list kept in the group order.
int groupPlace(const ui::ListBox& list, const std::string& name) {
    // Walks to the first entry that the name sorts before, so the list must already be in group
    // order. An empty list gives 0, and a name that belongs after all the others gives the count,
    // which appends it.
    int at = 0;
    while (at < list.listCount() && !groupNameBefore(name, list.list(at))) ++at;
    return at;
}

}  // namespace

std::string betLineNumbers(const std::string& line) { return core::counterLineNumbers(line); }

// Only builds the design and wires the handlers. The groups are read later, in Form_Load.
Form26::Form26() : ui::Form("Form26") {
    setCaption("Jogos Pessoais");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 10800, 7800);

    Frame3.setCaption("");
    Frame3.move(120, 60, 8040, 855);
    Label14.setContainer(Frame3);
    Label14.setCaption(
        "Clique em Conf. Jogo para conferir todos os volantes do jogo selecionado em quaisquer "
        "concursos da Mega Sena, Super Sena, Quina ou Trinca.");
    Label14.setForeColor(ui::colors::Blue);
    Label14.setWordWrap(true);
    Label14.move(120, 180, 7800, 555);
    dialogs::designBlinkingLogo(Picture1, Picture2, Timer12, 8280, 0, 2295, 975);

    Frame1.setCaption("Arquivo: ");
    Frame1.setForeColor(ui::colors::Blue);
    Frame1.move(120, 1020, 10440, 4920);
    List1.setContainer(Frame1);  // in the group order of listGroups
    List1.move(120, 240, 2400, 3720);
    List1.setTabIndex(0);
    const struct {
        ui::CommandButton* button;
        const char* caption;
    } groupButtons[] = {{&Command2, "Novo"}, {&Command3, "Apaga"}, {&Command4, "Edita"}};
    // The left edges come out at 120, 930 and 1740. Tab positions 1 to 3 follow List1 at 0 and
    // precede Text1 at 4.
    for (int i = 0; i < 3; ++i) {
        groupButtons[i].button->setContainer(Frame1);
        groupButtons[i].button->setCaption(groupButtons[i].caption);
        groupButtons[i].button->move(120 + i * 810, 4080, 750, 375);
        groupButtons[i].button->setTabIndex(1 + i);
    }
    // The name entry lies over the place of List1, both starting at 120, 240, so one has to be
    // hidden whenever the other is shown. openNameEntry and Command13_Click make that swap.
    Label6.setContainer(Frame1);
    Label6.move(120, 240, 2400, 255);
    Label6.setVisible(false);
    Text2.setContainer(Frame1);
    Text2.move(120, 540, 2400, 315);
    Text2.setVisible(false);
    Command14.setContainer(Frame1);
    Command14.setCaption("Grava");
    Command14.move(120, 960, 1140, 375);
    Command14.setVisible(false);
    Command14.setDefault(true);
    Command13.setContainer(Frame1);
    Command13.setCaption("Cancela");
    Command13.move(1380, 960, 1140, 375);
    Command13.setVisible(false);

    Frame2.setContainer(Frame1);
    Frame2.setCaption("Incluir novo volante no jogo: ");
    Frame2.move(2640, 240, 3360, 4560);
    // In Kind order: index plus one is the Kind, both for the options here and for the bet lists
    // further down.
    const char* games[] = {"Mega Sena", "Super Sena", "Quina", "Trinca"};
    for (int i : Option1.indices()) {
        Option1[i].setContainer(Frame2);
        Option1[i].setCaption(games[i]);
        Option1[i].move(240, 300 + i * 300, 1695, 255);
    }
    // Starts with the same game that chosenKind falls back to.
    Option1[0].setValue(true);
    Label1.setContainer(Frame2);
    Label1.setCaption(TypePrompt);
    Label1.setBackColor(ui::colors::White);
    Label1.setBorderStyle(ui::BorderStyle::FixedSingle);
    Label1.setAlignment(ui::Alignment::Center);
    Label1.setWordWrap(true);
    Label1.move(120, 1560, 3120, 495);
    Text1.setContainer(Frame2);
    Text1.setMaxLength(2);
    Text1.move(120, 2160, 615, 315);
    Text1.setTabIndex(4);
    Command12.setContainer(Frame2);
    Command12.setCaption("&Grava");
    Command12.move(840, 2130, 1095, 375);
    Command11.setContainer(Frame2);
    Command11.setCaption("Limpa");
    Command11.move(2040, 2130, 1095, 375);
    Label9.setContainer(Frame2);
    Label9.setCaption("Para gravar, clique em Grava ou pressione Enter ao final");
    Label9.setWordWrap(true);
    Label9.move(120, 2640, 3120, 495);

    // These three arrays run in Kind order and must agree with betList. The button names do not
    // follow that order: Command9 belongs to Quina and Command8 to Trinca.
    ui::ListBox* lists[] = {&List2, &List3, &List4, &List5};
    ui::Label* labels[] = {&Label3, &Label4, &Label5, &Label7};
    ui::CommandButton* deletes[] = {&Command5, &Command7, &Command9, &Command8};
    for (int i = 0; i < 4; ++i) {
        // Each block is 1170 high: 240 for the caption, 840 for the list and a gap of 90. The tops
        // are therefore 240, 1410, 2580 and 3750.
        const int top = 240 + i * 1170;
        labels[i]->setContainer(Frame1);
        labels[i]->setCaption(games[i]);
        labels[i]->move(6120, top, 3000, 240);
        // The lines are added in counter order, which stays so past bet 9999 ("10000 - " would
        // sort as text between "1000 - " and "1001 - ").
        lists[i]->setContainer(Frame1);
        lists[i]->move(6120, top + 240, 3000, 840);
        deletes[i]->setContainer(Frame1);
        deletes[i]->setCaption("Apaga");
        deletes[i]->move(9240, top + 240, 1080, 375);
    }

    Label8.setCaption(
        "Para gravar quaisquer jogos gerados pelo seu Zelvora (combinações, palpites), é só "
        "clicar no botão gravar na janela em que fizeste as combinações (janela de combinações, "
        "etc...) e selecionar um dos nomes existentes.");
    Label8.setForeColor(ui::colors::Red);
    Label8.setWordWrap(true);
    Label8.move(120, 6000, 10440, 615);

    const struct {
        ui::CommandButton* button;
        const char* caption;
        int left;
    } bottom[] = {{&Command10, "Grava .&txt", 5280},
                  {&Command6, "&Imprimir", 6600},
                  {&Command15, "&Conf. Jogo", 7920},
                  {&Command1, "&Ok", 9240}};
    for (const auto& b : bottom) {
        b.button->setCaption(b.caption);
        b.button->move(b.left, 6780, 1215, 375);
    }
    // Esc closes the window through this button, except while the name entry is open, when
    // openNameEntry hands the role to Command13.
    Command1.setCancel(true);
    // Command6_Click relies on this list sorting what it is given. It takes no tab stop, since
    // focus on a control outside the window would seem to vanish.
    List6.setSorted(true);
    List6.move(-20000, 0, 1215, 495);
    List6.setTabStop(false);

    onLoad = [this] { Form_Load(); };
    List1.onClick = [this] { List1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command13.onClick = [this] { Command13_Click(); };
    Command14.onClick = [this] { Command14_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Text1.onKeyPress = [this](int& key) { Text1_KeyPress(key); };
    Command11.onClick = [this] { Command11_Click(); };
    Command12.onClick = [this] { Command12_Click(); };
    // kind is captured by value, so each handler keeps its own number after the loop has moved on.
    for (int kind = 1; kind <= 4; ++kind) {
        deletes[kind - 1]->onClick = [this, kind] { DeleteBet_Click(kind); };
        lists[kind - 1]->onDblClick = [this, kind] { BetList_DblClick(kind); };
    }
    Command15.onClick = [this] { Command15_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command10.onClick = [this] { Command10_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Timer12.onTimer = [this] { Timer12_Timer(); };
}

// Anything other than 1, 2 or 3 ends up at List5; there is no range check, so callers must pass a
// Kind from 1 to 4.
ui::ListBox& Form26::betList(int kind) {
    switch (kind) {
        case 1:
            return List2;
        case 2:
            return List3;
        case 3:
            return List4;
        default:
            return List5;
    }
}

std::string Form26::selectedGroup() const { return core::trim(List1.text()); }

// The first option that is set gives the Kind, so index 2 yields 3, Quina. With none set the
// answer is 1.
int Form26::chosenKind() const {
    for (int i : Option1.indices())
        if (Option1[i].value()) return i + 1;
    return 1;
}

// Judges by the lists on the window and not by the file, so the output and the check still work on
// the bets shown while jogos.dat cannot be read.
bool Form26::allBetListsEmpty() {
    for (int kind = 1; kind <= 4; ++kind)
        if (betList(kind).listCount() > 0) return false;
    return true;
}

void Form26::Form_Load() {
    centre();
    if (!savedGamesOpen()) {
        // Set before a group is selected below, so that List1_Click does not give a second notice
        // for the same failure.
        toldClosed_ = true;
        dialogs::ShowNotice("Erro na Leitura",
                            "Não foi possível abrir o arquivo jogos.dat. Os jogos gravados não "
                            "podem ser mostrados.");
    }
    listGroups();
    // Selecting the first row runs List1_Click, which fills the bet lists. Without any group there
    // is nothing to save into, so the save button is turned off instead.
    if (List1.listCount() > 0)
        List1.setListIndex(0);
    else
        Command12.setEnabled(false);
    // EntryNumbers is shared and may hold old values; a count of zero is what makes them
    // meaningless here.
    TypedCount = 0;
}

void Form26::listGroups() {
    List1.clear();
    // The qualifier is needed because this method hides the namespace function of the same name.
    // The names are added in the order received, and the caller selects a row afterwards.
    for (const std::string& name : checking::listGroups()) List1.addItem(name);
}

bool Form26::fileOpenAfterChange(SaveResult result) {
    // Any other result, Failed included, counts as readable, so the callers then refresh from the
    // file. After DoneNotReopened the file gets one more chance to open before the user is told.
    if (result != SaveResult::DoneNotReopened || savedGamesOpen()) return true;
    dialogs::ShowNotice("Erro na Abertura",
                        "A alteração foi gravada, mas não foi possível abrir o arquivo jogos.dat "
                        "de novo. Ele será aberto outra vez na próxima operação.");
    // This notice stands for the ones List1_Click would give, until the file opens again.
    toldClosed_ = true;
    return false;
}

// Reads one Kind again and counts from 1, so the counters close up after a deletion: when bet 0002
// of three goes, 0003 becomes 0002. Without a selected group the list stays empty. Choosing a row
// is left to the caller.
void Form26::fillBetList(int kind) {
    ui::ListBox& list = betList(kind);
    list.clear();
    if (List1.listIndex() < 0) return;
    int n = 0;
    for (const std::string& numbers : betsOf(selectedGroup(), kind))
        list.addItem(betLine(++n, numbers));
}

void Form26::List1_Click() {
    // Selecting a row from code lands here too. During a rename that could not be read back, a
    // reload would replace the bets shown with nothing.
    if (sameBets_) return;
    setMousePointer(ui::MousePointer::Hourglass);
    // Once the file opens the flag is cleared, so a later failure is announced again, one time.
    if (savedGamesOpen()) {
        toldClosed_ = false;
    } else if (!toldClosed_) {
        toldClosed_ = true;
        dialogs::ShowNotice("Erro na Leitura",
                            "Não foi possível abrir o arquivo jogos.dat. Os volantes do jogo não "
                            "podem ser mostrados.");
    }
    // One read serves all four lists. The result is indexed by Kind, from 1 to 4.
    const auto bets = betsOfGroup(selectedGroup());
    for (int kind = 1; kind <= 4; ++kind) {
        ui::ListBox& list = betList(kind);
        list.clear();
        int n = 0;
        for (const std::string& numbers : bets[kind]) list.addItem(betLine(++n, numbers));
        // Gives the list's "Apaga" and the double-click a bet to act on from the start.
        if (list.listCount() > 0) list.setListIndex(0);
    }
    setMousePointer(ui::MousePointer::Arrow);
}

// Text1_KeyPress also looks at this button's state, so without groups neither a click nor Enter on
// an empty box can save a bet.
void Form26::enableSaveByGroups() { Command12.setEnabled(List1.listCount() > 0); }

void Form26::openNameEntry(const char* caption) {
    Label6.setCaption(caption);
    // Esc now cancels the name entry instead of closing the whole window.
    Command13.setCancel(true);
    // The list type is written out because pointers to different control classes do not deduce to
    // one common type in a braced list.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Command2, &Command3, &Command4, &List1})
        c->setVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command13, &Command14, &Label6})
        c->setVisible(true);
    // The box starts empty for a rename as well, so the new name is typed in full. Focus is set
    // last, after the box has become visible.
    Text2.setText("");
    Text2.setVisible(true);
    Text2.setFocus();
}

void Form26::Command2_Click() { openNameEntry(NewName); }

void Form26::Command4_Click() { openNameEntry(Rename); }

// Also the closing step of a successful Command14_Click, so whatever openNameEntry changes has to
// be put back here.
void Form26::Command13_Click() {
    Command1.setCancel(true);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Command2, &Command3, &Command4, &List1})
        c->setVisible(true);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Command13, &Command14, &Label6, &Text2})
        c->setVisible(false);
}

// The name's "Grava": creates the group or renames the selected one.
void Form26::Command14_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    // Taken before the file or the list changes: it names the group to rename, and later the row
    // to remove if the file cannot be read back.
    const std::string selected = selectedGroup();
    const std::string typed = core::trim(Text2.text());
    // The text is already trimmed, so a name made only of blanks is refused too. The entry stays
    // open.
    if (typed.empty()) {
        setMousePointer(ui::MousePointer::Arrow);
        dialogs::ShowNotice("Erro na Inclusão",
                            "O nome do grupo não pode ficar em branco. Digite um nome por favor.");
        Text2.setFocus();
        return;
    }
    // The caption of Label6 is what records whether "Novo" or "Edita" opened the entry. Changing
    // that label elsewhere would turn a creation into a rename.
    const SaveResult result =
        Label6.caption() == NewName ? createGroup(typed) : renameGroup(selected, typed);
    // After a refusal or a failed write the entry stays open with its text, so the user can
    // correct it or try again.
    if (result == SaveResult::NameTaken) {
        dialogs::ShowNotice("Erro na Inclusão",
                            "Este nome já consta em nosso banco de dados. Tente outro por favor.");
        Text2.setFocus();
    } else if (result == SaveResult::Failed) {
        fileFailure();
        Text2.setFocus();
    } else {
        // The row is looked up by the name in its stored form rather than as it was typed.
        const std::string stored = storedGroupName(typed);
        if (fileOpenAfterChange(result)) {
            listGroups();
            List1.setListIndex(List1.findItem(stored));
        } else {
            // The file cannot be read now (only a rename replaces it): the lists take the change
            // as it was made, and the renamed group keeps the bets they show.
            List1.removeItem(List1.findItem(selected));
            // The old row must be gone by now, so that groupPlace measures against the other
            // groups only.
            List1.addItem(stored, groupPlace(List1, stored));
            // Holds List1_Click back just for the next selection; reading now would empty the bet
            // lists.
            sameBets_ = true;
            List1.setListIndex(List1.findItem(stored));
            sameBets_ = false;
        }
        Command13_Click();
    }
    // The first group created turns the bet's save button on here.
    enableSaveByGroups();
    setMousePointer(ui::MousePointer::Arrow);
}

// The group's "Apaga": asks, then deletes the group with all its bets.
void Form26::Command3_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    // The question is asked only when there is a group to delete.
    if (List1.listCount() > 0 && dialogs::AskConfirm()) {
        // The position is kept because the list is rebuilt or shortened below.
        const int p = List1.listIndex();
        const SaveResult result = deleteGroup(selectedGroup());
        if (result == SaveResult::Failed) fileFailure();
        if (fileOpenAfterChange(result))
            listGroups();
        else
            List1.removeItem(p);
        // The next group moves into the deleted row's place. Deleting index 4 of five leaves four
        // rows, so min(4, 3) selects the new last one.
        if (List1.listCount() > 0) List1.setListIndex(std::min(p, List1.listCount() - 1));
    }
    enableSaveByGroups();
    // With no group left to select, List1_Click does not run, so the old bets have to be cleared
    // here.
    if (List1.listCount() == 0)
        for (int kind = 1; kind <= 4; ++kind) betList(kind).clear();
    setMousePointer(ui::MousePointer::Arrow);
}

// The number box: Enter takes the number (or, on an empty box, saves the bet typed so far).
void Form26::Text1_KeyPress(int& key) {
    if (key == 13) {
        // Enter is used up here and goes no further as a character.
        key = 0;
        const std::string box = core::trim(Text1.text());
        // An empty box with numbers already typed means the bet is complete. With nothing typed,
        // or with saving turned off, Enter does nothing.
        if (box.empty() && TypedCount > 0 && Command12.enabled()) {
            Command12_Click();
            return;
        }
        if (box.empty()) return;
        if (TypedCount >= MaxTyped) {
            ui::app().host().beep();
            return;
        }
        const int kind = chosenKind();
        // Empty unless the text is a whole number from 1 to the highest of the game chosen at this
        // moment.
        const std::optional<long long> number = core::wholeNumber(box, 1, core::game(kind).highest);
        // Zero merely stands in when there is no number; the test on number below refuses it
        // before it could be stored.
        const int value = number ? static_cast<int>(*number) : 0;
        core::Common& c = core::common();
        // Trinca allows the same number more than once. For the other games only the first
        // TypedCount entries are searched, since those beyond are leftovers.
        const bool repeated = kind != core::Trinca &&
                              std::find(c.EntryNumbers.begin(), c.EntryNumbers.begin() + TypedCount,
                                        value) != c.EntryNumbers.begin() + TypedCount;
        // A refused number stays in the box to be corrected.
        if (!number || repeated) {
            ui::app().host().beep();
            return;
        }
        c.EntryNumbers[TypedCount++] = static_cast<int16_t>(value);
        Text1.setText("");
        // Trinca keeps the order of typing; the other games are shown ascending, so 38 followed by
        // 5 appears as "05 38 ".
        if (kind != core::Trinca)
            std::sort(c.EntryNumbers.begin(), c.EntryNumbers.begin() + TypedCount);
        std::string shown;
        for (int i = 0; i < TypedCount; ++i)
            shown += core::ZeroPad(core::str(c.EntryNumbers[i]), 2) + " ";
        Label1.setCaption(shown);
        return;
    }
    // Digits, Backspace (8) and Esc (27) get through; every other key is cancelled by setting it
    // to 0.
    const bool passes = (key >= '0' && key <= '9') || key == 8 || key == 27;
    if (!passes) key = 0;
}

// Resetting the count is enough to forget the bet, because entries beyond it are not read.
// Command12_Click ends a successful save with this as well.
void Form26::Command11_Click() {
    TypedCount = 0;
    Text1.setText("");
    Label1.setCaption(TypePrompt);
    Text1.setFocus();
}

// "&Grava": the typed bet into the selected group, under the game chosen now. The numbers are
// checked against that game first, since the game may have changed after they were typed.
void Form26::Command12_Click() {
    if (TypedCount == 0) return;
    const int kind = chosenKind();
    const core::GameInfo& game = core::game(kind);
    core::Common& c = core::common();
    // A copy, so that sorting for the save leaves the typed entries in their own order.
    std::vector<int> numbers(c.EntryNumbers.begin(), c.EntryNumbers.begin() + TypedCount);
    // Numbers typed under Trinca may be unsorted and repeated. If 7, 2, 7 is then saved as Quina
    // it becomes 2, 7, 7, and only in that order does adjacent_find see the pair.
    if (kind != core::Trinca) std::sort(numbers.begin(), numbers.end());
    const bool outOfRange = std::any_of(numbers.begin(), numbers.end(),
                                        [&](int n) { return n < 1 || n > game.highest; });
    const bool repeated =
        kind != core::Trinca && std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end();
    ui::ListBox& list = betList(kind);
    // The typed numbers are kept after a refusal, so another game can be chosen for them.
    if (outOfRange || repeated) {
        dialogs::ShowNotice("Erro na Inclusão",
                            "Este volante não pode ser gravado na " + game.name +
                                ": os números vão de 01 a " +
                                core::ZeroPad(core::str(game.highest), 2) +
                                (kind == core::Trinca ? "." : ", sem repetir."));
        Text1.setFocus();
    } else {
        std::string text;
        // Two digits each with single blanks between. Together with the sorting this gives one
        // text per bet: 38 then 5 and 5 then 38 both become "05 38", which is what hasEqualBet is
        // given to compare.
        for (int n : numbers) text += (text.empty() ? "" : " ") + core::ZeroPad(core::str(n), 2);
        const std::string group = selectedGroup();
        if (hasEqualBet(group, kind, text)) {
            dialogs::ShowNotice("Erro na Inclusão", "Volante já existe no banco de dados.");
            Text1.setFocus();
        } else if (!appendSavedGame({group, text, static_cast<int16_t>(kind)})) {
            fileFailure();
            Text1.setFocus();
        } else {
            // Reached only after the append succeeded, so the list gains the line without another
            // read.
            list.addItem(betLine(list.listCount() + 1, text));
            Command11_Click();
        }
    }
    // Done after a refusal or failure too: the last bet of the chosen game ends up selected.
    if (list.listCount() > 0) list.setListIndex(list.listCount() - 1);
}

// A bet's "Apaga": deletes, without a question, every copy of the selected bet in the group.
void Form26::DeleteBet_Click(int kind) {
    ui::ListBox& list = betList(kind);
    if (list.listCount() == 0) return;
    const int p = list.listIndex();
    // Read before the deletion, since refilling the list would lose the selected text.
    const std::string numbers = betLineNumbers(list.text());
    const SaveResult result = deleteBet(selectedGroup(), kind, numbers);
    if (result == SaveResult::Failed) fileFailure();
    // A failed deletion also leads to the refill, which puts the list back in step with the file.
    if (fileOpenAfterChange(result)) {
        fillBetList(kind);
    } else {
        // What the file now holds: every copy of the bet gone, the others counted again.
        list.removeItems(
            [&](int, const ui::ListItem& item) { return betLineNumbers(item.text) == numbers; });
        // Removing the copies leaves gaps in the counters, so each remaining line is built anew
        // from its position.
        for (int i = 0; i < list.listCount(); ++i)
            list.setList(i, betLine(i + 1, betLineNumbers(list.list(i))));
    }
    // Stays at the same position, or at the new last line when that position is gone. If nothing
    // was selected the first line is taken.
    if (list.listCount() > 0) list.setListIndex(p < 0 ? 0 : std::min(p, list.listCount() - 1));
}

void Form26::BetList_DblClick(int kind) {
    // The same starting tiers that Form28 has preselected: 1 for Trinca and 3 for the other games.
    const int tier = kind == core::Trinca ? 1 : 3;
    ShowSlipCheck(*this, kind, tier, betLineNumbers(betList(kind).text()));
}

void Form26::Command15_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    // Form28 takes its bets from the lists of this window, so it is opened only when they hold
    // something. Being modal, it keeps the user from changing them meanwhile.
    if (allBetListsEmpty())
        dialogs::ShowNotice("Erro na Correção", "Não há volantes para corrigir.");
    else
        ui::app().form<Form28>().showModal();
    setMousePointer(ui::MousePointer::Arrow);
}

void Form26::Command1_Click() { unload(); }

// Each picture flips its own state, so the two alternate as long as they start out opposite.
void Form26::Timer12_Timer() {
    Picture1.setVisible(!Picture1.visible());
    Picture2.setVisible(!Picture2.visible());
}

}  // namespace checking
