#pragma once

// The main sponsor step of the new-club wizard: the summary box that opens the panel and shows
// the confirmed sponsor, and the panel of three offers (objectives 1, 2 and 4 in a random order)
// with their toggles and a save button.

#include <map>
#include <memory>
#include <vector>

#include "base/util/enum_util.h"
#include "engine/core/object.h"

namespace DB {
class CCeo_List_Sponsors;
class CCeo_List_Sponsors_Objectives;
}  // namespace DB

namespace engine::ui {
class Button;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace ui {

class UICEOCommonSponsor;
class UICEOCreatorTeam;
class UICEOCreatorTeamEditorBox;

class UICEOCreatorTeamSponsors : public engine::Component {
  public:
    VANTARO_NESTED_ENUM(SponsorType, int, PRIMARY = 0, SECONDARY = 1, TERCIARY = 2);
    // The objectives of the three offers, before they are shuffled.
    static constexpr int kOfferObjectives[] = {1, 2, 4};

    engine::Ref<engine::ui::Button> saveButton;
    engine::Ref<engine::ui::ToggleGroup> sponsorsToggleGroup;
    std::vector<engine::Ref<engine::ui::Toggle>> sponsorsToggleList;
    std::vector<engine::Ref<UICEOCommonSponsor>> sponsorsBox;
    engine::Ref<engine::GameObject> multipleSponsorsGO;
    std::map<SponsorType, std::shared_ptr<DB::CCeo_List_Sponsors>> chosenSponsors;
    std::shared_ptr<DB::CCeo_List_Sponsors_Objectives> chosenObjective;
    engine::Ref<UICEOCreatorTeam> creatorTeam;
    bool singleSponsor = false;
    // The offers in card order; none where the data has no sponsor of that objective.
    std::vector<std::shared_ptr<DB::CCeo_List_Sponsors>> offers;

    void InitSingleSponsor(UICEOCreatorTeam* wizard);
    void baseInit();
    void Open();
    void StoreSponsor(SponsorType type, const std::shared_ptr<DB::CCeo_List_Sponsors>& sponsor);
    // The save button: the wizard takes the chosen main sponsor.
    void Close();
};

class UICEOCreatorTeamSponsor : public engine::Component {
  public:
    engine::Ref<UICEOCreatorTeamEditorBox> sponsorBox;
    engine::Ref<UICEOCreatorTeamSponsors> sponsorPanel;
    engine::Ref<UICEOCreatorTeam> creatorTeam;

    void Init(UICEOCreatorTeam* wizard);
    void OnSponsorButton();
};

}  // namespace ui
