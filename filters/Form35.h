// The predefined filters: every pattern that the calling generator's bets show, one list per
// property, in which the user selects the patterns whose bets he wants removed, with ranges for
// the first number, the last number and the sum and two sets of numbers; "&Filtrar" removes the
// bets hit from the caller's list and renumbers the rest. The caller names itself in FilterCaller
// and hands the window its list.
#pragma once

#include <string>

#include "betlist/BetList.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Line.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace filters {

class Form35 : public ui::Form {
  public:
    // The filters on the caller's list; without one (the registry of windows) there is nothing
    // to filter.
    explicit Form35(const betlist::BetList* bets = nullptr);

    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};  // hidden; Timer1 alternates the two
    ui::Timer Timer1{this, "Timer1"};
    ui::Frame Frame4{this, "Frame4"};
    ui::Label Label1{this, "Label1"};  // what the "Estudos" button explains, blue

    // The filter series: item k shows Frame(k + 1) and hides the other two.
    ui::ControlArray<ui::ComboBox> Combo1{this, "Combo1", 1};
    ui::Frame Frame1{this, "Frame1"};
    ui::Frame Frame2{this, "Frame2"};
    ui::Frame Frame3{this, "Frame3"};
    // In each frame: "Série de Filtros" and the red note with its arrow pointing at Combo1(0).
    ui::ControlArray<ui::Label> Label4{this, "Label4", 3};
    ui::ControlArray<ui::Label> Label5{this, "Label5", 3};
    ui::ControlArray<ui::Line> Line1{this, "Line1", 6};

    // The pattern lists (simple multi-selection; a selected item removes the bets of its
    // pattern), each under its title Label3(k) with its inverter button "--".
    ui::ListBox List1{this, "List1"};    // even and odd, as EvenOddLines
    ui::ListBox List2{this, "List2"};    // rows
    ui::ListBox List3{this, "List3"};    // columns
    ui::ListBox List4{this, "List4"};    // left and right
    ui::ListBox List5{this, "List5"};    // frame
    ui::ListBox List6{this, "List6"};    // quadrants
    ui::ListBox List7{this, "List7"};    // primes
    ui::ListBox List8{this, "List8"};    // low and high
    ui::ListBox List9{this, "List9"};    // sieve
    ui::ListBox List10{this, "List10"};  // sequences
    ui::ListBox List11{this, "List11"};  // even sequences
    ui::ListBox List12{this, "List12"};  // odd sequences
    ui::ListBox List13{this, "List13"};  // reversed numbers
    ui::ListBox List14{this, "List14"};  // mirrored numbers
    ui::ListBox List15{this, "List15"};  // four corners
    ui::ListBox List16{this, "List16"};  // main diagonal
    ui::ListBox List17{this, "List17"};  // second diagonal
    ui::ListBox List18{this, "List18"};  // largest gap
    ui::ControlArray<ui::Label> Label3{this, "Label3", 18};
    ui::CommandButton Command3{this, "Command3"};
    ui::CommandButton Command4{this, "Command4"};
    ui::CommandButton Command5{this, "Command5"};
    ui::CommandButton Command7{this, "Command7"};
    ui::CommandButton Command8{this, "Command8"};
    ui::CommandButton Command9{this, "Command9"};
    ui::CommandButton Command10{this, "Command10"};
    ui::CommandButton Command11{this, "Command11"};
    ui::CommandButton Command13{this, "Command13"};
    ui::CommandButton Command14{this, "Command14"};
    ui::CommandButton Command15{this, "Command15"};
    ui::CommandButton Command16{this, "Command16"};
    ui::CommandButton Command17{this, "Command17"};
    ui::CommandButton Command18{this, "Command18"};
    ui::CommandButton Command19{this, "Command19"};
    ui::CommandButton Command20{this, "Command20"};
    ui::CommandButton Command21{this, "Command21"};
    ui::CommandButton Command22{this, "Command22"};

    // Series 1: the first-number, last-number and sum ranges (both ends inclusive) and the two
    // number sets (all of Combo2(4), any of Combo2(5)), each test on while its box is ticked.
    ui::CheckBox Check1{this, "Check1"};
    ui::CheckBox Check2{this, "Check2"};
    ui::CheckBox Check3{this, "Check3"};
    ui::CheckBox Check4{this, "Check4"};
    ui::CheckBox Check5{this, "Check5"};
    ui::ControlArray<ui::ComboBox> Combo2{this, "Combo2", 6};
    ui::ControlArray<ui::Label> Label6{this, "Label6", 3};  // "e" between the ends of a range
    ui::TextBox Text1{this, "Text1"};                       // lowest sum, "1"
    ui::TextBox Text2{this, "Text2"};                       // highest sum, "9999"
    ui::TextBox Text3{this, "Text3"};                       // Enter adds its number to Combo2(4)
    ui::TextBox Text4{this, "Text4"};                       // Enter adds its number to Combo2(5)
    ui::Label Label7{this, "Label7"};  // "Digite as dezenas e pressione enter para adicionar"
    ui::ControlArray<ui::Line> Line2{this, "Line2", 2};

    ui::Label Label2{this, "Label2"};                // "Selecione de azul, com o mouse, ..."
    ui::CommandButton Command6{this, "Command6"};    // "Estudos"
    ui::CommandButton Command12{this, "Command12"};  // "&Imprimir"
    ui::CommandButton Command2{this, "Command2"};    // "&Filtrar"
    ui::CommandButton Command1{this, "Command1"};    // "&Cancelar", the Cancel button

    // The pattern list under Label3(k), k = 0 to 17 (List2, List3, List1, List4, List8, List5,
    // List6, List7, List9 to List12, List13, List14, List15, List16, List17, List18), and its
    // inverter button.
    ui::ListBox& patternList(int k);
    ui::CommandButton& inverter(int k);
    // The pattern text that list k shows for one bet of game g (0 to 3).
    static std::string patternOf(int k, int game, const std::string& numbers);
    // The EvenOddLine of a bet: «3 par(es) e 3 ímpar(es) - ( 3 3 )».
    static std::string EvenOddLine(const std::string& numbers);

    void Form_Load();
    void Combo1_Click(int index);
    void Inverter_Click(int k);
    void NumberBox_KeyPress(ui::TextBox& box, ui::ComboBox& numbers, int& key);
    void DigitBox_KeyPress(int& key);
    void Command6_Click();
    void Command12_Click();
    void Command2_Click();  // the filter run
    // Whether every ticked range has both bounds, the lowest not above the highest; else a
    // notice names the first range that has not.
    bool rangesAreSound();
    void Command1_Click();
    void Timer1_Timer();

    // The filter run's procedures: PatternGame from the caller, and the deletion of the marked
    // lines of the caller's list (with Form20's prize lines) and the renumbering of the rest.
    void ReadCallerGame();
    void RemoveMarkedGames();
    // The game of the caller's list as the filters read it, 0 Mega Sena to 3 Trinca; Trinca
    // without a caller.
    int callerGame() const;

  private:
    void layOut();
    bool gameIsHit(int line, const std::string& numbers);

    const betlist::BetList* bets_;
};

// The predefined filters on the caller's list (the caller named in FilterCaller): Form35
// modally.
void ShowPredefinedFilters(const betlist::BetList& bets);

}  // namespace filters
