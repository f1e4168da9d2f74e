/*
 * Holds the widget references and the match data of one side's panel. Small components keep the
 * widgets of a tower, the nexus, a hero box or a gamer box, and UICEOMatchSimulatorExtendedSetTeam
 * gathers them. The layout code fills the references while the widget tree is built, with list
 * fields in row order. In a turn the routine then calls HighlightLane, showHeroAttack or
 * showHeroDefends and showBuildingDamage with the life totals from before the hit. UpdateNexusHP
 * follows once the hit is applied, and clearAllDices and a second HighlightLane close the turn.
 * Hero skills are released phase by phase through processSkillsForPhase.
 */
#pragma once

// One side of the live match view (the club's in blue, the rival's in red): five hero boxes and
// five gamer boxes, three towers, the nexus, the tactic card and the tactic skill strip. The
// panel computes nothing of the match: the turn routine tells it what to show, step by step.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogs/ceo_position.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "match/match_enums.h"
#include "match/match_records.h"

namespace engine {
class Animator;
namespace ui {
class Canvas;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace match {
class CEOMatchHeroSkillUsedEvent;
class CEOMatchLaneAttackEvent;
class CEOMatchUITurnFinishedEvent;
}  // namespace match

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOCommonGamerHeroChance;
class UICEOCommonHeroBox;
class UICEOCommonTacticBox;
class UICEOMatchSimulatorExtendedSetTactic;

// The catalog sounds of the match view.
namespace match_sounds {
inline constexpr const char* kBuildingDamaged = "Match/marvek_audio_fx_building_damaged";
inline constexpr const char* kTurretKill = "Match/marvek_audio_fx_turret_kill";
inline constexpr const char* kNexusKill = "Match/marvek_audio_fx_nexus_kill";
inline constexpr const char* kHeroKill = "Match/marvek_audio_fx_heroe_kill_Male";
inline constexpr const char* kDragonKill = "Match/marvek_audio_fx_dragon_kill";
}  // namespace match_sounds

class UICEOMatchSimulatorExtendedTower : public engine::Component {
  public:
    // The layout puts damageText inside this object, so hiding the effect hides the number with
    // it.
    engine::Ref<engine::GameObject> towerDmgEffect;
    // Built with the limits 0 and 1, unlike currentHPText, which has no such scale.
    engine::Ref<engine::ui::Slider> towerSlider;
    engine::Ref<engine::ui::Text> currentHPText;
    engine::Ref<engine::ui::Text> damageText;
    engine::Ref<engine::ui::Image> towerImage;
    engine::Ref<engine::ui::Image> deadImage;
    engine::Ref<engine::ui::Canvas> canvas;
    int maxHP = 0;

    void Init(int _maxHP);
    void receiveDamage(int damage, int previousHP);
};

// The nexus has a canvas for its box and a further one for the hit picture. The layout gives the
// box sorting order 1 and the hit picture 2, so a shift of the orders has to keep that gap or the
// hit disappears behind the box.
class UICEOMatchSimulatorExtendedSetTeamCore : public engine::Component {
  public:
    std::vector<engine::Ref<engine::ui::Canvas>> canvases;
    // The nexus' effects, each drawn on a canvas of its own.
    std::vector<engine::Ref<engine::GameObject>> pss;
    std::vector<engine::Ref<engine::ui::Canvas>> pssRenderers;
    engine::Ref<engine::Animator> anim;

    void Init();
    void ChangeSortingOrder(int sortingOrderDifference);
};

class UICEOMatchSimulatorHeroSounds : public engine::Component {
  public:
    std::vector<std::string> attackPlayerSounds{"Match/marvek_audio_fx_heroe_attack_1",
                                                "Match/marvek_audio_fx_heroe_attack_2",
                                                "Match/marvek_audio_fx_heroe_attack_3"};
    void PlayAttackSound();
    void PlayKillSound();
};

class UICEOMatchSimulatorExtendedSetTeamHero : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> heroImage;
    engine::Ref<engine::ui::Text> skillsText;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::GameObject> preAttackParticle;
    engine::Ref<engine::GameObject> attackParticle;
    engine::Ref<engine::GameObject> blockParticle;
    engine::Ref<engine::GameObject> dieParticle;
    // The layout gives it the triggers BlueAttack, RedAttack, BlueDamage and RedDamage. Each
    // trigger plays the state of the same name and falls back to Idle by itself.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::Text> heroSkillText;
    engine::Ref<UICEOCommonHeroBox> infoPopup;  // may be absent

    DB::CCeo_List_HeroesPtr hero;
    DB::CGamer_Data_CeoPtr gamer;

    void Init(DB::CCeo_List_HeroesPtr _hero, DB::CGamer_Data_CeoPtr _gamer);
    void showHeroSkillUsed(match::HeroSkillType type);
    int getHeroId() const;
};

class UICEOMatchSimulatorExtendedSetTeamGamer : public engine::Component {
  public:
    // May be absent; shown once the portrait has arrived.
    engine::Ref<engine::ui::Image> gamerImage;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> killsText;
    engine::Ref<engine::ui::Text> deathsText;
    engine::Ref<engine::ui::Text> assistsText;
    engine::Ref<UICEOCommonGamerAvatarBox> commonGamer;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::GameObject> attackingImage;

    DB::CGamer_Data_CeoPtr gamer;
    match::LaneFight lane = match::LaneFight::TOP_LANE;
    bool myTeam = false;
    bool isActive = false;

    void Init(DB::CGamer_Data_CeoPtr _gamer, bool _myTeam);
    void onLaneAttacks(match::CEOMatchLaneAttackEvent& e);
    void onEndTurn(match::CEOMatchUITurnFinishedEvent& e);
    void setResults(int kills, int deaths, int assists);

    void onDisable() override;
    void onDestroy() override;
};

class UICEOMatchSimulatorExtendedSetTeam : public engine::Component {
  public:
    using Hero = UICEOMatchSimulatorExtendedSetTeamHero;
    using Gamer = UICEOMatchSimulatorExtendedSetTeamGamer;
    using Tower = UICEOMatchSimulatorExtendedTower;
    // Far above the orders the layout gives at rest, which are 1 for the boxes, the towers and the
    // nexus and 2 for the nexus' hit picture.
    static constexpr int kHighlightOrder = 150;

    engine::Ref<UICEOCommonTacticBox> tacticBox;
    engine::Ref<UICEOMatchSimulatorExtendedSetTactic> extendedSetTactic;
    // The layout adds one gamer box and one hero box for each lane row, so the same index in
    // gamersBox and heroesBox means the same row.
    std::vector<engine::Ref<Gamer>> gamersBox;
    std::vector<engine::Ref<Hero>> heroesBox;
    engine::Ref<UICEOMatchSimulatorExtendedSetTeamCore> core;
    engine::Ref<Tower> topTower;
    engine::Ref<Tower> midTower;
    engine::Ref<Tower> botTower;
    engine::Ref<engine::ui::Slider> nexusHPSlider;
    engine::Ref<engine::ui::Text> nexusHPText;
    engine::Ref<engine::GameObject> coreDamageEffect;
    engine::Ref<engine::ui::Text> coreDamageText;
    std::vector<std::string> missPlayerSounds{"Match/marvek_audio_fx_heroe_block_1",
                                              "Match/marvek_audio_fx_heroe_block_2",
                                              "Match/marvek_audio_fx_heroe_block_3"};
    // The two kill chance gauges are built with the limits 0 and 100, the two nexus damage gauges
    // with 0 and 1. A chance of 45 goes in as 45 on the first pair; a share of 45 percent goes in
    // as 0.45 on the second.
    engine::Ref<engine::ui::Slider> killChanceSlider;
    engine::Ref<engine::ui::Slider> killChanceEffectSlider;
    engine::Ref<engine::ui::Slider> nexusDamageSlider;
    engine::Ref<engine::ui::Slider> nexusDamageEffectSlider;
    engine::Ref<engine::GameObject> damageEffect;
    engine::Ref<engine::ui::Text> damageText;
    engine::Ref<engine::GameObject> killEffect;
    engine::Ref<engine::GameObject> killEffectMiss;
    engine::Ref<engine::ui::Text> chanceText;
    // The group of the gauges and effects above.
    engine::Ref<engine::GameObject> dice;

    match::MatchTeamRoundStatsPtr stats;
    match::MatchTeamRoundStatsPtr rivalStats;
    std::vector<DB::CGamer_Data_CeoPtr> gamers;
    std::vector<DB::CCeo_List_HeroesPtr> heroes;
    DB::CCeo_Tactics_QorPtr tactic;
    int diff = 0;
    bool isMyTeam = true;
    std::deque<std::shared_ptr<match::CEOMatchHeroSkillUsedEvent>> skillsPending;

    void Init(match::MatchTeamRoundStatsPtr _stats, match::MatchTeamRoundStatsPtr _rivalStats,
              int ni, const match::LaneHitPoints& towersMaxHP, int nexusMaxHP);
    void showHeroAttack(match::LaneFight lane);
    // An empty deadPositions means that the attack killed nobody: the turn routine passes an empty
    // list when the roll was no kill.
    void showHeroDefends(match::LaneFight lane, const std::vector<DB::CEOPosition>& deadPositions);
    // The life totals are those before the hit, as the routine calls this before the simulator
    // applies the damage. Damage may be 0, as for the attacked lane when the hit is reflected to
    // another tower. The routine takes a true result as the sign that this hit ends the round.
    bool showBuildingDamage(match::LaneFight lane, int damage, int towerHP, int nexusHP);
    // Takes the nexus life after the damage, in contrast to showBuildingDamage.
    void UpdateNexusHP(int nexusHP);
    void refreshGamersResults(const match::GamerRoundResults& results);
    void processSkillsForPhase(match::CEOMatchLogPhaseType phase);
    void clearAllDices();
    void hideHeroAttackParticles();
    void hideHeroDefendParticles();
    // The two panels get opposite isAttacking values in the same step. isOurTowerAlive is false on
    // the dragon lane, where no tower is looked up. The call that turns the highlight off passes
    // the same values as the one that turned it on.
    void HighlightLane(match::LaneFight lane, bool isOn, bool isAttacking, bool isOurTowerAlive);
    void showDragonBuff();
    void endDragonBuff();
    void SetupChance(const std::vector<DB::CEOPosition>& positions,
                     UICEOCommonGamerHeroChance& chance);
    void OnHeroSkillUsed(match::CEOMatchHeroSkillUsedEvent& e);

    // The indexes in `gamers` of the lane's gamers (carry before support on the bottom lane).
    std::vector<size_t> laneIndexes(match::LaneFight lane) const;
    // The pointer doesn't own the tower. The panel has towers for the top, middle and bottom lanes
    // and none for DRAGON_LANE.
    Tower* laneTower(match::LaneFight lane) const;

    void onDestroy() override;
};

}  // namespace ui
