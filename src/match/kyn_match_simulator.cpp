// The engine object, the records' helpers and the team and gamer attributes of a round.

#include "match/kyn_match_simulator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/catalogs/catalog_util.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "data/club/balance.h"
#include "data/league/teams.h"
#include "engine/core/runtime.h"
#include "match/kyn_match_stats_manager.h"
#include "match/match_ports.h"
#include "match/match_tables.h"

namespace match {

using DB::truncToInt;
using Balance = DB::CCeo_GameBalance_MatchDAO;

namespace {

engine::Ref<KYNMatchSimulator>& instanceRef() {
    static engine::Ref<KYNMatchSimulator> instance;
    return instance;
}

// x^e for a whole x >= 0. The scores take powers of small whole numbers over and over, so
// the powers of one exponent are kept; any other x or exponent is worked out each time.
float powerOf(int x, float e) {
    // The cache belongs to one thread, so it needs no lock, and to one exponent. A new exponent
    // clears the known flags; the old values can stay because they are not read until rewritten.
    constexpr int kKept = 1024;
    thread_local std::array<float, kKept> kept{};
    thread_local std::array<bool, kKept> known{};
    thread_local float keptExponent = std::numeric_limits<float>::quiet_NaN();
    // Also guards the array index: 1023 is the last kept base and 1024 is worked out directly. A
    // negative base would become a huge index, so matchScore raises its inputs to 0 first.
    if (x >= kKept) return std::pow(static_cast<float>(x), e);
    if (std::bit_cast<uint32_t>(e) != std::bit_cast<uint32_t>(keptExponent)) {
        known.fill(false);
        keptExponent = e;
    }
    auto i = static_cast<size_t>(x);
    if (!known[i]) {
        kept[i] = std::pow(static_cast<float>(x), e);
        known[i] = true;
    }
    return kept[i];
}

// Attack against defence as att^e / (2 def^e) x 100. A negative value counts as 0 (no attack,
// no defence); 0 against 0 counts as an even score.
float matchScore(int attack, int defense) {
    float e = match_tables::value(&Balance::gb_Match_Skills_expo);
    int a = std::max(attack, 0);
    int d = std::max(defense, 0);
    // Keeps 0 / 0, which is not a number, out of the result. With an exponent of 1, 60 against 40
    // gives 60 / 80 x 100 = 75, equal sides give 50, and 80 against 20 gives 200: the score has no
    // cap of its own, so callers bound it.
    if (a == 0 && d == 0) return 50.0f;
    return powerOf(a, e) / (2.0f * powerOf(d, e)) * 100.0f;
}

// Between the bounds of a balance range; a range given the wrong way round ends at its top.
float withinBounds(float value, float low, float high) {
    // std::clamp requires low <= high, which a balance range may not meet; this order of min and
    // max stays defined and gives 20 for bounds of 80 and 20.
    return std::min(std::max(value, low), high);
}

// A positive hero stat adds v x stat, a zero or negative one takes v x stat off.
float masteryStep(float v, float stat) {
    // A negative stat still yields a positive step when v is positive: v 0.1 and stat -20 give +2,
    // which lifts the hero's share from -20 to -18.
    return stat > 0 ? v * stat : -(v * stat);
}

}  // namespace

// --- Records ---

void MatchGamerTotalAttributes::FetchSkills(const DB::CGamer_Data_Ceo& gamer,
                                            const DB::CCeo_List_Heroes& hero, bool isPlayersTeam) {
    (void)isPlayersTeam;
    // Starts from an empty list so that a repeated call does not double the skills. The two
    // unlocks are tested apart, so the list can hold the second skill alone.
    heroSkills.clear();
    if (DB::CCeo_Gamer_DomainDAO::IsFirstSkillUnlocked(gamer.id.get(), hero.id))
        heroSkills.emplace_back(static_cast<HeroSkillType>(hero.skill1Id), 1);
    if (DB::CCeo_Gamer_DomainDAO::IsSecondSkillUnlocked(gamer.id.get(), hero.id))
        heroSkills.emplace_back(static_cast<HeroSkillType>(hero.skill2Id), 1);
}

// Also true for a skill whose uses are spent, unlike tacticSkillWithUse.
bool MatchTeamRoundStats::hasTacticSkill(TacticSkillType type) const {
    return std::any_of(tacticSkills.begin(), tacticSkills.end(),
                       [type](const KYNTacticSkill& skill) { return skill.skillType == type; });
}

// Returns a pointer into tacticSkills, so the caller can change the entry itself. It holds only
// until the list changes, and calculeTeamAttributes rebuilds that list.
KYNTacticSkill* MatchTeamRoundStats::tacticSkillWithUse(TacticSkillType type) {
    for (auto& skill : tacticSkills)
        if (skill.skillType == type && skill.remainingUses > 0) return &skill;
    return nullptr;
}

int MatchTeamRoundStats::teamId() const {
    return team ? team->id.get() : 0;
}

// --- The engine object ---

KYNMatchSimulator* KYNMatchSimulator::Instance() {
    auto& ref = instanceRef();
    if (!ref) {
        auto* found = engine::Runtime::get().findObjectOfType<KYNMatchSimulator>();
        if (!found)
            found =
                engine::GameObject::create("KYNMatchSimulator")->addComponent<KYNMatchSimulator>();
        ref = engine::Ref<KYNMatchSimulator>(found);
    }
    return ref.get();
}

int KYNMatchSimulator::getReqRoundsWon(CEOMatchType type) {
    return type == CEOMatchType::HISTORY_MATCH ? historyMatchWinRounds : normalMatchWinRounds;
}

void KYNMatchSimulator::ResetDragonBuffs() {
    iHaveDragon = false;
    rivalHasDragon = false;
}

// --- Attributes ---

MatchTeamRoundStats& KYNMatchSimulator::calculeTeamAttributes(MatchTeamRoundStats& stats,
                                                              const MatchBonusPoints* points) {
    MatchBonusPoints none;
    const MatchBonusPoints& bonus = points ? *points : none;
    // Assigned, not added to, so working out the attributes again does not pile up initiative.
    stats.Initiative = stats.team ? DB::Ckyn_team_dataDAO::getIniciative(*stats.team) : 0.0f;
    stats.Initiative += static_cast<float>(bonus.Iniciative);

    // The list is rebuilt before the initiative check that reads it. A tactic naming INITIATIVE_UP
    // twice still adds the amount once, because the check asks only whether the skill is there.
    stats.tacticSkills.clear();
    if (stats.tactic) {
        stats.tacticSkills.emplace_back(static_cast<TacticSkillType>(stats.tactic->tactic_1_id), 1);
        stats.tacticSkills.emplace_back(static_cast<TacticSkillType>(stats.tactic->tactic_2_id), 1);
    }
    if (stats.hasTacticSkill(TacticSkillType::INITIATIVE_UP))
        stats.Initiative += static_cast<float>(
            truncToInt(match_tables::tacticSkillAmount(TacticSkillType::INITIATIVE_UP)));

    auto clubTeam = base::port<MatchClubPort>().kynTeam();
    // Sides are matched by team id, not by pointer. If either team is missing, the side is treated
    // as not the club's.
    bool myTeam = clubTeam && stats.team && stats.team->id.get() == clubTeam->id.get();
    int trainingBonus = base::port<MatchPreparationPort>().relativeStatBonus(!myTeam);

    stats.gamerTotalAtts.clear();
    for (size_t i = 0; i < stats.gamers.size(); ++i) {
        const auto* hero = i < stats.heroes.size() ? stats.heroes[i].get() : nullptr;
        // A missing gamer gets a record at position None instead of being skipped, so indices
        // match gamers and the list holds no null, which GetSkillTotalCount relies on.
        stats.gamerTotalAtts.push_back(
            stats.gamers[i] ? calculeGamerTotalAtts(*stats.gamers[i], hero, myTeam, trainingBonus)
                            : std::make_shared<MatchGamerTotalAttributes>(DB::CEOPosition::None));
    }
    return stats;
}

MatchGamerTotalAttributesPtr KYNMatchSimulator::calculeGamerTotalAtts(
    const DB::CGamer_Data_Ceo& gamer, const DB::CCeo_List_Heroes* hero, bool myTeam,
    int trainingBonus) {
    auto atts = std::make_shared<MatchGamerTotalAttributes>(
        static_cast<DB::CEOPosition>(gamer.current_position));
    atts->gamerId = gamer.id.get();
    float m = DB::CGamer_Data_CeoDAO::getPenaltiesMultiplier(gamer);
    // Skills are cut to whole numbers before the penalty, and the product keeps its fraction: 71.9
    // at 0.5 gives 35.5. calculeTeamStatsSkillsOnly cuts after the product and gets 35.
    atts->HeroAttack = m * static_cast<float>(truncToInt(gamer.Skill1));
    atts->HeroDefense = m * static_cast<float>(truncToInt(gamer.Skill2));
    atts->CoreAttack = m * static_cast<float>(truncToInt(gamer.Skill3));
    atts->CoreDefense = m * static_cast<float>(truncToInt(gamer.Skill4));

    // The hero's raw stats are kept apart from the totals because the mastery bonus is a share of
    // them alone. Without a hero they stay 0 and no skills are fetched.
    float attack = 0, defense = 0, nexusAttack = 0, nexusDefense = 0;
    if (hero) {
        atts->FetchSkills(gamer, *hero, myTeam);
        atts->heroId = hero->id;
        attack = hero->attack;
        defense = hero->defense;
        nexusAttack = hero->nexus_attack;
        nexusDefense = hero->nexus_defense;
    }
    atts->HeroAttack += attack;
    atts->HeroDefense += defense;
    atts->CoreAttack += nexusAttack;
    atts->CoreDefense += nexusDefense;

    // Added after the penalty multiplier, so a penalised gamer receives it in full.
    auto bonus = static_cast<float>(trainingBonus);
    atts->HeroAttack += bonus;
    atts->HeroDefense += bonus;
    atts->CoreAttack += bonus;
    atts->CoreDefense += bonus;

    int steps =
        hero ? DB::CCeo_Gamer_DomainDAO::GetDomainLevelBonuses(atts->gamerId, atts->heroId) : 0;
    if (steps > 0) {
        // Each step is worth the balance value in percent of the hero's stat: 5 with 3 steps makes
        // v 0.15, and an attack of 40 gains 6.
        float v = match_tables::value(&Balance::gb_Starts_Bonus_Heroe) / 100.0f *
                  static_cast<float>(steps);
        atts->HeroAttack += masteryStep(v, attack);
        atts->HeroDefense += masteryStep(v, defense);
        atts->CoreAttack += masteryStep(v, nexusAttack);
        atts->CoreDefense += masteryStep(v, nexusDefense);
    }
    return atts;
}

// Gives the hero's stats with this gamer's mastery, leaving out the gamer's own skills and
// penalties. Stat and bonus are truncated separately: an attack of 40.7 with v 0.15 gives 40 + 6 =
// 46, where calculeGamerTotalAtts adds 46.805.
TeamGlobalStats KYNMatchSimulator::calculeStatsForGamerHero(const DB::CCeo_List_Heroes& hero,
                                                            const DB::CGamer_Data_Ceo& gamer) {
    TeamGlobalStats stats;
    stats.HeroAttack = truncToInt(hero.attack);
    stats.HeroDefense = truncToInt(hero.defense);
    stats.CoreAttack = truncToInt(hero.nexus_attack);
    stats.CoreDefense = truncToInt(hero.nexus_defense);
    int steps = DB::CCeo_Gamer_DomainDAO::GetDomainLevelBonuses(gamer.id.get(), hero.id);
    if (steps > 0) {
        float v = match_tables::value(&Balance::gb_Starts_Bonus_Heroe) / 100.0f *
                  static_cast<float>(steps);
        stats.HeroAttack += truncToInt(masteryStep(v, hero.attack));
        stats.HeroDefense += truncToInt(masteryStep(v, hero.defense));
        stats.CoreAttack += truncToInt(masteryStep(v, hero.nexus_attack));
        stats.CoreDefense += truncToInt(masteryStep(v, hero.nexus_defense));
    }
    return stats;
}

TeamGlobalStats KYNMatchSimulator::calculeTeamStatsSkillsOnly(
    const std::vector<DB::CGamer_Data_CeoPtr>& gamers, const MatchBonusPoints* points,
    bool isRivalTeam) {
    TeamGlobalStats stats;
    MatchBonusPoints none;
    const MatchBonusPoints& bonus = points ? *points : none;
    int b = base::port<MatchPreparationPort>().unlockedStatBonus(isRivalTeam);
    int count = 0;
    for (const auto& gamer : gamers) {
        if (!gamer) continue;
        ++count;
        float m = DB::CGamer_Data_CeoDAO::getPenaltiesMultiplier(*gamer);
        // The bonuses go in once per gamer and so survive the division whole: skills 70 and 75
        // with b 2, no penalty and no points sum to 149, and 149 / 2 truncates to 74.
        stats.HeroAttack += b + truncToInt(m * gamer->Skill1) + bonus.Attack;
        stats.HeroDefense += b + truncToInt(m * gamer->Skill2) + bonus.Defense;
        stats.CoreAttack += b + truncToInt(m * gamer->Skill3) + bonus.NexusDamage;
        stats.CoreDefense += b + truncToInt(m * gamer->Skill4) + bonus.NexusDefense;
    }
    // With nobody present, returning here avoids a division by zero.
    if (count == 0) return {};
    stats.HeroAttack /= count;
    stats.HeroDefense /= count;
    stats.CoreAttack /= count;
    stats.CoreDefense /= count;
    return stats;
}

int KYNMatchSimulator::GetSkillTotalCount(const MatchGamerTotalAttributes& gamer,
                                          HeroSkillType type) {
    int count = 0;
    for (const auto& skill : gamer.heroSkills)
        count += skill.skillType == type ? 1 : 0;
    return count;
}

int KYNMatchSimulator::GetSkillTotalCount(const GamerAttributesList& gamers, HeroSkillType type) {
    int count = 0;
    for (const auto& gamer : gamers)
        count += GetSkillTotalCount(*gamer, type);
    return count;
}

// Keeps the order of the input, lists a holder once however often the skill occurs, and shares the
// records rather than copying them.
GamerAttributesList KYNMatchSimulator::GetGamersWithSkill(const GamerAttributesList& gamers,
                                                          HeroSkillType type) {
    GamerAttributesList holders;
    for (const auto& gamer : gamers)
        if (GetSkillTotalCount(*gamer, type) > 0) holders.push_back(gamer);
    return holders;
}

// --- Match formulas ---

int KYNMatchSimulator::calculeMatchKillChance(int heroAttack, int heroDefense) {
    float r = matchScore(heroAttack, heroDefense);
    // Bounded before truncation, so even an infinite score, as from zero defence, becomes the
    // upper bound before it is made whole. With bounds 10 and 90, 75 stays and 200 becomes 90.
    r = withinBounds(r, match_tables::value(&Balance::gb_Match_Chance_min),
                     match_tables::value(&Balance::gb_Match_Chance_max));
    return truncToInt(r);
}

int KYNMatchSimulator::calculeMatchBaseDmg(int coreAttack, int coreDefense) {
    auto r = static_cast<float>(truncToInt(matchScore(coreAttack, coreDefense)));
    r = withinBounds(r, match_tables::value(&Balance::gb_Match_Damage_Min),
                     match_tables::value(&Balance::gb_Match_Damage_Max));
    return truncToInt(r);
}

int KYNMatchSimulator::calculeTowerHP(int coreDefenseFinal) {
    // A tower's greatest life outside 1 to 100 is taken at the nearer bound.
    int top =
        std::clamp(truncToInt(match_tables::value(&Balance::gb_Match_Towers_Life_Max)), 1, 100);
    // Whole division, and never 0 because top is at most 100. A top of 10 makes a step of 10, so
    // 43 gives 4.3, rounded up to 5; a top of 30 makes a step of 3, so 100 gives 34, cut to 30.
    int step = 100 / top;
    int hp = truncToInt(std::ceil(static_cast<float>(coreDefenseFinal) / static_cast<float>(step)));
    return std::clamp(hp, 1, top);
}

int KYNMatchSimulator::calculeNexusMaxHP(const LaneHitPoints& towers) {
    // The balance base plus the mean tower life, truncated: a base of 20 with towers of 5, 7 and 8
    // gives 20 + 20 / 3 = 26.
    return truncToInt(match_tables::value(&Balance::gb_Match_Nexus_Life)) +
           (towerLife(towers, LaneFight::TOP_LANE) + towerLife(towers, LaneFight::MID_LANE) +
            towerLife(towers, LaneFight::BOTTOM_LANE)) /
               3;
}

void KYNMatchSimulator::setTowersHP(LaneHitPoints& myTowers, LaneHitPoints& rivalTowers) {
    auto* stats = KYNMatchStatsManager::Instance();
    for (LaneFight lane : kTowerLanes) {
        auto laneStats = stats->getCurrentLaneStats(lane);
        myTowers.emplace(lane, calculeTowerHP(laneStats ? laneStats->CoreDefense : 0));
    }
    for (LaneFight lane : kTowerLanes) {
        auto laneStats = stats->getCurrentLaneStats(lane);
        // The rival's core defence is taken as 100 minus the club's CoreAttack: 70 leaves 30, or 3
        // life with a step of 10. A lane without statistics gives the rival's tower full life and
        // the club's tower 1.
        rivalTowers.emplace(lane, calculeTowerHP(100 - (laneStats ? laneStats->CoreAttack : 0)));
    }
}

MatchRoundResultPtr KYNMatchSimulator::prepareNewRoundResult(
    const std::vector<DB::CGamer_Data_CeoPtr>& myGamers,
    const std::vector<DB::CGamer_Data_CeoPtr>& rivalGamers, MatchTeamRoundStatsPtr myRoundStats,
    MatchTeamRoundStatsPtr rivalRoundStats) {
    auto round = std::make_shared<MatchRoundResult>();
    round->myStats = std::move(myRoundStats);
    round->rivalStats = std::move(rivalRoundStats);
    ResetDragonBuffs();

    // Each side's results follow its own gamers, so sides of different sizes keep their indices.
    for (const auto& gamer : myGamers)
        round->myTeamResult.emplace_back(gamer ? gamer->id.get() : 0);
    for (const auto& gamer : rivalGamers)
        round->rivalTeamResult.emplace_back(gamer ? gamer->id.get() : 0);

    // Half the tower life, truncated: 15 gives 7. The balance value is read directly, without the
    // 1 to 100 limits of calculeTowerHP.
    round->dragonHP = truncToInt(match_tables::value(&Balance::gb_Match_Towers_Life_Max) * 0.5f);

    auto* stats = KYNMatchStatsManager::Instance();
    // Commands and lane statistics are reset before Init receives the round, whose stats and
    // result lists are filled by now. The tower life is worked out from lane statistics, so this
    // must come first.
    stats->ResetAllComands();
    stats->applyMatchConfigurationsRound();
    stats->resetLaneStats();
    stats->Init(*round);
    stats->getCurrentLaneStats(LaneFight::TOP_LANE);

    // Run for the greatest and then the current life, so that each tower starts undamaged; the
    // nexus life follows because it is derived from the towers' greatest life.
    setTowersHP(round->myTowersMaxHP, round->rivalTowersMaxHP);
    setTowersHP(round->myTowersHP, round->rivalTowersHP);
    round->myNexusMaxHP = calculeNexusMaxHP(round->myTowersMaxHP);
    round->rivalNexusMaxHP = calculeNexusMaxHP(round->rivalTowersMaxHP);
    round->myNexusHP = round->myNexusMaxHP;
    round->rivalNexusHP = round->rivalNexusMaxHP;
    return round;
}

}  // namespace match
