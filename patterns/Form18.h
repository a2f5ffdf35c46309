// The past-draw study: every draw of one game within a range of draw numbers, described by the
// nineteen properties of the pattern metrics, one drop-down box per property, with the pattern
// statistics of eighteen of them; from here the user asks how each property works, prints the
// statistics and opens the custom studies.
#pragma once

#include <array>
#include <functional>

#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Line.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/Panel3D.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace patterns {

class Form18 : public ui::Form {
  public:
    Form18();

    // The blinking logo.
    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::Timer Timer1{this, "Timer1"};

    // "Informações: ": the game, the range, "&Estudar" and the statistics.
    ui::Frame Frame1{this, "Frame1"};
    ui::Panel3D SSPanel1{this, "SSPanel1"};
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 4};  // index + 1 = game
    ui::Label Label1{this, "Label1"};                                // "Conc.Inicial:"
    ui::Label Label6{this, "Label6"};                                // "Conc.Final:"
    ui::ControlArray<ui::TextBox> Text1{this, "Text1", 2};           // first and last draw number
    ui::CommandButton Command2{this, "Command2"};                    // "&Estudar"
    ui::Label Label12{this, "Label12"};                              // "Estatísticas:"
    ui::ListBox List2{this, "List2"};                                // the pattern statistics

    // The nineteen property rows: label, box of StudyLines, "?" button (see row()).
    ui::Label Label3{this, "Label3"}, Label8{this, "Label8"}, Label4{this, "Label4"},
        Label7{this, "Label7"}, Label5{this, "Label5"}, Label9{this, "Label9"},
        Label10{this, "Label10"}, Label11{this, "Label11"}, Label13{this, "Label13"},
        Label14{this, "Label14"}, Label15{this, "Label15"}, Label16{this, "Label16"},
        Label17{this, "Label17"}, Label18{this, "Label18"}, Label19{this, "Label19"},
        Label20{this, "Label20"}, Label2{this, "Label2"}, Label21{this, "Label21"},
        Label22{this, "Label22"};
    ui::ComboBox List1{this, "List1"}, List3{this, "List3"}, List4{this, "List4"},
        List5{this, "List5"}, List6{this, "List6"}, List7{this, "List7"}, List8{this, "List8"},
        List9{this, "List9"}, List10{this, "List10"}, List11{this, "List11"},
        List12{this, "List12"}, List13{this, "List13"}, List14{this, "List14"},
        List15{this, "List15"}, List16{this, "List16"}, List17{this, "List17"},
        List18{this, "List18"}, List19{this, "List19"}, List20{this, "List20"};
    ui::CommandButton Command4{this, "Command4"}, Command6{this, "Command6"},
        Command7{this, "Command7"}, Command8{this, "Command8"}, Command9{this, "Command9"},
        Command10{this, "Command10"}, Command11{this, "Command11"}, Command12{this, "Command12"},
        Command5{this, "Command5"}, Command13{this, "Command13"}, Command14{this, "Command14"},
        Command15{this, "Command15"}, Command16{this, "Command16"}, Command17{this, "Command17"},
        Command18{this, "Command18"}, Command19{this, "Command19"}, Command20{this, "Command20"},
        Command21{this, "Command21"}, Command22{this, "Command22"};
    ui::Label Label23{this, "Label23"};  // "Ajuda", over the "?" column
    ui::Line Line1{this, "Line1"};
    ui::Line Line2{this, "Line2"};

    ui::CommandButton Command3{this, "Command3"};    // "&Imprimir"
    ui::CommandButton Command23{this, "Command23"};  // "Estudos &Personalizados"
    ui::CommandButton Command1{this, "Command1"};    // "&Ok", the Cancel button

    // The controls of property row 1 to 19.
    struct Row {
        ui::Label* label;
        ui::ComboBox* box;
        ui::CommandButton* help;
    };
    const Row& row(int number) const { return rows_.at(number - 1); }

    void Form_Load();
    void Timer1_Timer();
    void Option1_Click(int index);
    void Text1_KeyPress(int index, int& key);
    void Command2_Click();
    void Help_Click(int row);  // the "?" button of a row
    void Command23_Click();
    void Command3_Click();
    void Command1_Click();

    // The study of the selected game over the range in the boxes (see PastDrawStudy.h): fills
    // the nineteen boxes and List2, writes the range found back into the boxes (they keep what
    // they held when no draw is in range) and shows each box's last line.
    void StudyPastDraws();

    // The selected option's game, 1 to 4 (1 when none is selected).
    int selectedGame() const;

  private:
    std::array<Row, 19> rows_;
    // What the statistics of List2 were made with: the game and the range as the study left
    // the boxes. The printout reads this, whatever the option and the boxes hold since.
    struct StudyMade {
        int game = 0;
        std::string firstDraw, lastDraw;
    };
    StudyMade made_;
};

// How "Estudos &Personalizados" reaches the custom-study editor, which lives in a layer above
// this one: the opener shows it modally (FilterGame already holds the study's game). The program
// installs it; with none installed the button only hands over the game.
void setCustomStudiesOpener(std::function<void()> opener);
const std::function<void()>& customStudiesOpener();

}  // namespace patterns
