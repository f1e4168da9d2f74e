#pragma once

// The manager's talents panel of the profile family: boxes by area, each with its cost, its
// stars and a status.

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Slider;
struct Sprite;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOInfoCEOTalentsPanelTalentBox;

class UICEOInfoCEOTalentsPanel : public engine::Component {
  public:
    std::vector<std::shared_ptr<const engine::ui::Sprite>> iconsTalents;
    std::vector<engine::Ref<UICEOInfoCEOTalentsPanelTalentBox>> coachTalentsBox,
        marketingTalentsBox, psicologoTalentsBox, buildingTalentsBox, sponsorsTalentsBox,
        tournamentTalentsBox;
};

class UICEOInfoCEOTalentsPanelTalentBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> pointsText;
    engine::Ref<engine::ui::Slider> maxStarsSlider, currentStarsSlider;
    engine::Ref<engine::GameObject> ownedBox, availableBox;
    engine::Ref<engine::ui::CanvasGroup> contentAlpha;
    engine::Ref<engine::ui::Button> addPointButton;
    int statusTalent = 0;
    engine::Ref<UICEOInfoCEOTalentsPanel> parent;

    // Status 0 locked, 1 reachable, 2 available to buy, 3 owned.
    void Init(UICEOInfoCEOTalentsPanel* owner, std::shared_ptr<const engine::ui::Sprite> image,
              float requirePoints, int maxLevel, int currentLevel, int status);
    void ShowStatusTalent(int status);
    void SetTalentButton() {}
};

}  // namespace ui
