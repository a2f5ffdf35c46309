// The bet check window: design, the game change, the key filter and the printout.
#include "checking/Form23.h"

#include <string>

#include "core/Text.h"
#include "dialogs/BlinkingLogo.h"
#include "dialogs/ReportFrame.h"
#include "patterns/PairStudy.h"
#include "ui/App.h"

namespace checking {

namespace {

// Form_Load shows all of these lines; CheckSlip writes the first three again, from its own copy,
// when the bet is empty. A change of wording there must be made in both places.
const char* const Explanation[] = {
    "Saiba quantas vezes o seu volante já foi premiado com ",
    "Ternos, Quadras, Quinas e Senas em  todos os concur-",
    "sos já sorteados e Boa Sorte.",
    "",
    "Para conferir os seus jogos semanais automaticamente,",
    "utilize a ferramenta Jogos da janela principal do progra-",
    "ma.",
};

}  // namespace

// Lays out the controls and sets the starting choice first, and connects the handlers last.
// Selecting the default options therefore starts no check while the window is still being built.
Form23::Form23() : ui::Form("Form23") {
    setCaption("Conferência Automática de Volantes");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 8250, 6960);

    dialogs::designBlinkingLogo(Picture1, Picture2, Timer1, 240, 120, 2295, 975);

    Frame1.setCaption("Informações: ");
    Frame1.setForeColor(ui::colors::Blue);
    Frame1.move(3000, 60, 5130, 1440);
    Label1.setContainer(Frame1);
    Label1.setCaption("Digite aqui os números do volante ( com um espaço entre eles ). ");
    Label1.move(120, 240, 4890, 255);
    Label3.setContainer(Frame1);
    Label3.setCaption("Ex: 8 12 25 43 54 55");
    Label3.setForeColor(ui::colors::Red);
    Label3.move(120, 510, 4890, 255);
    Text1.setContainer(Frame1);
    Text1.move(120, 840, 4890, 315);
    Text1.setTabIndex(0);

    SSPanel1.setCaption("");
    SSPanel1.move(120, 1200, 2760, 735);
    const char* games[] = {"Mega Sena", "Super Sena", "Quina", "Trinca"};
    // Two columns and two rows: index 3, the Trinca, lands at left 120 + 1320 = 1440 and top 120 +
    // 300 = 420. The order of the captions must follow the game numbers, since selectedGame
    // returns the index plus one.
    for (int i : Option1.indices()) {
        Option1[i].setContainer(SSPanel1);
        Option1[i].setCaption(games[i]);
        Option1[i].move(120 + (i % 2) * 1320, 120 + (i / 2) * 300, 1215, 255);
    }
    Option1[0].setValue(true);
    Label4.setCaption("Faixa de Premiacao Inicial");
    Label4.move(120, 2010, 2760, 255);
    SSPanel2.setCaption("");
    SSPanel2.move(120, 2280, 2760, 435);
    for (int i : Option2.indices()) {
        Option2[i].setContainer(SSPanel2);
        Option2[i].setCaption(std::to_string(i + 1));
        Option2[i].move(120 + i * 435, 90, 405, 255);
    }
    // Mega Sena and 3 hits are also the initial values of checkedGame_ and checkedTier_. The two
    // must agree, or a refusal before any accepted check would put back a choice that was never
    // shown.
    Option2[2].setValue(true);

    Frame2.setCaption("Resultado: ");
    Frame2.setForeColor(ui::colors::Blue);
    Frame2.move(3000, 1560, 5130, 4020);
    List1.setContainer(Frame2);
    List1.move(120, 240, 4890, 3660);

    Frame3.setCaption("Visualização do Volante ");
    Frame3.setForeColor(ui::colors::Blue);
    Frame3.move(120, 2790, 2760, 2310);
    // Ten cells to a row, eight rows: index 42, the number 43, sits at left 240 + 2 * 240 = 720
    // and top 240 + 4 * 240 = 1200.
    for (int i : Label5.indices()) {
        Label5[i].setContainer(Frame3);
        Label5[i].move(240 + (i % 10) * 240, 240 + (i / 10) * 240, 225, 225);
        Label5[i].setBorderStyle(ui::BorderStyle::FixedSingle);
        Label5[i].setAlignment(ui::Alignment::Center);
    }

    Frame4.setCaption("");
    Frame4.move(120, 5160, 2760, 1260);
    Label14.setContainer(Frame4);
    Label14.setCaption(
        "Não corrija seus jogos semanais aqui (de 1 em 1). Utilize a função \"Jogos (manipular "
        "e conferir)\" !!!");
    Label14.setForeColor(ui::colors::Blue);
    Label14.setWordWrap(true);
    Label14.move(120, 180, 2520, 975);

    Command2.setCaption("&Conferir");
    Command2.move(3000, 5760, 1335, 375);
    Command2.setTabIndex(1);
    Command3.setCaption("&Imprimir");
    Command3.move(4440, 5760, 1335, 375);
    Command3.setTabIndex(2);
    Command1.setCaption("&Ok");
    Command1.move(6795, 5760, 1335, 375);
    Command1.setTabIndex(3);
    Command1.setCancel(true);

    onLoad = [this] { Form_Load(); };
    for (int i : Option1.indices()) Option1[i].onClick = [this, i] { Option1_Click(i); };
    for (int i : Option2.indices()) Option2[i].onClick = [this, i] { Option2_Click(i); };
    Text1.onKeyPress = [this](int& key) { Text1_KeyPress(key); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Form23::Form_Load() {
    centre();
    List1.clear();
    for (const char* line : Explanation) List1.addItem(line);
    for (int i : Label5.indices())
        Label5[i].setCaption(i + 1 < 10 ? "0" + std::to_string(i + 1) : std::to_string(i + 1));
    // No bet yet: the Mega Sena's 60 cells in yellow, to match the option selected at the start.
    colourGrid(1, {});
}

// The options are the only record of the game chosen now; checkedGame_ may still hold the previous
// one while a click is being handled. Falls back to 1 if none is selected.
int Form23::selectedGame() const {
    for (int i : Option1.indices())
        if (Option1[i].value()) return i + 1;
    return 1;
}

int Form23::selectedTier() const {
    for (int i : Option2.indices())
        if (Option2[i].value()) return i + 1;
    return 3;
}

// game must be 1 to 4, as it indexes the table. The first pass repaints all the cells, which wipes
// the previous bet; the red must come second or it would be painted over. For the Super Sena,
// cells 1 to 48 turn yellow and 49 to 80 take the button colour.
void Form23::colourGrid(int game, const std::vector<int>& numbers) {
    static const int highest[] = {60, 48, 80, 25};
    for (int i : Label5.indices())
        Label5[i].setBackColor(i + 1 <= highest[game - 1] ? ui::colors::LightYellow
                                                          : ui::colors::ButtonFace);
    for (int n : numbers)
        if (n >= 1 && n <= 80) Label5[n - 1].setBackColor(ui::colors::Red);
}

// The game change: check with the new game, then offer only the tiers the game's draws can reach.
// A bet the new game refuses leaves the list on the old game, and so the option too.
void Form23::Option1_Click(int index) {
    // putBackChoice selects options itself; without this test, its clicks would start new checks
    // of the bet that was just refused.
    if (puttingBack_) return;
    if (!CheckSlip()) {
        putBackChoice();
        return;
    }
    // All tiers are enabled first because the previous game may have disabled some. A Quina draw
    // has five numbers, so 6 hits goes; a Trinca draw has three, so 4, 5 and 6 go.
    for (int i : Option2.indices()) Option2[i].setEnabled(true);
    if (index == 2) Option2[5].setEnabled(false);
    if (index == 3)
        for (int i = 3; i <= 5; ++i) Option2[i].setEnabled(false);
    // Going from 5 hits to the Trinca leaves a disabled tier selected, so the choice drops to 3
    // hits, which every game can reach.
    if (!Option2[selectedTier() - 1].enabled()) Option2[2].setValue(true);
}

void Form23::Option2_Click(int) {
    if (puttingBack_) return;
    if (!CheckSlip()) putBackChoice();
}

void Form23::putBackChoice() {
    // The flag must be up before the first option changes and stay up until the second has, since
    // either selection can call a click handler.
    puttingBack_ = true;
    Option1[checkedGame_ - 1].setValue(true);
    Option2[checkedTier_ - 1].setValue(true);
    puttingBack_ = false;
}

// Enter checks; only digits, the blank, Backspace and Esc reach the box.
void Form23::Text1_KeyPress(int& key) {
    // Enter starts the check and is then swallowed, because 13 is not among the keys that pass.
    // Setting key to 0 is what discards a key. Text set from code does not come through this
    // filter, so CheckSlip still tests the numbers itself.
    if (key == 13) CheckSlip();
    const bool passes = (key >= '0' && key <= '9') || key == 8 || key == 27 || key == ' ';
    if (!passes) key = 0;
}

void Form23::Command1_Click() { unload(); }

void Form23::Command2_Click() { CheckSlip(); }

void Form23::Timer1_Timer() {
    // Each picture is flipped from its own state, so two pictures that start opposite keep
    // alternating.
    Picture1.setVisible(!Picture1.visible());
    Picture2.setVisible(!Picture2.visible());
}

// The printout of what the list shows now: the title from the heading of the last check, then
// every line after it; the summary's separators print as the report's rule.
void Form23::Command3_Click() {
    // The lines are copied before the report starts, so it prints the list as it stood at the
    // click. The callback holds them by reference and must not be kept after this method returns.
    std::vector<std::string> lines;
    for (int i = 0; i < List1.listCount(); ++i) lines.push_back(List1.list(i));
    dialogs::ReportFrame(*this, dialogs::reports::BetCheck, [&](ui::Printer& printer) {
        const std::string heading = lines.empty() ? "" : lines.front();
        std::string title;
        for (const char* game : {"Mega Sena", "Super Sena", "Quina"}) {
            if (heading.find(game) != std::string::npos) {
                title = std::string("     Conferência Automática de Volantes - ") + game;
                break;
            }
        }
        printer.print(title);
        printer.print(dialogs::reportRule());
        // Starting at 1 leaves out the heading, already used for the title, and also prints
        // nothing for an empty list.
        for (size_t i = 1; i < lines.size(); ++i) {
            // Six dashes tell a separator from the arrows in the profile and summary lines, which
            // have at most four. A label with a longer arrow would be printed as a rule.
            if (lines[i].find("------") != std::string::npos)
                printer.print(dialogs::reportRule());
            else
                printer.print("     " + lines[i]);
        }
    });
    setMousePointer(ui::MousePointer::Arrow);
}

void ShowSlipCheck(ui::Form& caller, int game, int tier, const std::string& numbers) {
    caller.setMousePointer(ui::MousePointer::Hourglass);
    Form23& check = ui::app().form<Form23>();
    // The game is set before the tier because a change of game may disable tiers and move the
    // selection. A game or tier outside its range leaves that option as it was.
    if (game >= 1 && game <= 4) check.Option1[game - 1].setValue(true);
    if (tier >= 1 && tier <= 6) check.Option2[tier - 1].setValue(true);
    // A bet of 31 two-digit numbers with single blanks takes 92 characters, so the cut at 100 does
    // not shorten it.
    check.Text1.setText(core::leftChars(numbers, 100));
    // Needed because changing the text starts no check by itself. The result is not used: the
    // window is shown even when the bet is refused.
    check.CheckSlip();
    caller.setMousePointer(ui::MousePointer::Default);
    check.showModal();
}

void installPairStudyCheck() {
    patterns::setBetCheckOpener(
        [](int game, const std::string& numbers, const std::function<void()>& beforeShow) {
            // The form is fetched at each call, not when the opener is installed, so installing it
            // does not load the window.
            Form23& check = ui::app().form<Form23>();
            if (game >= 1 && game <= 4) check.Option1[game - 1].setValue(true);
            // Index 1 is the tier of 2 hits, the number needed for both numbers of a pair to be in
            // the draw.
            check.Option2[1].setValue(true);
            check.Text1.setText(core::leftChars(numbers, 100));
            check.CheckSlip();
            // The caller's hook is optional and runs once the list is filled, just before the
            // modal window opens.
            if (beforeShow) beforeShow();
            check.showModal();
        });
}

}  // namespace checking
