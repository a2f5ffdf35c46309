// The custom filter window.
#include "filters/Form43.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/Common.h"
#include "core/CounterLines.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "filters/DivisionPattern.h"
#include "filters/Form41.h"
#include "filters/StudiesFile.h"
#include "ui/App.h"

namespace filters {
namespace {

// Removes from the caller's bet list the bets whose numbers fall into a custom study's divisions
// in a pattern the user selected. The displayed study is read back from the window's labels and
// hidden boxes, betPattern turns a bet into its pattern text, and ListGamePatterns lists the
// distinct texts in List4. Command1_Click works out the same texts again, marks matching lines
// with a leading X, deletes the marked rows and renumbers the rest. The list belongs to the caller
// and is changed in place; without one there is nothing to list or remove. After the editor has
// been open, studiesEdited brings names and display back in line with the file.
bool isMarked(const std::string& line) { return !line.empty() && line[0] == 'X'; }

}  // namespace

// Keeps a plain pointer and does not own the list, so the list must outlive the window's use of
// it. Null is accepted: ListGamePatterns and Command1_Click test for it.
Form43::Form43(const betlist::BetList* bets) : StudyWindow("Form43"), bets_(bets) {
    setCaption("Filtros Personalizados");
    layOut();

    onLoad = [this] { Form_Load(); };
    Command19.onClick = [this] { Command19_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void Form43::layOut() {
    move(0, 0, 11700, 7380);

    Frame1.setCaption("Selecione o Filtro que deseja ");
    Frame1.move(120, 60, 3495, 2970);
    layOutChooser(Frame1, "Filtros", Label16, "Filtro para a:", Label1, Label3, 300);

    Frame2.setCaption("Visualização do Filtro ");
    Frame2.move(3735, 60, 4095, 2970);
    for (int i = 0; i < 80; ++i) Label5[i].setContainer(Frame2);
    layOutGrid(165, 360, 375, 285);

    Frame3.setCaption("Parâmetros para a realização do estudo ");
    Frame3.move(7950, 60, 3615, 1515);
    layOutRange(Frame3, Label19, Label20, 2);
    Command6.setContainer(Frame3);
    Command6.move(120, 1020, 3375, 375);
    Command6.setTabIndex(4);

    Frame4.move(7950, 1620, 3615, 5190);
    layOutRun(Frame4, Label21, Label22, 180, 2100, 2160, 5);

    Frame5.move(120, 3090, 5160, 3720);
    Label7.setCaption(
        "Desejo eliminar do meu jogo todos os volantes que possuam a seguinte combinação do "
        "filtro selecionado:");
    Label7.setContainer(Frame5);
    Label7.setForeColor(ui::colors::Blue);
    Label7.setAlignment(ui::Alignment::Center);
    Label7.setWordWrap(true);
    Label7.move(120, 180, 4920, 495);
    // In simple multi-selection each click toggles one item, so several patterns can be picked
    // without a modifier key.
    List4.setMultiSelect(ui::MultiSelect::Simple);
    List4.setContainer(Frame5);
    List4.move(120, 720, 4275, 2520);
    List4.setTabIndex(7);
    Command19.setCaption("--");
    Command19.setContainer(Frame5);
    Command19.move(4515, 720, 495, 375);
    Command19.setTabIndex(8);
    Command1.setCaption("&Filtrar");
    Command1.setContainer(Frame5);
    Command1.move(120, 3270, 4275, 375);
    Command1.setTabIndex(9);

    Frame6.move(5400, 3090, 2430, 3240);
    Label6.setCaption(
        "Para criar um novo filtro no seu Zelvora, clique no botão abaixo. Lá também encontrarás "
        "as instruções de como utilizar estes filtros.");
    Label6.setContainer(Frame6);
    Label6.setForeColor(ui::colors::Red);
    Label6.setAlignment(ui::Alignment::Center);
    Label6.setWordWrap(true);
    Label6.move(120, 180, 2190, 1695);
    Command3.setCaption("&Estudos Personalizados");
    Command3.setContainer(Frame6);
    Command3.move(120, 2040, 2190, 495);
    Command3.setTabIndex(10);

    Command2.setCaption("&Cancelar");
    Command2.setCancel(true);
    Command2.move(5400, 6435, 2430, 375);
    Command2.setTabIndex(11);

    // The division boxes only carry the shown study's numbers; "&Visualizar Estudo" lies
    // beyond the window's right edge.
    for (int d = 0; d < 10; ++d) {
        // Hidden but still needed: shownStudy reads the division numbers from these boxes.
        Text1[d].setVisible(false);
        Text1[d].setTabStop(false);
    }
    Command5.move(12000, 0, 1935, 375);
    // Without a tab stop the keyboard focus cannot land on a button outside the window.
    Command5.setTabStop(false);
}

void Form43::Form_Load() {
    centre();
    numberGrid();
    Combo2.setListIndex(0);
    const int game = core::common().FilterGame;
    // A game number above 3 leaves the selection on item 0, set just before.
    if (game <= 3) Combo2.setListIndex(game);
}

// List4 goes along with the studies, because its patterns have meaning only for the study they
// were worked out from. The labels and division boxes are not touched here; clearDisplay empties
// those.
void Form43::gameChanging() {
    List1.clear();
    clearRun();
    List4.clear();
}

// Takes a snapshot from the window instead of StudyBuffer, which every findStudy may fill with
// another record.
Form43::ShownStudy Form43::shownStudy() const {
    ShownStudy study;
    // "03" gives 3; a blank label gives 0, so no box is read; a count above 10 is cut to the ten
    // boxes there are.
    study.divisions = static_cast<int>(
        std::clamp(core::wholeNumber(Label2.caption(), -99, 99).value_or(0), 0LL, 10LL));
    study.orderMatters = Label4.caption() == "Sim";
    for (int d = 0; d < study.divisions; ++d) {
        // Numbers stay text, to be compared with the two-digit texts that betPattern makes.
        for (std::string_view token : tokens(Text1[d].text())) study.numbers[d].emplace(token);
    }
    return study;
}

// Reads the window anew at each call; loops over many bets take one snapshot and use the other
// overload.
std::string Form43::betPattern(const std::string& numbers) {
    return betPattern(numbers, shownStudy());
}

// With divisions "01 02 03" and "04 05 06", the bet "01 02 05 40" gives the counts 2 and 1: 40
// lies in no division and is left out, and a number standing in two divisions would count in both.
std::string Form43::betPattern(const std::string& numbers, const ShownStudy& study) {
    // The bet's numbers into SlipNumbers, each blank-separated token as its value.
    auto& slips = core::common().SlipNumbers;
    // The slots are shared and outlive the call, so a shorter bet must not leave numbers of a
    // longer one behind it.
    for (int i = 0; i < 30; ++i) slips[i] = 0;
    std::vector<std::string> bet;
    int slot = 0;
    for (std::string_view token : tokens(numbers)) {
        const int value = static_cast<int>(core::wholeNumber(token, -9999, 9999).value_or(0));
        // The shared array takes the first 30 numbers; bet holds them all, so the counts do not
        // depend on that limit.
        if (slot < 30) slips[slot++] = static_cast<int16_t>(value);
        // Padding makes "5" and "05" the same text, "05".
        bet.push_back(core::ZeroPad(std::to_string(value), 2));
    }
    // A number counts in a division whose box holds it as one of its two-digit texts.
    std::vector<int> counts(study.divisions, 0);
    // The comparison adds 0 or 1, so a number typed twice in a division still counts once.
    for (int d = 0; d < study.divisions; ++d)
        for (const std::string& n : bet) counts[d] += study.numbers[d].count(n) != 0;
    // Trimmed because the texts are compared with trimmed List4 items.
    return core::trim(DivisionPattern(counts, study.orderMatters));
}

void Form43::ListGamePatterns() {
    if (!bets_) return;
    const ui::ListBox* bets = &bets_->lines();
    const ShownStudy study = shownStudy();
    std::set<std::string> listed;
    // List4 is added to, not cleared, so its present items are entered first and a second call
    // adds no duplicates.
    for (int i = 0; i < List4.listCount(); ++i) listed.insert(core::trim(List4.list(i)));
    for (int i = 0; i < bets->listCount(); ++i) {
        const std::string pattern = betPattern(bets_->numbersText(bets->list(i)), study);
        // The insertion succeeds for a new text only: bets with patterns A, B, A add A and B, in
        // order of first appearance.
        if (listed.insert(pattern).second) List4.addItem(pattern);
    }
}

// Inverts the selection: with two of five patterns selected, the other three are selected
// afterwards.
void Form43::Command19_Click() {
    for (int i = 0; i < List4.listCount(); ++i) List4.setSelected(i, !List4.selected(i));
}

void Form43::Command1_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    if (ui::ListBox* bets = bets_ ? &bets_->lines() : nullptr) {
        if (List4.listCount() > 0) {
            // Patterns are matched as text, so the study displayed now has to be the one that
            // List4 was filled from.
            const ShownStudy study = shownStudy();
            std::set<std::string> selected;
            for (int i = 0; i < List4.listCount(); ++i)
                if (List4.selected(i)) selected.insert(core::trim(List4.list(i)));
            for (int line = 0; line < bets->listCount(); ++line) {
                const std::string pattern = betPattern(bets_->numbersText(bets->list(line)), study);
                // Marking leaves every row in place, so the loop index stays valid; a line already
                // marked gets no second X.
                if (selected.count(pattern) != 0 && !isMarked(bets->list(line)))
                    bets->setList(line, "X" + bets->list(line));
            }
        }
        ui::ListBox* prizes = bets_->prizeLines();
        // The marks are copied before any removal, because the prize list is cut by the same row
        // numbers after the bet lines have gone. Lines that came in marked are removed too, even
        // with no pattern selected.
        std::vector<bool> marked(bets->listCount());
        for (int i = 0; i < bets->listCount(); ++i) marked[i] = isMarked(bets->list(i));
        auto markedRow = [&](int i, const ui::ListItem&) {
            // The size test covers a prize list longer than the bet list: its extra rows have no
            // mark and stay.
            return i < static_cast<int>(marked.size()) && marked[i];
        };
        bets->removeItems(markedRow);
        if (prizes) prizes->removeItems(markedRow);
        auto renumber = [](ui::ListBox& list, int width) {
            // Closes the gaps in the counters: if rows 0, 2 and 4 survive, they become 1, 2 and 3.
            // Bets use the list's own counter width, prize lines a width of 4.
            for (int i = 0; i < list.listCount(); ++i)
                list.setList(i, core::renumberedLine(list.list(i), i + 1, width));
        };
        renumber(*bets, bets_->counterDigits());
        if (prizes) renumber(*prizes, 4);
    }
    setMousePointer(ui::MousePointer::Arrow);
    unload();
}

void Form43::Command3_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    ShowCustomStudies();
    // The editor is modal and has closed by now; the refresh is skipped if this window was
    // unloaded in the meantime.
    if (isLoaded()) studiesEdited();
    setMousePointer(ui::MousePointer::Arrow);
}

// Rebuilds the list when a listed or displayed study has gone from the file; otherwise it reloads
// the displayed study if its record changed and it is still selected.
void Form43::studiesEdited() {
    bool listedGone = false;
    for (int i = 0; i < List1.listCount() && !listedGone; ++i)
        listedGone = findStudy(List1.list(i)) == 0;
    const std::string shownName = shown_ ? core::trim(shown_->StudyName) : std::string();
    // This must be the last lookup before the comparison below, which expects the displayed
    // study's stored record in StudyBuffer and not one from the loop above.
    const bool shownStored = shown_ && findStudy(shownName) != 0;
    const bool shownSame = shownStored && core::common().StudyBuffer.encode() == shown_->encode();
    // Covers a displayed study that is not among the listed names.
    if (shown_ && !shownStored) listedGone = true;
    if (listedGone) {
        // Noted before Combo2_Click rebuilds the list and changes the selection.
        const bool wasSelected = List1.listIndex() >= 0 && List1.text() == shownName;
        Combo2_Click();
        // Looked up by name because deletions shift rows: a study that moved from row 3 to row 2
        // is found at 2.
        const int again = shownStored && wasSelected ? List1.findItem(shownName) : -1;
        if (again > 0) List1.setListIndex(again);
        // With no study left to take its place, the deleted one would otherwise stay on display.
        if (List1.listCount() == 0 && !shownStored) clearDisplay();
    } else if (shown_ && !shownSame && List1.listIndex() >= 0 && List1.text() == shownName) {
        List1_Click();
    }
}

void Form43::clearDisplay() {
    // Forgetting the record keeps a later studiesEdited from looking for it; the blank Label2
    // makes shownStudy report no divisions.
    shown_.reset();
    for (ui::Label* label : {&Label17, &Label2, &Label4}) label->setCaption("");
    for (int d = 0; d < 10; ++d) Text1[d].setText("");
    for (int i = 0; i < 80; ++i) Label5[i].setBackColor(FreeCellColor);
}

void Form43::Command2_Click() { unload(); }

// Modal, so the caller's list is in its filtered state when this returns. The const reference does
// not mean the lines stay unchanged.
void ShowCustomFilters(const betlist::BetList& bets) { ui::app().form<Form43>(&bets).showModal(); }

}  // namespace filters
