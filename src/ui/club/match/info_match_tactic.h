#pragma once

// The pre-match card of one side's tactic: name, type and its two skills, the initiative
// comparison, and the side's lanes as the draft's map lanes or as hero chances and hero cards,
// whichever the panel carries. What the rival's card shows follows the club's scouting.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "ui/club/match/map_phase.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace ui {

class UICEOBanHeroesMapLane;
class UICEOCommonGamerHeroChance;
class UICEOCommonHeroBox;
class UICEOTactics;

class UICEOInfoMatchTactic : public engine::Component {
  public:
    using MapPhase = ui::MapPhase;
    static constexpr const char* kHidden = "?";
    static constexpr const char* kHiddenHeroSprite = "Skills_Heroes/ico_heroes_skill_hidden";

    engine::Ref<engine::ui::Text> tacticName;
    engine::Ref<engine::ui::Text> tacticTypeText;
    engine::Ref<engine::ui::Text> tacticSkill1Text;
    engine::Ref<engine::ui::Text> tacticSkill2Text;
    std::vector<engine::Ref<engine::ui::Image>> tacticSkillImages;
    std::vector<engine::Ref<engine::ui::Image>> tacticSkillBorderImages;
    engine::Ref<engine::ui::Text> initiativeText;          // may be absent
    engine::Ref<engine::GameObject> initiativeBarsHolder;  // may be absent
    engine::Ref<engine::ui::Slider> initiativeSlider;      // may be absent
    engine::Ref<engine::ui::Image> initiativeImage;        // may be absent
    engine::Ref<engine::ui::Image> topbarInitiativeImage;  // may be absent
    engine::Ref<engine::ui::Toggle> changeTacticToggle;    // may be absent
    engine::Ref<engine::ui::Toggle> analysisTabToggle;     // may be absent
    engine::Ref<engine::GameObject> analysisPanelGO;
    engine::Ref<UICEOTactics> uiTactics;  // may be absent
    engine::Color greyScaleMaterial{0.45f, 0.45f, 0.45f, 1};
    std::vector<engine::Ref<UICEOBanHeroesMapLane>> mapLanes;
    std::vector<engine::Ref<UICEOCommonGamerHeroChance>> heroChances;
    std::vector<engine::Ref<UICEOCommonHeroBox>> heroBoxes;

    // The side shown and the other side.
    DB::Ckyn_team_dataPtr myTeamData;
    DB::Ckyn_team_dataPtr rivalTeamData;
    DB::CCeo_Tactics_QorPtr myTactic;
    DB::CCeo_Tactics_QorPtr rivalTactic;
    MapPhase phase = MapPhase::None;
    // The side shown attacks on its map lanes: the club's panel, not the rival's.
    bool myTeamAttack = true;

    void Init(DB::CCeo_Tactics_QorPtr _myTactic, DB::CCeo_Tactics_QorPtr _rivalTactic,
              DB::Ckyn_team_dataPtr _myTeamData, DB::Ckyn_team_dataPtr _rivalTeamData,
              MapPhase _phase);
    // Here `_myTactic` and `_myTeamData` are the rival's.
    void InitRival(DB::CCeo_Tactics_QorPtr _myTactic, DB::CCeo_Tactics_QorPtr _rivalTactic,
                   DB::Ckyn_team_dataPtr _myTeamData, DB::Ckyn_team_dataPtr _rivalTeamData,
                   MapPhase _phase);
    void changePhase(MapPhase _phase);
    void OnClickChangeTactic();
    void OnClickAnalysisTab();
    void OnChangedTactics(const DB::CCeo_Tactics_QorPtr& newTactic);
    void SetTactic(int tacticId, size_t index, bool isUnlocked, bool canSeeTactic);

  private:
    // The side shown is the club's own team, or the rival's tactic is scouted.
    bool showsTactic() const;
    void writeTexts();
    void fillLanes(bool attack);
    void InitMapLanes(bool attack);
    void InitializeHeroChances(bool attack);
    void InitializeHeroBoxes();
    void bindToggles();
};

}  // namespace ui
