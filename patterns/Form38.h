// How the first nine properties of the past-draw study work (rows, columns, even and odd, left
// and right, low and high, frame, quadrants, primes, the sieve): one panel per property with the
// study's game slip coloured by it, a legend and short texts, and a random example game with its
// value for each of the nine properties.
#pragma once

#include <vector>

#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Panel3D.h"

namespace patterns {

class Form38 : public ui::Form {
  public:
    // Number cells, legend entries and texts per panel.
    static constexpr int Cells = 80;
    static constexpr int LegendEntries = 10;
    static constexpr int Notes = 5;

    Form38();

    // Topic k (1 to 9) is explained on SSPanel1(k - 1); all hidden at design.
    ui::ControlArray<ui::Panel3D> SSPanel1{this, "SSPanel1", 9};
    // The slip pictures: the cell of number n on panel p is Cell(p * 80 + n - 1).
    ui::ControlArray<ui::Label> Cell{this, "Cell", 9 * Cells};
    // Legend entries of panel p: Swatch(p * 10 + i) beside Legend(p * 10 + i).
    ui::ControlArray<ui::Label> Swatch{this, "Swatch", 9 * LegendEntries};
    ui::ControlArray<ui::Label> Legend{this, "Legend", 9 * LegendEntries};
    // The texts below the picture of panel p: Note(p * 5 + i).
    ui::ControlArray<ui::Label> Note{this, "Note", 9 * Notes};

    // The example area on SSPanel1(0), hidden at design: a heading and its value per property.
    ui::Label Label2{this, "Label2"}, Label3{this, "Label3"};      // "Linhas:"
    ui::Label Label5{this, "Label5"}, Label4{this, "Label4"};      // "Colunas:"
    ui::Label Label20{this, "Label20"}, Label19{this, "Label19"};  // "Pares / Ímpares:"
    ui::Label Label22{this, "Label22"}, Label21{this, "Label21"};  // "Lado Esquerdo / Direito:"
    ui::Label Label24{this, "Label24"}, Label23{this, "Label23"};  // the low and high halves
    ui::Label Label26{this, "Label26"}, Label25{this, "Label25"};  // "Na Moldura / Fora Dela:"
    ui::Label Label28{this, "Label28"}, Label27{this, "Label27"};  // "Quadrantes:"
    ui::Label Label30{this, "Label30"}, Label29{this, "Label29"};  // "Número Primo / Não Primo:"
    ui::Label Label33{this, "Label33"}, Label34{this, "Label34"};  // "Na Peneira / Fora Dela:"

    ui::CommandButton Command2{this, "Command2"};  // "&Exemplo"
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    ui::Label& cell(int panel, int number) { return Cell[panel * Cells + number - 1]; }

    void Form_Load();
    void Command2_Click();
    void Command1_Click();

    // The numbers of the last example, ascending (empty before the first).
    const std::vector<int>& example() const { return example_; }

  private:
    // Colours, legend and texts of every panel for the game.
    void preparePanels(int game);
    struct ExampleRow {
        ui::Label* heading;
        ui::Label* value;
    };
    std::vector<ExampleRow> exampleRows_;
    std::vector<int> example_;
    bool moved_ = false;
    int game_ = 1;  // the study's game, taken at load
};

}  // namespace patterns
