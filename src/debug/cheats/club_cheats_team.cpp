// The club's gamers: signing, selling, contracts, moods, injuries, bans, conflicts and levels.

#include <memory>

#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/game_mode/game_mode_base.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/club/member_state.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/league_context.h"
#include "data/league/teams.h"
#include "debug/cheats/club_cheats.h"
#include "engine/core/random.h"

namespace debug {

namespace {

club::GameMode_CEOTeam* team() {
    return club::GameMode_CEOTeam::Get();
}

// Gives null when there is no club, so callers need one check for both a missing club and an empty
// place. The callers here count positions from 1.
house::CEOTeamMember* memberAt(int position) {
    club::GameMode_CEOTeam* club = team();
    return club ? club->GetTeamMemberByIndex(position) : nullptr;
}

// A member at a random line-up position 1 to 4.
house::CEOTeamMember* randomMember() {
    return memberAt(engine::Random::Range(1, 5));
}

// Every gamer of the club, line-up and bench.
std::vector<DB::CGamer_Data_CeoPtr> clubGamers() {
    club::GameMode_CEOTeam* club = team();
    auto clubTeam = club ? club->KynTeam() : nullptr;
    // An empty list stands for no club or no team, which lets callers loop over the result without
    // a check of their own.
    if (!clubTeam) return {};
    return DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*clubTeam, false);
}

}  // namespace

// Moves a gamer with current position 0 into the club by handing the existing contract to the
// club's team, not by creating a new one.
void ClubCheats::signFreeGamer() {
    auto gamer = DB::DAO::Gamer_Data_Ceo->getBycurrent_position(0);
    club::GameMode_CEOTeam* club = team();
    auto clubTeam = club ? club->KynTeam() : nullptr;
    if (!gamer || !clubTeam) return;
    // Counted before the contract moves, so the newcomer takes the next place: with 7 gamers the
    // position becomes 8. The limit of 9 makes 10 the last position given here.
    const int count = static_cast<int>(clubGamers().size());
    if (count <= 9) {
        if (auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer->id)) {
            DB::DAO::kyn_team_member->setTeam(contract, clubTeam->id);
            gamer->current_position = count + 1;
        }
    }
    // The state row is generated only when the gamer has none, which keeps an existing one from
    // being doubled.
    if (!DB::DAO::Ceo_My_TeamMembers_State->getByid(gamer->id))
        DB::CCeo_My_TeamMembers_StateDAO::generateMemberState(gamer->id);
}

void ClubCheats::sellFirstGamer() {
    house::CEOTeamMember* member = memberAt(1);
    club::GameMode_CEOMarket* market = club::GameMode_CEOMarket::Get();
    if (member && market) market->MakeGamerLookForanotherTeam(member->MyState());
}

void ClubCheats::oneYearContracts() {
    club::GameMode_CEOTeam* club = team();
    auto clubTeam = club ? club->KynTeam() : nullptr;
    if (!clubTeam) return;
    // Contracts are set to 1 year whatever their length, so shorter and longer ones end up alike.
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(clubTeam->id))
        if (contract) contract->years = 1;
}

void ClubCheats::askGiftDay() {
    house::CEOTeamMember* member = memberAt(1);
    if (member && team()) team()->askGiftDay(*member);
}

void ClubCheats::injureFirstGamer() {
    house::CEOTeamMember* member = memberAt(1);
    if (member && member->GamerDataCEO)
        DB::CCeo_My_TeamMembers_StateDAO::setInjury(*member->GamerDataCEO);
}

void ClubCheats::banFirstGamer() {
    house::CEOTeamMember* member = memberAt(1);
    if (member && member->GamerDataCEO)
        DB::CCeo_My_TeamMembers_StateDAO::setBan(*member->GamerDataCEO);
}

// The drop is relative and no lower bound is applied here: from a health of 70, setHealth receives
// -30. With no member at the drawn position nothing happens.
void ClubCheats::sicken() {
    if (house::CEOTeamMember* member = randomMember()) member->setHealth(member->Health() - 100);
}

void ClubCheats::sadden() {
    if (house::CEOTeamMember* member = randomMember()) member->setMood(member->Mood() - 100);
}

void ClubCheats::specialMood(DB::ClubMember::MoodState state, const std::string& caption) {
    if (house::CEOTeamMember* member = randomMember())
        member->changeToSpecialMoodState(state, 100, false, caption, true, true);
}

// Picks by current position from 1 to 5, as the integer Range leaves out its upper bound;
// randomMember, by contrast, draws from 1 to 4.
void ClubCheats::generateConflict() {
    club::GameMode_CEOTeam* club = team();
    house::CEOTeamMember* member =
        club ? club->GetTeamMemberByCurrentPosition(engine::Random::Range(1, 6)) : nullptr;
    if (!member) return;
    // The flag and start date are written before setConflict is called. The date lies 0.01 to 0.02
    // days ahead, roughly 14 to 29 minutes of game time, so the conflict starts shortly after the
    // call and not at once.
    if (auto state = member->MyState()) {
        state->pending_conflict = true;
        state->conflict_start_date =
            core::ScheduleManager::CurrentTime() + engine::Random::Range(0.01f, 0.02f);
    }
    DB::CCeo_My_TeamMembers_StateDAO::setConflict(member);
}

// Works through each gamer's heroes for the natural position, not the current one, so a gamer
// playing out of place still trains the usual heroes.
void ClubCheats::addHeroLevels() {
    for (const auto& gamer : clubGamers()) {
        if (!gamer) continue;
        auto heroes = DB::CCeo_List_HeroesDAO::getHeroesByPosition(gamer->natural_position);
        if (!heroes) continue;
        for (const auto& hero : *heroes) {
            if (!hero) continue;
            // The amount added is the experience worked out for the level after the present one: a
            // hero at level 3 receives the figure for level 4.
            const int level = DB::CCeo_Gamer_DomainDAO::GetDomainLevel(gamer->id, hero->id);
            DB::CCeo_Gamer_DomainDAO::IncreaseHeroDomainExp(
                *gamer, hero->id, DB::CCeo_Gamer_DomainDAO::CalculateExpNeededForLevel(level + 1));
        }
    }
    // The club's check runs once after the loops, when the new experience of every gamer is in
    // place, instead of once per hero.
    if (club::GameMode_CEOTeam* club = team()) club->CheckHeroAndSkillsStatus();
}

// Each gamer is trained with exactly the experience that getReqExpForLvl reports for that gamer,
// so the amount differs between gamers. The status check again waits until the loop is done.
void ClubCheats::addSkillLevels() {
    for (const auto& gamer : clubGamers())
        if (gamer)
            DB::CGamer_Data_CeoDAO::trainSkills(
                *gamer, static_cast<float>(DB::CGamer_Data_CeoDAO::getReqExpForLvl(*gamer)));
    if (club::GameMode_CEOTeam* club = team()) club->CheckHeroAndSkillsStatus();
}

// Shifts the relation with up to ten random teams that play in a division; a negative amount
// worsens it.
void ClubCheats::modifyRelations(int amount) {
    // The shuffle works on this separate list of pointers, so the table's own order stays as it
    // was.
    std::vector<DB::Ckyn_team_dataPtr> teams;
    for (const auto& row : *DB::DAO::kyn_team_data->fill())
        if (row && !row->current_division.str().empty()) teams.push_back(row);
    // Fisher-Yates through the game's random source.
    for (int i = static_cast<int>(teams.size()) - 1; i > 0; --i)
        std::swap(teams[i], teams[engine::Random::Range(0, i + 1)]);
    // Taking the front of a shuffled list gives ten different teams without checking for repeats;
    // with fewer than ten, all are taken. A team without a relation row still uses up one of the
    // ten places.
    for (size_t i = 0; i < teams.size() && i < 10; ++i)
        if (auto relation = DB::DAO::Ceo_Team_Relation->getByidTeam(teams[i]->id))
            relation->amount += amount;
}

}  // namespace debug
