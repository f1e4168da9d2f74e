/*
 * Answers the title scene port with no scene behind it: each call reports its own name through
 * notBuilt and changes nothing. The three queries return false, so the main menu mode passes on no
 * save slots and opens the club menu without a team selection, and the credits mode records no
 * controller.
 */
#include "core/game_mode/title_scene_port.h"

namespace core {
using base::notBuilt;

bool NotBuiltTitleScenePort::FindMainMenu() {
    notBuilt("UIMainMenu.Find");
    return false;
}

bool NotBuiltTitleScenePort::HasTeamSelection() {
    notBuilt("UIMainSelectTeam.Find");
    return false;
}

void NotBuiltTitleScenePort::SetSavegameSlots(const std::vector<DB::SaveGameSlotData>&) {
    notBuilt("UIMainMenu.AllSavegameSlots");
}

void NotBuiltTitleScenePort::SetMainMenuActive(bool) {
    notBuilt("UIMainMenu.SetActive");
}

void NotBuiltTitleScenePort::SetTeamSelectionActive(bool) {
    notBuilt("UIMainSelectTeam.SetActive");
}

void NotBuiltTitleScenePort::InitTeamSelection() {
    notBuilt("UIMainSelectTeam.Init");
}

void NotBuiltTitleScenePort::MarkComesFromMainScene() {
    notBuilt("GameMode_CEOHistory.comesFromMainScene");
}

void NotBuiltTitleScenePort::ResetPhotocall() {
    notBuilt("Photocall.Reset");
}

bool NotBuiltTitleScenePort::InitCredits() {
    notBuilt("CreditsController.Init");
    return false;
}

}  // namespace core
