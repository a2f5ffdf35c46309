// The shared frame of the wheel windows: its design, the grid helpers, the add-number box,
// the logo's blink and "&Ok".
#include "generators/WheelFrame.h"

#include "core/Common.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "dialogs/BlinkingLogo.h"
#include "dialogs/Form27.h"

namespace generators {

namespace {

// Grid geometry inside Frame1, in twips.
constexpr int GridLeft = 120;
constexpr int GridTop = 300;
constexpr int BoxWidth = 585;
constexpr int BoxHeight = 285;
constexpr int OptionHeight = 255;
constexpr int FrameWidth = 9360;
constexpr int ListLeft = 6120;
constexpr int ListWidth = 3120;
constexpr int ButtonsLeft = 4080;
constexpr int ButtonsWidth = 1890;

}  // namespace

// Places the controls from the two counts and connects the handlers last, so the set-up above runs
// none of them. A derived constructor runs after this one and finds the handlers already
// connected.
WheelFrame::WheelFrame(std::string name, int numbers, int guarantees)
    : ui::Form(std::move(name)),
      Check1(this, "Check1", numbers),
      Option1(this, "Option1", guarantees),
      numbers_(numbers),
      guarantees_(guarantees) {
    setBorder(ui::FormBorder::FixedDialog);

    dialogs::designBlinkingLogo(Picture1, Picture2, Timer1, 120, 60, 2295, 975);

    Frame2.move(2520, 0, 6960, 1035);
    Label1.setContainer(Frame2);
    Label1.setCaption(
        "Dê um duplo clique sobre qualquer jogo gerado a fim de que ele possa ser conferido e "
        "visualizado automaticamente para você em todos os concursos.");
    Label1.setForeColor(ui::colors::Blue);
    Label1.setAlignment(ui::Alignment::Center);
    Label1.setWordWrap(true);
    Label1.move(120, 240, 6720, 675);

    Frame1.setCaption("Números:");
    for (int i : Check1.indices()) {
        ui::CheckBox& box = Check1[i];
        box.setContainer(Frame1);
        box.setCaption(core::ZeroPad(core::str(i + 1), 2));
        // Ten boxes a row: i = 23 falls in column 3 of row 2, at left 120 + 3 x 585 = 1875 and top
        // 300 + 2 x 285 = 870.
        box.move(GridLeft + (i % 10) * BoxWidth, GridTop + (i / 10) * BoxHeight, BoxWidth - 30,
                 BoxHeight - 30);
    }
    // Adding 9 rounds a part row up: 25 numbers take 3 rows and end at 1155, 80 take 8 and end at
    // 2580.
    const int gridBottom = GridTop + ((numbers + 9) / 10) * BoxHeight;
    for (int i : Option1.indices()) {
        Option1[i].setContainer(Frame1);
        Option1[i].move(120, gridBottom + 60 + i * OptionHeight, 3840, OptionHeight);
    }
    // Must be set before layOut runs, which measures from it. With 80 numbers and 4 guarantees it
    // is 2580 + 60 + 1020 + 60 = 3720.
    extraTop_ = gridBottom + 60 + guarantees * OptionHeight + 60;

    Command4.setContainer(Frame1);
    Command4.setCaption("&Gerar  Cartões");
    Command4.move(ButtonsLeft, gridBottom + 60, ButtonsWidth, 375);
    Command2.setContainer(Frame1);
    Command2.setCaption("Inverter Seleção");
    Command2.move(ButtonsLeft, gridBottom + 480, ButtonsWidth, 330);
    Command3.setContainer(Frame1);
    Command3.setCaption("Limpar Tudo");
    Command3.move(ButtonsLeft, gridBottom + 855, ButtonsWidth, 330);
    Label2.setContainer(Frame1);
    Label2.setCaption("Incluir a dezena:");
    Label2.move(ButtonsLeft, gridBottom + 1275, 1335, 255);
    Text4.setContainer(Frame1);
    Text4.setMaxLength(2);
    Text4.move(ButtonsLeft + 1395, gridBottom + 1230, 495, 315);

    List1.setContainer(Frame1);
    List1.setMultiSelect(ui::MultiSelect::Extended);
    List1.setFontName("Courier New");

    const char* captions[] = {"&Ajuda",    "&Jogos",  "&Filtrar", "&Imprimir",
                              "&Conferir", "&Gravar", "&Ok"};
    // Paired with `captions` by index and in left-to-right order, not by control number. layOut
    // repeats this order, so a change here must be made there too.
    ui::CommandButton* row[] = {&Command8, &Command10, &Command9, &Command7,
                                &Command5, &Command6,  &Command1};
    for (int k = 0; k < 7; ++k) row[k]->setCaption(captions[k]);
    Command1.setCancel(true);

    SSPanel1.setCaption(WheelStatusDesignText);
    SSPanel1.setBevelOuter(ui::Bevel::Inset);
    SSPanel1.setFontBold(true);
    SSPanel1.setForeColor(ui::colors::Blue);

    layOut(0);

    onLoad = [this] { Form_Load(); };
    // The lambdas take `i` by value, as it is gone when a click comes, and call virtual members,
    // so an override in the derived window receives the click.
    for (int i : Check1.indices()) Check1[i].onClick = [this, i] { Check1_Click(i); };
    for (int i : Option1.indices()) Option1[i].onClick = [this, i] { Option1_Click(i); };
    Command4.onClick = [this] { Command4_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Text4.onKeyPress = [this](int& key) { Text4_KeyPress(key); };
    List1.onDblClick = [this] { List1_DblClick(); };
    Command8.onClick = [this] { Command8_Click(); };
    Command10.onClick = [this] { Command10_Click(); };
    Command9.onClick = [this] { Command9_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

WheelFrame::~WheelFrame() = default;

void WheelFrame::designSelect(ui::OptionButton& option) {
    // The handler is set aside while the value changes and then put back. Clearing it explicitly
    // matters because a moved-from function object is not guaranteed to be empty.
    auto click = std::move(option.onClick);
    option.onClick = nullptr;
    option.setValue(true);
    option.onClick = std::move(click);
}

// The height replaces an earlier one rather than adding to it, since layOut works everything out
// afresh.
void WheelFrame::reserveExtraHeight(int height) { layOut(height); }

void WheelFrame::layOut(int extraHeight) {
    const int gridBottom = GridTop + ((numbers_ + 9) / 10) * BoxHeight;
    // The add-number box is the lowest control of this column: it ends 1230 + 315 = 1545 below the
    // grid, which leaves 45 twips.
    const int buttonsBottom = gridBottom + 1590;
    const int optionsBottom = extraTop_ + extraHeight;
    // The taller column decides. With 80 numbers and 4 guarantees the buttons end at 4170 and the
    // options at 3720, so an extra height up to 450 changes nothing, while 600 moves the bottom to
    // 4320.
    const int contentBottom = buttonsBottom > optionsBottom ? buttonsBottom : optionsBottom;
    Frame1.move(120, 1110, FrameWidth, contentBottom + 120);
    List1.move(ListLeft, GridTop, ListWidth, contentBottom - GridTop);
    // Read back from Frame1 after its move, so the button row, the status line and the window's
    // height follow the new frame height in turn.
    const int rowTop = Frame1.top() + Frame1.height() + 105;
    ui::CommandButton* row[] = {&Command8, &Command10, &Command9, &Command7,
                                &Command5, &Command6,  &Command1};
    for (int k = 0; k < 7; ++k) row[k]->move(120 + k * 1335, rowTop, 1245, 375);
    SSPanel1.move(0, rowTop + 480, 9600, 480);
    move(left(), top(), 9690, SSPanel1.top() + SSPanel1.height() + 405);
}

void WheelFrame::Form_Load() {
    // SelCount is shared state and countPick only adds to it or subtracts from it, so a count left
    // by another window would shift this one's.
    core::common().SelCount = 0;
    centre();
}

void WheelFrame::Command1_Click() { unload(); }

void WheelFrame::Command2_Click() {
    // Disabled boxes may end up ticked, but countPick and pickedNumbers both pass them over.
    for (int i : Check1.indices()) Check1[i].setValue(Check1[i].isChecked() ? 0 : 1);
}

void WheelFrame::Command3_Click() {
    for (int i : Check1.indices()) Check1[i].setValue(0);
}

void WheelFrame::Text4_KeyPress(int& key) {
    // The key comes by reference: returning here leaves it to the text box, while the 0 set at the
    // end swallows it. 8 is Backspace and 27 is Esc.
    if ((key >= '0' && key <= '9') || key == 8 || key == 27) return;
    if (key == 13) {
        // The padding makes "7" match the caption "07". Captions start at 01, so "00" finds no
        // box.
        const std::string wanted = core::ZeroPad(Text4.text(), 2);
        for (int i : Check1.indices()) {
            if (Check1[i].caption() == wanted) {
                if (Check1[i].enabled()) Check1[i].setValue(1);
                break;
            }
        }
        // Emptied whether or not a box was found, ready for the next number.
        Text4.setText("");
    }
    key = 0;
}

void WheelFrame::Timer1_Timer() {
    // Each picture flips its own state, so they alternate only because one starts visible and the
    // other hidden.
    Picture1.setVisible(!Picture1.visible());
    Picture2.setVisible(!Picture2.visible());
}

void WheelFrame::Check1_Click(int) {}
void WheelFrame::Option1_Click(int) {}
void WheelFrame::Command4_Click() {}
void WheelFrame::Command8_Click() {}
void WheelFrame::Command10_Click() {}
void WheelFrame::Command9_Click() {}
void WheelFrame::Command7_Click() {}
void WheelFrame::Command5_Click() {}
void WheelFrame::Command6_Click() {}
void WheelFrame::List1_DblClick() {}

// Reads the boxes afresh and does not depend on SelCount.
std::vector<int> WheelFrame::pickedNumbers() const {
    std::vector<int> picks;
    for (int i : Check1.indices())
        if (Check1[i].isChecked() && Check1[i].enabled()) picks.push_back(i + 1);
    return picks;
}

// Call it once for each change of a box, after the change, since it reads the new state. It agrees
// with pickedNumbers only if a box is not enabled or disabled while ticked.
void WheelFrame::countPick(int index) {
    if (!Check1[index].enabled()) return;
    core::common().SelCount += Check1[index].isChecked() ? 1 : -1;
}

void WheelFrame::addGameLine(const std::string& numbersText, const char* separator) {
    // The count is taken before the line is added, so numbering starts at 1 and restarts once the
    // list is emptied. The third card reads "00003 - 05 12 33".
    List1.addItem(core::ZeroPad(core::str(List1.listCount() + 1), 5) + separator + numbersText);
}

// Only shows the message and stops nothing: the caller must leave without adding cards, as the
// text says none were generated.
void ShowTableFault(const std::string& fileName) {
    dialogs::ShowNotice("Erro", "A tabela de combinações \"" + fileName +
                                    "\" está ausente ou danificada. Nenhum cartão foi gerado.");
}

// The blank goes before every number but the first, so the text has no trailing blank, and no
// numbers give an empty text.
std::string NumbersText(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) {
        if (!text.empty()) text += ' ';
        text += core::ZeroPad(core::str(n), 2);
    }
    return text;
}

}  // namespace generators
