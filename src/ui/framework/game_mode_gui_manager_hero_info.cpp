// The screen manager's one hero information popup, shown over the hero boxes.

#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widgets/hero_boxes.h"

namespace ui {

void GameMode_GUIManager::ShowCEOHeroInfo(const DB::CCeo_List_HeroesPtr& hero,
                                          engine::Transform* anchor) {
    if (!_existingCeoHeroInfo) {
        _existingCeoHeroInfo = {};
        return;
    }
    engine::Transform& popup = _existingCeoHeroInfo->gameObject().transform();
    if (anchor) popup.setParent(anchor, false);
    popup.localPosition = engine::Vec3{};
    popup.localRotation = engine::Quat{};
    _existingCeoHeroInfo->Show(hero);
}

void GameMode_GUIManager::HideCEOHeroInfo() {
    if (!_existingCeoHeroInfo) return;
    _existingCeoHeroInfo->Hide();
    // Back home, so that closing the screen it was shown over keeps it for the next one.
    _existingCeoHeroInfo->gameObject().transform().setParent(&transform(), false);
}

}  // namespace ui
