/*
 * Loads a tutorial tip's pop-up template by a path built from its name, and falls back to one
 * fixed pop-up when that fails.
 */
#include "assets/tutorial_tips.h"

#include "assets/ts_resources_catalog.h"
#include "engine/core/log.h"

namespace assets {

std::string TutorialTips::PopupPath(std::string_view popupName) {
    return std::string(kPathPrefix) + std::string(popupName);
}

std::shared_ptr<engine::TemplateAsset> TutorialTips::PopupFor(std::string_view popupName) {
    // A name from the table stays inside the tutorial folder.
    bool plainName = popupName.find_first_of("/\\") == std::string_view::npos;
    // A name with a separator skips the store and takes the same error and fallback as a missing
    // pop-up.
    std::shared_ptr<engine::Asset> popup =
        plainName ? engine::AssetStore::load(engine::AssetKind::Template, PopupPath(popupName))
                  : nullptr;
    if (popup) return std::static_pointer_cast<engine::TemplateAsset>(popup);
    engine::Log::error("No existe ningun tip que se yame: GUI_CEO_Tutorial_" +
                       std::string(popupName));
    return TSResources::CEOMode::UICEOTutorial::GUI_CEO_Tutorial_Tip_HUD_TIME().Load();
}

}  // namespace assets
