// What the custom-study editor Form41 and the custom filter Form43 share: the chosen game's
// studies in List1, the shown study's labels, its ten division boxes Text1(d) and its study
// grid Label5(i) (number i + 1, ten to a row), "&Visualizar Estudo" (Command5) that reads the
// boxes back and colours the grid, and "&Estudar" (Command6), the run of the shown study over the
// past draws of its game from Text2(0) to Text2(1) into List2 (one line per draw) and List3 (the
// pattern statistics). Each window lays these controls out and adds its own.
#pragma once

#include <string>
#include <vector>

#include "core/Records.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

namespace filters {

class StudyWindow : public ui::Form {
  public:
    ui::ComboBox Combo2{this, "Combo2"};  // item i lists the studies of game i
    ui::ListBox List1{this, "List1"};     // the names, in alphabetical order
    ui::Label Label17{this, "Label17"};   // "M.Sena", "S.Sena", "Quina" or "Trinca"
    ui::Label Label2{this, "Label2"};     // the division count, two digits
    ui::Label Label4{this, "Label4"};     // "Sim" or "Não": whether the order matters
    ui::ControlArray<ui::Label> Label5{this, "Label5", 80};
    ui::ControlArray<ui::TextBox> Text1{this, "Text1", 10};
    ui::ControlArray<ui::TextBox> Text2{this, "Text2", 2};  // "1" and "9999"
    ui::CommandButton Command5{this, "Command5"};           // "&Visualizar Estudo"
    ui::CommandButton Command6{this, "Command6"};           // "&Estudar"
    ui::ListBox List2{this, "List2"};                       // "Concursos:"
    ui::ListBox List3{this, "List3"};                       // "Estatísticas:"

    // Lists the studies of the chosen game and selects the first, which shows it; with none the
    // list stays empty and the rest of the window keeps what it showed.
    void Combo2_Click();
    // Shows the selected study as stored; a name no longer stored leaves the display as it was.
    void List1_Click();
    void Command5_Click();
    void Command6_Click();

    // What List2 and List3 were made from: the game, as Combo2 names it ("Estudos para a Quina"),
    // and the name of the study that was run; both empty while the lists hold no run.
    struct StudyRun {
        std::string gameItem;
        std::string name;
    };
    const StudyRun& lastRun() const { return run_; }

    // The game's label text and highest number, for StudyGame 0 to 3.
    static std::string gameLabel(int studyGame);
    static int highestNumber(int studyGame);

  protected:
    // A fixed dialog with the shared controls designed; each window lays them out.
    explicit StudyWindow(std::string name);

    // Cell i at (left + col * cellWidth, top + row * cellHeight) in its container.
    void layOutGrid(int left, int top, int cellWidth, int cellHeight);
    // Gives the grid cells their two-digit numbers again.
    void numberGrid();
    // In frame: Combo2 with an item "<itemPrefix> para a <game>" per game, List1 below it, and
    // from y 1980 on, pairStep apart, the captions of Label17, Label2 and Label4 with those
    // values beside them; the first caption reads gameCaption.
    void layOutChooser(ui::Frame& frame, const char* itemPrefix, ui::Label& gameLabel,
                       const char* gameCaption, ui::Label& divisionsLabel, ui::Label& orderLabel,
                       int pairStep);
    // In frame: "Conc. Inicial:" and "Conc. Final:" with Text2(0) and Text2(1) beside them,
    // which take tab indices firstTab and firstTab + 1.
    void layOutRange(ui::Frame& frame, ui::Label& firstLabel, ui::Label& lastLabel,
                     int firstTab);
    // In frame from y top down: "Concursos:", List2 (runsHeight high), "Estatísticas:", List3
    // (statsHeight high); the lists take tab indices firstTab and firstTab + 1.
    void layOutRun(ui::Frame& frame, ui::Label& runsLabel, ui::Label& statsLabel, int top,
                   int runsHeight, int statsHeight, int firstTab);

    // Empties List2 and List3 and forgets the run they held.
    void clearRun();

    // What the windows do beyond the shared steps.
    virtual void gameChanging() { List1.clear(); }
    // Showing a study and the run empty List2 and List3, then call this.
    virtual void studyCleared() {}
    virtual void studyShown(const core::StudyRecord&) {}
    virtual void studyDisplayed() {}
    // After a run of a stored study (a name no longer stored runs nothing and skips this).
    virtual void runFinished() {}

  private:
    // Design of the shared controls: captions, list kinds, lengths, the numbered grid.
    void designSharedControls();
    std::vector<int> drawCounts(const core::StudyRecord& study, int n, int perDraw) const;
    StudyRun run_;
};

}  // namespace filters
