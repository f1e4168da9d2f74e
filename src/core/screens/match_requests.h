#pragma once

// Requests of the matches' and competitions' screens.

#include <functional>

#include "base/ui/gui_type.h"
#include "data/catalogs/ceo_position.h"
#include "data/hub/table_fwd.h"

namespace core {

// The rival team's screen; closing it stops the running team task when `stopTask`.
struct RivalTeamRequest {
    int teamId = 0;
    bool stopTask = false;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_NPC_TEAM;
};

// The rival team's screen raised over the stacked cards; asking for another team refills the
// one screen and raises it again.
struct StackedRivalTeamRequest {
    int teamId = 0;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_NPC_TEAM;
};

// The hero chooser for the gamer, on one position; `chosen` hears the hero (or none).
struct HeroSelectRequest {
    DB::CGamer_Data_CeoPtr gamer;
    DB::CEOPosition onlyPosition{};
    std::function<void(const DB::CCeo_List_HeroesPtr& hero)> chosen;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_HERO_SELECT;
};

// The players screen whose Next button leads to the pre-match screen.
struct MatchLineUpRequest {
    static constexpr ui::GUIType screen = ui::GUIType::CEO_PLAYERS;
};

// The match result of the defaulted match, leading straight to the league.
struct DefaultedMatchResultRequest {
    static constexpr ui::GUIType screen = ui::GUIType::CEO_MATCH_RESULT;
};

// The competition venue on a tab (0 the first).
struct CompetitionVenueRequest {
    int tab = 0;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_COMPETITION_HUD;
};

// The web screen straight on a league's page.
struct WebLeagueRequest {
    int leagueId = 0;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_WEB;
};

}  // namespace core
