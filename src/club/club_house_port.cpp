#include "club/club_house_port.h"

#include "engine/core/log.h"

namespace club {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<ClubHousePort>& installed() {
    static std::shared_ptr<ClubHousePort> port = std::make_shared<NotBuiltClubHousePort>();
    return port;
}

}  // namespace

CEOTimerTask NotBuiltClubHousePort::storedNextIndividualTask(DB::ClubMember&) {
    notBuilt("CEOTeamMember.storedNextIndividualTask");
    return CEOTimerTask::None;
}
std::string NotBuiltClubHousePort::GetCurrentStateName(DB::ClubMember&) {
    notBuilt("CEOTeamMember.GetCurrentStateName");
    return {};
}
void NotBuiltClubHousePort::ClearMoodState(DB::ClubMember&, DB::ClubMember::MoodState state) {
    notBuilt("CEOTeamMember.ClearMoodState " + enumName(state));
}
void NotBuiltClubHousePort::checkEnergyStates(DB::ClubMember&, float) {
    notBuilt("CEOTeamMember.checkEnergyStates");
}
void NotBuiltClubHousePort::RefreshMoodState(DB::ClubMember&) {
    notBuilt("CEOTeamMember.RefreshMoodState");
}
float NotBuiltClubHousePort::ProcessDiet(DB::ClubMember&) {
    notBuilt("CEOTeamMember.ProcessDiet");
    return 0;
}
void NotBuiltClubHousePort::checkFoodStatus(DB::ClubMember&) {
    notBuilt("CEOTeamMember.checkFoodStatus");
}
void NotBuiltClubHousePort::SetStressed(DB::ClubMember&) {
    notBuilt("CEOTeamMember.SetStressed");
}
void NotBuiltClubHousePort::SetDepressed(DB::ClubMember&) {
    notBuilt("CEOTeamMember.SetDepressed");
}
void NotBuiltClubHousePort::clearDiscussion(DB::ClubMember&) {
    notBuilt("CEOTeamMember.clearDiscussion");
}
void NotBuiltClubHousePort::GoToIdleArea(DB::ClubMember&) {
    notBuilt("CEOTeamMember.GoToIdleArea");
}
void NotBuiltClubHousePort::DetachPCParts(DB::ClubMember&) {
    notBuilt("CEOTeamMember.DetachPCParts");
}
void NotBuiltClubHousePort::DetachMobile(DB::ClubMember&) {
    notBuilt("CEOTeamMember.DetachMobile");
}
bool NotBuiltClubHousePort::isStaffBusy(DB::ClubStaff&) {
    notBuilt("CEOStaffMember.IsBusy");
    return false;
}
void NotBuiltClubHousePort::ReleaseNPCSpawnPoint(DB::ClubMember&) {
    notBuilt("GameMode_SpawnerManager.ReleaseNPCSpawnPoint");
}
void NotBuiltClubHousePort::refreshHudTeam() {
    notBuilt("UICEOHUD.InitTeam");
}
void NotBuiltClubHousePort::startRenewalNegotiation(int gamerId) {
    notBuilt("CEOState_Negotiation " + std::to_string(gamerId));
}

ClubHousePort& clubHousePort() {
    return *installed();
}

void installClubHousePort(std::shared_ptr<ClubHousePort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltClubHousePort>();
}

}  // namespace club
