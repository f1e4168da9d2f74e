/*
 * Fills the gamer card from one gamer record and carries out the actions offered on it. SetData or
 * Init stores the gamer, and FillData spreads him over the boxes, tabs, buttons, team, country and
 * progression. Selling, firing and renewing first ask GamerCardRules for a refusal and show it in
 * place of the action. Callbacks that reach back to the card hold a Ref and test it, as they run
 * after the method that made them. Open and CloseScreen belong together: one registers the gamepad
 * handlers and takes the HUD's listeners away, the other reverses both.
 */
#include "ui/club/gamer_card/ui_ceo_player_info.h"

#include <string>

#include "base/club/ceo_events.h"
#include "base/club/ceo_gamer_events.h"
#include "base/events/event_manager.h"
#include "club/ceo_tutorial_manager.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/gamer_card_rules.h"
#include "core/localization/locale_manager.h"
#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "data/ports/club_house_port.h"
#include "data/world/countries.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "input/input_event_manager.h"
#include "league/careers/ceo_gamer_progression.h"
#include "ui/club/gamer_card/card_alerts.h"
#include "ui/club/gamer_card/ui_ceo_player_info_panel_sell.h"
#include "ui/club/gamer_card/ui_ceo_progression_alert_popup.h"
#include "ui/club/hud/hud_ports.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/club/missions/ui_ceo_history_triggers.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/console/console_pad_shortcuts.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_contract_box.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

namespace {

using club::GamerCardRefusal;
using club::GamerCardRules;
using core::LocaleManager;
using Card = UICEOPlayerInfo;
using Events = core::GameMode_EventManager;

bool gamepad() {
    return input::InputEventManager::IsGamePadControlled();
}

// Replaces the listeners and does not add to them, because the card is filled repeatedly: after
// three fills a click still runs one handler, the one for the current gamer. A missing button is
// skipped.
void bind(engine::ui::Button* button, std::function<void()> click) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(click));
}

}  // namespace

// Only stores the gamer, whereas Init fills the card as well. A null row leaves the one from an
// earlier call in place.
void Card::SetData(DB::CGamer_Data_CeoPtr gamer, engine::Component* row) {
    gamerDataCeo = std::move(gamer);
    if (row) gamerBox = engine::Ref<engine::Component>(row);
}

void Card::Init(DB::CGamer_Data_CeoPtr gamer) {
    gamerDataCeo = std::move(gamer);
    FillData();
}

// --- Opening and closing ---

void Card::Open() {
    // Focus is cleared before the activation below, as clearing it afterwards could undo the
    // choice ReturnFocus makes.
    if (GameMode_GUIManager* manager = UI::Get()) manager->ClearFocus();
    UIStackableScreenBase::Open();
    // Registered once shown, so that its focus finds the actions.
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        engine::Ref<Card> self(this);
        console->ActivateConsoleUI(
            &gameObject(),
            [self] {
                if (!self) return;
                self->ReturnFocus();
                self->setPadShortcutsActive(true);
            },
            [self] {
                if (!self) return;
                self->focusOut();
                self->setPadShortcutsActive(false);
            });
    }
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_PLAYER_INFO, true));
    // The HUD gives up its pad listeners while the card is open, so one press does not act on
    // both. CloseScreen adds them again.
    if (UICEOHUD* hud = openHud()) hud->RemoveConsolePadListeners();
    if (gamerDataCeo) reportGamerProfileShown();
}

void Card::CloseScreen(bool raiseCloseEvent) {
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(&gameObject());
    if (UICEOHUD* hud = openHud()) hud->AddConsolePadListeners(false);
    if (gamepad()) {
        club::CEOTutorialManager::nextStep();
        club::CEOTutorialManager::nextStep();
    }
    UIStackableScreenBase::CloseScreen(raiseCloseEvent);
    // Sent after the base has closed the card, just as Open sends its event after the base has
    // opened it.
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_PLAYER_INFO, false));
}

// Shared by the sell and fire callbacks. It closes the pages and the card, then the separate gamer
// info screen of the HUD, which would otherwise stay open with the same action behind it.
void Card::closeCards() {
    CloseAll();
    CloseScreen();
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::CEO_HUD_GAMER_INFO);
}

// --- Filling ---

void Card::FillData() {
    if (!gamerDataCeo) return;
    const DB::CGamer_Data_Ceo& gamer = *gamerDataCeo;
    const bool own = GamerCardRules::isOwn(gamer);
    // The rules are asked about hiring only for a gamer who is not the club's own, so the three
    // panels exclude each other. If own and hireable are both false, only the fame panel shows,
    // and only then is its text needed.
    const bool hireable = !own && GamerCardRules::canHire(gamer);
    setShown(myPlayerPanel, own);
    setShown(externalPlayerPanel, hireable);
    setShown(notEnoughFamePanel, !own && !hireable);
    if (!own && !hireable) setText(notEnoughFameText, GamerCardRules::requiredFameText(gamer));
    // Comes after the panels are switched, since the sell button lies in the one that has just
    // been shown.
    if (own && gamepad() && sellButton)
        if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(&sellButton->gameObject());

    // Falls back to a search when the member is not bound yet. The true includes inactive
    // children, which matters because a box may lie on a hidden page.
    if (!avatarBox)
        avatarBox = engine::Ref<UICEOCommonGamerAvatarBox>(
            gameObject().getComponentInChildren<UICEOCommonGamerAvatarBox>(true));
    if (!contractBox)
        contractBox = engine::Ref<UICEOCommonGamerContractBox>(
            gameObject().getComponentInChildren<UICEOCommonGamerContractBox>(true));
    if (avatarBox) avatarBox->Init(gamerDataCeo, 0);
    if (contractBox) contractBox->Init(gamerDataCeo);
    // Hidden panels get the gamer too, so the Show methods only have to open a page and need not
    // pass him on.
    for (UICEOPlayerInfo_PanelBase* panel : std::initializer_list<UICEOPlayerInfo_PanelBase*>{
             skills.get(), heroes.get(), stats.get(), history.get()})
        if (panel) panel->Init(gamerDataCeo);

    // The tabs are bound before the contract toggle is switched on below, so that this change
    // already reaches the new listener.
    bindTabs();
    bindActions();
    // The contract opens the card; its toggle's group lets the others go.
    if (heroesButton) heroesButton->setIsOn(true);
    // Called directly as well, because a toggle that is already on may report no change, for
    // example when the card is refilled with its contract tab open. Running it twice gives the
    // same result.
    ShowContractBox(true);
    fillTeam();
    fillCountry();
    InitProgressionInfo();
}

void Card::bindTabs() {
    struct Tab {
        engine::ui::Toggle* toggle;
        void (Card::*show)(bool);
    };
    // The middle tab is the contract's.
    for (const Tab& tab : {Tab{skillsButton.get(), &Card::ShowSkillslBox},
                           Tab{heroesButton.get(), &Card::ShowContractBox},
                           Tab{statsButton.get(), &Card::ShowStatsBox}}) {
        if (!tab.toggle) continue;
        tab.toggle->onValueChanged.removeAllListeners();
        engine::Ref<Card> self(this);
        // The listener needs its own copy of the method pointer: tab refers to an element of a
        // temporary list that is gone after the loop.
        auto show = tab.show;
        tab.toggle->onValueChanged.addListener([self, show](bool on) {
            if (self) (self.get()->*show)(on);
        });
    }
}

// Needs a gamer, as do fillTeam and fillCountry; FillData has checked for one before it calls
// them.
void Card::bindActions() {
    engine::Ref<Card> self(this);
    // Turns a method of the card into a click handler. The Ref is captured by value because the
    // handler runs long after this function has returned.
    auto action = [self](void (Card::*act)()) {
        return [self, act] {
            if (self) (self.get()->*act)();
        };
    };
    bind(sellButton.get(), action(&Card::OnSellButton));
    bind(fireButton.get(), action(&Card::OnFireButton));
    bind(hireButton.get(), action(&Card::OnHireButton));
    // OnHireButton switches the button off after a request, so each fill has to make it usable
    // again.
    if (hireButton) hireButton->setInteractable(true);
    if (engine::ui::Button* renew = renewButton.get()) {
        const bool canRenew = GamerCardRules::canRenewFromPosition(*gamerDataCeo);
        renew->setInteractable(canRenew);
        // The old listener goes even when renewing is not possible; otherwise the handler from an
        // earlier fill would stay on the button.
        renew->onClick.removeAllListeners();
        if (canRenew) renew->onClick.addListener(action(&Card::OnRenewButton));
    }
}

void Card::fillTeam() {
    const int teamId = GamerCardRules::teamOf(*gamerDataCeo);
    // Team id 0 stands for no team and is not looked up. An id without a record ends the same way:
    // the gamer is shown as a free player, and the emblem can be opened neither by click nor by
    // pad.
    DB::Ckyn_team_dataPtr team = teamId != 0 ? DB::DAO::kyn_team_data->getByid(teamId) : nullptr;
    auto* logoButton =
        teamLogo ? teamLogo->gameObject().getComponent<engine::ui::Button>() : nullptr;
    // Hidden until a sprite arrives, so the emblem of the previous gamer never stands beside the
    // new team name. Without a sprite it stays hidden.
    if (teamLogo) teamLogo->setEnabled(false);
    if (!team) {
        setText(teamName, LocaleManager::getLiteral("_ui_gamer_free_player"));
        if (logoButton) {
            logoButton->onClick.removeAllListeners();
            logoButton->setInteractable(false);
        }
        setShown(teamPadShortcut, false);
        return;
    }
    // The club's own name was typed by the player: shown as plain text.
    if (teamName) teamName->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*team));
    engine::Ref<engine::ui::Image> logo = teamLogo;
    // The sprite comes through a callback, which may run later, so it holds the image and tests it
    // before use.
    DB::Ckyn_team_dataDAO::getTeamIcon(*team, [logo](int, DB::LeagueSpritePtr sprite) {
        if (!logo || !sprite) return;
        logo->sprite = widgets::toSprite(sprite);
        logo->setEnabled(true);
    });
    if (logoButton) {
        logoButton->setInteractable(true);
        bind(logoButton, [teamId] { core::screens().open(core::StackedRivalTeamRequest{teamId}); });
    }
    setShown(teamPadShortcut, true);
}

void Card::fillCountry() {
    // The biography is looked up by the gamer's own id and leads to the country. If either is
    // missing, the name becomes empty, which also clears the text of the previous gamer.
    auto bio = DB::DAO::Character_Bio->getByid(gamerDataCeo->id.get());
    auto country = bio ? DB::DAO::Ceo_List_Countries->getByid(bio->id_Country) : nullptr;
    setText(countryName, country ? LocaleManager::getLiteral(country->name.str()) : "");
    if (countryLogo) {
        DB::LeagueSpritePtr flag = DB::CCeo_List_CountriesDAO::GetCountrySprite(country);
        widgets::setIcon(countryLogo.get(), flag ? flag->path : std::string());
    }
}

// --- Tabs ---

void Card::CloseAll() {
    for (UICEOPlayerInfo_PanelBase* panel : std::initializer_list<UICEOPlayerInfo_PanelBase*>{
             skills.get(), heroes.get(), stats.get(), history.get()})
        if (panel) panel->Close();
    // The contract page is not a panel and needs its own line. A page left out here would stay
    // visible under the next one opened.
    setShown(contractPanel, false);
}

// A change of tab reports off to one toggle and on to another. Ignoring off means the old tab
// cannot close the page the new one has opened, whichever report comes first.
void Card::ShowSkillslBox(bool on) {
    if (!on) return;
    CloseAll();
    if (skills) skills->Open();
}

void Card::ShowHeroesox(bool on) {
    if (!on) return;
    CloseAll();
    if (heroes) heroes->Open();
}

void Card::ShowStatsBox(bool on) {
    if (!on) return;
    CloseAll();
    if (stats) stats->Open();
}

void Card::ShowHistoryBox(bool on) {
    if (!on) return;
    CloseAll();
    if (history) history->Open();
}

void Card::ShowContractBox(bool on) {
    if (!on) return;
    CloseAll();
    setShown(contractPanel, true);
}

// --- Progression ---

void Card::InitProgressionInfo() {
    if (!gamerDataCeo) return;
    // Both rows are switched on every run, because onClickDiscover calls this again to turn the
    // price into the average.
    const bool hidden = GamerCardRules::progressionHidden(*gamerDataCeo);
    setShown(unknownProgressionGO, hidden);
    setShown(discoveredProgressionGO, !hidden);
    if (hidden) {
        setText(discoverProgressionPriceText,
                LocaleManager::formatMoney(
                    static_cast<float>(GamerCardRules::discoverPrice(*gamerDataCeo)), 0));
        engine::Ref<Card> self(this);
        bind(discoverProgressionButton.get(), [self] {
            if (self) self->onClickDiscover();
        });
    } else {
        setText(
            finalAverageText,
            LocaleManager::formatNumber(
                league::CEOGamerProgression::Instance().calculeGamerFinalAverage(*gamerDataCeo)));
    }
}

void Card::onClickDiscover() {
    if (!gamerDataCeo) return;
    club::GameMode_CEOHistory* story = club::GameMode_CEOHistory::Get();
    // While this mission is in progress the discovery is free: neither the balance nor the
    // finances object is needed.
    const bool free = story && story->isInProgress(DB::CEOMissions::TASK_HIRE_PLAYER);
    if (!free) {
        const float price = static_cast<float>(GamerCardRules::discoverPrice(*gamerDataCeo));
        club::GameMode_Finances* finances = club::GameMode_Finances::Get();
        if (!finances || !finances->CanPay(price)) {
            if (GameMode_GUIManager* manager = UI::Get())
                manager->ShowCEOAlert("_ui_common_enough_money", "_ui_common_enough_money", false,
                                      nullptr, nullptr);
            return;
        }
        // A cost is booked as a negative amount, so a price of 500 goes in as -500.
        finances->ProcesarMovimientoDeDinero(club::FinancesType::All, -price, "", false, true);
    }
    // Reached only when the price was paid or waived. The flag is set before the progression and
    // the avatar box are filled again, so that both work from the updated gamer.
    gamerDataCeo->progression_known = true;
    InitProgressionInfo();
    if (avatarBox) avatarBox->Init(gamerDataCeo, 0);
    if (GameMode_GUIManager* manager = UI::Get()) {
        CanvasLoader* loader = manager->GetGUI(GUIType::CEO_GAMER_PROGRESSION_INFO);
        if (auto* popup = dynamic_cast<UICEOProgressionAlertPopup*>(loader ? loader->screen.get()
                                                                           : nullptr)) {
            // The popup gets its gamer before it is shown, so it does not appear with empty or old
            // values.
            popup->Init(*gamerDataCeo);
            manager->ShowGUI(GUIType::CEO_GAMER_PROGRESSION_INFO);
        }
    }
    // The market rows listen to this and mark the gamer's progression as known.
    Events::TriggerEvent(club::CEOProgressionDiscoveredEvent(gamerDataCeo->id.get()));
}

// --- Actions ---

void Card::OnSellButton() {
    if (auto refusal = GamerCardRules::sellRefusal(gamerDataCeo)) {
        showCardRefusal(*refusal);
        return;
    }
    ShowContractBox(true);
    if (!sellPanel) return;
    engine::Ref<Card> self(this);
    // The panel receives the closing step as a callback, so the card stays open behind it until
    // the panel runs that step.
    sellPanel->Init(gamerDataCeo, [self] {
        if (self) self->closeCards();
    });
}

void Card::OnFireButton() {
    if (auto refusal = GamerCardRules::dismissRefusal(gamerDataCeo)) {
        showCardRefusal(*refusal);
        return;
    }
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    const std::string message = dismissalQuestion(*gamerDataCeo);
    engine::Ref<Card> self(this);
    // The alert is answered later, so the callback keeps this gamer itself. It then acts on him
    // even if the card has closed or shows someone else.
    DB::CGamer_Data_CeoPtr gamer = gamerDataCeo;
    manager->ShowCEOAlert(
        "ceo_alert_fire_player_title", message, true,
        [self, gamer](bool) {
            if (self) self->closeCards();
            if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get())
                team->FirePlayer(gamer);
            // The team screen is refilled after FirePlayer, so that it is drawn from the team as
            // it is after the dismissal.
            GameMode_GUIManager* gui = UI::Get();
            CanvasLoader* loader = gui ? gui->GetGUI(GUIType::CEO_TEAM) : nullptr;
            if (UIScreenBase* club = loader ? loader->screen.get() : nullptr) {
                club->FillData();
                club->ShowData();
            }
        },
        nullptr);
}

void Card::OnRenewButton() {
    if (auto refusal = GamerCardRules::renewRefusal(gamerDataCeo)) {
        showCardRefusal(*refusal);
        return;
    }
    // Taken before the card closes, so that the renewal does not depend on what closing does to
    // the card's own member.
    DB::CGamer_Data_CeoPtr gamer = gamerDataCeo;
    CloseScreen();
    if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get()) team->RenewPlayer(gamer);
}

void Card::OnHireButton() {
    if (!gamerDataCeo) return;
    // A pad press is not tied to a pointer over the button, so it counts only if the card is the
    // current console UI, no tutorial is active and this mission is not running. A mouse click
    // skips these checks.
    if (gamepad()) {
        ConsoleUIManager* console = ConsoleUIManager::existing();
        if (!console || !console->IsCurrentConsoleUI(&gameObject()) ||
            console->IsActiveTutorial() ||
            club::GameMode_CEOHistory::IsMissionActive(DB::CEOMissions::TASK_OPEN_PROFILE_NPC))
            return;
    }
    if (club::GameMode_CEOMarket* market = club::GameMode_CEOMarket::Get())
        market->RequestNewNegotiation(gamerDataCeo->id.get(), false);
    // Switched off at once so that a second press does not ask for another negotiation.
    if (hireButton) hireButton->setInteractable(false);
}

// --- HUD and gamepad ---

void Card::RefreshHUD() {
    club::clubTeamHooks().refreshHudTeam();
}

void Card::ReturnFocus() {
    // The sell button stands for the whole row of own actions: if it is not visible, the gamer
    // belongs to others and no action takes the focus.
    if (!sellButton || !sellButton->gameObject().activeInHierarchy()) return;
    // The first visible and usable button wins: with selling disabled and firing allowed, the
    // focus goes to the fire button. If none qualifies, FirstSelected keeps its earlier value.
    for (engine::ui::Button* button : {sellButton.get(), fireButton.get(), renewButton.get()})
        if (button && button->gameObject().activeInHierarchy() && button->interactable()) {
            if (padNavigation)
                padNavigation->FirstSelected = engine::Ref<engine::ui::Selectable>(button);
            break;
        }
    if (padNavigation) padNavigation->SetConsolePadActive(true);
    if (padNavigation && padNavigation->FirstSelected)
        if (GameMode_GUIManager* manager = UI::Get())
            manager->SetFocus(&padNavigation->FirstSelected->gameObject());
}

void Card::setPadShortcutsActive(bool active) {
    // Only switching on requires a gamepad. Switching off always goes through, so shortcuts are
    // still released if the player has meanwhile changed to another input.
    if (!gamepad() && active) return;
    for (auto* pad : gameObject().getComponentsInChildren<ConsolePadShortcuts>(true))
        pad->SetConsolePadActive(active);
}

// Uses the same test as ReturnFocus, so navigation is switched off only where that method could
// have switched it on.
void Card::focusOut() {
    if (!sellButton || !sellButton->gameObject().activeInHierarchy()) return;
    if (padNavigation) padNavigation->SetConsolePadActive(false);
}

}  // namespace ui
