#pragma once

// The physio pop-up (CEO_FISIO): the price, time away and injury shortening of a treatment
// outside the house, the checks that the club can pay and that the time away fits before the
// next match, dinner and the next sponsor event, and the gamer sent out on accept.

#include <vector>

#include "data/catalogs/gamer_data.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerAvatarBox;

class UICEOFisio : public UIScreenBase {
  public:
    engine::Ref<UICEOCommonGamerAvatarBox> avatarBox;
    engine::Ref<engine::ui::Button> acceptButton, cancelButton;
    engine::Ref<engine::GameObject> alertImage;
    engine::Ref<engine::ui::Text> priceText, durationText, reductionText;
    DB::CGamer_Data_CeoPtr gamer;
    float price = 0;
    float duration = 0;   // days
    float reduction = 0;  // percent
    bool isEnoughMoney = false;
    bool isEnoughTimeMatch = false;
    bool isEnoughTimeEndDay = false;
    bool isEnoughTimeSponsorEvent = false;

    void Init(DB::CGamer_Data_CeoPtr _gamer);
    void Open() override;
    void CloseScreen() override { CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;
    void FillData() override {}
    void ShowData() override;
    void onAccept();
    void onCancel();
};

}  // namespace ui
