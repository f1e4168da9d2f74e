/*
 * Answers the asset catalog's calls by passing the requested service's name to base::notBuilt,
 * then returning an empty result: a null pointer or an empty list.
 */
#include "data/league/league_ports.h"

namespace DB {

LeagueSpritePtr NotBuiltLeagueCatalogPort::catalogSprite(const std::string&, const std::string&) {
    base::notBuilt("TSResources.GetSprite");
    return nullptr;
}
std::vector<std::string> NotBuiltLeagueCatalogPort::proTeamLogos3D() {
    base::notBuilt("TSResources.ProTeamLogos3D");
    return {};
}
engine::GameObject* NotBuiltLeagueCatalogPort::load3DLogo(const std::string&) {
    base::notBuilt("TSResources.ProTeamLogos3D.Load");
    return nullptr;
}

}  // namespace DB
