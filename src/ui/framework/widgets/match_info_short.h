#pragma once

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace ui {

// A short match box of two teams; nothing fills it, it shows what its layout holds.
class UICEOCommonMatchInfoShort : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> glowImage;
    engine::Ref<engine::ui::Text> leftTeamNameText;
    engine::Ref<engine::ui::Image> leftTeamImage;
    engine::Ref<engine::ui::Text> leftTeamLevelText;
    engine::Ref<engine::ui::Text> rightTeamNameText;
    engine::Ref<engine::ui::Image> rightTeamImage;
    engine::Ref<engine::ui::Text> rightTeamLevelText;
};

}  // namespace ui
