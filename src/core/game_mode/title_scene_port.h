#pragma once

// What the title and credits modes need of their scenes' menus, of the portrait rig and of the
// club story (the screens are the screen service's); the screen layer answers it.

#include <vector>

#include "base/ports/port_slot.h"
#include "data/store/save_game_slot_data.h"

namespace core {

class TitleScenePort {
  public:
    virtual ~TitleScenePort() = default;
    // Finds the main canvas loader in the loaded scenes and runs its Init; true when the main
    // menu root (found under it, inactive children included) is there.
    virtual bool FindMainMenu() = 0;
    // The favourite-team selection is in the loaded scenes.
    virtual bool HasTeamSelection() = 0;
    virtual void SetSavegameSlots(const std::vector<DB::SaveGameSlotData>& slots) = 0;
    // Switches the main menu root's object and its camera.
    virtual void SetMainMenuActive(bool active) = 0;
    // Switches the team selection's object and its camera.
    virtual void SetTeamSelectionActive(bool active) = 0;
    virtual void InitTeamSelection() = 0;
    // The club story is entered from the title scene.
    virtual void MarkComesFromMainScene() = 0;
    virtual void ResetPhotocall() = 0;
    // Finds the credits component in the loaded scenes and runs its Init; false without one.
    virtual bool InitCredits() = 0;
};

inline TitleScenePort& titleScene() {
    return base::port<TitleScenePort>();
}
}  // namespace core
