// The draw details: for one of five games (Mega Sena, Super Sena, Quina, Trinca and Super Sena
// Dupla Chance) every draw of its detail file, and for the selected draw its winners, prize
// shares and the amounts carried to the next draw.
#pragma once

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Panel3D.h"
#include "ui/PictureBox.h"
#include "ui/Timer.h"

namespace mainwin {

class Form25 : public ui::Form {
  public:
    Form25();

    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::Timer Timer12{this, "Timer12"};
    ui::CommandButton Command2{this, "Command2"};  // "&Mega Sena"
    ui::CommandButton Command3{this, "Command3"};  // "&Super Sena"
    ui::CommandButton Command4{this, "Command4"};  // "&Quina"
    ui::CommandButton Command5{this, "Command5"};  // "&Trinca"
    ui::CommandButton Command6{this, "Command6"};  // "S. Sena &Dupla Chance"
    ui::Frame Frame1{this, "Frame1"};
    // Each row's ItemData is the index of the DetailTable line it was built from.
    ui::ListBox List1{this, "List1"};

    // Mega Sena.
    ui::Panel3D SSPanel1{this, "SSPanel1"};
    ui::Label Label1{this, "Label1"};  // "No. de Ganhadores"
    ui::Label Label2{this, "Label2"};  // "Rateio do Prêmio"
    ui::Label Label3{this, "Label3"};  // "Sena"
    ui::Label Label4{this, "Label4"};  // "Quina"
    ui::Label Label5{this, "Label5"};  // "Quadra"
    ui::Label Label7{this, "Label7"};
    ui::Label Label8{this, "Label8"};
    ui::Label Label9{this, "Label9"};
    ui::Label Label10{this, "Label10"};
    ui::Label Label11{this, "Label11"};
    ui::Label Label12{this, "Label12"};
    ui::Label Label15{this, "Label15"};  // "Acumulou !!"
    ui::Label Label6{this, "Label6"};    // "Valor Acumulado para o Próximo Concurso:"
    ui::Label Label17{this, "Label17"};
    ui::Label Label14{this, "Label14"};  // "... de Final 0:"
    ui::Label Label13{this, "Label13"};

    // Super Sena.
    ui::Panel3D SSPanel2{this, "SSPanel2"};
    ui::Label Label16{this, "Label16"};
    ui::Label Label19{this, "Label19"};
    ui::Label Label21{this, "Label21"};  // "Sena"
    ui::Label Label28{this, "Label28"};
    ui::Label Label25{this, "Label25"};
    ui::Label Label20{this, "Label20"};  // "Acumulou !!"
    ui::Label Label22{this, "Label22"};
    ui::Label Label18{this, "Label18"};

    // Quina.
    ui::Panel3D SSPanel3{this, "SSPanel3"};
    ui::Label Label24{this, "Label24"};
    ui::Label Label31{this, "Label31"};
    ui::Label Label32{this, "Label32"};  // "Quina"
    ui::Label Label33{this, "Label33"};  // "Quadra"
    ui::Label Label37{this, "Label37"};  // "Terno"
    ui::Label Label36{this, "Label36"};
    ui::Label Label35{this, "Label35"};
    ui::Label Label34{this, "Label34"};
    ui::Label Label30{this, "Label30"};
    ui::Label Label29{this, "Label29"};
    ui::Label Label27{this, "Label27"};
    ui::Label Label26{this, "Label26"};  // "Acumulou !!"
    ui::Label Label38{this, "Label38"};
    ui::Label Label23{this, "Label23"};

    // Trinca.
    ui::Panel3D SSPanel4{this, "SSPanel4"};
    ui::Label Label39{this, "Label39"};
    ui::Label Label40{this, "Label40"};
    ui::Label Label41{this, "Label41"};  // "1ª Faixa"
    ui::Label Label42{this, "Label42"};  // "2ª Faixa"
    ui::Label Label43{this, "Label43"};  // "3ª Faixa"
    ui::Label Label44{this, "Label44"};  // "Faixa Especial"
    ui::Label Label45{this, "Label45"};
    ui::Label Label46{this, "Label46"};
    ui::Label Label47{this, "Label47"};
    ui::Label Label51{this, "Label51"};
    ui::Label Label48{this, "Label48"};
    ui::Label Label49{this, "Label49"};
    ui::Label Label50{this, "Label50"};
    ui::Label Label52{this, "Label52"};

    // Super Sena Dupla Chance.
    ui::Panel3D SSPanel5{this, "SSPanel5"};
    ui::Label Label53{this, "Label53"};  // "Primeira Faixa de Premiação"
    ui::Label Label54{this, "Label54"};  // "Números:"
    ui::Label Label62{this, "Label62"};
    ui::Label Label55{this, "Label55"};
    ui::Label Label58{this, "Label58"};
    ui::Label Label56{this, "Label56"};
    ui::Label Label57{this, "Label57"};
    ui::Label Label59{this, "Label59"};
    ui::Label Label60{this, "Label60"};
    ui::Label Label63{this, "Label63"};  // "Segunda Faixa de Premiação"
    ui::Label Label64{this, "Label64"};  // "Números:"
    ui::Label Label61{this, "Label61"};
    ui::Label Label65{this, "Label65"};
    ui::Label Label69{this, "Label69"};
    ui::Label Label66{this, "Label66"};
    ui::Label Label68{this, "Label68"};
    ui::Label Label67{this, "Label67"};  // "Qtd. Dezenas"
    ui::Label Label71{this, "Label71"};

    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    void Form_Load();
    void Command1_Click();
    // The game buttons: detailGame 1 Mega Sena, 2 Super Sena, 3 Quina, 4 Trinca, 5 Dupla Chance.
    void Command2_Click() { showGame(1); }
    void Command3_Click() { showGame(2); }
    void Command4_Click() { showGame(3); }
    void Command5_Click() { showGame(4); }
    void Command6_Click() { showGame(5); }
    void List1_Click();
    void Timer12_Timer();

    // Reads the detail file of DetailGame into DetailTable and lists its draws.
    void LoadDetailFile();

  private:
    void showGame(int detailGame);
};

}  // namespace mainwin
