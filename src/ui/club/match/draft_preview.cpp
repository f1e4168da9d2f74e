/*
 * Puts a friendly between two teams with at least five gamers into the simulator's shared match
 * data, then initialises the ban and pick screens found at run time. The data is set before either
 * kind of screen is initialised, and ban screens are handled before pick screens.
 */
#include "ui/club/match/draft_preview.h"

#include <memory>
#include <vector>

#include "data/hub/dao.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "engine/core/runtime.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_simulator.h"
#include "ui/club/match/ban_heroes.h"
#include "ui/club/match/heroes_picks.h"

namespace vantaro {

void fillHeroDraft() {
    std::vector<int> teams;
    for (const auto& team : *DB::DAO::kyn_team_data->fill()) {
        if (team && DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true).size() >= 5)
            teams.push_back(team->id.get());
        // Two teams are enough: with qualifying ids 3, 7 and 9 the match is 3 against 7.
        if (teams.size() == 2) break;
    }
    // Without two such teams (no game started) the screen stays as opened.
    if (teams.size() < 2) return;
    auto fixture = std::make_shared<DB::Ckyn_league_match_data>();
    fixture->idTeam1 = teams[0];
    fixture->idTeam2 = teams[1];
    match::KYNMatchSimulator::matchData =
        std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::FRIENDLY_MATCH);
    for (auto* screen : engine::Runtime::get().findObjectsOfType<ui::UICEOBanHeroes>(true)) {
        screen->Init();
        screen->onClickSkipButton();
    }
    for (auto* screen : engine::Runtime::get().findObjectsOfType<ui::UICEOHeroesPicks>(true))
        screen->Init({});
}

}  // namespace vantaro
