/*
 * Drives the market's tabs: each toggle leads to one Show method, and these all go through show(),
 * which closes the panels before refreshing and opening the chosen one. Open hooks up console
 * focus and puts up the players panel, while FillData wires the toggles. ShowData and onDestroy
 * raise a pair of opened and closed events, tied together by shown_.
 */
#include "ui/club/market/ui_ceo_market.h"

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "input/input_event_manager.h"
#include "ui/club/market/market_players_panel.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"

namespace ui {

using Events = core::GameMode_EventManager;

// --- Panels ---

void UICEOMarket_BasePanel::Open() {
    // Open and Close touch the object just when its state changes, so CloseAll can run over hidden
    // panels without effect.
    if (!gameObject().activeSelf()) gameObject().setActive(true);
}

void UICEOMarket_BasePanel::Close() {
    if (gameObject().activeSelf()) gameObject().setActive(false);
}

// --- Screen ---

void UICEOMarket::Open() {
    UIScreenBase::Open();
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        // The callbacks may run later, so they hold a reference and test it before calling back.
        engine::Ref<UICEOMarket> self(this);
        console->ActivateConsoleUI(
            &gameObject(),
            [self] {
                if (self) self->returnFocus();
            },
            [self] {
                if (self) self->focusOut();
            });
    }
    // FillData marks the players toggle without raising its event, so the panel itself has to be
    // opened here.
    ShowPlayers(true);
}

void UICEOMarket::FillData() {
    if (playersPanel) playersPanel->Init();
    struct Tab {
        engine::ui::Toggle* toggle;
        void (UICEOMarket::*show)(bool);
    };
    const Tab tabs[] = {{playersButton.get(), &UICEOMarket::ShowPlayers},
                        {staffButton.get(), &UICEOMarket::ShowStaff},
                        {negotiationsButton.get(), &UICEOMarket::ShowNegotiation},
                        {favoritesButton.get(), &UICEOMarket::ShowFavorites}};
    // The players tab opens first.
    if (playersButton) playersButton->setIsOnWithoutNotify(true);
    for (const Tab& tab : tabs) {
        if (!tab.toggle) continue;
        // Cleared first, so a repeated FillData does not leave two handlers on one toggle.
        tab.toggle->onValueChanged.removeAllListeners();
        tab.toggle->onValueChanged.addListener(this, tab.show);
    }
    // A pad cannot work the country list: it is hidden under gamepad control.
    const bool pointer = !input::InputEventManager::IsGamePadControlled();
    setShown(CountryDropBox, pointer);
    if (CountryText) CountryText->gameObject().setActive(pointer);
}

void UICEOMarket::ShowData() {
    shown_ = true;
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_MARKET, true));
}

void UICEOMarket::onDestroy() {
    UIScreenBase::onDestroy();
    // Raised when ShowData ran before, so a screen destroyed earlier sends no closed event without
    // an opened one.
    if (shown_) Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_MARKET, false));
    shown_ = false;
}

void UICEOMarket::CloseScreen(bool raiseCloseEvent) {
    // Gives up console focus just when this screen holds it, leaving another screen's focus alone.
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    if (GameMode_GUIManager* manager = UI::Get()) manager->ClearFocus();
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

std::vector<UICEOMarket_BasePanel*> UICEOMarket::panels() const {
    std::vector<UICEOMarket_BasePanel*> all;
    // The cast gives the braced list a single element type; it needs the full UICEOMarket_Players
    // class, hence the include of its header.
    for (UICEOMarket_BasePanel* panel :
         {static_cast<UICEOMarket_BasePanel*>(playersPanel.get()), staffPanel.get(),
          negotiationPanel.get(), favoritesPanel.get()})
        if (panel) all.push_back(panel);
    return all;
}

void UICEOMarket::show(bool on, UICEOMarket_BasePanel* panel) {
    // Changing tabs also reports false for the toggle switched off, which must not act. A missing
    // panel returns before CloseAll, so the current one stays up.
    if (!on || !panel) return;
    CloseAll();
    // Refreshed while still hidden, so the panel appears with its new contents.
    panel->Refresh();
    panel->Open();
}

void UICEOMarket::ShowPlayers(bool newToggeSatate) {
    show(newToggeSatate, playersPanel.get());
}

void UICEOMarket::ShowStaff(bool newToggeSatate) {
    show(newToggeSatate, staffPanel.get());
}

void UICEOMarket::ShowNegotiation(bool newToggeSatate) {
    show(newToggeSatate, negotiationPanel.get());
}

void UICEOMarket::ShowFavorites(bool newToggeSatate) {
    show(newToggeSatate, favoritesPanel.get());
}

void UICEOMarket::CloseAll() {
    for (UICEOMarket_BasePanel* panel : panels())
        panel->Close();
}

void UICEOMarket::returnFocus() {
    // Console focus goes to the players panel whichever tab is open.
    if (playersPanel) playersPanel->ReturnFocusToFirstPlayer();
}

void UICEOMarket::focusOut() {
    if (playersPanel) playersPanel->FocusOut();
}

void UICEOMarket::UpdatePlayerListFocus() {
    if (playersPanel) playersPanel->Updatefilters();
}

}  // namespace ui
