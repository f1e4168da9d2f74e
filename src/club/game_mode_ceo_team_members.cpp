/*
 * Answers who is on the team, from two sources. Scene members sit in _teamMembers under an index,
 * and liveMembers copies out the non-null ones for the searches, counts, mood average and event
 * relay. The full gamer list comes from the league team instead, so it also covers substitutes,
 * told apart by a current_position above 5. ReplaceTeamMemberDictionary swaps the whole
 * dictionary, after which the lookups answer from the new one.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "base/house/staff_events.h"
#include "club/game_mode_ceo_team.h"
#include "club/team_event_relay.h"
#include "data/catalogs/ceo_position.h"
#include "data/catalogs/negotiation_types.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "engine/core/log.h"

using house::CEOTeamMember;

namespace club {

namespace {

// The event's class name without its namespace.
std::string eventTypeName(const core::BaseEvent& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it. If demangling
    // fails, the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // The last "::" is the cut, so house::TMIdleQueueStateEvent becomes TMIdleQueueStateEvent.
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

void logRelay(const char* prefix, const core::BaseEvent& e) {
    if (auto* queued = dynamic_cast<const house::TMIdleQueueStateEvent*>(&e)) {
        // A queue event with nothing pending is left out of the log.
        if (!queued->pendingEvent) return;
        engine::Log::info(prefix + eventTypeName(e) + " (" + eventTypeName(*queued->pendingEvent) +
                          ")");
        return;
    }
    engine::Log::info(prefix + eventTypeName(e));
}

std::vector<house::CEOTeamMember*> GameMode_CEOTeam::liveMembers() const {
    std::vector<house::CEOTeamMember*> out;
    for (const auto& [index, member] : _teamMembers.entries())
        if (member) out.push_back(member.get());
    return out;
}

house::CEOTeamMember* GameMode_CEOTeam::GetTeamMemberByIndex(int index) {
    auto* member = _teamMembers.find(index);
    // Two cases give null: no entry under this index, or an entry that holds nothing.
    return member ? member->get() : nullptr;
}

// A miss is logged and gives null, so callers must test the result; a gamer who has no scene
// member ends up here.
house::CEOTeamMember* GameMode_CEOTeam::GetTeamMemberById(int gamerId) {
    for (house::CEOTeamMember* member : liveMembers())
        if (member->GetId() == gamerId) return member;
    engine::Log::warning("VOLVEMOS NULL EN GetTeamMemberById. Id:" + std::to_string(gamerId) +
                         "¿Suplente?");
    return nullptr;
}

house::CEOTeamMember* GameMode_CEOTeam::GetTeamMemberByCurrentPosition(int lineup) {
    for (house::CEOTeamMember* member : liveMembers())
        if (member->LineupPosition() == lineup) return member;
    engine::Log::warning("NO TeamMember in this position: " + std::to_string(lineup));
    return nullptr;
}

int GameMode_CEOTeam::GetTeamMemberIndex(const DB::CGamer_Data_Ceo& gamer) {
    // Matches on the gamer id, so a different object for the same gamer still finds the index; -1
    // means none.
    for (const auto& [index, member] : _teamMembers.entries())
        if (member && member->GamerDataCEO && member->GamerDataCEO->id.get() == gamer.id.get())
            return index;
    return -1;
}

std::vector<house::CEOTeamMember*> GameMode_CEOTeam::GetTeamMembersOrderedByPosition() {
    static constexpr DB::CEOPosition kDisplayOrder[] = {
        DB::CEOPosition::Top, DB::CEOPosition::Jungler, DB::CEOPosition::Mid,
        DB::CEOPosition::Bot_Support, DB::CEOPosition::Bot_Carry};
    std::vector<house::CEOTeamMember*> members = liveMembers();
    // An unfilled position is skipped: if nobody plays Mid, Bot_Support moves up to index 2, so an
    // index in the result does not identify a position.
    std::vector<house::CEOTeamMember*> out;
    for (DB::CEOPosition position : kDisplayOrder)
        for (house::CEOTeamMember* member : members)
            if (member->LineupPosition() == static_cast<int>(position)) {
                out.push_back(member);
                break;
            }
    return out;
}

std::vector<DB::CGamer_Data_CeoPtr> GameMode_CEOTeam::getTeamMembersGamerData() {
    std::vector<DB::CGamer_Data_CeoPtr> out;
    for (house::CEOTeamMember* member : liveMembers())
        out.push_back(member->GamerDataCEO);
    return out;
}

std::vector<DB::CGamer_Data_CeoPtr> GameMode_CEOTeam::getAllGamerDataCeo() {
    auto team = KynTeam();
    return team ? DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, false)
                : std::vector<DB::CGamer_Data_CeoPtr>{};
}

std::vector<DB::CGamer_Data_CeoPtr> GameMode_CEOTeam::getTitularGamersDataCeo() {
    auto gamers = getAllGamerDataCeo();
    // Together with the below 6 test in getSuplentGamersDataCeo this splits the team without
    // overlap, and null rows fall out of both lists.
    std::erase_if(gamers, [](const auto& gamer) { return !gamer || gamer->current_position > 5; });
    return gamers;
}

std::vector<DB::CGamer_Data_CeoPtr> GameMode_CEOTeam::getSuplentGamersDataCeo() {
    auto gamers = getAllGamerDataCeo();
    std::erase_if(gamers, [](const auto& gamer) { return !gamer || gamer->current_position < 6; });
    return gamers;
}

std::vector<house::CEOTeamMember*> GameMode_CEOTeam::getMembers() {
    return liveMembers();
}

std::vector<house::CEOTeamMember*> GameMode_CEOTeam::getMembersNotInSpecialState() {
    auto members = liveMembers();
    std::erase_if(members,
                  [](house::CEOTeamMember* member) { return member->isInSpecialMoodState(); });
    return members;
}

int GameMode_CEOTeam::countMembersInMood(DB::ClubMember::MoodState state) {
    int count = 0;
    for (house::CEOTeamMember* member : liveMembers())
        if (member->Mood_State() == state) ++count;
    return count;
}

// The member at index 1 is the fallback; one whose contract has the captain role replaces it, and
// the last such member wins if there are several.
house::CEOTeamMember* GameMode_CEOTeam::GetCaptain() {
    house::CEOTeamMember* captain = GetTeamMemberByIndex(1);
    const std::string captainRole = enumName(DB::TeamRoleType::CAPTAIN);
    for (house::CEOTeamMember* member : liveMembers()) {
        auto contract = member->TeamRelation();
        if (contract && contract->role.str() == captainRole) captain = member;
    }
    return captain;
}

// A skill average of 70 and an ambition of 50 give 1.2; with no captain the result is 0, not a
// neutral 1.
float GameMode_CEOTeam::getCaptainMultiplier() {
    house::CEOTeamMember* captain = GetCaptain();
    if (!captain || !captain->GamerDataCEO) return 0;
    return (DB::CGamer_Data_CeoDAO::getGamerSkillAvg(captain->GamerDataCEO, true) +
            captain->GamerDataCEO->Ambition) /
           100;
}

float GameMode_CEOTeam::TeamMood() {
    auto members = liveMembers();
    if (members.empty()) return 0;
    float sum = 0;
    for (house::CEOTeamMember* member : members)
        sum += member->Mood();
    return sum / static_cast<float>(members.size());
}

void GameMode_CEOTeam::SendEventToAllTeamMembers(const core::BaseEventPtr& newEvent) {
    if (!newEvent) return;
    logRelay("SendEventToAllTeamMembers -> ", *newEvent);
    // The list is taken once, so a member added by a handler does not get this event, and the
    // others all receive the same event object.
    for (house::CEOTeamMember* member : liveMembers())
        member->ManageEvent(newEvent);
}

void GameMode_CEOTeam::ReplaceTeamMemberDictionary(TeamMemberDictionary newTeamMembers) {
    _teamMembers = std::move(newTeamMembers);
    // Set even when the new dictionary is empty.
    _hasTeamMembers = true;
}

}  // namespace club
