// The custom filter: the user's own studies as filters for the bets of the generator window that
// asked (FilterCaller). The user picks a game and one of its studies, runs it over past draws,
// and "&Estudar" then lists every division pattern that the caller's bets show under it; the
// bets whose pattern he selects are removed by "&Filtrar", which renumbers the rest and closes.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>

#include "betlist/BetList.h"
#include "filters/StudyWindow.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListBox.h"

namespace filters {

class Form43 : public StudyWindow {
  public:
    // The custom filters on the caller's list; without one (the registry of windows) there is
    // nothing to filter.
    explicit Form43(const betlist::BetList* bets = nullptr);

    ui::Frame Frame1{this, "Frame1"};    // "Selecione o Filtro que deseja "
    ui::Label Label16{this, "Label16"};  // "Filtro para a:"
    ui::Label Label1{this, "Label1"};    // "Qtd. Divisões do Volante:"
    ui::Label Label3{this, "Label3"};    // "Ordem Importa ?"
    ui::Frame Frame2{this, "Frame2"};    // "Visualização do Filtro "
    ui::Frame Frame3{this, "Frame3"};    // "Parâmetros para a realização do estudo "
    ui::Label Label19{this, "Label19"};  // "Conc. Inicial:"
    ui::Label Label20{this, "Label20"};  // "Conc. Final:"
    ui::Frame Frame4{this, "Frame4"};
    ui::Label Label21{this, "Label21"};  // "Concursos:"
    ui::Label Label22{this, "Label22"};  // "Estatísticas:"
    ui::Frame Frame5{this, "Frame5"};
    ui::Label Label7{this, "Label7"};                // the title of List4, blue
    ui::ListBox List4{this, "List4"};                // the bets' patterns, simple multi-selection
    ui::CommandButton Command19{this, "Command19"};  // "--", inverts List4's selection
    ui::CommandButton Command1{this, "Command1"};    // "&Filtrar"
    ui::Frame Frame6{this, "Frame6"};
    ui::Label Label6{this, "Label6"};              // what the editor's button is for, red
    ui::CommandButton Command3{this, "Command3"};  // "&Estudos Personalizados"
    ui::CommandButton Command2{this, "Command2"};  // "&Cancelar", the Cancel button

    void Form_Load();
    void Command19_Click();
    void Command1_Click();  // the filter
    void Command3_Click();  // the study editor
    void Command2_Click();

    // The DivisionPattern of a bet's numbers under the shown study, as the division boxes,
    // Label2 and Label4 show it: «( 2 0 3 1 )», «( 3 2 1 )», «( 0 )», «(  )».
    std::string betPattern(const std::string& numbers);

    // The shown study as the bets' patterns read it: the division count in Label2, the order in
    // Label4 and the two-digit texts of each division box.
    struct ShownStudy {
        int divisions = 0;
        bool orderMatters = false;
        std::array<std::set<std::string>, 10> numbers;
    };
    ShownStudy shownStudy() const;
    std::string betPattern(const std::string& numbers, const ShownStudy& study);
    // List4: the pattern of every bet of the caller's list, each once, in order of first
    // appearance.
    void ListGamePatterns();

  protected:
    void gameChanging() override;
    void studyCleared() override { List4.clear(); }
    void studyShown(const core::StudyRecord& study) override { shown_ = study; }
    void runFinished() override { ListGamePatterns(); }

  private:
    void layOut();
    // After the editor: a listed study it deleted makes the list read the file again (the shown
    // study is selected again while it is stored), and a shown study it rewrote is shown afresh,
    // so that List4 never holds patterns of a study that is not stored as shown.
    void studiesEdited();
    // No study on display: the labels and the hidden boxes empty, the grid light yellow.
    void clearDisplay();

    // The record the display was made from, as it was read; none before the first study is shown.
    std::optional<core::StudyRecord> shown_;
    const betlist::BetList* bets_;
};

// ApplyFilters with the user's studies: Form43 modally on the caller's list (the caller named in
// FilterCaller), on the game in FilterGame.
void ShowCustomFilters(const betlist::BetList& bets);

}  // namespace filters
