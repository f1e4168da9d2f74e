#pragma once

// The chances of a lane fight between two line-ups: hit and dodge chances and both towers' life.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace engine::ui {
class Text;
}

namespace ui {

class UICEOCommonGamerHeroChance : public engine::Component {
  public:
    static constexpr const char* kHidden = "?";

    engine::Ref<engine::ui::Text> hitChanceText;
    engine::Ref<engine::ui::Text> dodgeChanceText;
    engine::Ref<engine::ui::Text> myTowerHPText;
    engine::Ref<engine::ui::Text> rivalTowerHPText;

    // Gamer i plays hero i on each side.
    std::vector<DB::CGamer_Data_CeoPtr> attackingGamers;
    std::vector<DB::CCeo_List_HeroesPtr> attackingHeroes;
    std::vector<DB::CGamer_Data_CeoPtr> defendingGamers;
    std::vector<DB::CCeo_List_HeroesPtr> defendingHeroes;
    // Kept; they do not change what is shown.
    bool myTeamAttacks = false;
    bool useScoutingLevel = false;
    bool attackerHasDragon = false;
    bool defenderHasDragon = false;

    void Init(std::vector<DB::CGamer_Data_CeoPtr> attacking,
              std::vector<DB::CCeo_List_HeroesPtr> attackingPicks,
              std::vector<DB::CGamer_Data_CeoPtr> defending,
              std::vector<DB::CCeo_List_HeroesPtr> defendingPicks, bool myTeamAttacks_,
              bool useScoutingLevel_, bool attackerHasDragon_, bool defenderHasDragon_);
    void Refresh(bool attackerHasDragon_, bool defenderHasDragon_);

  private:
    void showValues();
};

}  // namespace ui
