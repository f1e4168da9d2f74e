#pragma once

// The time left of a story task (TIME_LEFT), as a countdown.

#include <vector>

#include "engine/core/object.h"
#include "ui/framework/locale_text.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

class UITimeLeft : public UIScreenBase {
  public:
    engine::Ref<TextZanth> gameTimeLeft;

    // Days when there are any, then hours and minutes.
    void SetTimeLeft(float timeInDays);
    void FillData() override {}
    void ShowData() override {}
};

}  // namespace ui
