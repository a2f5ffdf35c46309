// The past-draw study window: design, its events and its printout.
#include "patterns/Form18.h"

#include <string>
#include <utility>

#include "core/Common.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "dialogs/BlinkingLogo.h"
#include "dialogs/ReportFrame.h"
#include "patterns/Form38.h"
#include "patterns/Form40.h"
#include "patterns/PastDrawStudy.h"
#include "ui/App.h"

namespace patterns {

namespace {

// Shows how the draws of one game within a range fall into nineteen patterns, each with its own
// drop-down list, beside a list of statistics that can be printed. Loading, a game click, Enter in
// a range box and the study button all lead to StudyPastDraws, which takes its input from the
// controls, refills the lists and notes the game and range in made_. The printout takes its
// heading from made_, since the boxes may have been edited after the study. The custom studies are
// reached through an installed callback.
constexpr ui::Color Blue = ui::colors::Blue;
constexpr ui::Color Red = ui::colors::Red;

// Same order as rows_ and as the lines of the study result, so the three must change together. The
// fifth caption is a starting value that Option1_Click replaces to suit the game.
const char* const RowCaptions[19] = {"Linhas:",
                                     "Colunas:",
                                     "Pares / Ímpares:",
                                     "Lado Esquerdo / Direito:",
                                     "<= 30 e >=31",
                                     "Na Moldura / Fora Dela:",
                                     "Quadrantes:",
                                     "Número Primo / Não Primo:",
                                     "Na Peneira / Fora Dela:",
                                     "Soma das Dezenas:",
                                     "Seqüência de Dezenas:",
                                     "Seqüência de Dezenas Pares:",
                                     "Seqüência de Dezenas Ímpares:",
                                     "Números Invertidos:",
                                     "Números no Espelho:",
                                     "Quatro Cantos do Volante:",
                                     "Diagonal Principal:",
                                     "Diagonal Secundária:",
                                     "Maior Distância:"};

// Label5's caption per game: the low and high halves.
const char* const LowHighCaptions[4] = {"<= 30 e >=31", "<= 24 e >=25", "<= 40 e >=41",
                                        "<= 12 e >=13"};

// Row r stands at 480 + 330 * r twips. The last one, r = 18, starts at 6420 and its box ends at
// 6735, inside the form's height of 7305.
constexpr int RowTop = 480;
constexpr int RowPitch = 330;
// The left side is this much wider than the first design, so that the statistics list shows its
// widest lines whole ("1685 vezes  ( 23.7% )  -  ( 1 1 1 1 1 1 )"); the right side moves over.
constexpr int Widen = 600;

// The main window, when it is loaded: the study sets its pointer back once the study is shown.
void setMainWindowDefaultPointer() {
    for (ui::Form* form : ui::app().loadedForms())
        if (form->name() == "Form1") form->setMousePointer(ui::MousePointer::Default);
}

std::string numberText(int value) { return core::trim(core::str(value)); }

}  // namespace

// rows_ ties each pattern's label, list and help button together, and the loops over the patterns
// go through it. The control numbers do not follow the row order (Command5 is in the ninth row),
// so a pattern must be looked up by its row. Label5 has to stay in the fifth row, because
// Option1_Click writes the low/high caption to it by name.
Form18::Form18()
    : ui::Form("Form18"),
      rows_{{{&Label3, &List1, &Command4},
             {&Label8, &List3, &Command6},
             {&Label4, &List4, &Command7},
             {&Label7, &List5, &Command8},
             {&Label5, &List6, &Command9},
             {&Label9, &List7, &Command10},
             {&Label10, &List8, &Command11},
             {&Label11, &List9, &Command12},
             {&Label13, &List10, &Command5},
             {&Label14, &List11, &Command13},
             {&Label15, &List12, &Command14},
             {&Label16, &List13, &Command15},
             {&Label17, &List14, &Command16},
             {&Label18, &List15, &Command17},
             {&Label19, &List16, &Command18},
             {&Label20, &List17, &Command19},
             {&Label2, &List18, &Command20},
             {&Label21, &List19, &Command21},
             {&Label22, &List20, &Command22}}} {
    setCaption("Estudo de Concursos Anteriores");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 10995 + Widen, 7305);

    // The logo at its picture's size (2295 x 975), above the frame.
    dialogs::designBlinkingLogo(Picture1, Picture2, Timer1, 120, 60, 2295, 975);
    Picture1.setEnabled(false);
    Picture2.setEnabled(false);

    Frame1.setCaption("Informações: ");
    Frame1.setForeColor(Blue);
    Frame1.move(120, 1080, 3615 + Widen, 5100);
    SSPanel1.setContainer(Frame1);
    SSPanel1.setCaption("");
    SSPanel1.move(120, 270, 3375 + Widen, 720);
    const char* games[] = {"Mega Sena", "Super Sena", "Quina", "Trinca"};
    for (int i : Option1.indices()) {
        Option1[i].setContainer(SSPanel1);
        Option1[i].setCaption(games[i]);
        // Two columns of two: indices 0 and 1 on the left, 2 and 3 on the right, the even index on
        // top. Index 2 therefore stands at (1650, 90).
        Option1[i].move(i < 2 ? 150 : 1650, i % 2 == 0 ? 90 : 390, 1335, 255);
        Option1[i].setTabIndex(i);
    }
    // Selected before the click handlers are attached, so no study runs while the window is being
    // built.
    Option1[0].setValue(true);
    Label1.setCaption("Conc.Inicial:");
    Label6.setCaption("Conc.Final:");
    // Starting texts only; Form_Load writes the range from Common over them.
    Text1[0].setText("1");
    Text1[1].setText("9999");
    ui::Label* rangeLabels[] = {&Label1, &Label6};
    for (int i : Text1.indices()) {
        rangeLabels[i]->setContainer(Frame1);
        rangeLabels[i]->move(120, 1140 + 420 * i, 1335, 255);
        Text1[i].setContainer(Frame1);
        Text1[i].move(1500, 1080 + 420 * i, 1995 + Widen, 315);
        Text1[i].setTabIndex(4 + i);
    }
    Command2.setContainer(Frame1);
    Command2.setCaption("&Estudar");
    Command2.move(120, 1920, 3375 + Widen, 375);
    Command2.setTabIndex(6);
    Label12.setContainer(Frame1);
    Label12.setCaption("Estatísticas:");
    Label12.move(120, 2400, 3375 + Widen, 255);
    List2.setContainer(Frame1);
    List2.setFont(ui::Font{"System", 9.75, true});
    List2.move(120, 2670, 3375 + Widen, 2310);
    List2.setTabIndex(7);

    Label23.setCaption("Ajuda");
    Label23.setForeColor(Red);
    Label23.setAlignment(ui::Alignment::Center);
    Label23.move(9990 + Widen, 60, 615, 255);
    Line1.setBorderColor(Red);
    // The two lines lead from the "Ajuda" caption down to the first "?" button. Both must stay
    // within that button's width, 10050 to 10545 before widening.
    Line1.setPoints(10170 + Widen, 315, 10170 + Widen, RowTop);
    Line2.setBorderColor(Red);
    Line2.setPoints(10425 + Widen, 315, 10425 + Widen, RowTop);
    for (int r = 0; r < 19; ++r) {
        const Row& row = rows_[r];
        const int top = RowTop + RowPitch * r;
        row.label->setCaption(RowCaptions[r]);
        row.label->setAlignment(ui::Alignment::Right);
        row.label->setForeColor(Blue);
        row.label->move(3840 + Widen, top + 30, 2415, 255);
        row.box->setStyle(ui::ComboStyle::DropDownList);
        row.box->move(6315 + Widen, top, 3615, 315);
        // List and help button alternate in the tab order: 10 and 11 in the first row, 46 and 47
        // in the last. That stays below 50, where the bottom buttons begin.
        row.box->setTabIndex(10 + 2 * r);
        row.help->setCaption("?");
        row.help->setForeColor(Red);
        row.help->move(10050 + Widen, top, 495, 300);
        row.help->setTabIndex(11 + 2 * r);
    }

    Command3.setCaption("&Imprimir");
    Command3.move(120, 6300, 975, 375);
    Command3.setTabIndex(50);
    Command23.setCaption("Estudos &Personalizados");
    Command23.move(1155, 6300, 1935, 375);
    Command23.setTabIndex(51);
    Command1.setCaption("&Ok");
    Command1.move(3150, 6300, 585, 375);
    Command1.setCancel(true);
    Command1.setTabIndex(52);

    // The handlers are attached last, so the values set above trigger none of them.
    onLoad = [this] { Form_Load(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    for (int i : Option1.indices()) Option1[i].onClick = [this, i] { Option1_Click(i); };
    for (int i : Text1.indices()) {
        Text1[i].onKeyPress = [this, i](int& key) { Text1_KeyPress(i, key); };
    }
    Command2.onClick = [this] { Command2_Click(); };
    // r runs from 1 because Help_Click expects a topic number, not an index. It is captured by
    // value, since the loop variable is gone when the click comes.
    for (int r = 1; r <= 19; ++r) rows_[r - 1].help->onClick = [this, r] { Help_Click(r); };
    Command23.onClick = [this] { Command23_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

int Form18::selectedGame() const {
    for (int i : Option1.indices())
        if (Option1[i].value()) return i + 1;
    // With no option selected the first game stands in, so callers get a usable game number.
    return core::MegaSena;
}

// Selecting the main window's game runs the game change when it is not Mega Sena, which is
// selected already; then the main window's range is studied.
void Form18::Form_Load() {
    const core::Common& c = core::common();
    // A game outside 1 to 4 falls back to Mega Sena, which keeps the index game - 1 within the
    // four options.
    const int game = core::validGame(c.CurrentGame) ? c.CurrentGame : core::MegaSena;
    Option1[game - 1].setValue(true);
    Text1[0].setText(numberText(c.RangeFirstDraw));
    Text1[1].setText(numberText(c.RangeLastDraw));
    centre();
    // Mega Sena's option raises no click on loading, so for that game this call is what fills the
    // window.
    StudyPastDraws();
    setMainWindowDefaultPointer();
}

void Form18::Timer1_Timer() {
    // Each picture flips its own state, so they alternate only because they start out opposite.
    Picture1.setVisible(!Picture1.visible());
    Picture2.setVisible(!Picture2.visible());
}

// Another game: its whole draw file, from 1 to its highest stored draw number.
void Form18::Option1_Click(int index) {
    setMousePointer(ui::MousePointer::Hourglass);
    Label5.setCaption(LowHighCaptions[index]);
    // The option index starts at 0 and the game number at 1.
    const int highest = highestStoredDraw(index + 1);
    Text1[0].setText("1");
    Text1[1].setText(numberText(highest));
    // Must follow the two boxes, because the study reads its range from them.
    StudyPastDraws();
    setMousePointer(ui::MousePointer::Arrow);
}

// Enter studies; digits, Backspace and Esc pass, and a box takes no fifth character.
void Form18::Text1_KeyPress(int index, int& key) {
    // Enter is not returned here: it runs the study, then fails the digit test below and is set to
    // 0, so the box does not receive it.
    if (key == 13) StudyPastDraws();
    const bool control = key == 8 || key == 27;
    if (!control && (key < '0' || key > '9')) key = 0;
    // Backspace and Esc skip the length test, otherwise a full box could not be corrected.
    if (!control && core::charLength(Text1[index].text()) >= 4) key = 0;
}

void Form18::Command2_Click() { StudyPastDraws(); }

void Form18::Help_Click(int row) {
    setMousePointer(ui::MousePointer::Hourglass);
    // Set before the window opens, since showModal returns only once that window is closed. Topics
    // 1 to 9 open one window, 10 to 19 the other.
    core::common().StudyTopic = static_cast<int16_t>(row);
    if (row <= 9)
        ui::app().form<Form38>().showModal();
    else
        ui::app().form<Form40>().showModal();
    setMousePointer(ui::MousePointer::Default);
}

// The custom studies open on this game.
void Form18::Command23_Click() {
    // FilterGame counts from 0: Quina, the third option, is stored as 2.
    core::common().FilterGame = static_cast<uint8_t>(selectedGame() - 1);
    setMousePointer(ui::MousePointer::Hourglass);
    // Calling an empty std::function throws, so nothing is opened until an opener has been
    // installed.
    if (customStudiesOpener()) customStudiesOpener()();
    setMousePointer(ui::MousePointer::Arrow);
}

namespace {
// A static inside the function is created at its first use, so an opener can be installed even
// during start-up, whatever the order in which other globals are built.
std::function<void()>& installedCustomStudiesOpener() {
    static std::function<void()> opener;
    return opener;
}
}  // namespace

// Replaces the opener installed before; an empty function removes it.
void setCustomStudiesOpener(std::function<void()> opener) {
    installedCustomStudiesOpener() = std::move(opener);
}

const std::function<void()>& customStudiesOpener() { return installedCustomStudiesOpener(); }

void Form18::Command1_Click() { unload(); }

void Form18::StudyPastDraws() {
    setMousePointer(ui::MousePointer::Hourglass);
    // The lines are appended below, so without clearing they would pile up under those of the
    // previous study.
    for (const Row& row : rows_) row.box->clear();
    List2.clear();
    const int game = selectedGame();
    PastDrawStudyResult study =
        studyPastDraws(game, core::val(Text1[0].text()), core::val(Text1[1].text()));
    for (int r = 0; r < 19; ++r) {
        ui::ComboBox& box = *rows_[r].box;
        // The result is local and not used again after the lists are filled, so its lines can be
        // moved.
        for (std::string& line : study.lines[r]) box.addItem(std::move(line));
    }
    for (std::string& line : study.statistics) List2.addItem(std::move(line));

    const core::Common& c = core::common();
    // The boxes take over the range now in Common, which may differ from what was typed. A first
    // draw of 9999 or a last draw of 0 is not copied, and that box keeps its text.
    if (c.RangeFirstDraw != 9999) Text1[0].setText(numberText(c.RangeFirstDraw));
    if (c.RangeLastDraw != 0) Text1[1].setText(numberText(c.RangeLastDraw));
    // Noted after the boxes are updated, so the printout names the range they show once the study
    // is done.
    made_ = StudyMade{game, Text1[0].text(), Text1[1].text()};
    for (const Row& row : rows_)
        if (row.box->listCount() > 0) row.box->setListIndex(row.box->listCount() - 1);
    setMousePointer(ui::MousePointer::Arrow);
}

// The statistics of the last study with the game and the range it was made with.
void Form18::Command3_Click() {
    // List1 is the first pattern's list. When it is empty there is no study to print, and made_ is
    // not consulted.
    if (List1.listCount() == 0) return;
    const std::string game = core::game(made_.game).name;
    // The lambda refers to the local game text, so it must run before this method returns.
    dialogs::ReportFrame(*this, dialogs::reports::PastDrawStudy, [&](ui::Printer& printer) {
        printer.setFontName("Courier New");
        printer.setFontBold(true);
        printer.print("  Estudos da " + game);
        printer.setFontBold(false);
        printer.print("     Concurso Inicial: " + core::ZeroPad(made_.firstDraw, 4));
        printer.print("       Concurso Final: " + core::ZeroPad(made_.lastDraw, 4));
        printer.setFontName("Times New Roman");
        printer.print(dialogs::reportRule());
        // The first dash line and the closing empty line are left out.
        for (int i = 1; i < List2.listCount() - 1; ++i) {
            std::string line = List2.list(i);
            // The list's own dash lines are replaced by the report's rule, and the rest of the
            // loop is skipped for them.
            if (!line.empty() && line[0] == '-') {
                printer.print(dialogs::reportRule());
                continue;
            }
            // Lines with a closing bracket carry counts and shares, whose columns line up only in
            // a fixed-width font. The font is set back after each line, or the text lines that
            // follow would keep it.
            if (line.find(')') != std::string::npos) printer.setFontName("Courier New");
            // "001 vez      (": two of the blanks go, so "(" stands where it does for "vezes".
            if (line.find("vez ") != std::string::npos)
                line = core::leftChars(line, 7) + core::midChars(line, 10);
            printer.print("     " + line);
            printer.setFontName("Times New Roman");
        }
    });
}

}  // namespace patterns
