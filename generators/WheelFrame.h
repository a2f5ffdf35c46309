// The frame that the four wheel windows share: the number grid with its two helpers and the
// add-number box, the guarantee options, the card list, the blinking logo, the button row and
// the status line. Each wheel window derives from it and adds its own guarantees, status texts,
// generator and help window.
#pragma once

#include <string>
#include <vector>

#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/Panel3D.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace generators {

// The design caption of every wheel window's status line.
inline constexpr const char* WheelStatusDesignText =
    "Utilize a função FILTRAR para reduzir o valor de seus jogos e a opção JOGOS para armazenar "
    "seus jogos semanais.";

// A wheel window: `numbers` grid boxes Check1(0) to Check1(numbers - 1), box i captioned with
// number i + 1 as two digits, ten to a row; `guarantees` options Option1(0) to
// Option1(guarantees - 1) inside the "Números:" frame (the derived window captions them and
// selects its default). The derived constructor sets the caption and may add controls; the
// layout leaves the area under the guarantee options free (see extraTop()).
//
// The handlers the frame connects call the virtual members below; the derived window
// overrides the ones its window gives a meaning to. The frame's own handlers:
// - Load (Form_Load): SelCount = 0, then the window centres itself.
// - "Inverter Seleção" (Command2): every box in number order flips its tick, each change
//   running its click at once; disabled boxes flip too.
// - "Limpar Tudo" (Command3): every ticked box in number order becomes unticked, its click
//   running.
// - Add-number box Text4 (2 characters): digits, Backspace and Esc pass; Enter ticks the
//   enabled box whose caption equals the text padded to two digits (its click runs when it
//   was unticked), empties the box and is swallowed; every other key is swallowed.
// - "&Ok" (Command1, the Cancel button, so Esc presses it): unloads the window.
// - Timer1 (300 ms): each tick flips the visibility of Picture1 and Picture2.
class WheelFrame : public ui::Form {
  public:
    WheelFrame(std::string name, int numbers, int guarantees);
    ~WheelFrame() override;

    ui::PictureBox Picture1{this, "Picture1"};  // logo, visible at load
    ui::PictureBox Picture2{this, "Picture2"};  // the other variant, hidden at load
    ui::Frame Frame2{this, "Frame2"};           // the hint band at the top
    ui::Label Label1{this, "Label1"};           // the hint on double-clicking a game
    ui::Frame Frame1{this, "Frame1"};           // "Números:"
    ui::ControlArray<ui::CheckBox> Check1;
    ui::ControlArray<ui::OptionButton> Option1;
    ui::CommandButton Command4{this, "Command4"};    // "&Gerar  Cartões"
    ui::CommandButton Command2{this, "Command2"};    // "Inverter Seleção"
    ui::CommandButton Command3{this, "Command3"};    // "Limpar Tudo"
    ui::Label Label2{this, "Label2"};                // "Incluir a dezena:"
    ui::TextBox Text4{this, "Text4"};                // the add-number box
    ui::ListBox List1{this, "List1"};                // the cards, extended multi-selection
    ui::CommandButton Command8{this, "Command8"};    // "&Ajuda"
    ui::CommandButton Command10{this, "Command10"};  // "&Jogos"
    ui::CommandButton Command9{this, "Command9"};    // "&Filtrar"
    ui::CommandButton Command7{this, "Command7"};    // "&Imprimir"
    ui::CommandButton Command5{this, "Command5"};    // "&Conferir"
    ui::CommandButton Command6{this, "Command6"};    // "&Gravar"
    ui::CommandButton Command1{this, "Command1"};    // "&Ok", the Cancel button
    ui::Panel3D SSPanel1{this, "SSPanel1"};          // the status line
    ui::Timer Timer1{this, "Timer1"};                // the logo's blink, 300 ms

    // The frame's handlers (connected by the frame's constructor).
    virtual void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Text4_KeyPress(int& key);
    virtual void Timer1_Timer();

    // The window's own handlers; the frame's versions do nothing.
    virtual void Check1_Click(int index);
    virtual void Option1_Click(int index);
    virtual void Command4_Click();   // "&Gerar  Cartões"
    virtual void Command8_Click();   // "&Ajuda"
    virtual void Command10_Click();  // "&Jogos"
    virtual void Command9_Click();   // "&Filtrar"
    virtual void Command7_Click();   // "&Imprimir"
    virtual void Command5_Click();   // "&Conferir"
    virtual void Command6_Click();   // "&Gravar"
    virtual void List1_DblClick();   // runs "&Conferir" in every wheel window

    // The grid's size.
    int numberCount() const { return numbers_; }

    // The numbers of the ticked, enabled boxes, ascending.
    std::vector<int> pickedNumbers() const;

    // The grid click of the windows that count their picks: when box `index` is enabled,
    // SelCount goes up by 1 if it is now ticked and down by 1 if it is now unticked.
    void countPick(int index);

    // Adds the card as the list's next GameLine: ZeroPad(ListCount + 1, 5), the separator
    // (" - ", or " -  " for the pair wheels), then the card's NumbersText.
    void addGameLine(const std::string& numbersText, const char* separator = " - ");

  protected:
    // Selects an option as the window's design does: its click does not run.
    static void designSelect(ui::OptionButton& option);

    // Layout helpers for the derived window's constructor (twips).
    // Top, inside Frame1, of the free area under the guarantee options, and its left edge
    // and width (the column of the guarantees).
    int extraTop() const { return extraTop_; }
    int extraLeft() const { return 120; }
    int extraWidth() const { return 3840; }
    // Makes the free area under the guarantees `height` twips tall: Frame1, the list, the
    // button row, the status line and the window's height follow.
    void reserveExtraHeight(int height);

  private:
    void layOut(int extraHeight);

    int numbers_;
    int guarantees_;
    int extraTop_ = 0;
};

// The one notice of a wheel table that is missing or damaged (a wheel holding fewer or more
// cards than it must, or a row naming a position outside the picks or one twice): "Erro" with
// the table's file name; the window then lists nothing.
void ShowTableFault(const std::string& fileName);

// The numbers as two-digit texts joined by single blanks ("05 12 33").
std::string NumbersText(const std::vector<int>& numbers);

}  // namespace generators
