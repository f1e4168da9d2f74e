/*
 * Runs one talk with a special character in the office, from the event that names the visitor to
 * the scene's clean-up. InjectValues finds the visitor's story, OnEnter seats the visitor and
 * opens the meeting screen, and the screen's callback hands the chosen option to OnOptionSelected.
 * That applies the answer's two effects and shows a closing message, whose button sends a close
 * event that ManageEvent turns into stopTask. The story and the picked gamer are shared through
 * members, so InjectValues must run before OnEnter, and PrepareEffects before the screen opens.
 * Effects with a duration leave a saved row and a scheduled end behind, which outlast the talk.
 */
#include "club/flow/ceo_state_special_character_visit.h"

#include <memory>
#include <optional>
#include <vector>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/house/staff_events.h"
#include "club/ceo_timer_events.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/visitor_ports.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/house/social_npc_controller.h"
#include "club/market_world_port.h"
#include "core/localization/locale_manager.h"
#include "core/screens/alert_requests.h"
#include "core/screens/dayflow_requests.h"
#include "core/screens/hud_requests.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/special_stories.h"
#include "data/club/structures.h"
#include "data/hub/dao.h"
#include "data/time/calendar_date.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace club {
namespace {

// Member indices count from 1, and both ends are included.
constexpr int kFirstMemberIndex = 1;
constexpr int kLastMemberIndex = 5;

using core::is;

// Null when there is no team or it has no CEO staff member, so callers check the result before
// sending it an event.
house::CEOStaffMember* managerBody() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    return team ? team->GetStaffByType(CEOStaffType::CEO, false) : nullptr;
}

DB::CCeo_List_Special_Characters_EffectsPtr effectById(const DB::DbString& id) {
    return DB::DAO::Ceo_List_Special_Characters_Effects->getByid(id);
}

}  // namespace

// Other event types leave the previous values in place. The character id is stored even for a
// visitor that is not a special character, because OnExit uses it to clear the scene whether or
// not a story was found.
void CEOState_SpecialCharacterVisit::InjectValues(const core::BaseEventPtr& e) {
    if (!is<CEOSpecialCharacterTalkEvent>(e)) return;
    specialCharacterNPC = static_cast<const CEOSpecialCharacterTalkEvent&>(*e).socialNPC;
    VisitorInfo visitor = visitorsPort().describe(specialCharacterNPC);
    specialCharacterId = visitor.characterId;
    if (visitor.isSpecialCharacter) {
        storyData = DB::DAO::Ceo_List_Special_Characters_Histories->getByid(
            visitor.specialCharacterStoryId);
    } else {
        engine::Log::error(
            "Trying to get special character story from a non-special character NPC");
        // An earlier visitor's story is not told again.
        storyData = nullptr;
    }
}

// Sets the scene before it checks for a story, so a visit without one still passes through the
// office and is undone by the same OnExit. The display name stays empty when the story or its
// owner is not found.
void CEOState_SpecialCharacterVisit::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    lockCamera();
    visitorsPort().moveCameraToOffice();
    visitorsPort().seatVisitorInOffice(specialCharacterNPC);
    auto character =
        storyData ? DB::DAO::Ceo_List_Special_Characters->getByid(storyData->owner_id) : nullptr;
    std::string displayName =
        character ? core::LocaleManager::getLiteral(character->name_locale.str()) : "";
    // Puts the manager's body into the talk; OnExit sends the matching stop event.
    if (house::CEOStaffMember* ceo = managerBody())
        ceo->ManageEvent(std::make_shared<CEOSpecialCharacterTalkEvent>());
    else
        engine::Log::error("NO CEO Found on CEO_SpecialCharacterVisit");
    // Has to come before the request below, which takes randomGamerDataCEO as it is at that
    // moment.
    PrepareEffects();
    if (!storyData) {
        // Nothing to talk about: the visit ends.
        engine::Log::warning("A special character's talk started without a story");
        stopTask();
        return;
    }
    // The answer comes back later through the callback, which holds this object, so the state must
    // still exist when the player picks an option.
    core::screens().open(core::StoryMeetingRequest{
        storyData->dialogue_player.str(), storyData->dialogue_npc.str(),
        storyData->answer_locale_1.str(), storyData->answer_locale_2.str(), randomGamerDataCEO,
        displayName, specialCharacterNPC, [this](int option) { OnOptionSelected(option); }});
}

void CEOState_SpecialCharacterVisit::PrepareEffects() {
    // Cleared first, so that a club without members does not keep the gamer of an earlier visit.
    randomGamerDataCEO = nullptr;
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    if (!team) return;
    // The upper bound of Range is left out of the draw, hence the + 1 to make index 5 possible.
    int drawn = engine::Random::Range(kFirstMemberIndex, kLastMemberIndex + 1);
    house::CEOTeamMember* member = team->GetTeamMemberByIndex(drawn);
    // Falls back to the lowest filled index when the drawn one is empty: with members at 2 and 5
    // and a draw of 4, the loop tries 1, then stops at 2. A successful draw skips the loop.
    for (int index = kFirstMemberIndex; !member && index <= kLastMemberIndex; ++index)
        member = team->GetTeamMemberByIndex(index);
    if (member) randomGamerDataCEO = member->GamerDataCEO;
}

// Option 0 takes the first answer's effects and text; every other value takes the second's. Effect
// a is resolved before effect b, and an id that finds no effect is skipped by ResolveAction.
void CEOState_SpecialCharacterVisit::OnOptionSelected(int option) {
    if (!storyData) return;
    const bool first = option == 0;
    ResolveAction(effectById(first ? storyData->result_1a : storyData->result_2a));
    ResolveAction(effectById(first ? storyData->result_1b : storyData->result_2b));
    // The state's own pointer keeps the gamer's data, so the message can still name a gamer whom
    // one of the effects has just released. The name is empty when no gamer was picked.
    const std::string name =
        randomGamerDataCEO ? DB::CGamer_Data_CeoDAO::GetName(*randomGamerDataCEO) : "";
    ShowActionEffect(core::LocaleManager::getLiteral(
        (first ? storyData->result_locale_1 : storyData->result_locale_2).str(),
        {{"gamer_name", name}}));
    // The mission is completed only while it is in progress, so later visits do not complete it
    // again.
    GameMode_CEOHistory* story = GameMode_CEOHistory::Get();
    if (story && story->isInProgress(DB::CEOMissions::TASK_SPECIAL_CHARACTER_1))
        story->completeMission(DB::CEOMissions::TASK_SPECIAL_CHARACTER_1);
}

// Applies one effect. Money, followers, a broken structure and a leaving gamer take effect at
// once, while types without their own case only start a timed period.
void CEOState_SpecialCharacterVisit::ResolveAction(
    const DB::CCeo_List_Special_Characters_EffectsPtr& effect) {
    if (!effect) return;
    using Type = DB::SpecialCharacterEffectType;
    std::optional<Type> type = DB::CCeo_List_Special_Characters_EffectsDAO::typeOf(*effect);
    if (!type) {
        engine::Log::warning("Special character effect " + effect->id.str() +
                             " has an unknown type: " + effect->effect_type.str());
        return;
    }
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    switch (*type) {
        case Type::BROKEN_STRUCTURE:
            DB::CCeo_StructuresDAO::BreakStructure(nullptr);
            break;
        // Releases the same gamer that was passed to the meeting screen, then asks for the team
        // view to be refreshed. Nothing happens when PrepareEffects found nobody.
        case Type::GAMER_OUT:
            if (team && randomGamerDataCEO) {
                team->FreeGamerFromTeam(randomGamerDataCEO);
                core::GameMode_EventManager::TriggerEvent(
                    CEORefreshGUIEvent(ui::GUIType::CEO_TEAM));
            }
            break;
        // The catalog amount is stored without direction and the type gives the sign: an amount of
        // 500 is booked as -500 for MONEY_PAY and as 500 for MONEY_INCOME.
        case Type::MONEY_PAY:
        case Type::MONEY_INCOME:
            if (GameMode_Finances* finances = GameMode_Finances::Get())
                finances->ProcesarMovimientoDeDinero(
                    FinancesType::SpecialCharacters,
                    *type == Type::MONEY_PAY ? -effect->amount : effect->amount, "", false, true);
            break;
        case Type::FOLLOWERS_LOSE:
        case Type::FOLLOWERS_GAIN:
            if (team) {
                // The amount is cut to a whole number before it is added or subtracted: 120.7
                // changes the follower count by 120.
                int change = static_cast<int>(effect->amount);
                team->TeamFollowers(team->TeamFollowers() +
                                    (*type == Type::FOLLOWERS_LOSE ? -change : change));
            }
            break;
        // Without a positive duration such an effect does nothing here.
        default:
            if (effect->duration > 0) startEffectPeriod(*effect);
            break;
    }
}

// Starts the effect's period, or restarts it if it is already running. There is one state row per
// effect id, so a second start moves the same row's times instead of adding another period.
void CEOState_SpecialCharacterVisit::startEffectPeriod(
    const DB::CCeo_List_Special_Characters_Effects& effect) {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    if (!clock) return;
    auto& states = DB::DAO::Ceo_Special_Characters_Effects_State;
    auto row = states->getByid(effect.id);
    if (!row) {
        row = std::make_shared<DB::CCeo_Special_Characters_Effects_State>();
        row->id = effect.id;
        states->save(row, true);
    }
    const float now = clock->GetTime();
    row->startTime = now;
    // Duration is in hours and the clock counts days: 36 hours from 10.25 end at 11.75.
    row->endTime = now + effect.duration / 24.0f;
    // A restarted period ends at its new end only.
    const std::vector<core::CalendarDatePtr> pending = clock->FutureCalendars;
    // The loop walks a copy of the calendar because ClearEvent changes the real list. Both the
    // event type and the effect id must match, so the ends of other running effects stay
    // scheduled.
    for (const core::CalendarDatePtr& entry : pending)
        if (entry && entry->eventType == core::CalendarDateType::CEO_SPECIAL_CHARACTER_EFFECT_END &&
            entry->extraId == effect.id.str())
            clock->ClearEvent(entry);
    // The effect id travels as the entry's extra id, which is what the loop above matches on at
    // the next restart.
    clock->ScheduleEvent(std::make_shared<core::CalendarDate>(
        core::ScheduleManager::GetTimeToDate(row->endTime),
        core::CalendarDateType::CEO_SPECIAL_CHARACTER_EFFECT_END, effect.id.str(), 1));
    if (core::screens().isOpen(ui::GUIType::HUD_CEO))
        core::screens().open(core::HudRefreshRequest{});
    core::GameMode_EventManager::TriggerEvent(CEOTaskRefreshBonusesEvent());
}

// The alert has an empty title, and its button leads to OnFinishButtonClicked.
void CEOState_SpecialCharacterVisit::ShowActionEffect(const std::string& text) {
    core::screens().open(
        core::AlertRequest{"", text, false, [this](bool ok) { OnFinishButtonClicked(ok); }});
}

void CEOState_SpecialCharacterVisit::OnFinishButtonClicked(bool) {
    // An answer that comes after the talk was left has nothing to close.
    if (!controller || controller->CurrentStateName() != Name) return;
    // Goes through the controller as an ordinary close event, the one ManageEvent answers by
    // ending the task.
    sendToController(std::make_shared<core::ClickedCloseEvent>(false));
}

void CEOState_SpecialCharacterVisit::ManageEvent(const core::BaseEventPtr& e) {
    if (is<core::ClickedCloseEvent>(e)) stopTask();
}

// Undoes what OnEnter set up. specialCharacterId must still hold its value after Reset, because
// the next line needs it to remove the right visitor; a Reset that cleared it would break that.
void CEOState_SpecialCharacterVisit::OnExit() {
    Reset();
    marketWorldPort().CleanNPCFromScene(specialCharacterId);
    core::screens().close(ui::GUIType::CEO_OFFICE_MEETING);
    unlockCamera();
    flowPort().defaultLocation();
    if (house::CEOStaffMember* ceo = managerBody())
        ceo->ManageEvent(std::make_shared<house::TMStopTeamTaskEvent>());
}

}  // namespace club
