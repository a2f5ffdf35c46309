// The one QApplication of a desktop benchmark, on the offscreen platform unless another is set.
#pragma once

#include <QApplication>

namespace deskbench {

inline QApplication& application() {
    static int argc = 1;
    static char name[] = "zelvora_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace deskbench
