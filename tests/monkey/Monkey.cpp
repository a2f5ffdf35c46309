// The monkey test: seeded random user actions over every window of the program's registry,
// through the control layer's user calls (clicks, typing, pastes, list selections,
// double-clicks, keys, the close box; every message box and modal window it opens is played
// the same way and closed at last). Each window runs on a fresh copy of the shipped data, after
// the main window, as the program opens it. After each window: every record file holds whole
// records, the shipped tables are unchanged and no scratch file is left.
//
//   zelvora_monkey [--seconds S] [--seeds N...] [--window FormNN] [--actions K] [--data DIR]
//                  [--verbose]
//
// --seconds splits S seconds (30) among the seeds and windows; --actions K plays K actions per
// window instead (a replay). The windows run in a child process that the first one watches: a
// failure (a sanitizer's report or any other end of the child, an exception, a broken file, no
// action for 10 s) prints the seed, the window, the last 20 actions and the command that
// replays it, and the status is 1. --verbose prints each window's count.
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Windows.h"
#include "core/Common.h"
#include "core/Files.h"
#include "core/Random.h"
#include "ui/HeadlessHost.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// What a failure report needs, in memory shared with the watching process, which reads it when
// the child ends without a report of its own or stops acting.
struct Progress {
    char window[64];
    uint32_t seed;
    long actions;             // of the window so far
    std::atomic<long> total;  // of the whole run, which the watchdog follows
    int failures;             // windows reported failed
    int count;                // of the last actions kept, at most 20
    int next;
    char last[20][200];
    bool reported;
};
Progress* progress = nullptr;
std::string program;  // argv[0], for the replay command
std::string dataOption;

void report(const std::string& what) {
    Progress& p = *progress;
    if (p.reported) return;
    p.reported = true;
    std::fprintf(stderr, "\n== monkey FAILED: %s\n", what.c_str());
    std::fprintf(stderr, "== seed %u, window %s, after %ld actions of it; the last %d:\n", p.seed,
                 p.window, p.actions, p.count);
    for (int i = 0; i < p.count; ++i)
        std::fprintf(stderr, "   %s\n", p.last[(p.next - p.count + i + 20) % 20]);
    std::fprintf(stderr, "== replay: %s --seeds %u --window %s --actions %ld%s\n", program.c_str(),
                 p.seed, p.window, p.actions, dataOption.c_str());
    std::fflush(stderr);
}

// A stable hash of a window's name, so a seed plays the same actions on a window in every build.
uint32_t nameHash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

class Monkey;

// The headless host, but a modal window is played by the monkey instead of a script.
class MonkeyHost : public ui::HeadlessHost {
  public:
    Monkey* monkey = nullptr;
    void showModal(ui::Form& form) override;
};

class Monkey {
  public:
    Monkey(MonkeyHost& host, uint32_t seed, const std::string& window, long limit,
           Clock::time_point deadline)
        : host_(host), rng_(seed ^ nameHash(window)), limit_(limit), deadline_(deadline) {}

    // Acts on the form while it is shown, then closes it: after a random number of actions in a
    // modal window (at once when the window's budget is spent).
    void play(ui::Form& form, int depth) {
        const long most = depth == 0 ? -1 : std::uniform_int_distribution<long>(0, 60)(rng_);
        long here = 0;
        while (shown(form) && !spent() && (most < 0 || here < most)) {
            act(form);
            ++here;
        }
        close(form);
    }
    bool spent() const {
        if (limit_ >= 0) return progress->actions >= limit_;
        return Clock::now() >= deadline_;
    }

  private:
    static bool shown(const ui::Form& f) { return f.isLoaded() && f.isVisible(); }

    // The user's close box, or Esc; a window that stays open after both is hidden, as the end
    // of the run (a real modal loop would wait).
    void close(ui::Form& form) {
        if (!shown(form)) return;
        note(form, "close box (the end of its turn)", false);
        form.userClose();
        if (shown(form)) form.userKeyPress(ui::keys::Escape);
        if (shown(form)) form.hide();
    }

    int pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return pick(100) < percent; }

    // Notes an action before it is done; a replay plays as many counted ones.
    void note(const ui::Form& form, const std::string& action, bool counted = true) {
        Progress& p = *progress;
        std::snprintf(p.last[p.next], sizeof p.last[0], "%s: %s", form.name().c_str(),
                      action.c_str());
        p.next = (p.next + 1) % 20;
        p.count = std::min(p.count + 1, 20);
        if (counted) ++p.actions;
        ++p.total;
    }

    // A text a user might type or paste.
    std::string text() {
        // clang-format off
        static const char* const pool[] = {
            "1", "7", "12", "60", "0", "00", "0001", "9999", "10000", "99999",
            "99999999999999999999", "-5", "1e400", "3.5", "1,5", " ", "  12  ", "", "abc",
            "ção", "Mega", "Semana 1", "\r", "12\r", "05 12 23\r", "\b", "1\b2", "\t", "\x1b",
            "05\r07\r", "1\r2\r3\r4\r5\r6\r\r"};
        // clang-format on
        const int k = pick(100);
        if (k < 50) return pool[pick(static_cast<int>(std::size(pool)))];
        if (k < 80) {
            std::string digits;
            const int n = 1 + pick(k < 78 ? 6 : 1000);
            for (int i = 0; i < n; ++i) digits += static_cast<char>('0' + pick(10));
            return digits;
        }
        std::string any;
        const int n = pick(12);
        for (int i = 0; i < n; ++i) any += static_cast<char>(32 + pick(95));
        return any;
    }

    static std::string quoted(const std::string& s) {
        std::string out = "\"";
        for (unsigned char c : s.size() > 40 ? s.substr(0, 37) + "..." : s) {
            if (c == '\r')
                out += "\\r";
            else if (c == '\n')
                out += "\\n";
            else if (c == '\t')
                out += "\\t";
            else if (c == '\b')
                out += "\\b";
            else if (c < 32)
                out += "\\x" + std::to_string(c);
            else
                out += static_cast<char>(c);
        }
        return out + "\"" + (s.size() > 40 ? " (" + std::to_string(s.size()) + " characters)" : "");
    }

    int key() {
        static const int keys[] = {ui::keys::Return,
                                   ui::keys::Escape,
                                   ui::keys::Back,
                                   ui::keys::Tab,
                                   ui::keys::Space,
                                   '0',
                                   '5',
                                   '9',
                                   'a',
                                   'S',
                                   ',',
                                   '-'};
        return chance(70) ? keys[pick(static_cast<int>(std::size(keys)))] : 32 + pick(95);
    }
    int keyCode() {
        static const int codes[] = {ui::keys::Delete,
                                    ui::keys::Left,
                                    ui::keys::Right,
                                    ui::keys::Up,
                                    ui::keys::Down,
                                    ui::keys::Home,
                                    ui::keys::End,
                                    ui::keys::PageUp,
                                    ui::keys::PageDown,
                                    ui::keys::Insert,
                                    ui::keys::F1,
                                    13,
                                    65};
        return codes[pick(static_cast<int>(std::size(codes)))];
    }

    void act(ui::Form& form) {
        const int k = pick(100);
        if (k < 12) return actOnForm(form);
        if (k < 14) {
            note(form, "timers tick");
            host_.tickTimers();
            return;
        }
        std::vector<ui::Control*> usable;
        for (ui::Control* c : form.controls())
            if (c->acceptsUserInput() || chance(3)) usable.push_back(c);
        if (usable.empty()) return actOnForm(form);
        actOn(form, *usable[pick(static_cast<int>(usable.size()))]);
    }

    void actOnForm(ui::Form& form) {
        const int k = pick(100);
        if (k < 45) {
            const int c = key();
            note(form, "key " + std::to_string(c));
            form.userKeyPress(c);
        } else if (k < 60) {
            const int c = keyCode();
            note(form, "key down " + std::to_string(c));
            form.userKeyDown(c, pick(8));
        } else if (k < 72) {
            note(form, "tab");
            form.userTab(chance(30));
        } else if (k < 85) {
            const char letter = static_cast<char>('a' + pick(26));
            note(form, std::string("Alt+") + letter);
            form.userAccessKey(letter);
        } else if (k < 90) {
            note(form, "click");
            form.userClick();
        } else if (k < 94) {
            const int w = 1000 + pick(20000), h = 1000 + pick(15000);
            note(form, "resize " + std::to_string(w) + "x" + std::to_string(h));
            form.userResize(w, h);
        } else if (k < 96) {
            note(form, "minimize and restore");
            form.userMinimize();
            form.userRestore();
        } else {
            note(form, "close box");
            form.userClose();
        }
    }

    void actOn(ui::Form& form, ui::Control& c) {
        const std::string who = c.displayName() + " ";
        const int k = pick(100);
        if (k < 8) {
            const int code = keyCode();
            note(form, who + "key down " + std::to_string(code));
            c.userKeyDown(code, pick(8));
            return;
        }
        if (k < 14) {
            const int ch = key();
            note(form, who + "key " + std::to_string(ch));
            c.userKeyPress(ch);
            return;
        }
        if (k < 18) {
            const double x = pick(std::max(1, c.width())), y = pick(std::max(1, c.height()));
            const int button = 1 + pick(2);
            note(form, who + "mouse down and up at " + std::to_string(int(x)) + "," +
                           std::to_string(int(y)));
            c.userMouseDown(button, 0, x, y);
            c.userMouseUp(button, 0, x, y);
            return;
        }
        switch (c.kind()) {
            case ui::ControlKind::TextBox:
                return actOnText(form, static_cast<ui::TextBox&>(c), who);
            case ui::ControlKind::ListBox:
                return actOnList(form, static_cast<ui::ListBox&>(c), who);
            case ui::ControlKind::ComboBox: {
                auto& combo = static_cast<ui::ComboBox&>(c);
                if (chance(20)) {
                    note(form, who + "drop down");
                    combo.userDropDown();
                    return;
                }
                const int i = pick(combo.listCount() + 2) - 1;
                note(form, who + "select " + std::to_string(i));
                combo.userSelect(i);
                return;
            }
            case ui::ControlKind::CommandButton:
                note(form, who + "click");
                return static_cast<ui::CommandButton&>(c).userClick();
            case ui::ControlKind::CheckBox:
                note(form, who + "click");
                return static_cast<ui::CheckBox&>(c).userClick();
            case ui::ControlKind::OptionButton:
                note(form, who + "click");
                return static_cast<ui::OptionButton&>(c).userClick();
            case ui::ControlKind::Label:
                return clickOrDouble(form, static_cast<ui::Label&>(c), who);
            case ui::ControlKind::PictureBox:
                return clickOrDouble(form, static_cast<ui::PictureBox&>(c), who);
            case ui::ControlKind::Image:
                return clickOrDouble(form, static_cast<ui::Image&>(c), who);
            case ui::ControlKind::Frame:
                note(form, who + "click");
                return static_cast<ui::Frame&>(c).userClick();
            case ui::ControlKind::Panel3D:
                note(form, who + "click");
                return static_cast<ui::Panel3D&>(c).userClick();
            case ui::ControlKind::Frame3D:
                note(form, who + "click");
                return static_cast<ui::Frame3D&>(c).userClick();
            case ui::ControlKind::Chart:
                note(form, who + "click");
                return static_cast<ui::Chart&>(c).userClick();
            default:
                note(form, who + "focus");
                return c.userFocus();
        }
    }

    template <class C>
    void clickOrDouble(ui::Form& form, C& c, const std::string& who) {
        if (chance(30)) {
            note(form, who + "double-click");
            c.userDblClick();
        } else {
            note(form, who + "click");
            c.userClick();
        }
    }

    void actOnText(ui::Form& form, ui::TextBox& box, const std::string& who) {
        const int k = pick(100);
        if (k < 30) {
            const std::string t = text();
            note(form, who + "type " + quoted(t));
            box.userType(t);
        } else if (k < 50) {
            const std::string t = text();
            note(form, who + "paste " + quoted(t));
            box.userPaste(t);
        } else if (k < 65) {
            const std::string t = text();
            note(form, who + "fill " + quoted(t));
            box.userFill(t);
        } else if (k < 80) {
            // A selection made with the mouse or Shift and the arrows.
            const int n = static_cast<int>(box.text().size());
            const int from = pick(n + 1), length = pick(n + 2);
            note(form, who + "select " + std::to_string(from) + "+" + std::to_string(length));
            box.userFocus();
            box.setSelStart(from);
            box.setSelLength(length);
        } else if (k < 90) {
            note(form, who + "click");
            box.userClick();
        } else {
            note(form, who + "double-click");
            box.userDblClick();
        }
    }

    void actOnList(ui::Form& form, ui::ListBox& list, const std::string& who) {
        const int i = pick(list.listCount() + 2) - 1;
        const int k = pick(100);
        if (k < 60) {
            const int shift = chance(20) ? pick(8) : 0;
            note(form, who + "select " + std::to_string(i) + " shift " + std::to_string(shift));
            list.userSelect(i, shift);
        } else if (k < 80) {
            note(form, who + "double-click " + std::to_string(i));
            list.userDblClick(i);
        } else {
            note(form, who + "select and double-click " + std::to_string(i));
            list.userDblClickAfterSelect(i);
        }
    }

    MonkeyHost& host_;
    std::mt19937 rng_;
    long limit_;
    Clock::time_point deadline_;

    friend class MonkeyHost;
    int depth_ = 0;

  public:
    // The depth of modal windows at which the window under test stands (0 for the main window).
    int topDepth = 0;
};

void MonkeyHost::showModal(ui::Form& form) {
    if (!monkey) {
        form.hide();
        return;
    }
    ++monkey->depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{monkey->depth_};
    // The window under test plays until its time is spent; the ones it opens are closed after a
    // while, and deep chains of windows, rare for a user, at once.
    const int depth = monkey->depth_ - monkey->topDepth;
    if (depth > 5) {
        form.userClose();
        if (form.isLoaded() && form.isVisible()) form.hide();
        return;
    }
    monkey->play(form, depth);
}

// What the files of a data folder hold, to compare after a window.
struct FolderState {
    std::map<std::string, std::string> shipped;  // the program's own tables, texts, pictures
};

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool programsOwn(const std::string& name) {
    for (const core::DataFileSpec& spec : core::dataFiles())
        if (name == spec.name) return core::isShippedTable(spec.number);
    return name.ends_with(".txt") || name.ends_with(".png");
}

FolderState stateOf(const fs::path& folder) {
    FolderState s;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (programsOwn(name)) s.shipped[name] = bytesOf(e.path());
    }
    return s;
}

// What is wrong with the folder after a window; empty when nothing is.
std::string faultsOf(const fs::path& folder, const FolderState& before) {
    std::string faults;
    for (const core::DataFileSpec& spec : core::dataFiles()) {
        const fs::path p = folder / spec.name;
        if (spec.recordLength <= 0 || !fs::exists(p)) continue;
        const auto size = fs::file_size(p);
        if (size % static_cast<uintmax_t>(spec.recordLength) != 0)
            faults += std::string(spec.name) + " holds " + std::to_string(size) +
                      " bytes, no whole number of " + std::to_string(spec.recordLength) +
                      "-byte records; ";
    }
    for (const auto& [name, bytes] : before.shipped)
        if (!fs::exists(folder / name) || bytesOf(folder / name) != bytes)
            faults += name + " (shipped) changed; ";
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.ends_with(".tmp") || name == "jogosc.dat" || name == "estudosc.dat")
            faults += "the scratch file " + name + " is left; ";
    }
    return faults;
}

struct Options {
    double seconds = 30;
    std::vector<uint32_t> seeds;
    std::string window;
    long actions = -1;
    bool verbose = false;
    std::string data = ZELVORA_SOURCE_DATA;
};

// One window on a fresh copy of the data: false when it failed (reported).
bool runWindow(const app::WindowEntry& entry, uint32_t seed, const Options& o,
               Clock::time_point deadline, const fs::path& work) {
    {
        Progress& p = *progress;
        std::snprintf(p.window, sizeof p.window, "%s", entry.name.c_str());
        p.seed = seed;
        p.actions = 0;
        p.count = 0;
        p.next = 0;
    }
    const fs::path folder = work / entry.name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const fs::directory_entry& e : fs::directory_iterator(o.data))
        if (e.is_regular_file()) fs::copy_file(e.path(), folder / e.path().filename());
    const FolderState before = stateOf(folder);
    fs::current_path(folder);

    std::string failure;
    {
        MonkeyHost host;
        host.setFilesFolder(folder.string());
        host.setNow({2027, 1, 4, 10, 0, 0});
        core::resetCommon();
        Monkey monkey(host, seed, entry.name, o.actions, deadline);
        monkey.topDepth = entry.name == "Form1" ? 0 : 1;
        host.monkey = &monkey;
        try {
            // Every window is opened from the main window, which opens the data files; a
            // window the user closed is opened again until its time (or its count) is spent.
            const app::WindowEntry* first = app::findWindow("Form1");
            bool seeded = false;
            while (!monkey.spent()) {
                ui::Form* main = first ? &first->load() : nullptr;
                if (!seeded) core::seedRandom(seed);
                seeded = true;
                if (!main || !main->isLoaded()) break;
                main->show();
                const long before = progress->actions;
                if (entry.name == "Form1") {
                    monkey.play(*main, 0);
                } else {
                    ui::Form& form = entry.load();
                    if (!form.isLoaded()) break;
                    form.showModal();
                }
                if (progress->actions == before) break;  // it takes no action at all
            }
        } catch (const std::exception& e) {
            failure = std::string("an exception: ") + e.what();
        } catch (...) {
            failure = "an exception of no standard type";
        }
        host.monkey = nullptr;
        ui::app().reset();
        core::files().useFileSystem(core::realFileSystem());  // closes every file
    }
    fs::current_path(work);
    if (o.verbose)
        std::printf("   %s seed %u: %ld actions\n", entry.name.c_str(), seed, progress->actions);
    if (failure.empty()) failure = faultsOf(folder, before);
    if (!failure.empty()) {
        report(failure);
        std::fprintf(stderr, "== the window's data folder is kept: %s\n", folder.c_str());
        return false;
    }
    fs::remove_all(folder);
    return true;
}

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: zelvora_monkey [--seconds S] [--seeds N...] [--window FormNN] "
                 "[--actions K] [--data DIR] [--verbose]\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    program = argv[0];
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage();
            return argv[++i];
        };
        if (a == "--seconds")
            o.seconds = std::atof(value().c_str());
        else if (a == "--window")
            o.window = value();
        else if (a == "--verbose")
            o.verbose = true;
        else if (a == "--actions")
            o.actions = std::atol(value().c_str());
        else if (a == "--data")
            dataOption = " --data " + (o.data = value());
        else if (a == "--seeds") {
            while (i + 1 < argc && argv[i + 1][0] != '-')
                o.seeds.push_back(static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10)));
        } else
            usage();
    }
    if (o.seeds.empty()) o.seeds.push_back(1);
    o.data = fs::absolute(o.data).string();
    if (!fs::is_directory(o.data)) {
        std::fprintf(stderr, "zelvora_monkey: no data folder %s\n", o.data.c_str());
        return 2;
    }
    std::vector<const app::WindowEntry*> windows;
    for (const app::WindowEntry& e : app::windows())
        if (o.window.empty() || e.name == o.window) windows.push_back(&e);
    if (windows.empty()) {
        std::fprintf(stderr, "zelvora_monkey: no window %s\n", o.window.c_str());
        return 2;
    }
    void* shared =
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("zelvora_monkey: mmap");
        return 2;
    }
    progress = new (shared) Progress{};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("zelvora_monkey: fork");
        return 2;
    }
    if (child > 0) {
        // The watchdog: the child ends on its own, or after 10 s without an action it is ended.
        long seen = -1;
        auto since = Clock::now();
        for (;;) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                if (WIFEXITED(status) && (WEXITSTATUS(status) == 0 || progress->failures > 0))
                    return WEXITSTATUS(status);
                report(WIFSIGNALED(status)
                           ? "the run ended on signal " + std::to_string(WTERMSIG(status))
                           : "the run stopped with status " + std::to_string(WEXITSTATUS(status)) +
                                 " (a sanitizer's report, if it found something, is above)");
                return 1;
            }
            const long now = progress->total;
            if (now != seen) {
                seen = now;
                since = Clock::now();
            } else if (Clock::now() - since > std::chrono::seconds(10)) {
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
                report("no action for 10 s (the watchdog ended the run)");
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    const fs::path work =
        fs::temp_directory_path() / ("zelvora-monkey-" + std::to_string(getpid()));
    fs::create_directories(work);
    const auto start = Clock::now();
    const double share = o.seconds / static_cast<double>(o.seeds.size() * windows.size());
    int failed = 0;
    int windowsRun = 0;
    for (uint32_t seed : o.seeds) {
        for (const app::WindowEntry* e : windows) {
            const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(share));
            ++windowsRun;
            if (!runWindow(*e, seed, o, deadline, work)) {
                ++failed;
                ++progress->failures;
                progress->reported = false;
            }
        }
    }
    fs::current_path(fs::temp_directory_path());
    if (!failed) fs::remove_all(work);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("== monkey: %ld actions over %d window runs (%zu seeds) in %.0f s, %s\n",
                progress->total.load(), windowsRun, o.seeds.size(), took,
                failed ? (std::to_string(failed) + " failed").c_str() : "nothing found");
    return failed ? 1 : 0;
}
