// The custom-study editor: the user's own studies of a game, each up to ten divisions of its
// numbers, created (with Form42), typed, checked on the coloured study grid, written, deleted,
// run over the past draws with pattern statistics, and printed. It opens on the game in
// FilterGame.
#pragma once

#include "filters/StudyWindow.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"

namespace filters {

// The packaged help text that the editor's icon opens.
inline constexpr const char* StudiesHelpDocument = "estudos.txt";

class Form41 : public StudyWindow {
  public:
    Form41();

    // "Nome do Estudo ": Combo2, List1, the three value labels, "&Criar Novo" and "&Apagar".
    ui::Frame Frame1{this, "Frame1"};
    ui::Label Label16{this, "Label16"};            // "Estudo para a:"
    ui::Label Label1{this, "Label1"};              // "Qtd. Divisões do Volante:"
    ui::Label Label3{this, "Label3"};              // "Ordem Importa ?"
    ui::CommandButton Command1{this, "Command1"};  // "&Criar Novo"
    ui::CommandButton Command3{this, "Command3"};  // "&Apagar"

    // "Visualização do Estudo ": the grid Label5 and "&Estudar".
    ui::Frame Frame2{this, "Frame2"};

    // "Parâmetros para a realização do estudo ": Text2(0) and Text2(1).
    ui::Frame Frame3{this, "Frame3"};
    ui::Label Label19{this, "Label19"};  // "Conc. Inicial:"
    ui::Label Label20{this, "Label20"};  // "Conc. Final:"

    // The run: its heading, List2 and List3.
    ui::Frame Frame4{this, "Frame4"};
    ui::Label Label24{this, "Label24"};  // the run's game, bold and blue
    ui::Label Label21{this, "Label21"};  // "Concursos:"
    ui::Label Label22{this, "Label22"};  // "Estatísticas:"

    // "Configurações do Estudo ": per division d its red caption, its colour swatch and Text1(d).
    ui::Frame Frame5{this, "Frame5"};
    ui::ControlArray<ui::Label> Label6{this, "Label6", 10};  // "Primeira Divisão:" ...
    ui::ControlArray<ui::Label> Cores{this, "Cores", 10};
    ui::Label Label18{this, "Label18"};            // "Ordem Importa ?"
    ui::ComboBox Combo1{this, "Combo1"};           // "Sim", "Não"
    ui::CommandButton Command4{this, "Command4"};  // "&Gravar Modificações"
    ui::PictureBox OLE1{this, "OLE1"};             // the help text's icon
    ui::Label Label25{this, "Label25"};            // "Ajuda"

    ui::CommandButton Command7{this, "Command7"};  // "&Imprime"
    ui::ControlArray<ui::CommandButton> Command2{
        this, "Command2", {1}};          // "&Ok", the Cancel button
    ui::Label Label23{this, "Label23"};  // the hint, red

    void Form_Load();
    void Text1_KeyPress(int index, int& key);
    void Command1_Click();  // Form42
    void Command3_Click();  // DeleteStudy
    void Command4_Click();  // RewriteStudy
    void Command7_Click();  // the printout of List3
    void Command2_Click(int index);
    void OLE1_DblClick();

  protected:
    void studyShown(const core::StudyRecord& study) override;
    void studyDisplayed() override;

  private:
    void layOut();
};

// Form41 modally, on the game in FilterGame.
void ShowCustomStudies();

// Makes the past-draw study's "Estudos &Personalizados" open the editor.
void installPastDrawStudyOpener();

}  // namespace filters
