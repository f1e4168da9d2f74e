#pragma once

// Requests of the matches' and competitions' screens.

#include "base/ui/gui_type.h"

namespace core {

// The rival team's screen; closing it stops the running team task when `stopTask`.
struct RivalTeamRequest {
    int teamId = 0;
    bool stopTask = false;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_NPC_TEAM;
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
