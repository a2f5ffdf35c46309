// The saved games window: the user's named groups of bets in "jogos.dat". It lists the groups,
// shows the bets of the selected group game by game, creates, renames and deletes groups, takes a
// new bet number by number and saves it, deletes single bets, opens the check of one bet
// (double-click) and of the whole group ("&Conf. Jogo"), and exports or prints the group. Every
// change is written to the file at once.
#pragma once

#include <string>

#include "checking/SavedGames.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace checking {

// The numbers of a bet line ("0001 - 05 12", "10000 - 05 12"), whatever the width of its
// counter.
std::string betLineNumbers(const std::string& line);

class Form26 : public ui::Form {
  public:
    Form26();

    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::Timer Timer12{this, "Timer12"};
    ui::Frame Frame3{this, "Frame3"};
    ui::Label Label14{this, "Label14"};  // the note on "&Conf. Jogo", blue

    ui::Frame Frame1{this, "Frame1"};              // "Arquivo: "
    ui::ListBox List1{this, "List1"};              // the group names, sorted
    ui::CommandButton Command2{this, "Command2"};  // "Novo"
    ui::CommandButton Command3{this, "Command3"};  // "Apaga", the group
    ui::CommandButton Command4{this, "Command4"};  // "Edita"
    // The name entry, hidden until "Novo" or "Edita".
    ui::Label Label6{this, "Label6"};  // "Digite o nome do jogo:" or "Digite o novo nome:"
    ui::TextBox Text2{this, "Text2"};
    ui::CommandButton Command14{this, "Command14"};  // "Grava", the Default button
    ui::CommandButton Command13{this, "Command13"};  // "Cancela"

    // The bets of the selected group, "0001 - 15 16 17 38 46 58", sorted: Mega Sena, Super Sena,
    // Quina and Trinca, each with its caption and its "Apaga".
    ui::ListBox List2{this, "List2"};
    ui::ListBox List3{this, "List3"};
    ui::ListBox List4{this, "List4"};
    ui::ListBox List5{this, "List5"};
    ui::Label Label3{this, "Label3"};
    ui::Label Label4{this, "Label4"};
    ui::Label Label5{this, "Label5"};
    ui::Label Label7{this, "Label7"};
    ui::CommandButton Command5{this, "Command5"};
    ui::CommandButton Command7{this, "Command7"};
    ui::CommandButton Command9{this, "Command9"};
    ui::CommandButton Command8{this, "Command8"};

    // "Incluir novo volante no jogo: ".
    ui::Frame Frame2{this, "Frame2"};
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 4};  // index + 1 = Kind
    ui::Label Label1{this, "Label1"};                                // the numbers typed so far
    ui::TextBox Text1{this, "Text1"};                // one number, two digits at most
    ui::CommandButton Command12{this, "Command12"};  // "&Grava", the typed bet
    ui::CommandButton Command11{this, "Command11"};  // "Limpa"
    ui::Label Label9{this, "Label9"};
    ui::Label Label8{this, "Label8"};  // the note on saving generated games, red

    ui::CommandButton Command10{this, "Command10"};  // "Grava .&txt"
    ui::CommandButton Command6{this, "Command6"};    // "&Imprimir"
    ui::CommandButton Command15{this, "Command15"};  // "&Conf. Jogo"
    ui::CommandButton Command1{this, "Command1"};    // "&Ok", the Cancel button
    ui::ListBox List6{this, "List6"};  // the print's work list, sorted, outside the window

    // How many numbers of the new bet have been typed; they are in EntryNumbers.
    int TypedCount = 0;

    // The bet list of a Kind (1 to 4).
    ui::ListBox& betList(int kind);
    // The trimmed name of the selected group ("" when none).
    std::string selectedGroup() const;

    void Form_Load();
    void List1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command13_Click();
    void Command14_Click();
    void Command3_Click();
    void Text1_KeyPress(int& key);
    void Command11_Click();
    void Command12_Click();
    void DeleteBet_Click(int kind);   // Command5, Command7, Command9, Command8
    void BetList_DblClick(int kind);  // List2 to List5
    void Command15_Click();
    void Command1_Click();
    void Command10_Click();  // the export "jogos.txt"
    void Command6_Click();   // the print: report, slip text files or ink-jet slips
    void Timer12_Timer();

  private:
    void listGroups();
    void fillBetList(int kind);
    // After a change that was made: when "jogos.dat" could not be opened again, says so once and
    // returns false (the caller then edits its lists as the change left the file).
    bool fileOpenAfterChange(SaveResult result);
    // Whether the user has been told that "jogos.dat" could not be opened again; reading the
    // file then shows empty bet lists without another notice, until it opens.
    bool toldClosed_ = false;
    // Set while a renamed group is selected again: its bets are the ones the lists show.
    bool sameBets_ = false;
    void openNameEntry(const char* caption);
    void enableSaveByGroups();
    int chosenKind() const;
    bool allBetListsEmpty();
};

}  // namespace checking
