/*
 * Answers the club's house calls by turning the data row it is given into the house member behind
 * it and forwarding the call. Each forwarding method follows one pattern: cast, forward and
 * return, or else log the operation's name and give back a neutral value. The class keeps no state
 * of its own, so results and side effects come from the member, or from the current spawner for
 * spawn points.
 */
#include "club/house/member_club_house_port.h"

#include <string>

#include "club/house/ceo_team_member.h"
#include "club/house/game_mode_spawner_manager.h"
#include "engine/core/log.h"

namespace house {

namespace {

// The pointer form of dynamic_cast gives null for a row that is not a CEOTeamMember, and the
// callers branch on that null.
CEOTeamMember* asMember(DB::ClubMember& member) {
    return dynamic_cast<CEOTeamMember*>(&member);
}

// Every member the club plays with has a body in the house; a bare row reaching here is a
// wiring fault, logged and answered with the neutral value.
void withoutBody(const std::string& operation) {
    engine::Log::error("No house body for CEOTeamMember." + operation);
}

}  // namespace

club::CEOTimerTask MemberClubHousePort::storedNextIndividualTask(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->storedNextIndividualTask;
    withoutBody("storedNextIndividualTask");
    // None stands for a member with no stored task, so the caller needs no separate error case.
    return club::CEOTimerTask::None;
}

std::string MemberClubHousePort::GetCurrentStateName(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->GetCurrentStateName();
    withoutBody("GetCurrentStateName");
    return {};
}

void MemberClubHousePort::ClearMoodState(DB::ClubMember& member, DB::ClubMember::MoodState state) {
    // Returning the void call ends the method here, so the log line below is reached only without
    // a body. The other void methods rely on the same form.
    if (auto* m = asMember(member)) return m->ClearMoodState(state);
    withoutBody("ClearMoodState " + enumName(state));
}

void MemberClubHousePort::checkEnergyStates(DB::ClubMember& member, float lastTaskEnergy) {
    if (auto* m = asMember(member)) return m->checkEnergyStates(lastTaskEnergy);
    withoutBody("checkEnergyStates");
}

void MemberClubHousePort::RefreshMoodState(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->RefreshMoodState();
    withoutBody("RefreshMoodState");
}

float MemberClubHousePort::ProcessDiet(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->ProcessDiet();
    withoutBody("ProcessDiet");
    // Zero keeps the result defined for a caller that uses it in a sum.
    return 0;
}

void MemberClubHousePort::checkFoodStatus(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->checkFoodStatus();
    withoutBody("checkFoodStatus");
}

void MemberClubHousePort::SetStressed(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->SetStressed();
    withoutBody("SetStressed");
}

void MemberClubHousePort::SetDepressed(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->SetDepressed();
    withoutBody("SetDepressed");
}

void MemberClubHousePort::clearDiscussion(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->clearDiscussion();
    withoutBody("clearDiscussion");
}

void MemberClubHousePort::GoToIdleArea(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->GoToIdleArea();
    withoutBody("GoToIdleArea");
}

// ---------------------------------------------------------------- hand props

void MemberClubHousePort::DetachPCParts(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->DetachPCParts();
    withoutBody("DetachPCParts");
}

void MemberClubHousePort::DetachMobile(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->DetachMobile();
    withoutBody("DetachMobile");
}

// Unlike its neighbours this one stays silent: without a body or a current spawner there is no
// point to release, and the call does nothing.
void MemberClubHousePort::ReleaseNPCSpawnPoint(DB::ClubMember& member) {
    GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current();
    if (auto* m = asMember(member); m && spawner) spawner->ReleaseNPCSpawnPoint(m);
}

}  // namespace house
