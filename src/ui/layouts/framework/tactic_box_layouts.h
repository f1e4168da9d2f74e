#pragma once

// Layouts of the tactic card and of the tactical skill inside it, with a builder.

#include "ui/framework/small_components.h"
#include "ui/framework/widgets/tactic_box.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

// Name, type, the two skills, the level bars and the level-up marker over a button that
// covers the card.
WidgetPart<ui::UICEOCommonTacticBox> tacticBoxLayout();
WidgetPart<ui::UICEOCommonTacticSkillBox> tacticSkillBoxLayout();

ui::UICEOCommonTacticBox& buildTacticBox(engine::GameObject& parent);

}  // namespace layout
