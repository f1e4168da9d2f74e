#pragma once

// The change-house screen (CEO_CHANGEHOUSE): a box per house level with its figures and a
// status, or the button that moves the club to the next house.

#include <memory>
#include <vector>

#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace DB {
class CCeo_List_HousesTeams;
}  // namespace DB

namespace ui {

class UICEOChangeHouseBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> houseName, alquilerText, internetText, levelComponentsText;
    // Kept for the asset; nothing fills them.
    std::vector<engine::Ref<engine::ui::CanvasGroup>> staff_texts;
    engine::Ref<engine::ui::Text> initiativeIncreaseText, costeMudanzaText, maxfollowersText;
    engine::Ref<engine::ui::CanvasGroup> casaAntiguaAlpha;
    engine::Ref<engine::GameObject> casaActualGo;
    engine::Ref<engine::ui::Image> casaPhoto;
    engine::Ref<engine::ui::Button> upgradeButton;
    engine::Ref<engine::ui::Text> statusText;
    int houseLevel = 0;
    std::shared_ptr<DB::CCeo_List_HousesTeams> thisHouse, currentHouse;

    void Init(int level, const std::shared_ptr<DB::CCeo_List_HousesTeams>& current);
    void OnUpgradeButton();
};

class UICEOChangeHouse : public UIScreenBase {
  public:
    // Box i shows the house of level i.
    std::vector<engine::Ref<UICEOChangeHouseBox>> housesBox;

    void FillData() override;
    void ShowData() override {}
};

}  // namespace ui
