// zelvora_demodata <folder>: writes the demonstration draws, detail and result files into an
// existing folder (the shipped set lives in data/). The output is the same on every run.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/demodata/DemoData.h"

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::fprintf(stderr, "usage: zelvora_demodata <existing folder>\n");
        return 2;
    }
    try {
        for (const std::string& name : demodata::writeDemoData(argv[1]))
            std::printf("wrote %s\n", name.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelvora_demodata: %s\n", e.what());
        return 1;
    }
    return 0;
}
