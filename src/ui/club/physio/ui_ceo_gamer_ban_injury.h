#pragma once

// The ban or injury pop-up (CEO_GAMER_BANINJURY): which ban or injury a gamer has just got, how
// long it lasts and what it means.

#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/club/member_state.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOGamerBanInjury : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Text> gamerName;
    engine::Ref<engine::ui::Image> gamerImage;
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::GameObject> banPanel;
    engine::Ref<engine::ui::Text> banDescription, banTitle;
    engine::Ref<engine::ui::Image> banIcon;
    engine::Ref<engine::ui::Text> banDuration;
    engine::Ref<engine::GameObject> injuryPanel;
    engine::Ref<engine::ui::Text> injuryDescription, injuryTitle;
    engine::Ref<engine::ui::Image> injuryIcon;
    engine::Ref<engine::ui::Text> injuryDuration;
    DB::CGamer_Data_CeoPtr gamer;
    DB::CCeo_My_TeamMembers_StatePtr state;
    bool isOpen = false;

    void Init(DB::CGamer_Data_CeoPtr _gamer);
    void Open() override;
    void FillData() override {}
    void ShowData() override {}
    void InitBan();
    void InitInjury();
    void onContinue();

    void onEnable() override;
    void onDisable() override;

  private:
    void focusContinue();
};

}  // namespace ui
