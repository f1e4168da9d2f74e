#pragma once

// The market's players tab: every contract of the league world that is not retired, best first,
// narrowed by five class-wide filters and shown on recycled rows: only the rows near the view
// exist, filled again with other gamers as the list scrolls.

#include <map>
#include <string>
#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/league/contracts.h"
#include "engine/core/routine.h"
#include "ui/club/market/ui_ceo_market.h"

namespace engine::ui {
class RecycledList;
class ScrollRect;
}  // namespace engine::ui

namespace club {
class CEOProgressionDiscoveredEvent;
}  // namespace club

namespace ui {

class ConsolePadNavigation;
class UICEOCommonFilterBox;
class UICEODropdown;
class UICEOMarket_PlayersBox;

class UICEOMarket_Players : public UICEOMarket_BasePanel {
  public:
    // The filters in force, kept for the whole run of the program.
    struct Filters {
        // Entry p - 1: natural position p.
        std::vector<bool> selectedPositions{true, false, false, false, false};
        // Entry t: level tier t.
        std::vector<bool> selectedAverages{true, false, false};
        // Entry 0: under contract with a team; entry 1: free agents.
        std::vector<bool> selectedContracts{true, true};
        // Entry 0: progression not discovered; entry 1: discovered.
        std::vector<bool> selectedProgressions{true, true};
        // A country id; 0 or below: every country.
        int selectedLocation = -1;
    };
    static Filters& filters();

    engine::Ref<UICEOCommonFilterBox> positionFilter, averageFilter, contractFilter,
        progressionFilter;
    engine::Ref<UICEODropdown> countryFilter;
    engine::Ref<engine::ui::ScrollRect> scroll;
    engine::Ref<engine::GameObject> listParent;
    engine::Ref<ConsolePadNavigation> navigationPad;

    std::vector<DB::Ckyn_team_memberPtr> allFreeAgents;
    std::map<int, DB::CCharacter_BioPtr> bios;
    std::map<int, DB::CGamer_Data_CeoPtr> gamers;
    engine::Ref<engine::ui::RecycledList> rows;
    engine::RoutineHandle generateRowsRoutine = 0;
    int myTeamId = 0;

    void Init() override;
    void Refresh() override {}
    void Open() override;
    void Close() override;
    void onEnable() override;
    void onDisable() override;

    void InitAllAgents();
    void Updatefilters();
    void UpdateFiltersFromOutside() { Updatefilters(); }
    void OnPositionsChanged(const std::vector<bool>& values);
    void OnAveragesChanged(const std::vector<bool>& values);
    void OnContractChanged(const std::vector<bool>& values);
    void OnProgressionChanged(const std::vector<bool>& values);
    void OnLocationsChanged(const std::string& newVa);
    static bool GamerHasToShow(const DB::CGamer_Data_Ceo& gamer, const DB::CCharacter_Bio& bio,
                               const DB::Ckyn_team_member& contract);
    void ReturnFocusToFirstPlayer();
    void FocusOut();
    void OnGamerProgressionDiscovered(club::CEOProgressionDiscoveredEvent& e);

    // Best first by skill average with penalties; contracts without a gamer record last.
    static void sortCandidates(std::vector<DB::Ckyn_team_memberPtr>& contracts,
                               const std::map<int, DB::CGamer_Data_CeoPtr>& records);

    // The rows showing gamers now (those in view and a few either side), in list order.
    std::vector<UICEOMarket_PlayersBox*> shownRows() const;
    // The whole list the filters let through: its length and its gamers, in order.
    int listedCount() const { return static_cast<int>(listed_.size()); }
    std::vector<int> listedGamers() const;
    // The row showing entry `index` of the list, none when it is far from the view.
    UICEOMarket_PlayersBox* rowOf(int index) const;
    // How many runs have reached their end, and how many focus steps they took (tests and the
    // benchmark read them).
    int finishedRuns() const { return finishedRuns_; }
    int focusSteps() const { return focusSteps_; }

  private:
    engine::Routine GenerateRows();
    engine::Routine SelectFirstPlayer(engine::Ref<engine::GameObject> row);
    engine::Routine focusStep();
    engine::GameObject* spawnRow(engine::Transform& parent);
    void fillRow(engine::GameObject& row, int index);
    void setUpRows();
    // The entries of allFreeAgents the filters let through, in order.
    std::vector<size_t> filtered() const;
    void fillList();
    void buildCountrySelector();
    void stopRows();

    std::vector<size_t> listed_;
    int finishedRuns_ = 0;
    int focusSteps_ = 0;
};

}  // namespace ui
