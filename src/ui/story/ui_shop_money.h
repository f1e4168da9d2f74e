#pragma once

// The player's money while he dresses a character (SHOP_MONEY), with a pop of each change.

#include <vector>

#include "engine/core/object.h"
#include "ui/framework/locale_text.h"
#include "ui/framework/ui_screen_base.h"

namespace core {
class DataMoneyChangedEvent;
}  // namespace core

namespace ui {

class UIShopMoney : public UIScreenBase {
  public:
    engine::Ref<TextZanth> moneyText;

    void FillData() override;
    void ShowData() override {}
    void OnMoneyChange(core::DataMoneyChangedEvent& event);
    void onDestroy() override;

  private:
    void showMoney();
};

}  // namespace ui
