// The pick windows' logo and hint.
#include "generators/PickHeader.h"

#include "dialogs/BlinkingLogo.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"
#include "ui/Timer.h"

namespace generators {

void designPickHeader(ui::PictureBox& logo, ui::PictureBox& blinkLogo, ui::Timer& timer,
                      ui::Frame& frame, ui::Label& hint, int frameWidth) {
    dialogs::designBlinkingLogo(logo, blinkLogo, timer, 120, 60, 2295, 975);

    // The logos end at 120 + 2295 = 2415, so the frame starts 105 twips to their right, with the
    // same top and height.
    frame.move(2520, 60, frameWidth, 975);
    hint.setContainer(frame);
    // Measured inside the frame: 120 twips at the left and a width 240 less than the frame's leave
    // 120 at the right.
    hint.move(120, 210, frameWidth - 240, 645);
    hint.setCaption("Dê um duplo clique sobre qualquer jogo gerado a fim de que ele possa ser "
                    "conferido e visualizado automaticamente para você em todos os concursos.");
    hint.setForeColor(ui::colors::Blue);
    hint.setAlignment(ui::Alignment::Center);
}

void blinkPickLogo(ui::PictureBox& logo, ui::PictureBox& blinkLogo) {
    // Each logo flips its own state, so exactly one is visible only while the two start out
    // opposite.
    logo.setVisible(!logo.visible());
    blinkLogo.setVisible(!blinkLogo.visible());
}

}  // namespace generators
