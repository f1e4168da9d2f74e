#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/assets.h"

namespace assets {

// Team logos found from a team's icon name (the whole entry name of its 2D logo, such as
// "kyn_team_icon_eagle").
class TeamLogos {
  public:
    static constexpr const char* kIconPrefix = "kyn_team_icon_";
    static constexpr const char* k3DPrefix = "kyn_team_icon_3d_";

    // "kyn_Team_Icons/" + the icon name.
    static std::string LogoPath(std::string_view iconName);
    // The 2D logo, loaded by path; none, without a message, when there is none.
    static std::shared_ptr<engine::FileAsset> Logo2D(std::string_view iconName);
    // "kyn_team_icon_3d_" + the icon name with every "kyn_team_icon_" taken out.
    static std::string Logo3DName(std::string_view iconName);
    // The 3D logo's template from ProTeamLogos3D, none when its asset is missing. A team
    // without one gets the warning "el equipo <team> no tiene logo 3D" and an empty template.
    static std::shared_ptr<engine::TemplateAsset> Logo3D(std::string_view iconName,
                                                         std::string_view teamName);
};

}  // namespace assets
