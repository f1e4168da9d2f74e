#include "club/market_world_port.h"

#include "engine/core/log.h"

namespace club {

namespace {

std::shared_ptr<MarketWorldPort>& installedPort() {
    static std::shared_ptr<MarketWorldPort> port = std::make_shared<NotBuiltMarketWorldPort>();
    return port;
}

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

}  // namespace

void NotBuiltMarketWorldPort::ShowCEOAlert(const std::string& titleKey,
                                           const std::string& messageKey,
                                           const core::LocaleLabels&) {
    notBuilt("GameMode_GUIManager.ShowCEOAlert " + titleKey + " " + messageKey);
}

void NotBuiltMarketWorldPort::ShowNegotiationGamer(int gamerId) {
    notBuilt("GameMode_SpawnerManager.SpawnNPC " + std::to_string(gamerId));
}

void NotBuiltMarketWorldPort::CleanNPCFromScene(int gamerId) {
    notBuilt("GameMode_SpawnerManager.CleanNPCFromScene " + std::to_string(gamerId));
}

MarketWorldPort& marketWorldPort() {
    return *installedPort();
}

void installMarketWorldPort(std::shared_ptr<MarketWorldPort> port) {
    installedPort() = port ? std::move(port) : std::make_shared<NotBuiltMarketWorldPort>();
}

}  // namespace club
