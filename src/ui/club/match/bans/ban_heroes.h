/*
 * Holds the draft's position, its results and the widget references that the layout code fills.
 * phase, banTurn and pickTurn say where the draft stands, and the two turn tables give the side
 * for each index. Input from grid items and buttons enters through the public methods, while turn
 * changes, rival moves and hero lookups are private. Waits run as routines whose handles are kept
 * in fields.
 */
#pragma once

// The hero draft before a played match: six bans and then ten picks in fixed alternating turns
// between the club and the computer rival, with a skip that makes the remaining moves, and the
// hand-over of both line-ups and picks to the live match screen.

#include <array>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/widget_template.h"
#include "match/ceo_match_data.h"
#include "match/match_records.h"
#include "ui/club/match/map_phase.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace match {
class CEOMatchHeroTacticHoverEvent;
}

namespace ui {

class UICEOBanHeroesHero;
class UICEOBanHeroesBanPanel;
class UICEOBanHeroesHeroPreview;
class UICEOBanHeroesMapPanel;
class UICEOCommonGamerAvatarBox;
class UICEOInfoMatchTactic;
class UICEOTactics;

// banHeroesLayout takes pointers to the widget fields from outside the class, so they must stay
// public, and a change of name or type here has to be made in the layout as well.
class UICEOBanHeroes : public UIScreenBase {
  public:
    using MapPhase = ui::MapPhase;

    // Three entries are true and three false, in runs of 1, 2, 2 and 1. That gives a side three
    // bans, which is the number of slots banPanel builds, so the table and the panel have to
    // change together.
    static constexpr std::array<bool, 6> BAN_TURNS{true, false, false, true, true, false};
    // True at indexes 0, 3, 4, 7 and 8, false at 1, 2, 5, 6 and 9: five picks a side, one for each
    // gamer row and each map slot in the layout.
    static constexpr std::array<bool, 10> PICK_TURNS{true,  false, false, true, true,
                                                     false, false, true,  true, false};
    static constexpr float TIME_AFTER_PICK = 0.4f;
    static constexpr float TIME_RIVAL_PICK = 2.0f;
    static constexpr float TIME_HIDE_PREVIEWS = 0.66f;

    // --- Widgets ---
    engine::ui::WidgetTemplate heroBox;
    // One grid per lane, in the order of kLaneKeys. laneHoverImages is bound in the same loop, so
    // one index means the same lane in both vectors.
    std::vector<engine::Ref<engine::GameObject>> parentHeroesTrans;
    std::vector<engine::Ref<engine::GameObject>> laneHoverImages;
    engine::Ref<engine::ui::Image> playerTeamIconImage;
    engine::Ref<engine::ui::Text> playerTeamNameText;
    engine::Ref<engine::ui::Image> rivalTeamIconImage;
    engine::Ref<engine::ui::Text> rivalTeamNameText;
    engine::Ref<UICEOBanHeroesBanPanel> playerBanPanel;
    engine::Ref<UICEOBanHeroesBanPanel> rivalBanPanel;
    // Five entries, bound from the top row down. The matching hero images are bound in the same
    // loop, so index 2 is the third row in both vectors.
    std::vector<engine::Ref<UICEOCommonGamerAvatarBox>> playerGamerAvatarBoxes;
    std::vector<engine::Ref<UICEOCommonGamerAvatarBox>> rivalGamerAvatarBoxes;
    std::vector<engine::Ref<engine::ui::Image>> playerGamerHeroImages;
    std::vector<engine::Ref<engine::ui::Image>> rivalGamerHeroImages;
    engine::Ref<engine::GameObject> playerTurnEffect;
    engine::Ref<engine::ui::Text> playerTurnText;
    engine::Ref<engine::GameObject> playerTurnTextEffect;
    engine::Ref<engine::GameObject> rivalTurnEffect;
    engine::Ref<engine::ui::Text> rivalTurnText;
    engine::Ref<engine::GameObject> rivalTurnTextEffect;
    engine::Ref<UICEOInfoMatchTactic> playerTactic;
    engine::Ref<UICEOInfoMatchTactic> rivalTactic;
    engine::Ref<engine::GameObject> rivalFormationOK;
    engine::Ref<engine::GameObject> rivalFormationHidden;
    engine::Ref<UICEOBanHeroesHeroPreview> myHeroPreviewBox;
    engine::Ref<UICEOBanHeroesHeroPreview> rivalHeroPreviewBox;
    engine::Ref<engine::GameObject> heroesPreview;
    engine::Ref<UICEOBanHeroesMapPanel> mapPanel;
    engine::Ref<engine::ui::Button> automaticButton;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::ui::Button> changeTacticButton;
    engine::Ref<UICEOTactics> changeTacticPopup;
    engine::Ref<engine::GameObject> bansTitle;
    engine::Ref<engine::GameObject> picksTitle;

    // --- Draft state ---
    match::HeroList allHeroes;
    std::vector<engine::Ref<UICEOBanHeroesHero>> heroBoxes;
    match::HeroList bannedHeroes;
    match::HeroList remainingHeroes;
    std::vector<match::HeroPick> myHeroPicks;
    std::vector<match::HeroPick> rivalHeroPicks;
    std::vector<DB::CGamer_Data_CeoPtr> myGamers;
    std::vector<DB::CGamer_Data_CeoPtr> allmyGamers;
    std::vector<DB::CGamer_Data_CeoPtr> rivalGamers;
    DB::Ckyn_team_dataPtr myTeam;
    DB::Ckyn_team_dataPtr rivalTeam;
    match::CEOMatchDataPtr matchData;
    // Ban agrees with the layout's starting state, where bansTitle is visible and picksTitle is
    // hidden.
    MapPhase phase = MapPhase::Ban;
    int banTurn = 0;
    // -1 is not an index into PICK_TURNS, so it has to move to 0 before the table is read. banTurn
    // differs: its starting 0 is already the first ban.
    int pickTurn = -1;
    // The three handles are fields rather than locals so that a later call on the screen can still
    // reach a wait begun by an earlier one.
    engine::RoutineHandle waitAndRivalPickCoroutine = 0;
    engine::RoutineHandle waitAndPrepareCoroutine = 0;
    engine::RoutineHandle waitAndHideHeroPreviews = 0;
    engine::Ref<UICEOBanHeroesHero> _selectedHero;
    // The previews' animator state: "Show" or "Hide", the last trigger given.
    std::string previewState = "Hide";
    // The screen went on into the live match or back to the pre-match screen.
    bool left = false;

    // This hook and ShowData are overridden with empty bodies, so calling either leaves the draft
    // and its widgets as they are.
    void FillData() override {}
    void ShowData() override {}
    void Open() override;
    void update() override;
    void onDestroy() override;

    void Init();
    // --- Called by the grid items ---
    void onHeroeBanned(const DB::CCeo_List_HeroesPtr& hero);
    void SelectHero(const DB::CCeo_List_HeroesPtr& hero);
    void hoverStats(const DB::CCeo_List_HeroesPtr& hero);
    void resetStats(const DB::CCeo_List_HeroesPtr& hero);
    // --- Buttons ---
    void onClickSkipButton();
    void onClickBackButton();
    void OnChangedTactic(const DB::CCeo_Tactics_QorPtr& newTactic);
    void onCLickContinueButton();
    void allHeroesSelected(bool isMe);
    void OnHeroHover(match::CEOMatchHeroTacticHoverEvent& e);

    // The club's and the rival's initiative as the live match gets them.
    int clubInitiative() const;
    int rivalInitiative() const;

  private:
    void fillHeroes(const match::HeroList& heroes);
    void FillRecommendedHeroes();
    void initTacticPanels(const DB::CCeo_Tactics_QorPtr& myTactic);
    void prepareBanTurn();
    void preparePickTurn();
    void setMyTurn();
    void setRivalTurn();
    void startWaitAndPrepare();
    engine::Routine waitAndPrepare();
    engine::Routine waitAndRivalPick();
    engine::Routine waitAndHidePreviews();
    void enableDisableAllThings(bool enable);
    void DisableLane(const DB::CCeo_List_HeroesPtr& pickedHero);
    void rivalBan();
    void rivalPick();
    void processHeroPick(bool isPlayer, int gamerId, const DB::CCeo_List_HeroesPtr& hero);
    void banFor(bool club, const DB::CCeo_List_HeroesPtr& hero);
    void changePhase();
    void cancelPending();
    void writeTurnText(bool club);
    void previewTrigger(const std::string& trigger);
    void RestoreFocus();
    void FocusOut();
    // Returns a plain pointer, so holding the result does not keep the item alive.
    UICEOBanHeroesHero* itemOf(const DB::CCeo_List_HeroesPtr& hero);
    bool isBanned(const DB::CCeo_List_HeroesPtr& hero) const;
    bool isPicked(const DB::CCeo_List_HeroesPtr& hero) const;
};

}  // namespace ui
