#pragma once

// The new-club wizard: the team editor on the first page; the information panel, the main
// sponsor step and the roster step on the second. In founding mode (a career's first club) it
// picks the team, sponsor and gamers itself and finishes at once; in rebuild mode the player
// picks the sponsor and five gamers within the salary budget.

#include <map>
#include <memory>
#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/league/kyn_league_type.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "ui/framework/ui_screen_base.h"

namespace DB {
class CCeo_List_Countries;
class CCeo_List_Sponsors;
class CCeo_List_Sponsors_Objectives;
}  // namespace DB

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCreatorTeam;
class UICEOCreatorTeamEditor;
class UICEOCreatorTeamGamers;
class UICEOCreatorTeamSponsor;

// The club's name, region, country and division on the second page.
class UICEOCreatorTeamInfo : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> teamLogo;
    engine::Ref<engine::ui::Image> teamShirt;
    engine::Ref<engine::ui::Text> teamname;
    engine::Ref<engine::ui::Image> conferenceImage;
    engine::Ref<engine::ui::Text> conferenceText;
    engine::Ref<engine::ui::Image> countryImage;
    engine::Ref<engine::ui::Text> countryText;
    engine::Ref<engine::ui::Image> leagueImage;
    engine::Ref<engine::ui::Text> leagueText;
    engine::Ref<UICEOCreatorTeam> creatorTeam;

    void Init(UICEOCreatorTeam* wizard);
    void Refresh();
};

class UICEOCreatorTeam : public UIScreenBase {
  public:
    // The disabled look of a step's box.
    static constexpr float kLockedAlpha = 0.2f;
    static constexpr int kPositions = 5;

    engine::Ref<engine::GameObject> firstPanel;
    engine::Ref<engine::ui::Button> backButtonFirst;
    engine::Ref<engine::ui::Button> nextButtonFirst;
    engine::Ref<engine::GameObject> secondPanel;
    engine::Ref<engine::ui::Button> backButtonSecond;
    engine::Ref<engine::ui::Button> nextButtonSecond;
    engine::Ref<UICEOCreatorTeamEditor> teamEditorPanel;
    engine::Ref<UICEOCreatorTeamSponsor> teamSponsor;
    engine::Ref<UICEOCreatorTeamInfo> teamInfoPanel;
    std::vector<engine::Ref<engine::GameObject>> objectsToBeActivatedOnSponsorSelect;
    engine::Ref<UICEOCreatorTeamGamers> teamGamersPanel;
    DB::KYNConferences selectedConference = DB::KYNConferences::west_europe;
    std::shared_ptr<DB::CCeo_List_Countries> selectedCountry;
    std::shared_ptr<DB::CCeo_List_Sponsors> chosenSponsor;
    std::shared_ptr<DB::CCeo_List_Sponsors_Objectives> chosenObjective;
    std::map<int, DB::CGamer_Data_CeoPtr> gamerDataByPosition;
    bool isCreatingCeo = false;

    // The salary budget of a sponsor's season money: its recruit share, cut to a whole number.
    static float SalaryBudget(float seasonMoney);
    // The salaries of the chosen gamers, each cut to a whole number; 0 unless all five are in.
    float ChosenSalaries() const;
    bool RosterComplete() const;

    void FillData() override;
    void ShowData() override {}
    void Init(bool creatingCeo);
    void onEnable() override;
    void onDisable() override;

    void OnNextButtonFirst();
    void OnBackButtonFirst();
    // Writes the club once; the flow then moves on to the players overview.
    void OnFinishButton();
    void OnBackButtonSecond();
    void AddConsolePadListeners();
    void RemoveConsolePadsListeners();

    void CheckNextButtonFirst();
    void CheckNextButtonSecond();
    void CheckActiveNextStep();
    void OnSelectedConference(DB::KYNConferences conference,
                              std::shared_ptr<DB::CCeo_List_Countries> country);
    void OnSelectedSponsors(std::shared_ptr<DB::CCeo_List_Sponsors> sponsor,
                            std::shared_ptr<DB::CCeo_List_Sponsors_Objectives> objective);
    void OnSelectedGamer(const DB::CGamer_Data_CeoPtr& gamer);
    int SelectedTeamID() const { return _selectedTeamID; }
    bool focusPending() const { return _lastSettingFocus != 0; }
    bool finished() const { return finished_; }

  private:
    engine::Routine SettingFocus(engine::Ref<engine::GameObject> target);
    void startFocus(engine::GameObject* target);
    engine::GameObject* gamepadFocusTarget() const;

    int _selectedTeamID = 0;
    engine::RoutineHandle _lastSettingFocus = 0;
    bool finished_ = false;
};

}  // namespace ui
