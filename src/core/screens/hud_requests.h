#pragma once

// Requests of the club HUDs: their refreshes and the door's waiting banner.

#include "base/ui/gui_type.h"

namespace core {

enum class CEOPeopleWaitingType : int;

// The open club HUD shows the special characters' bonuses as they stand.
struct HudRefreshRequest {
    static constexpr ui::GUIType screen = ui::GUIType::HUD_CEO;
};

// The open pre-season HUD shows its values again.
struct PreseasonHudRefreshRequest {
    static constexpr ui::GUIType screen = ui::GUIType::HUD_CEO_INTERSEASON;
};

// The banner of who waits at the door.
struct PeopleWaitingRequest {
    CEOPeopleWaitingType waiting{};
    static constexpr ui::GUIType screen = ui::GUIType::CEO_PEOPLE_WAITING;
};

}  // namespace core
