// The screen manager's pad glyphs: which button a command shows and its cached sprite.

#include <map>

#include "base/ports/port_slot.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/glyph_source_port.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

namespace {

using GlyphCache = std::map<ButtonJoystick, std::shared_ptr<const engine::ui::Sprite>>;

GlyphCache& image_cache() {
    static GlyphCache cache;
    return cache;
}

}  // namespace

ButtonJoystick GameMode_GUIManager::GetButtonJoystick(ButtonsShortcuts buttonShortcut) {
    switch (buttonShortcut) {
        case ButtonsShortcuts::Gui_Aceptar:
            return ButtonJoystick::ButtonA;
        case ButtonsShortcuts::Gui_Continue:
            return ButtonJoystick::ButtonX;
        case ButtonsShortcuts::Gui_Action_01:
            return ButtonJoystick::ButtonY;
        case ButtonsShortcuts::Gui_Action_02:
            return ButtonJoystick::ButtonX;
        case ButtonsShortcuts::Gui_Back:
            return ButtonJoystick::ButtonB;
        case ButtonsShortcuts::Gui_L:
            return ButtonJoystick::LButton;
        case ButtonsShortcuts::Gui_R:
            return ButtonJoystick::RButton;
    }
    return ButtonJoystick::ButtonX;
}

ButtonJoystick GameMode_GUIManager::GetButtonNavTop(ButtonsNavTop buttonNavTop, bool left) {
    switch (buttonNavTop) {
        case ButtonsNavTop::Gui_Tab_T:
            return left ? ButtonJoystick::LT : ButtonJoystick::RT;
        case ButtonsNavTop::Gui_Tab_B:
            return left ? ButtonJoystick::LB : ButtonJoystick::RB;
    }
    return ButtonJoystick::ButtonX;
}

std::shared_ptr<const engine::ui::Sprite> GameMode_GUIManager::GetButtonSprite(ButtonJoystick key) {
    GlyphCache& cache = image_cache();
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    std::string path = std::string(kGlyphFolder) + enumName(key);
    std::shared_ptr<const engine::ui::Sprite> sprite = base::port<GlyphSourcePort>().Load(path);
    if (sprite) cache[key] = sprite;
    return sprite;
}

std::shared_ptr<const engine::ui::Sprite> GameMode_GUIManager::GetButtonSprite(
    ButtonsShortcuts buttonShortcut) {
    return GetButtonSprite(GetButtonJoystick(buttonShortcut));
}

std::shared_ptr<const engine::ui::Sprite> GameMode_GUIManager::GetButtonSprite(
    ButtonsNavTop buttonNavTop, bool left) {
    return GetButtonSprite(GetButtonNavTop(buttonNavTop, left));
}

void GameMode_GUIManager::ClearCache() {
    image_cache().clear();
}

std::shared_ptr<const engine::ui::Sprite> ResourceGlyphSource::Load(const std::string& path) {
    return resourceSprite(path);
}

}  // namespace ui
