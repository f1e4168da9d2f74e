/*
 * Keeps one shared port in a function-local static, made on first use. Installing null puts a
 * fresh default in place, so the slot is not left empty.
 */
#include "club/market_world_port.h"

namespace club {

namespace {

std::shared_ptr<MarketWorldPort>& installedPort() {
    static std::shared_ptr<MarketWorldPort> port = std::make_shared<MarketWorldPort>();
    return port;
}

}  // namespace

MarketWorldPort& marketWorldPort() {
    return *installedPort();
}

void installMarketWorldPort(std::shared_ptr<MarketWorldPort> port) {
    installedPort() = port ? std::move(port) : std::make_shared<MarketWorldPort>();
}

}  // namespace club
