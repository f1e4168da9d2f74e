// The screen manager's pad glyphs: which button a command shows and its cached sprite.

#include <map>

#include "base/ports/port_slot.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/glyph_source_port.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

namespace {

using GlyphCache = std::map<input::ButtonJoystick, std::shared_ptr<const engine::ui::Sprite>>;

// Built on the first call and shared by all managers, since it belongs to the function and not to
// an instance.
GlyphCache& image_cache() {
    static GlyphCache cache;
    return cache;
}

}  // namespace

// Several commands can share a button: Gui_Continue and Gui_Action_02 both give ButtonX, so the
// mapping can't be reversed.
input::ButtonJoystick GameMode_GUIManager::GetButtonJoystick(
    input::ButtonsShortcuts buttonShortcut) {
    switch (buttonShortcut) {
        case input::ButtonsShortcuts::Gui_Aceptar:
            return input::ButtonJoystick::ButtonA;
        case input::ButtonsShortcuts::Gui_Continue:
            return input::ButtonJoystick::ButtonX;
        case input::ButtonsShortcuts::Gui_Action_01:
            return input::ButtonJoystick::ButtonY;
        case input::ButtonsShortcuts::Gui_Action_02:
            return input::ButtonJoystick::ButtonX;
        case input::ButtonsShortcuts::Gui_Back:
            return input::ButtonJoystick::ButtonB;
        case input::ButtonsShortcuts::Gui_L:
            return input::ButtonJoystick::LButton;
        case input::ButtonsShortcuts::Gui_R:
            return input::ButtonJoystick::RButton;
    }
    // The switch has no default, so a value outside the listed commands ends up here and shows
    // ButtonX.
    return input::ButtonJoystick::ButtonX;
}

// The tab row picks the button pair and `left` picks its side: Gui_Tab_T gives LT when `left` is
// true and RT when it is false.
input::ButtonJoystick GameMode_GUIManager::GetButtonNavTop(input::ButtonsNavTop buttonNavTop,
                                                           bool left) {
    switch (buttonNavTop) {
        case input::ButtonsNavTop::Gui_Tab_T:
            return left ? input::ButtonJoystick::LT : input::ButtonJoystick::RT;
        case input::ButtonsNavTop::Gui_Tab_B:
            return left ? input::ButtonJoystick::LB : input::ButtonJoystick::RB;
    }
    return input::ButtonJoystick::ButtonX;
}

std::shared_ptr<const engine::ui::Sprite> GameMode_GUIManager::GetButtonSprite(
    input::ButtonJoystick key) {
    GlyphCache& cache = image_cache();
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    // Nothing is put between the two parts, so any separator has to be part of kGlyphFolder.
    std::string path = std::string(kGlyphFolder) + enumName(key);
    std::shared_ptr<const engine::ui::Sprite> sprite = base::port<GlyphSourcePort>().Load(path);
    // Only a sprite that loaded is kept. A failed load leaves no entry, so the next request for
    // the same button asks the port again.
    if (sprite) cache[key] = sprite;
    return sprite;
}

std::shared_ptr<const engine::ui::Sprite> GameMode_GUIManager::GetButtonSprite(
    input::ButtonsShortcuts buttonShortcut) {
    return GetButtonSprite(GetButtonJoystick(buttonShortcut));
}

std::shared_ptr<const engine::ui::Sprite> GameMode_GUIManager::GetButtonSprite(
    input::ButtonsNavTop buttonNavTop, bool left) {
    return GetButtonSprite(GetButtonNavTop(buttonNavTop, left));
}

// Drops the cache's own references only. A sprite still held elsewhere stays alive, while the next
// GetButtonSprite for its button goes back to the port.
void GameMode_GUIManager::ClearCache() {
    image_cache().clear();
}

std::shared_ptr<const engine::ui::Sprite> ResourceGlyphSource::Load(const std::string& path) {
    return resourceSprite(path);
}

}  // namespace ui
