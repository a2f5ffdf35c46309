// The main window's listing printed through the system's print service: a scheduler of the
// test's own (cupsd on a private socket, as root) with PDF queues. The default printer takes the
// job, or the only queue where none is the default, and the PDF the queue writes holds the
// report's lines; with several queues and no default, or no queue, the report is the program's
// own PDF and the notice says why. Where the scheduler cannot start the test says why and skips;
// with ZELVORA_REQUIRE_CUPS=1 (CI) that is a failure.

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "DesktopFixture.h"
#include "LongReport.h"
#include "PdfText.h"
#include "dialogs/Form27.h"
#include "main/Form1.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using desktoptest::DesktopTest;
using desktoptest::pdfText;
using desktoptest::words;

constexpr const char* Ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
constexpr const char* Backend = "/usr/lib/cups/backend/cups-pdf";

bool run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

void writeText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// A CUPS scheduler of the test's own: its configuration, spool and log in a fresh folder under
// /tmp, listening only on a socket there, with the PDF queues a case asks for. Each queue's
// settings file (which the PDF back end reads from /etc/cups, by the queue's name) says where its
// PDF files go: a folder of its own. Everything is removed, and the scheduler stopped, when the
// service goes.
class PrintService {
  public:
    ~PrintService() { stop(); }

    // Starts the scheduler, with no queue yet; "" on success, else why it could not.
    std::string start() {
        if (geteuid() != 0) return "the scheduler needs root";
        for (const char* tool : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", Backend, Ppd})
            if (access(tool, F_OK) != 0)
                return std::string(tool) +
                       " is missing (packages cups and printer-driver-cups-pdf, scripts/deps.sh "
                       "--tests)";
        // Where AppArmor confines the scheduler and the PDF back end, they may write only in
        // their own folders, not in the test's.
        std::ifstream profiles("/sys/kernel/security/apparmor/profiles");
        for (std::string line; std::getline(profiles, line);)
            if ((line.find("cupsd") != std::string::npos ||
                 line.find("cups-pdf") != std::string::npos) &&
                line.find("(enforce)") != std::string::npos)
                return "AppArmor confines " + line;
        char pattern[] = "/tmp/zelvora-cups-XXXXXX";
        if (!mkdtemp(pattern)) return "no scratch folder for the scheduler";
        folder_ = pattern;
        chmod(folder_.c_str(), 0755);  // the filters run as the scheduler's user
        for (const char* sub : {"spool", "cache", "state", "log", "out", "pdfspool"})
            fs::create_directory(folder_ / sub);
        fs::create_directory(folder_ / "tmp");
        chmod((folder_ / "tmp").c_str(), 01777);
        socket_ = (folder_ / "cups.sock").string();
        writeText(folder_ / "cupsd.conf",
                  "Listen " + socket_ +
                      "\nBrowsing Off\nWebInterface No\nLogLevel warn\nDefaultAuthType None\n"
                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                      "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                      "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                      "</Policy>\n");
        const std::string f = folder_.string();
        writeText(folder_ / "cups-files.conf",
                  "ServerRoot " + f + "\nRequestRoot " + f + "/spool\nCacheDir " + f +
                      "/cache\nStateDir " + f + "/state\nTempDir " + f + "/tmp\nErrorLog " + f +
                      "/log/error_log\nAccessLog " + f + "/log/access_log\nPageLog " + f +
                      "/log/page_log\nSystemGroup root\nFileDevice No\n");

        std::vector<std::string> args{"/usr/sbin/cupsd", "-f", "-c",
                                      f + "/cupsd.conf", "-s", f + "/cups-files.conf"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&scheduler_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            scheduler_ = 0;
            return "cupsd could not be started";
        }
        setenv("CUPS_SERVER", socket_.c_str(), 1);
        // A default printer the environment names would stand in for the scheduler's.
        unsetenv("PRINTER");
        unsetenv("LPDEST");
        bool up = false;
        for (int i = 0; i < 100 && !up; ++i) {
            int status = 0;
            if (waitpid(scheduler_, &status, WNOHANG) == scheduler_) {
                scheduler_ = 0;
                return "cupsd ended at once: " + errorLog();
            }
            up = run("lpstat -r");
            if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!up) return "cupsd did not answer on " + socket_ + ": " + errorLog();
        return "";
    }

    // Makes `count` PDF queues in place of those there were, the one at `defaultQueue` the
    // default printer (none for -1); "" on success, else why it could not.
    std::string makeQueues(int count, int defaultQueue) {
        removeQueues();
        const std::string f = folder_.string();
        for (int i = 0; i < count; ++i) {
            const std::string queue =
                "ZelvoraTest" + std::to_string(getpid()) + "_" + std::to_string(++made_);
            fs::create_directory(folder_ / "out" / queue);
            const std::string settings = "/etc/cups/cups-pdf-" + queue + ".conf";
            writeText(settings, "Out " + f + "/out/" + queue + "\nSpool " + f + "/pdfspool\nLog " +
                                    f + "/log\nGrp root\n");
            queues_.push_back(queue);
            settings_.push_back(settings);
            if (!run("lpadmin -p " + queue + " -E -v cups-pdf:/" + queue + " -P " + Ppd +
                     " -o pdftops-renderer-default=pdftocairo") ||
                (i == defaultQueue && !run("lpadmin -d " + queue)))
                return "the PDF queue could not be made: " + errorLog();
        }
        return "";
    }

    const std::vector<std::string>& queues() const { return queues_; }

    // The PDF the queue wrote for the one job it was given, once no job is left (at most a minute);
    // "" when none came.
    std::string awaitPdf(const std::string& queue) const {
        for (int i = 0; i < 600; ++i) {
            std::string pdf;
            for (const auto& e : fs::directory_iterator(folder_ / "out" / queue))
                if (e.path().extension() == ".pdf") pdf = e.path().string();
            if (!pdf.empty() && jobs(queue, false) == 0) return pdf;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return "";
    }

    // The jobs the queues took, done or not.
    int jobsTaken() const {
        int taken = 0;
        for (const std::string& queue : queues_) taken += jobs(queue, true);
        return taken;
    }

    std::string errorLog() const {
        std::ifstream in(folder_ / "log" / "error_log");
        std::string all((std::istreambuf_iterator<char>(in)), {});
        return all.size() > 2000 ? all.substr(all.size() - 2000) : all;
    }

  private:
    // The queue's jobs not done yet, or all it took.
    static int jobs(const std::string& queue, bool all) {
        const std::string command =
            std::string("lpstat ") + (all ? "-W all " : "") + "-o " + queue + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        int lines = 0;
        for (int c; (c = std::fgetc(pipe)) != EOF;)
            if (c == '\n') ++lines;
        pclose(pipe);
        return lines;
    }

    void removeQueues() {
        std::error_code ignored;
        for (const std::string& queue : queues_) {
            if (scheduler_ > 0) {
                run("cancel -a " + queue);
                run("lpadmin -x " + queue);
            }
        }
        for (const std::string& settings : settings_) fs::remove(settings, ignored);
        queues_.clear();
        settings_.clear();
    }

    void stop() {
        removeQueues();
        if (scheduler_ > 0) {
            kill(scheduler_, SIGTERM);
            int status = 0;
            waitpid(scheduler_, &status, 0);
            scheduler_ = 0;
        }
        unsetenv("CUPS_SERVER");
        std::error_code ignored;
        if (!folder_.empty() && std::getenv("ZELVORA_KEEP_TEST_FILES") == nullptr)
            fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
    std::string socket_;
    std::vector<std::string> queues_, settings_;
    int made_ = 0;
    pid_t scheduler_ = 0;
};

// The queues of a case, and where the listing goes: the queue at `printedOn`, or the program's
// own PDF (-1) with a notice that says `why`.
struct Case {
    const char* name;
    int queues;
    int defaultQueue;  // -1: none chosen
    int printedOn;
    const char* why;
};

const Case Cases[] = {
    {"TheDefaultPrinter", 1, 0, 0, ""},
    {"TheDefaultOfTwoQueues", 2, 1, 1, ""},
    {"TheOnlyQueueWithoutADefault", 1, -1, 0, ""},
    {"TwoQueuesWithoutADefault", 2, -1, -1,
     "Nenhuma impressora foi escolhida como padrão nas configurações de impressão do sistema"},
    {"NoQueue", 0, -1, -1, "Não há impressora instalada"},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// One scheduler for the cases of a run: the print service's client finds its server once.
class DesktopPrintServiceTest : public DesktopTest, public ::testing::WithParamInterface<Case> {
  protected:
    static void SetUpTestSuite() {
        service = new PrintService;
        whyNot = new std::string(service->start());
    }
    static void TearDownTestSuite() {
        delete service;
        delete whyNot;
        service = nullptr;
        whyNot = nullptr;
    }

    void SetUp() override {
        if (std::system("pdftotext -v >/dev/null 2>&1") != 0)
            unavailable("pdftotext is not installed");
        else if (!whyNot->empty())
            unavailable(*whyNot);
        else if (const std::string why =
                     service->makeQueues(GetParam().queues, GetParam().defaultQueue);
                 !why.empty())
            unavailable(why);
        if (IsSkipped() || HasFatalFailure()) return;
        // A temporary folder of the test's own, so the spooled pages it looks for are its own
        // and not those of a print another test runs at the same time.
        if (const char* was = std::getenv("TMPDIR")) tmpdir_ = std::string(was);
        QDir().mkdir(QStringLiteral("tmp"));
        setenv("TMPDIR", QDir("tmp").absolutePath().toLocal8Bit().constData(), 1);
        // The program's own host, printing to the system's default printer, instead of the
        // fixture's.
        host.reset();
        host =
            std::make_unique<desktop::DesktopHost>(desktop::DesktopPrinter::Target::DefaultPrinter);
        host->notice = [this](const std::string& title, const std::string& text) {
            notices.push_back(title + ": " + text);
        };
        const QDir data(QString::fromLocal8Bit(qgetenv("ZELVORA_SOURCE_DIR")) + "/data");
        for (const QString& name : data.entryList(QDir::Files))
            QFile::copy(data.filePath(name), name);
    }

    void TearDown() override {
        if (tmpdir_) setenv("TMPDIR", tmpdir_->c_str(), 1);
        else unsetenv("TMPDIR");
        DesktopTest::TearDown();
    }

    void unavailable(const std::string& why) {
        if (qEnvironmentVariableIntValue("ZELVORA_REQUIRE_CUPS") == 1)
            FAIL() << "the print service could not start: " << why;
        GTEST_SKIP() << "the print service could not start here: " << why;
    }

    static PrintService* service;
    static std::string* whyNot;
    std::optional<std::string> tmpdir_;  // the TMPDIR the test found
};

PrintService* DesktopPrintServiceTest::service = nullptr;
std::string* DesktopPrintServiceTest::whyNot = nullptr;

TEST_P(DesktopPrintServiceTest, TheMainWindowsListingGoesToThePrinterThereIs) {
    const Case& c = GetParam();
    // The scheduler as the case has it, seen by the program's printing.
    const std::vector<std::string>& queues = service->queues();
    ASSERT_EQ(QPrinterInfo::availablePrinterNames().size(), c.queues);
    ASSERT_EQ(QPrinterInfo::defaultPrinterName().toStdString(),
              c.defaultQueue < 0 ? "" : queues[c.defaultQueue]);

    auto& form = ui::app().form<mainwin::Form1>();
    showWindow(form);
    click(form.Command1[2]);  // "&Quina"
    QApplication::processEvents();
    ASSERT_GT(form.List1.listCount(), 0);
    whileModal([&] { click(ui::app().loaded<dialogs::Form27>()->Command1); });  // "&Sim"
    click(form.Command3[1]);                                                    // "&Imprimir"

    const QStringList files = QDir(".").entryList({"*.pdf"});
    std::string pdf;
    if (c.printedOn >= 0) {
        EXPECT_EQ(notices, std::vector<std::string>{})
            << "a job the printer took is no PDF of the program's";
        ASSERT_EQ(files, QStringList{});
        pdf = service->awaitPdf(queues[c.printedOn]);
        ASSERT_FALSE(pdf.empty()) << "the queue wrote no PDF: " << service->errorLog();
        EXPECT_EQ(service->jobsTaken(), 1);
    } else {
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(service->jobsTaken(), 0);
        pdf = files.front().toStdString();
        EXPECT_EQ(notices,
                  std::vector<std::string>{"Impressão: " + std::string(c.why) +
                                           ": o relatório foi gravado no arquivo " + pdf +
                                           " na pasta " + QDir::currentPath().toStdString() + "."});
    }
    const std::vector<std::string> printed = words(pdfText(pdf));

    host.reset();
    const std::vector<std::string> recorded = desktoptest::recordedQuinaListing();
    ASSERT_GT(recorded.size(), 10u);
    EXPECT_EQ(printed, recorded);
}

// A long print stopped with "Cancelar" sends nothing where the print would have gone (no job,
// no PDF, no spooled pages left behind); the next print arrives there whole.
TEST_P(DesktopPrintServiceTest, AStoppedPrintSendsNothing) {
    const Case& c = GetParam();
    auto& form = ui::app().form<desktoptest::LongReportForm>();
    showWindow(form);
    {
        desktoptest::PrintingUser user([this](const ui::Control& control) { click(control); }, 5);
        click(form.Command1);
        EXPECT_FALSE(form.printed);
        ASSERT_FALSE(user.boxes.empty());
        EXPECT_EQ(user.boxes.back(), "A impressão foi cancelada: nada foi impresso.");
    }
    EXPECT_EQ(service->jobsTaken(), 0) << "the stopped print reached a queue";
    EXPECT_EQ(QDir(".").entryList({"*.pdf"}), QStringList{});
    EXPECT_EQ(QDir::temp().entryList({"zelvora-*.prn"}), QStringList{});
    EXPECT_EQ(notices, std::vector<std::string>{});
    {
        desktoptest::PrintingUser user([this](const ui::Control& control) { click(control); }, 0);
        click(form.Command1);
        EXPECT_TRUE(form.printed);
    }
    std::string pdf;
    if (c.printedOn >= 0) {
        pdf = service->awaitPdf(service->queues()[c.printedOn]);
        ASSERT_FALSE(pdf.empty()) << "the queue wrote no PDF: " << service->errorLog();
        EXPECT_EQ(service->jobsTaken(), 1);
    } else {
        const QStringList files = QDir(".").entryList({"*.pdf"});
        ASSERT_EQ(files.size(), 1);
        pdf = files.front().toStdString();
    }
    const std::vector<std::string> printed = words(pdfText(pdf));
    EXPECT_NE(std::find(printed.begin(), printed.end(), "4000 - 04 12 23 34 45 56"), printed.end())
        << "the whole print arrived";
}

INSTANTIATE_TEST_SUITE_P(Queues, DesktopPrintServiceTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
