#include "core/ports/core_ports.h"

#include "engine/core/log.h"

namespace core {

namespace {

void notBuilt(const char* message) {
    engine::Log::error(message);
}

}  // namespace

void NotBuiltInputPort::Init() {
    notBuilt("NOT BUILT: InputManager.Init");
}
void NotBuiltInputPort::CleanRegisters() {
    notBuilt("NOT BUILT: InputManager.CleanRegisters");
}
void NotBuiltInputPort::AddOnStart(const void*, std::function<void()>) {
    notBuilt("NOT BUILT: InputEventManager.AddOnStart");
}
void NotBuiltInputPort::RemoveOnStart(const void*) {
    notBuilt("NOT BUILT: InputEventManager.RemoveOnStart");
}

void NotBuiltScreenPort::LoadingShow() {
    notBuilt("NOT BUILT: Loading.Show");
}
void NotBuiltScreenPort::LoadingSetProgress(float, const std::string&) {
    notBuilt("NOT BUILT: Loading.SetProgress");
}
void NotBuiltScreenPort::LoadingHide() {
    notBuilt("NOT BUILT: Loading.Hide");
}
void NotBuiltScreenPort::CurtainHide() {
    notBuilt("NOT BUILT: UICurtain.Hide");
}
void NotBuiltScreenPort::CurtainShow(std::function<void()> onClosed) {
    notBuilt("NOT BUILT: UICurtain.Show");
    if (onClosed) onClosed();
}
bool NotBuiltScreenPort::IsScreenOpen(const std::string&) {
    notBuilt("NOT BUILT: GameMode_GUIManager.IsScreenOpen");
    return false;
}
void NotBuiltScreenPort::ShowScreen(const std::string&) {
    notBuilt("NOT BUILT: GameMode_GUIManager.ShowScreen");
}
GameMode_GUIManager* NotBuiltScreenPort::FindScreenManager(engine::GameObject&) {
    notBuilt("NOT BUILT: GameMode_GUIManager");
    return nullptr;
}
engine::Routine NotBuiltScreenPort::InitScreenManager(GameMode_GUIManager&) {
    notBuilt("NOT BUILT: GameMode_GUIManager.Init");
    co_return;
}

bool NotBuiltClubStatePort::clubModeActive() {
    notBuilt("NOT BUILT: GameMode_CEO.Get");
    return false;
}
bool NotBuiltClubStatePort::missionBlocksTime() {
    notBuilt("NOT BUILT: GameMode_CEO.missionBlocksTime");
    return false;
}
bool NotBuiltClubStatePort::isMissionCompleted(const std::string&) {
    notBuilt("NOT BUILT: GameMode_CEO.IsMissionCompleted");
    return false;
}
bool NotBuiltClubStatePort::teamSleepingOrEating() {
    notBuilt("NOT BUILT: GameMode_CEOTimer.currentTask");
    return false;
}
int NotBuiltClubStatePort::teamFollowers() {
    notBuilt("NOT BUILT: GameMode_CEOTeam.TeamFollowers");
    return 0;
}
void NotBuiltClubStatePort::setTeamFollowers(int) {
    notBuilt("NOT BUILT: GameMode_CEOTeam.TeamFollowers");
}
std::optional<float> NotBuiltClubStatePort::nextMatchTime() {
    notBuilt("NOT BUILT: KYNNextMatchInfo.GetNextMatch");
    return std::nullopt;
}

void NotBuiltStoryPlayerPort::AutorizeInteractingPropChange() {
    notBuilt("NOT BUILT: PlayerControllerMarvek.AutorizeInteractingPropChange");
}

void NoDisplayPort::applyGraphics(GameOptions::Graphics&) {}
GameOptions::Resolution NoDisplayPort::defaultResolution() {
    return {};
}

CorePorts::CorePorts() {
    clear();
}

void CorePorts::install(std::shared_ptr<InputPort> port) {
    input_ = port ? std::move(port) : std::make_shared<NotBuiltInputPort>();
}

void CorePorts::install(std::shared_ptr<ScreenPort> port) {
    screens_ = port ? std::move(port) : std::make_shared<NotBuiltScreenPort>();
}

void CorePorts::install(std::shared_ptr<ClubStatePort> port) {
    club_ = port ? std::move(port) : std::make_shared<NotBuiltClubStatePort>();
}

void CorePorts::install(std::shared_ptr<StoryPlayerPort> port) {
    storyPlayer_ = port ? std::move(port) : std::make_shared<NotBuiltStoryPlayerPort>();
}

void CorePorts::install(std::shared_ptr<DisplayPort> port) {
    display_ = port ? std::move(port) : std::make_shared<NoDisplayPort>();
}

void CorePorts::clear() {
    install(std::shared_ptr<InputPort>());
    install(std::shared_ptr<ScreenPort>());
    install(std::shared_ptr<ClubStatePort>());
    install(std::shared_ptr<StoryPlayerPort>());
    install(std::shared_ptr<DisplayPort>());
}

CorePorts& corePorts() {
    static CorePorts registry;
    return registry;
}

}  // namespace core
