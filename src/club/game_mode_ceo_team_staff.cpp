/*
 * Creates, finds, hires and fires the club's staff, keeping scene objects and staff state rows in
 * step. Regular staff live in _staffMembers and temporary staff in temporalStaffList, both keyed
 * by staff type. Hiring marks the state row with the team's id, builds the scene object and
 * announces the change; firing undoes this and books a cost. Events sent to all staff reach only
 * the regular list.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/team_event_relay.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/analytics/my_analytics.h"
#include "data/club/houses.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/ports/club_story_port.h"
#include "data/store/challenges.h"
#include "engine/core/log.h"

using house::CEOStaffMember;

namespace club {

namespace {

constexpr const char* kStaffMemberAsset = "NPC_CEO_StaffMember";

// Does nothing when no game mode is running or the mode has no challenges, so hiring goes on
// regardless.
void completeChallenge(const DB::CList_Challenges_MarvekPtr& challenge) {
    core::GameMode_Base* mode = core::GMCEO::Get();
    if (core::GameMode_Challenges* challenges = mode ? mode->Challenges() : nullptr)
        challenges->CompleteChallenge(challenge);
}

}  // namespace

house::CEOStaffMember* GameMode_CEOTeam::GenerateStaffMember(int staffId, bool addToTeam) {
    engine::GameObject* instance = GetNPCInstance(kStaffMemberAsset, staffId);
    if (!instance) return nullptr;
    auto* staff = instance->getComponent<house::CEOStaffMember>();
    // The component may sit on a child of the instance, so the children are searched when the root
    // has none.
    if (!staff) staff = instance->getComponentInChildren<house::CEOStaffMember>(true);
    if (!staff) {
        // An instance without a staff component is of no use to callers, which get null;
        // destroying it keeps it from staying behind in the scene.
        engine::destroy(instance);
        return nullptr;
    }
    staff->transform().setParent(nullptr, true);
    staff->Init(staffId);
    // The map key is taken from the member after Init has run with the staff id, not from the
    // caller. Temporary staff skip this step and are stored by GenerateTemporalStaff instead.
    if (addToTeam) _staffMembers.set(staff->staffType, staff);
    if (core::GameMode_Base* mode = core::GM::Get(); mode && mode->GameLoaded()) staff->Customize();
    return staff;
}

// Null means that the type has no entry in the chosen list, or that its entry holds no object.
house::CEOStaffMember* GameMode_CEOTeam::GetStaffByType(CEOStaffType staffType,
                                                        bool fetchTemporalStaff) {
    auto* found = (fetchTemporalStaff ? temporalStaffList : _staffMembers).find(staffType);
    return found ? found->get() : nullptr;
}

house::CEOStaffMember* GameMode_CEOTeam::GetStaffByType(const std::string& staffTypeString) {
    CEOStaffType type = parseEnum<CEOStaffType>(staffTypeString, true).value_or(CEOStaffType::CEO);
    return GetStaffByType(type, false);
}

// Maps quality to steps of 20: 65 gives 3 and 100 gives 5. Staff who exist get at least 1, so
// quality 15 gives 1 rather than 0, and 0 is left to mean that there is no such member or no data.
int GameMode_CEOTeam::GetStaffQuality(CEOStaffType type) {
    house::CEOStaffMember* staff = GetStaffByType(type, false);
    if (!staff || !staff->staffData) return 0;
    return std::max(1, static_cast<int>(std::floor(staff->staffData->quality / 20)));
}

house::CEOStaffMember* GameMode_CEOTeam::GenerateTemporalStaff(CEOStaffType staffType) {
    const std::string typeName = enumName(staffType);
    for (const auto& candidate :
         GameMode_CEOMarket::GetFreeStaff(staffType, DB::DAO::Ceo_List_HousesTeams->getByid(5))) {
        if (!candidate || candidate->type.str() != typeName) continue;
        // Passing false skips the challenges, the analytics and the entry in _staffMembers. The
        // mission hooks and the hired event still run.
        house::CEOStaffMember* staff = HireStaff(candidate, false);
        // A failure ends the search; further candidates are not tried.
        if (!staff) return nullptr;
        staff->isTemporalStaff = true;
        temporalStaffList.set(staffType, staff);
        return staff;
    }
    return nullptr;
}

house::CEOStaffMember* GameMode_CEOTeam::HireStaff(const DB::CCeo_Staff_StatePtr& staffState,
                                                   bool addToTeam) {
    if (!staffState) {
        engine::Log::error("HireStaff CCeo_Staff_State NULL");
        return nullptr;
    }
    const std::string typeText = staffState->type.str();
    // The type stays empty if the text does not parse. An empty optional equals no staff type, so
    // no challenge or mission hook fires, and the event further down carries None.
    std::optional<CEOStaffType> type = parseEnum<CEOStaffType>(typeText);
    if (addToTeam) {
        auto& challenges = DB::DAO::List_Challenges_Marvek;
        if (type == CEOStaffType::Coach) completeChallenge(challenges->ACH_HIRE_COACH);
        if (type == CEOStaffType::Marketing) completeChallenge(challenges->ACH_HIRE_MKT);
        if (type == CEOStaffType::Shrink) completeChallenge(challenges->ACH_HIRE_PSICHOLOGYST);
        core::MyAnalytics::LogHireStaffEvent(typeText, static_cast<int>(staffState->quality));
    }

    // Links a staff type to the mission that asks for it and the objective to report. Supporting
    // another hiring mission takes one more row in the table below.
    struct MissionHook {
        CEOStaffType type;
        const char* mission;
        const char* objective;
    };
    static constexpr MissionHook kHooks[] = {
        {CEOStaffType::Coach, "TASK_HIRE_COACH", "EVENT_BUTTON_COACH_HIRED"},
        {CEOStaffType::Shrink, "TASK_HIRE_PSYCHOLOGIST", "EVENT_BUTTON_PSYCHOLOGIST_HIRED"},
        {CEOStaffType::Marketing, "TASK_HIRE_MKT", "EVENT_BUTTON_MKT_HIRED"}};
    for (const MissionHook& hook : kHooks)
        if (type == hook.type && clubStoryPort().isInProgress(hook.mission))
            clubStoryPort().historyAction(hook.objective, 1, true, false);

    // Marks the state as belonging to this club; FireStaff and RemoveTemporaryStaff set the field
    // back to 0.
    staffState->id_team = TeamId();
    house::CEOStaffMember* staff = GenerateStaffMember(staffState->id_staff, addToTeam);
    core::GameMode_EventManager::TriggerEvent(
        CEOStaffHiredFiredEvent(type.value_or(CEOStaffType::None), true));
    if (staff) staff->ManageEvent(std::make_shared<house::TMStaffWorkingIdleEvent>());
    return staff;
}

void GameMode_CEOTeam::FireStaff(const DB::CCeo_Staff_StatePtr& staffState) {
    if (!staffState) {
        engine::Log::error("FireStaff CCeo_Staff_State NULL");
        return;
    }
    CEOStaffType type =
        parseEnum<CEOStaffType>(staffState->type.str(), true).value_or(CEOStaffType::CEO);
    if (house::CEOStaffMember* staff = GetStaffByType(type, false)) {
        // The idle event goes out while the object still exists, since nothing can be sent to it
        // after the destroy call.
        staff->ManageEvent(std::make_shared<house::TMIdleEvent>());
        engine::destroy(&staff->gameObject());
    }
    // The cost is booked as a negative amount, with the state's id as its reference. Without
    // finances the firing still goes ahead.
    if (GameMode_Finances* finances = GameMode_Finances::Get())
        finances->ProcesarMovimientoDeDinero(FinancesType::SalarioEmpleados,
                                             -static_cast<float>(GetFireStaffCost(*staffState)),
                                             std::to_string(staffState->id), false, true);
    else
        engine::Log::warning("FireStaff without finances: the firing cost is not booked");
    staffState->id_team = 0;
    // Removed from the map before the event is triggered, so a listener that looks up this type no
    // longer finds the destroyed member.
    _staffMembers.erase(type);
    core::GameMode_EventManager::TriggerEvent(CEOStaffHiredFiredEvent(type, false));
}

int GameMode_CEOTeam::GetFireStaffCost(const DB::CCeo_Staff_State& staffState) {
    // In single precision 15 x 0.3 is exactly 4.5, which rounds to the even 4.
    float cost = staffState.salary * 0.3f;
    // Rounds to the nearest whole number rather than cutting off: a salary of 12 costs 3.6, which
    // becomes 4.
    return static_cast<int>(std::nearbyint(cost));
}

base::TSResourceEntry GameMode_CEOTeam::GetStaffBonusSprite(CEOStaffType staffType,
                                                            int staffBonusId) {
    std::string type = enumName(staffType);
    for (char& c : type)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The type name is in lower case in the path: a type named Coach with bonus 2 gives
    // StaffSkills/skill_coach_2.
    return {"StaffSkills/skill_" + type + "_" + std::to_string(staffBonusId)};
}

void GameMode_CEOTeam::SendEventToAllStaffMembers(const core::BaseEventPtr& newEvent) {
    // Checked first because the log call dereferences the event.
    if (!newEvent) return;
    logRelay("SendEventToAllStaffMembers -> ", *newEvent);
    for (const auto& [type, staff] : _staffMembers.entries())
        if (staff) staff->ManageEvent(newEvent);
}

// Only releases the state row. Unlike FireStaff it books no cost, triggers no event and does not
// touch the scene object or temporalStaffList.
void GameMode_CEOTeam::RemoveTemporaryStaff(const DB::CCeo_Staff_StatePtr& staffState) {
    if (!staffState) {
        engine::Log::error("RemoveTemporaryStaff CCeo_Staff_State NULL");
        return;
    }
    staffState->id_team = 0;
}

}  // namespace club
