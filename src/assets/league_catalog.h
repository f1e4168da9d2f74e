#pragma once

// The league tables' view of the asset catalog: named sprites of a catalog folder and the 3D
// team logos.

#include <string>
#include <vector>

#include "data/league/league_ports.h"

namespace assets {

class LeagueCatalog : public DB::LeagueCatalogPort {
  public:
    // The sprite entry `name` of the catalog folder `group`; none when the catalog has no such
    // sprite or this build lacks its image.
    DB::LeagueSpritePtr catalogSprite(const std::string& group, const std::string& name) override;
    // The entry names of the 3D team logo folder, in catalog order.
    std::vector<std::string> proTeamLogos3D() override;
    // A copy of the named 3D logo in the current scene; none when the folder has no such entry
    // or its template is missing.
    engine::GameObject* load3DLogo(const std::string& name) override;
};

}  // namespace assets
