#pragma once

// Layouts of the framework's shared widgets: the tooltip panel and the club dropdown.

#include <string>

#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/framework/ui_tooltip.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

using TooltipPart = toolkit::Part<engine::GameObject, engine::ui::RectTransform, ui::UITooltip>;
using ClubDropdownPart =
    toolkit::Part<engine::GameObject, engine::ui::RectTransform, ui::UICEODropdown>;
using ClubDropdownItemPart =
    toolkit::Part<engine::GameObject, engine::ui::RectTransform, engine::ui::Button,
                  engine::ui::Image, ui::TextZanth, ui::UICEODropdownItem>;

// A title with its icon over a wrapped description, in the top-left corner it is moved from.
TooltipPart tooltipLayout();
// The button showing the chosen item, over the list of items (copies of the item layout).
ClubDropdownPart clubDropdownLayout();
ClubDropdownItemPart clubDropdownItemLayout();
// A dropdown item named `name` whose caption is the localised `key` and whose value is `value`.
toolkit::Node clubDropdownItem(const std::string& name, const std::string& key,
                               const std::string& value);
// Binds a toggle into the toggle group of its parent.
toolkit::Binding inParentToggleGroup();

}  // namespace layout
