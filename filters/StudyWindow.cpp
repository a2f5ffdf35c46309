// The shared part of the custom-study editor and the custom filter: listing and showing a study,
// reading its boxes back onto the grid, and the study run over the past draws.
#include "filters/StudyWindow.h"

#include <array>

#include "core/Common.h"
#include "core/Draws.h"
#include "core/FileCheck.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "filters/DivisionPattern.h"
#include "filters/StudiesFile.h"
#include "patterns/PatternTable.h"

namespace filters {

// Positions and containers are left to the deriving window, which calls the layOut functions for
// them. The click handlers are attached here once, after the design.
StudyWindow::StudyWindow(std::string name) : ui::Form(std::move(name)) {
    setBorder(ui::FormBorder::FixedDialog);
    designSharedControls();

    Combo2.onClick = [this] { Combo2_Click(); };
    List1.onClick = [this] { List1_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
}

void StudyWindow::designSharedControls() {
    Combo2.setStyle(ui::ComboStyle::DropDownList);
    List1.setSorted(true);
    for (ui::Label* label : {&Label17, &Label2, &Label4}) label->setForeColor(ui::colors::Red);
    for (int i = 0; i < 80; ++i) {
        Label5[i].setCaption(core::ZeroPad(std::to_string(i + 1), 2));
        Label5[i].setBorderStyle(ui::BorderStyle::FixedSingle);
        Label5[i].setAlignment(ui::Alignment::Center);
        // This colour also carries state: Command5_Click repaints cells by their present colour,
        // and the button-face colour marks the cells beyond the game's highest number.
        Label5[i].setBackColor(FreeCellColor);
    }
    Text2[0].setText("1");
    Text2[1].setText("9999");
    for (int i = 0; i < 2; ++i) Text2[i].setMaxLength(4);
    Command5.setCaption("&Visualizar Estudo");
    Command6.setCaption("&Estudar");
}

// Ten cells to a row: cell 37, which shows number 38, lands in column 7 of row 3.
void StudyWindow::layOutGrid(int left, int top, int cellWidth, int cellHeight) {
    for (int i = 0; i < 80; ++i)
        Label5[i].move(left + (i % 10) * cellWidth, top + (i / 10) * cellHeight, cellWidth,
                       cellHeight);
}

// Touches the captions only; the colours stay as the last display left them.
void StudyWindow::numberGrid() {
    for (int i = 0; i < 80; ++i) Label5[i].setCaption(core::ZeroPad(std::to_string(i + 1), 2));
}

void StudyWindow::layOutChooser(ui::Frame& frame, const char* itemPrefix, ui::Label& gameLabel,
                                const char* gameCaption, ui::Label& divisionsLabel,
                                ui::Label& orderLabel, int pairStep) {
    // The order is that of the game numbers 0 to 3: Combo2_Click passes the list index on as the
    // game, and Command6_Click looks up the item by StudyGame. Moving an entry would list another
    // game's studies.
    for (const char* game : {"Mega Sena", "Super Sena", "Quina", "Trinca"})
        Combo2.addItem(std::string(itemPrefix) + " para a " + game);
    Combo2.setContainer(frame);
    Combo2.move(120, 270, 3255, 315);
    Combo2.setTabIndex(0);
    List1.setContainer(frame);
    List1.move(120, 660, 3255, 1230);
    List1.setTabIndex(1);
    struct Pair {
        ui::Label* caption;
        const char* text;
        ui::Label* value;
    };
    const Pair pairs[3] = {{&gameLabel, gameCaption, &Label17},
                           {&divisionsLabel, "Qtd. Divisões do Volante:", &Label2},
                           {&orderLabel, "Ordem Importa ?", &Label4}};
    // With a pairStep of 300 the rows stand at y 1980, 2280 and 2580.
    for (int i = 0; i < 3; ++i) {
        pairs[i].caption->setCaption(pairs[i].text);
        pairs[i].caption->setContainer(frame);
        pairs[i].caption->move(120, 1980 + i * pairStep, 2055, 255);
        pairs[i].value->setContainer(frame);
        pairs[i].value->move(2220, 1980 + i * pairStep, 1155, 255);
    }
}

void StudyWindow::layOutRange(ui::Frame& frame, ui::Label& firstLabel, ui::Label& lastLabel,
                              int firstTab) {
    firstLabel.setCaption("Conc. Inicial:");
    lastLabel.setCaption("Conc. Final:");
    ui::Label* rangeLabels[2] = {&firstLabel, &lastLabel};
    // The rows are 360 apart, and each box starts 45 above its label because it is 60 higher than
    // the label.
    for (int i = 0; i < 2; ++i) {
        rangeLabels[i]->setContainer(frame);
        rangeLabels[i]->move(120, 300 + i * 360, 1215, 255);
        Text2[i].setContainer(frame);
        Text2[i].move(1395, 255 + i * 360, 855, 315);
        Text2[i].setTabIndex(firstTab + i);
    }
}

void StudyWindow::layOutRun(ui::Frame& frame, ui::Label& runsLabel, ui::Label& statsLabel, int top,
                            int runsHeight, int statsHeight, int firstTab) {
    runsLabel.setCaption("Concursos:");
    runsLabel.setContainer(frame);
    runsLabel.move(120, top, 3375, 255);
    List2.setContainer(frame);
    List2.move(120, top + 255, 3375, runsHeight);
    List2.setTabIndex(firstTab);
    // Stacks from the top down: with top 300 and runsHeight 1000, List2 starts at 555, the second
    // caption at 1645 and List3 at 1900.
    const int statsTop = top + 255 + runsHeight + 90;
    statsLabel.setCaption("Estatísticas:");
    statsLabel.setContainer(frame);
    statsLabel.move(120, statsTop, 3375, 255);
    List3.setContainer(frame);
    List3.move(120, statsTop + 255, 3375, statsHeight);
    List3.setTabIndex(firstTab + 1);
}

// The run's names are dropped together with the lists, so that lastRun does not name a study whose
// lines are gone.
void StudyWindow::clearRun() {
    List2.clear();
    List3.clear();
    run_ = {};
}

std::string StudyWindow::gameLabel(int studyGame) {
    static const char* const labels[4] = {"M.Sena", "S.Sena", "Quina", "Trinca"};
    return studyGame >= 0 && studyGame < 4 ? labels[studyGame] : "";
}

// Outside the four games the answer is 80, the size of the grid, which leaves no cell marked as
// beyond the game.
int StudyWindow::highestNumber(int studyGame) {
    return studyGame >= 0 && studyGame < 4 ? core::gameByIndex(studyGame).highest : 80;
}

void StudyWindow::Combo2_Click() {
    // The names below are added to whatever List1 holds, so an override of gameChanging has to
    // leave the list empty, as the base version does.
    gameChanging();
    for (const std::string& name : studyNames(Combo2.listIndex())) List1.addItem(name);
    if (List1.listCount() > 0) List1.setListIndex(0);
}

void StudyWindow::List1_Click() {
    // Runs before the lookup, so the old run disappears even when the name is no longer stored and
    // the study's labels and boxes stay.
    clearRun();
    studyCleared();
    if (findStudy(List1.text()) != 0) {
        // A copy, because StudyBuffer is shared: a studyShown override that reads the file would
        // change the record while it is still being displayed.
        const core::StudyRecord study = core::common().StudyBuffer;
        Label17.setCaption(gameLabel(study.StudyGame));
        // For a highest of 60, cells 61 to 80 take the button-face colour. This has to precede
        // Command5_Click, which uses that colour to tell which cells to reset.
        const int highest = highestNumber(study.StudyGame);
        for (int i = 0; i < 80; ++i)
            Label5[i].setBackColor(i + 1 <= highest ? FreeCellColor : ui::colors::ButtonFace);
        Label2.setCaption(core::ZeroPad(std::to_string(divisionCount(study)), 2));
        Label4.setCaption(study.OrderMatters != 0 ? "Sim" : "Não");
        studyShown(study);
        for (int d = 0; d < 10; ++d) Text1[d].setText(divisionText(study, d));
    }
    // Paints the grid from the boxes just filled. When the study was not found it repaints from
    // the old boxes instead.
    Command5_Click();
    studyDisplayed();
}

void StudyWindow::Command5_Click() {
    for (int i = 0; i < 80; ++i)
        if (Label5[i].backColor() != ui::colors::ButtonFace) Label5[i].setBackColor(FreeCellColor);
    std::array<std::string, 10> boxes;
    for (int d = 0; d < 10; ++d) boxes[d] = Text1[d].text();
    // The boxes are parsed straight into the shared record. Edits not yet saved are therefore in
    // StudyBuffer afterwards, but nothing is written to the file here.
    core::StudyRecord& study = core::common().StudyBuffer;
    parseDivisions(boxes, study);
    for (int d = 0; d < 10; ++d)
        for (int k = 0; k < 80; ++k) {
            const int v = study.Divisions[d][k];
            // A slot can hold up to 255 while the grid has 80 cells, so the test keeps the index
            // within 0 to 79 and skips the empty slots. A number in two divisions takes the colour
            // of the later one.
            if (v >= 1 && v <= 80) Label5[v - 1].setBackColor(DivisionColors[d]);
        }
}

// Reads the draw from DrawBuffer, which the caller must have filled. Counts for the first n
// divisions how many drawn numbers fall in each: a division of 5 and 17 against the draw 5 17 30
// gives 2. A number repeated in a division counts once per repeat.
std::vector<int> StudyWindow::drawCounts(const core::StudyRecord& study, int n, int perDraw) const {
    const core::DrawRecord& draw = core::common().DrawBuffer;
    std::vector<int> counts(n, 0);
    for (int d = 0; d < n; ++d)
        for (int k = 0; k < 80; ++k) {
            const int v = study.Divisions[d][k];
            if (v == 0) continue;
            for (int i = 0; i < perDraw; ++i) counts[d] += draw.Numbers[i] == v;
        }
    return counts;
}

void StudyWindow::Command6_Click() {
    if (List1.listCount() == 0) return;
    setMousePointer(ui::MousePointer::Hourglass);
    clearRun();
    studyCleared();
    core::Common& c = core::common();
    // findStudy reads the record into StudyBuffer again, over anything Command5_Click parsed
    // there, so the run uses the study as stored and not the boxes as edited.
    const bool found = findStudy(List1.text()) != 0 && core::validStudy(c.StudyBuffer);
    if (found) {
        // The copy keeps the study steady while the draws are read and the lists filled.
        const core::StudyRecord study = c.StudyBuffer;
        run_ = {Combo2.list(study.StudyGame), core::trim(study.StudyName)};
        const int n = divisionCount(study);
        const bool orderMatters = study.OrderMatters != 0;
        const core::GameInfo& game = core::gameByIndex(study.StudyGame);
        const double first = core::val(Text2[0].text());
        const double last = core::val(Text2[1].text());
        core::Files& files = core::files();
        // The draws the listing shows: records that are no draw (a damaged file's) are skipped.
        if (files.isOpen(game.drawFile)) {
            core::forEachValidDraw(
                files.record(game.drawFile), game.code, [&](long, const core::DrawRecord& valid) {
                    // drawCounts takes the draw from this buffer, so the copy has to come before
                    // the call below.
                    c.DrawBuffer = valid;
                    const core::DrawRecord& draw = c.DrawBuffer;
                    // Both ends are included, and a first above the last lists nothing. The return
                    // leaves only this draw out; the walk goes on with the next one.
                    if (draw.DrawNumber < first || draw.DrawNumber > last) return;
                    std::string numbers;
                    for (int i = 0; i < game.perDraw; ++i) {
                        if (i > 0) numbers += ' ';
                        numbers += core::ZeroPad(std::to_string(draw.Numbers[i]), 2);
                    }
                    // Draw 12 with 5, 17 and 30 gives a line that begins "0012 - 05 17 30  ( ".
                    // The statistics below get their pattern from this same text through
                    // PatternOfLine, so a change to the layout has to suit that function as well.
                    List2.addItem(core::ZeroPad(std::to_string(draw.DrawNumber), 4) + " - " +
                                  numbers + "  ( " +
                                  countsText(drawCounts(study, n, game.perDraw), orderMatters) +
                                  " )");
                });
        }
        // The statistics in entries 0 to 99 of the pattern table; entry 100 is left alone.
        for (int i = 0; i < 100; ++i)
            c.PatternTable[i] = {0, std::string(patterns::PatternTextWidth, ' ')};
        // One count per listed line, so the statistics cover just the draws within the chosen
        // range.
        for (int i = 0; i < List2.listCount(); ++i)
            patterns::CountPattern(patterns::PatternOfLine(List2.list(i)), 100);
        // Sorted only once all lines are counted, and before the listing, which then receives the
        // number of draws along with the table.
        patterns::SortPatternTable(100);
        patterns::ListPatternStats(100, List2.listCount(),
                                   [this](const std::string& line) { List3.addItem(line); });
        if (List2.listCount() > 0) List2.setListIndex(0);
        if (List3.listCount() > 0) List3.setListIndex(0);
    }
    // The pointer is restored on both paths, found or not, and before runFinished, whose override
    // may do more work of its own.
    setMousePointer(ui::MousePointer::Arrow);
    // A name no longer stored runs nothing, and what follows a run has nothing to go on.
    if (found) runFinished();
}

}  // namespace filters
