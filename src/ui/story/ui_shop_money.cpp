/*
 * Draws the player's money and keeps it current. FillData shows the balance and subscribes to
 * money changes. While the label exists, a change redraws the total and pops the event's amount at
 * it, until onDestroy unsubscribes.
 */
#include "ui/story/ui_shop_money.h"

#include "base/events/event_manager.h"
#include "core/data_manager/data_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

using Events = core::GameMode_EventManager;

}  // namespace

void UIShopMoney::FillData() {
    showMoney();
    // Should FillData run again, a second listener would pop each change twice.
    if (!Events::HasListener<core::DataMoneyChangedEvent>(this, &UIShopMoney::OnMoneyChange))
        Events::AddListener<core::DataMoneyChangedEvent>(this, &UIShopMoney::OnMoneyChange);
}

void UIShopMoney::showMoney() {
    core::GameMode_DataManager* data = core::DM::Get();
    // Without a data manager the label reads zero; the total comes from there, not from the event.
    setPlainText(moneyText.get(), core::LocaleManager::formatMoney(data ? data->GetMoney() : 0, 0));
}

void UIShopMoney::OnMoneyChange(core::DataMoneyChangedEvent& event) {
    TextZanth* label = moneyText.get();
    if (!label) return;
    showMoney();
    if (GameMode_GUIManager* manager = UI::Get())
        manager->ShowValueChange(GameMode_GUIManager::ValueChangetype::GenericMoney,
                                 &label->transform(), event.amount);
}

void UIShopMoney::onDestroy() {
    UIScreenBase::onDestroy();
    Events::RemoveListener<core::DataMoneyChangedEvent>(this, &UIShopMoney::OnMoneyChange);
}

}  // namespace ui
