#pragma once

// Layouts of the new-club wizard's designers and chooser: the shield and shirt designers with
// their colour palette, and the region and country popup with its summary panel.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node creatorShieldDesignerLayout();
toolkit::Node creatorShirtDesignerLayout();
toolkit::Node creatorRegionPopupLayout();
// The same popup as a plain country picker, bound by the screen that holds it.
toolkit::Node creatorCountryPickerLayout();
// The summary row on the editor, led by its step marker.
toolkit::Node creatorRegionSummaryLayout(toolkit::Node marker);
// The flag box the region popup copies once per listed country.
toolkit::Node creatorCountryBoxLayout();

}  // namespace layout
