#pragma once

// Layouts of the framework's shared widgets: the tooltip panel and the club dropdowns.

#include <string>
#include <vector>

#include "data/league/kyn_league_type.h"

#include "ui/framework/locked_reason.h"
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

// A title with its icon over a wrapped description with its own icon.
TooltipPart tooltipLayout();
// The hidden panel of the tooltip of the part it is put in (a part with a `UIAddTooltip`):
// beside that part, drawn above every screen and never in the pointer's way.
toolkit::Node tooltipPanel();
// The part with its tooltip's panel inside it; the part carries the `UIAddTooltip`.
toolkit::Node withTooltipPanel(toolkit::Node part);
// The hidden panel in which a locked control (a part with a `LockedReason`) says why.
toolkit::Node lockedReasonPanel();
// The control with a `LockedReason` and its panel inside it.
toolkit::Node withLockedReason(toolkit::Node control);
// The button showing the chosen item, over the list of items (copies of the item layout).
ClubDropdownPart clubDropdownLayout();
ClubDropdownItemPart clubDropdownItemLayout();
// A dropdown item named `name` whose caption is the localised `key` and whose value is `value`.
toolkit::Node clubDropdownItem(const std::string& name, const std::string& key,
                               const std::string& value);
// A dropdown named `name` over the fixed `items`: a button (named `buttonName`) showing the
// chosen caption, the list hidden until opened with its close button below the items.
ClubDropdownPart listedClubDropdown(const std::string& name, std::vector<toolkit::Node> items,
                                    float buttonHeight, float closeHeight,
                                    const std::string& buttonName = "Selected");
// The item of a conference: captioned "_ui_common_conference_" and its lower-case name, valued
// with its name.
toolkit::Node conferenceDropdownItem(DB::KYNConferences conference);
// Binds a toggle into the toggle group of its parent.
toolkit::Binding inParentToggleGroup();

}  // namespace layout
