#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/league/kyn_league_type.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace DB {
class CCeo_Sponsor_State;
class Ckyn_league_data;
}  // namespace DB

namespace ui {

// The club's final place in one cup or final-stage competition.
class UICEOEndSeasonCompetition : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> logoImage;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> positionText;

    void InitForLeague(DB::KYNLeagueType type);
    // One competition the club plays this season, by itself.
    void InitForPlayedLeague(const DB::Ckyn_league_data& league);
    void DisableAll();
};

// One sponsor slot of the season: win rate against its goal, events, bonus and relation.
class UICEOEndSeasonSponsor : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> logoImage;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> victoryPercentageText;
    engine::Ref<engine::ui::Text> eventsAssistText;
    engine::Ref<engine::ui::Text> statusContractText;
    engine::Ref<engine::ui::Text> incomeBonusText;
    engine::Ref<engine::GameObject> emptyGO;
    engine::Ref<engine::GameObject> contentGO;
    engine::Ref<engine::ui::Slider> relationSlider;

    void Init(const DB::CCeo_Sponsor_State& contract);
    void InitEmpty();
    void DisableAll();
};

// A message box of the summary that nothing fills.
class UICEOEndSeasonMessage : public engine::Component {};

// The season summary (CEO_END_SEASON): the club's places in five competitions, then its
// sponsors, in two timed rows; continue clears the pending season end.
class UICEOEndSeason : public UIScreenBase {
  public:
    static constexpr float TIME_BETWEEN_CATEGORIES = 3.0f;
    static constexpr std::array<DB::KYNLeagueType, 5> types{
        DB::KYNLeagueType::OstrelFinalPlayoff, DB::KYNLeagueType::QuenthFinalPlayoff,
        DB::KYNLeagueType::HalvrenPlayoff, DB::KYNLeagueType::ProLeagueFinalPlayoff,
        DB::KYNLeagueType::CorvelCup};

    engine::Ref<engine::ui::Button> continueButton;
    std::vector<engine::Ref<UICEOEndSeasonCompetition>> competitionsBox;
    std::vector<engine::Ref<UICEOEndSeasonSponsor>> sponsorsBox;
    engine::Ref<UICEOEndSeasonMessage> messageBox;
    std::vector<std::shared_ptr<DB::CCeo_Sponsor_State>> sponsorStates;

    void FillData() override {}
    void ShowData() override;
    void onEnable() override;
    void onDisable() override;
    void onClickContinue();

  private:
    engine::Routine prepareInfos();
    void initCompetitionResults();
    engine::Routine showCompetitionResults(int index);
    void initSponsors();
    engine::Routine showSponsor(int index);
    void initMessage() {}
    bool continueReady = false;
};

}  // namespace ui
