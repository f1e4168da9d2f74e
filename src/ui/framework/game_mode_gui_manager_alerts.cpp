// The screen manager's alert operations.

#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_alert_text.h"
#include "ui/framework/ui_ceo_alert_text.h"

namespace ui {

using core::DataMoneyChangedEvent;
using core::GameMode_DataManager;
using core::GM;

// Fetches the screen through GetGUI, so an alert already loaded is reused. Null means that loading
// failed or the screen is of another class. The body is in this source file, so a call from
// another one would not link without an explicit instantiation here.
template <class Screen>
Screen* GameMode_GUIManager::screenFor(GUIType guiType) {
    CanvasLoader* loader = GetGUI(guiType, "");
    return dynamic_cast<Screen*>(screenOf(loader));
}

void GameMode_GUIManager::ShowAlert(const std::string& title, const std::string& message,
                                    bool hasCancelButton, AlertAnswer callback) {
    if (auto* alert = screenFor<UIAlertText>(GUIType::ALERT)) {
        // The texts and the callback are handed over before Open. If the screen cannot be loaded,
        // nothing happens and the callback is not called.
        alert->Show(title, message, hasCancelButton, std::move(callback));
        alert->Open();
    }
}

void GameMode_GUIManager::ShowSuperAlert(const std::string& title, const std::string& message,
                                         bool hasCancelButton, const std::string& okText,
                                         const std::string& noText, AlertAnswer callback) {
    if (auto* alert = screenFor<UIAlertText>(GUIType::ALERT)) {
        alert->Show(title, message, hasCancelButton, std::move(callback), okText, noText);
        alert->Open();
    }
}

void GameMode_GUIManager::ShowCEOAlert(const std::string& title, const std::string& message,
                                       bool hasCancelButton, AlertAnswer callback,
                                       AlertAnswer _cancelCallback) {
    if (auto* alert = screenFor<UICEOAlertText>(GUIType::CEO_ALERT)) {
        // The three empty strings stand in the places of the extra message and the accept and
        // cancel locales, which the other overload fills.
        alert->Show(title, message, hasCancelButton, std::move(callback), "", "", "",
                    std::move(_cancelCallback));
        alert->Open();
    }
}

void GameMode_GUIManager::ShowCEOAlert(const std::string& title, const std::string& message,
                                       bool hasCancelButton, AlertAnswer callback,
                                       const std::string& messageExtra,
                                       const std::string& acceptLocale,
                                       const std::string& cancelLocale) {
    if (auto* alert = screenFor<UICEOAlertText>(GUIType::CEO_ALERT)) {
        // This variant has no separate cancel callback and passes null in its place.
        alert->Show(title, message, hasCancelButton, std::move(callback), messageExtra,
                    acceptLocale, cancelLocale, nullptr);
        alert->Open();
    }
}

void GameMode_GUIManager::ShowPurchaseAlert(const std::string& objectName, float itemCost,
                                            AlertAnswer callback) {
    auto* alert = screenFor<UIAlertText>(GUIType::ALERT);
    if (!alert) return;
    // The answer comes after this method may have returned, so cost and callback are captured by
    // value, and the data manager is looked up only when the player accepts. A cost of 250 is
    // passed on as a change of -250, before the callback runs. The callback hears a refusal too,
    // and may be empty.
    alert->ShowPurchase(objectName, itemCost, [itemCost, callback = std::move(callback)](bool ok) {
        if (ok)
            if (GameMode_DataManager* data = GM::Get() ? GM::Get()->DataManager() : nullptr)
                data->ChangeMoney(DataMoneyChangedEvent(-itemCost));
        if (callback) callback(ok);
    });
    alert->Open();
}

}  // namespace ui
