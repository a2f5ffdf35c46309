// The main window's start-up, its frame, the logo timer and the end of the program.
#include <string>
#include <vector>

#include "MainFixture.h"
#include "core/FileSystem.h"
#include "dialogs/Form27.h"
#include "main/Monitor.h"

namespace maintest {
namespace {

using mainwin::Form1;
using mainwin::Monitor;

// Starts the main window on a prepared folder and checks what start-up leaves behind: the open
// file numbers, the filled lists, the shared values in core::common() and the window's place.
// Whatever start-up reads or shows, such as draw files, screen size, a failing file system or
// answers to modal windows, has to be set before start(). Later tests drive the running window
// through resizing, the logo timer and Esc.
class Startup : public MainFixture {};

TEST_F(Startup, OpensTheFilesInOrderCreatesMissingDrawFilesAndListsMegaSena) {
    putDraws("msena.dat", {{3, {1, 2, 3, 4, 5, 6}}, {4, {5, 12, 23, 34, 45, 56}}});
    for (const char* table : {"bolmega.dat", "bolquina.dat", "bolquin2.dat", "boltrin.dat"})
        put(table, "");
    // The file has to be absent at this point, or finding it after start() would not show that
    // start-up created it.
    ASSERT_FALSE(has("quina.dat"));
    Form1& f = start();

    // The numbers are compared in the order listed, which is not numeric: 61 comes before 51, and
    // 322 before 200. A changed opening order fails here even if the same files are open.
    EXPECT_EQ(core::files().openNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 61, 51, 54, 55, 52, 53,
                                                             100, 322, 200, 500, 501, 502}));
    EXPECT_TRUE(has("quina.dat"));
    EXPECT_EQ(bytesOf("quina.dat"), "");

    EXPECT_EQ(f.caption(), "Zelvora Vs. 4.4");
    EXPECT_EQ(lines(f.List1),
              (std::vector<std::string>{"0003 - 01 02 03 04 05 06 ", "0004 - 05 12 23 34 45 56 "}));
    // List2 holds the frequencies and List3 the delays, one row for each of Mega Sena's 60
    // numbers, however few draws the file has.
    EXPECT_EQ(f.List2.listCount(), 60);
    EXPECT_EQ(f.List3.listCount(), 60);
    EXPECT_EQ(f.List1.listIndex(), 0);
    EXPECT_EQ(f.List2.listIndex(), 0);
    EXPECT_EQ(f.List3.listIndex(), 0);
    // The boxes take the first and last draw of the file without padding, while the list rows show
    // them as 0003 and 0004.
    EXPECT_EQ(f.Text1[0].text(), "3");
    EXPECT_EQ(f.Text1[1].text(), "4");
    EXPECT_TRUE(f.Text1[0].enabled());
    EXPECT_TRUE(f.Picture3.visible());
    EXPECT_FALSE(f.Picture4.visible());
    EXPECT_FALSE(f.Picture5.visible());

    EXPECT_EQ(lines(f.List4),
              (std::vector<std::string>{"Mais detalhes sobre o estudo numérico.....",
                                        "Estudo de Concursos Anteriores",
                                        "Combinações para a Mega, Super, Quina e Trinca",
                                        "Jogos Semanais (manipular e conferir)", "Palpites",
                                        "Conferência Automática de Volantes",
                                        "Estudo dos Duques da Mega, Super, Quina e Trinca"}));
    EXPECT_EQ(f.List4.listIndex(), 0);

    const core::Common& c = core::common();
    EXPECT_EQ(c.CurrentGame, 1);
    EXPECT_EQ(c.SearchCentena, -1);
    EXPECT_EQ(c.ShowTrail, 1);
    EXPECT_EQ(c.FixedTrail, 1);
    EXPECT_EQ(c.RangeFirstDraw, 3);
    EXPECT_EQ(c.RangeLastDraw, 4);
    // The window is centred on a screen of 12000 by 9000: left is 1470 and top is 810.
    EXPECT_EQ(f.left(), (12000 - 9060) / 2);
    EXPECT_EQ(f.top(), (9000 - 7380) / 2);
    EXPECT_TRUE(host.modalLog().empty());
}

TEST_F(Startup, EmptyDrawFileListsNothingAndKeepsTheBoxes) {
    Form1& f = start();
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.List1.listIndex(), -1);
    // A number without draws reads "00 vez(es)" in the frequency list but "Nunca" in the delay
    // list, not a delay of zero.
    EXPECT_EQ(f.List2.list(0), "Número 01 / 00 vez(es)");
    EXPECT_EQ(f.List3.list(59), "Número 60 / Nunca");
    // The boxes and the shared range differ for an empty file: the boxes keep 1 and 9999, while
    // the range becomes 9999 to 0, first above last.
    EXPECT_EQ(f.Text1[0].text(), "1");
    EXPECT_EQ(f.Text1[1].text(), "9999");
    EXPECT_EQ(core::common().RangeFirstDraw, 9999);
    EXPECT_EQ(core::common().RangeLastDraw, 0);
}

// One screen size and whether start-up must warn about it. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores and must be unique.
struct ScreenCase {
    const char* name;
    int width, height;
    bool warns;
};

// A width of 640 alone does not bring the warning: 640 by 400 starts silently, and only 640 by 480
// warns.
const ScreenCase screenCases[] = {
    {"Vga640x480", 640, 480, true},
    {"Svga800x600", 800, 600, false},
    {"Short640x400", 640, 400, false},
    {"Xga1024x768", 1024, 768, false},
};

class StartupScreens : public MainFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(StartupScreens, WarnFirstOnlyOnVga) {
    putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}});
    host.setScreenPixels(GetParam().width, GetParam().height);
    // Starts as true so that the check after start() also fails if the warning's handler never
    // ran.
    bool filesOpenAtWarning = true;
    if (GetParam().warns) {
        host.whenShown<Monitor>([&](Monitor& m) {
            EXPECT_EQ(m.caption(), "Configuração de Monitor Incorreta");
            EXPECT_EQ(m.Label1.caption(),
                      "O seu vídeo está configurado para VGA Padrão (640x480) e por isto, algumas "
                      "telas do seu Zelvora poderão parecer \"cortadas\"  em suas extremidades.");
            // File number 1 is the first that start-up opens, so finding it closed here shows that
            // the warning comes before the opening of the files.
            filesOpenAtWarning = core::files().isOpen(1);
            m.userKeyPress(27);  // Esc presses "&Ok"
        });
    }
    Form1& f = start();
    EXPECT_EQ(host.modalLog(),
              GetParam().warns ? std::vector<std::string>{"Monitor"} : std::vector<std::string>{});
    if (GetParam().warns) {
        EXPECT_FALSE(filesOpenAtWarning);
    }
    // The draw is listed on every screen size, so closing the warning lets start-up go on to its
    // end.
    EXPECT_EQ(f.List1.listCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Startup, StartupScreens, ::testing::ValuesIn(screenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, ResizeSnapsBackAndMinimizeIsLeftAlone) {
    Form1& f = start();
    // Any other size goes back to 9060 by 7380. Minimizing must be left out of that correction, or
    // the window could not stay minimized.
    f.userResize(5000, 4000);
    EXPECT_EQ(f.width(), 9060);
    EXPECT_EQ(f.height(), 7380);
    f.userMinimize();
    EXPECT_EQ(f.windowState(), ui::WindowState::Minimized);
    f.userRestore();
    EXPECT_EQ(f.width(), 9060);
    EXPECT_EQ(f.height(), 7380);
}

TEST_F(Startup, LogoPicturesAlternateEveryTick) {
    Form1& f = start();
    EXPECT_TRUE(f.Picture1.visible());
    EXPECT_FALSE(f.Picture2.visible());
    EXPECT_EQ(f.Timer12.interval(), 300);
    // The first change fires the timer's event directly; the second lets 300 pass on the host's
    // clock, which is one interval and so one more change.
    host.tick(f.Timer12);
    EXPECT_FALSE(f.Picture1.visible());
    EXPECT_TRUE(f.Picture2.visible());
    host.advance(300);
    EXPECT_TRUE(f.Picture1.visible());
    EXPECT_FALSE(f.Picture2.visible());
}

TEST_F(Startup, EscEndsTheProgramClosingTheTwoSenaFiles) {
    Form1& f = start();
    // With the focus in a text box, Esc must still reach the window and end the program.
    f.Text1[0].userFocus();
    f.userKeyPress(27);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(core::files().isOpen(1));
    EXPECT_FALSE(core::files().isOpen(2));
    // Only numbers 1 and 2 are expected to be closed; 3 and 61 stay open after the window has
    // unloaded.
    EXPECT_TRUE(core::files().isOpen(3));
    EXPECT_TRUE(core::files().isOpen(61));
}

TEST_F(Startup, ARecordFileThatCannotBeOpenedIsToldAndTheRestStillOpen) {
    core::FaultyFileSystem fs;
    fs.failOpen = true;
    fs.openFailName = "ssena.dat";
    // The failing file system must be in place before start(), which is where the files are
    // opened. It refuses ssena.dat alone.
    core::files().useFileSystem(fs);
    std::string notice;
    host.whenShown<dialogs::Form27>([&](dialogs::Form27& box) {
        notice = box.Label1.caption();
        // The notice is closed with Command3, unlike the print question, which is answered with
        // Command1 or Command2.
        box.Command3.userClick();
    });
    Form1& f = start();
    EXPECT_EQ(notice, "Não foi possível abrir os arquivos: ssena.dat.");
    EXPECT_TRUE(core::files().isOpen(1));
    // 322 comes well after ssena.dat in the opening order, so its being open shows that the
    // failure did not stop the sequence.
    EXPECT_TRUE(core::files().isOpen(322));
    f.Command1[1].userClick();  // Super Sena lists nothing rather than failing
    EXPECT_EQ(f.List1.listCount(), 0);
    // The number list depends on the game, not on its file, so it still has 48 rows.
    EXPECT_EQ(f.List2.listCount(), 48);
}

}  // namespace
}  // namespace maintest
