/*
 * Keeps a member's mood, health and relationship, and carries out the diet, individual tasks and
 * gift requests that act on them. Mood lives in GamerDataCEO, while health, relationship, task and
 * gift flags live in the row given by MyState; when the holder is null, reads give 0 and writes do
 * nothing. The setters clamp to 0 to 100 and keep the change that really took place in the
 * matching last-delta field. Changes of task and the end of a discussion go through ManageEvent,
 * so they follow the same routing as other orders.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "base/club/ceo_flow_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_timer.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/alert_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/food_talents.h"
#include "data/club/condition_chances.h"
#include "data/club/member_state.h"
#include "data/club/member_transform.h"
#include "data/league/mail_templates.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace house {

using club::CEOTimerTask;

namespace {

float percent(float value) {
    return std::clamp(value, 0.0f, 100.0f);
}

// A float as the log shows it: no trailing zeros.
std::string shortText(float value) {
    // std::to_string gives six decimals: "12.500000" becomes "12.5", and "100.000000" becomes
    // "100." and then loses its point. The search stops at the point, so the zeros of 100 itself
    // stay.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

// ---------------------------------------------------------------- values

float CEOTeamMember::Mood() const {
    return GamerDataCEO ? GamerDataCEO->Mood : 0;
}

void CEOTeamMember::setMood(float value) {
    if (!GamerDataCEO) return;
    float old = GamerDataCEO->Mood;
    GamerDataCEO->Mood = percent(value);
    // The delta is taken after clamping: adding 10 to a mood of 95 stores 100 and a delta of 5.
    _lastDeltaMood = GamerDataCEO->Mood - old;
}

float CEOTeamMember::Health() {
    auto state = MyState();
    return state ? state->health : 0;
}

void CEOTeamMember::setHealth(float value) {
    auto state = MyState();
    if (!state) return;
    float old = state->health;
    engine::Log::info("SET HEALTH: " + shortText(value));
    state->health = percent(value);
    _lastDeltaHealth = state->health - old;
    // Health at 0 makes the member sick, but only once the history exists and has this block
    // unlocked. The test looks at the stored value, so a further call that leaves health at 0 asks
    // for the sick state again.
    if (state->health <= 0 && club::GameMode_CEOHistory::Get() &&
        club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::HUD_HOUSE_2_INIT))
        changeToSpecialMoodState(MoodState::Sick, 100, true, "", false, true);
}

float CEOTeamMember::GamerRelationship() {
    auto state = MyState();
    return state ? state->ceo_relationship : 0;
}

void CEOTeamMember::setGamerRelationship(float value) {
    auto state = MyState();
    if (!state) return;
    float old = state->ceo_relationship;
    state->ceo_relationship = percent(value);
    _lastDeltaRelationship = state->ceo_relationship - old;
}

void CEOTeamMember::setMood_Historial(float value) {
    float old = Mood_Historial();
    ClubMember::setMood_Historial(value);
    // Read back through the getter, so the delta reflects what the base class really stored, not
    // the value asked for.
    _lastDeltaMood_Historial = Mood_Historial() - old;
}

float CEOTeamMember::ReturnTime() const {
    return transformSaveState ? transformSaveState->ReturnTime : 0;
}

void CEOTeamMember::setReturnTime(float value) {
    if (transformSaveState) transformSaveState->ReturnTime = value;
}

void CEOTeamMember::RefreshMoodHistorial(
    const std::shared_ptr<DB::CCeo_List_Gamer_State_History>& history) {
    if (history) setMood_Historial(Mood_Historial() + static_cast<float>(history->experience));
}

// ---------------------------------------------------------------- diet and tasks

float CEOTeamMember::ProcessDiet() {
    // The three meals are summed first and applied once, so clamping acts on the day's total. From
    // a mood of 95, meals of +10 and -8 give 97; applied one by one they would give 100 and then
    // 92. The last deltas likewise cover the whole day.
    float mood = 0, health = 0, cost = 0;
    for (DB::FoodTime time : {DB::FoodTime::Morning, DB::FoodTime::Midday, DB::FoodTime::Evening}) {
        auto food = DB::CCeo_List_Team_FoodDAO::GetFood(idNPC, time);
        // A meal with no food set adds nothing to mood, health or cost.
        if (!food) continue;
        mood += static_cast<float>(food->mood);
        health += static_cast<float>(food->healt);
        cost += static_cast<float>(food->cost);
    }
    setMood(Mood() + mood);
    setHealth(Health() + health);
    // The cost is only returned; charging it is left to the caller.
    return cost;
}

void CEOTeamMember::ChangeIndividualTask(club::CEOTimerTask newTask, float duration, float value,
                                         const std::string& substate) {
    // The task is recorded whatever the member is doing. Only a member in SpecialMoodDisobeing or
    // OfficeMeeting is also moved at once; in other states the method ends after the bookkeeping.
    storedNextIndividualTask = newTask;
    if (auto state = MyState()) {
        // Total and remaining time start equal, so the task begins with its full duration ahead.
        state->individual_total_time = duration;
        state->individual_remaining_time = duration;
        state->individual_task = enumName(newTask);
        state->individual_task_heal_value = value;
    }
    std::string current = GetCurrentStateName();
    if (current != "SpecialMoodDisobeing" && current != "OfficeMeeting") return;

    core::BaseEventPtr order;
    switch (newTask) {
        case club::CEOTimerTask::INDIVIDUAL_OutHouse: {
            auto freeDay = std::make_shared<TMFreeDayEvent>();
            freeDay->substate = substate;
            order = freeDay;
            break;
        }
        case club::CEOTimerTask::INDIVIDUAL_GoToFisio:
            // The physio case builds no order: it asks the player's controller to show the physio
            // screen for this member, and the member only receives the stop event below.
            if (auto* controller = club::PlayerControllerCEO::Current())
                controller->ManageEvent(std::make_shared<club::CEOShowTMGUIEvent>(
                    ui::GUIType::CEO_FISIO, GetId(), ui::GUIType::NONE, true));
            break;
        case club::CEOTimerTask::INDIVIDUAL_SpeechPsycologist:
            order = std::make_shared<TMStaffSpeechEvent>(club::CEOStaffType::Shrink);
            break;
        case club::CEOTimerTask::INDIVIDUAL_TalkCEO:
            order = std::make_shared<TMStaffSpeechEvent>(club::CEOStaffType::CEO);
            break;
        case club::CEOTimerTask::INDIVIDUAL_Relax: {
            auto relax = std::make_shared<TMRelaxEvent>();
            relax->substate = substate;
            order = relax;
            break;
        }
        default:
            engine::Log::error("unhandled task: " + enumName(newTask));
            break;
    }
    // The stop goes first, so the state being left can react to it before the new order replaces
    // that state. It is sent even when no order was built.
    ManageEvent(std::make_shared<TMStopTeamTaskEvent>());
    if (order) ManageEvent(order);
}

void CEOTeamMember::StoreNextIndividualTask_OLD(club::CEOTimerTask task) {
    engine::Log::warning("EN Periodo de deprecacion");
    storedNextIndividualTask = task;
}

void CEOTeamMember::clearDiscussion() {
    if (auto state = MyState()) {
        // The conflict fields are reset before the forced move to Idle, because ManageEvent ends
        // with StoreSave. The individual task is restored last; done earlier, the forced stop
        // would come on top of it.
        state->conflict_start_date = 0;
        state->pending_conflict = false;
        state->pending_office = false;
    }
    ManageEvent(std::make_shared<TMForceStopeEvent>());
    if (auto* timer = club::GameMode_CEOTimer::Get()) timer->RestoreIndividualTask(*this);
}

// ---------------------------------------------------------------- gifts

bool CEOTeamMember::IsWaitingForGift() {
    auto state = MyState();
    // Both flags are needed: a gift request counts as waiting only while the office visit is
    // pending too.
    return state && state->waiting_for_gift && state->pending_office;
}

void CEOTeamMember::turnAngryAboutGift() {
    // The upper bound of the integer Range is exclusive, so the text key ends in 01, 02 or 03.
    changeToSpecialMoodState(
        MoodState::Angry, 100, false,
        "_ceo_mail_gamer_special_gif_angry_0" + std::to_string(engine::Random::Range(1, 4)), false,
        true);
}

void CEOTeamMember::ResolveGiftAsk(const DB::CTemplate_KYN_Mails_Special_GifsPtr& gift,
                                   bool accepted) {
    // With no gift the cost is 0, and with no data manager the money is 0, so then any price other
    // than zero counts as too expensive.
    float cost = gift ? gift->base_cost : 0;
    core::GameMode_DataManager* data = core::DM::Get();
    float money = data ? data->GetMoney() : 0;
    // The size of the price is compared, in line with the payment below: a price of -500 needs 500
    // in the club and is booked as -500, just like a price of 500.
    if (std::fabs(cost) > money) {
        core::screens().open(core::AlertRequest{"", "_ui_common_enough_money", false, nullptr});
        turnAngryAboutGift();
    } else if (accepted) {
        // A gift never credits the club: a negative price is paid as its size.
        if (auto* finances = club::GameMode_Finances::Get())
            finances->ProcesarMovimientoDeDinero(club::FinancesType::All, -std::fabs(cost),
                                                 std::to_string(idNPC), false, true);
    } else {
        turnAngryAboutGift();
    }
    if (auto state = MyState()) {
        // Clearing this flag alone makes IsWaitingForGift false, whatever pending_office holds.
        state->waiting_for_gift = false;
        state->ask_gift_date = -1;
    }
    RemoveStatusInfo(GamerStatusInfo::Waiting_ceo_talk);
}

}  // namespace house
