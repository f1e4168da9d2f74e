/*
 * Runs the club's team screen: a tab bar whose toggles each open one panel, plus a house panel
 * found among the children. FillData wires the toggles, initialises the panels from club data and
 * then selects the tab named by directTab(). A toggle that turns on calls its Show method, which
 * closes the tabbed panels before opening its own, so one of them is open at a time. A refresh
 * event for this screen repeats the whole fill, so the Init methods must bear being called again.
 * Under gamepad control, opening a panel takes the pad focus and closing it releases it.
 */
#include "ui/club/team/ui_ceo_team.h"

#include <algorithm>
#include <string>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/util/utils.h"
#include "club/ceo_timer_events.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_staff_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/ceo_history_events.h"
#include "data/club/fame_levels.h"
#include "data/club/houses.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "input/input_event_manager.h"
#include "ui/club/house/house_screen_helpers.h"
#include "ui/club/players/players_member.h"
#include "ui/club/team/team_relations.h"
#include "ui/console/console_focus.h"
#include "ui/console/console_pad_box.h"
#include "ui/console/console_pad_nav_top.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/console/console_pad_shortcuts.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/sponsor_card.h"
#include "ui/framework/widgets/staff_card.h"

namespace ui {

namespace {

using club::CEOStaffType;
using core::LocaleManager;
using Events = core::GameMode_EventManager;
using house_screens::money;

// The order is a contract: staff cards and the canHire flags are matched to these types by index.
// A new type or a changed order must be carried through the Init methods of the overview and staff
// panels.
constexpr CEOStaffType kStaffTypes[] = {CEOStaffType::Coach, CEOStaffType::Marketing,
                                        CEOStaffType::Shrink};

bool gamepad() {
    return input::InputEventManager::IsGamePadControlled();
}

bool unlocked(DB::CEOHistoryBlock block) {
    return club::GameMode_CEOHistory::isHistoryBlockUnlocked(block);
}

// The hired member's saved row of that type, or none.
std::shared_ptr<DB::CCeo_Staff_State> hiredStaff(CEOStaffType type) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOStaffMember* member = team ? team->GetStaffByType(type, false) : nullptr;
    return member ? member->staffData : nullptr;
}

// Every gamer of the club, by line-up position.
std::vector<DB::CGamer_Data_CeoPtr> gamersByPosition() {
    // Without a team mode the list is empty, and the cards filled from it all hide. Null entries
    // are erased before sorting because the comparison reads current_position through the pointer.
    // The stable sort keeps gamers who share a position in the order the club returned them.
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    std::vector<DB::CGamer_Data_CeoPtr> gamers =
        team ? team->getAllGamerDataCeo() : std::vector<DB::CGamer_Data_CeoPtr>{};
    std::erase(gamers, nullptr);
    std::stable_sort(gamers.begin(), gamers.end(),
                     [](const DB::CGamer_Data_CeoPtr& a, const DB::CGamer_Data_CeoPtr& b) {
                         return a->current_position < b->current_position;
                     });
    return gamers;
}

std::vector<std::shared_ptr<DB::CCeo_Sponsor_State>> activeSponsors() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->GetActiveSponsors()
                : std::vector<std::shared_ptr<DB::CCeo_Sponsor_State>>{};
}

// Card i shows gamer i; the cards past the gamers hide.
void fillCards(const std::vector<engine::Ref<UICEOPlayersMember>>& cards,
               const std::vector<DB::CGamer_Data_CeoPtr>& gamers, bool contractView) {
    // The number of cards sets the limit: with five cards and three gamers, cards 3 and 4 hide;
    // with more gamers than cards, the extra gamers are not shown. Each used card is switched on
    // again, since an earlier fill may have hidden it.
    for (size_t i = 0; i < cards.size(); ++i) {
        UICEOPlayersMember* card = cards[i].get();
        if (!card) continue;
        if (i >= gamers.size()) {
            card->gameObject().setActive(false);
            continue;
        }
        card->gameObject().setActive(true);
        card->Init(nullptr, gamers[i], false);
        if (contractView) card->ShowContract();
    }
}

// The pad starts on the first gamer card shown.
void startPadOnFirstCard(ConsolePadNavigation* pad,
                         const std::vector<engine::Ref<UICEOPlayersMember>>& cards) {
    // Cards count only when active in the hierarchy, so the panel must already be open when this
    // runs. If no card qualifies, FirstSelected keeps its former value and the pad is still
    // activated.
    if (!pad) return;
    for (const auto& card : cards)
        if (card && card->gameObject().activeInHierarchy() && card->ButtonBox) {
            pad->FirstSelected = engine::Ref<engine::ui::Selectable>(card->ButtonBox.get());
            break;
        }
    pad->SetConsolePadActive(true);
}

// Replaces a button's listeners rather than adding one. Panels bind in Init, which runs on every
// refresh, and without the removal one click would run the action several times.
void bindOnce(engine::ui::Button* button, std::function<void()> click) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(click));
}

}  // namespace

// --- Panels ---

void UICEOTeam_BasePanel::Open() {
    // The state is tested first, so opening an open panel or closing a closed one makes no
    // setActive call.
    if (!gameObject().activeSelf()) gameObject().setActive(true);
}

void UICEOTeam_BasePanel::Close() {
    if (gameObject().activeSelf()) gameObject().setActive(false);
}

// Overview

TeamWeekSpan UICEOTeam_Overview::weekSpan(const core::GameDate& now) {
    const int k = 1 - static_cast<int>(now.dayOfWeek());
    const core::GameDate start = now.addDays(k >= 0 ? k : -7);
    // The end lies just short of seven full days after the start, so the span stops before the
    // moment at which a following one would begin.
    return {start, start.addDays(6.999)};
}

// Rebuilds the overview from the current club state. Missing services don't stop it: with no
// schedule manager the game's start date is used, and with no finances mode income and outlay show
// as zero.
void UICEOTeam_Overview::Init() {
    const core::GameDate now = core::ScheduleManager::Instance
                                   ? core::ScheduleManager::Instance->CurrentDate()
                                   : core::GameDate::startDate();
    const TeamWeekSpan week = weekSpan(now);
    float income = 0, outlay = 0;
    if (club::GameMode_Finances* finances = club::GameMode_Finances::Get()) {
        income = finances->GetResume(week.start, week.end, club::FinancesType::All,
                                     club::FinancesEntrySign::Income);
        outlay = finances->GetResume(week.start, week.end, club::FinancesType::All,
                                     club::FinancesEntrySign::Expense);
    }
    setText(incomeText, money(income));
    setText(outlayText, money(outlay));
    core::GameMode_DataManager* data = core::DM::Get();
    // The balance is the money the club holds now, read from the data manager. It is not the
    // difference between the week's income and outlay shown beside it.
    setText(balanceText, money(data ? data->GetMoney() : 0.0f));

    // The literal 3 is the length of kStaffTypes and keeps the index inside it even if the layout
    // supplies more boxes.
    for (size_t i = 0; i < staffBox.size() && i < 3; ++i)
        if (staffBox[i]) staffBox[i]->Init(kStaffTypes[i], hiredStaff(kStaffTypes[i]), false);

    fillCards(memberBox, gamersByPosition(), false);

    sponsorBox.clear();
    for (UICEOCommonSponsor* box : gameObject().getComponentsInChildren<UICEOCommonSponsor>(true))
        sponsorBox.emplace_back(box);
    const auto sponsors = activeSponsors();
    // A box with no sponsor to show is still initialised, with null, so that it doesn't keep the
    // sponsor from an earlier fill.
    for (size_t i = 0; i < sponsorBox.size(); ++i)
        if (sponsorBox[i]) sponsorBox[i]->Init(i < sponsors.size() ? sponsors[i] : nullptr);
}

void UICEOTeam_Overview::Open() {
    UICEOTeam_BasePanel::Open();
    if (!gamepad()) return;
    engine::Ref<UICEOTeam_Overview> self(this);
    // Focus is taken through a routine, after the panel has been activated, since takeFocus looks
    // for cards that are active in the hierarchy. The reference is tested when the function runs,
    // as the panel may be gone by then.
    startRoutine(core::Utils::DelayedFunction(
        [self] {
            if (self) self->takeFocus();
        },
        0));
}

void UICEOTeam_Overview::Close() {
    // The pad is released before the panel is switched off, so it doesn't stay active on cards
    // that are no longer visible.
    releaseFocus();
    UICEOTeam_BasePanel::Close();
}

void UICEOTeam_Overview::takeFocus() {
    if (gamepad()) startPadOnFirstCard(padNavigation.get(), memberBox);
}

void UICEOTeam_Overview::releaseFocus() {
    if (gamepad() && padNavigation) padNavigation->SetConsolePadActive(false);
}

// Gamers

void UICEOTeam_Players::Init() {
    // Cards start in the contract view, matching the first of the three view buttons bound below.
    // Because Init also runs on a refresh, a stats or data view chosen earlier returns to
    // contracts.
    fillCards(memberBox, gamersByPosition(), true);
    engine::Ref<UICEOTeam_Players> self(this);
    bindOnce(contractButton.get(), [self] {
        if (self) self->ShowContract();
    });
    bindOnce(statsButton.get(), [self] {
        if (self) self->ShowStats();
    });
    bindOnce(dataButton.get(), [self] {
        if (self) self->ShowData();
    });
}

// Changes the view on all cards at once, including hidden ones, so the cards stay in the same view
// as each other. The stats and data methods work the same way.
void UICEOTeam_Players::ShowContract() {
    for (const auto& card : memberBox)
        if (card) card->ShowContract();
}

void UICEOTeam_Players::ShowStats() {
    for (const auto& card : memberBox)
        if (card) card->ShowStats();
}

void UICEOTeam_Players::ShowData() {
    for (const auto& card : memberBox)
        if (card) card->ShowData();
}

void UICEOTeam_Players::Open() {
    UICEOTeam_BasePanel::Open();
    if (!gamepad()) return;
    engine::Ref<UICEOTeam_Players> self(this);
    startRoutine(core::Utils::DelayedFunction(
        [self] {
            if (self) self->takeFocus();
        },
        0));
}

void UICEOTeam_Players::Close() {
    releaseFocus();
    UICEOTeam_BasePanel::Close();
}

void UICEOTeam_Players::takeFocus() {
    if (gamepad()) startPadOnFirstCard(padNavigation.get(), memberBox);
}

void UICEOTeam_Players::releaseFocus() {
    if (gamepad() && padNavigation) padNavigation->SetConsolePadActive(false);
}

// Staff

void UICEOTeam_Staff::joinBoxesToGroup() {
    ConsolePadBoxGroup* group = boxShortcutGroup.get();
    // Boxes join only while the group is empty. Init runs on each refresh, and without this test
    // every refresh would add the same cards again.
    if (!group || !group->boxes().empty()) return;
    for (const auto& card : staffBoxes) {
        auto* box = card ? card->gameObject().getComponent<ConsolePadBox>() : nullptr;
        if (!box) continue;
        // Only the chosen card's pads press its buttons.
        box->_listeners.clear();
        for (ConsolePadShortcuts* pad :
             card->gameObject().getComponentsInChildren<ConsolePadShortcuts>(true))
            box->_listeners.emplace_back(pad);
        box->_group = engine::Ref<ConsolePadBoxGroup>(group);
        group->AddBox(box);
    }
    // The group stays inactive after it is built; takeFocus switches it on when the panel is
    // opened or regains focus under gamepad control.
    group->SetConsolePadActive(false);
}

void UICEOTeam_Staff::Init() {
    joinBoxesToGroup();
    auto house = house_screens::clubHouse();
    // One flag for each staff type, in kStaffTypes order. The coach depends on the house allowing
    // a coach level above zero, and is refused when there is no house; the other two depend on
    // unlocked history blocks.
    const bool canHire[] = {house && house->coach_max_level > 0,
                            unlocked(DB::CEOHistoryBlock::HIRE_MKT),
                            unlocked(DB::CEOHistoryBlock::HIRE_PSYCHOLOGIST)};
    for (size_t i = 0; i < staffBoxes.size() && i < 3; ++i)
        if (staffBoxes[i])
            staffBoxes[i]->Init(kStaffTypes[i], hiredStaff(kStaffTypes[i]), canHire[i]);
}

void UICEOTeam_Staff::Open() {
    UICEOTeam_BasePanel::Open();
    // Raised before the gamepad test, so opening the staff tab counts towards the objective with
    // mouse or touch as well.
    Events::TriggerEvent(club::CEOHistoryActionEvent(
        DB::CEOMissionObjective::EVENT_BUTTON_TAB_SELECTED, 1, true, false));
    if (!gamepad()) return;
    engine::Ref<UICEOTeam_Staff> self(this);
    startRoutine(core::Utils::DelayedFunction(
        [self] {
            if (self) self->takeFocus();
        },
        0));
}

void UICEOTeam_Staff::Close() {
    releaseFocus();
    UICEOTeam_BasePanel::Close();
}

void UICEOTeam_Staff::takeFocus() {
    ConsolePadBoxGroup* group = boxShortcutGroup.get();
    if (!gamepad() || !group) return;
    group->SetConsolePadActive(true);
    // The first card is selected only when no box is active. A player who comes back to the panel
    // therefore keeps the card chosen before.
    if (group->GetActiveBoxIndex() < 0 && !group->boxes().empty())
        if (ConsolePadBox* first = group->boxes().front().get()) first->CheckSelected(true);
}

void UICEOTeam_Staff::releaseFocus() {
    if (gamepad() && boxShortcutGroup) boxShortcutGroup->SetConsolePadActive(false);
}

// Sponsors

void UICEOTeam_Sponsors::Init() {
    const auto sponsors = activeSponsors();
    auto box = [this](size_t i) { return i < sponsorBox.size() ? sponsorBox[i].get() : nullptr; };
    // The first box is never blocked: with no sponsors it is initialised with null. The other two
    // get their blocked state further down.
    if (UICEOCommonSponsor* first = box(0)) first->Init(sponsors.empty() ? nullptr : sponsors[0]);
    for (size_t i = 0; i < sponsors.size() && i < sponsorBox.size(); ++i)
        if (UICEOCommonSponsor* place = box(i)) place->Init(sponsors[i]);

    // Two separate values are used: the quality of the hired marketing employee picks the message,
    // while the house's marketing limit only sets the flag passed with it. A missing team or house
    // counts as zero.
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    const int marketing = team ? team->GetStaffQuality(CEOStaffType::Marketing) : 0;
    auto house = house_screens::clubHouse();
    const int houseMarketing = house ? house->marketing_max_level : 0;
    if (UICEOCommonSponsor* second = box(1); second && sponsors.size() <= 1) {
        if (marketing == 0)
            second->InitAsBlocked("ceo_sponsor_no_mkt_2_stars", houseMarketing > 0);
        else
            second->InitAsBlocked("_ui_matchresult_sponsor_unavailable", false);
    }
    if (UICEOCommonSponsor* third = box(2); third && sponsors.size() <= 2) {
        if (marketing < 3)
            third->InitAsBlocked("ceo_sponsor_no_mkt_4_stars", houseMarketing > 2);
        else
            third->InitAsBlocked("_ui_matchresult_sponsor_unavailable", false);
    }
}

void UICEOTeam_Sponsors::Open() {
    UICEOTeam_BasePanel::Open();
    if (!gamepad()) return;
    engine::GameObject* hire = nullptr;
    // The second sponsor's button is tried before the third's, and the first one visible gets the
    // focus. The panel has to be active already, or activeInHierarchy would reject both.
    for (engine::GameObject* candidate :
         {HireSecondSponsorButton.get(), HireThirdSponsortButton.get()})
        if (candidate && candidate->activeInHierarchy()) {
            hire = candidate;
            break;
        }
    if (!hire) return;
    if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(hire);
    // Up from the hire button goes back to the tab bar.
    auto* button = hire->getComponent<engine::ui::Button>();
    // Explicit mode makes the button follow its named neighbours instead of searching by position.
    // Only the upward one is set here, to the tab active at this moment, so it is worked out anew
    // each time the panel opens.
    if (button && gamepadNavTop && gamepadNavTop->currentActiveTab) {
        button->navigation.mode = engine::ui::Navigation::Mode::Explicit;
        button->navigation.selectOnUp = gamepadNavTop->currentActiveTab;
    }
}

// House

void UICEOTeam_House::Init() {
    // The button is bound before the house is looked up, so the list of all houses can be reached
    // even when the club has none. In that case the method returns and the texts stay as they
    // were.
    engine::Ref<UICEOTeam_House> self(this);
    bindOnce(allHousesButton.get(), [self] {
        if (self) self->OnAllHouses();
    });
    housedata = house_screens::clubHouse();
    if (!housedata) return;
    const DB::CCeo_List_HousesTeams& house = *housedata;
    // The house id completes the text keys: id 2 gives _ui_house_name_level_2 and
    // ceo_house_internet_level_2. Each house therefore needs literals under its own id.
    const std::string id = std::to_string(house.id);
    setText(houseName, LocaleManager::getLiteral("_ui_house_name_level_" + id));
    setText(alquilerText, money(static_cast<float>(house.Rent_week)));
    setText(internetText, LocaleManager::getLiteral("ceo_house_internet_level_" + id));
    setText(levelComponentsText, std::to_string(house.Max_PC_Level));
    setText(initiativeIncreaseText, LocaleManager::formatNumber(house.Initiative_Increase, 0));
    const int followerCap = house_screens::followerCap(house);
    // A cap of zero or less is shown as a dash instead of a number.
    setText(maxfollowersText, followerCap > 0 ? LocaleManager::formatNumber(followerCap) : "-");
    setText(costeMudanzaText, money(static_cast<float>(house.Relocation_money)));
    house_screens::setPicture(casaPhoto, DB::CCeo_List_HousesTeamsDAO::GetHouseSprite(house).path);
    // Same order as the staff labels in the layout: coach, marketing, shrink. A limit below 1 dims
    // its label to 0.4, and the others are set back to full opacity, which undoes the dimming
    // after a move to a better house.
    const int limits[] = {house.coach_max_level, house.marketing_max_level, house.shrink_max_level};
    for (size_t i = 0; i < staff_texts.size() && i < 3; ++i)
        if (staff_texts[i]) staff_texts[i]->alpha = limits[i] < 1 ? 0.4f : 1.0f;
}

void UICEOTeam_House::OnAllHouses() {
    core::GameMode_Base* mode = core::GM::Get();
    if (club::PlayerControllerCEO* manager = mode ? mode->PlayerCEO() : nullptr)
        manager->ManageEvent(std::make_shared<club::CEOShowGenericGUIEvent>(GUIType::CEO_STRUCTURES,
                                                                            GUIType::CEO_TEAM));
}

// --- Screen ---

UICEOTeam_House* UICEOTeam::housePanel() {
    // Looked up on every call, inactive children included. This panel has no toggle and
    // HideAllPanels does not close it; FillData only initialises it.
    return gameObject().getComponentInChildren<UICEOTeam_House>(true);
}

void UICEOTeam::Open() {
    UIScreenBase::Open();
    ConsoleUIManager* console = ConsoleUIManager::Instance();
    // A screen that already holds the console focus doesn't ask for it a second time when it is
    // opened again.
    if (!console || console->IsCurrentConsoleUI(&gameObject())) return;
    activateConsoleFocus(*console, *this, &UICEOTeam::ReturnFocusToScreen);
}

void UICEOTeam::leaveGamepad() {
    // Both CloseScreen and onDisable come through here. The test for the current screen makes a
    // repeated call harmless and leaves another screen's focus alone.
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
}

void UICEOTeam::CloseScreen(bool raiseCloseEvent) {
    leaveGamepad();
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

void UICEOTeam::onEnable() {
    // The flag pairs each AddListener with one RemoveListener, so enabling twice can't register
    // the refresh handler twice and make one event fill the screen twice.
    if (!listening_) {
        Events::AddListener<club::CEORefreshGUIEvent>(this, &UICEOTeam::OnRefreshGUI);
        listening_ = true;
    }
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_TEAM, true));
}

void UICEOTeam::onDisable() {
    if (listening_) {
        Events::RemoveListener<club::CEORefreshGUIEvent>(this, &UICEOTeam::OnRefreshGUI);
        listening_ = false;
    }
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_TEAM, false));
    leaveGamepad();
}

void UICEOTeam::OnRefreshGUI(club::CEORefreshGUIEvent& e) {
    // Refresh events name the screen they are for, and those for others are ignored. A matching
    // one runs the full fill, which also selects the tab given by directTab() again.
    if (e.gui != GUIType::CEO_TEAM) return;
    FillData();
    ShowData();
}

void UICEOTeam::wireToggles() {
    struct Binding {
        engine::ui::Toggle* toggle;
        void (UICEOTeam::*show)();
    };
    for (const Binding& binding : {Binding{resumenButton.get(), &UICEOTeam::ShowResumenBox},
                                   Binding{playersButton.get(), &UICEOTeam::ShowPlayersBox},
                                   Binding{staffButton.get(), &UICEOTeam::ShowStaffBox},
                                   Binding{sponsorsButton.get(), &UICEOTeam::ShowSponsorBox},
                                   Binding{relationsButton.get(), &UICEOTeam::ShowRelationsBox}}) {
        if (!binding.toggle) continue;
        binding.toggle->onValueChanged.removeAllListeners();
        engine::Ref<UICEOTeam> self(this);
        // The member pointer is copied out because binding refers to an element of a temporary
        // list that is gone by the time a toggle changes.
        auto show = binding.show;
        binding.toggle->onValueChanged.addListener([self, show](bool on) {
            // Only switching on acts. A toggle going off needs no work, since the Show method of
            // the next tab closes the tabbed panels itself.
            if (on && self) (self.get()->*show)();
        });
    }
}

void UICEOTeam::FillData() {
    // Toggles are wired first because openOnDirectTab, at the end, relies on their listeners: for
    // the relations tab, the listener is what opens the panel.
    wireToggles();
    if (relationsButton)
        relationsButton->setInteractable(unlocked(DB::CEOHistoryBlock::RELATIONS_TEAMS));
    auto* navTop = gameObject().getComponentInChildren<ConsolePadNavTop>(true);
    if (navTop) {
        // The list is cleared before it is filled, so a refresh doesn't leave the pad's tab bar
        // with each toggle twice. The order given here follows that of the tabs.
        navTop->buttonsTabsListeners.clear();
        for (auto* toggle : {resumenButton.get(), playersButton.get(), staffButton.get(),
                             sponsorsButton.get(), relationsButton.get()})
            if (toggle) navTop->buttonsTabsListeners.emplace_back(toggle);
    }
    if (sponsorsPanel) sponsorsPanel->gamepadNavTop = engine::Ref<ConsolePadNavTop>(navTop);

    for (UICEOTeam_BasePanel* panel : std::initializer_list<UICEOTeam_BasePanel*>{
             overviewPanel.get(), playersPanel.get(), staffPanel.get(), sponsorsPanel.get(),
             housePanel()})
        if (panel) panel->Init();
    // Called apart from the loop because the relations panel does not derive from
    // UICEOTeam_BasePanel. HideAllPanels treats it separately for the same reason.
    if (relationsPanel) relationsPanel->Init();
    openOnDirectTab();
}

void UICEOTeam::openOnDirectTab() {
    engine::ui::Toggle* tabs[] = {resumenButton.get(), playersButton.get(), staffButton.get(),
                                  sponsorsButton.get()};
    void (UICEOTeam::*shows[])() = {&UICEOTeam::ShowResumenBox, &UICEOTeam::ShowPlayersBox,
                                    &UICEOTeam::ShowStaffBox, &UICEOTeam::ShowSponsorBox};
    // Switching every tab off needs the bar's group to let the last one go.
    auto switchOff = [](engine::ui::Toggle* toggle) {
        if (!toggle) return;
        engine::ui::ToggleGroup* group = toggle->group();
        // The group's own setting is saved and put back, so the permission to have no tab on lasts
        // only for this one change and the player's clicks follow the usual rule.
        const bool allowed = group && group->allowSwitchOff;
        if (group) group->allowSwitchOff = true;
        toggle->setIsOn(false);
        if (group) group->allowSwitchOff = allowed;
    };
    const Tabs tab = directTab();
    switch (tab) {
        case Tabs::OVERVIEW:
        case Tabs::PLAYERS:
        case Tabs::STAFF:
        case Tabs::SPONSORS: {
            // The enum value serves as index into tabs and shows, so the first four Tabs values
            // must run from 0 to 3 in the order of these arrays. Changing one of the three means
            // changing the others.
            const int shown = static_cast<int>(tab);
            if (tabs[shown]) tabs[shown]->setIsOn(true);
            for (int k = 0; k < 4; ++k)
                if (k != shown) switchOff(tabs[k]);
            switchOff(relationsButton.get());
            // Shown even when its tab was on already.
            if (tabs[shown]) (this->*shows[shown])();
            break;
        }
        case Tabs::RELATIONS:
            if (relationsButton) relationsButton->setIsOn(true);
            for (engine::ui::Toggle* toggle : tabs)
                switchOff(toggle);
            break;
        // The house has no toggle of its own, so all the tabs go off and none is marked as chosen.
        case Tabs::HOUSE:
            for (engine::ui::Toggle* toggle : tabs)
                switchOff(toggle);
            switchOff(relationsButton.get());
            break;
        case Tabs::FINANCES:
            break;
    }
}

// Closing also releases each panel's pad focus. Every Show method calls this before opening its
// panel, so that two panels never compete for the gamepad.
void UICEOTeam::HideAllPanels() {
    for (UICEOTeam_BasePanel* panel : std::initializer_list<UICEOTeam_BasePanel*>{
             overviewPanel.get(), playersPanel.get(), staffPanel.get(), sponsorsPanel.get()})
        if (panel) panel->Close();
    if (relationsPanel) relationsPanel->Close();
}

void UICEOTeam::ShowResumenBox() {
    HideAllPanels();
    if (overviewPanel) overviewPanel->Open();
}

void UICEOTeam::ShowPlayersBox() {
    HideAllPanels();
    if (playersPanel) playersPanel->Open();
}

void UICEOTeam::ShowStaffBox() {
    HideAllPanels();
    if (staffPanel) staffPanel->Open();
}

void UICEOTeam::ShowSponsorBox() {
    HideAllPanels();
    if (sponsorsPanel) sponsorsPanel->Open();
}

void UICEOTeam::ShowRelationsBox() {
    HideAllPanels();
    if (relationsPanel) relationsPanel->Open();
    // Opening this tab is what completes the mission. The test keeps later visits from completing
    // it again.
    if (!club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_RELATION_TEAMS_TAB))
        if (club::GameMode_CEOHistory* story = club::GameMode_CEOHistory::Get())
            story->completeMission(DB::CEOMissions::TASK_RELATION_TEAMS_TAB);
}

// Passed to activateConsoleFocus in Open, and gives the pad to the panel whose toggle is on. The
// sponsors tab has no branch because that panel sets its focus once, when it opens.
void UICEOTeam::ReturnFocusToScreen() {
    auto on = [](const engine::Ref<engine::ui::Toggle>& toggle) {
        return toggle && toggle->isOn();
    };
    if (on(resumenButton) && overviewPanel)
        overviewPanel->takeFocus();
    else if (on(playersButton) && playersPanel)
        playersPanel->takeFocus();
    else if (on(staffButton) && staffPanel)
        staffPanel->takeFocus();
    else if (on(relationsButton) && relationsPanel)
        relationsPanel->takeFocus();
}

// Mirrors ReturnFocusToScreen: the toggle that is on decides which panel gives up the pad. The
// panel stays open, so its focus can be returned later.
void UICEOTeam::FocusOut() {
    auto on = [](const engine::Ref<engine::ui::Toggle>& toggle) {
        return toggle && toggle->isOn();
    };
    if (on(resumenButton) && overviewPanel)
        overviewPanel->releaseFocus();
    else if (on(playersButton) && playersPanel)
        playersPanel->releaseFocus();
    else if (on(staffButton) && staffPanel)
        staffPanel->releaseFocus();
    else if (on(relationsButton) && relationsPanel)
        relationsPanel->releaseFocus();
}

}  // namespace ui
