#pragma once

#include <memory>
#include <vector>

#include "base/club/ceo_types.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace DB {
class CCeo_Staff_State;
class CCharacter_Bio;
}  // namespace DB

namespace ui {

// One bonus line of an employee: its icon, title and value in percent.
class UICEOCommonStaffBonus : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> bonusIcon;
    engine::Ref<engine::ui::Text> bonusText;
    engine::Ref<engine::ui::Text> bonusTitle;

    club::CEOStaffType staffType = club::CEOStaffType::None;
    int bonusId = 0;  // 0: no bonus
    float bonusValue = 0;

    // Bonus 0 hides the line.
    void SetData(club::CEOStaffType _staffType, int _bonusId, float _bonusValue);
};

// The card of one staff post: the employee with portrait, salary, quality and bonuses, or the
// empty post; its buttons hire through the manager's flow and fire after a confirmation.
class UICEOCommonStaff : public engine::Component {
  public:
    engine::Ref<engine::GameObject> availableBox;
    engine::Ref<engine::GameObject> unavailableBox;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Image> avatarImage;
    engine::Ref<engine::ui::Text> salaryText;
    engine::Ref<engine::ui::Slider> qualitySlider;
    engine::Ref<engine::ui::Button> hireWithoutStaffButton;
    engine::Ref<engine::ui::Button> hireWithStaffButton;
    engine::Ref<engine::ui::Button> fireButton;

    club::CEOStaffType staffType = club::CEOStaffType::None;
    std::shared_ptr<DB::CCeo_Staff_State> staffState;
    std::shared_ptr<DB::CCharacter_Bio> staffBio;
    // Found on each fill; the card itself does not use it.
    engine::Ref<engine::ui::Button> globalClickbutton;
    std::vector<engine::Ref<UICEOCommonStaffBonus>> bonusBox;

    void Init(club::CEOStaffType _staffType, std::shared_ptr<DB::CCeo_Staff_State> _staffState);
    void Init(club::CEOStaffType _staffType, std::shared_ptr<DB::CCeo_Staff_State> _staffState,
              bool canHireStaff);
    void OnHire();
    // Asks for confirmation; a yes fires the employee the card holds when the answer comes.
    void OnFire();

  private:
    void showEmptyPost();
    void OnFireAnswered(bool fire);
};

}  // namespace ui
