#pragma once

// The gamer mood pop-up: at a line-up member's slot, how he feels and up to three solutions
// from the special-states table, each with its time, healing value and price.

#include <string>
#include <vector>

#include "base/club/ceo_types.h"
#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace house {
class CEOTeamMember;
}

namespace ui {

class UICEOCommonGamerAvatarBox;

// One solution: its title, time, price and healing value, and the button that chooses it.
class UICEOHUD_GamerInfoRowAction : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> buttonTitle, timeText, priceText, valueText;
    engine::Ref<engine::ui::Button> button;
};

class UICEOHUD_GamerInfo : public UIScreenBase {
  public:
    house::CEOTeamMember* member = nullptr;
    engine::Ref<engine::GameObject> panelGO;
    // One anchor per line-up position, position p at index p - 1.
    std::vector<engine::Ref<engine::GameObject>> anchors;
    engine::Ref<UICEOCommonGamerAvatarBox> avatarBox;
    engine::Ref<engine::ui::Text> skillPoints, heroPoints, localeText;
    engine::Ref<engine::ui::Slider> valueSlider;
    engine::Ref<engine::ui::Image> normalIcon, specialIcon;
    engine::Ref<engine::ui::Text> normalState, specialState;
    engine::Ref<engine::ui::Button> infoGamerButton;
    engine::Ref<engine::GameObject> buttonsParent;
    std::vector<engine::Ref<UICEOHUD_GamerInfoRowAction>> rowButtons;

    void FillData() override {}
    void ShowData() override {}
    void Init(int gamerId);
    void OnClickInfoGamerButton();
    void fillButton(UICEOHUD_GamerInfoRowAction& row, const std::string& task, int time, int value,
                    int money, const std::string& locale);
    // False only for a talk with the psychologist while the club has none on its payroll.
    static bool IsStaffHired(club::CEOTimerTask task);
    // False only for a talk with a hired psychologist who is busy.
    static bool IsStaffAvailable(club::CEOTimerTask task);

  private:
    void fillStates();
    void choose(club::CEOTimerTask task, int time, int value, int money, bool hired);
};

}  // namespace ui
