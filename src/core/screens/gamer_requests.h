#pragma once

// Requests of the screens about one gamer: the cards, the mood, the physio and the salary talk.

#include "base/ui/gui_type.h"
#include "data/hub/table_fwd.h"

namespace engine {
class Component;
}  // namespace engine

namespace core {

// The gamer's card, filled once open.
struct GamerCardRequest {
    int gamerId = 0;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_PLAYER_INFO;
};

// The gamer's card stacked over the cards already open; asking again for the same gamer refills
// that gamer's copy and raises it.
struct StackedGamerCardRequest {
    int gamerId = 0;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_PLAYER_INFO;
};

// A new copy of the gamer's card, not raised over the copies already open.
struct GamerCardCopyRequest {
    int gamerId = 0;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_PLAYER_INFO;
};

// The gamer's full-screen sheet.
struct GamerSheetRequest {
    int gamerId = 0;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_PLAYER_INFO_FULLSCREEN;
};

// The HUD's mood card of the gamer.
struct GamerMoodRequest {
    int gamerId = 0;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_HUD_GAMER_INFO;
};

// The physio's screen about a team member (which may be none), filled before it shows.
struct PhysioRequest {
    engine::Component* member = nullptr;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_FISIO;
};

// The ban or injury pop-up about a team member (which may be none), filled before it shows.
struct BanInjuryRequest {
    engine::Component* member = nullptr;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_GAMER_BANINJURY;
};

// The salary negotiation with the gamer (the row may be none); renewing the gamer's contract or
// signing the gamer.
struct NegotiationRequest {
    DB::CGamer_Data_CeoPtr gamer;
    bool renewing = false;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_SALARY_NEGOTIATION;
};

}  // namespace core
