#pragma once

// The match presentation shown before a round while the club is new to tournaments: five pages,
// lane by lane, with the club's gamer and hero on the left, the rival's on the right and the
// lane's values between them.

#include <memory>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "match/match_enums.h"
#include "ui/framework/ui_screen_base.h"

namespace DB {
enum class CEOPosition;
}  // namespace DB

namespace engine {
class Animator;
namespace ui {
class Text;
class Image;
}  // namespace ui
}  // namespace engine

namespace match {
struct TeamGlobalStats;
}  // namespace match

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOCommonHeroBox;

class UICEOCombatLaneInfoGamer : public engine::Component {
  public:
    engine::Ref<UICEOCommonGamerAvatarBox> gamerInfo;
    engine::Ref<UICEOCommonHeroBox> heroInfo;
    DB::CGamer_Data_CeoPtr shownGamer;
    DB::CCeo_List_HeroesPtr shownHero;

    // Additive: the boxes add the gamer and hero shown before to the new ones (the bottom lane's
    // two gamers).
    void Init(DB::CGamer_Data_CeoPtr gamer, DB::CCeo_List_HeroesPtr hero, bool additive);
};

class UICEOCombatLaneInfoLane : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> nameOfLane;
    engine::Ref<engine::ui::Image> iconOfLane;
    engine::Ref<engine::ui::Text> attackOfLane;
    engine::Ref<engine::ui::Text> dodgeOfLane;
    engine::Ref<engine::ui::Text> leftTowerHealth;
    engine::Ref<engine::ui::Text> rightTowerHealth;
    engine::Ref<engine::GameObject> leftTowerBox;
    engine::Ref<engine::GameObject> rightTowerBox;
    engine::Ref<engine::ui::Text> dragonHealth;
    engine::Ref<engine::GameObject> dragonBox;

    void InitEmpty(match::LaneFight lane);
    void setAttackAttribute(int value);
    void setDodgeAttribute(int value);
    void setCoreDefenseAttribute(int value);
    void setCoreAttackAttribute(int value);
    void setDragonAttribute(int value);
};

class UICEOCombatLaneInfo : public UIScreenBase {
  public:
    engine::Ref<UICEOCombatLaneInfoGamer> leftInfo;
    engine::Ref<UICEOCombatLaneInfoGamer> rightInfo;
    engine::Ref<UICEOCombatLaneInfoLane> laneInfo;
    engine::Ref<engine::GameObject> gamersAndHeroes;
    engine::Ref<engine::Animator> animScreen;
    engine::Ref<engine::Animator> gamersAndHeroesAnim;
    engine::Ref<engine::Animator> laneInfoAnim;
    // The pace of the values the "addStats" animation writes, one after another.
    float statsInterval = 0.35f;

    int index = 0;
    std::vector<DB::CEOPosition> positionOrder;
    DB::CEOPosition currentPosition{};
    std::shared_ptr<match::TeamGlobalStats> laneStats;

    void FillData() override;
    void ShowData() override;
    void Init();

    void AnimatorAttackEvent();
    void AnimatorDodgeEvent();
    void AnimatorCoreDefenseEvent();
    void AnimatorCoreAttackEvent();
    void AnimatorDragonEvent();
    void StatsFinishedEvent();

    void onEnable() override;
    // Closed before its last page (the frame's close button), it still tells the match screen,
    // which would otherwise wait for it.
    void onDisable() override;

  private:
    void finish();
    // From being shown until the match screen was told.
    bool showing = false;
    void fillBoxes(DB::CEOPosition position);
    void addStats();
    void refreshLaneStats();
    engine::Routine opening();
    engine::Routine leaving(float wait);
    engine::Routine entering();
    engine::Routine statsAnimation(bool dragon);
};

}  // namespace ui
