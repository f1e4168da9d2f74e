#pragma once

// The sponsor choice screens: three main candidates and the secondary grid of a new season, and
// the single secondary sponsor added during a season; both fill their boxes with sponsor cards.

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace DB {
class CCeo_List_Sponsors;
class CCeo_List_Sponsors_Objectives;
}  // namespace DB

namespace engine::ui {
class Button;
}

namespace ui {

class ConsolePadNavigation;
class UICEOCommonSponsor;
class UICEOSponsors;
class UICEOSelectSponsor;

using SponsorRow = std::shared_ptr<DB::CCeo_List_Sponsors>;

// One box of a sponsor choice: its card, its highlight and its tooltip.
class UICEOSponsorsItem : public engine::Component {
  public:
    engine::Ref<engine::GameObject> selectedImg;
    engine::Ref<engine::GameObject> tooltip;
    engine::Ref<UICEOCommonSponsor> sponsorCommon;
    // The box's own click target.
    engine::Ref<engine::ui::Button> selectButton;

    SponsorRow sponsor;
    std::shared_ptr<DB::CCeo_List_Sponsors_Objectives> objective;
    engine::Ref<UICEOSponsors> uiParent;
    engine::Ref<UICEOSelectSponsor> uiParentSelect;
    bool mainSponsor = false;
    bool selected = false;

    void Init(const SponsorRow& sponsor, UICEOSponsors* parent, bool mainSponsor);
    void Init(const SponsorRow& sponsor, UICEOSelectSponsor* parent);
    void onSelect();
    void setNotSelected();
    void OpenTooltip();
    void CloseTooltip();

  private:
    void baseInit(const SponsorRow& sponsor);
    void bindButton();
};

class UICEOSponsors : public UIScreenBase {
  public:
    // Secondary sponsors the marketing level asks for.
    static int requiredSecondarySponsors(int staffquality);

    engine::Ref<engine::ui::Button> continueButton;
    std::vector<engine::Ref<UICEOSponsorsItem>> mainSponsorsBox;
    engine::Ref<engine::GameObject> SecondarySponsorFirstBlock;
    engine::Ref<engine::GameObject> SecondarySponsorSecondBlock;
    engine::Ref<engine::GameObject> secondarysponsorsGrid;
    std::vector<engine::Ref<UICEOSponsorsItem>> secondarySponsorsBox;
    engine::Ref<ConsolePadNavigation> padNavigation;

    std::vector<SponsorRow> mainSponsors;
    std::vector<UICEOSponsorsItem*> mainSponsorBoxes;
    std::vector<SponsorRow> secondarySponsors;
    std::vector<UICEOSponsorsItem*> secondarySponsorBoxes;
    SponsorRow mainSponsorSelected;
    SponsorRow oldSecondarySponsorSelected;
    SponsorRow newSecondarySponsorSelected;
    std::shared_ptr<DB::CCeo_List_Sponsors_Objectives> objectiveSelected;
    int staffquality = 0;

    void FillData() override {}
    void ShowData() override;
    void OnInputDeviceChanged(input::InputDeviceChangedEvent& event) override;
    void onEnable() override;
    void onDisable() override;
    void GetFocus();
    void FocusOut();

    void onMainSponsorSelected(const SponsorRow& sponsor);
    void onMainUnselect();
    void onSecondarySponsorSelected(const SponsorRow& sponsor);
    void onSecondaryUnselect(const SponsorRow& sponsor);
    void onClickContinue();
    bool isChoiceComplete() const;

  private:
    UICEOSponsorsItem* boxOf(const std::vector<UICEOSponsorsItem*>& boxes,
                             const std::vector<SponsorRow>& sponsors, const SponsorRow& sponsor);
    void refreshContinue();
    // Set by Continue: the choice is signed once, whatever is pressed before the flow closes us.
    bool confirmed_ = false;
};

class UICEOSelectSponsor : public UIScreenBase {
  public:
    std::vector<engine::Ref<UICEOSponsorsItem>> secondarySponsorsBox;
    engine::Ref<engine::ui::Button> selectButton;

    std::vector<SponsorRow> secondarySponsors;
    std::vector<UICEOSponsorsItem*> secondarySponsorBoxes;
    SponsorRow secondarySponsorSelected;

    void Open() override;
    void FillData() override {}
    void ShowData() override;
    void CloseScreen(bool raiseCloseEvent) override;
    using UIScreenBase::CloseScreen;

    void onSecondarySponsorSelected(const SponsorRow& sponsor);
    void onSecondaryUnselect(const SponsorRow& sponsor);
    void onClickSelected();

  private:
    bool confirmed_ = false;
};

}  // namespace ui
