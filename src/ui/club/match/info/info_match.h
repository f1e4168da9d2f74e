#pragma once

// The club's next league match away from match day: both sides' starters with the hero each
// would play and his strength with it, levels and training bonuses, a bar per lane, and both
// tactic panels. The club's heroes can be stepped through; the choice is the gamer's
// pre-selected hero. Also the lane zoom pop-up and the club's stat box.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "match/ceo_match_data.h"
#include "match/match_enums.h"
#include "match/match_records.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOInfoMatch;
class UICEOInfoMatchTactic;
class UICEOTactics;

class UICEOInfoMatchGamer : public engine::Component {
  public:
    static constexpr const char* kHiddenSprite = "Skills_Heroes/ico_heroes_skill_hidden";

    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Image> portraitImage;
    engine::Ref<engine::ui::Image> mapCenterPortraitImage;
    engine::Ref<engine::ui::Text> attack_heroe;
    engine::Ref<engine::ui::Text> defense_heroe;
    engine::Ref<engine::ui::Text> nexus_damage;
    engine::Ref<engine::ui::Text> nexus_defense;
    engine::Ref<engine::ui::Image> heroSkill1Image;
    engine::Ref<engine::ui::Image> heroSkill2Image;
    engine::Ref<engine::ui::Image> heroSkill1BorderImage;
    engine::Ref<engine::ui::Image> heroSkill2BorderImage;
    engine::Color greyscaleMaterial{0.45f, 0.45f, 0.45f, 1};
    engine::Ref<engine::ui::Button> prevHero;  // may be absent
    engine::Ref<engine::ui::Button> nextHero;  // may be absent
    engine::Ref<engine::ui::Text> rolNameText;
    engine::Ref<engine::ui::Image> rolImage;

    DB::CGamer_Data_CeoPtr gamer;
    DB::CCeo_List_HeroesPtr currentHeroChoice;
    bool canSeeStats = false;
    bool canSeeHeroAndSkills = false;
    UICEOInfoMatch* parent = nullptr;
    match::TeamGlobalStats totalStats;
    bool active = false;

    void Init(UICEOInfoMatch* _parent, DB::CGamer_Data_CeoPtr _gamer,
              DB::CCeo_List_HeroesPtr heroChoice, bool _canSeeStats, bool _canSeeHeroAndSkills,
              bool storePreselectedHero);
    void RefreshStats(const DB::CCeo_List_HeroesPtr& heroChoice, bool refreshParent);
    void OnClickNextHero();
    void OnClickPrevHero();
    void onDisable() override { active = false; }

    // (hero attack + core attack + hero defence + core defence) / 4, truncated.
    static int GetAverageFromStats(const match::TeamGlobalStats& stats);

  private:
    void step(bool next);
};

class UICEOInfoMatchLaneZoom : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::GameObject> topLaneGO;
    engine::Ref<engine::GameObject> midLaneGO;
    engine::Ref<engine::GameObject> botLane1GO;
    engine::Ref<engine::GameObject> botLane2GO;
    engine::Ref<engine::ui::Slider> laneDomainSlider;
    engine::Ref<engine::GameObject> laneDomainSliderHolder;
    engine::Ref<engine::ui::Button> closeButton;

    void start() override;
    void ShowLane(match::LaneFight lane, const engine::Ref<engine::ui::Slider>& slider);
    void Close();
};

// The club's skills-only totals and initiative; the roster's line-up tab refreshes it.
class UICEOInfoMatchTeam : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> attack_heroe;
    engine::Ref<engine::ui::Text> defense_heroe;
    engine::Ref<engine::ui::Text> nexus_damage;
    engine::Ref<engine::ui::Text> nexus_defense;
    engine::Ref<engine::ui::Text> iniciative;
    bool active = false;

    void onEnable() override { active = true; }
    void onDisable() override { active = false; }
    void Refresh();
};

class UICEOInfoMatch : public UIScreenBase {
  public:
    engine::Ref<engine::GameObject> topBarsHolder;
    engine::Ref<engine::GameObject> midBarsHolder;
    engine::Ref<engine::GameObject> botBarsHolder;
    engine::Ref<engine::ui::Slider> topBarSlider;
    engine::Ref<engine::ui::Slider> midBarSlider;
    engine::Ref<engine::ui::Slider> botBarSlider;
    engine::Ref<engine::ui::Button> topZoomButton;
    engine::Ref<engine::ui::Button> midZoomButton;
    engine::Ref<engine::ui::Button> botZoomButton;
    engine::Ref<UICEOInfoMatchLaneZoom> zoomPopup;
    // The tactics chooser the club's tactic panel opens.
    engine::Ref<UICEOTactics> tacticChooser;

    engine::Ref<engine::ui::Image> leftTeamImage;
    engine::Ref<engine::ui::Text> leftNameText;
    std::vector<engine::Ref<UICEOInfoMatchGamer>> leftGamersBox;
    engine::Ref<engine::ui::Text> leftTeamAverageText;
    engine::Ref<UICEOInfoMatchTactic> leftTactic;
    engine::Ref<engine::ui::Text> leftTrainingStatsBonusText;
    engine::Ref<engine::ui::Image> leftHeroSkillImage1;
    engine::Ref<engine::ui::Image> leftHeroSkillImage2;

    engine::Ref<engine::ui::Image> rightTeamImage;
    engine::Ref<engine::ui::Text> rightNameText;
    std::vector<engine::Ref<UICEOInfoMatchGamer>> rightGamersBox;
    engine::Ref<engine::ui::Text> rightTeamAverageText;
    engine::Ref<UICEOInfoMatchTactic> rightTactic;
    engine::Ref<engine::ui::Text> rightTrainingStatsBonusText;
    engine::Ref<engine::ui::Image> rightHeroSkillImage1;
    engine::Ref<engine::ui::Image> rightHeroSkillImage2;

    match::CEOMatchDataPtr matchData;
    DB::Ckyn_team_dataPtr myTeam;
    DB::Ckyn_team_dataPtr rivalTeam;

    void FillData() override {}
    void ShowData() override {}
    void CloseScreen() override;

    // None: the club's next league match.
    void SetMatchData(match::CEOMatchDataPtr _matchData = nullptr);
    void RefreshGamerSliders();
    void calculeLeftTeamStats(int points);
    void calculeRightTeamStats(int points);
    void setPrematch(match::CEOMatchDataPtr _matchData);
    // The pre-match commands for the stored match set-up; no control of this screen runs them.
    void onPlayGame();
    void onAutoResolve();
    void RefreshHeroSkills() {}

  private:
    void showMatchInfo();
    void bindZoom(const engine::Ref<engine::ui::Button>& button, match::LaneFight lane,
                  const engine::Ref<engine::ui::Slider>& slider);
};

}  // namespace ui
