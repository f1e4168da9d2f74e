#pragma once

// The team training result screen (CEO_TEAM_TRAINING_RESULT): whether the club's level in the
// trained tactic rose, and a box per line-up gamer started one after the other.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOCommonHeroBox;
class UICEOCommonStatsBar;
class UICEOCommonTacticBox;

class UICEOTeamTrainingResultGamer : public engine::Component {
  public:
    engine::Ref<UICEOCommonGamerAvatarBox> gamerInfo;
    engine::Ref<UICEOCommonStatsBar> energyBar, focoBar;
    engine::Ref<UICEOCommonHeroBox> heroInfo;
    DB::CCeo_Stats_Change_LogPtr statsChange;
    DB::CGamer_Data_CeoPtr gamerData;
    float domain = 0;
    float startingEnergy = 0, startingFocus = 0;
    DB::CCeo_List_HeroesPtr startingHero;
    float heroPercentage = 0, startingHeroPercentage = 0;
    int prevHeroLevel = 0, afterHeroLevel = 0;
    float MAX_TIME = 0;
    float timeCounter = 0;
    bool counting = false;

    // The gamer's card and the hero he last played.
    void Init(const DB::CCeo_Stats_Change_LogPtr& change, const DB::CGamer_Data_CeoPtr& gamer);
    void startBarsAnimation(float duration);
};

class UICEOTeamTrainingResult : public UIScreenBase {
  public:
    static constexpr float WAIT_TIME = 0.8f;

    engine::Ref<UICEOCommonTacticBox> tacticBox;
    std::vector<engine::Ref<UICEOTeamTrainingResultGamer>> gamerBox;
    engine::Ref<engine::ui::Button> acceptButton;
    DB::CCeo_Tactics_QorPtr tactic;
    // The next gamer box to start.
    size_t currentIndex = 0;
    // The last tactic training of each box's gamer, or none.
    std::vector<DB::CCeo_Stats_Change_LogPtr> changes;

    void SetTacticData(const DB::CCeo_Tactics_QorPtr& trained) { tactic = trained; }
    void FillData() override;
    void ShowData() override;
    void OnAccept();
    void InitAnimations();
    void onEnable() override;

  private:
    void InitGamers();
    void InitTactic();
    engine::Routine waitAndAnimate();
};

}  // namespace ui
