// The search of the Loteria Federal.
#include "main/Form14.h"

#include "core/Common.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "main/Form13.h"
#include "main/ResultSearch.h"
#include "main/ResultViewer.h"
#include "ui/App.h"

namespace mainwin {

// Searches the result lines already held by the loaded Form13 instead of reading the file again.
// Enter in the box and the button both lead to Search, which builds a key from the typed number
// and the check box and copies each matching line to the list. The check box setting is kept in
// Common, so it outlives the window.
Form14::Form14() : ui::Form("Form14") {
    setCaption("Procurar por Sorteio na Loteria Federal");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 7695, 5760);

    designResultLogo(Picture1, Picture2, Timer1, "federal");

    Label1.setCaption("Número a Procurar: ");
    Label1.move(2640, 240, 1695, 255);
    Text1.move(4380, 180, 1095, 315);
    Text1.setAlignment(ui::Alignment::Center);
    Check1.setCaption("Procurar Centena");
    Check1.move(2640, 660, 2055, 255);
    Command2.setCaption("&Estudar");
    Command2.move(5760, 180, 1335, 375);
    List1.move(120, 1200, 7335, 3660);
    List1.setFont(ui::Font{"Terminal", 9, true});

    designOkButton(Command1, 4980);

    onLoad = [this] { Form_Load(); };
    Check1.onClick = [this] { Check1_Click(); };
    Text1.onKeyPress = [this](int& key) { Text1_KeyPress(key); };
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Form14::Form_Load() {
    List1.setFontBold(false);
    const int16_t mode = core::common().SearchCentena;
    // Only -1 and 0 are acted on; with another value the box keeps its designed state.
    if (mode == -1) Check1.setValue(1);
    if (mode == 0) Check1.setValue(0);
    centre();
}

void Form14::Check1_Click() { core::common().SearchCentena = Check1.value() == 0 ? 0 : -1; }

void Form14::Text1_KeyPress(int& key) {
    // Enter is handled before the filter below, which then swallows it because 13 is not a digit.
    if (key == 13 && !Text1.text().empty()) Search();
    const bool digit = key >= '0' && key <= '9';
    if (!digit && key != 8 && key != 27) key = 0;
    if (core::charLength(Text1.text()) >= 5 && key != 8 && key != 27) key = 0;
}

void Form14::Command2_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    if (!Text1.text().empty()) Search();
    setMousePointer(ui::MousePointer::Default);
}

void Form14::Command1_Click() { unload(); }

void Form14::Timer1_Timer() { blinkResultLogo(Picture1, Picture2); }

void Form14::Search() {
    const bool centena = Check1.value() != 0;
    // The box takes 5 digits; anything else is refused with a beep, the list left as it is.
    const std::optional<long long> number = core::wholeNumber(Text1.text(), 0, 99999);
    if (!number) {
        ui::app().host().beep();
        return;
    }
    const long long value = *number;
    const std::string key = federalSearchKey(value, centena);

    List1.clear();
    if (Form13* results = ui::app().loaded<Form13>()) {
        for (int i = 0; i < results->List1.listCount(); ++i) {
            const std::string& line = results->List1.list(i);
            if (federalLineMatches(line, key, centena)) List1.addItem(line);
        }
    }
    if (List1.listCount() == 0) List1.addItem(federalNotFound(key, centena));
    Text1.setText("");
}

}  // namespace mainwin
