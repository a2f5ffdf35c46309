// The main window: the program's start-up and hub. It lists the draws of one game within a range
// of draw numbers with each number's frequency and delay, prints that listing, and opens every
// other feature, directly or through the tool list List4 and "Entrar...". Closing it ends the
// program.
#pragma once

#include <string>

#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Panel3D.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace mainwin {

class Form1 : public ui::Form {
  public:
    Form1();

    // The blinking product logo.
    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::Timer Timer12{this, "Timer12"};

    // "Listagem ": the games, the range and "Listar Todos os Conc.".
    ui::Frame Frame1{this, "Frame1"};
    ui::ControlArray<ui::CommandButton> Command1{this, "Command1", 4};  // index + 1 = game
    ui::CheckBox Check1{this, "Check1"};
    ui::ControlArray<ui::Label> Label1{this, "Label1", {0, 1, 4, 5, 6}};
    ui::ControlArray<ui::TextBox> Text1{this, "Text1", 2};  // first and last draw number

    // "Outros Utilitários ".
    ui::Frame Frame2{this, "Frame2"};
    ui::CommandButton Command5{this, "Command5"};  // "I&ncluir Concurso"
    ui::CommandButton Command4{this, "Command4"};  // "&Traçar Gráfico"
    ui::CommandButton Command7{this, "Command7"};  // "&Estudo do Número"
    ui::ComboBox List4{this, "List4"};
    ui::CommandButton Command6{this, "Command6"};  // "Entrar..."
    ui::Label Label3{this, "Label3"};

    // The listing panel.
    ui::Panel3D SSPanel1{this, "SSPanel1"};
    ui::ListBox List1{this, "List1"};              // DrawListLines, in file order
    ui::ListBox List2{this, "List2"};              // FrequencyLines, numbers ascending
    ui::ListBox List3{this, "List3"};              // DelayLines, numbers ascending
    ui::CommandButton Command9{this, "Command9"};  // "--", the correction of the selected draw
    ui::ControlArray<ui::CommandButton> Command3{this, "Command3", {1}};  // "&Imprimir"
    ui::CommandButton Command11{this, "Command11"};                       // "&Refazer"
    ui::PictureBox Picture3{this, "Picture3"};                            // Mega Sena
    ui::PictureBox Picture4{this, "Picture4"};                            // Super Sena
    ui::PictureBox Picture5{this, "Picture5"};                            // Quina

    // The bottom row.
    ui::CommandButton Command12{this, "Command12"};                       // "Esporti&va"
    ui::CommandButton Command13{this, "Command13"};                       // "&Federal"
    ui::CommandButton Command10{this, "Command10"};                       // "&Detalhes"
    ui::CommandButton Command8{this, "Command8"};                         // "S&obre"
    ui::ControlArray<ui::CommandButton> Command2{this, "Command2", {1}};  // "Sai&r", Cancel

    // The listings of the four games for the draw numbers first..last (see DrawListing.h):
    // fill List1 to List3 and the range and number tables of Common, show the game's logo,
    // write the lowest and highest draw numbers found into the range boxes and select the
    // first lines. "Listar Todos os Conc." ticked lists 1 to 9999 whatever first and last say.
    void ListMegaDraws(int first, int last);
    void ListSuperDraws(int first, int last);
    void ListQuinaDraws(int first, int last);
    void ListTrincaDraws(int first, int last);
    // The listing of CurrentGame with the range boxes' whole-number values (empty = 0);
    // nothing for a CurrentGame outside 1 to 4.
    void ListCurrentGame();

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void Timer12_Timer();
    void Command1_Click(int index);
    void Check1_Click();
    void Text1_KeyPress(int index, int& key);
    void Command11_Click();
    void Command9_Click();
    void Command3_Click(int index);
    void Command5_Click();
    void Command6_Click();
    void Command8_Click();
    void Command2_Click(int index);

    // Buttons that open the windows of the details, results, number study and charts.
    void Command4_Click();   // the frequency and delay charts (Form3, Form4, Form32)
    void Command7_Click();   // the single-number study (Form5)
    void Command10_Click();  // the draw details (Form25)
    void Command12_Click();  // the Esportiva results (Form12)
    void Command13_Click();  // the Federal results (Form13)

    // The windows of List4's items, opened by "Entrar..." (which keeps CurrentGame around them).
    void showSavedGames();     // "Jogos Semanais": Form26
    void showStudyReport();    // "Mais detalhes": Form6
    void showWheelChooser();   // "Combinações": Form45
    void showBetCheck();       // "Automática": Form23 with no bet filled in
    void showPickChooser();    // "Palpites": Form31
    void showPairStudy();      // "Duques": Form33
    void showPastDrawStudy();  // "Concursos": Form18 (the range is kept and restored around it)

  private:
    void listGame(int game, int first, int last);
};

}  // namespace mainwin
