/*
 * Passes the club start-up's requests on to the character customizer and the input manager,
 * holding no state of its own.
 */
#include "club/ceo_startup_port.h"

#include <utility>

#include "assets/ts_input.h"
#include "characters/customizer.h"
#include "input/input_manager.h"

namespace club {

void CeoStartup::resetCustomizerRandom() {
    characters::Customizer::ResetRandomGenerator();
}

void CeoStartup::registerPlayPause(const void* owner, std::function<void()> handler) {
    input::InputManager::RegisterInputDown(
        assets::TSInput::PauseGamePlayButton,
        input::InputManager::InputButtonDelegate::bound(owner, std::move(handler)));
}

// The delegate carries an empty handler, so the owner pointer identifies the binding; pass the
// same pointer as on registering.
void CeoStartup::removePlayPause(const void* owner) {
    input::InputManager::UnRegisterInputDown(
        assets::TSInput::PauseGamePlayButton,
        input::InputManager::InputButtonDelegate::bound(owner, {}));
}

}  // namespace club
