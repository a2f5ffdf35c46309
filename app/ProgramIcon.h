// The program's icon, drawn at each size a desktop asks for (tools/images/make_images.py), for
// its windows, the task list and the window switcher.
#pragma once

#include <QIcon>
#include <array>

namespace app {

// The sizes the icon is drawn at, in pixels square; the installed icons have the same.
constexpr std::array<int, 8> ProgramIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The icon at every one of those sizes.
QIcon programIcon();

}  // namespace app
