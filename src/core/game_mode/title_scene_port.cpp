#include "core/game_mode/title_scene_port.h"

#include <string>

#include "engine/core/log.h"

namespace core {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<TitleScenePort>& installed() {
    static std::shared_ptr<TitleScenePort> port = std::make_shared<NotBuiltTitleScenePort>();
    return port;
}

}  // namespace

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

void NotBuiltTitleScenePort::OpenScreen(GUIType) {
    notBuilt("GameMode_GUIManager.OpenScreen");
}

void NotBuiltTitleScenePort::CloseScreen(GUIType) {
    notBuilt("GameMode_GUIManager.CloseScreen");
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

TitleScenePort& titleScene() {
    return *installed();
}

void installTitleScenePort(std::shared_ptr<TitleScenePort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltTitleScenePort>();
}

}  // namespace core
