/*
 * Answers the club's calls about a member by handing them to the member object itself when it is a
 * CEOTeamMember. Each method casts first through asMember; when the cast fails, the call goes to
 * the same method of club::NotBuiltClubHousePort with its arguments unchanged. The methods read no
 * field of the port, so the path taken depends only on the member given.
 */
#include "house/member_club_house_port.h"

#include "house/ceo_team_member.h"

namespace house {

namespace {

// A pointer cast gives null for another kind of member, where a reference cast would throw; the
// callers use that null to choose the fallback.
CEOTeamMember* asMember(DB::ClubMember& member) {
    return dynamic_cast<CEOTeamMember*>(&member);
}

}  // namespace

// Reads a field of the member, not a method, so the task comes back as stored and nothing is
// computed.
club::CEOTimerTask MemberClubHousePort::storedNextIndividualTask(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->storedNextIndividualTask;
    // The base class must be named here: the bare name would find this method again and recurse
    // without end.
    return club::NotBuiltClubHousePort::storedNextIndividualTask(member);
}

std::string MemberClubHousePort::GetCurrentStateName(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->GetCurrentStateName();
    return club::NotBuiltClubHousePort::GetCurrentStateName(member);
}

void MemberClubHousePort::ClearMoodState(DB::ClubMember& member, DB::ClubMember::MoodState state) {
    // Returning the void call ends the method here, so the fallback does not run as well.
    if (auto* m = asMember(member)) return m->ClearMoodState(state);
    club::NotBuiltClubHousePort::ClearMoodState(member, state);
}

void MemberClubHousePort::checkEnergyStates(DB::ClubMember& member, float lastTaskEnergy) {
    if (auto* m = asMember(member)) return m->checkEnergyStates(lastTaskEnergy);
    club::NotBuiltClubHousePort::checkEnergyStates(member, lastTaskEnergy);
}

void MemberClubHousePort::RefreshMoodState(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->RefreshMoodState();
    club::NotBuiltClubHousePort::RefreshMoodState(member);
}

float MemberClubHousePort::ProcessDiet(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->ProcessDiet();
    return club::NotBuiltClubHousePort::ProcessDiet(member);
}

void MemberClubHousePort::checkFoodStatus(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->checkFoodStatus();
    club::NotBuiltClubHousePort::checkFoodStatus(member);
}

void MemberClubHousePort::SetStressed(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->SetStressed();
    club::NotBuiltClubHousePort::SetStressed(member);
}

void MemberClubHousePort::SetDepressed(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->SetDepressed();
    club::NotBuiltClubHousePort::SetDepressed(member);
}

void MemberClubHousePort::clearDiscussion(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->clearDiscussion();
    club::NotBuiltClubHousePort::clearDiscussion(member);
}

void MemberClubHousePort::GoToIdleArea(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->GoToIdleArea();
    club::NotBuiltClubHousePort::GoToIdleArea(member);
}

// ---------------------------------------------------------------- hand props

void MemberClubHousePort::DetachPCParts(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->DetachPCParts();
    club::NotBuiltClubHousePort::DetachPCParts(member);
}

void MemberClubHousePort::DetachMobile(DB::ClubMember& member) {
    if (auto* m = asMember(member)) return m->DetachMobile();
    club::NotBuiltClubHousePort::DetachMobile(member);
}

}  // namespace house
