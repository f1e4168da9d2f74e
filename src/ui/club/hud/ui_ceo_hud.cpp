/*
 * Runs the club's main HUD: it fills the boxes, wires the bottom menu and the clock buttons, and
 * keeps them in step with story unlocks, scouting changes and club screens opening or closing.
 * FillData subscribes to the events and initialises each part; onDestroy takes the subscriptions
 * and pad listeners back. Which boxes and buttons are available depends on the story blocks
 * unlocked so far. The table from menuButtons() ties a button to its look, block, screen and
 * handler, and setup, unlocks and screen changes all walk that table. Speed and pause go through
 * the ScheduleManager, whose date the HUD shows.
 */
#include "ui/club/hud/ui_ceo_hud.h"

#include <functional>
#include <memory>
#include <string>

#include "base/club/ceo_events.h"
#include "base/club/ceo_team_events.h"
#include "base/events/base_event.h"
#include "base/events/event_manager.h"
#include "club/flow/ceo_screen_states.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/state/h_state_machine.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/mission_types.h"
#include "data/catalogs/special_stories.h"
#include "data/club/ceo_history_events.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "input/input_event_manager.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/hud/club_screen_requests.h"
#include "ui/club/hud/hud_bonus_panel.h"
#include "ui/club/hud/hud_cookies.h"
#include "ui/club/hud/hud_day_prompts.h"
#include "ui/club/hud/hud_mails.h"
#include "ui/club/hud/hud_match_screen_ports.h"
#include "ui/club/hud/hud_next_match.h"
#include "ui/club/hud/hud_notifications.h"
#include "ui/club/hud/hud_team_group.h"
#include "ui/club/hud/hud_team_info.h"
#include "ui/club/hud/hud_value_boxes.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/locked_reason.h"
#include "ui/framework/widgets/widget_icons.h"
#include "view/clickables/clickable_manager.h"

namespace ui {

namespace {

using Events = core::GameMode_EventManager;
using Block = DB::CEOHistoryBlock;

bool unlocked(Block block) {
    return club::GameMode_CEOHistory::isHistoryBlockUnlocked(block);
}

// Switches the box's whole game object, so everything beneath it goes along. An unset box is
// skipped, which lets callers pass optional boxes without a check of their own.
template <class Box>
void showBox(const engine::Ref<Box>& box, bool shown) {
    if (box) box->gameObject().setActive(shown);
}

// Clears every listener before adding the new one, so binding again replaces the handler and one
// click never runs it twice. Handlers that other code put on the same button are dropped as well.
void bindClick(const engine::Ref<engine::ui::Button>& button, std::function<void()> click) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(click));
}

GameMode_GUIManager* screens() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    return mode ? mode->GUIManager() : nullptr;
}

bool isOpen(GUIType screen) {
    GameMode_GUIManager* manager = screens();
    return manager && manager->IsScreenOpen(screen);
}

// Whether the manager's flow is in the screen state of the task menu.
bool flowShowsRadialMenu() {
    club::PlayerControllerCEO* manager = club::PlayerControllerCEO::Current();
    core::HStateMachine* machine = manager ? manager->stateMachine() : nullptr;
    // The cast gives null when the flow is in any other kind of state, so a missing manager, a
    // missing machine and a different state all answer false.
    auto* state = machine ? dynamic_cast<club::CEOState_ShowGenericGUI*>(machine->GetCurrentState())
                          : nullptr;
    return state && state->guiType == GUIType::COMMON_RADIAL_MENU;
}

std::shared_ptr<DB::Ckyn_team_data> myTeam() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->KynTeam() : nullptr;
}

}  // namespace

// --- Bottom button looks ---

void UICEOHUDBottomButton::setInteractable() {
    // Resets each part that setDisabled and setCurrent change, including the mark of the open
    // screen, so a button can return to normal from either look.
    if (buttonAnimator) buttonAnimator->setEnabled(true);
    if (buttonBorder) buttonBorder->setEnabled(true);
    setUsable(button.get(), true, {});
    if (buttonIcon) buttonIcon->color = widgets::interfaceColor("ButtonEnabled");
    if (selectedImage) selectedImage->setActive(false);
}

void UICEOHUDBottomButton::setDisabled() {
    if (buttonAnimator) buttonAnimator->setEnabled(false);
    if (buttonBorder) buttonBorder->setEnabled(false);
    // The story opens the menu's screens one by one: a closed one says so.
    setUsable(button.get(), false, kStoryLockReason);
    if (buttonIcon) buttonIcon->color = widgets::interfaceColor("ButtonDisabled");
    if (selectedImage) selectedImage->setActive(false);
}

void UICEOHUDBottomButton::setCurrent() {
    // Its screen is open: not locked, only in use.
    if (LockedReason* reason = button ? button->gameObject().getComponent<LockedReason>() : nullptr)
        reason->unlock();
    // Only the click and the mark change here; animator, border and icon colour stay as they were.
    // The next setEnabled call, made when the screen closes, sets the full look again.
    if (button) button->setInteractable(false);
    if (selectedImage) selectedImage->setActive(true);
}

void UICEOHUDBottomButton::setEnabled(bool enabled) {
    if (enabled)
        setInteractable();
    else
        setDisabled();
}

// --- The screen ---

std::vector<UICEOHUD::MenuButton> UICEOHUD::menuButtons() const {
    using H = UICEOHUD;
    // The table is built anew on every call from the current references, so callers may loop over
    // it but should not expect changes to an entry to last. A screen of NONE keeps a button out of
    // the marking in OnHudScreenChanged, while its unlocking and its click work like the others.
    return {
        {"team", teamButton, teamUIButton, Block::HUD_TEAM, GUIType::CEO_TEAM, &H::OnTeamButton},
        {"team economy", teamEconomyButton, teamEconomyUIButton, Block::HUD_TEAM_ECONOMY,
         GUIType::CEO_FINANCES, &H::OnTeamEconomyButton},
        {"diets", dietsButton, dietsUIButton, Block::HUD_DIETS, GUIType::CEO_DIETS,
         &H::OnDietsButton},
        {"structures", structuresButton, structuresUIButton, Block::HUD_HOUSES,
         GUIType::CEO_STRUCTURES, &H::OnStructuresButton},
        {"market", mercadoButton, mercadoUIButton, Block::HUD_MARKET, GUIType::CEO_MARKET,
         &H::OnMercadoButton},
        {"calendar", calendarButton, calendarUIButton, Block::HUD_CALENDAR, GUIType::CEO_CALENDAR,
         &H::OnCalendarButton},
        {"web", webButton, webUIButton, Block::HUD_WEB, GUIType::CEO_WEB, &H::OnWebButton},
        {"players", playersButton, playersUIButton, Block::HUD_LINEUP, GUIType::CEO_PLAYERS,
         &H::OnPlayersButton},
        // The match information screen does not mark the tactics button.
        {"tactics", tacticsButton, tacticsUIButton, Block::HUD_STRATEGY, GUIType::NONE,
         &H::OnTacticsButton},
    };
}

void UICEOHUD::Open() {
    UIScreenBase::Open();
    // With a gamepad the pad listeners are added at once, unless the camera is still on its way to
    // a visitor; in that case they are left off here.
    if (input::InputEventManager::IsGamePadControlled() &&
        !view::ClickableManager::AnyLoadingNPC()) {
        ConsoleUIManager::Instance()->ResetConsoleUI();
        AddConsolePadListeners(true);
    }
    if (pressetsParent)
        pressetsParent->OnOpenedPresset.addListener(this, &UICEOHUD::OnOpenedAnyPresset);
}

void UICEOHUD::OnOpenedAnyPresset(bool opened) {
    // A repeated report of the same state is ignored; otherwise two closings in a row would add
    // the pad listeners twice.
    if (opened == _isOpenedAnyPresset) return;
    _isOpenedAnyPresset = opened;
    // Closing a preset gives the pad back only when no visitor is being loaded. During loading the
    // listeners are removed, whichever way the preset changed.
    if (opened || view::ClickableManager::AnyLoadingNPC())
        RemoveConsolePadListeners();
    else
        AddConsolePadListeners(true);
    if (ConsoleUIManager* console = ConsoleUIManager::existing()) console->ResetConsoleUI();
}

void UICEOHUD::subscribe() {
    using H = UICEOHUD;
    // Each listener added here needs its counterpart in unsubscribe(), with the same event and
    // method; one left behind would still point at this screen after it is destroyed.
    Events::AddListener<core::TimeTickEvent>(this, &H::OnTimeTick);
    Events::AddListener<core::CalendarEvent>(this, &H::OnCalendarEvent);
    Events::AddListener<club::CEOHistoryBlockUnlockedEvent>(this, &H::OnHistoryUnlock);
    Events::AddListener<club::CEOScoutingLvlChangeEvent>(this, &H::OnScoutingChange);
    Events::AddListener<club::CEOHUDScreenOpenedClosed>(this, &H::OnHudScreenChanged);
    // The hold keys work from the opening, with or without a gamepad.
    AddRadialListener();
    AddPlayersGroupListener();
    ActivatePlayersGroupConsolePad(false);
}

void UICEOHUD::unsubscribe() {
    using H = UICEOHUD;
    Events::RemoveListener<core::TimeTickEvent>(this, &H::OnTimeTick);
    Events::RemoveListener<core::CalendarEvent>(this, &H::OnCalendarEvent);
    Events::RemoveListener<club::CEOHistoryBlockUnlockedEvent>(this, &H::OnHistoryUnlock);
    Events::RemoveListener<club::CEOScoutingLvlChangeEvent>(this, &H::OnScoutingChange);
    Events::RemoveListener<club::CEOHUDScreenOpenedClosed>(this, &H::OnHudScreenChanged);
}

void UICEOHUD::FillData() {
    // The subscription comes before the boxes are filled, so an unlock or clock tick raised during
    // the setup below is already heard.
    subscribe();
    InitTime();
    InitTeam();
    if (cookies) cookies->Init();
    InitActionButtons();
    InitMatchCalendar();
    InitNotifications();
    RefreshSpecialCharacterBonus();
}

void UICEOHUD::onDestroy() {
    if (pressetsParent)
        pressetsParent->OnOpenedPresset.removeListener(this, &UICEOHUD::OnOpenedAnyPresset);
    // The team group is switched off only if it is the pad's current target, so a target set by
    // another screen stays in place.
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && teamGroup && console->IsCurrentConsoleUI(&teamGroup->gameObject()))
        console->DeactivateConsoleUI(&teamGroup->gameObject());
    // These go before the base class tears the screen down, while the members they refer to are
    // still intact.
    RemovePlayersGroupListener();
    RemoveRadialListener();
    RemoveTimeListeners();
    RemovePlayerInfoListeners();
    unsubscribe();
    UIScreenBase::onDestroy();
}

void UICEOHUD::InitTeam() {
    // The boxes down to the money box are initialised even while their block is locked; the lock
    // only hides them. The sponsor, league and competitions boxes are initialised only once the
    // leagues are unlocked.
    if (ceoMailsBox) ceoMailsBox->Init();
    if (teamGroup) {
        showBox(teamGroup, unlocked(Block::HUD_TEAM_MEMBERS));
        teamGroup->Init();
    }
    if (followersBox) {
        showBox(followersBox, unlocked(Block::HUD_FOLLOWERS));
        followersBox->Init();
    }
    if (teamInfoBox) {
        showBox(teamInfoBox, unlocked(Block::HUD_TEAM_INFO));
        teamInfoBox->Init(myTeam());
    }
    if (moneyBox) {
        showBox(moneyBox, unlocked(Block::HUD_MONEY));
        moneyBox->Init();
    }
    // The league and sponsor boxes follow the leagues only from one opening to the next.
    const bool leagues = unlocked(Block::LEAGUES);
    showBox(sponsorPanel, leagues);
    if (sponsorPanel && leagues) sponsorPanel->Init();
    showBox(leaguePanel, leagues);
    if (leaguePanel && leagues) leaguePanel->Init();
    showBox(competitionsBox, leagues);
    if (competitionsBox && leagues) competitionsBox->Init(myTeam());
    // Init runs here even while the presets are locked, so the unlock in OnHistoryUnlock only has
    // to show them.
    if (pressetsParent) {
        showBox(pressetsParent, unlocked(Block::HUD_PRESSET_INICIATIVE));
        pressetsParent->Init();
    }
}

void UICEOHUD::InitActionButtons() {
    // Sets every look by its story block and binds every click. Running it again is harmless to
    // the clicks, since bindClick replaces them, but it clears the mark of the open screen.
    for (const MenuButton& entry : menuButtons()) {
        if (!entry.button) continue;
        if (entry.look) entry.look->setEnabled(unlocked(entry.block));
        engine::Ref<UICEOHUD> self(this);
        // The method pointer is copied because the entry belongs to a temporary table that is gone
        // after the loop, while the click handler lives on. The handler also checks its reference
        // to the HUD before calling.
        auto click = entry.click;
        bindClick(entry.button, [self, click] {
            if (self) (self.get()->*click)();
        });
    }
    engine::Ref<UICEOHUD> self(this);
    bindClick(pauseButton, [self] {
        if (self) self->OnPauseButton();
    });
}

void UICEOHUD::showNextMatchBoxes() {
    // Both boxes are shown first, whether or not there is a rival to fill in. The rival's level
    // and initiative texts are refreshed after Init, which hands the box its team.
    showBox(nextMatchBox, true);
    showBox(rivalTeamBox, true);
    if (nextMatchBox) nextMatchBox->Init();
    // Without a next match the rival id is -1: the rival box keeps what it shows.
    const int rivalId = DB::Ckyn_league_dataDAO::getMyNextMatchRivalId();
    if (!rivalTeamBox || rivalId == -1) return;
    rivalTeamBox->Init(DB::DAO::kyn_team_data->getByid(rivalId));
    rivalTeamBox->refreshTeamLevelText();
    rivalTeamBox->refreshRivalIniciative();
}

void UICEOHUD::InitMatchCalendar() {
    // Either block is enough to show the match boxes; they are hidden only while both are locked.
    if (!unlocked(Block::LEAGUES) && !unlocked(Block::HUD_NEXT_MATCH)) {
        showBox(nextMatchBox, false);
        showBox(rivalTeamBox, false);
        return;
    }
    // With a block unlocked but no match ahead, the boxes are left as they are, neither shown nor
    // hidden.
    if (!DB::Ckyn_league_dataDAO::getMyNextMatch()) return;
    showNextMatchBoxes();
}

void UICEOHUD::InitNotifications() {
    if (notifications) notifications->Init();
}

void UICEOHUD::RefreshSpecialCharacterBonus() {
    if (bonusPanel)
        bonusPanel->Init(DB::CCeo_Special_Characters_Effects_StateDAO::GetCurrentEffects());
}

void UICEOHUD::refreshNotification(club::CEONotificationType type) {
    if (notifications) notifications->refreshNotification(type);
}

void UICEOHUD::ShowNotification(club::CEONotificationType type) {
    if (notifications) notifications->ShowNotification(type);
}

// A mission is valid only if all its blocks are unlocked: with two blocks, one of them still
// locked, the answer is false. No list and an empty list both mean no condition, so both give
// true.
bool UICEOHUD::IsMissionValid(const std::vector<DB::CEOHistoryBlock>* histories) {
    if (!histories) return true;
    for (DB::CEOHistoryBlock block : *histories)
        if (!unlocked(block)) return false;
    return true;
}

bool UICEOHUD::IsBottomScreenOpened() {
    GameMode_GUIManager* manager = screens();
    if (!manager) return false;
    // The list is kept by hand, apart from the menuButtons() table, and also holds screens that no
    // menu button opens directly, such as the staff market and the week summary. A new screen has
    // to be added here to count as open.
    for (GUIType screen :
         {GUIType::CEO_TEAM, GUIType::CEO_MARKET, GUIType::CEO_DIETS, GUIType::CEO_CALENDAR,
          GUIType::CEO_STRUCTURES, GUIType::CEO_FINANCES, GUIType::CEO_PLAYERS, GUIType::CEO_WEB,
          GUIType::CEO_PLAYER_INFO_FULLSCREEN, GUIType::CEO_STAFF_MARKET, GUIType::CEO_INFO_CEO,
          GUIType::CEO_WEEK_SUMMARY})
        if (manager->IsScreenOpen(screen)) return true;
    return false;
}

bool UICEOHUD::IsOpenedPauseMenu() {
    return isOpen(GUIType::PAUSE);
}

void UICEOHUD::closeRadialMenu() {
    // Nothing happens when the menu is not open, so this can be called without checking first. The
    // order below matters: the menu is disabled first, and only then is the flow asked whether it
    // has moved on.
    if (!isOpen(GUIType::COMMON_RADIAL_MENU)) return;
    // Its closing runs the picked task, which moves the flow on to that task.
    if (GameMode_GUIManager* manager = screens()) manager->DisableGUI(GUIType::COMMON_RADIAL_MENU);
    // With no task picked the flow still shows the menu as its screen state: the close hands the
    // house (and its clock) back.
    if (!flowShowsRadialMenu()) return;
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
}

void UICEOHUD::OnScoutingChange(club::CEOScoutingLvlChangeEvent&) {
    // The scouting level affects what the rival box tells, so its level and initiative texts are
    // written again; the team in the box stays the same.
    if (!rivalTeamBox) return;
    rivalTeamBox->refreshTeamLevelText();
    rivalTeamBox->refreshRivalIniciative();
}

void UICEOHUD::OnHistoryUnlock(club::CEOHistoryBlockUnlockedEvent& e) {
    // Blocks that stand for a box are handled in the switch and return. Any other block falls
    // through to the menu table: HUD_MARKET, for example, matches no case, and the loop then
    // enables the market button.
    switch (e.block) {
        case Block::HUD_TEAM_INFO:
            showBox(teamInfoBox, true);
            if (teamInfoBox) teamInfoBox->Init(myTeam());
            return;
        case Block::HUD_NEXT_MATCH:
            // Shows the boxes directly, without the check for a next match that InitMatchCalendar
            // makes.
            showNextMatchBoxes();
            return;
        case Block::HUD_TEAM_MEMBERS:
            showBox(teamGroup, true);
            if (teamGroup) teamGroup->Init();
            return;
        case Block::HUD_PRESSET_INICIATIVE:
            showBox(pressetsParent, true);
            return;
        case Block::HUD_FOLLOWERS:
            showBox(followersBox, true);
            if (followersBox) followersBox->Init();
            return;
        case Block::HUD_MONEY:
            showBox(moneyBox, true);
            if (moneyBox) moneyBox->Init();
            return;
        default:
            break;
    }
    for (const MenuButton& entry : menuButtons())
        if (entry.block == e.block && entry.look) entry.look->setInteractable();
}

void UICEOHUD::OnHudScreenChanged(club::CEOHUDScreenOpenedClosed& sc) {
    // The camera is on its way to a visitor at the door: the pad stays off until it arrives.
    if (view::ClickableManager::AnyLoadingNPC()) return;
    // The vertical menu needs both conditions: no club screen open and no prompt waiting. Closing
    // a screen while a prompt is up therefore leaves it off.
    setVerticalMenuActive(!sc.opened && !promptOpen());
    if (sc.opened)
        RemoveConsolePadListeners();
    else
        AddConsolePadListeners(true);
    // The button whose screen matches the event changes its look. Opening the market marks the
    // market button as current; closing it sets that button by its lock again, so a block unlocked
    // in the meantime counts at once.
    for (const MenuButton& entry : menuButtons()) {
        if (entry.screen == GUIType::NONE || entry.screen != sc.gui || !entry.look) continue;
        if (sc.opened)
            entry.look->setCurrent();
        else
            entry.look->setEnabled(unlocked(entry.block));
    }
    // The pad glyphs of the clock disappear while a club screen is open, in step with the pad
    // listeners removed above.
    for (const auto& glyph : {PausePadImage, PlayPadImage, SpeedPadImage})
        if (glyph) glyph->setEnabled(!sc.opened);
}

// --- Menu buttons ---

void UICEOHUD::OnTeamButton() {
    // The team screen opens on its overview tab.
    ClubScreenTabs::team = CEOTeamTabs::OVERVIEW;
    openClubScreen(GUIType::CEO_TEAM);
}
void UICEOHUD::OnTeamEconomyButton() {
    openClubScreen(GUIType::CEO_FINANCES);
}
void UICEOHUD::OnDietsButton() {
    openClubScreen(GUIType::CEO_DIETS);
}
void UICEOHUD::OnStructuresButton() {
    // The looks are reset before the mark is set; the other way round, the reset would wipe the
    // mark off again.
    InitActionButtons();
    if (structuresUIButton) structuresUIButton->setCurrent();
    openClubScreen(GUIType::CEO_STRUCTURES);
}
void UICEOHUD::OnMercadoButton() {
    openClubScreen(GUIType::CEO_MARKET);
}
void UICEOHUD::OnCalendarButton() {
    openClubScreen(GUIType::CEO_CALENDAR);
}
void UICEOHUD::OnWebButton() {
    openClubScreen(GUIType::CEO_WEB);
}
void UICEOHUD::OnPlayersButton() {
    openClubScreen(GUIType::CEO_PLAYERS);
}
void UICEOHUD::OnTacticsButton() {
    // The looks are reset but no button is marked, since the table gives this one no screen. The
    // match screen is opened first and then told through its port which match to show.
    InitActionButtons();
    openClubScreen(GUIType::CEO_INFO_MATCH);
    base::port<MatchInfoScreenPort>().showNextLeagueMatch();
}
void UICEOHUD::OnPauseButton() {
    if (core::GameMode_Base* mode = core::GameMode_Base::Get()) mode->PauseGame();
}

// --- Time controls ---

void UICEOHUD::InitTime() {
    engine::Ref<UICEOHUD> self(this);
    bindClick(timeControlPlayButton, [self] {
        if (self) self->OnTimeControlPlay();
    });
    bindClick(timeControlPauseButton, [self] {
        if (self) self->OnTimeControlPause();
    });
    bindClick(timeControlFastButton, [self] {
        if (self) self->OnTimeControlFast();
    });
    // The buttons start in the state of a running clock: pause on offer, play and its image
    // hidden. OnTimeControlPlay sets the same three.
    showBox(timeControlPauseButton, true);
    showBox(timeControlPlayButton, false);
    showBox(timeControlPlayImage, false);
    showBox(timeControlFastButton, true);
    if (timeControlFastImage) {
        core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
        // The fast image and its text are opposites, one shown while the other is hidden. A
        // multiplier of 2 from an earlier opening brings the image back on; 1, or no clock at all,
        // shows the text.
        timeControlFastImage->setActive(clock && clock->getTimeMultiplier() > 1);
        showBox(timeControlFastText, !timeControlFastImage->activeSelf());
    }
    writeTime();
}

void UICEOHUD::writeTime() {
    // Without a clock the labels keep their last text. Otherwise both date fields take the same
    // moment, which is then written once as a long date and once as an hour.
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    if (!clock) return;
    dateLastTickStart = clock->CurrentDate();
    currentCountingdate = clock->CurrentDate();
    if (dateText) dateText->setPlainText(core::LocaleManager::formatDateLong(dateLastTickStart));
    if (hourText) hourText->setPlainText(core::LocaleManager::formatHour(currentCountingdate));
}

void UICEOHUD::OnTimeTick(core::TimeTickEvent&) {
    writeTime();
}

// The buttons change even without a clock; play and pause are never on offer together, because
// each handler hides its own button and shows the other.
void UICEOHUD::OnTimeControlPlay() {
    showBox(timeControlPauseButton, true);
    showBox(timeControlPlayButton, false);
    showBox(timeControlPlayImage, false);
    if (core::ScheduleManager* clock = core::ScheduleManager::Instance.get())
        clock->setGameUnpaused();
}

void UICEOHUD::OnTimeControlPause() {
    if (core::ScheduleManager* clock = core::ScheduleManager::Instance.get())
        clock->setGamePaused();
    showBox(timeControlPauseButton, false);
    showBox(timeControlPlayButton, true);
    showBox(timeControlPlayImage, true);
}

void UICEOHUD::OnTimeControlFast() {
    if (!timeControlFastImage) {
        engine::Log::error("timeControlFastImage NULL");
        return;
    }
    // The image's own active flag is the memory of the fast mode. If it is off, a click turns it
    // on and hides the text, and SetCurrentMultiplier() then reads it as 2. The next click turns
    // it off and gives 1, so the flag has to flip before that call.
    timeControlFastImage->setActive(!timeControlFastImage->activeSelf());
    showBox(timeControlFastText, !timeControlFastImage->activeSelf());
    SetCurrentMultiplier();
}

void UICEOHUD::SetCurrentMultiplier() {
    if (!timeControlFastImage) {
        engine::Log::error("timeControlFastImage NULL");
        return;
    }
    // Reads the object's own flag and not its visibility on screen, so a hidden parent does not
    // make the fast mode look switched off.
    const bool fast = timeControlFastImage->activeSelf();
    const float multiplier = fast ? 2.0f : 1.0f;
    if (core::ScheduleManager* clock = core::ScheduleManager::Instance.get())
        clock->resetTimeMultiplier(multiplier);
    // Sent on each call, even if the speed is unchanged or there is no clock, so listeners should
    // expect repeats. Fast mode reports 2 with true, normal speed 1 with false.
    Events::TriggerEvent(core::GameSpeedChanged(multiplier, fast));
}

}  // namespace ui
