// The slip printer's panels drawn by the desktop host at the window's size: every caption of the
// teimosinha and stake panels shows whole, inside its panel and clear of the option buttons.
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include <vector>

#include "DesktopFixture.h"
#include "desktop/Painted.h"
#include "printing/Form17.h"
#include "ui/Ui.h"

namespace {

using desktoptest::DesktopTest;

class SlipPrinterLayout : public DesktopTest {};

// The rectangle the text of a caption takes inside its widget.
QRect textExtent(const QWidget& w, const QString& text) {
    return w.fontMetrics().boundingRect(QRect(0, 0, 10000, 1000), Qt::TextShowMnemonic, text);
}

TEST_F(SlipPrinterLayout, EveryPanelCaptionAndOptionShowsWholeClearOfTheOthers) {
    auto& form = ui::app().form<printing::Form17>();
    showWindow(form);
    ui::Panel3D* panels[] = {&form.SSPanel1, &form.SSPanel2, &form.SSPanel3, &form.SSPanel4,
                             &form.SSPanel5};
    for (ui::Panel3D* panel : panels) {
        SCOPED_TRACE(panel->name());
        auto* area = dynamic_cast<desktop::PanelWidget*>(widget(*panel));
        ASSERT_NE(area, nullptr);
        const QRect inside = area->rect().adjusted(2, 2, -2, -2);
        // What is drawn in the panel: its own caption, where the panel puts it, and its children.
        std::vector<std::pair<QString, QRect>> drawn;
        if (!area->caption.isEmpty()) {
            const QRect band = inside.adjusted(3, 0, -3, 0);
            const QRect text = area->fontMetrics().boundingRect(
                band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextWordWrap,
                area->caption);
            EXPECT_TRUE(band.contains(text)) << area->caption.toStdString();
            drawn.emplace_back(area->caption, text);
        }
        for (ui::Control* c : form.controls()) {
            if (c->container() != panel) continue;
            QWidget* w = widget(*c);
            ASSERT_NE(w, nullptr);
            QString text;
            int needed = 0;
            if (auto* option = qobject_cast<QRadioButton*>(w)) {
                // The indicator, the gap after it and the text: what the caption needs to show.
                text = option->text();
                const QStyle* style = option->style();
                needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                         style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
                         textExtent(*option, text).width();
            } else if (auto* label = qobject_cast<QLabel*>(w)) {
                text = label->text();
                needed = textExtent(*label, text).width();
            }
            SCOPED_TRACE(c->displayName() + " \"" + text.toStdString() + "\"");
            EXPECT_LE(needed, w->width());
            EXPECT_TRUE(inside.contains(w->geometry()));
            drawn.emplace_back(text, w->geometry());
        }
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j)
                EXPECT_FALSE(drawn[i].second.intersects(drawn[j].second))
                    << '"' << drawn[i].first.toStdString() << "\" over \""
                    << drawn[j].first.toStdString() << '"';
    }
    // Nothing of the window is left outside it.
    QWidget* window = host->windowFor(form);
    for (ui::Control* c : form.controls()) {
        if (c->container() != nullptr) continue;
        SCOPED_TRACE(c->displayName());
        EXPECT_TRUE(QRect(QPoint(0, 0), window->size()).contains(widget(*c)->geometry()));
    }
}

}  // namespace
