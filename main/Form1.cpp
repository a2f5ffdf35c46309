// The main window: design, start-up, the listing events and the windows it opens.
#include "main/Form1.h"

#include <string>

#include "checking/Form23.h"
#include "checking/Form26.h"
#include "core/Common.h"
#include "core/FileCheck.h"
#include "core/Files.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Text.h"
#include "dialogs/BlinkingLogo.h"
#include "dialogs/Form27.h"
#include "dialogs/ReportFrame.h"
#include "filters/Form41.h"
#include "generators/Form31.h"
#include "generators/Form45.h"
#include "main/DrawListing.h"
#include "main/Form10.h"
#include "main/Form12.h"
#include "main/Form13.h"
#include "main/Form2.h"
#include "main/Form21.h"
#include "main/Form25.h"
#include "main/Form3.h"
#include "main/Form32.h"
#include "main/Form4.h"
#include "main/Form5.h"
#include "main/Form6.h"
#include "main/Monitor.h"
#include "patterns/Form18.h"
#include "patterns/Form33.h"
#include "ui/App.h"

namespace mainwin {

namespace {
// Size in twips, used by both the constructor and Form_Resize, so the size that is laid out is
// also the size that is restored.
constexpr int FormWidth = 9060;
constexpr int FormHeight = 7380;
const ui::Color Blue = ui::colors::Blue;
}  // namespace

// Builds the window in two passes: first geometry, captions and tab order for every control, then
// the event handlers. No data is read here; opening the files and making the first listing wait
// for Form_Load. Positions of controls given a container are relative to that container.
Form1::Form1() : ui::Form("Form1") {
    setCaption("Form1");
    setBorder(ui::FormBorder::Sizable);
    setMaxButton(false);
    move(0, 0, FormWidth, FormHeight);

    dialogs::designBlinkingLogo(Picture1, Picture2, Timer12, 240, 600, 2295, 975);

    Frame1.setCaption("Listagem ");
    Frame1.setForeColor(Blue);
    Frame1.move(2760, 60, 2955, 2955);
    // The order is fixed by Command1_Click, which lists game index + 1: "&Quina" at index 2 is
    // game 3. Moving a caption without changing the game numbers would put the wrong name on a
    // button.
    const char* games[] = {"&Mega Sena", "&Super Sena", "&Quina", "Trin&ca"};
    for (int i : Command1.indices()) {
        Command1[i].setContainer(Frame1);
        Command1[i].setCaption(games[i]);
        // A grid of two columns and two rows: i = 3 gives column 1, row 1, so left 150 + 1380 =
        // 1530 and top 270 + 450 = 720.
        Command1[i].move(150 + (i % 2) * 1380, 270 + (i / 2) * 450, 1275, 375);
        Command1[i].setTabIndex(i);
    }
    Check1.setContainer(Frame1);
    Check1.setCaption("Listar Todos os Conc.");
    Check1.setAlignment(ui::Alignment::Right);
    Check1.move(150, 1230, 2655, 285);
    Check1.setTabIndex(4);
    Label1[0].setContainer(Frame1);
    Label1[0].setCaption("Conc.Inicial:");
    Label1[0].move(150, 1770, 1290, 255);
    Text1[0].setContainer(Frame1);
    Text1[0].setText("1");
    Text1[0].move(1530, 1710, 1275, 345);
    Text1[0].setTabIndex(5);
    Label1[1].setContainer(Frame1);
    Label1[1].setCaption("Conc.Final:");
    Label1[1].move(150, 2310, 1290, 255);
    Text1[1].setContainer(Frame1);
    // 1 and 9999 together ask for the widest range the four-character boxes can hold. Form_Load
    // reads both texts for the first listing, which therefore covers the whole Mega Sena file.
    Text1[1].setText("9999");
    Text1[1].move(1530, 2250, 1275, 345);
    Text1[1].setTabIndex(6);

    Frame2.setCaption("Outros Utilitários ");
    Frame2.setForeColor(Blue);
    Frame2.move(5820, 60, 3075, 2955);
    Command5.setContainer(Frame2);
    Command5.setCaption("I&ncluir Concurso");
    Command5.move(150, 270, 2775, 375);
    Command5.setTabIndex(7);
    Command4.setContainer(Frame2);
    Command4.setCaption("&Traçar Gráfico");
    Command4.move(150, 690, 2775, 375);
    Command4.setTabIndex(8);
    Command7.setContainer(Frame2);
    Command7.setCaption("&Estudo do Número");
    Command7.move(150, 1110, 2775, 375);
    Command7.setTabIndex(9);
    List4.setContainer(Frame2);
    List4.setStyle(ui::ComboStyle::DropDownList);
    List4.move(150, 1590, 2775, 315);
    List4.setTabIndex(10);
    Command6.setContainer(Frame2);
    Command6.setCaption("Entrar...");
    Command6.move(150, 1980, 2775, 375);
    Command6.setTabIndex(11);
    Label3.setContainer(Frame2);
    Label3.setCaption("Selecione uma opção na caixa de listagem acima e clique em \"Entrar\"");
    Label3.setForeColor(ui::colors::Red);
    Label3.setWordWrap(true);
    Label3.move(150, 2400, 2775, 480);

    SSPanel1.move(120, 3120, 8775, 3195);
    SSPanel1.setCaption("");
    Label1[4].setContainer(SSPanel1);
    Label1[4].setCaption("Listagem:");
    Label1[4].move(120, 150, 915, 255);
    Command9.setContainer(SSPanel1);
    Command9.setCaption("--");
    Command9.move(1080, 120, 375, 285);
    Command9.setTabIndex(12);
    Label1[5].setContainer(SSPanel1);
    Label1[5].setCaption("Freqüência:");
    Label1[5].move(3120, 150, 1215, 255);
    Label1[6].setContainer(SSPanel1);
    Label1[6].setCaption("Atraso:");
    Label1[6].move(5880, 150, 915, 255);
    // The three logos lie on the same spot of the panel, so at most one may be visible. Only
    // Picture3 is left showing here, to match the first listing; from then on listGame chooses.
    for (ui::PictureBox* logo : {&Picture3, &Picture4, &Picture5}) {
        logo->setContainer(SSPanel1);
        logo->move(6855, 45, 1800, 540);
        logo->setBorderStyle(ui::BorderStyle::None);
    }
    Picture3.setPicture("megasena.png");
    Picture4.setPicture("supersena.png");
    Picture4.setVisible(false);
    Picture5.setPicture("quina.png");
    Picture5.setVisible(false);
    List1.setContainer(SSPanel1);
    List1.move(120, 600, 2895, 2040);
    List1.setTabIndex(13);
    List2.setContainer(SSPanel1);
    List2.move(3120, 600, 2655, 2040);
    List2.setTabIndex(14);
    List3.setContainer(SSPanel1);
    List3.move(5880, 600, 2775, 2040);
    List3.setTabIndex(15);
    // The element at index 1 is the one laid out and wired here; the handler ignores the index it
    // receives.
    Command3[1].setContainer(SSPanel1);
    Command3[1].setCaption("&Imprimir");
    Command3[1].move(120, 2715, 1335, 375);
    Command3[1].setTabIndex(16);
    Command11.setContainer(SSPanel1);
    Command11.setCaption("&Refazer");
    Command11.move(1560, 2715, 1335, 375);
    Command11.setTabIndex(17);

    struct Bottom {
        ui::CommandButton* button;
        const char* caption;
    };
    const Bottom bottom[] = {{&Command12, "Esporti&va"},
                             {&Command13, "&Federal"},
                             {&Command10, "&Detalhes"},
                             {&Command8, "S&obre"},
                             {&Command2[1], "Sai&r"}};
    for (int i = 0; i < 5; ++i) {
        bottom[i].button->setCaption(bottom[i].caption);
        // Five buttons in steps of 1785: the last starts at 120 + 4 * 1785 = 7260 and ends at
        // 8895, level with the right edge of SSPanel1 (120 + 8775). Their tab indexes run on from
        // the panel's, 18 to 22.
        bottom[i].button->move(120 + i * 1785, 6420, 1635, 405);
        bottom[i].button->setTabIndex(18 + i);
    }
    Command2[1].setCancel(true);

    // The handlers are attached after the layout, so nothing set above, such as the first move()
    // or the texts of the boxes, can run one of them half way through construction.
    onLoad = [this] { Form_Load(); };
    onResize = [this] { Form_Resize(); };
    onUnload = [this] { Form_Unload(); };
    Timer12.onTimer = [this] { Timer12_Timer(); };
    // i is captured by value, so each button keeps its own index after the loop has ended.
    for (int i : Command1.indices()) Command1[i].onClick = [this, i] { Command1_Click(i); };
    Check1.onClick = [this] { Check1_Click(); };
    for (int i : Text1.indices())
        Text1[i].onKeyPress = [this, i](int& key) { Text1_KeyPress(i, key); };
    Command11.onClick = [this] { Command11_Click(); };
    Command9.onClick = [this] { Command9_Click(); };
    Command3[1].onClick = [this] { Command3_Click(1); };
    Command5.onClick = [this] { Command5_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command12.onClick = [this] { Command12_Click(); };
    Command13.onClick = [this] { Command13_Click(); };
    Command10.onClick = [this] { Command10_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
    Command2[1].onClick = [this] { Command2_Click(1); };
}

// Prepares the shared state, opens and checks the data files, then makes the first listing. The
// order matters: the listing reads the draw file through core::files(), so it comes after the
// opening and after the damage check.
void Form1::Form_Load() {
    core::Common& c = core::common();
    const ui::Screen screen = ui::app().screen();
    // Tests for exactly 640 x 480 pixels. The window is modal, so the rest of the loading goes on
    // once it is closed.
    if (screen.widthPixels() == 640 && screen.heightPixels() == 480)
        ui::app().form<Monitor>().showModal();
    core::seedRandomFromClock();
    // The past-draw study opens the custom studies wherever it is shown from.
    filters::installPastDrawStudyOpener();
    // Command6_Click recognises an item by a piece of its text, case and accents included
    // ("Palpites", "Duques", "Concursos"). A reworded item must keep its piece and must not
    // contain that of another item, or its window would not open or a second one would follow.
    const char* items[] = {"Mais detalhes sobre o estudo numérico.....",
                           "Estudo de Concursos Anteriores",
                           "Combinações para a Mega, Super, Quina e Trinca",
                           "Jogos Semanais (manipular e conferir)",
                           "Palpites",
                           "Conferência Automática de Volantes",
                           "Estudo dos Duques da Mega, Super, Quina e Trinca"};
    List4.clear();
    for (const char* item : items) List4.addItem(item);
    List4.setListIndex(0);
    c.SearchCentena = -1;
    setCaption("Zelvora Vs. 4.4");
    // The check boxes of the chart windows mirror these two values, so both trail options start
    // switched on.
    c.ShowTrail = 1;
    c.FixedTrail = 1;
    centre();
    // Stored here because ListMegaDraws does not set it. ListCurrentGame, the printout and the
    // chart button all choose by CurrentGame, so it has to agree with the listing made below.
    c.CurrentGame = 1;

    // A data file that cannot be opened reads as empty; the user is told which ones. A missing
    // wheel table is told by its wheel window when a wheel is asked of it.
    core::Files& files = core::files();
    // The result covers the whole set of files, so on failure the loop asks for each one whether
    // it is open and joins the names with ", ". Shipped tables and entries without a record length
    // are left out of the notice.
    if (!files.openDataFiles(ui::app().host().filesFolder())) {
        std::string names;
        for (const core::DataFileSpec& spec : core::dataFiles())
            if (spec.recordLength > 0 && !core::isShippedTable(spec.number) &&
                !files.isOpen(spec.number))
                names += std::string(names.empty() ? "" : ", ") + spec.name;
        dialogs::ShowNotice("Erro", "Não foi possível abrir os arquivos: " + names + ".");
    }
    // A damaged file is copied as it stands before anything can be written to it, and one
    // notice names every damaged file and its copy.
    if (const std::string damage = core::damageNotice(core::checkDataFiles(files)); !damage.empty())
        dialogs::ShowNotice("Arquivos danificados", damage);

    ListMegaDraws(core::valInt16(Text1[0].text()), core::valInt16(Text1[1].text()));
    Picture3.setVisible(true);
    Picture4.setVisible(false);
    Picture5.setVisible(false);
    Text1[0].setEnabled(!Check1.isChecked());
    Text1[1].setEnabled(!Check1.isChecked());
}

// The window keeps its size: a normal window snaps back to 9060 x 7380 twips.
void Form1::Form_Resize() {
    // Minimized and maximized windows are left alone. Each dimension is set only when it differs,
    // so a resize event caused by the correction itself finds nothing more to change and the
    // handler does not chase its own tail.
    if (windowState() != ui::WindowState::Normal) return;
    if (width() != FormWidth) setWidth(FormWidth);
    if (height() != FormHeight) setHeight(FormHeight);
}

void Form1::Form_Unload() {
    core::files().close(core::FileNo::SuperDraws);
    core::files().close(core::FileNo::MegaDraws);
}

// Each picture is flipped on its own state: two that start opposite take turns, while two that
// start alike would appear and vanish together.
void Form1::Timer12_Timer() {
    Picture2.setVisible(!Picture2.visible());
    Picture1.setVisible(!Picture1.visible());
}

// These four fix the game number and leave CurrentGame alone; a caller that changes game has to
// store it itself.
void Form1::ListMegaDraws(int first, int last) { listGame(core::MegaSena, first, last); }
void Form1::ListSuperDraws(int first, int last) { listGame(core::SuperSena, first, last); }
void Form1::ListQuinaDraws(int first, int last) { listGame(core::Quina, first, last); }
void Form1::ListTrincaDraws(int first, int last) { listGame(core::Trinca, first, last); }

// The one path by which this window fills its lists. scanDrawRange returns the draw rows and, as a
// side effect, refills the range and number tables in Common, so the frequency and delay lists
// must be built after it. The charts and the printout later read those same tables, which is why
// another scan elsewhere makes a new listing necessary.
void Form1::listGame(int game, int first, int last) {
    setMousePointer(ui::MousePointer::Hourglass);
    List1.clear();
    if (Check1.isChecked()) {
        first = 1;
        last = 9999;
    }
    // Trinca matches none of the three tests, so its listing shows no logo.
    Picture3.setVisible(game == core::MegaSena);
    Picture4.setVisible(game == core::SuperSena);
    Picture5.setVisible(game == core::Quina);

    // The returned vector lives until the loop ends and is used nowhere else, so its strings can
    // be moved into the list instead of copied.
    for (std::string& line : scanDrawRange(game, first, last)) List1.addItem(std::move(line));

    const core::Common& c = core::common();
    List2.clear();
    List3.clear();
    // Number n has its count at index n - 1 and also its row at n - 1 in both lists: number 5 is
    // NumberFrequency[4] and row 4.
    for (int n = 1; n <= core::game(game).highest; ++n) {
        List2.addItem(FrequencyLine(n, c.NumberFrequency[n - 1]));
        List3.addItem(DelayLine(n));
    }
    // 9999 and 0 are what the scan leaves when no record fell in the range; the boxes then keep
    // what was typed. Otherwise they narrow to the draws found: asking for 1 to 9999 of a file
    // holding draws 1 to 250 leaves 1 and 250, which is the range the next "&Refazer" reads.
    if (c.RangeFirstDraw != 9999) Text1[0].setText(std::to_string(c.RangeFirstDraw));
    if (c.RangeLastDraw != 0) Text1[1].setText(std::to_string(c.RangeLastDraw));
    setMousePointer(ui::MousePointer::Default);
    // The draw list can be empty, so its first row is selected only if there is one. The other two
    // have a row for each number of the game, whatever the scan found.
    if (List1.listCount() > 0) List1.setListIndex(0);
    List2.setListIndex(0);
    List3.setListIndex(0);
}

// Lists again from the two boxes and CurrentGame. A game number outside the four cases leaves the
// lists and the shared tables as they were.
void Form1::ListCurrentGame() {
    const int first = core::valInt16(Text1[0].text());
    const int last = core::valInt16(Text1[1].text());
    switch (core::common().CurrentGame) {
        case core::MegaSena:
            ListMegaDraws(first, last);
            break;
        case core::SuperSena:
            ListSuperDraws(first, last);
            break;
        case core::Quina:
            ListQuinaDraws(first, last);
            break;
        case core::Trinca:
            ListTrincaDraws(first, last);
            break;
        default:
            break;
    }
}

void Form1::Command1_Click(int index) {
    // The boxes still hold the range found for the previous game, so they are opened to the full
    // range first; otherwise the new game would be cut to the old one's draws.
    Text1[0].setText("1");
    Text1[1].setText("9999");
    listGame(index + 1, core::valInt16(Text1[0].text()), core::valInt16(Text1[1].text()));
    core::common().CurrentGame = static_cast<int16_t>(index + 1);
}

// Both checking and unchecking list again. After unchecking, the range is the one the last listing
// wrote into the boxes.
void Form1::Check1_Click() {
    Text1[0].setEnabled(!Check1.isChecked());
    Text1[1].setEnabled(!Check1.isChecked());
    ListCurrentGame();
}

// Enter lists; then only digits, Backspace and Esc pass, and a box holds at most 4 characters.
void Form1::Text1_KeyPress(int index, int& key) {
    // Enter is not among the control keys below, so after listing it is turned to 0 like any other
    // character that is not a digit.
    if (key == 13) ListCurrentGame();
    const bool control = key == 8 || key == 27;
    if (!control && (key < '0' || key > '9')) key = 0;
    // The length is that before the key is added: with 3 characters a fourth digit passes, with 4
    // the next is dropped. Typed values thus stay at 9999 or below, within 16 bits.
    if (!control && core::charLength(Text1[index].text()) > 3) key = 0;
}

void Form1::Command11_Click() { ListCurrentGame(); }

// After the correction the lists are rebuilt and brought back to the same lines and scroll.
void Form1::Command9_Click() {
    ui::app().form<Form21>().showModal();
    ui::ListBox* lists[] = {&List1, &List2, &List3};
    int selected[3], top[3];
    // Read before ListCurrentGame, which clears the lists and selects their first rows. What is
    // kept is row positions, not draw numbers.
    for (int i = 0; i < 3; ++i) {
        selected[i] = lists[i]->listIndex();
        top[i] = lists[i]->topIndex();
    }
    ListCurrentGame();
    for (int i = 0; i < 3; ++i) lists[i]->setListIndex(selected[i]);
    // Scrolling comes last, in a loop of its own, because selecting a row can itself scroll a list
    // and undo a top row set earlier.
    for (int i = 0; i < 3; ++i) lists[i]->setTopIndex(top[i]);
}

void Form1::Command3_Click(int) {
    const int game = core::common().CurrentGame;
    if (!core::validGame(game)) return;
    // The draw rows are taken from the list on screen, while the frequencies and delays come from
    // Common, so both describe the same study only while no other scan has run since the last
    // listing. The two list counts give the highest number to print.
    std::vector<std::string> draws;
    for (int i = 0; i < List1.listCount(); ++i) draws.push_back(List1.list(i));
    // The body refers to game and draws by reference, so it has to run before this handler
    // returns.
    dialogs::ReportFrame(*this, dialogs::reports::DrawListing, [&](ui::Printer& printer) {
        printDrawListing(printer, game, draws, List2.listCount(), List3.listCount());
    });
}

// The main window does not list again: a new draw shows at the next listing.
void Form1::Command5_Click() { ui::app().form<Form2>().showModal(); }

void Form1::Command8_Click() { ui::app().form<Form10>().showModal(); }

void Form1::Command2_Click(int) { unload(); }

void Form1::Command6_Click() {
    core::Common& c = core::common();
    // Kept because the window about to open can change CurrentGame, and the listing at the end
    // chooses its game by it.
    const int16_t keptGame = c.CurrentGame;
    setMousePointer(ui::MousePointer::Hourglass);
    const std::string item = List4.text();
    // A plain substring search. Each of the seven items contains exactly one of the keys below, so
    // one window opens per click.
    auto has = [&item](const char* key) { return item.find(key) != std::string::npos; };
    if (has("Jogos Semanais")) showSavedGames();
    if (has("Mais detalhes")) showStudyReport();
    if (has("Combinações")) showWheelChooser();
    if (has("Automática")) showBetCheck();
    if (has("Palpites")) showPickChooser();
    if (has("Duques")) showPairStudy();
    if (has("Concursos")) {
        // These values sit in the shared Common, where the study can overwrite them, so they are
        // held in locals and put back once it closes.
        const int16_t last = c.RangeLastDraw, first = c.RangeFirstDraw;
        const int32_t count = c.ScratchCount;
        showPastDrawStudy();
        c.RangeLastDraw = last;
        c.RangeFirstDraw = first;
        c.ScratchCount = count;
    }
    // The window may have studied another game or range in the shared tables (the past-draw
    // study is also reached through the picks and the filters), so this window's own game is
    // listed again and its charts, report and printout describe its own listing.
    c.CurrentGame = keptGame;
    // The range comes from the two boxes, which the opened window does not go through. Unlike
    // Command9_Click, this leaves the selection on the first row of each list.
    ListCurrentGame();
    setMousePointer(ui::MousePointer::Default);
    c.CurrentGame = keptGame;
}

void Form1::Command4_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    // Mega Sena and Super Sena share Form3, which sets its number of points by game; Quina and
    // Trinca have a window each.
    switch (core::common().CurrentGame) {
        case core::MegaSena:
        case core::SuperSena:
            ui::app().form<Form3>().showModal();
            break;
        case core::Quina:
            ui::app().form<Form4>().showModal();
            break;
        case core::Trinca:
            ui::app().form<Form32>().showModal();
            break;
        default:
            break;
    }
    setMousePointer(ui::MousePointer::Default);
}

void Form1::Command7_Click() { ui::app().form<Form5>().showModal(); }

// The details window sets this window's pointer back once its first listing is done.
void Form1::Command10_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    ui::app().form<Form25>().showModal();
}

void Form1::Command12_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    ui::app().form<Form12>().showModal();
    setMousePointer(ui::MousePointer::Arrow);
}

void Form1::Command13_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    ui::app().form<Form13>().showModal();
    setMousePointer(ui::MousePointer::Arrow);
}

// The targets of Command6_Click. The windows are shown modally, so the new listing made there
// starts only after they close.
void Form1::showStudyReport() { ui::app().form<Form6>().showModal(); }
void Form1::showPairStudy() {
    // Installed before the window is shown, so the check is already in place when Form33 comes to
    // use it.
    checking::installPairStudyCheck();
    ui::app().form<patterns::Form33>().showModal();
}
void Form1::showPastDrawStudy() { ui::app().form<patterns::Form18>().showModal(); }
void Form1::showSavedGames() { ui::app().form<checking::Form26>().showModal(); }
void Form1::showBetCheck() { ui::app().form<checking::Form23>().showModal(); }

// Windows of later work: each is wired here when it lands; until then the button or item does
// nothing.
void Form1::showWheelChooser() { generators::ChooseWheel(); }
void Form1::showPickChooser() { generators::ChoosePickKind(); }

}  // namespace mainwin
