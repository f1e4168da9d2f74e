#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/assets.h"

namespace assets {

// The pop-ups of the club tutorial's tips, read by a path built from the tip table's data.
class TutorialTips {
  public:
    static constexpr const char* kPathPrefix = "CEOMode/UICEOTutorial/GUI_CEO_Tutorial_";

    // "CEOMode/UICEOTutorial/GUI_CEO_Tutorial_" + the pop-up name.
    static std::string PopupPath(std::string_view popupName);
    // The pop-up's template, loaded by path. When there is none it logs an error and gives
    // the Tip_HUD_TIME pop-up instead (none only when that one is missing too).
    static std::shared_ptr<engine::TemplateAsset> PopupFor(std::string_view popupName);
};

}  // namespace assets
