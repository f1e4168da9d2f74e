// The weekly world ranking: places gained since the last run for every team, and for the
// starters of each region.

#include <algorithm>
#include <unordered_map>

#include "data/hub/dao.h"
#include "data/league/profiles.h"
#include "data/league/teams.h"
#include "league/kyn_tournament_generator.h"

namespace league {

namespace {

using DB::DAO;

constexpr DB::KYNConferences kRegions[] = {
    DB::KYNConferences::west_europe, DB::KYNConferences::east_europe,
    DB::KYNConferences::asia_oceania, DB::KYNConferences::america};

template <class Row>
int idOf(const Row& row) {
    if constexpr (requires { row.id.get(); })
        return row.id.get();
    else
        return row.id;
}

// Sorts `current` by experience and `previous` by last week's, both with ids ascending on
// ties, then stores each row's places gained and takes its experience as the new reference.
template <class Ptr>
void rank(std::vector<Ptr>& current) {
    auto byCurrent = [](const Ptr& a, const Ptr& b) {
        if (a->ranking_exp != b->ranking_exp) return a->ranking_exp > b->ranking_exp;
        return idOf(*a) < idOf(*b);
    };
    auto byPrevious = [](const Ptr& a, const Ptr& b) {
        if (a->previous_ranking_exp != b->previous_ranking_exp)
            return a->previous_ranking_exp > b->previous_ranking_exp;
        return idOf(*a) < idOf(*b);
    };
    std::vector<Ptr> previous = current;
    std::sort(current.begin(), current.end(), byCurrent);
    std::sort(previous.begin(), previous.end(), byPrevious);
    std::unordered_map<int, int> previousPlace;
    for (size_t j = 0; j < previous.size(); ++j)
        previousPlace.emplace(idOf(*previous[j]), static_cast<int>(j));
    for (size_t i = 0; i < current.size(); ++i) {
        auto& row = *current[i];
        row.ranking_increment = previousPlace[idOf(row)] - static_cast<int>(i);
        row.previous_ranking_exp = row.ranking_exp;
    }
}

}  // namespace

void KYNTournamentGenerator::processWeekRankingExp() {
    // The shared list itself is sorted: later readers of the team list see the ranking order.
    rank(*DAO::kyn_team_data->fill());

    for (DB::KYNConferences region : kRegions) {
        std::vector<DB::Ckyn_profilePtr> profiles;
        for (const auto& team : DAO::kyn_team_data->fillByconference(enumName(region)))
            for (const auto& gamer : DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true))
                if (auto profile = DAO::kyn_profile->getByid(gamer->id))
                    profiles.push_back(profile);
        rank(profiles);
    }
}

}  // namespace league
