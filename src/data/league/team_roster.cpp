// A team's Elo, level, division number, gamers and the repair of missing lane positions.

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "data/catalogs/gamer_data.h"
#include "data/catalogs/tactics.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/league_context.h"
#include "data/league/profiles.h"
#include "data/league/teams.h"

namespace DB {
namespace {

// Starters hold positions up to 5 and substitutes those from 6. The two constants must stay
// adjacent: a gap would leave gamers out of both lists, an overlap would put them in both.
constexpr int kLastLanePosition = 5;
constexpr int kFirstSubstitutePosition = 6;

Ckyn_team_memberDAO::List contractsOf(int teamId) {
    return DAO::kyn_team_member->fillByid_team(teamId);
}

}  // namespace

int Ckyn_team_dataDAO::getTeamElo(const Ckyn_team_data& team) {
    auto contracts = contractsOf(team.id.get());
    // An empty roster leaves here, before the division by the number of contracts.
    if (contracts.empty()) return 0;
    // A gamer without a profile gets one made and saved by getProfileFromGamer, so reading the Elo
    // can write to the profile table.
    long long sum = 0;
    for (const auto& contract : contracts)
        sum += Ckyn_profileDAO::getProfileFromGamer(contract->id_gamer)->league_points;
    // The count is cast to a signed type because dividing by the unsigned size would turn a
    // negative sum into a huge number. The fraction is dropped: 1500, 1401 and 1400 give 4301 / 3
    // = 1433.
    return static_cast<int>(sum / static_cast<long long>(contracts.size()));
}

float Ckyn_team_dataDAO::getTeamSkillsAvg(Ckyn_team_data& team, bool includePenalties) {
    // Penalties count only in club mode and only for the club's team; asking for them for another
    // team gives its plain average. A club state id of 0 lets them stand for whichever team is
    // passed.
    bool penalties = includePenalties && league_context::isClubMode();
    if (penalties) {
        int stateId = league_context::clubTeamStateId();
        if (stateId != 0 && stateId != team.id.get()) penalties = false;
    }
    auto starters = getGamersCEOFromTeam(team, true);
    float mean = 0;
    if (!starters.empty()) {
        float sum = 0;
        for (const auto& gamer : starters)
            sum += CGamer_Data_CeoDAO::getGamerSkillAvg(gamer, penalties);
        mean = sum / static_cast<float>(starters.size());
    }
    // This tests the request, not the local flag: a call that asked for penalties never stores the
    // mean, even if they were dropped above. A mean of 71.8 is stored as 71.8 and returned as 71;
    // without starters, 0 is stored.
    if (!includePenalties) team.calculated_avg = mean;
    return std::trunc(mean);
}

// Calling this without penalties also refreshes calculated_avg, through getTeamSkillsAvg.
int Ckyn_team_dataDAO::getTeamLevel(Ckyn_team_data& team, bool includePenalties) {
    return static_cast<int>(getTeamSkillsAvg(team, includePenalties));
}

int Ckyn_team_dataDAO::GetDivision(const Ckyn_team_data& team) {
    auto division = parseEnum<DB::KYNLeagueType>(team.current_division.str());
    // A division name that does not parse is taken as Bronze and so ends in the default, 6.
    switch (division.value_or(DB::KYNLeagueType::LeagueBronze)) {
        case DB::KYNLeagueType::LeagueChallenger:
            return 1;
        case DB::KYNLeagueType::LeagueDiamond:
            return 2;
        case DB::KYNLeagueType::LeaguePlatinum:
            return 3;
        case DB::KYNLeagueType::LeagueGold:
            return 4;
        case DB::KYNLeagueType::LeagueSilver:
            return 5;
        default:
            return 6;
    }
}

// Gamers come in contract order, and a contract whose gamer row is missing is skipped, so the list
// can be shorter than the contracts. The starter filter only drops positions above 5.
Ckyn_team_dataDAO::GamerList Ckyn_team_dataDAO::getGamersCEOFromTeam(const Ckyn_team_data& team,
                                                                     bool titularsOnly) {
    GamerList out;
    for (const auto& contract : contractsOf(team.id.get())) {
        auto gamer = DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
        if (!gamer) continue;
        if (titularsOnly && gamer->current_position > kLastLanePosition) continue;
        out.push_back(gamer);
    }
    return out;
}

Ckyn_team_dataDAO::GamerList Ckyn_team_dataDAO::getSuplentGamersFromTeam(
    const Ckyn_team_data& team) {
    GamerList out = getGamersCEOFromTeam(team, false);
    std::erase_if(
        out, [](const auto& gamer) { return gamer->current_position < kFirstSubstitutePosition; });
    return out;
}

Ckyn_team_dataDAO::GamerList Ckyn_team_dataDAO::getGamersCEOForTeamOrderedByLevel(int idTeam) {
    auto team = DAO::kyn_team_data->getByid(idTeam);
    if (!team) return {};
    GamerList out = getGamersCEOFromTeam(*team, true);
    // Each average is worked out once, before sorting, instead of at every comparison. Penalties
    // are requested here in every game mode, and equal averages keep contract order.
    std::vector<std::pair<float, CGamer_Data_CeoPtr>> ranked;
    for (const auto& gamer : out)
        ranked.emplace_back(CGamer_Data_CeoDAO::getGamerSkillAvg(gamer, true), gamer);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < ranked.size(); ++i)
        out[i] = ranked[i].second;
    return out;
}

Ckyn_team_dataPtr Ckyn_team_dataDAO::getTeamForGamer(int idGamer) {
    auto contract = DAO::kyn_team_member->getByid_gamer(idGamer);
    return contract ? DAO::kyn_team_data->getByid(contract->id_team) : nullptr;
}

bool Ckyn_team_dataDAO::isMyTeam(const Ckyn_team_data& team) {
    int clubId = league_context::firstClubRowId();
    // An id of 0 stands for no club and must not match any team.
    return clubId != 0 && team.id.get() == clubId;
}

void Ckyn_team_dataDAO::ReviewTeamHasAllGamerPositions(int id_team) {
    auto team = DAO::kyn_team_data->getByid(id_team);
    if (!team) return;
    // Substitutes are loaded too, but their positions start at 6 and so never fill a lane.
    GamerList gamers = getGamersCEOFromTeam(*team, false);
    std::unordered_set<int> held;
    for (const auto& gamer : gamers)
        held.insert(gamer->current_position);
    bool complete = true;
    for (int position = 1; position <= kLastLanePosition; ++position)
        complete = complete && held.count(position) != 0;
    if (complete) return;

    // Contracts with team id 0 are the free agents. They are fetched once, so each one signed
    // below must also leave this list, or it could be signed again for the next position.
    auto candidates = DAO::kyn_team_member->fillByid_team(0);
    // A team without gamers has no salaries to compare with: every candidate is as near.
    double averageSalary = 0;
    if (!gamers.empty()) {
        double sum = 0;
        for (const auto& gamer : gamers)
            if (auto contract = DAO::kyn_team_member->getByid_gamer(gamer->id.get()))
                sum += contract->salary;
        averageSalary = sum / static_cast<double>(gamers.size());
    }

    for (int position = 1; position <= kLastLanePosition; ++position) {
        if (held.count(position) != 0) continue;
        // When the free agents run out, the remaining positions stay unfilled.
        if (candidates.empty()) return;
        // Nearest salary first: with an average of 1000, salaries 900, 1500 and 1050 are ordered
        // 1050, 900, 1500. The average is that of the roster before any signing.
        std::stable_sort(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
            return std::abs(a->salary - averageSalary) < std::abs(b->salary - averageSalary);
        });
        // The nearest salary is only the fallback; the first candidate whose natural position fits
        // is preferred. In that example, if only the 900 gamer fits, he is chosen over the 1050
        // one.
        auto chosen = candidates.begin();
        for (auto it = candidates.begin(); it != candidates.end(); ++it) {
            auto gamer = DAO::Gamer_Data_Ceo->getByid((*it)->id_gamer);
            if (gamer && gamer->natural_position == position) {
                chosen = it;
                break;
            }
        }
        // The contract is copied out first because erase invalidates the iterator.
        auto contract = *chosen;
        candidates.erase(chosen);
        DAO::kyn_team_member->setTeam(contract, id_team);
        if (auto gamer = DAO::Gamer_Data_Ceo->getByid(contract->id_gamer))
            gamer->current_position = position;
        held.insert(position);
    }
}

}  // namespace DB
