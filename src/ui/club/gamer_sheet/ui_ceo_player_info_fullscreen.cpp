/*
 * Runs the five-tab gamer sheet: it fills the panels for one gamer, switches between them and
 * follows requests to show another gamer. SetData comes before Open and FillData, as both read the
 * gamer. Tab changes go through the toggles, whose listeners call showTab, and that closes the
 * panels, fills the chosen one and opens it. isSpecialState is worked out anew for each gamer and
 * decides whether the mood tab can be used. currentTab tells the focus code which panel's pad to
 * use.
 */
#include "ui/club/gamer_sheet/ui_ceo_player_info_fullscreen.h"

#include <string>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/localization/locale_manager.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/world/countries.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui/club/gamer_sheet/sheet_overview.h"
#include "ui/club/gamer_sheet/sheet_stat_tabs.h"
#include "ui/club/gamer_sheet/sheet_status.h"
#include "ui/club/missions/ui_ceo_history_triggers.h"
#include "ui/club/players/players_sheet_strip.h"
#include "ui/console/console_focus.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

namespace {

using Sheet = UICEOPlayerInfoFullScreen;
using Tabs = PlayerInfoFullScreenTabs;
using Events = core::GameMode_EventManager;

// Null without a team or a gamer, and the callers then treat the gamer as having no special mood.
house::CEOTeamMember* memberOf(const DB::CGamer_Data_CeoPtr& gamer) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team && gamer ? team->GetTeamMemberById(gamer->id.get()) : nullptr;
}

// The loops that bind, clear and close tabs walk this list. A new tab needs an entry here and a
// case in panelOf, toggleOf and padOf; without the entry its toggle gets no listener and its panel
// is not closed.
constexpr Tabs kTabs[] = {Tabs::Stats, Tabs::Overview, Tabs::Heroes, Tabs::Status, Tabs::Contract};

}  // namespace

void Sheet::SetData(DB::CGamer_Data_CeoPtr gamer) {
    gamerDataCeo = std::move(gamer);
}

UICEOPlayerInfo_PanelBase* Sheet::panelOf(Tabs tab) const {
    switch (tab) {
        case Tabs::Stats:
            return skillsPanel.get();
        case Tabs::Overview:
            return overviewPanel.get();
        case Tabs::Heroes:
            return heroesPanel.get();
        case Tabs::Status:
            return statusPanel.get();
        case Tabs::Contract:
            return contractPanel.get();
    }
    return nullptr;
}

engine::ui::Toggle* Sheet::toggleOf(Tabs tab) const {
    switch (tab) {
        case Tabs::Stats:
            return statsToggle.get();
        case Tabs::Overview:
            return overviewToggle.get();
        case Tabs::Heroes:
            return heroesToggle.get();
        case Tabs::Status:
            return statusToggle.get();
        case Tabs::Contract:
            return contractToggle.get();
    }
    return nullptr;
}

// --- Opening and closing ---

void Sheet::Open() {
    // RestoreFocus is handed over as the callback that opens the current panel again when the
    // sheet gets the focus back.
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        activateConsoleFocus(*console, *this, &Sheet::RestoreFocus);
    }
    UIScreenBase::Open();
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_PLAYER_INFO_FULLSCREEN, true));
    // Opening counts as a profile view only when SetData has already given a gamer; later views
    // are reported by ChangePlayer.
    if (gamerDataCeo) reportGamerProfileShown();
}

void Sheet::CloseScreen(bool raiseCloseEvent) {
    UIScreenBase::CloseScreen(raiseCloseEvent);
    // The starting tab is shared by all sheets, so without this reset the next one would open on
    // the tab asked for this time. A caller who wants another tab sets it after the close and
    // before FillData.
    initialTab() = Tabs::Stats;
    currentTab = Tabs::Stats;
}

void Sheet::onEnable() {
    UIScreenBase::onEnable();
    // The flag keeps the listener single if the sheet is enabled twice; a second one would handle
    // each gamer change twice.
    if (listening) return;
    Events::AddListener<club::ChangePlayerInfoFullScreen>(this, &Sheet::onChangePlayer);
    listening = true;
}

void Sheet::onDisable() {
    // The event manager was given `this`, so the listener has to go while the sheet is disabled or
    // it could be called on a sheet that no longer exists.
    if (listening)
        Events::RemoveListener<club::ChangePlayerInfoFullScreen>(this, &Sheet::onChangePlayer);
    listening = false;
    UIScreenBase::onDisable();
}

void Sheet::onDestroy() {
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(&gameObject());
    // The counterpart of the event sent in Open, with the same screen type and false for closed.
    Events::TriggerEvent(
        club::CEOHUDScreenOpenedClosed(GUIType::CEO_PLAYER_INFO_FULLSCREEN, false));
    UIScreenBase::onDestroy();
}

// --- Filling ---

void Sheet::FillData() {
    if (!gamerDataCeo) return;
    // The strip is filled even while the story still hides it.
    if (teamPlayers) {
        setShown(&teamPlayers->gameObject(), club::GameMode_CEOHistory::isHistoryBlockUnlocked(
                                                 DB::CEOHistoryBlock::PLAYER_INFO));
        teamPlayers->Init(gamerDataCeo->id.get());
    }
    if (avatarBox) avatarBox->Init(gamerDataCeo, 0);
    house::CEOTeamMember* member = memberOf(gamerDataCeo);
    // Must be known before the mood panel is filled and before SetInitialTab, which both depend on
    // it.
    isSpecialState = member && member->isInSpecialMoodState();
    if (overviewPanel) {
        // The parent is set first, so it is already there when the panel's Init runs.
        overviewPanel->uiParent = engine::Ref<Sheet>(this);
        overviewPanel->Init(gamerDataCeo);
    }
    if (statusPanel && isSpecialState) statusPanel->Init(gamerDataCeo);
    for (UICEOPlayerInfo_PanelBase* panel :
         {static_cast<UICEOPlayerInfo_PanelBase*>(heroesPanel.get()),
          static_cast<UICEOPlayerInfo_PanelBase*>(contractPanel.get()),
          static_cast<UICEOPlayerInfo_PanelBase*>(skillsPanel.get())})
        if (panel) panel->Init(gamerDataCeo);
    // The listeners must be in place before SetInitialTab, because turning the toggle on is what
    // makes showTab run.
    bindToggles();
    SetInitialTab(initialTab());
    refreshStatusToggle();
    if (contractToggle)
        contractToggle->setInteractable(
            club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::SALARIES));
    fillCountry();
}

void Sheet::bindToggles() {
    for (Tabs tab : kTabs) {
        engine::ui::Toggle* toggle = toggleOf(tab);
        if (!toggle) continue;
        // FillData may run again on the same sheet; without this each run would add another
        // showTab call for every toggle.
        toggle->onValueChanged.removeAllListeners();
        engine::Ref<Sheet> self(this);
        toggle->onValueChanged.addListener([self, tab](bool on) {
            if (self) self->showTab(tab, on);
        });
    }
}

void Sheet::SetInitialTab(Tabs tab) {
    // Turns the toggles off silently, so that setIsOn(true) below is a real change and reaches the
    // listener even for a tab that was already on.
    for (Tabs each : kTabs)
        if (engine::ui::Toggle* toggle = toggleOf(each)) toggle->setIsOnWithoutNotify(false);
    currentTab = tab;
    // A gamer without a special mood has nothing to show on the mood tab, so Status becomes
    // Overview. With no toggle in the layout, showTab is called directly.
    if (tab == Tabs::Status && !isSpecialState) tab = Tabs::Overview;
    if (engine::ui::Toggle* toggle = toggleOf(tab))
        toggle->setIsOn(true);
    else
        showTab(tab, true);
    currentTab = tab;
}

void Sheet::refreshStatusToggle() {
    if (!statusToggle) return;
    DB::CCeo_My_TeamMembers_StatePtr state =
        gamerDataCeo ? DB::CCeo_My_TeamMembers_StateDAO::getMemberState(gamerDataCeo->id.get())
                     : nullptr;
    // While a conflict or an office visit is pending the mood tab can't be chosen, even in a
    // special mood.
    const bool pending = state && (state->pending_conflict || state->pending_office);
    statusToggle->setInteractable(isSpecialState && !pending);
}

void Sheet::fillCountry() {
    // Reads gamerDataCeo without a test; FillData and ChangePlayer both return earlier when there
    // is no gamer. A missing bio or country leaves the name blank.
    auto bio = DB::DAO::Character_Bio->getByid(gamerDataCeo->id.get());
    auto country = bio ? DB::DAO::Ceo_List_Countries->getByid(bio->id_Country) : nullptr;
    setText(countryName, country ? core::LocaleManager::getLiteral(country->name.str()) : "");
    if (countryLogo) {
        DB::LeagueSpritePtr flag = DB::CCeo_List_CountriesDAO::GetCountrySprite(country);
        widgets::setIcon(countryLogo.get(), flag ? flag->path : std::string());
    }
}

// --- Switching gamer ---

void Sheet::onChangePlayer(club::ChangePlayerInfoFullScreen& e) {
    ChangePlayer(e);
}

void Sheet::ChangePlayer(const club::ChangePlayerInfoFullScreen& e) {
    if (!e.gamerDataCeo) return;
    // Compared before gamerDataCeo is replaced, and by id, so a new row for the same gamer doesn't
    // count as another profile view.
    const bool another = !gamerDataCeo || gamerDataCeo->id.get() != e.gamerDataCeo->id.get();
    gamerDataCeo = e.gamerDataCeo;
    if (another) reportGamerProfileShown();
    house::CEOTeamMember* member = memberOf(gamerDataCeo);
    isSpecialState = member && member->isInSpecialMoodState();
    if (avatarBox) avatarBox->Init(gamerDataCeo, 0);
    // The new gamer may have no special mood while the mood tab is open; the overview toggle's
    // listener then calls showTab, which also updates currentTab. On other tabs the open panel is
    // only filled again, without Close or Open, so the player stays on the same tab.
    if (currentTab == Tabs::Status && !isSpecialState) {
        if (overviewToggle) overviewToggle->setIsOn(true);
    } else if (UICEOPlayerInfo_PanelBase* panel = panelOf(currentTab)) {
        panel->Init(gamerDataCeo);
    }
    refreshStatusToggle();
    fillCountry();
}

// --- Tabs ---

void Sheet::CloseAll() {
    for (Tabs tab : kTabs)
        if (UICEOPlayerInfo_PanelBase* panel = panelOf(tab)) panel->Close();
}

void Sheet::showTab(Tabs tab, bool on) {
    // A change of tab can report both the toggle that goes off and the one that goes on. Only the
    // second does the work, or the old tab would be opened again.
    if (!on) return;
    CloseAll();
    if (UICEOPlayerInfo_PanelBase* panel = panelOf(tab)) {
        // Filled on every showing, so a tab displays the present gamer even if he changed while it
        // was closed.
        panel->Init(gamerDataCeo);
        panel->Open();
    }
    currentTab = tab;
}

void Sheet::ShowStatsBox(bool on) {
    showTab(Tabs::Stats, on);
}
void Sheet::ShowOverviewBox(bool on) {
    showTab(Tabs::Overview, on);
}
void Sheet::ShowStatusBox(bool on) {
    showTab(Tabs::Status, on);
}
void Sheet::ShowHeroesBox(bool on) {
    showTab(Tabs::Heroes, on);
}
void Sheet::ShowContractBox(bool on) {
    showTab(Tabs::Contract, on);
}

void Sheet::RestoreFocus() {
    if (UICEOPlayerInfo_PanelBase* panel = panelOf(currentTab)) panel->Open();
}

ConsolePadNavigation* Sheet::padOf(Tabs tab) const {
    // The pad is read through each concrete panel type, since the skills, heroes and mood panels
    // each declare their own navigationPad. Null when the layout lacks the panel or the panel has
    // no pad.
    switch (tab) {
        case Tabs::Stats:
            return skillsPanel ? skillsPanel->navigationPad.get() : nullptr;
        case Tabs::Overview:
            return overviewPanel ? overviewPanel->navigationPad.get() : nullptr;
        case Tabs::Heroes:
            return heroesPanel ? heroesPanel->navigationPad.get() : nullptr;
        case Tabs::Status:
            return statusPanel ? statusPanel->navigationPad.get() : nullptr;
        case Tabs::Contract:
            return contractPanel ? contractPanel->navigationPad.get() : nullptr;
    }
    return nullptr;
}

void Sheet::FocusOut() {
    // The opposite of RestoreFocus: the panel stays open and only its pad is turned off. The mood
    // tab also clears the GUI manager's focus.
    if (ConsolePadNavigation* pad = padOf(currentTab)) pad->SetConsolePadActive(false);
    if (currentTab == Tabs::Status)
        if (GameMode_GUIManager* manager = UI::Get()) manager->ClearFocus();
}

}  // namespace ui
