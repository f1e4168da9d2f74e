/*
 * Runs the club's recurring passes over its members: night energy, substitute training, food,
 * moods, gift requests, expiring contracts and the effect of a match on relationships. The methods
 * hold no data of their own. They walk the member or gamer lists, read tuning values from the
 * balance table and change the state rows, or hand the work to the club house port. Gift requests
 * are the one flow split over two calls: askGiftDay opens a request with a deadline, and
 * checkAngryNotReceivedGift later closes the ones that ran out.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "base/util/extensions.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_team_member.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/negotiation_types.h"
#include "data/club/balance.h"
#include "data/club/member_state.h"
#include "data/club/structures.h"
#include "data/club/team_tasks.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/mails.h"
#include "data/ports/club_house_port.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace club {

using DB::ClubMember;
using DB::TeamRoleType;
using MoodState = DB::ClubMember::MoodState;

namespace {

// Only the front part of a localization key; checkAngryNotReceivedGift appends a random number to
// pick one of several texts.
constexpr const char* kGiftAngryKey = "_ceo_mail_gamer_special_gif_angry_0";

// Yields 0 when there is no schedule manager. A gift deadline set in that state is 3, which is not
// below 0, so no request expires while the clock is absent.
float now() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    return clock ? clock->GetTime() : 0;
}

// A contract with years equal to 1 is in its last year. A null gamer or one without a contract row
// gives false, so callers may use the gamer without a null check of their own once this returned
// true.
bool endsThisYear(const DB::CGamer_Data_CeoPtr& gamer) {
    auto contract = gamer ? DB::DAO::kyn_team_member->getByid_gamer(gamer->id.get()) : nullptr;
    return contract && contract->years == 1;
}

// Splits the expiring contracts in two: the same gamer lands in either the retiring or the
// renewing list, never in both. The order of the input is kept, and is_retiring is read only after
// endsThisYear has ruled out null.
std::vector<DB::CGamer_Data_CeoPtr> membersEndingThisYear(
    const std::vector<DB::CGamer_Data_CeoPtr>& gamers, bool retiring) {
    std::vector<DB::CGamer_Data_CeoPtr> out;
    for (const auto& gamer : gamers)
        if (endsThisYear(gamer) && gamer->is_retiring == retiring) out.push_back(gamer);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- the night's settlement

int GameMode_CEOTeam::nightSleepEnergy() {
    // Works out the energy one night gives. The fraction is dropped twice, first after the
    // structure multiplier and again after the breakage penalty: a minimum of 50 with multiplier
    // 1.5 gives 75, and a penalty of 25 then leaves 56.25, so 56.
    auto& balance = DB::DAO::Ceo_GameBalance;
    const auto& sleepTask = DB::DAO::Ceo_List_Team_Tasks->team_sleep.row();
    // A house without a sleep structure sleeps at the plain rate.
    float multiplier = 1;
    bool broken = false;
    // Both the sleep task and a structure for it in the current house must exist; otherwise the
    // multiplier stays 1 and no breakage penalty can apply.
    if (sleepTask) {
        if (auto structure = DB::CCeo_StructuresDAO::GetCurrentHouseStructureInfo(*sleepTask)) {
            multiplier = DB::CCeo_StructuresDAO::GetStructureMultiplier(structure->id);
            broken = DB::CCeo_StructuresDAO::IsStructureBroken(*sleepTask);
        }
    }
    int energy = static_cast<int>(balance->gb_Daysleep_Energy_Minimal.value() * multiplier);
    if (broken)
        energy = static_cast<int>((1 - balance->gb_structure_break_penalty.value() / 100) *
                                  static_cast<float>(energy));
    return energy;
}

void GameMode_CEOTeam::refreshDailyEnergy() {
    // The night's energy is computed once, added to the shared team total and then passed
    // unchanged to the check of each member, so everyone is judged by the same figure.
    const int energy = nightSleepEnergy();
    setTeamEnergy(TeamEnergy() + static_cast<float>(energy));
    ClubHousePort& house = clubHousePort();
    for (house::CEOTeamMember* member : getMembers()) {
        // Tiredness is zeroed and the Tired mood lifted before checkEnergyStates runs, so that the
        // check starts from a rested member. Placed after it, these resets could wipe out what it
        // has just decided.
        member->MyState()->accumulated_tired = 0;
        // Only Tired is cleared here; a member in another mood keeps it through the night.
        if (member->Mood_State() == MoodState::Tired)
            house.ClearMoodState(*member, MoodState::Tired);
        house.checkEnergyStates(*member, static_cast<float>(energy));
    }
}

void GameMode_CEOTeam::SubstitutesTraining() {
    auto& balance = DB::DAO::Ceo_GameBalance;
    for (const auto& gamer : getAllGamerDataCeo()) {
        // Positions up to 5 are skipped, so training goes to gamers placed 6 or later.
        if (!gamer || gamer->current_position <= 5) continue;
        float skills = engine::Random::Range(balance->gb_substitute_skills_training_xp_min.value(),
                                             balance->gb_substitute_skills_training_xp_max.value());
        // Skill training comes first and does not depend on the hero list; a gamer whose position
        // yields no heroes still gets it.
        DB::CGamer_Data_CeoDAO::trainSkills(*gamer, skills);
        // The limits are cut to whole numbers before the draw, so hero experience is drawn between
        // integers, unlike the fractional skill amount above.
        int heroMin = static_cast<int>(balance->gb_substitute_heroes_training_xp_min.value());
        int heroMax = static_cast<int>(balance->gb_substitute_heroes_training_xp_max.value());
        auto heroes = DB::CCeo_List_HeroesDAO::getHeroesByPosition(gamer->natural_position);
        if (!heroes) continue;
        // Each hero of the natural position gets its own random draw, so one session raises them
        // by different amounts.
        for (const auto& hero : *heroes)
            DB::CCeo_Gamer_DomainDAO::IncreaseHeroDomainExp(
                *gamer, hero->id, engine::Random::Range(heroMin, heroMax));
    }
}

// The bool argument is unnamed and has no effect. Members are gathered by position, and positions
// without a member are left out so that the second loop needs no null check.
void GameMode_CEOTeam::RefreshMoodState(bool) {
    std::vector<house::CEOTeamMember*> members;
    for (int position = 1; position <= TeamMembersCount(); ++position)
        if (house::CEOTeamMember* member = GetTeamMemberByCurrentPosition(position))
            members.push_back(member);
    // Shuffled so that the refresh order does not follow the team positions; a result that depends
    // on who came earlier then does not favour the same position each time.
    core::Extensions::Shuffle(members);
    for (auto* member : members)
        clubHousePort().RefreshMoodState(*member);
}

// Adds up what ProcessDiet returns for each member and books the sum as one expense, rather than
// one movement per member.
void GameMode_CEOTeam::ProcessComida() {
    float total = 0;
    for (int position = 1; position <= TeamMembersCount(); ++position) {
        house::CEOTeamMember* member = GetTeamMemberByCurrentPosition(position);
        if (!member) continue;
        // The diet is processed before the food status is checked, so the status reflects today's
        // meal.
        total += clubHousePort().ProcessDiet(*member);
        clubHousePort().checkFoodStatus(*member);
    }
    // The sum is negated because money leaving the club is booked as a negative amount: diets
    // adding up to 120 become a movement of -120.
    if (GameMode_Finances* finances = GameMode_Finances::Get())
        finances->ProcesarMovimientoDeDinero(FinancesType::Comida, -total, "", false, true);
}

void GameMode_CEOTeam::CheckStressed() {
    // Does nothing until the SPECIAL_MOODS history block is unlocked; CheckDepressed and
    // ResetStartedConflicts stand behind the same gate.
    if (!DB::CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked("SPECIAL_MOODS")) return;
    for (house::CEOTeamMember* member : getMembers())
        clubHousePort().SetStressed(*member);
}

void GameMode_CEOTeam::CheckDepressed() {
    if (!DB::CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked("SPECIAL_MOODS")) return;
    for (house::CEOTeamMember* member : getMembers())
        clubHousePort().SetDepressed(*member);
}

// Brings the skill notice in line with the unspent points, so it can be called again at any time
// without keeping track of earlier calls.
void GameMode_CEOTeam::CheckHeroAndSkillsStatus() {
    for (house::CEOTeamMember* member : getMembers()) {
        if (member->GamerDataCEO && member->GamerDataCEO->unspent_skill_points != 0) {
            member->ShowWorldStatusInfo(house::GamerStatusInfo::Level_Skills);
        } else {
            // Also reached by a member without gamer data, so a notice left from before does not
            // linger.
            member->RemoveStatusInfo(house::GamerStatusInfo::Level_Skills);
        }
    }
}

void GameMode_CEOTeam::ResetStartedConflicts() {
    if (!DB::CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked("SPECIAL_MOODS")) return;
    DB::CCeo_My_TeamMembers_StateDAO::ResetStartedConflicts();
}

// Members without gamer data count neither in the sum nor in the divisor: conflicts of 20 and 40
// plus one member without data average 30. With nobody to count the result is 0 and no division
// takes place.
float GameMode_CEOTeam::getConflictAvg() {
    float sum = 0;
    int count = 0;
    for (house::CEOTeamMember* member : getMembers()) {
        if (!member->GamerDataCEO) continue;
        sum += member->GamerDataCEO->Conflict;
        ++count;
    }
    return count == 0 ? sum : sum / static_cast<float>(count);
}

// ---------------------------------------------------------------- gifts

void GameMode_CEOTeam::askGiftDay(ClubMember& member) {
    auto state = member.MyState();
    state->waiting_for_gift = true;
    state->pending_office = true;
    // The deadline lies 3 units of schedule time ahead. The later check uses a strict comparison,
    // so a request made at 10 is still open at exactly 13 and lapses only after that.
    state->ask_gift_date = now() + 3;
    member.ShowWorldStatusInfo(house::GamerStatusInfo::Waiting_ceo_talk);
    // -1 stands for a member without gamer data in the notification event.
    int gamerId = member.GamerDataCEO ? member.GamerDataCEO->id.get() : -1;
    core::GameMode_EventManager::TriggerEvent(
        CEORefreshNotificationEvent(CEONotificationType::TALK_CEO, gamerId));
}

void GameMode_CEOTeam::checkAngryNotReceivedGift() {
    float time = now();
    for (house::CEOTeamMember* member : getMembers()) {
        auto state = member->MyState();
        // Two conditions must hold: the member is still waiting and the deadline has passed. The
        // flag matters because a closed request keeps a date of -1, which would otherwise count as
        // overdue on each pass.
        if (!state->waiting_for_gift || !(state->ask_gift_date < time)) continue;
        // The request is closed before the mood changes, so a later pass cannot punish the same
        // request twice.
        state->ask_gift_date = -1;
        state->waiting_for_gift = false;
        int text = engine::Random::Range(1, 4);
        std::string locale = core::LocaleManager::getLiteral(kGiftAngryKey + std::to_string(text));
        member->changeToSpecialMoodState(MoodState::Angry, 100, false, locale, true, true);
        member->RemoveStatusInfo(house::GamerStatusInfo::Waiting_ceo_talk);
        int gamerId = member->GamerDataCEO ? member->GamerDataCEO->id.get() : -1;
        // The same notification type is sent when a request opens and when it lapses, so a
        // listener has to read the member's state to tell which happened.
        core::GameMode_EventManager::TriggerEvent(
            CEORefreshNotificationEvent(CEONotificationType::TALK_CEO, gamerId));
    }
}

// ---------------------------------------------------------------- contracts

void GameMode_CEOTeam::checkMailStartSeasonFinishingContracts() {
    // Each expiring contract triggers a mail check under one condition, retirement or last-year
    // renewal, chosen by is_retiring.
    for (const auto& gamer : getTeamMembersGamerData()) {
        if (!endsThisYear(gamer)) continue;
        auto condition = gamer->is_retiring ? DB::CEOMailConditionType::RETIRING
                                            : DB::CEOMailConditionType::RENEW_LAST_YEAR;
        DB::Ckyn_mail_dataDAO::checkPlayerActionsMails(condition, gamer->id.get());
    }
}

bool GameMode_CEOTeam::isAnyMemberFinishingPendingRenewThisYear() {
    return !getMembersFinishingPendingRenew().empty();
}

// Retiring gamers are left out, since their contract ends for good and there is nothing to renew.
std::vector<DB::CGamer_Data_CeoPtr> GameMode_CEOTeam::getMembersFinishingPendingRenew() {
    return membersEndingThisYear(getTeamMembersGamerData(), false);
}

bool GameMode_CEOTeam::isAnyMemberRetiringThisYear() {
    return !getMembersRetiringThisYear().empty();
}

std::vector<DB::CGamer_Data_CeoPtr> GameMode_CEOTeam::getMembersRetiringThisYear() {
    return membersEndingThisYear(getTeamMembersGamerData(), true);
}

void GameMode_CEOTeam::prepareNegotiationsInterseasonFinishingContract() {
    GameMode_CEOMarket* market = GameMode_CEOMarket::Get();
    // Uses the same test as getMembersFinishingPendingRenew but walks getAllGamerDataCeo instead
    // of the team members' list, so the two need not cover the same gamers.
    for (const auto& gamer : getAllGamerDataCeo()) {
        if (!endsThisYear(gamer) || gamer->is_retiring) continue;
        if (market) market->SetRenewNegotiationPreseason(gamer);
    }
}

void GameMode_CEOTeam::RenewPlayer(const DB::CGamer_Data_CeoPtr& gamerCeo) {
    if (gamerCeo) clubTeamHooks().startRenewalNegotiation(gamerCeo->id);
}

// ---------------------------------------------------------------- matches

void GameMode_CEOTeam::updateMembersRelationAfterMatch() {
    // Moves each member's relationship with the CEO according to the role played against the role
    // agreed in the contract, plus a share of the member's ambition.
    auto& balance = DB::DAO::Ceo_GameBalance;
    for (house::CEOTeamMember* member : getMembers()) {
        if (!member->GamerDataCEO) continue;
        auto state = member->MyState();
        // A non-empty ban_id marks a banned member, whose relationship is left as it was.
        if (!state->ban_id.str().empty()) continue;
        auto contract = DB::DAO::kyn_team_member->getByid_gamer(member->GamerDataCEO->id.get());
        if (!contract) continue;
        auto role = parseEnum<TeamRoleType>(contract->role.str(), true);
        auto contractRole = parseEnum<TeamRoleType>(contract->contract_role.str(), true);
        // Both role texts must parse, since the comparison below works on enum values; otherwise
        // the member is skipped with a warning and nothing changes.
        if (!role || !contractRole) {
            engine::Log::warning("A contract role does not parse for gamer " +
                                 std::to_string(member->GamerDataCEO->id.get()));
            continue;
        }
        float change = balance->gb_relation_bonus_match_same_role.value();
        // Roles are compared by their numeric enum value, so the declaration order of TeamRoleType
        // decides what counts as more or less. Reordering that enum would change these bonuses.
        if (static_cast<int>(*role) > static_cast<int>(*contractRole))
            change = balance->gb_relation_bonus_match_more_role.value();
        else if (static_cast<int>(*role) < static_cast<int>(*contractRole))
            change = balance->gb_relation_bonus_match_less_role.value();
        float ambition = member->GamerDataCEO->Ambition;
        // Example: relationship 50, change 2, ambition 80 and a percentage of 5 give 50 + 2 + 80 *
        // 5 / 100 = 56.
        float relation = state->ceo_relationship + change +
                         ambition * balance->gb_relation_bonus_percentaje_ambition.value() / 100;
        // The member's relationship is kept within 0..100.
        state->ceo_relationship = std::clamp(relation, 0.0f, 100.0f);
    }
}

bool GameMode_CEOTeam::isAnyMainBanned() {
    for (house::CEOTeamMember* member : getMembers())
        if (!member->MyState()->ban_id.str().empty()) return true;
    return false;
}

bool GameMode_CEOTeam::canPlayMatch() {
    // At least five gamers must be free of a ban. A gamer without a state row counts as available,
    // so seven gamers with two banned can play, while three banned leave four and block the match.
    int available = 0;
    for (const auto& gamer : getAllGamerDataCeo()) {
        if (!gamer) continue;
        auto state = DB::DAO::Ceo_My_TeamMembers_State->getByid(gamer->id.get());
        if (!state || state->ban_id.str().empty()) ++available;
    }
    return available > 4;
}

}  // namespace club
