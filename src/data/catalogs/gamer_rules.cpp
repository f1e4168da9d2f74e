// The gamer rules of CGamer_Data_CeoDAO: tiers, skill averages and penalties, hiring by fame,
// lanes, divisions, skill experience and upgrades, favourite heroes, after-match training, the
// firing price and the captain talent texts.

#include <string>

#include "base/club/ceo_gamer_events.h"
#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "base/util/list_sort.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/ceo_position.h"
#include "data/catalogs/food_talents.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/gamer_states.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/injuries_bans.h"
#include "data/catalogs/league_lookup.h"
#include "data/club/balance.h"
#include "data/club/fame_levels.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/gamer_match_results.h"
#include "data/league/teams.h"
#include "data/ports/club_port.h"
#include "data/ports/session_port.h"
#include "data/ports/text_port.h"
#include "data/store/challenges.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

using club::CEONotificationType;
using club::CEORefreshNotificationEvent;
using club::CEOSkillPointUsedEvent;
using core::CurrentGameType;
using core::GameMode_EventManager;
using core::GameType;
using core::ListSort;

namespace DB {

namespace {

// 0 means not read yet: cachedThreshold refills any value below 1, and dropTierCache puts the 0
// back.
int s_toptierMinLevel = 0;
int s_midtierMinLevel = 0;

// The pointer to member names which balance key of DAO::Ceo_GameBalance to read, so both
// thresholds share this routine. The value is truncated, 70.9 becoming 70. A result below 1 is
// still returned, but the next call reads the balance again.
int cachedThreshold(int& cache, const CCeo_GameBalanceDAO::Key CCeo_GameBalanceDAO::*key) {
    if (cache < 1) cache = truncToInt((*DAO::Ceo_GameBalance.*key).value());
    return cache;
}

float balanceValue(const CCeo_GameBalanceDAO::Key CCeo_GameBalanceDAO::*key) {
    return (*DAO::Ceo_GameBalance.*key).value();
}

// Skill experience per skill point.
constexpr int kSkillExpPerLevel = 100;

}  // namespace

// Without this reset, thresholds read from the previously loaded data would go on deciding tiers,
// because a kept value of 1 or more is not read again.
void CGamer_Data_CeoDAO::dropTierCache() {
    s_toptierMinLevel = 0;
    s_midtierMinLevel = 0;
}

int CGamer_Data_CeoDAO::toptierMinLevel() {
    return cachedThreshold(s_toptierMinLevel, &CCeo_GameBalanceDAO::gb_toptier_gamers_min_level);
}

int CGamer_Data_CeoDAO::midtierMinLevel() {
    return cachedThreshold(s_midtierMinLevel, &CCeo_GameBalanceDAO::gb_midtier_gamers_min_level);
}

void CGamer_Data_CeoDAO::setGamerTier(CGamer_Data_Ceo& gamer) {
    float average = getGamerSkillAvg(&gamer, false);
    // Starts at the top and is lowered by the first threshold the average misses, so reaching a
    // threshold exactly is enough. With thresholds of 60 and 80, an average of 59 gives LowTier,
    // 60 gives MidTier and 80 gives TopTier.
    CEOGamerTier tier = CEOGamerTier::TopTier;
    if (average < static_cast<float>(midtierMinLevel()))
        tier = CEOGamerTier::LowTier;
    else if (average < static_cast<float>(toptierMinLevel()))
        tier = CEOGamerTier::MidTier;
    gamer.Gamer_tier = DbString(enumName(tier));
}

float CGamer_Data_CeoDAO::getGamerSkillAvg(const CGamer_Data_Ceo* gamer, bool penalties) {
    if (!gamer) return -1;
    float sum = ((gamer->Skill1 + gamer->Skill2) + gamer->Skill3) + gamer->Skill4;
    float m = penalties ? getPenaltiesMultiplier(*gamer) : 1.0f;
    // The multiplier is applied before the single truncation. Skills 70, 71, 72 and 74 sum to 287
    // and average 71.75, so 71; with a multiplier of 0.5 the result is 35, from 35.875.
    return static_cast<float>(truncToInt((sum * m) * 0.25f));
}

float CGamer_Data_CeoDAO::getPenaltiesMultiplier(const CGamer_Data_Ceo& gamer) {
    GameType type = CurrentGameType::get();
    if (type != GameType::CEO_MODE && type != GameType::PRO_MODE) return 1;

    float position = 1;
    // Both conditions are needed: a gamer with natural position 2 is penalised at 4, but not at 0
    // or 6, which lie outside the five lanes.
    if (gamer.current_position != gamer.natural_position && gamer.current_position >= 1 &&
        gamer.current_position <= 5)
        position = balanceValue(&CCeo_GameBalanceDAO::gb_Gamer_Bad_position_Debuff);

    // A missing catalogue row counts as no penalty.
    float injury = 1;
    auto state = DAO::Ceo_My_TeamMembers_State->getByid(gamer.id.get());
    if (state && !state->injury_id.isNullOrEmpty()) {
        auto row = DAO::Ceo_List_Injurys->getByid(state->injury_id);
        if (row)
            injury = row->player_media_debuff;
        else
            engine::Log::warning("Unknown injury " + state->injury_id.str() + " of gamer " +
                                 std::to_string(gamer.id.get()));
    }

    float mood = 1;
    auto moodRow = DAO::Ceo_List_Gamer_States->getByid(gamer.Mood_State);
    if (moodRow)
        mood = moodRow->attencion_multiply;
    else
        engine::Log::warning("Unknown mood state " + gamer.Mood_State.str() + " of gamer " +
                             std::to_string(gamer.id.get()));

    // The factors multiply and are not clamped: 0.9 for position, 0.8 for injury and 1.1 for mood
    // give 0.792, and a factor above 1 can raise the average.
    return (position * injury) * mood;
}

bool CGamer_Data_CeoDAO::canHireGamerTier(CEOGamerTier tier) {
    DB::ClubTeam* team = base::port<DB::ClubPort>().team();
    auto fame = team ? team->GetFameLevel() : nullptr;
    if (!fame) return false;
    auto unlocked = enumByExactName<CEOGamerTier>(fame->gamer_unlock_tier.str());
    if (!unlocked) {
        engine::Log::warning("Fame level " + fame->id.str() +
                             " unlocks no known tier: " + fame->gamer_unlock_tier.str());
        return false;
    }
    // Compares the enumerators' numbers, so a level that unlocks MidTier (1) also allows LowTier
    // (0) but not TopTier (2). The enumerators must stay in ascending order of tier for this to
    // hold.
    return static_cast<int>(*unlocked) >= static_cast<int>(tier);
}

std::shared_ptr<CCeo_List_Fame_Levels> CGamer_Data_CeoDAO::getRequiredFameLevelForGamerTier(
    CEOGamerTier tier) {
    // Only levels that name exactly this tier are candidates; one that unlocks a higher tier is
    // not considered here, although canHireGamerTier would accept it.
    auto levels = DAO::Ceo_List_Fame_Levels->fillBygamer_unlock_tier(enumName(tier));
    // Orders by Followers_Min ascending, the comparator giving -1, 0 or 1, so the front is the
    // level that needs the fewest followers: of 5000 and 1000, the one with 1000.
    ListSort::sort(levels, [](const CCeo_List_Fame_LevelsPtr& a,
                              const CCeo_List_Fame_LevelsPtr& b) {
        return a->Followers_Min < b->Followers_Min ? -1
                                                   : (b->Followers_Min < a->Followers_Min ? 1 : 0);
    });
    return levels.empty() ? nullptr : levels.front();
}

std::vector<std::shared_ptr<CCeo_List_Heroes>> CGamer_Data_CeoDAO::GetHeroes(
    const CGamer_Data_Ceo& gamer, bool useNaturalPosition) {
    auto& heroes = DAO::Ceo_List_Heroes;
    int position = useNaturalPosition ? gamer.natural_position : gamer.current_position;
    switch (static_cast<DB::CEOPosition>(position)) {
        case DB::CEOPosition::Mid:
            return heroes->fillByMid(1);
        case DB::CEOPosition::Bot_Carry:
            return heroes->fillByBot_Carry(1);
        case DB::CEOPosition::Jungler:
            return heroes->fillByJungler(1);
        case DB::CEOPosition::Bot_Support:
            return heroes->fillByBot_Support(1);
        default:
            return heroes->fillByTop(1);
    }
}

int CGamer_Data_CeoDAO::GetDivision(const CGamer_Data_Ceo& gamer) {
    auto contract = league_lookup::contractOf(gamer.id.get());
    if (!contract) return -1;
    auto team = DAO::kyn_team_data->getByid(contract->id_team);
    return team ? league_lookup::divisionOf(*team) : -1;
}

// The cost is flat, whatever the gamer's level. This function, the custom-level one, the bar and
// trainSkills share one constant, so they agree on when a level is full.
int CGamer_Data_CeoDAO::getReqExpForLvl(const CGamer_Data_Ceo&) {
    return kSkillExpPerLevel;
}

int CGamer_Data_CeoDAO::GetReqExpForLevelCustom(const CGamer_Data_Ceo&, int) {
    return kSkillExpPerLevel;
}

float CGamer_Data_CeoDAO::getSkillExpBarPercentage(const CGamer_Data_Ceo& gamer) {
    // The casts come before the division because 45 / 100 in whole numbers would be 0; this way 45
    // experience gives 45.
    return static_cast<float>(gamer.skill_experience) / static_cast<float>(kSkillExpPerLevel) *
           100.0f;
}

int CGamer_Data_CeoDAO::trainSkills(CGamer_Data_Ceo& gamer, float expAmount) {
    // The fraction is dropped before adding. With 80 stored, 250.7 makes 330: three levels and
    // three points are gained and 30 stays for the next one. A negative amount lowers the stored
    // experience but takes no level back.
    gamer.skill_experience += truncToInt(expAmount);
    int levels = 0;
    while (gamer.skill_experience > kSkillExpPerLevel - 1) {
        gamer.skill_experience -= kSkillExpPerLevel;
        ++gamer.skill_level;
        ++gamer.unspent_skill_points;
        ++levels;
    }
    if (levels > 0)
        GameMode_EventManager::TriggerEvent(
            CEORefreshNotificationEvent(CEONotificationType::SKILL_POINTS, gamer.id.get()));
    return levels;
}

CGamer_Data_CeoPtr CGamer_Data_CeoDAO::getRandomGamer() {
    auto all = DAO::Gamer_Data_Ceo->fill();
    if (all->empty()) return nullptr;
    // Range leaves out its upper bound, so size() as the bound reaches the last record and no
    // further; the empty table has to be handled before this.
    return (*all)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(all->size())))];
}

CGamer_Data_Ceo& CGamer_Data_CeoDAO::upgradeSkill(CGamer_Data_Ceo& gamer, int skillNum) {
    switch (skillNum) {
        case 1:
            gamer.Skill1 += 1;
            break;
        case 2:
            gamer.Skill2 += 1;
            break;
        case 3:
            gamer.Skill3 += 1;
            break;
        case 4:
            gamer.Skill4 += 1;
            break;
        default:
            // A bad number spends nothing.
            engine::Log::error("ESTAS INTENTANDO SUBIR UN SKILL QUE NO ESTA ENTRE 1 y 4 :  " +
                               std::to_string(skillNum));
            return gamer;
    }
    base::port<DB::SessionPort>().LogUpgradeSkill(skillNum);
    gamer.unspent_skill_points -= 1;
    setGamerTier(gamer);
    // The average is truncated, so 90 takes a skill sum of 360: 359 gives 89. The request is
    // repeated on each later upgrade that leaves the average at 90 or more.
    if (getGamerSkillAvg(&gamer, false) >= 90) {
        if (!base::port<DB::SessionPort>().CompleteChallenge(
                DAO::List_Challenges_Marvek->ACH_PLAYER_90, false))
            engine::Log::warning("No challenges to complete ACH_PLAYER_90");
    }
    // Raised last, so a listener finds the new skill, the reduced point count and the new tier
    // already in the record.
    GameMode_EventManager::TriggerEvent(CEOSkillPointUsedEvent(gamer.id.get()));
    return gamer;
}

void CGamer_Data_CeoDAO::assignFavouriteHero(CGamer_Data_Ceo& gamer) {
    struct Lane {
        int position;
        int CGamer_Data_Ceo::*field;
    };
    // Pairs each position number with the field that receives its hero; the numbers do not follow
    // the field order, 3 being bot and 4 jungler.
    static const Lane lanes[] = {{1, &CGamer_Data_Ceo::favourite_hero_top},
                                 {2, &CGamer_Data_Ceo::favourite_hero_mid},
                                 {4, &CGamer_Data_Ceo::favourite_hero_jungler},
                                 {3, &CGamer_Data_Ceo::favourite_hero_bot},
                                 {5, &CGamer_Data_Ceo::favourite_hero_support}};
    for (const Lane& lane : lanes) {
        auto heroes = CCeo_List_HeroesDAO::getHeroesByPosition(lane.position);
        if (heroes->empty()) {
            engine::Log::warning("No hero for the lane " + std::to_string(lane.position) +
                                 ": no favourite hero there");
            gamer.*lane.field = 0;
            continue;
        }
        int at = engine::Random::Range(0, static_cast<int>(heroes->size()));
        gamer.*lane.field = (*heroes)[static_cast<size_t>(at)]->id;
    }
}

void CGamer_Data_CeoDAO::trainGamerAfterMatch(CGamer_Data_Ceo& gamer,
                                              const Ckyn_gamer_match_result& result, float heroExp,
                                              float skillExp) {
    // A hero id of 0 has to stop here: getDomain would otherwise log an error and create a mastery
    // row for hero 0. The skill experience below is given either way.
    if (result.id_hero != 0)
        CCeo_Gamer_DomainDAO::IncreaseHeroDomainExp(gamer, result.id_hero, truncToInt(heroExp));
    trainSkills(gamer, skillExp);
}

float CGamer_Data_CeoDAO::GetFirePrice(int gamerId) {
    auto contract = league_lookup::contractOf(gamerId);
    return contract ? contract->salary / 2 : 0.0f;
}

namespace {

// Null when no talent row has the gamer's captain_talent_id; both text getters below test for
// that.
CCeo_List_Captain_TalentsPtr captainTalent(const CGamer_Data_Ceo& gamer) {
    return DAO::Ceo_List_Captain_Talents->getByid(gamer.captain_talent_id);
}

}  // namespace

std::string CGamer_Data_CeoDAO::GetCaptainSkillTitle(const CGamer_Data_Ceo& gamer) {
    auto talent = captainTalent(gamer);
    return talent ? base::port<DB::TextPort>().getLiteral(talent->title_locale.str())
                  : std::string();
}

std::string CGamer_Data_CeoDAO::GetCaptainSkillDescription(const CGamer_Data_Ceo& gamer) {
    auto talent = captainTalent(gamer);
    return talent ? base::port<DB::TextPort>().getLiteral(talent->desc_locale.str())
                  : std::string();
}

}  // namespace DB
