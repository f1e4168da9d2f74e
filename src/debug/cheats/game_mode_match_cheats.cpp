/*
 * Watches the keyboard each frame and flips the match-cheat screen between open and closed, with a
 * short countdown between switches.
 */
#include "debug/cheats/game_mode_match_cheats.h"

#include "base/ui/gui_type.h"
#include "debug/cheats/cheat_screens.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace debug {

void GameMode_MatchCheats::update() {
    using engine::Input;
    using engine::KeyCode;
    // F11 is tested for the frame it goes down and the others for being held, so F11 must come
    // last. The countdown must also have run out.
    if (Input::getKey(KeyCode::RightControl) && Input::getKeyDown(KeyCode::F11) &&
        activeTimeout <= 0 && Input::getKey(KeyCode::C) && Input::getKey(KeyCode::H)) {
        activeTimeout = kRearmSeconds;
        active = !active;
        if (active)
            OpenGUI();
        else
            CloseGUI();
    }
    if (activeTimeout > 0) activeTimeout -= engine::Time::deltaTime();
}

void GameMode_MatchCheats::OpenGUI() {
    openScreen(ui::GUIType::MOC_CHEATS);
}

void GameMode_MatchCheats::CloseGUI() {
    closeScreen(ui::GUIType::MOC_CHEATS);
}

}  // namespace debug
