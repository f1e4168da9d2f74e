/*
 * Both widgets are filled from outside through public references and keep little state of their
 * own. The dragon stores its maximum life but not its current one, so the caller has to pass the
 * life before each hit. The lane widget remembers its lane, so that a recalculation can refresh it
 * without arguments.
 */
#pragma once

// The dragon widget of the live match view (the dragon's life and hits) and the lane chance
// widgets (the club's current fight values of one lane).

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "match/match_enums.h"

namespace engine::ui {
class Canvas;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace match {
class CEOMatchStatsRecalculedEvent;
}

namespace ui {

class UICEOMatchSimulatorExtendedDragon : public engine::Component {
  public:
    engine::Ref<engine::GameObject> dragonDmgEffect;
    engine::Ref<engine::ui::Slider> dragonSlider;
    engine::Ref<engine::ui::Text> currentHPText;
    engine::Ref<engine::ui::Text> damageText;
    engine::Ref<engine::ui::Image> dragonImage;
    engine::Ref<engine::ui::Image> deadImage;
    engine::Ref<engine::ui::Canvas> canvas;
    // One of these is picked at random for a hit.
    std::vector<std::string> dragonDamage{"Match/marvek_audio_fx_dragon_damaged_1",
                                          "Match/marvek_audio_fx_dragon_damaged_2",
                                          "Match/marvek_audio_fx_dragon_damaged_3"};
    // Zero until Init has read the balance value.
    int maxHP = 0;

    void Init();
    void receiveDamage(int damage, int previousHP, bool blueDoneDamage);
    // Running Init again is enough: it refills the life, brings back the living picture and hides
    // the dead one and the damage effect.
    void reviveDragon() { Init(); }
};

class UICEOMatchSimulatorExtendedLaneChance : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> chanceText;
    engine::Ref<engine::ui::Text> dodgeText;
    engine::Ref<engine::ui::Text> damageText;
    engine::Ref<engine::ui::Text> rivalDamageText;
    match::LaneFight lane = match::LaneFight::TOP_LANE;

    void Init(match::LaneFight _lane);
    void refresh();
    void OnStatsRecalculed(match::CEOMatchStatsRecalculedEvent& e);

    void onDestroy() override;
};

}  // namespace ui
