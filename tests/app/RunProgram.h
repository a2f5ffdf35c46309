// Starting a built program as a user does from a terminal: in a folder of the test's choosing,
// with an environment the test spells out (HOME always a scratch folder, so no run ever meets
// the real user's data folder), on the offscreen platform, its top window closed after half a
// second (a message box first, then the main window).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TestFiles.h"

namespace apptest {

namespace fs = std::filesystem;
using testsupport::readBytes;
using testsupport::scratchFolder;
using testsupport::shippedDir;
using testsupport::writeBytes;

struct ProgramRun {
    int status = -1;     // the exit status; -1 when it did not end by itself
    std::string errors;  // what it printed on standard error
};

inline std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The shell command that runs `program` in `folder`, its top window closed every `closeAfter`
// ms. The environment holds only PATH, the offscreen platform, PDF files for printed reports and
// `env` (a variable given as "" is left out); standard error goes to `errors`. The shell and
// env give way to the program itself, so that the shell's process is the program's (under
// `timeout`, which ends it after a minute, when `limited`). `asUser`, where given, is the name
// of the account the program runs as (the test must run as root).
inline std::string programCommand(const fs::path& program, const fs::path& folder,
                                  const std::map<std::string, std::string>& env, int closeAfter,
                                  const fs::path& errors, bool limited = true,
                                  const std::string& asUser = "") {
    std::string command = "cd " + quoted(folder.string()) +
                          " && exec env -i PATH=\"$PATH\" QT_QPA_PLATFORM=offscreen " +
                          "ZELVORA_PRINT_TO_PDF=1";
    // The sanitizer build's settings (its one excused leak) reach the program too.
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* value = std::getenv(name))
            command += std::string(" ") + name + "=" + quoted(value);
    for (const auto& [name, value] : env)
        if (!value.empty()) command += " " + name + "=" + quoted(value);
    if (!asUser.empty())
        command += " setpriv --reuid=" + quoted(asUser) + " --regid=\"$(id -g " + quoted(asUser) +
                   ")\"" + " --clear-groups";
    return command + (limited ? " timeout 60 " : " ") + quoted(program.string()) +
           " --close-after " + std::to_string(closeAfter) + " 2>" + quoted(errors.string()) +
           " >/dev/null";
}

// Runs `program` in `folder` (see programCommand), its windows closed after half a second.
inline ProgramRun runProgram(const fs::path& program, const fs::path& folder,
                             const std::map<std::string, std::string>& env,
                             const std::string& asUser = "") {
    const fs::path errors = folder.parent_path() / (folder.filename().string() + ".stderr");
    const int raw =
        std::system(programCommand(program, folder, env, 500, errors, true, asUser).c_str());
    ProgramRun run;
    run.status = WIFEXITED(raw) && WEXITSTATUS(raw) != 124 ? WEXITSTATUS(raw) : -1;
    run.errors = readBytes(errors);
    return run;
}

// The names of everything in a folder, hidden files included.
inline std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    return names;
}

// Every shipped file the user's data folder is made from (data/ but its notes).
inline std::vector<fs::path> shippedFiles(const fs::path& from = shippedDir()) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file() && e.path().extension() != ".md") files.push_back(e.path());
    return files;
}

}  // namespace apptest
