/*
 * Keeps the HUD's team cards in step with the members of the house. The group hands a member to
 * each card by position; the card then fills itself from the gamer's data, hooks its buttons and
 * listens on the event bus, whose handlers redo just the part of the card concerned. Clicks that
 * show a gamer's sheet first write the wanted tab to ClubScreenTabs and then send an event to the
 * player's controller, in that order. The skill, hero and gift buttons switch through setButton,
 * which also updates the card's animation.
 */
#include "ui/club/hud/hud_team_group.h"

#include <memory>

#include "assets/resource_handle.h"
#include "base/club/ceo_flow_events.h"
#include "base/club/ceo_gamer_events.h"
#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "base/house/staff_events.h"
#include "characters/photocall.h"
#include "club/ceo_timer_events.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/gamer_requests.h"
#include "core/sound/sound_manager.h"
#include "core/state/h_state_machine.h"
#include "core/state/state_events.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/club/ceo_history_events.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/world/animator.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/framework/ui_tooltip.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_info_boxes.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using club::CEONotificationType;
using club::CEOTimerTask;
using Events = core::GameMode_EventManager;
using MoodState = house::CEOTeamMember::MoodState;

namespace {

constexpr const char* kGiftVoice1 = "Players/marvek_audio_fx_mood_gift_1";
constexpr const char* kGiftVoice2 = "Players/marvek_audio_fx_mood_gift_2";

club::PlayerControllerCEO* manager() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->PlayerCEO() : nullptr;
}

// Without a game mode or a CEO controller the event is dropped, so callers need no check of their
// own.
void sendToManager(const core::BaseEventPtr& e) {
    if (club::PlayerControllerCEO* controller = manager()) controller->ManageEvent(e);
}

// The request holds only the gamer, not the tab, so callers set
// ClubScreenTabs::playerInfoFullScreen before calling this.
void openGamerInfo(int gamerId) {
    sendToManager(std::make_shared<club::CEOShowGenericGUIEvent>(core::GamerSheetRequest{gamerId}));
}

bool inProgress(DB::CEOMissions mission) {
    club::GameMode_CEOHistory* story = club::GameMode_CEOHistory::Get();
    return story && story->isInProgress(mission);
}

void missionStep(DB::CEOMissionObjective objective) {
    Events::TriggerEvent(club::CEOHistoryActionEvent(objective, 1, true, false));
}

// These literals must match what GetCurrentStateName returns; a renamed state would lose its icon
// on the card without any error.
bool isIndividualTaskState(const std::string& name) {
    return name == "StaffSpeech" || name == "Relax" || name == "FreeDay";
}

}  // namespace

// Gives -1 when the card has no member or the member has no gamer data. Callers use a negative id
// as the sign that there is nothing to show.
int UICEOHUD_TeamMember::gamerId() const {
    return teamMember && teamMember->GamerDataCEO ? teamMember->GamerDataCEO->id.get() : -1;
}

// Binds the card to a member and may run again for another one. A member without gamer data is
// stored, but the card then returns before it hooks buttons or listens to events.
void UICEOHUD_TeamMember::Init(UICEOHUD_TeamGroup* group, house::CEOTeamMember* member) {
    parent = engine::Ref<UICEOHUD_TeamGroup>(group);
    teamMember = member;
    if (!member || !member->GamerDataCEO) return;

    characters::Photocall::GetPhoto(
        member->GetId(),
        [self = engine::Ref<UICEOHUD_TeamMember>(this)](
            std::shared_ptr<const engine::ui::Sprite> portrait) {
            // The portrait comes through a callback, so the card and its image are tested again
            // before the write.
            if (self && self->avatarImage) self->avatarImage->sprite = portrait;
        },
        true, false, characters::PhotocallPoseTypes::IDLE);

    using B = UICEOHUD_TeamMember;
    // Removes the listener before adding it, because a second Init would otherwise make one click
    // call the method twice.
    auto rebind = [this](const ButtonRef& button, void (B::*method)()) {
        if (!button) return;
        button->onClick.removeListener(this, method);
        button->onClick.addListener(this, method);
    };
    rebind(gamerButton, &B::onClickGamerButton);
    rebind(moodButton, &B::OnClickMoodButton);
    rebind(heroUpButton, &B::OnClickHeroUpButton);
    rebind(skillUpButton, &B::OnClickSkillUpButton);
    rebind(talkCEOButton, &B::OnClickTalkCEOButton);

    if (UIAddTooltip* tooltip = moodStateTooltip.get()) {
        const std::string mood = member->GamerDataCEO->Mood_State.str();
        tooltip->tooltipData.descriptionKeyString = house::CEOTeamMember::GetMoodDescription(mood);
        tooltip->tooltipData.titleKeyString = house::CEOTeamMember::GetMoodName(mood);
    }
    RefreshWorkIcon();
    RefreshContract();

    DisableHeroButton();
    // The buttons start from the gamer's current data, since notifications sent before this card
    // listened never reached it.
    if (member->GamerDataCEO->unspent_skill_points >= 1)
        EnableSkillButton();
    else
        DisableSkillButton();
    if (member->IsWaitingForGift())
        EnableTalkCEOButton();
    else
        DisableTalkCEOButton();
    if (DB::CCeo_Gamer_DomainDAO::hasAnyHeroNewLevel(gamerId()))
        EnableHeroButton();
    else
        DisableHeroButton();
    // Comes last, so that events find a card that is already filled.
    listen();
}

void UICEOHUD_TeamMember::listen() {
    using B = UICEOHUD_TeamMember;
    Events::AddListener<core::TMChangeStateEvent>(this, &B::OnChangeState);
    Events::AddListener<house::CEOMemberChangedMoodEvent>(this, &B::OnChangedMood);
    Events::AddListener<club::CEORefreshNotificationEvent>(this, &B::OnRefreshNotification);
    Events::AddListener<club::CEOSkillPointUsedEvent>(this, &B::OnSkillPointUsed);
}

// Must mirror listen pair by pair: a listener added there and not removed here would outlive the
// card.
void UICEOHUD_TeamMember::stopListening() {
    using B = UICEOHUD_TeamMember;
    Events::RemoveListener<core::TMChangeStateEvent>(this, &B::OnChangeState);
    Events::RemoveListener<house::CEOMemberChangedMoodEvent>(this, &B::OnChangedMood);
    Events::RemoveListener<club::CEORefreshNotificationEvent>(this, &B::OnRefreshNotification);
    Events::RemoveListener<club::CEOSkillPointUsedEvent>(this, &B::OnSkillPointUsed);
}

// Forgets the reminder's handle. EnableTalkCEOButton starts a routine only when the handle is
// empty, so a leftover one would keep the reminder silent after the card is shown again.
void UICEOHUD_TeamMember::onDisable() {
    reminder_ = {};
}

// Bus listening lasts until destruction, not just until the card is disabled, so a hidden card
// still follows its member.
void UICEOHUD_TeamMember::onDestroy() {
    stopListening();
}

// --- Buttons ---

void UICEOHUD_TeamMember::setButton(const ButtonRef& button, bool on) {
    // An absent button is skipped, but the animation is still refreshed, because it follows the
    // member's data and not the button.
    if (button) {
        button->gameObject().setActive(on);
        button->setInteractable(on);
    }
    RefreshAnimator();
}

void UICEOHUD_TeamMember::EnableSkillButton() {
    setButton(skillUpButton, true);
}
void UICEOHUD_TeamMember::DisableSkillButton() {
    setButton(skillUpButton, false);
}
void UICEOHUD_TeamMember::EnableHeroButton() {
    setButton(heroUpButton, true);
}
void UICEOHUD_TeamMember::DisableHeroButton() {
    setButton(heroUpButton, false);
}

void UICEOHUD_TeamMember::EnableTalkCEOButton() {
    setButton(talkCEOButton, true);
    // A hidden card gets its button but no routine, and a reminder already running is not doubled
    // when the notification repeats.
    if (gameObject().activeInHierarchy() && !reminder_) reminder_ = startRoutine(giftReminder());
}

void UICEOHUD_TeamMember::DisableTalkCEOButton() {
    setButton(talkCEOButton, false);
    stopGiftReminder();
}

// Can be called with no reminder running; clearing the handle lets a later gift start a new one.
void UICEOHUD_TeamMember::stopGiftReminder() {
    if (reminder_) stopRoutine(reminder_);
    reminder_ = {};
}

// Plays one of the two gift voices at once and again after every ten real seconds. The loop has no
// exit of its own, so it runs until the routine is stopped from outside. A missing sound manager
// skips the voice but not the wait.
engine::Routine UICEOHUD_TeamMember::giftReminder() {
    while (true) {
        const char* voice = engine::Random::Range(1, 3) == 1 ? kGiftVoice1 : kGiftVoice2;
        if (core::SoundManager* sounds = core::SoundManager::Instance())
            sounds->PlaySound2D(voice, "WorldFx");
        co_await engine::realSeconds(10);
    }
}

// Tests the same three conditions as the buttons in Init: unspent skill points, a new hero level
// or a waiting gift. One that is added there for a new button belongs here too, or the card will
// not draw attention to it.
bool UICEOHUD_TeamMember::hasPendingAttention() const {
    if (!teamMember || !teamMember->GamerDataCEO) return false;
    return teamMember->GamerDataCEO->unspent_skill_points >= 1 ||
           DB::CCeo_Gamer_DomainDAO::hasAnyHeroNewLevel(gamerId()) ||
           teamMember->IsWaitingForGift();
}

void UICEOHUD_TeamMember::RefreshAnimator() {
    if (!animator || !teamMember) return;
    // A special mood outranks pending attention. A gamer in such a mood with one unspent skill
    // point gets "Top"; with a normal mood the same point gives "Mid", and without it "Bot".
    const char* trigger = teamMember->isInSpecialMoodState() ? "Top"
                          : hasPendingAttention()            ? "Mid"
                                                             : "Bot";
    // The two losing triggers are reset, since a trigger left set from an earlier refresh could
    // still fire and move the card to the wrong state.
    for (const char* name : {"Top", "Mid", "Bot"})
        if (std::string(name) == trigger)
            animator->setTrigger(name);
        else
            animator->resetTrigger(name);
}

void UICEOHUD_TeamMember::RefreshMoodStatus() {
    if (teamMember && teamMember->GamerDataCEO && relationshipImage) {
        assets::ResourceHandle* icon =
            house::CEOTeamMember::GetMoodStateSprite(teamMember->GamerDataCEO->Mood_State.str());
        // A mood without a sprite hides the image, so the icon of the previous mood does not stay
        // visible.
        if (!icon) {
            setShown(relationshipImage.get(), false);
        } else {
            setShown(relationshipImage.get(), true);
            widgets::setIcon(relationshipImage.get(), icon->Path());
        }
        // The mood's parent depends on the mood alone: it is hidden for Normal even if that mood
        // has an icon.
        setShown(moodParent.get(), teamMember->Mood_State() != MoodState::Normal);
    }
    RefreshAnimator();
}

// Refreshes everything that follows the member's state, so it covers the mood and the animation as
// well as the task icon.
void UICEOHUD_TeamMember::RefreshWorkIcon() {
    RefreshMoodStatus();
    if (teamMember) {
        std::string state = teamMember->GetCurrentStateName();
        if (state != lastStateName) lastStateName = state;
    }
    RefreshIndividualTaskIcon();
}

void UICEOHUD_TeamMember::RefreshIndividualTaskIcon() {
    core::HStateMachine* machine = teamMember ? teamMember->StateMachine() : nullptr;
    // True only with a state machine, and therefore with a member, which is why the icon code
    // below can use both without another test.
    bool individual = machine && isIndividualTaskState(teamMember->GetCurrentStateName());
    if (individual && individualTaskImage)
        widgets::setIcon(
            individualTaskImage.get(),
            house::CEOTeamMember::getIndividualTaskIcon(machine->GetCurrentState()).Path());
    // Hides the box again as soon as the member leaves an individual task.
    setShown(individualTaskBox.get(), individual);
}

// Offers either renewal or retirement, never both, and only in the last contract year from day 15
// of the month. With one year left on day 14 both buttons are hidden; on day 15 a retiring gamer
// gets the retire button and any other gamer the renew button.
void UICEOHUD_TeamMember::RefreshContract() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    DB::Ckyn_team_memberPtr contract =
        gamerId() >= 0 ? DB::DAO::kyn_team_member->getByid_gamer(gamerId()) : nullptr;
    bool due = clock && clock->CurrentDate().day() > 14 && contract && contract->years == 1;
    // Reading the gamer's data is possible here because due needs a contract, and a contract is
    // looked up only for an id that gamerId took from that data.
    bool retiring = due && teamMember->GamerDataCEO->is_retiring;
    setShown(renewButton.get(), due && !retiring);
    setShown(retireButton.get(), due && retiring);
    for (const ButtonRef& button : {renewButton, retireButton})
        if (button) {
            // The listener is always removed first, so repeated refreshes leave one at most, and
            // none once the contract is no longer due.
            button->onClick.removeListener(this, &UICEOHUD_TeamMember::onShowContract);
            if (due) button->onClick.addListener(this, &UICEOHUD_TeamMember::onShowContract);
        }
}

// --- Clicks ---

void UICEOHUD_TeamMember::onClickGamerButton() {
    // Menus are closed before the new one opens, so that the closing does not hit the sheet just
    // requested.
    if (parent) parent->CloseAllMenus();
    OpenMenu();
}

void UICEOHUD_TeamMember::OnClickMoodButton() {
    if (parent) parent->CloseAllMenus();
    if (gamerId() < 0) return;
    sendToManager(
        std::make_shared<club::CEOShowGenericGUIEvent>(core::GamerMoodRequest{gamerId()}));
}

void UICEOHUD_TeamMember::OpenMenu() {
    if (!teamMember || !teamMember->GamerDataCEO) return;
    // Until the story unlocks player info, a click on the card opens nothing.
    if (!club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::PLAYER_INFO))
        return;
    // The later choice wins. Stats is the default, Overview replaces it for a penalty or a waiting
    // gift, and Heroes replaces both while its mission is active. A multiplier of 0.8 thus opens
    // Overview, but Heroes if TASK_GO_HEROES_PROFILE is active.
    PlayerInfoFullScreenTabs tab = PlayerInfoFullScreenTabs::Stats;
    bool anyWaiting = false;
    if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get())
        for (const auto& gamer : team->getTeamMembersGamerData()) {
            house::CEOTeamMember* other =
                gamer ? team->GetTeamMemberById(gamer->id.get()) : nullptr;
            anyWaiting = anyWaiting || (other && other->IsWaitingForGift());
        }
    if (DB::CGamer_Data_CeoDAO::getPenaltiesMultiplier(*teamMember->GamerDataCEO) < 1.0f ||
        anyWaiting)
        tab = PlayerInfoFullScreenTabs::Overview;
    if (club::GameMode_CEOHistory::IsMissionActive(DB::CEOMissions::TASK_GO_HEROES_PROFILE))
        tab = PlayerInfoFullScreenTabs::Heroes;
    ClubScreenTabs::playerInfoFullScreen = tab;
    openGamerInfo(gamerId());
}

// The profile counts itself as opened for the story.
void UICEOHUD_TeamMember::OnClickSkillUpButton() {
    ClubScreenTabs::playerInfoFullScreen = PlayerInfoFullScreenTabs::Stats;
    openGamerInfo(gamerId());
}

void UICEOHUD_TeamMember::OnClickHeroUpButton() {
    ClubScreenTabs::playerInfoFullScreen = PlayerInfoFullScreenTabs::Heroes;
    openGamerInfo(gamerId());
    // The story step is reported only while its mission is in progress, so other clicks on this
    // button do not count.
    if (inProgress(DB::CEOMissions::TASK_OPEN_PLAYER_HEROES))
        missionStep(DB::CEOMissionObjective::EVENT_OPEN_PLAYER_HEROES);
}

void UICEOHUD_TeamMember::onShowContract() {
    ClubScreenTabs::playerInfoFullScreen = PlayerInfoFullScreenTabs::Contract;
    openGamerInfo(gamerId());
}

void UICEOHUD_TeamMember::OnClickTalkCEOButton() {
    if (teamMember)
        sendToManager(std::make_shared<club::CEOStartMettingEvent>(
            teamMember, club::CEOMeetingType::WAITING_GIFT));
    // The reminder stops with the click, while the button stays until a notification finds the
    // gift no longer waiting.
    stopGiftReminder();
}

void UICEOHUD_TeamMember::onPointerClick(engine::ui::PointerEventData& data) {
    // Other mouse buttons return before the menus are closed; the left click has its own handler
    // on the gamer button.
    if (data.button != engine::ui::PointerButton::Right) return;
    if (parent) parent->CloseAllMenus();
    GoToNPCPosition();
}

// Submit does the same as a right click, which gives input without a pointer a way to find the
// member.
void UICEOHUD_TeamMember::onSubmit() {
    if (parent) parent->CloseAllMenus();
    GoToNPCPosition();
}

void UICEOHUD_TeamMember::GoToNPCPosition() {
    if (!teamMember) return;
    core::GameMode_Base* mode = core::GM::Get();
    if (core::GameMode_CameraManager* camera = mode ? mode->CameraManager() : nullptr)
        camera->MoveManCameraToFloorPoint(&teamMember->gameObject().transform(), true);
    // The pulse does not depend on the camera, so the member is highlighted even when no camera
    // manager exists.
    teamMember->HiglightPulse();
}

// --- Member actions ---

void UICEOHUD_TeamMember::OnButtonSleep() {
    // The sleep event is wrapped in an idle queue event instead of being handed to the member
    // directly.
    if (teamMember)
        teamMember->ManageEvent(std::make_shared<house::TMIdleQueueStateEvent>(
            std::make_shared<house::TMSleepEvent>()));
}

void UICEOHUD_TeamMember::OnButtonPlay() {
    sendToManager(std::make_shared<club::CEOShowTMGUIEvent>(GUIType::CEO_PLAYER_TRAINING, gamerId(),
                                                            GUIType::NONE, true));
}

void UICEOHUD_TeamMember::OnButtonGoToFisio() {
    if (teamMember) teamMember->StoreNextIndividualTask_OLD(CEOTimerTask::INDIVIDUAL_GoToFisio);
}
void UICEOHUD_TeamMember::OnButtonFreeDay() {
    if (teamMember) teamMember->StoreNextIndividualTask_OLD(CEOTimerTask::INDIVIDUAL_OutHouse);
}
void UICEOHUD_TeamMember::OnButtonRelax() {
    if (teamMember) teamMember->StoreNextIndividualTask_OLD(CEOTimerTask::INDIVIDUAL_Relax);
}
void UICEOHUD_TeamMember::OnButtonTalkCEO() {
    if (teamMember) teamMember->StoreNextIndividualTask_OLD(CEOTimerTask::INDIVIDUAL_TalkCEO);
}
void UICEOHUD_TeamMember::OnButtonSpeechPsycologist() {
    if (teamMember)
        teamMember->StoreNextIndividualTask_OLD(CEOTimerTask::INDIVIDUAL_SpeechPsycologist);
}

// --- Bus ---

void UICEOHUD_TeamMember::OnChangeState(core::TMChangeStateEvent& e) {
    // State events arrive for every member, so each card picks out its own by id.
    if (teamMember && e.idPlayer == teamMember->GetId()) RefreshWorkIcon();
}

void UICEOHUD_TeamMember::OnChangedMood(house::CEOMemberChangedMoodEvent& e) {
    if (e.gamer && e.gamer->id.get() == gamerId()) RefreshMoodStatus();
}

void UICEOHUD_TeamMember::OnSkillPointUsed(club::CEOSkillPointUsedEvent& e) {
    // The button stays while points remain: with two points, the first use leaves it on and the
    // second, at zero, turns it off.
    if (e.gamerId == gamerId() && teamMember->GamerDataCEO->unspent_skill_points <= 0)
        DisableSkillButton();
}

void UICEOHUD_TeamMember::OnRefreshNotification(club::CEORefreshNotificationEvent& e) {
    if (!teamMember) return;
    if (e.gamerId == teamMember->GetId()) {
        switch (e.type) {
            case CEONotificationType::SKILL_POINTS:
                EnableSkillButton();
                break;
            case CEONotificationType::HERO_LEVEL:
                // The notification says only that something may have changed, so the hero levels
                // are read again and the button can go either way.
                if (DB::CCeo_Gamer_DomainDAO::hasAnyHeroNewLevel(gamerId()))
                    EnableHeroButton();
                else
                    DisableHeroButton();
                break;
            case CEONotificationType::TALK_CEO:
                if (teamMember->IsWaitingForGift())
                    EnableTalkCEOButton();
                else
                    DisableTalkCEOButton();
                break;
            default:
                break;
        }
    }
    // Stands outside the id check on purpose of scope: a renewal or retirement makes every bound
    // card read its own contract again, whichever gamer the event names.
    if (e.type == CEONotificationType::GAMER_RENEW || e.type == CEONotificationType::GAMER_RETIRE)
        RefreshContract();
}

// --- Group ---

void UICEOHUD_TeamGroup::Init() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    for (size_t k = 0; k < teamMembers.size(); ++k) {
        // Team positions count from 1 and the cards from 0, so the first card, k = 0, shows
        // position 1.
        int position = static_cast<int>(k) + 1;
        house::CEOTeamMember* member =
            team ? team->GetTeamMemberByCurrentPosition(position) : nullptr;
        if (!member) {
            engine::Log::warning("TeamMember in position [" + std::to_string(position) +
                                 "] cannot be loaded");
            // An empty position leaves its card as it was and the loop goes on. Without a team
            // this happens for each card, with one warning apiece.
            continue;
        }
        if (teamMembers[k]) teamMembers[k]->Init(this, member);
        // The avatar boxes run parallel to the cards by index, but their list may be shorter, so
        // the index is checked.
        if (k < teamMemberAvatarBoxList.size() && teamMemberAvatarBoxList[k])
            teamMemberAvatarBoxList[k]->Init(member->GamerDataCEO, 0);
    }
    Events::AddListener<core::PlayerChangeStateEvent>(this,
                                                      &UICEOHUD_TeamGroup::OnPlayerChangeState);
}

void UICEOHUD_TeamGroup::onEnable() {
    // Tied to enable and disable, so task changes that happen while the group is hidden are not
    // seen.
    Events::AddListener<club::CEOTimerChangedTaskEvent>(this,
                                                        &UICEOHUD_TeamGroup::OnTimerChangedTask);
}

void UICEOHUD_TeamGroup::onDisable() {
    Events::RemoveListener<club::CEOTimerChangedTaskEvent>(this,
                                                           &UICEOHUD_TeamGroup::OnTimerChangedTask);
}

void UICEOHUD_TeamGroup::onDestroy() {
    Events::RemoveListener<core::PlayerChangeStateEvent>(this,
                                                         &UICEOHUD_TeamGroup::OnPlayerChangeState);
}

void UICEOHUD_TeamGroup::OnPlayerChangeState(core::PlayerChangeStateEvent&) {}

// Touches only the gamer and mood buttons; the skill, hero, gift and contract buttons keep their
// own state.
void UICEOHUD_TeamGroup::setMainButtonsClickable(bool clickable) {
    for (const auto& box : teamMembers) {
        if (!box) continue;
        if (box->gamerButton) box->gamerButton->setInteractable(clickable);
        if (box->moodButton) box->moodButton->setInteractable(clickable);
    }
}

void UICEOHUD_TeamGroup::OnTimerChangedTask(club::CEOTimerChangedTaskEvent& e) {
    // The new task is tested first, so going from TeamSleep to TeamEat keeps the buttons locked.
    // They unlock when TeamEat gives way to a task that is neither of the two.
    if (e.newTask == CEOTimerTask::TeamSleep || e.newTask == CEOTimerTask::TeamEat)
        setMainButtonsClickable(false);
    else if (e.oldTask == CEOTimerTask::TeamEat)
        setMainButtonsClickable(true);
}

// --- Member panel ---

void UICEOHUD_TeamMemberInfo::Init() {
    // A box that is not found leaves its reference unchanged, and Show then skips an empty one.
    if (auto* card = gameObject().getComponentInChildren<UICEOCommonGamerAvatarBox>(true))
        avatarBox = engine::Ref<UICEOCommonGamerAvatarBox>(card);
    if (auto* box = gameObject().getComponentInChildren<UICEOCommonGamerGeneralBox>(true))
        generalBox = engine::Ref<UICEOCommonGamerGeneralBox>(box);
}

// Reads the member through the card, so the card must have been bound by its Init; an unbound one
// leaves the panel's old content.
void UICEOHUD_TeamMemberInfo::Show(const UICEOHUD_TeamMember& memberBox) {
    if (!memberBox.teamMember) return;
    if (avatarBox) avatarBox->Init(memberBox.teamMember->GamerDataCEO, 0);
    if (generalBox) generalBox->Init(memberBox.teamMember->GamerDataCEO);
}

}  // namespace ui
