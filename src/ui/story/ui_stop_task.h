#pragma once

// The stop-task screen (STOP_TASK): only its close button.

#include "ui/framework/ui_screen_base.h"

namespace ui {

class UIStopTask : public UIScreenBase {
  public:
    void FillData() override {}
    void ShowData() override {}
};

}  // namespace ui
