// The main window's listing printed through the system's print service: a scheduler of the
// test's own (cupsd on a private socket, as root) with a PDF queue as its default printer
// takes the job, and the PDF the queue writes holds the report's lines. Where the scheduler
// cannot start the test says why and skips; with ZELVORA_REQUIRE_CUPS=1 (CI) that is a failure.

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "DesktopFixture.h"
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
// /tmp, listening only on a socket there, with one PDF queue as its default printer. The queue's
// settings file (which the PDF back end reads from /etc/cups, by the queue's name) says where its
// PDF files go. Everything is removed, and the scheduler stopped, when the service goes.
class PrintService {
  public:
    ~PrintService() { stop(); }

    // Starts the scheduler and makes the queue; "" on success, else why it could not.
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
        queue_ = "ZelvoraTest" + std::to_string(getpid());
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
        queueSettings_ = "/etc/cups/cups-pdf-" + queue_ + ".conf";
        writeText(queueSettings_,
                  "Out " + f + "/out\nSpool " + f + "/pdfspool\nLog " + f + "/log\nGrp root\n");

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
        if (!run("lpadmin -p " + queue_ + " -E -v cups-pdf:/" + queue_ + " -P " + Ppd +
                 " -o pdftops-renderer-default=pdftocairo") ||
            !run("lpadmin -d " + queue_))
            return "the PDF queue could not be made: " + errorLog();
        return "";
    }

    const std::string& queue() const { return queue_; }

    // The PDF the queue wrote for the one job it was given, once no job is left (at most a minute);
    // "" when none came.
    std::string awaitPdf() const {
        for (int i = 0; i < 600; ++i) {
            std::string pdf;
            for (const auto& e : fs::directory_iterator(folder_ / "out"))
                if (e.path().extension() == ".pdf") pdf = e.path().string();
            if (!pdf.empty() && jobsLeft() == 0) return pdf;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return "";
    }

    std::string errorLog() const {
        std::ifstream in(folder_ / "log" / "error_log");
        std::string all((std::istreambuf_iterator<char>(in)), {});
        return all.size() > 2000 ? all.substr(all.size() - 2000) : all;
    }

  private:
    int jobsLeft() const {
        FILE* pipe = popen(("lpstat -o " + queue_ + " 2>/dev/null").c_str(), "r");
        if (!pipe) return -1;
        int lines = 0;
        for (int c; (c = std::fgetc(pipe)) != EOF;)
            if (c == '\n') ++lines;
        pclose(pipe);
        return lines;
    }

    void stop() {
        if (scheduler_ > 0) {
            run("cancel -a " + queue_);
            run("lpadmin -x " + queue_);
            kill(scheduler_, SIGTERM);
            int status = 0;
            waitpid(scheduler_, &status, 0);
            scheduler_ = 0;
        }
        unsetenv("CUPS_SERVER");
        std::error_code ignored;
        if (!queueSettings_.empty()) fs::remove(queueSettings_, ignored);
        if (!folder_.empty() && std::getenv("ZELVORA_KEEP_TEST_FILES") == nullptr)
            fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
    std::string socket_, queue_, queueSettings_;
    pid_t scheduler_ = 0;
};

class DesktopPrintServiceTest : public DesktopTest {
  protected:
    void SetUp() override {
        if (std::system("pdftotext -v >/dev/null 2>&1") != 0)
            unavailable("pdftotext is not installed");
        if (const std::string why = service.start(); !why.empty()) unavailable(why);
        if (IsSkipped() || HasFatalFailure()) return;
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

    void unavailable(const std::string& why) {
        if (qEnvironmentVariableIntValue("ZELVORA_REQUIRE_CUPS") == 1)
            FAIL() << "the print service could not start: " << why;
        GTEST_SKIP() << "the print service could not start here: " << why;
    }

    PrintService service;
};

TEST_F(DesktopPrintServiceTest, TheMainWindowsListingPrintedOnTheDefaultPrinterIsTheQueuesPdf) {
    ASSERT_EQ(QPrinterInfo::defaultPrinterName().toStdString(), service.queue());
    auto& form = ui::app().form<mainwin::Form1>();
    showWindow(form);
    click(form.Command1[2]);  // "&Quina"
    QApplication::processEvents();
    ASSERT_GT(form.List1.listCount(), 0);
    whileModal([&] { click(ui::app().loaded<dialogs::Form27>()->Command1); });  // "&Sim"
    click(form.Command3[1]);                                                    // "&Imprimir"

    EXPECT_EQ(notices, std::vector<std::string>{})
        << "a job the printer took is no PDF of the program's";
    EXPECT_EQ(QDir(".").entryList({"*.pdf"}), QStringList{});
    const std::string pdf = service.awaitPdf();
    ASSERT_FALSE(pdf.empty()) << "the queue wrote no PDF: " << service.errorLog();
    const std::vector<std::string> printed = words(pdfText(pdf));

    host.reset();
    const std::vector<std::string> recorded = desktoptest::recordedQuinaListing();
    ASSERT_GT(recorded.size(), 10u);
    EXPECT_EQ(printed, recorded);
}

}  // namespace
