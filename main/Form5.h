// The single-number study: the stored draws of one game within a range of draw numbers that hold
// one chosen number, how often the number came out in them and how far the end of the range lies
// from the latest of them. It leaves the main window's study as it found it: the range is put
// back when the window closes, and the number tables are never written.
#pragma once

#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/Panel3D.h"
#include "ui/TextBox.h"

namespace mainwin {

class Form5 : public ui::Form {
  public:
    Form5();

    ui::Frame Frame1{this, "Frame1"};  // "Informações: "
    ui::Panel3D SSPanel1{this, "SSPanel1"};
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 4};  // index + 1 = game
    // "Número Desejado" (no number chosen), then "01" to the game's highest number.
    ui::ComboBox Combo1{this, "Combo1"};
    ui::ControlArray<ui::Label> Label1{this, "Label1", 2};  // "Conc.Inicial:", "Conc.Final:"
    ui::ControlArray<ui::TextBox> Text1{this, "Text1", 2};  // the range, four digits at most
    ui::CommandButton Command2{this, "Command2"};           // "&Estudar"
    ui::ListBox List1{this, "List1"};  // the draws holding the number, one DrawListLine each
    ui::Label Label2{this, "Label2"};  // "Freqüência:"
    ui::Label Label3{this, "Label3"};  // the count, three digits
    ui::Label Label4{this, "Label4"};  // "Atraso:"
    ui::Label Label5{this, "Label5"};  // the delay, three digits
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    void Form_Load();
    void Form_Unload();
    void Option1_Click(int index);
    void Combo1_Click();
    void Text1_KeyPress(int index, int& key);
    void Command2_Click();
    void Command1_Click();

    // Studies the number of Combo1 over the range of the boxes in the selected game's draws.
    void StudyNumber();

  private:
    // The selected option's game, 1 to 4 (1 when none is selected).
    int selectedGame() const;
};

}  // namespace mainwin
