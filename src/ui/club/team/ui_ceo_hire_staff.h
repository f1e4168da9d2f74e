#pragma once

// The staff hiring screen (CEO_STAFF_MARKET): up to six free candidates of one staff type; a
// candidate's card asks to hire him, first firing the club's employee of that type when there
// is one.

#include <memory>
#include <vector>

#include "base/club/ceo_types.h"
#include "engine/core/routine.h"
#include "ui/framework/ui_screen_base.h"

namespace DB {
class CCeo_Staff_State;
}  // namespace DB

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace ui {

class ConsolePadNavigation;
class UICEOCommonStaff;

class UICEOHireStaff : public UIScreenBase {
  public:
    club::CEOStaffType staffType = club::CEOStaffType::None;
    // Found among the screen's children on each fill.
    std::vector<engine::Ref<UICEOCommonStaff>> staffsBox;
    // Left as the layout has it.
    engine::Ref<engine::ui::Text> titleStaffText;
    engine::Ref<ConsolePadNavigation> padNavigation;
    // The candidates of this opening, box by box.
    std::vector<std::shared_ptr<DB::CCeo_Staff_State>> candidates;

    void SetData(club::CEOStaffType type) { staffType = type; }
    void Open() override;
    void FillData() override;
    void ShowData() override {}
    void onDestroy() override;

    void ShowAreYouSure(const std::shared_ptr<DB::CCeo_Staff_State>& candidate);
    void FocusIn();
    void FocusOut();

  private:
    void hire(const std::shared_ptr<DB::CCeo_Staff_State>& candidate, bool firePrevious);
    engine::Routine waitForTutorial();
    engine::RoutineHandle tutorialWait_ = 0;
};

}  // namespace ui
