/*
 * Finds the house's areas among the props registered with the mode. Each getter ends in findProp,
 * which walks GameProps() in order and returns the first prop that casts to the wanted class and
 * passes the filter, if one is given. Nothing is cached, so a call sees the props registered at
 * that moment and costs one walk. The result is a plain pointer the caller does not own, and it is
 * null when no prop matches, for example in a scene without that area, so callers must check it.
 */
#include "club/game_mode_ceo.h"
#include "club/house/house_areas.h"

namespace club {

using namespace house;

house::GamePropIdleArea_CEO* GameMode_CEO::GetIdleArea() const {
    return findProp<house::GamePropIdleArea_CEO>();
}
// Waking up uses the same prop as sleeping, so a change to GetSleepArea changes both.
house::CEOTaskGroup_NightSleep* GameMode_CEO::GetWakeUpArea() const {
    return GetSleepArea();
}
house::CEOTaskGroup_NightSleep* GameMode_CEO::GetSleepArea() const {
    return findProp<house::CEOTaskGroup_NightSleep>();
}
house::CEOTaskGroup_NightEat* GameMode_CEO::GetEatArea() const {
    return findProp<house::CEOTaskGroup_NightEat>();
}
house::CEOTaskGroup_Training* GameMode_CEO::GetTrainingArea() const {
    return findProp<house::CEOTaskGroup_Training>();
}
// Shares the training prop: the manager has no area class of its own here.
house::CEOTaskGroup_Training* GameMode_CEO::GetCEOArea() const {
    return GetTrainingArea();
}
house::CEOTaskGroup_Scouting* GameMode_CEO::GetScoutingArea() const {
    return findProp<house::CEOTaskGroup_Scouting>();
}
house::CEOTaskGroup_Iniciative* GameMode_CEO::GetIniciativeArea() const {
    return findProp<house::CEOTaskGroup_Iniciative>();
}
// The coach's speech takes place at the initiative prop, hence the forward.
house::CEOTaskGroup_Iniciative* GameMode_CEO::GetCoachSpeechArea() const {
    return GetIniciativeArea();
}
house::CEOTaskGroup_Hype* GameMode_CEO::GetHypeArea() const {
    return findProp<house::CEOTaskGroup_Hype>();
}
house::CEOTaskGroup_Rest* GameMode_CEO::GetRestArea() const {
    return findProp<house::CEOTaskGroup_Rest>();
}
house::GamePropMettingOffice_CEO* GameMode_CEO::GetMettingOfficeArea() const {
    return findProp<house::GamePropMettingOffice_CEO>();
}
house::GamePropDiscussionArea_CEO* GameMode_CEO::GetDiscussionArea() const {
    return findProp<house::GamePropDiscussionArea_CEO>();
}
house::GamePropDisobeingArea_CEO* GameMode_CEO::GetDisobeingArea() const {
    return findProp<house::GamePropDisobeingArea_CEO>();
}
house::GamePropStaffLiveArea_CEO* GameMode_CEO::GetStaffLiveArea() const {
    return findProp<house::GamePropStaffLiveArea_CEO>();
}
house::GamePropWaitingOutsideArea_CEO* GameMode_CEO::getWaitOutsideArea() const {
    return findProp<house::GamePropWaitingOutsideArea_CEO>();
}
house::GamePropTeamBuildingArea_CEO* GameMode_CEO::GetTeamBuildingArea() const {
    return findProp<house::GamePropTeamBuildingArea_CEO>();
}
house::GamePropPartyArea_CEO* GameMode_CEO::GetPartyArea() const {
    return findProp<house::GamePropPartyArea_CEO>();
}
house::GamePropIndividualRestArea_CEO* GameMode_CEO::GetIndividualRestArea() const {
    return findProp<house::GamePropIndividualRestArea_CEO>();
}
// A house can hold several relax areas of one class, so the class alone does not decide: the first
// whose areaType equals the asked type wins, and null means that kind is absent.
house::GamePropRelaxArea_CEO* GameMode_CEO::getRelaxArea(house::CEOMemberRelaxType type) const {
    return findProp<house::GamePropRelaxArea_CEO>(
        [type](const house::GamePropRelaxArea_CEO& area) { return area.areaType == type; });
}
house::GamePropIndividualSpeech_CEO* GameMode_CEO::GetIndividualSpeechArea(
    CEOStaffType type) const {
    return findProp<house::GamePropIndividualSpeech_CEO>(
        [type](const house::GamePropIndividualSpeech_CEO& area) { return area.staffType == type; });
}
// Matches on the TeamMemberID set on the prop, not on the position in the list. With PCs numbered
// 2, 0 and 1 in that order, GetPC(0) returns the second one and GetPC(5) returns null.
house::GamePropPC_CEO* GameMode_CEO::GetPC(int memberIndex) const {
    return findProp<house::GamePropPC_CEO>(
        [memberIndex](const house::GamePropPC_CEO& pc) { return pc.TeamMemberID == memberIndex; });
}

}  // namespace club
