/*
 * Turns a match result into a follower gain and adds it to the club. The base gain depends on
 * division, current followers, hype and the result; staff, captain talent and team relations then
 * scale it, and the TeamFollowers setter stores the new total. Experience for the members in the
 * house is added here too.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "data/catalogs/food_talents.h"
#include "data/club/balance.h"
#include "data/club/condition_chances.h"
#include "data/club/staff_state.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"

namespace club {

namespace {

// A float cut toward zero into the int range.
int truncated(float value) {
    if (!(value == value)) return 0;
    // The top bound is 2147483520, the largest float below 2^31; INT_MAX itself would round up to
    // 2^31 and no longer fit an int.
    return static_cast<int>(std::clamp(std::trunc(value), static_cast<float>(INT_MIN),
                                       static_cast<float>(INT_MAX - 127)));
}

}  // namespace

int GameMode_CEOTeam::calculeBaseFollowersMatch(const DB::Ckyn_league_match_data&, bool iWon,
                                                bool withMaxHype) {
    const auto& balance = *DB::DAO::Ceo_GameBalance;
    auto kynTeam = KynTeam();
    int division = kynTeam ? DB::Ckyn_team_dataDAO::GetDivision(*kynTeam) : 6;
    float followers = static_cast<float>(TeamFollowers());
    // Division 1 multiplies the balance value by 6 and division 6, also used when there is no
    // team, by 1.
    float base = std::max(
        balance.gb_followers_hype_division_multiplier.value() * static_cast<float>(7 - division),
        1.0f);
    // The bonus built on this ceiling peaks at half of it: a rate of 0.01 with 5000 of 20000
    // followers adds 0.01 * 5000 * 0.75 = 37.5.
    float maxFollowers = balance.gb_followers_max.value();
    // Without a follower ceiling in the data the current-followers term has nothing to fill.
    if (maxFollowers > 0)
        base += balance.gb_followers_hype_current_followers_bonus.value() * followers *
                ((maxFollowers - followers) / maxFollowers);
    if (!withMaxHype) base *= calculeHypeMultiplierMatch() + 0.2f;
    if (iWon) base *= balance.gb_followers_hype_win_multiplier.value();
    return truncated(base);
}

int GameMode_CEOTeam::GetFollowersMatch(const DB::Ckyn_league_match_data& match, bool iWon) {
    using Talents = DB::CCeo_List_Captain_TalentsDAO;
    float staff =
        1 + DB::CCeo_Staff_StateDAO::GetBonusAmount(DB::CEOStaffBonus::M2_Followers_Increase) / 100;
    float talent = Talents::TalentFactor(Talents::CaptainTalentType::FOLLOWER_GAIN);
    float relations = DB::CCeo_Team_RelationDAO::calculeTotalFollowersMultiplier();
    // The base is already cut to a whole number and the product is cut again: 40 * 1.15 * 1.1 =
    // 50.6 gives 50.
    return truncated(staff * static_cast<float>(calculeBaseFollowersMatch(match, iWon, false)) *
                     talent * relations);
}

void GameMode_CEOTeam::AddFollowersMatch(DB::Ckyn_league_match_data& match, bool iWon) {
    int gained = GetFollowersMatch(match, iWon);
    TeamFollowers(TeamFollowers() + gained);
    // The match keeps the computed gain, even when the cap lets the club's total rise by less.
    match.team_followers_change = gained;
}

void GameMode_CEOTeam::AddTeamMembersExperience(
    const std::shared_ptr<DB::CCeo_List_Gamer_State_History>& historytype) {
    if (!historytype) return;
    for (house::CEOTeamMember* member : getMembers())
        member->setMood_Historial(member->Mood_Historial() +
                                  static_cast<float>(historytype->experience));
}

}  // namespace club
