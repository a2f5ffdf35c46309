// The message box and its two uses, the question and the notice.
#include "dialogs/Form27.h"

#include "core/Common.h"
#include "ui/App.h"
#include "ui/Host.h"

namespace dialogs {

// Builds one window and runs it in two roles, question and notice. The functions at the end fetch
// the form, set the texts, call holdText to fit the box to them, and then show it modally. The
// answer travels through ConfirmResult in core::common(): loading sets it to 0 and only Command1
// sets -1, so every other way of closing counts as no.
Form27::Form27() : ui::Form("Form27") {
    setCaption("Confirmar");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 4815, 2130);

    Label1.setCaption("Tem certeza que deseja excluir o item ?");
    Label1.setForeColor(ui::colors::Blue);
    Label1.setAlignment(ui::Alignment::Center);
    Label1.setWordWrap(true);
    Label1.move(120, 180, 4455, 855);
    Label1.setTabIndex(3);

    Command1.setCaption("&Sim");
    Command1.move(360, 1200, 1095, 375);
    Command1.setTabIndex(0);
    Command3.setCaption("&Ok");
    Command3.move(1800, 1200, 1095, 375);
    Command3.setVisible(false);
    Command3.setTabIndex(1);
    Command2.setCaption("&Não");
    Command2.move(3240, 1200, 1095, 375);
    Command2.setCancel(true);
    Command2.setTabIndex(2);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
}

void Form27::Form_Load() {
    // Clears the answer of an earlier question, so that closing the box without a button cannot
    // repeat it.
    core::common().ConfirmResult = 0;
    centre();
}

void Form27::Command1_Click() {
    core::common().ConfirmResult = -1;
    unload();
}

void Form27::Command2_Click() {
    core::common().ConfirmResult = 0;
    unload();
}

void Form27::Command3_Click() { unload(); }

void Form27::holdText() {
    const ui::Host& host = ui::app().host();
    const ui::Screen screen = host.screen();
    // Measures anew at each call, since the loop below changes the label's width.
    auto needed = [&] { return host.wrappedCaptionHeight(Label1.caption(), Label1.font(), Label1.width()); };
    // What the window holds besides its text: its frame, the margins and the buttons.
    const int around = height() - Label1.height();
    // A text too tall for the screen widens the box first, a step at a time, while it stays
    // within the screen's width; the buttons stay centred under it.
    constexpr int step = 720;
    while (needed() + around > screen.height && width() + step <= screen.width) {
        Label1.setWidth(Label1.width() + step);
        // Half the step keeps the row centred: the box goes from 4815 to 5535 and each button
        // moves 360 to the right.
        for (ui::CommandButton* button : {&Command1, &Command3, &Command2})
            button->setLeft(button->left() + step / 2);
        setWidth(width() + step);
    }
    const int grow = needed() - Label1.height();
    // The box only grows; a short text keeps the design height. A text needing 1500 gives 645: the
    // buttons go from 1200 to 1845 and the window from 2130 to 2775.
    if (grow > 0) {
        Label1.setHeight(Label1.height() + grow);
        for (ui::CommandButton* button : {&Command1, &Command3, &Command2}) button->setTop(button->top() + grow);
        setHeight(height() + grow);
    }
    // The size may have changed since Form_Load centred the window.
    centre();
}

bool AskConfirm(const std::string& title, const std::string& text) {
    Form27& box = ui::app().form<Form27>();
    box.setCaption(title);
    box.Label1.setCaption(text);
    box.holdText();
    box.showModal();
    return core::common().ConfirmResult != 0;
}

bool AskConfirm() {
    Form27& box = ui::app().form<Form27>();
    box.showModal();
    return core::common().ConfirmResult != 0;
}

void ShowNotice(const std::string& title, const std::string& text) {
    Form27& box = ui::app().form<Form27>();
    box.setCaption(title);
    box.Label1.setCaption(text);
    box.holdText();
    box.Command1.setVisible(false);
    box.Command2.setVisible(false);
    box.Command3.setCancel(true);
    box.Command3.setVisible(true);
    box.showModal();
}

}  // namespace dialogs
