#pragma once

// The team training screen (CEO_TEAM_TRAINING): one trainable tactic and one hero for each of
// the five line-up gamers. The club refuses to start the training from here.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/framework/widgets/team_training_port.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOCommonHeroBox;
class UICEOCommonStatsBar;
class UICEOCommonTacticBox;
class UICEOTeamTraining;

// One line-up gamer and the hero he trains with.
class UICEOTeamTrainingGamerBox : public engine::Component {
  public:
    engine::Ref<UICEOCommonGamerAvatarBox> gamerBox;
    engine::Ref<UICEOCommonStatsBar> energyBar, focoBar;
    engine::Ref<UICEOCommonHeroBox> heroBox;
    engine::Ref<engine::ui::Button> heroButton, selectedHeroButton;
    DB::CGamer_Data_CeoPtr gamerData;
    DB::CCeo_List_HeroesPtr heroSelected;
    engine::Ref<UICEOTeamTraining> uiTraining;

    void InitGamer(const DB::CGamer_Data_CeoPtr& gamer, UICEOTeamTraining* screen);
    // Opens the hero chooser for the gamer's current position.
    void onClickSelectHero();
    // The chooser's answer: the hero, or none.
    void onHeroChosen(const DB::CCeo_List_HeroesPtr& hero);
    void refreshHeroStatus();
    bool checkSameHeroSelected(const DB::CCeo_List_HeroesPtr& hero) const;
    // Gives the hero up, as when another gamer takes it.
    void dropHero();
    void refreshStatsBars() {}
};

class UICEOTeamTraining : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Text> durationText;
    engine::Ref<engine::GameObject> staffBox;
    engine::Ref<engine::ui::Button> trainingButton, showTacticsButton;
    engine::Ref<engine::GameObject> parentTactic;
    engine::ui::WidgetTemplate tacticBox;
    engine::Ref<engine::GameObject> tacticsGO, choseATacticGO;
    engine::Ref<UICEOCommonTacticBox> selectedTacticBox;
    std::vector<engine::Ref<UICEOTeamTrainingGamerBox>> gamersBox;

    std::vector<engine::Ref<UICEOCommonTacticBox>> listTacticBoxes;
    std::vector<DB::CCeo_Tactics_QorPtr> tactics;
    std::vector<DB::CGamer_Data_CeoPtr> gamers;
    // One hero or none per gamer box, in the same order.
    std::vector<DB::CCeo_List_HeroesPtr> heroesSelected;
    DB::CCeo_Tactics_QorPtr tactic;
    DB::CCeo_List_Team_TasksPtr task;

    void FillData() override {}
    void ShowData() override;
    void InitGamers();
    void InitTactics();
    void selectTactic(const DB::CCeo_Tactics_QorPtr& chosen);
    void heroSelected(const DB::CGamer_Data_CeoPtr& gamer, const DB::CCeo_List_HeroesPtr& hero);
    void checkInteractableTrain();
    void cleanGamerTrainStats() {}
    void onClickTrain();
    void onShowTactics();
};

// The tactic cards hand their tactic to the training screen.
class TeamTrainingScreens : public TeamTrainingScreenPort {
  public:
    void selectTactic(engine::Component& trainingScreen,
                      const DB::CCeo_Tactics_Qor& tactic) override;
};

}  // namespace ui
