// The draw details: the rows listed for each game's detail file, the values shown for a row,
// the dates, and files that are long, short or malformed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ViewsFixture.h"
#include "main/Form25.h"

namespace viewstest {
namespace {

using mainwin::Form25;

// Writes semicolon-separated detail files into the test's folder and checks how Form25 lists and
// shows them. The order is fixed: putLines() writes the files, openFiles() opens them, and loading
// the form lists Mega Sena at once. A game button then lists another file and shows that game's
// panel, and selecting a row fills the panel's labels. The helpers reach labels by name, so the
// tables can hold names instead of controls. Later tests reuse the file lines of gameCases by
// position, so its order matters.
class Details : public ViewsFixture {
  protected:
    // The cast is unchecked, so the name must belong to an existing label of the form.
    static std::string caption(Form25& f, const char* label) {
        return static_cast<ui::Label*>(f.findControl(label))->caption();
    }
    static bool shown(Form25& f, const char* label) {
        return static_cast<ui::Label*>(f.findControl(label))->visible();
    }
    // Maps detail games 1 to 5 to Command2 to Command6. The number is used as an index without a
    // check, so it must stay within that range.
    static ui::CommandButton& button(Form25& f, int detailGame) {
        ui::CommandButton* buttons[] = {&f.Command2, &f.Command3, &f.Command4, &f.Command5,
                                        &f.Command6};
        return *buttons[detailGame - 1];
    }
};

// One game's detail file and what the window must make of it. The click is a row counted from 0,
// values pairs a label's name with its caption, and flags pairs a label's name with whether it is
// visible.
struct GameCase {
    const char* name;
    int detailGame;
    const char* file;
    const char* frameCaption;
    std::vector<std::string> fileLines;
    std::vector<std::string> rows;
    int click;
    std::vector<std::pair<const char*, const char*>> values;
    std::vector<std::pair<const char*, bool>> flags;
};

// The files mix lines that are listed with lines that are not. A heading line and a draw numbered
// 0 or 0000 are left out, but Trinca's empty number is listed as 0000. The last line is never
// listed, even when it is a full draw such as 1605 or 2504. Amounts change from 1234567.5 to
// 1.234.567,50 and counts from 4708 to 4.708. The count between the # signs has two digits, or
// three for Trinca.
const std::vector<GameCase> gameCases = {
    {"MegaSena",
     1,
     "megasena.dat",
     "Detalhes dos Concursos da Mega Sena: ",
     {"concurso;data;dezenas;ganhadores sena;ganhadores quina",
      "0000;1 Jan 2000;01 02 03 04 05 06;9;9;9;9;9;9;1;9;;;9",
      "1602;12 Mar 2022;13 14 22 23 44 49;0;69;3803;0.00;39184.23;710.94;1;4980522.56;1;2;",
      "1603; 5 Abr 2022 ; 05 08 31 48 49 54 ;2;73;4708;1234567.5;46474.51;720.61;0;0.00;1;2;2500.5",
      "1605;8 Jun 2022;11 12 13 14 15 16;4;4;4;4;4;4;4;4;4;4;4"},
     {"1602 - 13 14 22 23 44 49  # 00 #  ( 12/03/22 )",
      "1603 - 05 08 31 48 49 54  # 02 #  ( 05/04/22 )"},
     1,
     {{"Label7", "2"},
      {"Label8", "73"},
      {"Label9", "4.708"},
      {"Label10", "1.234.567,50"},
      {"Label11", "46.474,51"},
      {"Label12", "720,61"},
      {"Label17", "0,00"},
      {"Label13", "2.500,50"}},
     {{"Label15", false}}},
    {"SuperSena",
     2,
     "ssenad.dat",
     "Detalhes dos Concursos da Super Sena: ",
     {"concurso;data;dezenas;ganhadores sena;acumulou;valor acumulado",
      "0001;9 Mai 2018;02 15 26 27 35 45;0;1;423351.21;41;0.00;5162.81;2539;104.21",
      "0;1 Jan 2000;01 02 03 04 05 06;9;9;9;9;9",
      "0002;16 Mai 2018;03 05 07 18 24 28;3;0;0.00;46;1500000.5", "c;fim do arquivo"},
     {"0001 - 02 15 26 27 35 45  # 00 #  ( 09/05/18 )",
      "0002 - 03 05 07 18 24 28  # 03 #  ( 16/05/18 )"},
     0,
     {{"Label28", "0"}, {"Label25", "0,00"}, {"Label18", "423.351,21"}},
     {{"Label20", true}}},
    {"Quina",
     3,
     "quinad.dat",
     "Detalhes dos Concursos da Quina: ",
     {"2502;13 Out 2023;06 08 37 55 68;1;75;6743;715794.83;6817.09;75.82;0;0.00;4544729.15",
      "2503;16 Out 2023;12 15 42 52 80;0;79;6448;0.00;5997.90;73.48;1.0;663367.86",
      "2504;19 Out 2023;01 02 03 04 05;7;7;7;7;7;7;7;7"},
     {"2502 - 06 08 37 55 68  # 01 #  ( 13/10/23 )", "2503 - 12 15 42 52 80  # 00 #  ( 16/10/23 )"},
     1,
     {{"Label36", "0"},
      {"Label35", "79"},
      {"Label34", "6.448"},
      {"Label30", "0,00"},
      {"Label29", "5.997,90"},
      {"Label27", "73,48"},
      {"Label23", "663.367,86"}},
     {{"Label26", true}}},
    {"Trinca",
     4,
     "trincad.dat",
     "Detalhes dos Concursos da Trinca: ",
     {"concurso;data;1a dezena;2a dezena;3a dezena",
      "0001;10 Abr 2020;15;05;08;17;2592.35;91;403.57;1209;24.30;29314;1.25;267090.65",
      ";1 Jan 2021;01;02;03;1;2;3;4;5;6;7;8", "c;fim do arquivo"},
     {"0001 - 15-05-08  # 091 #  ( 10/04/20 )", "0000 - 01-02-03  # 003 #  ( 01/01/21 )"},
     0,
     {{"Label45", "91"},
      {"Label48", "403,57"},
      {"Label46", "1.209"},
      {"Label49", "24,30"},
      {"Label47", "29.314"},
      {"Label50", "1,25"},
      {"Label51", "17"},
      {"Label52", "2.592,35"}},
     {}},
    {"DuplaChance",
     5,
     "novassen.dat",
     "Detalhes dos Concursos da Super Sena Dupla Chance: ",
     {"concurso;data;dezenas 1o sorteio",
      "0251;22 Fev 2023;14 15 20 30 40 46;0;1;1769127.37;3553912.03;0.00;2400000.00;"
      "04 09 31 35 40 48;91;3905.39;5",
      "c;fim do arquivo"},
     {"0251 - 14 15 20 30 40 46  # 00 #  ( 22/02/23 )"},
     0,
     {{"Label62", "14 15 20 30 40 46"},
      {"Label58", "0"},
      {"Label57", "0,00"},
      {"Label60", "1.769.127,37"},
      {"Label61", "04 09 31 35 40 48"},
      {"Label69", "91"},
      {"Label68", "3.905,39"},
      {"Label71", "5"}},
     {}},
};

void PrintTo(const GameCase& c, std::ostream* out) { *out << c.name; }

class DetailGames : public Details, public ::testing::WithParamInterface<GameCase> {};

TEST_P(DetailGames, ListsTheDrawsAndShowsTheClickedRow) {
    const GameCase& c = GetParam();
    // The file must exist with its lines before openFiles(), and both must come before the form,
    // which reads while loading.
    putLines(c.file, c.fileLines);
    openFiles();
    Form25& f = ui::app().form<Form25>();
    button(f, c.detailGame).userClick();

    EXPECT_EQ(f.Frame1.caption(), c.frameCaption);
    EXPECT_EQ(core::common().DetailGame, c.detailGame);
    EXPECT_EQ(lines(f.List1), c.rows);
    // Listing selects the first row by itself; the later selection moves to the row the case asks
    // for.
    EXPECT_EQ(f.List1.listIndex(), 0);
    ui::Panel3D* panels[] = {&f.SSPanel1, &f.SSPanel2, &f.SSPanel3, &f.SSPanel4, &f.SSPanel5};
    // Exactly the chosen game's panel may be visible, so a panel left over from the game shown
    // before fails here.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panels[i]->visible(), i + 1 == c.detailGame) << i;

    f.List1.userSelect(c.click);
    for (const auto& [label, text] : c.values) EXPECT_EQ(caption(f, label), text) << label;
    for (const auto& [label, on] : c.flags) EXPECT_EQ(shown(f, label), on) << label;
}

INSTANTIATE_TEST_SUITE_P(Games, DetailGames, ::testing::ValuesIn(gameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Details, OpensOnMegaSenaWithTheFirstRowShown) {
    putLines("megasena.dat", gameCases[0].fileLines);
    openFiles();
    // A leftover choice of Quina must not survive: loading the form sets the detail game back to
    // 1.
    core::common().DetailGame = 3;
    Form25& f = ui::app().form<Form25>();
    EXPECT_EQ(core::common().DetailGame, 1);
    // The caption set on loading ends in two blanks, while the one set by the Mega Sena button
    // ends in one, as the table of cases has it.
    EXPECT_EQ(f.Frame1.caption(), "Detalhes dos Concursos da Mega Sena:  ");
    EXPECT_EQ(lines(f.List1), gameCases[0].rows);
    EXPECT_TRUE(f.SSPanel1.visible());
    EXPECT_EQ(caption(f, "Label8"), "69");
    EXPECT_TRUE(shown(f, "Label15"));
    // The last field of draw 1602 is empty, and this label then shows a word instead of an empty
    // caption.
    EXPECT_EQ(caption(f, "Label13"), "Indisponivel");
}

// A short line shows empty values, never those of the longer line shown before it.
TEST_F(Details, AShortLineShowsOnlyItsOwnFields) {
    // The first line is complete, the second stops after its fourth field and the third has
    // nothing after its number. The closing line is needed because the last line of a file is not
    // listed.
    putLines("megasena.dat",
             {"1603;5 Abr 2022;05 08 31 48 49 54;2;73;4708;1234567.5;46474.51;720.61;1;9.5;1;2;25",
              "1604;7 Mai 2022;01 02 03 04 05 06;1", "1605;", "c;fim"});
    openFiles();
    Form25& f = ui::app().form<Form25>();
    // What is missing still leaves its frame in the row: no count becomes 00 and no date becomes
    // //.
    ASSERT_EQ(lines(f.List1),
              (std::vector<std::string>{"1603 - 05 08 31 48 49 54  # 02 #  ( 05/04/22 )",
                                        "1604 - 01 02 03 04 05 06  # 01 #  ( 07/05/22 )",
                                        "1605 -   # 00 #  ( // )"}));
    // The full row is shown first, so that values left over from it would be seen once a shorter
    // row is selected.
    EXPECT_EQ(caption(f, "Label10"), "1.234.567,50");
    f.List1.userSelect(1);
    EXPECT_EQ(caption(f, "Label7"), "1");
    // These labels belong to fields that the short line does not have; they must become empty, not
    // show 0 or 0,00.
    for (const char* label : {"Label8", "Label9", "Label10", "Label11", "Label12", "Label17"})
        EXPECT_EQ(caption(f, label), "") << label;
    EXPECT_FALSE(shown(f, "Label15"));
    EXPECT_EQ(caption(f, "Label13"), "Indisponivel");
    f.List1.userSelect(2);
    // The list pads the missing count to 00, but the label for the same field stays empty.
    EXPECT_EQ(caption(f, "Label7"), "");
}

TEST_F(Details, AccumulatedShowsForAValueOfOne) {
    // The field is compared as a number, with blanks around it ignored: 01, 1.0 and " 1 " all
    // count as one, while an empty field and 2 do not.
    const std::vector<std::pair<std::string, bool>> flags = {
        {"1", true},  {"01", true}, {"1.0", true}, {" 1 ", true},
        {"0", false}, {"", false},  {"2", false}};
    std::vector<std::string> file;
    for (size_t i = 0; i < flags.size(); ++i)
        file.push_back(std::to_string(i + 1) + ";1 Jan 2000;01;0;0;0;0;0;0;" + flags[i].first);
    // Without this closing line the last flag's draw would be the file's last line and would not
    // be listed.
    file.push_back("c;fim");
    putLines("megasena.dat", file);
    openFiles();
    Form25& f = ui::app().form<Form25>();
    ASSERT_EQ(f.List1.listCount(), static_cast<int>(flags.size()));
    // Shown and hidden cases share one window, so the label must also be hidden again after a row
    // that showed it.
    for (size_t i = 0; i < flags.size(); ++i) {
        f.List1.userSelect(static_cast<int>(i));
        EXPECT_EQ(shown(f, "Label15"), flags[i].second) << '"' << flags[i].first << '"';
    }
}

// Every date form gives DD/MM/YY; a month outside the table stays as written, and what a short
// date lacks comes out empty.
TEST_F(Details, DatesComeOutAsDayMonthYear) {
    // The day is padded to two digits, the month becomes its number and the year keeps its last
    // two digits: 5 Jan 1999 gives 05/01/99. Blanks around the date and text after the year are
    // ignored.
    const std::vector<std::pair<std::string, std::string>> dates = {
        {"5 Jan 1999", "05/01/99"},
        {"05 Jan 1999", "05/01/99"},
        {"12 Fev 2001", "12/02/01"},
        {"1 Mar 2002", "01/03/02"},
        {"30 Abr 2003", "30/04/03"},
        {"2 Mai 2004", "02/05/04"},
        {"3 Jun 2005", "03/06/05"},
        {"4 Jul 2006", "04/07/06"},
        {"15 Ago 2007", "15/08/07"},
        {"6 Set 2008", "06/09/08"},
        {"7 Out 2009", "07/10/09"},
        {"8 Nov 2010", "08/11/10"},
        {"25 Dez 2011", "25/12/11"},
        {"  9 Jan 2012  ", "09/01/12"},
        {"10 Jan 2013 (sáb)", "10/01/13"},
        {"7 Xyz 2014", "07/Xyz/14"},
        {"11 Jan", "11/01/"},
        {"", "//"},
    };
    std::vector<std::string> file;
    for (size_t i = 0; i < dates.size(); ++i)
        file.push_back(std::to_string(i + 1) + ";" + dates[i].first + ";01;0");
    file.push_back("c;fim");
    putLines("megasena.dat", file);
    openFiles();
    Form25& f = ui::app().form<Form25>();
    ASSERT_EQ(f.List1.listCount(), static_cast<int>(dates.size()));
    for (size_t i = 0; i < dates.size(); ++i) {
        const std::string row = f.List1.list(static_cast<int>(i));
        // The row is cut at the bracket that opens the date, so the number and the count before it
        // do not matter here.
        EXPECT_EQ(row.substr(row.find(" ( ")), " ( " + dates[i].second + " )") << dates[i].first;
    }
}

// The table grows with the file: more than 501 lines and lines of more than 19 fields all fit.
TEST_F(Details, ALongFileIsListedWhole) {
    std::vector<std::string> file = {"concurso;data;dezenas"};
    // Each draw carries its own number as count and as amount, so a row mixed up with another
    // would show at once.
    for (int n = 1; n <= 700; ++n) {
        std::string line = std::to_string(n) + ";1 Jan 2000;01 02 03 04 05;" + std::to_string(n) +
                           ";0;0;" + std::to_string(n) + ".5;0;0;0;0";
        // Fifteen more fields bring each line to 26. They carry no meaning for the window and must
        // not disturb the fields before them.
        for (int extra = 0; extra < 15; ++extra) line += ";x";
        file.push_back(line);
    }
    file.push_back("c;fim");
    putLines("quinad.dat", file);
    openFiles();
    Form25& f = ui::app().form<Form25>();
    f.Command4.userClick();
    // All 700 draws are listed; the heading and the closing line are not.
    ASSERT_EQ(f.List1.listCount(), 700);
    EXPECT_EQ(f.List1.list(699), "0700 - 01 02 03 04 05  # 700 #  ( 01/01/00 )");
    // Row 650, counted from 0, is draw 651, whose amount 651.5 is shown as 651,50.
    f.List1.userSelect(650);
    EXPECT_EQ(caption(f, "Label36"), "651");
    EXPECT_EQ(caption(f, "Label30"), "651,50");
}

TEST_F(Details, SwitchingGamesKeepsTheHiddenPanelsValues) {
    putLines("megasena.dat", gameCases[0].fileLines);
    putLines("quinad.dat", gameCases[2].fileLines);
    openFiles();
    Form25& f = ui::app().form<Form25>();
    // Selecting the second row fills Mega Sena's panel with values that can be recognised after
    // the switch.
    f.List1.userSelect(1);
    f.Command4.userClick();
    EXPECT_EQ(lines(f.List1), gameCases[2].rows);
    EXPECT_EQ(caption(f, "Label36"), "1");
    EXPECT_FALSE(f.SSPanel1.visible());
    // The label is read while its panel is hidden: listing Quina fills only its own labels and
    // does not clear Mega Sena's.
    EXPECT_EQ(caption(f, "Label10"), "1.234.567,50");
    f.Command2.userClick();
    EXPECT_EQ(f.Frame1.caption(), "Detalhes dos Concursos da Mega Sena: ");
    // Going back lists the file again from its start, so a second reading must give the same rows
    // as the first.
    EXPECT_EQ(lines(f.List1), gameCases[0].rows);
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

TEST_F(Details, EmptyAndOneLineFilesListNothing) {
    putLines("ssenad.dat", {});
    // The single line is a well-formed draw, but it is also the file's last line, so nothing is
    // listed.
    putLines("trincad.dat", {"0001;10 Abr 2020;15;05;08;17;2592.35;91;403.57"});
    openFiles();
    Form25& f = ui::app().form<Form25>();
    f.Command3.userClick();
    EXPECT_EQ(f.List1.listCount(), 0);
    // With no row there is no selection either, so the panel is shown with its labels still empty.
    EXPECT_EQ(f.List1.listIndex(), -1);
    EXPECT_TRUE(f.SSPanel2.visible());
    EXPECT_EQ(caption(f, "Label28"), "");
    f.Command5.userClick();
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_TRUE(f.SSPanel4.visible());
}

TEST_F(Details, OkAndEscClose) {
    // No detail file is written here; the window must open and close without any draws to list.
    openFiles();
    Form25& f = ui::app().form<Form25>();
    f.Command1.userClick();
    EXPECT_FALSE(f.isLoaded());
    // Asking for the form after it was closed loads it anew, so the second way of closing starts
    // from an open window.
    Form25& again = ui::app().form<Form25>();
    again.userKeyPress(ui::keys::Escape);
    EXPECT_FALSE(again.isLoaded());
}

}  // namespace
}  // namespace viewstest
