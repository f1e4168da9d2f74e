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

MarketWorldPort& marketWorldPort() {
    return *installedPort();
}

void installMarketWorldPort(std::shared_ptr<MarketWorldPort> port) {
    installedPort() = port ? std::move(port) : std::make_shared<NotBuiltMarketWorldPort>();
}

}  // namespace club
