/*
 * Turns tactic experience into levels, averages those levels over the club's members, and
 * recommends heroes for a tactic. Stored experience goes through walkTacticLevels, which the
 * level, fraction and bar getters share, and the averages are built on those getters. The
 * getMyTeam methods supply the club's gamers, while the Of variants take any list. Recommendations
 * rank a lane's heroes by attack and by defense, and the tactic's type decides which ranking and
 * which place in it to use. Asking for an average can insert rows, since a missing mastery row is
 * created on the way.
 */
#include "data/catalogs/tactics.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "base/game_type.h"
#include "base/util/list_sort.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/club/balance.h"
#include "data/club/stats_change_log.h"
#include "data/hub/dao.h"
#include "data/ports/club_port.h"
#include "engine/core/log.h"

using core::CurrentGameType;
using core::GameType;
using core::ListSort;

namespace DB {

// --- Tactic mastery ---

CCeo_Gamer_Tactic_DomainPtr CCeo_Gamer_Tactic_DomainDAO::getOrCreateTacticDomain(int idTactic,
                                                                                 int idgamer) {
    auto& table = DAO::Ceo_Gamer_Tactic_Domain;
    for (const auto& row : table->fillByid_gamer(idgamer))
        if (row->id_tactic == idTactic) return row;
    auto row = std::make_shared<CCeo_Gamer_Tactic_Domain>();
    row->id_gamer = idgamer;
    row->id_tactic = idTactic;
    row->domain = 0;
    // Saved straight away, so the next request for this pair finds the row and doesn't create a
    // second one.
    table->save(row, true);
    return row;
}

// Experience needed to go from this level to the next: the base amount times the multiplier to the
// power of the level. At level 0 the power is 1, so the first step costs the base amount whatever
// the multiplier is.
int CCeo_Gamer_Tactic_DomainDAO::calculeReqExp(int level) {
    // The value -1 marks the multiplier as not read yet. After the first read the balance table
    // isn't consulted again unless the value read was itself -1.
    if (s_multiplier == -1)
        s_multiplier = DAO::Ceo_GameBalance->gb_Team_Training_Tactica_exp_multiplier.value();
    // If the balance gives no usable value, 0 is used. Steps from level 1 on then cost nothing,
    // which walkTacticLevels treats as the end of the curve.
    float m = s_multiplier == -1 ? 0.0f : s_multiplier;
    return truncToInt(std::pow(m, static_cast<float>(level)) * kBaseExp);
}

namespace {

struct TacticWalk {
    int level = 0;
    int rest = 0;  // experience into the next step
    int need = 0;  // what the next step takes
    // Set when the curve ended at this level. In that case need is not positive and must not be
    // used as a divisor.
    bool stalled = false;
};

// Walks the level steps. A step that takes no experience (or less) would never let the walk
// end: it stops at the level reached.
TacticWalk walkTacticLevels(float domain) {
    TacticWalk walk;
    // Fractions of experience are dropped before the walk, so 99.9 counts as 99.
    walk.rest = truncToInt(domain);
    while (true) {
        walk.need = CCeo_Gamer_Tactic_DomainDAO::calculeReqExp(walk.level);
        // The normal exit, with rest below need. With steps of 100 and 150, an experience of 180
        // ends at level 1 with rest 80 and need 150. A negative experience also leaves here, at
        // level 0.
        if (walk.rest < walk.need) return walk;
        if (walk.need <= 0) {
            engine::Log::warning("Tactic level curve takes no experience from level " +
                                 std::to_string(walk.level) + " on (multiplier " +
                                 std::to_string(CCeo_Gamer_Tactic_DomainDAO::multiplier()) +
                                 "): the level stops there");
            walk.stalled = true;
            return walk;
        }
        // Pays for the step just completed, so rest counts from the start of the new level.
        walk.rest -= walk.need;
        ++walk.level;
    }
}

}  // namespace

int CCeo_Gamer_Tactic_DomainDAO::calculateDomainLevel(float domain) {
    return walkTacticLevels(domain).level;
}

float CCeo_Gamer_Tactic_DomainDAO::calculateDomainLevelFloat(float domain) {
    TacticWalk walk = walkTacticLevels(domain);
    // A stalled walk has no next step to measure against, so the whole level is the answer and the
    // division is avoided.
    if (walk.stalled) return static_cast<float>(walk.level);
    // Level 1 with 75 of 150 gives 1.5.
    return static_cast<float>(walk.level) +
           static_cast<float>(walk.rest) / static_cast<float>(walk.need);
}

float CCeo_Gamer_Tactic_DomainDAO::calculePercentageBar(float domain) {
    TacticWalk walk = walkTacticLevels(domain);
    // The bar stays empty when the curve has ended, which also avoids dividing by a need of 0.
    if (walk.stalled) return 0.0f;
    return static_cast<float>(walk.rest) / static_cast<float>(walk.need);
}

// --- Tactics: the club's averages ---

CCeo_Tactics_QorDAO::List CCeo_Tactics_QorDAO::getMyTeamTrainingTactics() {
    return DAO::Ceo_Tactics_Qor->fillByvisible(1);
}

namespace {

CCeo_Tactics_QorDAO::GamerList clubGamers() {
    DB::ClubTeam* team = base::port<DB::ClubPort>().team();
    // Without a team the list is empty, so the averages come out as 0 and no level-up is
    // predicted.
    return team ? team->getTeamMembersGamerData() : CCeo_Tactics_QorDAO::GamerList{};
}

bool isCeoMatch() {
    return CurrentGameType::get() == GameType::CEO_MATCH;
}

float memberDomain(const CCeo_Tactics_Qor& tactic, const CGamer_Data_Ceo& gamer) {
    // A member who has never trained this tactic gets a row with 0 here, so a plain read can write
    // to the table.
    return CCeo_Gamer_Tactic_DomainDAO::getOrCreateTacticDomain(tactic.id, gamer.id.get())->domain;
}

// The whole average of the members' levels, each at its domain plus `extra`.
int wholeAverage(const CCeo_Tactics_Qor& tactic, const CCeo_Tactics_QorDAO::GamerList& gamers,
                 float extra) {
    float sum = 0;
    int count = 0;
    for (const auto& gamer : gamers) {
        // Empty slots count neither in the sum nor in the divisor.
        if (!gamer) continue;
        // Each member's level is made whole before averaging, so progress inside a level doesn't
        // show in this average.
        sum += static_cast<float>(CCeo_Gamer_Tactic_DomainDAO::calculateDomainLevel(
            memberDomain(tactic, *gamer) + extra));
        ++count;
    }
    // Truncates the mean: levels 1, 2 and 2 give 1.67 and so 1.
    return count == 0 ? 0 : truncToInt(sum / static_cast<float>(count));
}

}  // namespace

int CCeo_Tactics_QorDAO::getMyTeamAvgDomain(const CCeo_Tactics_Qor& tactic) {
    // In a CEO match the result is 0 without looking at the club, and no mastery rows are created.
    if (isCeoMatch()) return 0;
    return avgDomainOf(tactic, clubGamers());
}

float CCeo_Tactics_QorDAO::getMyTeamAvgDomainFloat(const CCeo_Tactics_Qor& tactic) {
    if (isCeoMatch()) return 0;
    return avgDomainFloatOf(tactic, clubGamers());
}

int CCeo_Tactics_QorDAO::getMyTeamAvgDomainPrevious(const CCeo_Tactics_Qor& tactic,
                                                    const ChangeList& changes) {
    return avgDomainPreviousOf(tactic, clubGamers(), changes);
}

bool CCeo_Tactics_QorDAO::tacticWillLevelUpInNextTrain(const CCeo_Tactics_Qor& tactic) {
    return willLevelUpInNextTrainOf(tactic, clubGamers());
}

int CCeo_Tactics_QorDAO::avgDomainOf(const CCeo_Tactics_Qor& tactic, const GamerList& gamers) {
    return wholeAverage(tactic, gamers, 0);
}

float CCeo_Tactics_QorDAO::avgDomainFloatOf(const CCeo_Tactics_Qor& tactic,
                                            const GamerList& gamers) {
    float sum = 0;
    int count = 0;
    for (const auto& gamer : gamers) {
        if (!gamer) continue;
        // Uses levels with their fraction, so members at 1.5 and 2.25 average 1.875, where the
        // whole average shows 1.
        sum += CCeo_Gamer_Tactic_DomainDAO::calculateDomainLevelFloat(memberDomain(tactic, *gamer));
        ++count;
    }
    return count == 0 ? 0.0f : sum / static_cast<float>(count);
}

// Rebuilds the average from before the logged changes by taking each member's tactic_amount off
// the present experience and working out the level again.
int CCeo_Tactics_QorDAO::avgDomainPreviousOf(const CCeo_Tactics_Qor& tactic,
                                             const GamerList& gamers, const ChangeList& changes) {
    float sum = 0;
    int count = 0;
    for (const auto& gamer : gamers) {
        if (!gamer) continue;
        // A member without an entry in the log keeps 0 and counts with the present experience.
        float amount = 0;
        for (const auto& change : changes)
            if (change && change->id_gamer == gamer->id.get()) {
                amount = change->tactic_amount;
                // Only the first entry found for a gamer is used; later ones for the same gamer
                // are not added up.
                break;
            }
        sum += static_cast<float>(CCeo_Gamer_Tactic_DomainDAO::calculateDomainLevel(
            memberDomain(tactic, *gamer) - amount));
        ++count;
    }
    return count == 0 ? 0 : truncToInt(sum / static_cast<float>(count));
}

bool CCeo_Tactics_QorDAO::willLevelUpInNextTrainOf(const CCeo_Tactics_Qor& tactic,
                                                   const GamerList& gamers) {
    // The whole average as the tactic card shows it: the truncated sum of whole levels divided
    // as integers; the next training adds gb_Team_Training_Tactica_up to every member.
    auto average = [&](float extra) {
        float sum = 0;
        int count = 0;
        for (const auto& gamer : gamers) {
            if (!gamer) continue;
            sum += static_cast<float>(CCeo_Gamer_Tactic_DomainDAO::calculateDomainLevel(
                memberDomain(tactic, *gamer) + extra));
            ++count;
        }
        // Two members at level 1 give 2 / 2 = 1. If only one of them rises, 3 / 2 is still 1; if
        // both rise, 4 / 2 is 2.
        return count == 0 ? 0 : truncToInt(sum) / count;
    };
    float up = DAO::Ceo_GameBalance->gb_Team_Training_Tactica_up.value();
    // Both sides use the same members and the same rounding, so a difference can only come from
    // the added experience. Members may level up without the answer being true.
    return average(up) > average(0);
}

// --- Tactics: recommended heroes ---

namespace {

// Adds two fields of one skill row. The caller picks them by member pointer, so attack and defense
// share this lookup. An id without a row contributes 0.
int skillOffsets(int skillId, int CCeo_List_Hero_Skills::*first,
                 int CCeo_List_Hero_Skills::*second) {
    auto skill = DAO::Ceo_List_Hero_Skills->getByid(skillId);
    return skill ? (*skill).*first + (*skill).*second : 0;
}

// The higher score sorts first, hence -1 when a is greater.
int compareScores(float a, float b) {
    return a > b ? -1 : (a < b ? 1 : 0);
}

// The index counts from 0. A lane with too few heroes gives null and a warning, so callers have to
// accept a missing hero.
CCeo_List_HeroesPtr entryAt(const CCeo_Tactics_QorDAO::HeroList& list, size_t index,
                            DB::CEOPosition role) {
    if (index < list.size()) return list[index];
    engine::Log::warning("Not enough heroes for the role " + enumName(role) +
                         " to recommend hero " + std::to_string(index));
    return nullptr;
}

}  // namespace

// Sums the hero's own two attack values and the matching offsets of both skills: 40 + 30 with
// offsets 3 + 2 and 0 + 1 gives 76.
float CCeo_Tactics_QorDAO::heroAttackScore(const CCeo_List_Heroes& hero) {
    int s = skillOffsets(hero.skill1Id, &CCeo_List_Hero_Skills::attack_offset,
                         &CCeo_List_Hero_Skills::nexus_damage_offset) +
            skillOffsets(hero.skill2Id, &CCeo_List_Hero_Skills::attack_offset,
                         &CCeo_List_Hero_Skills::nexus_damage_offset);
    return (hero.attack + hero.nexus_attack) + static_cast<float>(s);
}

// Same sum as heroAttackScore, taken over the defense values and offsets.
float CCeo_Tactics_QorDAO::heroDefenseScore(const CCeo_List_Heroes& hero) {
    int s = skillOffsets(hero.skill1Id, &CCeo_List_Hero_Skills::defense_offset,
                         &CCeo_List_Hero_Skills::nexus_defense_offset) +
            skillOffsets(hero.skill2Id, &CCeo_List_Hero_Skills::defense_offset,
                         &CCeo_List_Hero_Skills::nexus_defense_offset);
    return (hero.defense + hero.nexus_defense) + static_cast<float>(s);
}

int CCeo_Tactics_QorDAO::CompareHeroesAttack(const CCeo_List_HeroesPtr& heroA,
                                             const CCeo_List_HeroesPtr& heroB) {
    // Both pointers are dereferenced unchecked, so the list being sorted must not contain null.
    return compareScores(heroAttackScore(*heroA), heroAttackScore(*heroB));
}

int CCeo_Tactics_QorDAO::CompareHeroesDefense(const CCeo_List_HeroesPtr& heroA,
                                              const CCeo_List_HeroesPtr& heroB) {
    return compareScores(heroDefenseScore(*heroA), heroDefenseScore(*heroB));
}

namespace {

// The heroes of the role's lane, best first by the comparison.
CCeo_Tactics_QorDAO::HeroList laneRanking(DB::CEOPosition role,
                                          int (*compare)(const CCeo_List_HeroesPtr&,
                                                         const CCeo_List_HeroesPtr&)) {
    // The role's enum number is used directly as the lane key, so the enum values and the lane
    // numbers in the hero table have to agree.
    CCeo_Tactics_QorDAO::HeroList list = DAO::Ceo_List_Heroes->fillByLane(static_cast<int>(role));
    ListSort::sort(list, compare);
    return list;
}

}  // namespace

CCeo_Tactics_QorDAO::HeroList CCeo_Tactics_QorDAO::GenerateBestAttackHeroesRanking(
    const CCeo_Tactics_Qor*, DB::CEOPosition role) {
    return laneRanking(role, &CompareHeroesAttack);
}

CCeo_Tactics_QorDAO::HeroList CCeo_Tactics_QorDAO::GenerateBestDefenseHeroesRanking(
    const CCeo_Tactics_Qor*, DB::CEOPosition role) {
    return laneRanking(role, &CompareHeroesDefense);
}

CCeo_Tactics_QorDAO::HeroList CCeo_Tactics_QorDAO::GenerateBestBalanceHeroesRanking(
    const HeroList& attack, const HeroList& defense) {
    std::vector<std::pair<CCeo_List_HeroesPtr, int>> values;
    values.reserve(attack.size());
    for (size_t i = 0; i < attack.size(); ++i) {
        int inDefense = -1;
        for (size_t j = 0; j < defense.size(); ++j)
            if (defense[j] == attack[i]) {
                inDefense = static_cast<int>(j);
                break;
            }
        values.emplace_back(attack[i], static_cast<int>(i) + inDefense);
    }
    HeroList out;
    out.reserve(values.size());
    while (!values.empty()) {
        size_t best = 0;
        for (size_t k = 1; k < values.size(); ++k)
            if (values[k].second > values[best].second) best = k;
        out.push_back(values[best].first);
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return out;
}

CCeo_List_HeroesPtr CCeo_Tactics_QorDAO::GetRecommendedHeroForTacticByRole(
    const CCeo_Tactics_Qor* tactic, DB::CEOPosition role) {
    // Checked first because the type is read from the tactic right below.
    if (!tactic) {
        engine::Log::warning("No tactic to recommend a hero for the role " + enumName(role));
        return nullptr;
    }
    // The type is stored as text and must equal an enum name exactly. Any other spelling gives an
    // error and no hero.
    auto type = enumByExactName<TacticType>(tactic->tactic_type.str());
    if (!type) {
        engine::Log::error("unknown tactic type: " + tactic->tactic_type.str());
        return nullptr;
    }
    HeroList attack = GenerateBestAttackHeroesRanking(tactic, role);
    HeroList defense = GenerateBestDefenseHeroesRanking(tactic, role);
    // Both bottom lane roles count, for the two tactic types that treat that lane differently from
    // the others.
    bool bottom = role == DB::CEOPosition::Bot_Carry || role == DB::CEOPosition::Bot_Support;
    switch (*type) {
        case TacticType::balanced:
            return entryAt(GenerateBestBalanceHeroesRanking(attack, defense), 2, role);
        case TacticType::aggressive:
        // The plain and balanced variants take the second hero of the ranking, and the "very"
        // types take the first.
        case TacticType::balanced_agresive:
            return entryAt(attack, 1, role);
        case TacticType::defensive:
        case TacticType::balanced_defensive:
            return entryAt(defense, 1, role);
        case TacticType::very_defensive:
            return entryAt(defense, 0, role);
        case TacticType::very_aggressive:
            return entryAt(attack, 0, role);
        case TacticType::aggressive_bot:
            // The focus lane gets its best attacker, and the other roles get the second-best
            // defender. defensive_bot mirrors this with the rankings swapped.
            return bottom ? entryAt(attack, 0, role) : entryAt(defense, 1, role);
        case TacticType::defensive_bot:
            return bottom ? entryAt(defense, 0, role) : entryAt(attack, 1, role);
    }
    return nullptr;
}

CCeo_Tactics_QorDAO::HeroList CCeo_Tactics_QorDAO::GetRecommendedHeroesForTactic(
    const CCeo_Tactics_Qor* tactic) {
    HeroList out;
    // The order is fixed and missing heroes stay in as null, so the result has five entries and
    // index 4 belongs to the jungler.
    for (DB::CEOPosition role :
         {DB::CEOPosition::Top, DB::CEOPosition::Mid, DB::CEOPosition::Bot_Carry,
          DB::CEOPosition::Bot_Support, DB::CEOPosition::Jungler})
        out.push_back(GetRecommendedHeroForTacticByRole(tactic, role));
    return out;
}

}  // namespace DB
