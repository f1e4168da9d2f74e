/*
 * Takes one notification card from setup to fade-out: Init dresses it for a type and hides it,
 * ShowDirect shows it with a value and a limit, refresh updates the value and starts the fade once
 * the limit is reached. Icon, colours and texts come from lookups in UICEOHUD_Notifications keyed
 * by the card's type, so Init has to run before the card is shown. A click opens the club screen
 * that suits the type, with the tab chosen beforehand through the shared fields of ClubScreenTabs.
 * Cards whose click needs a house member search the team at that moment.
 */
#include <algorithm>

#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "base/util/extensions.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/match_requests.h"
#include "data/club/ceo_history_events.h"
#include "data/club/member_state.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/hud/club_screen_requests.h"
#include "ui/club/hud/hud_notifications.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/ui_tooltip.h"

namespace ui {

using club::CEONotificationType;

void UICEOHUD_NotificationItem::Init(CEONotificationType notificationType) {
    type = notificationType;
    const auto& icons = UICEOHUD_Notifications::NotificationIcons();
    // A type with no entry in the icon table, like one with no entry in the colour table below,
    // keeps the look the card already has.
    if (auto icon = icons.find(type); icon != icons.end() && notificationIcon)
        notificationIcon->sprite = namedSprite(icon->second);
    if (notificationTitle)
        notificationTitle->setText(UICEOHUD_Notifications::getNotificationTitle(type));
    // A tooltip assigned earlier wins; otherwise the one on the card's own object is used, and a
    // card without either simply has no tip.
    if (!tooltip) tooltip = engine::Ref<UIAddTooltip>(gameObject().getComponent<UIAddTooltip>());
    if (tooltip)
        tooltip->tooltipData.titleKeyString = UICEOHUD_Notifications::getNotificationTip(type);
    // -1 marks a card that has not yet been given a value or a limit; ShowDirect replaces both.
    currentProgress = -1;
    maxProgress = -1;
    gameObject().setName(std::string(enumNameView(type)));
    HideFast();
    if (notificationButton) {
        // Removing first keeps one listener when Init runs again on the same card; otherwise a
        // click would open its screen twice.
        notificationButton->onClick.removeListener(this,
                                                   &UICEOHUD_NotificationItem::onClickNotification);
        notificationButton->onClick.addListener(this,
                                                &UICEOHUD_NotificationItem::onClickNotification);
    }
    const auto& colors = UICEOHUD_Notifications::NotificationColors();
    if (auto color = colors.find(type); color != colors.end()) {
        if (iconBackground) iconBackground->color = color->second;
        if (titleBackground) titleBackground->color = color->second;
    }
}

// Hides at once, without the fade that completion() plays.
void UICEOHUD_NotificationItem::HideFast() {
    gameObject().setActive(false);
    isActive = false;
}

void UICEOHUD_NotificationItem::writeProgress() {
    // Set without notifying, so that writing the value does not run the slider's change listeners.
    if (progressSlider) progressSlider->setValueWithoutNotify(currentProgress);
    if (progressText)
        progressText->setText(
            UICEOHUD_Notifications::getProgressText(type, currentProgress, maxProgress));
}

void UICEOHUD_NotificationItem::ShowDirect(float current, float max) {
    currentProgress = current;
    maxProgress = max;
    // The range goes in before writeProgress() sets the value, so the value is placed against the
    // new limit and not the previous one.
    if (progressSlider) progressSlider->setRange(0, max);
    // Grey and the full alpha below undo the green and the transparency that an earlier
    // completion() left on the card.
    if (sliderImg) sliderImg->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
    gameObject().transform().setAsLastSibling();
    gameObject().setActive(true);
    isActive = true;
    if (canvasGroup) canvasGroup->alpha = 1;
    writeProgress();
    // The meeting title carries the rival's name, which is known only when the card is shown, so
    // it replaces the general title from Init. If the team is not found, the name is filled in as
    // empty text.
    if (type == CEONotificationType::CEO_MEETING && notificationTitle) {
        int teamId = DB::CCeo_Team_RelationDAO::getCurrentMeetingId();
        std::string teamName;
        if (auto team = DB::DAO::kyn_team_data->getByid(teamId))
            teamName = DB::Ckyn_team_dataDAO::getTeamName(*team);
        notificationTitle->setText(core::LocaleManager::getLiteral(
            "_ui_ceo_notification_ceo_meeting_title", {{"team_name", teamName}}));
    }
}

void UICEOHUD_NotificationItem::refresh(float current) {
    currentProgress = current;
    writeProgress();
    // A hidden card never starts the fade. This matters straight after Init: the limit is still
    // -1, so refresh(0) would pass the first test, and only the visibility test stops it. The
    // fading_ test keeps further updates from starting a second routine during the fade.
    if (currentProgress >= maxProgress && gameObject().activeInHierarchy() && !fading_)
        startRoutine(completion());
}

void UICEOHUD_NotificationItem::onDisable() {
    // If the card is disabled halfway through the fade, a flag left set would stop refresh() from
    // ever starting the fade again.
    fading_ = false;
}

engine::Routine UICEOHUD_NotificationItem::completion() {
    // Turns the bar green, holds for 0.1 seconds, then fades over about three seconds. At 60
    // frames a second each frame takes off 1/180, so the loop runs for some 180 frames.
    fading_ = true;
    if (sliderImg) sliderImg->color = engine::Color(0, 1, 0, 1);
    // Cleared before the first wait: the card no longer counts as active while it is still visible
    // and fading.
    isActive = false;
    co_await engine::seconds(0.1f);
    float fade = 1;
    while (true) {
        // The last step usually lands below zero, for example 0.003 less 0.0056, hence the clamp.
        // The alpha is written before the exit test so that this final zero is shown too.
        if (canvasGroup) canvasGroup->alpha = std::clamp(fade, 0.0f, 1.0f);
        if (fade <= 0) break;
        co_await engine::nextFrame();
        fade -= engine::Time::deltaTime() / 3;
    }
    if (canvasGroup) canvasGroup->alpha = 0;
    fading_ = false;
    gameObject().setActive(false);
}

namespace {

club::GameMode_CEOTeam* clubTeam() {
    return club::GameMode_CEOTeam::Get();
}

void missionProgress(DB::CEOMissionObjective objective) {
    core::GameMode_EventManager::TriggerEvent(
        club::CEOHistoryActionEvent(objective, 1, true, false));
}

// The first of house members 1 to `last` that exists and passes `test`.
template <class Test>
house::CEOTeamMember* firstMember(int last, Test test) {
    // Without a club team the answer is null, the same as when nobody passes, so callers handle
    // both cases with one check.
    club::GameMode_CEOTeam* team = clubTeam();
    if (!team) return nullptr;
    for (int index = 1; index <= last; ++index) {
        house::CEOTeamMember* member = team->GetTeamMemberByIndex(index);
        // Members without gamer data are skipped before the test runs, which is why the tests
        // passed in may use GamerDataCEO unchecked.
        if (member && member->GamerDataCEO && test(*member)) return member;
    }
    return nullptr;
}

// The list is taken by value, so the shuffle reorders only this copy. With several candidates,
// repeated clicks can therefore open different players; an empty list opens nothing.
void openRandomContract(std::vector<DB::CGamer_Data_CeoPtr> gamers) {
    if (gamers.empty()) return;
    core::Extensions::Shuffle(gamers);
    ClubScreenTabs::playerInfoFullScreen = PlayerInfoFullScreenTabs::Contract;
    openClubScreen(core::GamerSheetRequest{gamers.front()->id.get()});
}

}  // namespace

void UICEOHUD_NotificationItem::onClickNotification() {
    switch (type) {
        case CEONotificationType::GAMER_INJURY: {
            // The injured player is looked up at the click, not remembered from when the card
            // appeared, so there may be none left; that case is logged and opens nothing.
            auto* injured = firstMember(5, [](house::CEOTeamMember& m) {
                return DB::CCeo_My_TeamMembers_StateDAO::isInjuried(m.GamerDataCEO->id.get());
            });
            if (!injured) {
                engine::Log::error("CEONotificationType.GAMER_INJURY but no one INJURED!");
                return;
            }
            ClubScreenTabs::playerInfoFullScreen = PlayerInfoFullScreenTabs::Overview;
            openClubScreen(core::GamerSheetRequest{injured->GamerDataCEO->id.get()});
            return;
        }
        case CEONotificationType::GAMER_BAN:
            ClubScreenTabs::players = CEOPlayersTabs::ALINEACION;
            openClubScreen(GUIType::CEO_PLAYERS);
            return;
        case CEONotificationType::ZONE_DAMAGE:
            ClubScreenTabs::infoHouse = InfoHouseTabType::UPGRADES;
            openClubScreen(GUIType::CEO_STRUCTURES);
            missionProgress(DB::CEOMissionObjective::EVENT_BUTTON_BROKEN_STRUCTURE_SELECTED);
            return;
        case CEONotificationType::MONEY_OUT:
            openClubScreen(GUIType::CEO_FINANCES);
            return;
        case CEONotificationType::CEO_MEETING:
            openClubScreen(
                core::RivalTeamRequest{DB::CCeo_Team_RelationDAO::getCurrentMeetingId(), true});
            return;
        case CEONotificationType::FOLLOWERS:
            ClubScreenTabs::infoHouse = InfoHouseTabType::CHANGE_HOUSE;
            openClubScreen(GUIType::CEO_STRUCTURES);
            return;
        case CEONotificationType::SKILL_POINTS: {
            ClubScreenTabs::playerInfoFullScreen = PlayerInfoFullScreenTabs::Stats;
            // Only members 1 to 4 are tested. If none has unspent points, member 5 is opened
            // without a test, so the click still leads to a profile when that member exists.
            house::CEOTeamMember* member = firstMember(4, [](house::CEOTeamMember& m) {
                return m.GamerDataCEO->unspent_skill_points > 0;
            });
            if (!member && clubTeam()) member = clubTeam()->GetTeamMemberByIndex(5);
            // The profile counts itself as opened for the story.
            if (member && member->GamerDataCEO)
                openClubScreen(core::GamerSheetRequest{member->GamerDataCEO->id.get()});
            return;
        }
        case CEONotificationType::TALK_CEO: {
            auto* waiting =
                firstMember(5, [](house::CEOTeamMember& m) { return m.IsWaitingForGift(); });
            if (!waiting) {
                engine::Log::error("No member IsWaitingForGift to talk");
                return;
            }
            // The talk is started as an event for the manager's flow instead of opening a screen
            // here. Without a game mode or a manager the click does nothing.
            core::GameMode_Base* mode = core::GM::Get();
            if (club::PlayerControllerCEO* manager = mode ? mode->PlayerCEO() : nullptr)
                manager->ManageEvent(std::make_shared<club::CEOStartMettingEvent>(
                    waiting, club::CEOMeetingType::WAITING_GIFT));
            return;
        }
        case CEONotificationType::GAMER_RENEW:
            if (clubTeam()) openRandomContract(clubTeam()->getMembersFinishingPendingRenew());
            return;
        case CEONotificationType::GAMER_RETIRE:
            if (clubTeam()) openRandomContract(clubTeam()->getMembersRetiringThisYear());
            return;
        default:
            return;  // the sponsor event and the signing cards only inform
    }
}

}  // namespace ui
