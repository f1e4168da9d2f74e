/*
 * Drives the widget that floats over each room: its value bar, level, bonus, and the signs for
 * broken, locked, tired or unscouted rooms. Init draws the whole state once and subscribes to the
 * event bus; after that each handler redraws only the part its event touches. The base class holds
 * the drawing rules, and the room classes at the end supply the amount and level it draws. The
 * timer's current task decides which room looks in use. Presses are passed on to the room, and
 * onDestroy ends the subscriptions.
 */
#include "ui/club/overlays/room_task_widgets.h"

#include <cmath>
#include <memory>
#include <string>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/house/game_prop_base.h"
#include "base/ui/gui_type.h"
#include "base/util/enum_util.h"
#include "club/ceo_timer_events.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/sound/sound_manager.h"
#include "data/catalogs/missions.h"
#include "data/club/ceo_history_events.h"
#include "data/club/structures.h"
#include "data/club/team_tasks.h"
#include "data/house/house_structure_events.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/hud/hud_next_match.h"

namespace ui {

using club::CEOTimerTask;
using club::CoreValues;
using DB::CEOHistoryBlock;
using Events = core::GameMode_EventManager;
using Widget = UIContextualTaskBase;

namespace {

// The widget's object references are optional: this helper and the three below skip an empty one,
// so callers need no test of their own.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void setElementActive(const engine::Ref<engine::ui::Image>& image, bool active) {
    if (image) image->gameObject().setActive(active);
}

void setFill(const engine::Ref<engine::ui::Image>& image, float fill) {
    if (image) image->setFillAmount(fill);
}

void setLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

club::GameMode_CEOTeam* team() {
    return club::GameMode_CEOTeam::Get();
}

float teamEnergy() {
    club::GameMode_CEOTeam* club = team();
    return club ? club->TeamEnergy() : 0;
}

// Falls back to None when there is no timer.
CEOTimerTask currentTask() {
    club::GameMode_CEOTimer* timer = club::GameMode_CEOTimer::Get();
    return timer ? timer->getCurrentTimerTask() : CEOTimerTask::None;
}

void playGuiSound(const char* clip) {
    if (core::SoundManager* sounds = core::SoundManager::Instance())
        sounds->PlaySound2D(clip, core::SoundManager_SoundLayer::GuiFx);
}

// The story block that unlocks a task's preset; NONE for a task without one.
CEOHistoryBlock presetBlockOf(CEOTimerTask task) {
    switch (task) {
        case CEOTimerTask::TeamIniciative:
            return CEOHistoryBlock::HUD_PRESSET_INICIATIVE;
        case CEOTimerTask::TeamHype:
            return CEOHistoryBlock::HUD_PRESSET_HYPE;
        case CEOTimerTask::TeamRest:
            return CEOHistoryBlock::HUD_PRESSET_REST;
        case CEOTimerTask::TeamScouting:
            return CEOHistoryBlock::HUD_PRESSET_SCOUTING;
        case CEOTimerTask::TeamTraining:
            return CEOHistoryBlock::HUD_PRESSET_TRAIN;
        // presetLocked and onHistoryBlockUnlock both read NONE as "no preset", so a task outside
        // this list is not held back by the story.
        default:
            return CEOHistoryBlock::NONE;
    }
}

// The team-task row whose bonus a club value shows.
const char* bonusTaskOf(CoreValues value) {
    switch (value) {
        case CoreValues::Initiative:
            return "team_analisys";
        case CoreValues::Hype:
            return "team_marketing";
        case CoreValues::Training:
            return "team_communication";
        case CoreValues::Relax:
            return "team_rest";
        case CoreValues::Scouting:
            return "team_scouting";
    }
    // Reached only by a value outside the cases above, which then shows the rest task's bonus.
    return "team_rest";
}

bool structureBreakUnlocked() {
    return club::GameMode_CEOHistory::isHistoryBlockUnlocked(CEOHistoryBlock::STRUCTURE_BREAK);
}

}  // namespace

// Can be null. Callers then treat the room as having no structure: level 0 and not broken.
DB::CCeo_List_Team_TasksPtr Widget::structureRow() const {
    return club::GameMode_CEOTimer::convertTimerTaskToTaskDB(GetThisTaskTimerTask());
}

// Locked needs both a preset block for the task and that block still being closed in the story.
bool Widget::presetLocked() const {
    CEOHistoryBlock block = presetBlockOf(GetThisTaskTimerTask());
    return block != CEOHistoryBlock::NONE &&
           !club::GameMode_CEOHistory::isHistoryBlockUnlocked(block);
}

void Widget::writeStructureLevel() {
    DB::CCeo_List_Team_TasksPtr row = structureRow();
    int level = row ? DB::CCeo_StructuresDAO::calculeTotalStructureLevel(row->id.str()) : 0;
    setLabel(structureLevelText, core::LocaleManager::formatNumber(level));
}

// Draws everything from current state, so it relies on no earlier event. The info box is hidden
// while FillInfo writes it and shown again afterwards. It can run more than once, because listen()
// guards itself and the button's listeners are cleared first.
void Widget::Init() {
    shouldUpdateFillAmount = true;
    UpdateCoreValue(true);
    AnimateOut();
    FillInfo();
    AnimateIn();
    listen();
    if (brokenButton) {
        // Clearing first keeps a second Init from stacking a second listener, which would send the
        // structures event twice for one press. The listener holds a Ref and tests it, so a press
        // after the widget is gone does nothing.
        brokenButton->onClick.removeAllListeners();
        brokenButton->onClick.addListener([self = engine::Ref<Widget>(this)] {
            if (self) self->onClickBroken();
        });
    }
    setActive(noEnergyGO, false);
    RefreshScoutedGO();
    if (contextGO && presetLocked()) contextGO->setActive(false);
    if (structureBreakUnlocked()) {
        setActive(structureUpgradeGO, true);
        writeStructureLevel();
    } else {
        setActive(structureUpgradeGO, false);
    }
    checkFullBarGO();
    DB::CCeo_List_Team_TasksPtr row = structureRow();
    bool broken = row && DB::CCeo_StructuresDAO::IsStructureBroken(*row);
    if (isSleep()) {
        // In the sleep room contextGO follows the broken state alone, overriding what the preset
        // test above left.
        setActive(contextGO, broken);
        setActive(brokenPanel, broken);
    } else if (!fillingArrows.empty() && fillingArrows.front()) {
        // The arrows are switched as a group through the parent of the first one. This must be set
        // before setUsing and setNotUsing below, which toggle that parent.
        engine::Transform* parent = fillingArrows.front()->transform().parent();
        arrowsParent = parent ? engine::Ref<engine::GameObject>(&parent->gameObject()) : nullptr;
    }
    if (broken)
        showBrokenPanel();
    else
        hideBrokenPanel();
    setActive(scoutingLockedHistoryGO, false);
    RefreshBonuses();
    // Start from the idle look, then switch if this room's task is already running: the task event
    // only reports changes, so a widget built in mid-task would otherwise stay idle.
    setNotUsing();
    if (currentTask() == GetThisTaskTimerTask()) setUsing();
}

void Widget::DisplayInfo() {
    FillInfo();
    AnimateIn();
}

void Widget::HideInfo() {
    AnimateOut();
}

// Refills the info before showing it, so a locked widget starts with current values.
void Widget::Lock() {
    FillInfo();
    AnimateIn();
    isLocked = true;
}

void Widget::Unlock() {
    isLocked = false;
    AnimateOut();
}

void Widget::AnimateIn() {
    setActive(infoContainer, true);
}

void Widget::AnimateOut() {
    setActive(infoContainer, false);
}

// The texts are rewritten on each call, but the bar moves only when shouldUpdateFillAmount is set
// or the caller forces it. Both bar images get the same fill, so swapping them between idle and in
// use does not make the bar jump.
void Widget::UpdateCoreValue(bool forceFillAmount) {
    if (shouldUpdateFillAmount || forceFillAmount) {
        float fill = calculeBarFill();
        setFill(filledImage, fill);
        setFill(fillingImage, fill);
    }
    // Rounded to the nearest whole number, not cut: 41.6 shows as 42.
    setLabel(valueText, std::to_string(std::lrint(GetThisTaskCoreValueAmount())));
    setLabel(levelText, core::LocaleManager::formatNumber(GetThisTaskLevelAmount()));
    checkFullBarGO();
}

// The bar shows progress inside the current hundred: an amount of 250 gives fmod 50 and a fill of
// 0.5. Scouting from 300 and Relax from 100 are pinned to 1, since the remainder at exactly 300 or
// 100 is 0 and would draw a full value as empty. Values without a cap do wrap: Hype at 300 draws
// an empty bar.
float Widget::calculeBarFill() const {
    float amount = GetThisTaskCoreValueAmount();
    CoreValues value = GetThisTaskCoreValue();
    if ((value == CoreValues::Scouting && amount >= 300) ||
        (value == CoreValues::Relax && amount >= 100))
        return 1;
    return std::fmod(amount, 100.0f) / 100.0f;
}

// Uses the same caps as calculeBarFill, so the full-bar sign appears exactly when the fill is
// pinned to 1. Change both together.
void Widget::checkFullBarGO() {
    float amount = GetThisTaskCoreValueAmount();
    CoreValues value = GetThisTaskCoreValue();
    bool full = (value == CoreValues::Scouting && amount >= 300) ||
                (value == CoreValues::Relax && amount >= 100);
    setActive(fullBarGO, full);
    // A widget without the low-energy object stops here and leaves its tired icons as they are.
    if (!lowEnergyGo) return;
    bool low = amount < kLowEnergy;
    lowEnergyGo->setActive(low);
    // The two icons swap: one shows below kLowEnergy, the other from that value up.
    setActive(iconTiredNormal, low);
    setActive(iconTiredGrey, !low);
}

// The sign makes sense only in rooms that define a scouting rule. One that has the object without
// a rule logs an error and hides it, rather than showing a sign that nothing would clear.
void Widget::RefreshScoutedGO() {
    if (!notScoutedGO) return;
    if (!hasScoutedRule()) {
        engine::Log::error(
            "3D task has a NotScouted GUI reference but its behaviour is not defined. Disabling "
            "it");
        notScoutedGO->setActive(false);
        return;
    }
    notScoutedGO->setActive(!isScouted());
}

// Adapter for the event bus: the event's content is not used, since the state is read again from
// the team.
void Widget::RefreshScoutedGO(club::CEOScoutingLvlChangeEvent&) {
    RefreshScoutedGO();
}

// Keeps the status in bonusStatus and draws the image from it, using the task row that matches
// this room's club value.
void Widget::RefreshBonuses() {
    bonusStatus = DB::CCeo_Special_Characters_Effects_StateDAO::GetTotalBonusMultiplierToTaskStatus(
        bonusTaskOf(GetThisTaskCoreValue()));
    SetBonusImage(bonusStatus);
}

// In the sleep room contextGO is visible only while the structure is broken, so it is switched
// along with the panel here and in hideBrokenPanel. In other rooms contextGO belongs to the preset
// rule and is left alone.
void Widget::showBrokenPanel() {
    setActive(brokenPanel, true);
    engine::Log::info("THISTASKTIMERTASK = " + enumName(GetThisTaskTimerTask()));
    if (isSleep()) setActive(contextGO, true);
}

void Widget::hideBrokenPanel() {
    setActive(brokenPanel, false);
    if (isSleep()) setActive(contextGO, false);
}

// Shows the running look: arrows on, stroke off, and the filling image in place of the filled one.
// The sleep room has no such look and returns early. The sound plays on each call, including the
// one from Init when the task is already running.
void Widget::setUsing() {
    if (isSleep()) return;
    setActive(strokeGO, false);
    setActive(arrowsParent, true);
    playGuiSound(kUsingSound);
    setElementActive(filledImage, false);
    setElementActive(fillingImage, true);
}

// Exact reverse of setUsing, without a sound. An object added to one must be added to the other,
// or it keeps its old state after a task change.
void Widget::setNotUsing() {
    if (isSleep()) return;
    setActive(strokeGO, true);
    setActive(arrowsParent, false);
    setElementActive(filledImage, true);
    setElementActive(fillingImage, false);
}

// The press goes to the room as a press on its click box would, so the room's own rules (locked by
// the story, not interactable, the camera moving) hold for its widget too.
void Widget::onPointerClick(engine::ui::PointerEventData& data) {
    if (data.button != engine::ui::PointerButton::Left) return;
    house::GamePropBase* prop = room.get();
    engine::BoxCollider* box = prop ? prop->GetClickCollider() : nullptr;
    if (!box) return;
    // A disabled or inactive click box means the room does not take presses now, so the press is
    // answered with the locked sign and not passed on.
    if (!box->enabled() || !box->gameObject().activeInHierarchy()) {
        showLockedSign();
        return;
    }
    // The box's center is in its own local space and must be turned into a world point. For an
    // unscaled, unrotated box at (10, 0, 5) with center (0, 1, 0), the room receives (10, 1, 5).
    // The last argument is the pointer's screen position with z set to 0.
    prop->OnClicked(box, box->transform().transformPoint(box->center),
                    {data.position.x, data.position.y, 0});
}

void Widget::showLockedSign() {
    if (!lockedByStoryGO) return;
    // The sound plays only when the sign was hidden. Pressing again while it is up restarts the
    // countdown in silence.
    if (!lockedByStoryGO->activeSelf()) playGuiSound(kNoEnergySound);
    lockedByStoryGO->setActive(true);
    lockedSignLeft_ = kLockedSignSeconds;
}

// Counts the locked sign down and hides it once, on the frame where the time runs out; at zero or
// below it idles. Unscaled time lets the countdown go on when game time is slowed or paused.
void Widget::update() {
    if (lockedSignLeft_ <= 0) return;
    lockedSignLeft_ -= engine::Time::unscaledDeltaTime();
    if (lockedSignLeft_ <= 0) setActive(lockedByStoryGO, false);
}

void Widget::onClickBroken() {
    // The tab is a shared static, set before the event goes out so that it is already in place
    // when the structures screen is requested.
    ClubScreenTabs::infoHouse = InfoHouseTabType::UPGRADES;
    core::GameMode_Base* mode = core::GM::Get();
    if (club::PlayerControllerCEO* controller = mode ? mode->PlayerCEO() : nullptr)
        controller->ManageEvent(
            std::make_shared<club::CEOShowGenericGUIEvent>(GUIType::CEO_STRUCTURES));
}

// ---------------------------------------------------------------- bus events

void Widget::OnCoreValueChanged(club::CEOCoreValueChangedEvent& e) {
    // The event reaches the widgets of all rooms, so each redraws only for its own value. The bar
    // is not forced here and obeys shouldUpdateFillAmount.
    if (HasMyCoreValueChanged(e.coreValue)) {
        UpdateCoreValue(false);
        FillInfoEffects();
    }
    // The rest of the handler concerns energy running out under the task in progress. Energy
    // travels as the Relax value, so other values, and rooms whose task is not running, stop here.
    if (e.coreValue != CoreValues::Relax || currentTask() != GetThisTaskTimerTask()) return;
    if (teamEnergy() > 0) return;
    // The activeSelf test makes the sound play once when energy reaches 0, not again for each
    // later change while the sign is still up.
    if (noEnergyGO && !noEnergyGO->activeSelf()) {
        playGuiSound(kNoEnergySound);
        noEnergyGO->setActive(true);
    }
    if (arrowsParent && arrowsParent->activeSelf()) arrowsParent->setActive(false);
}

// Sent for any structure; only the room whose timer task matches the event's row rewrites its
// level.
void Widget::OnStructureLevelUpEvent(house::CEOStructureLevelUpEvent& e) {
    if (e.teamTask &&
        club::GameMode_CEOTimer::convertTeamtaskDBToTimerTask(e.teamTask) == GetThisTaskTimerTask())
        writeStructureLevel();
}

// An event without a row, or for another room's row, is ignored. The broken flag comes from the
// event itself, while Init asks the database.
void Widget::OnStructureStateChanged(house::CEOStructureChangeStateEvent& e) {
    if (!e.teamTask ||
        club::GameMode_CEOTimer::convertTeamtaskDBToTimerTask(e.teamTask) != GetThisTaskTimerTask())
        return;
    if (e.broken)
        showBrokenPanel();
    else
        hideBrokenPanel();
}

void Widget::OnRefreshBonuses(club::CEOTaskRefreshBonusesEvent&) {
    RefreshBonuses();
}

void Widget::onNextGapEvent(club::CEOTimerChangedTaskEvent& e) {
    bool mine = e.newTask == GetThisTaskTimerTask();
    if (noEnergyGO) {
        // Raises the sign when this room's task starts with no energy left, except for TeamRest.
        // Any other task change clears it, so a sign from the previous task does not linger.
        bool none = mine && e.newTask != CEOTimerTask::TeamRest && teamEnergy() <= 0;
        noEnergyGO->setActive(none);
        if (none) playGuiSound(kNoEnergySound);
    }
    if (mine)
        setUsing();
    else
        setNotUsing();
}

void Widget::onHistoryBlockUnlock(club::CEOHistoryBlockUnlockedEvent& e) {
    // The NONE test is needed because presetBlockOf also returns NONE for tasks without a preset;
    // without it, an event carrying NONE would match those rooms.
    if (e.block != CEOHistoryBlock::NONE && e.block == presetBlockOf(GetThisTaskTimerTask()))
        setActive(contextGO, true);
    if (e.block != CEOHistoryBlock::STRUCTURE_BREAK) return;
    // The state is read back from the history, so this shows and hides the upgrade badge by the
    // same test as Init.
    if (structureBreakUnlocked()) {
        setActive(structureUpgradeGO, true);
        writeStructureLevel();
    } else {
        setActive(structureUpgradeGO, false);
    }
}

void Widget::onTaskBlockEvent(club::CEOHistoryBlockTasksEvent&) {}

// The sign is up only while the newly active mission is one of these two. Any other mission, or an
// event without one, takes it down. Init starts with it hidden.
void Widget::onNewMissionEvent(club::CEONewMissionActiveEvent& e) {
    if (!scoutingLockedHistoryGO) return;
    std::string id = e.mission ? e.mission->id.str() : std::string();
    scoutingLockedHistoryGO->setActive(id == "PREPARE_MATCH" || id == "TASK_SELECT_TACTIC_OUT");
}

// Clears yesterday's no-energy sign and rechecks the full and low-energy marks against the current
// amount.
void Widget::onNewDayEvent(club::CEONewDayEvent&) {
    setActive(noEnergyGO, false);
    checkFullBarGO();
}

// The flag makes repeated calls harmless; without it a second Init would subscribe every handler
// twice. Each line here needs its partner in stopListening.
void Widget::listen() {
    if (listening_) return;
    listening_ = true;
    Events::AddListener<club::CEOCoreValueChangedEvent>(this, &Widget::OnCoreValueChanged);
    Events::AddListener<house::CEOStructureLevelUpEvent>(this, &Widget::OnStructureLevelUpEvent);
    Events::AddListener<house::CEOStructureChangeStateEvent>(this,
                                                             &Widget::OnStructureStateChanged);
    Events::AddListener<club::CEOTaskRefreshBonusesEvent>(this, &Widget::OnRefreshBonuses);
    Events::AddListener<club::CEOTimerChangedTaskEvent>(this, &Widget::onNextGapEvent);
    Events::AddListener<club::CEOHistoryBlockUnlockedEvent>(this, &Widget::onHistoryBlockUnlock);
    Events::AddListener<club::CEOHistoryBlockTasksEvent>(this, &Widget::onTaskBlockEvent);
    Events::AddListener<club::CEONewMissionActiveEvent>(this, &Widget::onNewMissionEvent);
    Events::AddListener<club::CEONewDayEvent>(this, &Widget::onNewDayEvent);
    // RefreshScoutedGO is overloaded, so a typed member pointer picks the version that takes the
    // event. stopListening selects the same one.
    void (Widget::*scouted)(club::CEOScoutingLvlChangeEvent&) = &Widget::RefreshScoutedGO;
    Events::AddListener<club::CEOScoutingLvlChangeEvent>(this, scouted);
}

void Widget::stopListening() {
    if (!listening_) return;
    listening_ = false;
    Events::RemoveListener<club::CEOCoreValueChangedEvent>(this, &Widget::OnCoreValueChanged);
    Events::RemoveListener<house::CEOStructureLevelUpEvent>(this, &Widget::OnStructureLevelUpEvent);
    Events::RemoveListener<house::CEOStructureChangeStateEvent>(this,
                                                                &Widget::OnStructureStateChanged);
    Events::RemoveListener<club::CEOTaskRefreshBonusesEvent>(this, &Widget::OnRefreshBonuses);
    Events::RemoveListener<club::CEOTimerChangedTaskEvent>(this, &Widget::onNextGapEvent);
    Events::RemoveListener<club::CEOHistoryBlockUnlockedEvent>(this, &Widget::onHistoryBlockUnlock);
    Events::RemoveListener<club::CEOHistoryBlockTasksEvent>(this, &Widget::onTaskBlockEvent);
    Events::RemoveListener<club::CEONewMissionActiveEvent>(this, &Widget::onNewMissionEvent);
    Events::RemoveListener<club::CEONewDayEvent>(this, &Widget::onNewDayEvent);
    void (Widget::*scouted)(club::CEOScoutingLvlChangeEvent&) = &Widget::RefreshScoutedGO;
    Events::RemoveListener<club::CEOScoutingLvlChangeEvent>(this, scouted);
}

// The listeners were added with this widget's pointer, so they have to be removed before the
// widget goes away.
void Widget::onDestroy() {
    stopListening();
}

// ---------------------------------------------------------------- the six rooms

float UIContextualTaskInitiative::GetThisTaskCoreValueAmount() const {
    // Without a team the amount and level are 0 here and in the rooms below, so the widget still
    // draws, with an empty bar.
    return team() ? team()->Iniciative() : 0;
}
int UIContextualTaskInitiative::GetThisTaskLevelAmount() const {
    return team() ? team()->getIniciativeLevel() : 0;
}
// No team counts as not scouted.
bool UIContextualTaskInitiative::isScouted() const {
    return team() && team()->canSeeRivalIniciative();
}

float UIContextualTaskHype::GetThisTaskCoreValueAmount() const {
    return team() ? static_cast<float>(team()->GetFollowersHype()) : 0;
}
int UIContextualTaskHype::GetThisTaskLevelAmount() const {
    return team() ? team()->GetHypeLevel() : 0;
}

void UIContextualTaskTraining::Init() {
    // The info panel is set up before the base Init, because that call runs FillInfo and shows the
    // info box.
    if (trainingInfo) trainingInfo->Init();
    UIContextualTaskBase::Init();
}
float UIContextualTaskTraining::GetThisTaskCoreValueAmount() const {
    return team() ? team()->TrainingPoints() : 0;
}
int UIContextualTaskTraining::GetThisTaskLevelAmount() const {
    return team() ? team()->GetTrainingLevel() : 0;
}
bool UIContextualTaskTraining::isScouted() const {
    return team() && team()->canSeeTraining();
}

void UIContextualTaskScouting::Init() {
    // Same order as the training room: the panel first, then the base Init that fills and shows
    // the info.
    if (scoutingInfo) scoutingInfo->Init();
    UIContextualTaskBase::Init();
}
float UIContextualTaskScouting::GetThisTaskCoreValueAmount() const {
    return team() ? team()->ScoutingPoints() : 0;
}
int UIContextualTaskScouting::GetThisTaskLevelAmount() const {
    return team() ? team()->getScoutingLevel() : 0;
}

// Energy is this room's value, so the bar is pinned full from 100.
float UIContextualTaskRelax::GetThisTaskCoreValueAmount() const {
    return teamEnergy();
}
int UIContextualTaskRelax::GetThisTaskLevelAmount() const {
    // The level is the energy cut to a whole number, while the value text rounds: at 57.9 the
    // level reads 57 and the value 58.
    return static_cast<int>(std::trunc(teamEnergy()));
}

// Draws the same team energy as the relax room, with the level cut in the same way.
float UIContextualTaskSleep::GetThisTaskCoreValueAmount() const {
    return teamEnergy();
}
int UIContextualTaskSleep::GetThisTaskLevelAmount() const {
    return static_cast<int>(std::trunc(teamEnergy()));
}

}  // namespace ui
