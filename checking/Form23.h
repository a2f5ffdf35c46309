// The bet check: one bet compared with every past draw of its game. The list shows the bet's
// pattern profile, every draw in which it reached at least the chosen number of hits with the
// name of that prize tier, the count of such draws per number of hits and the range of draw
// numbers of the file; the grid shows the bet in red. Other windows fill the game, the tier and
// the numbers and call CheckSlip before they show it (ShowSlipCheck).
#pragma once

#include <string>
#include <vector>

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

namespace checking {

class Form23 : public ui::Form {
  public:
    Form23();

    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::Timer Timer1{this, "Timer1"};

    ui::Frame Frame1{this, "Frame1"};  // "Informações: "
    ui::Label Label1{this, "Label1"};
    ui::Label Label3{this, "Label3"};  // the example, red
    ui::TextBox Text1{this, "Text1"};  // the bet, numbers separated by blanks
    ui::Panel3D SSPanel1{this, "SSPanel1"};
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 4};  // index + 1 = game
    ui::Label Label4{this, "Label4"};                                // "Faixa de Premiacao Inicial"
    ui::Panel3D SSPanel2{this, "SSPanel2"};
    ui::ControlArray<ui::OptionButton> Option2{this, "Option2", 6};  // index + 1 = minimum hits

    ui::Frame Frame2{this, "Frame2"};  // "Resultado: "
    ui::ListBox List1{this, "List1"};

    ui::Frame Frame3{this, "Frame3"};                        // "Visualização do Volante "
    ui::ControlArray<ui::Label> Label5{this, "Label5", 80};  // cell i shows number i + 1

    ui::Frame Frame4{this, "Frame4"};
    ui::Label Label14{this, "Label14"};

    ui::CommandButton Command2{this, "Command2"};  // "&Conferir"
    ui::CommandButton Command3{this, "Command3"};  // "&Imprimir"
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    // Reads the game, the tier and the bet, trims the bet in Text1, refills List1 and recolours
    // the grid. A bet the game cannot have (a 0, a number above the game's highest, more than
    // MaxNumbers numbers) is refused with a notice, and the list and grid are left as they were;
    // false then.
    bool CheckSlip();
    // The most numbers one bet may hold (the size of SlipNumbers).
    static constexpr int MaxNumbers = 31;

    void Form_Load();
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Text1_KeyPress(int& key);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Timer1_Timer();

  private:
    // After a refused check the game and tier options go back to those the list was made with.
    void putBackChoice();

    // The game and tier of what List1 shows (the explanation at load: Mega Sena, "3").
    int checkedGame_ = 1;
    int checkedTier_ = 3;
    // Set while putBackChoice selects the options again, whose clicks then check nothing.
    bool puttingBack_ = false;

    int selectedGame() const;
    int selectedTier() const;
    void colourGrid(int game, const std::vector<int>& numbers);
};

// ShowSlipCheck: loads Form23, selects the game (1 to 4) and, when tier is 1 to 6, the minimum
// hits, puts the numbers in the box, checks, and shows it modally; the caller's pointer is the
// hourglass until the window is shown.
void ShowSlipCheck(ui::Form& caller, int game, int tier, const std::string& numbers);

// Lets the pair study's "Conferir" open this window with the pair and the tier of 2 hits.
void installPairStudyCheck();

}  // namespace checking
