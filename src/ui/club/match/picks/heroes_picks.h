#pragma once

// The picks-only hero draft: the bans are given, the club and the computer rival make the ten
// picks in the draft's turn order, the club through a gamer's slot and its hero panel, and a
// next button hands both line-ups to the live match screen.

#include <array>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/widget_template.h"
#include "match/ceo_match_data.h"
#include "match/match_records.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOHeroesPicksHero;
class UICEOHeroesPicksPoolHero;
class UICEOHeroesPicksPosition;
class UICEOHeroesPicksStats;

class UICEOHeroesPicks : public UIScreenBase {
  public:
    static constexpr std::array<bool, 10> PICK_TURNS{true,  false, false, true, true,
                                                     false, false, true,  true, false};
    static constexpr float TIME_AFTER_PICK = 0.4f;
    static constexpr float TIME_RIVAL_PICK = 2.0f;

    // --- Widgets ---
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> skipButton;
    engine::Ref<engine::GameObject> myTurnEffect;
    engine::Ref<engine::GameObject> rivalTurnEffect;
    engine::Ref<engine::ui::Text> playerTurnText;
    engine::Ref<engine::ui::Text> rivalTurnText;
    engine::Ref<engine::GameObject> playerTurnTextEffect;
    engine::Ref<engine::GameObject> rivalTurnTextEffect;
    engine::Ref<UICEOHeroesPicksStats> playerTeamStats;
    engine::Ref<UICEOHeroesPicksStats> rivalTeamStats;
    std::vector<engine::Ref<UICEOHeroesPicksPosition>> playerTeamPositions;
    std::vector<engine::Ref<UICEOHeroesPicksPosition>> rivalTeamPositions;
    std::vector<engine::Ref<UICEOCommonGamerAvatarBox>> playerGamerAvatarBoxes;
    std::vector<engine::Ref<UICEOCommonGamerAvatarBox>> rivalGamerAvatarBoxes;
    // The hero panel; a click on its background closes it.
    engine::Ref<engine::GameObject> heroesPanel;
    engine::Ref<engine::ui::Button> heroesPanelBackground;
    engine::ui::WidgetTemplate heroBoxTemplate;
    engine::Ref<engine::GameObject> heroBoxesParent;
    std::vector<engine::Ref<UICEOHeroesPicksHero>> heroBoxes;

    // The whole catalog in the middle, each hero marked free, banned or picked.
    engine::Ref<engine::ui::Text> freeHeroesText;
    engine::ui::WidgetTemplate poolHeroTemplate;
    engine::Ref<engine::GameObject> poolHeroesParent;
    std::vector<engine::Ref<UICEOHeroesPicksPoolHero>> poolHeroes;

    // --- Picks state ---
    match::HeroList bannedHeroes;
    match::HeroList remainingHeroes;
    match::CEOMatchDataPtr matchData;
    int pickTurn = -1;
    DB::Ckyn_team_dataPtr myTeam;
    DB::Ckyn_team_dataPtr rivalTeam;
    std::vector<DB::CGamer_Data_CeoPtr> myGamers;
    std::vector<DB::CGamer_Data_CeoPtr> rivalGamers;
    std::vector<match::HeroPick> myHeroPicks;
    std::vector<match::HeroPick> rivalHeroPicks;
    std::vector<DB::CGamer_Data_CeoPtr> allmyGamers;
    int myWP = 0;
    int rivalWP = 0;
    // The screen went on into the live match.
    bool left = false;

    void FillData() override {}
    void ShowData() override {}
    void Open() override;
    void onDestroy() override;

    void Init(const match::HeroList& banned);
    // --- Called by the widgets ---
    void onShowHeroPick(const DB::CGamer_Data_CeoPtr& gamer);
    void hideHeroesPanel();
    void SelectHero(const DB::CCeo_List_HeroesPtr& hero, const DB::CGamer_Data_CeoPtr& gamer);
    void hoverStats(const DB::CCeo_List_HeroesPtr&, const DB::CGamer_Data_CeoPtr&) {}
    void resetStats(const DB::CCeo_List_HeroesPtr&, const DB::CGamer_Data_CeoPtr&) {}
    // --- Buttons ---
    void onSkipButton();
    void onNextButton();

  private:
    void preparePickTurn();
    void setMyTurn();
    void setRivalTurn();
    void processHeroPick(bool isPlayer, int gamerId, const DB::CCeo_List_HeroesPtr& hero);
    void startWaitAndPrepare();
    engine::Routine waitAndPrepare();
    engine::Routine waitAndRivalPick();
    void cancelPending();
    void writeTurnText(bool club);
    void writeTurnTexts(bool clubOnTurn, bool rivalOnTurn);
    void fillPool();
    void refreshPool();
    bool clubTurnNow() const;
    bool hasAllRivalPicks() const;
    DB::CGamer_Data_CeoPtr nextRivalGamer() const;
    void RestoreFocus();
    void FocusOut();

    engine::RoutineHandle waitAndPrepareCoroutine = 0;
    engine::RoutineHandle waitAndRivalPickCoroutine = 0;
};

}  // namespace ui
