/*
 * Runs the roster screen: four tabs, one visible at a time, and the state around them. FillData
 * collects the tab objects, binds the toggles and opens the tab remembered in ClubScreenTabs;
 * after that a toggle press leads through the matching OnOpen method, which shows the panel and
 * then fills it. Story progress decides which toggles respond and whether the close button is
 * visible. Arriving from a match changes the way out and skips the club clean-up on destruction.
 */
#include "ui/club/players/ui_ceo_players.h"

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/util/utils.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "core/screens/screen_service.h"
#include "data/club/ceo_history_events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "input/input_event_manager.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/hud/hud_next_match.h"
#include "ui/club/hud/hud_ports.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/club/players/players_draggable.h"
#include "ui/club/players/players_heroes.h"
#include "ui/club/players/players_line_up.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"

namespace ui {

namespace {

using Events = core::GameMode_EventManager;
constexpr float kFocusDelay = 0.16666667f;

bool unlocked(DB::CEOHistoryBlock block) {
    return club::GameMode_CEOHistory::isHistoryBlockUnlocked(block);
}

}  // namespace

void UICEOPlayersTabPanel::Init() {}

// Only gamepad control needs the extra work: console navigation is activated after a short delay,
// and the focus is set from its callback.
void UICEOPlayers::Open() {
    UIScreenBase::Open();
    if (!input::InputEventManager::IsGamePadControlled()) return;
    engine::Ref<UICEOPlayers> self(this);
    startRoutine(core::Utils::DelayedFunction(
        [self] {
            ConsoleUIManager* console = ConsoleUIManager::Instance();
            // Tested again because the screen can be gone when the delay ends; the inner callback
            // does the same for its own wait.
            if (!self || !console) return;
            console->ActivateConsoleUI(&self->gameObject(), [self] {
                if (self) self->focusTopBox();
            });
        },
        kFocusDelay));
}

// Prefers a button inside the top box and falls back to the box itself. A target that is not
// active in the hierarchy gets no focus.
void UICEOPlayers::focusTopBox() {
    GameMode_GUIManager* manager = UI::Get();
    UICEOPlayersAlineacion* line = uiAlineacion.get();
    if (!manager || !line || !line->topGamerBox) return;
    auto* button = line->topGamerBox->gameObject().getComponentInChildren<engine::ui::Button>();
    engine::GameObject* target = button ? &button->gameObject() : &line->topGamerBox->gameObject();
    if (target->activeInHierarchy()) manager->SetFocus(target);
}

void UICEOPlayers::FillData() {
    // Entries are added even for a missing panel, as null, so that positions stay fixed: 0
    // line-up, 1 skills, 2 heroes, 3 positions. openTab relies on this order, and the clearing
    // keeps a second fill from appending four more.
    tabsGO.clear();
    for (engine::Component* tab : std::initializer_list<engine::Component*>{
             uiAlineacion.get(), uiSkills.get(), uiHeroes.get(), uiPositions.get()})
        tabsGO.emplace_back(tab ? &tab->gameObject() : nullptr);
    InitToggles();
    switch (ClubScreenTabs::players) {
        case CEOPlayersTabs::ALINEACION:
            OnOpenAlineacion();
            break;
        case CEOPlayersTabs::HEROES:
            OnOpenHeroes();
            break;
        case CEOPlayersTabs::POSITIONS:
            OnOpenPositions();
            break;
        // Skills is the tab for any value not named above.
        default:
            OnOpenSkills();
            break;
    }
    // While the story waits for a skill point to be assigned, the player cannot leave by the close
    // button; OnHistoryAction shows it again once the point is spent.
    club::GameMode_CEOHistory* story = club::GameMode_CEOHistory::Get();
    if (closeButton && story && story->isInProgress(DB::CEOMissions::TASK_ASSIGN_POINT))
        closeButton->gameObject().setActive(false);
}

// Two story blocks govern the four toggles: the line-up block covers line-up and positions, the
// experience block covers skills and heroes. May run again, as old listeners are removed first.
void UICEOPlayers::InitToggles() {
    const bool lineUp = unlocked(DB::CEOHistoryBlock::HUD_LINEUP);
    const bool experience = unlocked(DB::CEOHistoryBlock::HUD_EXPERIENCE_POINTS);
    struct Binding {
        engine::Ref<engine::ui::Toggle>& toggle;
        bool interactable;
        void (UICEOPlayers::*open)();
    };
    const Binding bindings[] = {
        {alineacionToggle, lineUp, &UICEOPlayers::OnOpenAlineacion},
        {skillsToggle, experience, &UICEOPlayers::OnOpenSkills},
        {heroesToggle, experience, &UICEOPlayers::OnOpenHeroes},
        {positionsToggle, lineUp, &UICEOPlayers::OnOpenPositions},
    };
    for (const Binding& binding : bindings) {
        engine::ui::Toggle* toggle = binding.toggle.get();
        if (!toggle) continue;
        toggle->setInteractable(binding.interactable);
        toggle->onValueChanged.removeAllListeners();
        engine::Ref<UICEOPlayers> self(this);
        // Copied out because the listener outlives the local bindings array; capturing the binding
        // by reference would dangle.
        auto open = binding.open;
        toggle->onValueChanged.addListener([self, open](bool on) {
            // A toggle also reports being switched off. Without the test for on, the tab being
            // left would open itself again.
            if (on && self) (self.get()->*open)();
        });
    }
}

// Hides all the panels before showing one, so it works whatever was open before. Null entries are
// passed to setShown as they are.
void UICEOPlayers::openTab(int index) {
    for (const auto& tab : tabsGO)
        setShown(tab.get(), false);
    engine::ui::Toggle* toggles[] = {alineacionToggle.get(), skillsToggle.get(), heroesToggle.get(),
                                     positionsToggle.get()};
    // Set without notifying, since the listeners call the OnOpen methods, which come back here.
    // Opening tab 2 leaves only the heroes toggle on.
    for (int k = 0; k < 4; ++k)
        if (toggles[k]) toggles[k]->setIsOnWithoutNotify(k == index);
    // Before FillData has run the list is empty, so the toggles are set but no panel is shown.
    if (index < static_cast<int>(tabsGO.size())) setShown(tabsGO[index].get(), true);
}

// As in the other three OnOpen methods, the panel is filled on every opening, not just the first,
// so changes made in another tab are picked up.
void UICEOPlayers::OnOpenAlineacion() {
    openTab(0);
    if (uiAlineacion) uiAlineacion->Init();
}

void UICEOPlayers::OnOpenSkills() {
    openTab(1);
    if (uiSkills) uiSkills->Init();
}

void UICEOPlayers::OnOpenHeroes() {
    openTab(2);
    if (uiHeroes) uiHeroes->Init();
}

void UICEOPlayers::OnOpenPositions() {
    openTab(3);
    if (uiPositions) uiPositions->Init();
}

// Removes the close button and passes the state on to the line-up tab. The flag is read again in
// onDestroy.
void UICEOPlayers::setComingFromMatch() {
    comingFromMatch = true;
    if (closeButton) closeButton->gameObject().setActive(false);
    if (uiAlineacion) uiAlineacion->setComingFromMatch();
}

// Continues the match-day path: the roster closes before the pre-match screen opens.
void UICEOPlayers::onNextButton() {
    core::screens().close(GUIType::CEO_PLAYERS);
    core::screens().open(GUIType::CEO_PREMATCH);
}

void UICEOPlayers::CloseScreen() {
    UIScreenBase::CloseScreen();
}

// Releases console navigation only if this screen is the current one, so another screen's
// navigation is not switched off. This happens before the base class closes the screen.
void UICEOPlayers::CloseScreen(bool raiseCloseEvent) {
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

void UICEOPlayers::onEnable() {
    if (!listening_) {
        // The flag keeps the add and remove calls paired, so repeated enabling cannot register the
        // handler twice.
        Events::AddListener<club::CEOHistoryActionEvent>(this, &UICEOPlayers::OnHistoryAction);
        listening_ = true;
    }
    // Sent on every enabling, with true for opened; onDisable sends the matching false.
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_PLAYERS, true));
}

void UICEOPlayers::onDisable() {
    if (listening_) {
        Events::RemoveListener<club::CEOHistoryActionEvent>(this, &UICEOPlayers::OnHistoryAction);
        listening_ = false;
    }
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_PLAYERS, false));
}

// Either a named captain or an assigned skill point gives the close button back. Other story
// actions leave it alone.
void UICEOPlayers::OnHistoryAction(club::CEOHistoryActionEvent& e) {
    if ((e.objective == DB::CEOMissionObjective::EVENT_ASSIGN_CAPTAIN ||
         e.objective == DB::CEOMissionObjective::EVENT_POINT_ASSIGNED) &&
        closeButton)
        closeButton->gameObject().setActive(true);
}

void UICEOPlayers::onDestroy() {
    UIScreenBase::onDestroy();
    // On the match-day path the hero and skill check, the HUD refresh and the tab reset are all
    // skipped, so ClubScreenTabs keeps its value.
    if (comingFromMatch) return;
    // The line-up tab moved the house members on its own destruction.
    if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get())
        team->CheckHeroAndSkillsStatus();
    // Comes after the team's check so that the HUD is rebuilt from the state the check leaves.
    RefreshHUD();
    // The next ordinary opening starts on the line-up tab unless something else sets the tab
    // before then.
    ClubScreenTabs::players = CEOPlayersTabs::ALINEACION;
}

// Does nothing while the HUD is not open. Otherwise it renews what roster changes can affect: the
// team, the notifications for skill points, injuries and bans, and the next match box if there is
// one.
void UICEOPlayers::RefreshHUD() {
    UICEOHUD* hud = openHud();
    if (!hud) return;
    hud->InitTeam();
    hud->refreshNotification(club::CEONotificationType::SKILL_POINTS);
    hud->refreshNotification(club::CEONotificationType::GAMER_INJURY);
    hud->refreshNotification(club::CEONotificationType::GAMER_BAN);
    if (hud->nextMatchBox) hud->nextMatchBox->Init();
}

}  // namespace ui
