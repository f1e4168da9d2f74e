#pragma once

// The roster step of the new-club wizard: five position boxes for the starting gamers, the
// salary budget the main sponsor allows with what is spent and left, the average level, a
// random affordable team and the selection panel of a position's free agents.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogs/gamer_data.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/widget_template.h"

namespace DB {
class CCeo_List_Sponsors;
class CCeo_List_Sponsors_Objectives;
}  // namespace DB

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEODropdown;
class UICEOCreatorTeam;
class UICEOCreatorTeamGamers;
class UICEOCreatorTeamGamerSelectionPanel;

using GamerList = std::vector<DB::CGamer_Data_CeoPtr>;

// The contract salary of a gamer, 0 without a contract.
float creatorGamerSalary(const DB::CGamer_Data_Ceo& gamer);

// One position box: the empty look, or the chosen gamer's card and salary.
class UICEOCreatorTeamGamersBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> thisButton;
    engine::Ref<engine::GameObject> emptyBox;
    engine::Ref<UICEOCommonGamerAvatarBox> filledBox;
    engine::Ref<engine::ui::Text> salaryText;
    engine::Ref<UICEOCreatorTeamGamers> teamGamers;
    int naturalPosition = 0;
    DB::CGamer_Data_CeoPtr gamerData;

    void Init(UICEOCreatorTeamGamers* owner, int position);
    void SetSelectedGamer(const DB::CGamer_Data_CeoPtr& gamer);
    void EmptyGamer();
    void OnClickGamer();
};

// One candidate of the selection panel: the gamer's card, salary and flag, and its button.
class UICEOCreatorTeamGamerInfo : public engine::Component {
  public:
    engine::Ref<UICEOCommonGamerAvatarBox> card;
    engine::Ref<engine::ui::Button> selectButton;
    engine::Ref<engine::ui::Text> salaryText;
    engine::Ref<engine::ui::Image> countryImage;
    engine::Ref<UICEOCreatorTeamGamerSelectionPanel> selectionPanel;
    DB::CGamer_Data_CeoPtr gamer;

    void Init(UICEOCreatorTeamGamerSelectionPanel* panel, const DB::CGamer_Data_CeoPtr& candidate);
    void OnClickSelect();
};

// The free agents of one position, with a level-band filter.
class UICEOCreatorTeamGamerSelectionPanel : public engine::Component {
  public:
    engine::ui::WidgetTemplate gamerBoxModel;
    engine::Ref<engine::GameObject> gamerBoxContainer;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Text> positionText;
    engine::Ref<UICEODropdown> averageFilter;
    GamerList availableGamers;
    std::vector<engine::Ref<UICEOCreatorTeamGamerInfo>> gamerBoxInstanceList;
    engine::Ref<UICEOCreatorTeamGamers> uiTeamGamers;
    int selectedAverage = -1;

    void Open(UICEOCreatorTeamGamers* owner, int position);
    void Close();
    void OnClickSelectGamer(const DB::CGamer_Data_CeoPtr& gamer);
    void OnAveragesChanged(const std::string& text);
    void Updatefilters();
    void UpdateBoxVisibility(UICEOCreatorTeamGamerInfo& box);
};

// Reveals the second page's parts frame by frame; hides the information panel while the
// selection panel is open.
class UICEOCreatorTeamGamersScreenEffects : public engine::Component {
  public:
    engine::Ref<engine::GameObject> TeamInfoPanel;
    engine::Ref<engine::GameObject> SponsorPanel;
    engine::Ref<engine::GameObject> GamersPanel;
    engine::Ref<engine::GameObject> NextButton;

    void onEnable() override;

  private:
    engine::Routine Reveal();
};

class UICEOCreatorTeamGamers : public engine::Component {
  public:
    // The half-width of the salary band a random slot draws from.
    static constexpr float kRandomBand = 3000;
    // How many of the dearest affordable free agents a slot with an empty band draws from.
    static constexpr std::size_t kFallbackChoice = 3;

    engine::Ref<engine::ui::Button> autoGamersButton;
    engine::Ref<engine::ui::Text> totalbudgetText;
    engine::Ref<engine::ui::Text> totalSalaryText;
    engine::Ref<engine::ui::Text> spentbudgetText;
    engine::Ref<engine::ui::Text> remainingbudgetText;
    engine::Ref<engine::ui::Text> teamAverageText;
    std::vector<engine::Ref<UICEOCreatorTeamGamersBox>> gamersBox;
    engine::Ref<UICEOCreatorTeamGamerSelectionPanel> gamerSelectionPanel;
    engine::Ref<UICEOCreatorTeam> creatorTeam;
    std::shared_ptr<DB::CCeo_List_Sponsors> chosenSponsor;
    std::shared_ptr<DB::CCeo_List_Sponsors_Objectives> chosenObjective;
    float TotalBudget = 0;
    float TotalSalaryBudjet = 0;
    float RemainingBudget = 0;

    void Init(UICEOCreatorTeam* wizard);
    void OnClickGamer(int position);
    void OnClickSelectGamer(const DB::CGamer_Data_CeoPtr& gamer);
    void OnClickAutoGamers();
    static GamerList FetchTutorialDefaultTeam();
    // Five free agents, one per position from a random start, each within its slot's share of
    // what is left of the budget, from the band below that share or, when the band is empty,
    // from the dearest few below it; empty without a sponsor, a budget, or an affordable free
    // agent for a slot (logged).
    GamerList FetchSuitableRandomTeam();
    // The position's free agents costing at most maxSalary, the dearest first, kFallbackChoice
    // at most (ties in table order).
    static GamerList DearestAffordable(int position, float maxSalary);
    static bool GamerIsDesirable(const DB::CGamer_Data_Ceo& gamer, float maxSalary);
    void DoAutoLineup(const GamerList& gamers);
    void RefreshTotalBudget(const std::shared_ptr<DB::CCeo_List_Sponsors>& sponsor,
                            const std::shared_ptr<DB::CCeo_List_Sponsors_Objectives>& objective);
    void RefreshRemainingBudjet();
    void UpdateTeamAverage();
    void SetBoxesClickable(bool clickable);

  private:
    UICEOCreatorTeamGamersScreenEffects* effects() const;
};

}  // namespace ui
