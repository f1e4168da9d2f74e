#pragma once

// The strip of house members' portraits on the full-screen gamer sheet: pressing one makes the
// sheet show that gamer.

#include <vector>

#include "engine/core/object.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace house {
class CEOTeamMember;
}  // namespace house

namespace ui {

class ConsolePadDirectional;
class UICEOPlayersInfoFullScreen_PanelPlayers;

class UICEOPlayersInfoFullScreen_Player : public engine::Component {
  public:
    engine::Ref<UICEOPlayersInfoFullScreen_PanelPlayers> parent;
    engine::Ref<house::CEOTeamMember> teamMember;
    engine::Ref<engine::ui::Image> avatarImage;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::ui::Button> playerButton;

    void Init(UICEOPlayersInfoFullScreen_PanelPlayers& container, house::CEOTeamMember* member);
    void OnClick();
};

class UICEOPlayersInfoFullScreen_PanelPlayers : public engine::Component {
  public:
    // Some may stay without a member.
    std::vector<engine::Ref<UICEOPlayersInfoFullScreen_Player>> teamMembers;
    int idGamerSelected = -1;
    engine::Ref<ConsolePadDirectional> navigationPad;

    // Slot i shows the i-th house member by position; the gamer shown is marked.
    void Init(int gamerId);
    void ClearSelected();

    void onEnable() override;
};

}  // namespace ui
