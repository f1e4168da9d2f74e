#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/console/pad_support.h"

namespace DB {
class CCeo_Sponsor_State;
class CCeo_List_Sponsors;
class CCeo_List_Sponsors_Objectives;
}  // namespace DB

namespace ui {

class ConsolePadBox;

// The card of one sponsor: a signed contract's season so far, a catalog sponsor's offer, or a
// blocked slot that can lead to hiring marketing staff.
class UICEOCommonSponsor : public engine::Component {
  public:
    engine::Ref<engine::GameObject> activePanel;
    engine::Ref<engine::GameObject> disabledPanel;
    engine::Ref<engine::ui::Image> sponsorImage;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> seasonPrizeText;
    engine::Ref<engine::ui::Text> objectiveText;
    engine::Ref<engine::ui::Text> currentObjectiveText;
    // The caption over it, shown with it.
    engine::Ref<engine::GameObject> currentObjectiveCaption;
    engine::Ref<engine::GameObject> goodRelationshipObjectiveImage;
    engine::Ref<engine::GameObject> badRelationshipObjectiveImage;
    engine::Ref<engine::ui::Text> mainObjectiveBonusText;
    engine::Ref<engine::GameObject> mainObjectiveSuccessGO;
    engine::Ref<engine::GameObject> mainObjectiveFailedGO;
    engine::Ref<engine::ui::Text> eventsAmountText;
    engine::Ref<engine::ui::Text> eventsRateText;
    engine::Ref<engine::ui::Slider> relationslider;
    engine::Ref<engine::ui::Text> relationshipWeekDifferenceText;
    engine::Ref<engine::ui::Text> eventsAssistedWeekText;
    engine::Ref<engine::ui::Text> eventsWeekText;
    engine::Ref<engine::ui::Text> winrateObjectiveText;
    engine::Ref<engine::ui::Text> currentWinrateText;
    engine::Ref<engine::GameObject> winrateSuccessGO;
    engine::Ref<engine::GameObject> winrateFailedGO;
    engine::Ref<engine::ui::Text> winrateBonusText;
    engine::Ref<engine::ui::Text> matchBonusText;
    engine::Ref<engine::ui::Text> blockedByStaffText;
    engine::Ref<engine::ui::Button> hireButton;
    engine::Ref<engine::GameObject> _tooltip;
    // The button of the layout that toggles the tooltip.
    engine::Ref<engine::ui::Button> tooltipButton;

    bool seasonPrizeWeek = true;
    bool _mustBeHidden = true;

    std::shared_ptr<DB::CCeo_Sponsor_State> sponsorState;
    std::shared_ptr<DB::CCeo_List_Sponsors> sponsorDef;
    std::shared_ptr<DB::CCeo_List_Sponsors_Objectives> objective;
    bool isMainSponsor = false;

    // A signed contract's card; without one, the empty slot.
    void Init(std::shared_ptr<DB::CCeo_Sponsor_State> _sponsorState);
    // A catalog sponsor's offer; without one, the empty slot.
    void Init(std::shared_ptr<DB::CCeo_List_Sponsors> staticSponsor, bool _isMainSponsor);
    void InitAsBlocked(const std::string& blockedText, bool canHire);
    void OnToggleTooltip();
    // Opens the club screen's staff tab; the card itself hires nobody.
    void HireNewMarketing();
    void OnSelectedBox(bool selected);

    bool isListening() const { return _isListening; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    // One toggle handler on the tooltip button, however often the card is filled.
    void bindTooltipButton();
    void showEmptySlot();
    void showContractParts(bool shown);
    void fill();
    void fillState(const DB::CCeo_Sponsor_State& state);
    std::string prizeText(float money) const;
    ConsolePadBox* padBox();

    bool _isListening = false;
    console_pad::ChainedCallback<bool> selectedBoxHandler_;
};

}  // namespace ui
