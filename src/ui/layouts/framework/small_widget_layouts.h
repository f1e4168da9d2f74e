#pragma once

// Layouts of the small club widgets: news box, filter row, typing text, stats bar, information
// pop-up, animation sound and short match box, with builders.

#include <string>
#include <vector>

#include "ui/framework/widgets/auto_type_text.h"
#include "ui/framework/widgets/filter_box.h"
#include "ui/framework/widgets/match_info_short.h"
#include "ui/framework/widgets/news_box.h"
#include "ui/framework/widgets/popup_info.h"
#include "ui/framework/widgets/sound_on_animation.h"
#include "ui/framework/widgets/stats_bar.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

WidgetPart<ui::UICEOCommonNewsBox> newsBoxLayout();
// One toggle per caption key.
WidgetPart<ui::UICEOCommonFilterBox> filterBoxLayout(const std::vector<std::string>& keys);
// Types the text of `key`.
WidgetPart<ui::UICEOCommonAutoTypeText> autoTypeTextLayout(const std::string& key);
// The base bar over the bar of the change, both on a scale of `maxValue`.
WidgetPart<ui::UICEOCommonStatsBar> statsBarLayout(float maxValue = 100);
WidgetPart<ui::UICEOCommonPopupInfo> popupInfoLayout();
WidgetPart<ui::UICEOCommonMatchInfoShort> matchInfoShortLayout();

ui::UICEOCommonNewsBox& buildNewsBox(engine::GameObject& parent);
ui::UICEOCommonFilterBox& buildFilterBox(engine::GameObject& parent,
                                         const std::vector<std::string>& keys);
ui::UICEOCommonStatsBar& buildStatsBar(engine::GameObject& parent, float maxValue = 100);
ui::UICEOCommonPopupInfo& buildPopupInfo(engine::GameObject& parent);

}  // namespace layout
