// The slip printer drawn by the desktop host at the window's size: every caption shows whole,
// inside its container and clear of its neighbours (the Trinca's teimosinha and stake panels
// hold the most in the least room).
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include <map>
#include <vector>

#include "DesktopFixture.h"
#include "desktop/Painted.h"
#include "printing/Form17.h"
#include "ui/Ui.h"

namespace {

using desktoptest::DesktopTest;

class SlipPrinterLayout : public DesktopTest {};

// The width that the text of a caption takes in its widget's font.
int textWidth(const QWidget& w, const QString& text) {
    return w.fontMetrics()
        .boundingRect(QRect(0, 0, 10000, 1000), Qt::TextShowMnemonic, text)
        .width();
}

TEST_F(SlipPrinterLayout, EveryCaptionShowsWholeInsideItsContainerClearOfTheOthers) {
    auto& form = ui::app().form<printing::Form17>();
    showWindow(form);
    QWidget* window = host->windowFor(form);
    // What each container draws: the panels' own captions, where a panel puts them, and every
    // control's widget.
    std::map<const ui::Control*, std::vector<std::pair<QString, QRect>>> drawn;
    for (ui::Panel3D* panel :
         {&form.SSPanel1, &form.SSPanel2, &form.SSPanel3, &form.SSPanel4, &form.SSPanel5}) {
        auto* area = dynamic_cast<desktop::PanelWidget*>(widget(*panel));
        ASSERT_NE(area, nullptr);
        if (area->caption.isEmpty()) continue;
        const QRect band = area->rect().adjusted(5, 3, -5, -3);
        const QRect text = area->fontMetrics().boundingRect(
            band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextWordWrap,
            area->caption);
        EXPECT_TRUE(band.contains(text)) << area->caption.toStdString();
        drawn[panel].emplace_back(area->caption, text);
    }
    for (ui::Control* c : form.controls()) {
        QWidget* w = widget(*c);
        ASSERT_NE(w, nullptr);
        QString text;
        if (auto* option = qobject_cast<QRadioButton*>(w)) {
            // The indicator, the gap after it and the text.
            text = option->text();
            const QStyle* style = option->style();
            EXPECT_LE(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                          style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
                          textWidth(*option, text),
                      w->width())
                << c->displayName() << " \"" << text.toStdString() << '"';
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            if (label->wordWrap()) {
                const QRect wrapped = label->fontMetrics().boundingRect(
                    label->contentsRect(), Qt::TextWordWrap | Qt::TextShowMnemonic, text);
                EXPECT_LE(wrapped.height(), label->contentsRect().height()) << c->displayName();
            } else {
                EXPECT_LE(textWidth(*label, text), label->contentsRect().width())
                    << c->displayName() << " \"" << text.toStdString() << '"';
            }
        }
        const QWidget* parent = c->container() ? widget(*c->container()) : window;
        const QRect inside = c->container() ? parent->rect().adjusted(2, 2, -2, -2)
                                            : QRect(QPoint(0, 0), window->size());
        EXPECT_TRUE(inside.contains(w->geometry())) << c->displayName();
        drawn[c->container()].emplace_back(QString::fromStdString(c->displayName()) + " \"" +
                                               text + '"',
                                           w->geometry());
    }
    for (const auto& [container, items] : drawn)
        for (size_t i = 0; i < items.size(); ++i)
            for (size_t j = i + 1; j < items.size(); ++j)
                EXPECT_FALSE(items[i].second.intersects(items[j].second))
                    << items[i].first.toStdString() << " over " << items[j].first.toStdString();
}

}  // namespace
