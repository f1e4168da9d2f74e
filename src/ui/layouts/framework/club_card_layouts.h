#pragma once

// Layouts of the club's sponsor and staff cards.

#include "ui/framework/widgets/sponsor_card.h"
#include "ui/framework/widgets/staff_card.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

template <class Widget>
using CardPart = toolkit::Part<engine::GameObject, engine::ui::RectTransform, Widget>;

// A sponsor: logo, name, season money, objective and win rate, relation and events, the bonuses,
// an explanation panel; the blocked slot's text and its button to hire marketing staff.
CardPart<ui::UICEOCommonSponsor> sponsorCardLayout();
// A bonus line: icon, title and value.
CardPart<ui::UICEOCommonStaffBonus> staffBonusLayout();
// A staff post: portrait, name, salary, quality, three bonus lines and the hire and fire
// buttons, or the empty post with its hire button.
CardPart<ui::UICEOCommonStaff> staffCardLayout();

}  // namespace layout
