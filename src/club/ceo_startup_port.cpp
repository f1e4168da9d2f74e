#include "club/ceo_startup_port.h"

#include "engine/core/log.h"

namespace club {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<CeoStartupPort>& installed() {
    static std::shared_ptr<CeoStartupPort> port = std::make_shared<NotBuiltCeoStartupPort>();
    return port;
}

}  // namespace

void NotBuiltCeoStartupPort::runMigration(const std::string& operation) {
    notBuilt("BDInitializer." + operation);
}
bool NotBuiltCeoStartupPort::hasToGenerateAllPhotos() {
    notBuilt("Photocall.hasToGenerateAllPhotos");
    return false;
}
void NotBuiltCeoStartupPort::resetNpcRelations() {
    notBuilt("CNPC_RelationDAO.Reset");
}
void NotBuiltCeoStartupPort::resetCustomizerRandom() {
    notBuilt("Customizer.ResetRandomGenerator");
}
engine::Routine NotBuiltCeoStartupPort::startManager(const std::string& manager) {
    notBuilt(manager + ".Init");
    co_return;
}
bool NotBuiltCeoStartupPort::CheckFirstTimeHouse() {
    notBuilt("GameMode_CEO.CheckFirstTimeHouse");
    return false;
}
void NotBuiltCeoStartupPort::CheckFirstTime() {
    notBuilt("GameMode_CEO.CheckFirstTime");
}
void NotBuiltCeoStartupPort::PrepareGameAfterCreation() {
    notBuilt("GameMode_CEO.PrepareGameAfterCreation");
}
bool NotBuiltCeoStartupPort::houseIntroPending() {
    notBuilt("PlayerControllerCEO.m_showIntroHouse");
    return false;
}
void NotBuiltCeoStartupPort::SetInitialState(const std::string& state) {
    notBuilt("PlayerControllerBase.SetInitialState " + state);
}
void NotBuiltCeoStartupPort::resolveKeptEvent() {
    notBuilt("PlayerControllerBase.ResolveKeptEvent");
}
void NotBuiltCeoStartupPort::registerPlayPause(const void*, std::function<void()>) {
    notBuilt("InputManager.RegisterInputDown PauseGamePlayButton");
}
void NotBuiltCeoStartupPort::removePlayPause(const void*) {
    notBuilt("InputManager.UnregisterInputDown PauseGamePlayButton");
}

CeoStartupPort& ceoStartupPort() {
    return *installed();
}

void installCeoStartupPort(std::shared_ptr<CeoStartupPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltCeoStartupPort>();
}

}  // namespace club
