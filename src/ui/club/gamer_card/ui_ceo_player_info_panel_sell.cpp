/*
 * Runs the sale of one gamer from the list of buyers to the answer on the price. Init stores the
 * gamer and the close callback, fills the rows and opens the panel, so it has to run before any
 * other step. Each row gets a pointer to this panel; onTeamSelected records the pick and unlocks
 * the proposal button, and onSendProposal turns the outcome of the offer into a plain alert or,
 * when accepted, into confirmSale. Alerts are answered later, so their callbacks hold their own
 * references and values and do not count on the panel still being there.
 */
#include "ui/club/gamer_card/ui_ceo_player_info_panel_sell.h"

#include <string>

#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "engine/core/routine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "ui/console/console_focus.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/framework/widget_setters.h"

namespace ui {

using core::LocaleManager;
using Row = UICEOCalendarTeamRelation;
using Panel = UICEOPlayerInfo_PanelSell;
using Outcome = club::GamerSellOffers::Outcome;

namespace {

// Gamer names may hold what the player typed: they are filled in as plain text.
std::string gamerName(const DB::CGamer_Data_CeoPtr& gamer) {
    return gamer ? engine::ui::escapeRichText(DB::CGamer_Data_CeoDAO::GetName(*gamer)) : "";
}

}  // namespace

// Can be called again for another gamer. The old pick is dropped and the proposal button disabled
// together, so a team chosen for the previous gamer cannot be sent with the new one.
void Panel::Init(const DB::CGamer_Data_CeoPtr& gamer, std::function<void()> onClose) {
    onCloseCallback = std::move(onClose);
    gamerDataCeo = gamer;
    teamSelected = nullptr;
    if (engine::ui::Button* button = closeButton.get()) {
        // Listeners are cleared before adding, since a second Init would otherwise make one click
        // run Close twice.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &Panel::Close);
    }
    if (engine::ui::Button* button = sendProposalButton.get()) {
        button->setInteractable(false);
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &Panel::onSendProposal);
    }
    // Close hides both panelGO and the component's own object. This line brings back the first,
    // Open the second.
    setShown(panelGO, true);
    fillRows();
    // Comes after fillRows because SetFocus looks for the first entry of boxList.
    Open();
}

// Rows are reused between calls: clones are made only when there are too few, and the surplus is
// hidden. With 3 rows and 5 candidates two are cloned; a later call with 2 candidates refills rows
// 0 and 1 and hides 2 to 4.
void Panel::fillRows() {
    teams.clear();
    std::vector<club::GamerSellOffers::Candidate> candidates = offers_.candidates(gamerDataCeo);
    for (const auto& candidate : candidates)
        teams.push_back(candidate.team);
    while (boxList.size() < teams.size() && listContent && teamBox) {
        engine::GameObject* copy = teamBox.instantiate(listContent->transform());
        // A failed copy is stored as an empty entry, so the list still grows and the loop ends;
        // later loops skip such entries.
        boxList.emplace_back(copy ? copy->getComponent<Row>() : nullptr);
    }
    for (size_t i = 0; i < boxList.size(); ++i) {
        Row* row = boxList[i].get();
        if (!row) continue;
        if (i < candidates.size()) row->Init(candidates[i].team, this, candidates[i].chance);
        row->gameObject().setActive(i < candidates.size());
    }
}

// Teams are matched by id, so two objects for the same team count as one. A null team clears every
// mark and disables the button.
void Panel::onTeamSelected(const std::shared_ptr<DB::Ckyn_team_data>& team) {
    teamSelected = team;
    for (const auto& row : boxList)
        if (row)
            setShown(row->selectedGO, team && row->team && row->team->id.get() == team->id.get());
    if (sendProposalButton) sendProposalButton->setInteractable(team != nullptr);
}

// Shows a message whose answer closes the panel. Without a GUI manager nothing is shown and the
// panel stays open.
void Panel::alert(const std::string& title, const std::string& message) {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    manager->ShowCEOAlert(
        title, message, false,
        [self = engine::Ref<Panel>(this)](bool) {
            if (self) self->Close();
        },
        nullptr);
}

void Panel::onSendProposal() {
    if (!teamSelected) return;
    const float now = core::ScheduleManager::CurrentTime();
    club::GamerSellOffers::Offer offer = offers_.send(gamerDataCeo, *teamSelected, now);
    switch (offer.outcome) {
        case Outcome::LimitedOnePlayer:
            alert("", "_ceo_mail_sell_player_limited_one_player");
            break;
        case Outcome::NextWeek:
            alert("", "_ceo_player_info_sell_popup_next_week");
            break;
        case Outcome::Failed:
            // This text is resolved here because it needs the gamer's name filled in; the two
            // cases above pass their keys on as they are.
            alert("_ceo_player_info_sell_alert_ko_title",
                  LocaleManager::getLiteral("_ceo_player_info_sell_alert_ko_desc",
                                            {{"player_npc", gamerName(gamerDataCeo)}}));
            break;
        case Outcome::Accepted:
            confirmSale(offer.price);
            break;
    }
}

// Needs a selected team, which onSendProposal has checked. Gamer, team id and price are copied
// into the callbacks, so the answer applies to the offer that was shown even if the panel has
// since been given another gamer.
void Panel::confirmSale(float price) {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    const std::string message = LocaleManager::getLiteral(
        "_ceo_player_info_sell_alert_ok_desc",
        {{"player_npc", gamerName(gamerDataCeo)}, {"money", LocaleManager::formatMoney(price, 0)}});
    const int teamId = teamSelected->id.get();
    engine::Ref<Panel> self(this);
    DB::CGamer_Data_CeoPtr gamer = gamerDataCeo;
    manager->ShowCEOAlert(
        "_ceo_player_info_sell_alert_ok_title", message, true,
        [self, gamer, teamId, price](bool) {
            // Closing depends on the panel still existing, the sale does not: acceptSale runs
            // either way. The team screen is refilled only afterwards, so that it reads the state
            // the sale left.
            if (self) self->Close();
            club::GamerSellOffers::acceptSale(gamer, teamId, price);
            GameMode_GUIManager* gui = UI::Get();
            if (!gui) return;
            if (gui->IsScreenOpen(GUIType::CEO_TEAM)) {
                if (CanvasLoader* loader = gui->GetGUI(GUIType::CEO_TEAM);
                    loader && loader->screen) {
                    loader->screen->FillData();
                    loader->screen->ShowData();
                }
            }
            // The sheet of a sold gamer must not sell him again.
            if (gui->IsScreenOpen(GUIType::CEO_PLAYER_INFO_FULLSCREEN))
                gui->DisableGUI(GUIType::CEO_PLAYER_INFO_FULLSCREEN);
        },
        [self, gamer, teamId](bool) {
            if (self) self->Close();
            // The time is read when the player answers, not when the offer was sent.
            club::GamerSellOffers::declineSale(gamer, teamId, core::ScheduleManager::CurrentTime());
        });
}

void Panel::Open() {
    gameObject().setActive(true);
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        activateConsoleFocus(*console, *this, &Panel::SetFocus);
    }
}

// Gives up console focus only if this panel holds it, so another screen's focus is left alone. The
// callback runs last, with the panel already hidden, and is kept, so each call to Close runs it
// again.
void Panel::Close() {
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    setShown(panelGO, false);
    gameObject().setActive(false);
    if (onCloseCallback) onCloseCallback();
}

void Panel::SetFocus() {
    if (!input::InputEventManager::IsGamePadControlled()) return;
    // The panel goes in as a parameter, not a capture: parameters are copied into the coroutine
    // frame, while captures would die with the temporary lambda. After the one-frame wait
    // everything is checked again, as the panel may have closed or lost its rows.
    startRoutine([](engine::Ref<Panel> self) -> engine::Routine {
        co_await engine::nextFrame();
        if (!self || self->boxList.empty() || !self->boxList.front()) co_return;
        Row& first = *self->boxList.front();
        if (!first.gameObject().activeInHierarchy() || !first.selectButton) co_return;
        if (auto* events = engine::ui::EventSystem::current())
            events->setSelectedGameObject(&first.selectButton->gameObject());
    }(engine::Ref<Panel>(this)));
}

void Panel::FocusOut() {}

}  // namespace ui
