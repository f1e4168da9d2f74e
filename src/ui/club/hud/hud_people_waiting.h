#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace core {
enum class CEOPeopleWaitingType : int;
}

namespace ui {

// The banner that says who waits at the club's door (CEO_PEOPLE_WAITING).
class UICEOHUD_PeopleWaiting : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Text> titleText;

    // Titles the banner for the kind of visit; NONE leaves the title as it is.
    void Init(core::CEOPeopleWaitingType type);
    void Open() override { UIScreenBase::Open(); }
    void FillData() override {}
    void ShowData() override {}
};

}  // namespace ui
