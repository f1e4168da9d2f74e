#pragma once

// One league team with the club's relation to it: a row of the calendar's friendly-match panel
// and of the gamer card's sell panel, which adds the team's interest in the gamer.

#include <memory>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCalendarFriendlyPanel;
class UICEOPlayerInfo_PanelSell;

class UICEOCalendarTeamRelation : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> teamIcon, countryIcon;
    engine::Ref<engine::ui::Text> teamName, levelText, relationText;
    engine::Ref<engine::ui::Slider> relationSlider;
    engine::Ref<engine::GameObject> selectedGO;
    engine::Ref<engine::ui::Button> selectButton;
    // Optional: only the sell panel's rows show an interest.
    engine::Ref<engine::GameObject> highInterestImage, midInterestImage, lowInterestImage;
    bool isActive = false;
    std::shared_ptr<DB::Ckyn_team_data> team;
    engine::Ref<UICEOCalendarFriendlyPanel> uiParentCalendar;
    engine::Ref<UICEOPlayerInfo_PanelSell> uiParentSell;
    float sellingChance = -1;

    void Init(const std::shared_ptr<DB::Ckyn_team_data>& team, UICEOCalendarFriendlyPanel* parent);
    void Init(const std::shared_ptr<DB::Ckyn_team_data>& team, UICEOPlayerInfo_PanelSell* parent,
              float sellingChance);
    void Setup();
    void onSelect();

    void onEnable() override { isActive = true; }
    void onDisable() override { isActive = false; }
};

}  // namespace ui
