/*
 * Runs the in-game web screen, where a tab's handler hides the four pages and then shows and
 * initialises its own. ShowData wires the tabs and opens the competitions page, while onEnable and
 * onDisable add and remove the pad's back listener, the console focus and the notice to the HUD.
 * The competitions page has two states, menu and league, and its competitionsPanelActive flag
 * steers both the focus and the back button. Flags on the screen keep listeners and notices paired
 * across repeated enabling.
 */
#include "ui/club/web/ui_ceo_web.h"

#include <string>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "engine/core/log.h"
#include "engine/ui/toggle.h"
#include "input/input_callback.h"
#include "input/input_event_manager.h"
#include "ui/club/web/web_competitions.h"
#include "ui/club/web/web_news.h"
#include "ui/club/web/web_rankings.h"
#include "ui/console/console_focus.h"
#include "ui/console/console_pad_nav_top.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

using Events = core::GameMode_EventManager;

// Adding and removing both build the callback here from the same object and method, so that the
// removal matches what was added.
input::InputCallback<> backOf(UICEOWeb* web) {
    return input::InputCallback<>::of(web, &UICEOWeb::OnBackPressed);
}

bool isOn(const engine::Ref<engine::ui::Toggle>& toggle) {
    return toggle && toggle->isOn();
}

}  // namespace

// --- Competitions container ---

void UICEOWebCompetitions::Init(UICEOWeb& parent) {
    // Init puts the container back to the menu whatever it showed before, so a caller that wants a
    // league page must call OpenLeague after it, as openLeague does.
    uiParent = engine::Ref<UICEOWeb>(&parent);
    if (UICEOWebCompetitionsMenu* menu = menuPanel.get()) {
        menu->gameObject().setActive(true);
        menu->Init(*this);
    }
    setShown(competitionsPanels.get(), false);
    competitionsPanelActive = false;
}

void UICEOWebCompetitions::OpenLeague(DB::KYNLeagueType type) {
    setShown(menuPanel.get(), false);
    if (UICEOWebCompetitionsPanels* page = competitionsPanels.get()) {
        page->gameObject().setActive(true);
        page->Init(type);
    }
    if (UICEOWeb* parent = uiParent.get(); parent && parent->competitionsToggle)
        parent->competitionsToggle->setInteractable(true);
    // From here on GetFocus goes to the league page, and OnBackPressed returns to the menu instead
    // of closing the screen.
    competitionsPanelActive = true;
}

void UICEOWebCompetitions::GetFocus() {
    if (competitionsPanelActive) {
        if (competitionsPanels) competitionsPanels->GetFocus();
    } else if (menuPanel) {
        menuPanel->GetFocus();
    }
}

// --- Screen ---

void UICEOWeb::ShowData() {
    // The pages are hidden first so that one left active in the layout does not show beneath the
    // competitions page.
    disableAllPanels();
    struct Wiring {
        engine::ui::Toggle* toggle;
        void (UICEOWeb::*handler)(bool);
    };
    for (const Wiring& wiring : {Wiring{newsToggle.get(), &UICEOWeb::onNewsToggle},
                                 Wiring{competitionsToggle.get(), &UICEOWeb::onCompetitionsToggle},
                                 Wiring{rankingTeamsToggle.get(), &UICEOWeb::onTeamsToggle},
                                 Wiring{rankingGamersToggle.get(), &UICEOWeb::onGamersToggle}}) {
        if (!wiring.toggle) continue;
        // ShowData can run again on the same toggles, and without this a tab change would call its
        // handler once per run. It drops listeners added by others as well, so those have to be
        // attached later.
        wiring.toggle->onValueChanged.removeAllListeners();
        engine::Ref<UICEOWeb> self(this);
        auto handler = wiring.handler;
        wiring.toggle->onValueChanged.addListener([self, handler](bool on) {
            if (self) (self.get()->*handler)(on);
        });
    }
    // The pad's tab bar steps through the four tabs.
    if (auto* navTop = menuToggleGroup
                           ? menuToggleGroup->gameObject().getComponent<ConsolePadNavTop>()
                           : nullptr) {
        // The list is rebuilt in the order news, competitions, teams, gamers. Clearing it keeps a
        // second ShowData from doubling the steps, and a missing toggle is left out rather than
        // kept as a gap.
        navTop->buttonsTabsListeners.clear();
        for (engine::ui::Toggle* toggle : {newsToggle.get(), competitionsToggle.get(),
                                           rankingTeamsToggle.get(), rankingGamersToggle.get()})
            if (toggle) navTop->buttonsTabsListeners.emplace_back(toggle);
    }
    // The tab may be on already in the layout: the page is shown either way.
    if (competitionsToggle) competitionsToggle->setIsOnWithoutNotify(true);
    onCompetitionsToggle(true);
    core::GameMode_DataManager* data = core::DM::Get();
    // The news tab needs an active season; a missing data manager counts as having none.
    if (!data || !data->isSeasonActive()) setShown(newsToggle.get(), false);
    // The manager builds the screen through an enable and a disable before it opens it: the
    // HUD hears of it from the opening on.
    opened_ = true;
    announce(true);
}

void UICEOWeb::onEnable() {
    if (menuToggleGroup)
        if (auto* navTop = menuToggleGroup->gameObject().getComponent<ConsolePadNavTop>())
            navTop->UpdateCurrentActiveTab(competitionsToggle.get());
    // The back listener is added when a gamepad is in control, and _isListening keeps a second
    // enable from adding it twice. onDisable relies on the flag and not on the current input
    // device, so the listener is removed even if the player has changed device meanwhile.
    if (input::InputEventManager::IsGamePadControlled() && !_isListening) {
        input::InputEventManager::OnBack.add(backOf(this));
        _isListening = true;
    }
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        activateConsoleFocus(*console, *this);
    }
    // Enabling before the first ShowData stays silent. Later ones announce here, since opened_ is
    // not reset.
    if (opened_) announce(true);
}

void UICEOWeb::announce(bool shown) {
    // ShowData and onEnable may both announce the same opening, and the HUD still gets one event.
    // A disable during the build finds announced_ false and sends nothing.
    if (announced_ == shown) return;
    announced_ = shown;
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_WEB, shown));
}

void UICEOWeb::onDisable() {
    if (_isListening) {
        input::InputEventManager::OnBack.remove(backOf(this));
        _isListening = false;
    }
    // The focus is given up when this screen holds it, so closing the web does not take it from
    // another screen that has become current.
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    announce(false);
}

void UICEOWeb::disableAllPanels() {
    setShown(newsPanel.get(), false);
    setShown(competitionsPanel.get(), false);
    setShown(rankingPanel.get(), false);
    setShown(rankingGamersPanel.get(), false);
}

void UICEOWeb::onNewsToggle(bool value) {
    // The handler is also called with false when its tab goes off. Ignoring that leaves the switch
    // to the tab that went on, so the order of the two calls does not matter.
    if (!value) return;
    disableAllPanels();
    if (UICEOWebNews* news = newsPanel.get()) {
        news->gameObject().setActive(true);
        news->Init();
    }
}

void UICEOWeb::onCompetitionsToggle(bool value) {
    if (!value) return;
    disableAllPanels();
    if (UICEOWebCompetitions* competitions = competitionsPanel.get()) {
        competitions->gameObject().setActive(true);
        // Init brings back the division menu, which is why OnBackPressed can call this handler to
        // leave a league page.
        competitions->Init(*this);
    }
}

void UICEOWeb::onTeamsToggle(bool value) {
    if (!value) return;
    disableAllPanels();
    // The two rankings are separate panels of one class; the Init call decides whether a panel
    // lists teams or gamers.
    if (UICEOWebRankingTeams* ranking = rankingPanel.get()) {
        ranking->gameObject().setActive(true);
        ranking->InitForTeams();
    }
}

void UICEOWeb::onGamersToggle(bool value) {
    if (!value) return;
    disableAllPanels();
    if (UICEOWebRankingTeams* ranking = rankingGamersPanel.get()) {
        ranking->gameObject().setActive(true);
        ranking->InitForGamers();
    }
}

// Opens the page directly without switching the tab, so the competitions toggle may be off while a
// league is shown; OnBackPressed handles that case. Init comes before the lookup, so an unknown id
// leaves the menu on screen.
void UICEOWeb::openLeague(int leagueId) {
    disableAllPanels();
    UICEOWebCompetitions* competitions = competitionsPanel.get();
    if (!competitions) return;
    competitions->gameObject().setActive(true);
    competitions->Init(*this);
    auto league = DB::DAO::kyn_league_data->getByid(leagueId);
    if (!league) {
        engine::Log::error("The web has no league " + std::to_string(leagueId) + " to open");
        return;
    }
    // The page is chosen by the league's type, not by its id, so two leagues of one type lead to
    // the same page. A type text that does not parse falls back to the enum value 0.
    competitions->OpenLeague(parseEnum<DB::KYNLeagueType>(league->type.str(), true)
                                 .value_or(static_cast<DB::KYNLeagueType>(0)));
}

void UICEOWeb::openNews() {
    // The page opens through the toggle's listener, so ShowData must have wired it beforehand.
    if (newsToggle) newsToggle->setIsOn(true);
}

void UICEOWeb::OnBackPressed() {
    ConsoleUIManager* console = ConsoleUIManager::existing();
    // The back event is shared, so a screen that is not the current console UI leaves it alone.
    if (!console || !console->IsCurrentConsoleUI(&gameObject())) return;
    // The flag alone is not enough: disableAllPanels hides the container without clearing it. A
    // league opened earlier and then left for the news tab still has the flag set, but the
    // inactive container makes back close the screen.
    const bool leaguePage = competitionsPanel && competitionsPanel->competitionsPanelActive &&
                            competitionsPanel->gameObject().activeInHierarchy();
    if (!leaguePage) {
        CloseScreen();
    } else if (isOn(competitionsToggle)) {
        // With the tab on already, setting it again would be no change of value, so the handler is
        // called directly. In the branch below the tab is off, and switching it on runs the same
        // handler through its listener.
        onCompetitionsToggle(true);
    } else if (competitionsToggle) {
        competitionsToggle->setIsOn(true);
    }
}

void UICEOWeb::GetFocus() {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    if (isOn(newsToggle)) {
        // The news page is given no focus target here, so whatever held the focus before is
        // cleared.
        manager->ClearFocus();
    } else if (isOn(competitionsToggle)) {
        if (competitionsPanel) competitionsPanel->GetFocus();
    } else if (isOn(rankingTeamsToggle)) {
        if (rankingPanel) rankingPanel->GetFocus();
    } else if (isOn(rankingGamersToggle)) {
        if (rankingGamersPanel) rankingGamersPanel->GetFocus();
    }
}

void UICEOWeb::FocusOut() {
    if (GameMode_GUIManager* manager = UI::Get()) manager->ClearFocus();
}

}  // namespace ui
