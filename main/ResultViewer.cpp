// The result viewers' shared design.
#include "main/ResultViewer.h"

#include "dialogs/BlinkingLogo.h"
#include "main/ResultSearch.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/Timer.h"

namespace mainwin {

// Gives the result viewers their common design and behaviour. The design functions place the
// controls, loadResultList sets the final font and fills the list, and blinkResultLogo makes one
// step of the blink. No state is kept here; it lives in the controls passed in.
void designResultLogo(ui::PictureBox& logo, ui::PictureBox& blinkLogo, ui::Timer& timer,
                      const std::string& imageStem) {
    dialogs::designBlinkingLogo(logo, blinkLogo, timer, 120, 120, 2295, 975, imageStem + "1.png",
                                imageStem + "2.png");
}

void blinkResultLogo(ui::PictureBox& logo, ui::PictureBox& blinkLogo) {
    // Both logos are set from this one reading, so exactly one is visible afterwards, whatever the
    // second showed before.
    const bool first = logo.visible();
    logo.setVisible(!first);
    blinkLogo.setVisible(first);
}

void designResultList(ui::Label& caption, const std::string& text, ui::ListBox& list) {
    caption.setCaption(text);
    caption.move(120, 1200, 4000, 255);
    list.move(120, 1500, 7335, 3660);
    list.setFont(ui::Font{"MS Sans Serif", 8.25, true});
}

void loadResultList(ui::Form& form, ui::ListBox& list, int fileNumber) {
    list.setFontName("System");
    list.setFontBold(false);
    form.centre();
    listTextFile(list, fileNumber);
    if (list.listCount() > 0) list.setListIndex(0);
    tellUnreadableTextFile(fileNumber);
}

void designOkButton(ui::CommandButton& ok, int top) {
    ok.setCaption("&Ok");
    ok.move(6120, top, 1335, 375);
    ok.setCancel(true);
}

}  // namespace mainwin
