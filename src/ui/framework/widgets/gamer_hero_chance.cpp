/*
 * Turns two line-ups into four labels: hit chance, dodge chance and the life of both towers. Init
 * stores the line-ups and flags, Refresh replaces just the two dragon flags, and both end in
 * showValues, which works everything out again from the stored state. When scouting applies, that
 * method first asks the next match whether the rival's tactics may be seen.
 */
#include "ui/framework/widgets/gamer_hero_chance.h"

#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/league/scout_reveal_type.h"
#include "engine/ui/text.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_match_stats_manager.h"
#include "match/kyn_next_match_info.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using core::LocaleManager;
using widgets::setLabel;

void UICEOCommonGamerHeroChance::Init(std::vector<DB::CGamer_Data_CeoPtr> attacking,
                                      std::vector<DB::CCeo_List_HeroesPtr> attackingPicks,
                                      std::vector<DB::CGamer_Data_CeoPtr> defending,
                                      std::vector<DB::CCeo_List_HeroesPtr> defendingPicks,
                                      bool myTeamAttacks_, bool useScoutingLevel_,
                                      bool attackerHasDragon_, bool defenderHasDragon_) {
    // The line-ups arrive by value and are moved in, so the component holds its own vectors and
    // Refresh can run long after the caller's are gone.
    attackingGamers = std::move(attacking);
    attackingHeroes = std::move(attackingPicks);
    defendingGamers = std::move(defending);
    defendingHeroes = std::move(defendingPicks);
    myTeamAttacks = myTeamAttacks_;
    useScoutingLevel = useScoutingLevel_;
    attackerHasDragon = attackerHasDragon_;
    defenderHasDragon = defenderHasDragon_;
    showValues();
}

// Needs an earlier Init: the line-ups and the scouting option are the ones stored there.
void UICEOCommonGamerHeroChance::Refresh(bool attackerHasDragon_, bool defenderHasDragon_) {
    attackerHasDragon = attackerHasDragon_;
    defenderHasDragon = defenderHasDragon_;
    showValues();
}

void UICEOCommonGamerHeroChance::showValues() {
    if (useScoutingLevel) {
        match::KYNNextMatchInfo* next = match::KYNNextMatchInfo::Instance();
        // A missing next match counts as not scouted. All four labels are then hidden, the own
        // tower's included, and no stats are calculated.
        if (!next || !next->canSeeMatchRival(DB::ScoutRevealType::TACTICS)) {
            for (engine::ui::Text* text : {hitChanceText.get(), dodgeChanceText.get(),
                                           myTowerHPText.get(), rivalTowerHPText.get()})
                setLabel(text, kHidden);
            return;
        }
    }
    match::TeamGlobalStats s = match::KYNMatchStatsManager::calculeLaneStats(
        attackingGamers, attackingHeroes, defendingGamers, defendingHeroes);
    auto shortNumber = [](int value) {
        return LocaleManager::formatNumberShort(static_cast<float>(value), 0);
    };
    setLabel(hitChanceText.get(), shortNumber(s.HeroAttack) + "%");
    setLabel(dodgeChanceText.get(), shortNumber(s.HeroDefense) + "%");
    // The own tower's life comes straight from the core defence, the rival's from what the core
    // attack leaves of 100: a core attack of 30 passes 70 to calculeTowerHP, one of 80 passes 20.
    setLabel(myTowerHPText.get(),
             shortNumber(match::KYNMatchSimulator::calculeTowerHP(s.CoreDefense)));
    setLabel(rivalTowerHPText.get(),
             shortNumber(match::KYNMatchSimulator::calculeTowerHP(100 - s.CoreAttack)));
}

}  // namespace ui
