#pragma once

// Layouts of the hero widgets: the hero card (whole and compact), a hero skill and the hero's
// base stats panel, with builders that make one under a parent.

#include "ui/framework/widgets/hero_boxes.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

template <class Widget>
using WidgetPart = toolkit::Part<engine::GameObject, engine::ui::RectTransform, Widget>;

// Icon, name, class, level with its bars, the two skills with their locks and the four stats.
WidgetPart<ui::UICEOCommonHeroBox> heroBoxLayout();
// Icon or portrait, name, class and the two skills' icons and names, for hero lists.
WidgetPart<ui::UICEOCommonHeroBox> heroBoxCompactLayout(bool portrait = false);
WidgetPart<ui::UICEOCommonHeroSkillBox> heroSkillBoxLayout();
WidgetPart<ui::UICEOCommonHeroInfo> heroInfoLayout();

ui::UICEOCommonHeroBox& buildHeroBox(engine::GameObject& parent);
ui::UICEOCommonHeroInfo& buildHeroInfo(engine::GameObject& parent);

}  // namespace layout
