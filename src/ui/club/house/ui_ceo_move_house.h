#pragma once

// The pre-season's move-house screen (CEO_MOVEHOUSE), which sets the current house beside the
// next one and moves, and the structure-break alert (CEO_STRUCTURE_BREAK).

#include <memory>
#include <vector>

#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace DB {
class CCeo_List_HousesTeams;
class CCeo_List_Structures;
}  // namespace DB

namespace ui {

// One house: its limits on the upper sliders, the club's present values on the "current" ones.
class UICEOMoveHouseBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> houseName, maxfollowers, rentText;
    engine::Ref<engine::ui::Image> houseImage;
    engine::Ref<engine::ui::Slider> coachSlider, relationsSlider, psychologistSlider,
        structuresSlider, sponsorsSlider, currentCoachSlider, currentRelationsSlider,
        currentPsychologistSlider, currentStructuresSlider, currentSponsorsSlider;

    void Init(const std::shared_ptr<DB::CCeo_List_HousesTeams>& house);
};

class UICEOMoveHouse : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Text> currentMoney, price, requiredLevel, requiredLevelTitle,
        currentLevel, noMoneyText;
    engine::Ref<engine::ui::Button> moveHouseButton, continueButton;
    engine::Ref<UICEOMoveHouseBox> currentHouse, nextHouse;

    void FillData() override;
    void ShowData() override {}
    void onClickMoveHouse();
    void acceptNextHouse();
    void onClickContinue();
};

class UICEOStructureBreak : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Image> structureIcon;
    engine::Ref<engine::ui::Text> eventTitleText, eventDescriptionText;
    engine::Ref<engine::ui::Button> okButton, openStructureButton;
    std::shared_ptr<DB::CCeo_List_Structures> structure;

    void FillData() override {}
    void ShowData() override {}
    void Init(const std::shared_ptr<DB::CCeo_List_Structures>& _structure);
    void onOpenStructures();
};

}  // namespace ui
