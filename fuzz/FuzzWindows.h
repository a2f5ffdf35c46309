// What the fuzz targets that drive windows share: the message box answered as a user who wants
// to go on would answer it.
#pragma once

#include "dialogs/Form27.h"
#include "ui/HeadlessHost.h"

namespace fuzzing {

// Every message box the windows show is closed: a notice with "&Ok", a question with "&Não".
inline void answerEveryMessage(ui::HeadlessHost& host) {
    host.alwaysWhenShown<dialogs::Form27>([](dialogs::Form27& box) {
        (box.Command3.visible() ? box.Command3 : box.Command2).userClick();
    });
}

}  // namespace fuzzing
