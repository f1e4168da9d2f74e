#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace ui {

// A localised text that types itself letter by letter whenever it is enabled.
class UICEOCommonAutoTypeText : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> text;
    std::string key;
    // Game seconds per letter (a frame at least).
    float letterPause = 0.005f;

    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine typeText(std::string message);
    engine::RoutineHandle typing_{};
    bool typingRuns_ = false;
};

}  // namespace ui
