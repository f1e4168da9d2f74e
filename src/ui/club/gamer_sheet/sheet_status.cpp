/*
 * Fills the mood tab and carries out the healing option the player presses. Init finds the
 * member's mood state, draws it and hands each option to one item, which works out its staff,
 * price and time tests once and keeps the results as flags. A press does not test again: it reads
 * those flags through refusal(), then either shows the reason or stops the current task, charges
 * the price and starts the healing task. The tab and its items also report progress to the story
 * missions about an angry gamer.
 */
#include "ui/club/gamer_sheet/sheet_status.h"

#include <cmath>
#include <memory>

#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/house/tm_state_free_day.h"
#include "club/house/tm_state_relax.h"
#include "club/house/tm_state_staff_speech.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/time/schedule_manager.h"
#include "data/club/ceo_history_events.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

namespace {

using club::CEOStaffType;
using club::CEOTimerTask;
using core::LocaleManager;
using Item = UICEOPlayerInfo_StatusHealItem;
using Status = UICEOPlayerInfo_Status;

// Null means either that there is no team or that the team returned nobody for this post.
// IsStaffHired reads null as not hired, while IsStaffAvailable reads it as nobody being busy.
house::CEOStaffMember* staffOf(CEOStaffType type, bool temporary) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->GetStaffByType(type, temporary) : nullptr;
}

// Null without a team or a gamer; Init then falls back to the state read through the DAO.
house::CEOTeamMember* memberOf(const DB::CGamer_Data_CeoPtr& gamer) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team && gamer ? team->GetTeamMemberById(gamer->id.get()) : nullptr;
}

}  // namespace

// --- One option ---

CEOStaffType Item::CalculateStaffType(CEOTimerTask task) {
    // Any other task, including one whose name could not be parsed, needs no particular staff and
    // gets None.
    if (task == CEOTimerTask::INDIVIDUAL_SpeechPsycologist) return CEOStaffType::Shrink;
    if (task == CEOTimerTask::INDIVIDUAL_TalkCEO) return CEOStaffType::CEO;
    return CEOStaffType::None;
}

bool Item::IsStaffHired(CEOTimerTask task) {
    // Only the psychologist counts as hired staff. A talk with the CEO gives false here, so a
    // price set on that option is still charged.
    return task == CEOTimerTask::INDIVIDUAL_SpeechPsycologist &&
           staffOf(CEOStaffType::Shrink, false) != nullptr;
}

// Reads the fields isStaffHired and staffType as well as its argument, so SetHealingMethodInfo
// must set those two first.
bool Item::IsStaffAvailable(CEOTimerTask forTask) const {
    if (forTask == CEOTimerTask::INDIVIDUAL_TalkCEO) {
        house::CEOStaffMember* ceo = staffOf(CEOStaffType::CEO, false);
        return !ceo || !ceo->IsBusy();
    }
    if (isStaffHired) {
        house::CEOStaffMember* shrink = staffOf(CEOStaffType::Shrink, false);
        return !shrink || !shrink->IsBusy();
    }
    // Nobody is hired for the task, so the temporary member of that type decides; without one the
    // option is not held back as busy.
    house::CEOStaffMember* temporary = staffOf(staffType, true);
    return !temporary || !temporary->IsBusy();
}

std::string Item::staffNameKey(CEOStaffType type) {
    switch (type) {
        case CEOStaffType::Coach:
            return "_ui_common_head_coach";
        case CEOStaffType::Marketing:
            return "_ui_common_public_relations";
        case CEOStaffType::Shrink:
            return "_ui_common_psychologist";
        case CEOStaffType::CEO:
            return "_ui_common_ceo";
        case CEOStaffType::None:
            break;
    }
    return {};
}

std::optional<std::string> Item::refusal() const {
    // The order of the tests picks the message when several fail: with too little money and a busy
    // psychologist, the player reads about the money. The texts that name the staff get the name
    // from OnClickHeal.
    if (isHealing) return "_ceo_individual_task_still_doing";
    if (!isMoneyEnough) return "_ui_common_enough_money";
    if (!isStaffAvailable) return "_ceo_individual_task_staff_busy";
    if (!isEnoughTimeMatch) return "_ui_common_enough_time";
    if (!isEnoughTimeEndDay) return "_ui_common_enough_time_end_day";
    if (!isEnoughTimeSponsorEvent) return "_ui_common_enough_time_sponsor_event";
    if (task == CEOTimerTask::INDIVIDUAL_SpeechPsycologist && !isStaffHired)
        return "_ui_ceo_alert_psico_needed";
    return std::nullopt;
}

void Item::SetHealingMethodInfo(house::CEOTeamMember* member, const MoodHealingMethod& option) {
    teamMember = engine::Ref<house::CEOTeamMember>(member);
    moodHealingMethod = option;
    // An option name that matches no task becomes None instead of failing. The three lines after
    // this build on one another: staff type, then hired, then available.
    task = parseEnum<CEOTimerTask>(option.contextual_option).value_or(CEOTimerTask::None);
    staffType = CalculateStaffType(task);
    isStaffHired = IsStaffHired(task);
    isStaffAvailable = IsStaffAvailable(task);
    core::GameMode_DataManager* data = core::DM::Get();
    const float money = data ? data->GetMoney() : 0.0f;
    // A free option passes even with a negative balance, and hired staff cost nothing extra, so
    // the balance doesn't matter for them either.
    isMoneyEnough = money >= static_cast<float>(option.money_option) || option.money_option == 0 ||
                    isStaffHired;
    core::ScheduleManager* schedule = core::ScheduleManager::Instance.get();
    const auto hours = static_cast<float>(option.time_option);
    // Each limit is compared with the whole duration: a 5 hour option needs at least 5 free hours
    // before the match, before dinner and before the sponsor event. Without a schedule the three
    // tests pass.
    isEnoughTimeMatch = !schedule || schedule->GetFreeHoursAvailableUntilNextMatch() >= hours;
    isEnoughTimeEndDay = !schedule || schedule->GetFreeHoursAvailableUntilDinner() >= hours;
    isEnoughTimeSponsorEvent =
        !schedule || schedule->GetFreeHoursAvailableUntilNextSponsorEvent() >= hours;

    setText(healNameText, LocaleManager::getLiteral(option.locale_option));
    // Shows 0 for hired staff, matching OnClickHeal, which charges nothing in that case.
    setText(costText, LocaleManager::formatMoneyShort(
                          isStaffHired ? 0.0f : static_cast<float>(option.money_option), 0));
    // The formatter is given days, so 12 hours go in as 0.5.
    setText(timeText, LocaleManager::formatTimeLeft(hours / 24.0f, true));
    SetPointsHealed(option.value_option);

    const std::string stateName = member ? member->GetCurrentStateName() : std::string();
    isHealing = stateName == house::TMState_FreeDay::Name ||
                stateName == house::TMState_StaffSpeech::Name ||
                stateName == house::TMState_Relax::Name;
    // The button stays pressable even when the option is refused, since the press is what shows
    // the reason. Old listeners go first because the item is filled again and again; with two
    // left, one press would run OnClickHeal twice.
    if (engine::ui::Button* button = useButton.get()) {
        button->setInteractable(true);
        button->onClick.removeAllListeners();
        engine::Ref<Item> self(this);
        button->onClick.addListener([self] {
            if (self) self->OnClickHeal();
        });
    }
    // The same tests as refusal(), written out as one flag for the alert mark. A test added to one
    // must be added to the other, or the mark and the message will disagree.
    const bool clear = isMoneyEnough && isStaffAvailable && isEnoughTimeMatch &&
                       isEnoughTimeEndDay && isEnoughTimeSponsorEvent && !isHealing &&
                       !(task == CEOTimerTask::INDIVIDUAL_SpeechPsycologist && !isStaffHired);
    setShown(alertImage, !clear);
}

void Item::SetPointsHealed(int value) {
    // Splits 100 into equal steps, one for each object. With five objects the step is 20, so a
    // value of 45 lights the first two (20 and 40) and leaves the third, which needs 60, dark. The
    // early return also keeps the division away from zero.
    const int count = static_cast<int>(healPointsGOList.size());
    if (count == 0) return;
    for (int i = 1; i <= count; ++i)
        setShown(healPointsGOList[static_cast<size_t>(i - 1)], value >= i * (100 / count));
}

void Item::OnClickHeal() {
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        if (console->IsActiveTutorial()) return;
    // Empty until SetHealingMethodInfo has run, so a press on an unfilled item does nothing.
    if (!moodHealingMethod) return;
    if (auto message = refusal()) {
        if (GameMode_GUIManager* manager = UI::Get()) {
            // Staff without a name key leave the placeholder blank rather than looking up an empty
            // key.
            const std::string staff = staffNameKey(staffType);
            manager->ShowCEOAlert(
                "",
                LocaleManager::getLiteral(
                    *message, {{"staff_name",
                                staff.empty() ? std::string() : LocaleManager::getLiteral(staff)}}),
                false, nullptr, nullptr);
        }
        return;
    }
    // A local copy, so the price charged and the healing applied come from the same option
    // whatever the calls below set off.
    const MoodHealingMethod option = *moodHealingMethod;
    core::GameMode_Base* mode = core::GM::Get();
    // The stop goes out before ChangeIndividualTask, so it concerns the task the member had and
    // not the one about to begin.
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<core::StopTaskEvent>());
    // The price is passed as a negative amount, a movement out of the club's money.
    if (!isStaffHired)
        if (club::GameMode_Finances* finances = club::GameMode_Finances::Get())
            finances->ProcesarMovimientoDeDinero(club::FinancesType::Entrenamiento,
                                                 -static_cast<float>(option.money_option), "",
                                                 false, true);
    // The duration changes from hours to minutes: an option of 3 hours starts a task of 180.
    if (teamMember)
        teamMember->ChangeIndividualTask(task, static_cast<float>(option.time_option * 60),
                                         static_cast<float>(option.value_option), option.substate);
    // Until the tab fills again the member counts as healing on every option: a second press
    // must not charge again.
    isHealing = true;
    // Each item's refusal() reads its own isHealing, so marking only the pressed one would leave
    // the other options open to a press.
    if (auto* status = gameObject().getComponentInParent<Status>())
        for (const auto& item : status->itemList)
            if (item) item->isHealing = true;
    if (club::GameMode_CEOHistory* story = club::GameMode_CEOHistory::Get();
        story && story->isInProgress(DB::CEOMissions::RESOLVE_ANGRY_3))
        core::GameMode_EventManager::TriggerEvent(club::CEOHistoryActionEvent(
            DB::CEOMissionObjective::EVENT_CONFLICT_RESOLVED, 1, true, false));
}

// --- The tab ---

void Status::Open() {
    UICEOPlayerInfo_PanelBase::Open();
    if (navigationPad) navigationPad->SetConsolePadActive(true);
}

namespace {

// While a gamepad tutorial runs the tab's pad stays off; once none runs it goes on.
engine::Routine tutorialChecker(engine::Ref<UICEOPlayerInfo_Status> panel) {
    co_await engine::nextFrame();
    // The panel is tested again after every wait, since it may be gone by the next frame. The
    // routine ends the first time it finds no tutorial running, so a tutorial that starts later
    // does not turn the pad off here.
    while (panel) {
        ConsolePadNavigation* pad = panel->navigationPad.get();
        ConsoleUIManager* console = ConsoleUIManager::existing();
        if (!console || !console->IsActiveTutorial()) {
            if (pad) pad->SetConsolePadActive(true);
            co_return;
        }
        if (pad) pad->SetConsolePadActive(false);
        co_await engine::nextFrame();
    }
}

}  // namespace

int Status::moodPoints(float value) {
    // The fraction is dropped before counting: 20.9 becomes 20 and gives 1 point, 0.5 becomes 0
    // and gives none. A value of 45 gives 2 for the full twenties and 1 for the remaining 5, so 3.
    const int v = static_cast<int>(value);
    if (v <= 0) return 0;
    return v / 20 + (v % 20 > 0 ? 1 : 0);
}

void Status::Init(DB::CGamer_Data_CeoPtr gamer) {
    UICEOPlayerInfo_PanelBase::Init(std::move(gamer));
    if (!gamerDataCeo) return;
    house::CEOTeamMember* member = memberOf(gamerDataCeo);
    // The live member's state is preferred; the DAO serves a gamer who has no member in the house.
    // This must come before SetMoodInfo, which draws from `state`.
    state = member ? member->MyState()
                   : DB::CCeo_My_TeamMembers_StateDAO::getMemberState(gamerDataCeo->id.get());
    SetMoodInfo(member);
    InitHealItems(member);
}

void Status::onEnable() {
    if (club::GameMode_CEOHistory* story = club::GameMode_CEOHistory::Get();
        story && story->isInProgress(DB::CEOMissions::RESOLVE_ANGRY_2))
        core::GameMode_EventManager::TriggerEvent(club::CEOHistoryActionEvent(
            DB::CEOMissionObjective::EVENT_MEETING_DONE, 1, true, false));
    // Started each time the tab is enabled, because the routine ends by itself once no tutorial
    // runs.
    startRoutine(tutorialChecker(engine::Ref<Status>(this)));
}

void Status::SetMoodInfo(house::CEOTeamMember*) {
    setText(statusText,
            state ? LocaleManager::getLiteral(state->special_mood_locale.str()) : std::string());
    // Reads gamerDataCeo without a test, relying on Init having returned early when there is no
    // gamer. A mood without a sprite hides the image rather than keeping the previous gamer's
    // icon.
    if (statusImage) {
        assets::ResourceHandle* icon =
            house::CEOTeamMember::GetMoodStateSprite(gamerDataCeo->Mood_State.str());
        setShown(statusImage.get(), icon != nullptr);
        if (icon) widgets::setIcon(statusImage.get(), icon->Path());
    }
    // Without a state the strength is 0 and every point is hidden.
    const int points = moodPoints(state ? state->special_mood_value : 0.0f);
    for (size_t i = 0; i < currentStatusPoints.size(); ++i)
        setShown(currentStatusPoints[i], static_cast<int>(i) < points);
}

void Status::InitHealItems(house::CEOTeamMember* member) {
    auto options =
        DB::CCeo_List_Gamer_States_SpecialDAO::GetHealingMethods(gamerDataCeo->Mood_State.str());
    if (!options) return;
    // Options and items are paired by position up to the shorter list, so options beyond the items
    // of the layout are not shown.
    for (size_t i = 0; i < itemList.size() && i < options->size(); ++i)
        if (itemList[i]) itemList[i]->SetHealingMethodInfo(member, (*options)[i]);
}

}  // namespace ui
