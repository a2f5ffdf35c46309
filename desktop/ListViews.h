// The views of list boxes and combo boxes: Qt views over the control's own lines.
#pragma once

#include <memory>

#include "desktop/ControlView.h"

namespace ui {
class ListBox;
class ComboBox;
}  // namespace ui

namespace desktop {

std::unique_ptr<ControlView> makeListView(FormWindow& window, ui::ListBox& list);
std::unique_ptr<ControlView> makeComboView(FormWindow& window, ui::ComboBox& combo);

}  // namespace desktop

namespace desktop {
// Opens the drop-down list of a combo's view (nothing for other views).
void openComboList(ControlView& view);
}  // namespace desktop
