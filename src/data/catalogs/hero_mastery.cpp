/*
 * Turns a gamer's stored experience on a hero into a mastery level and acts on that level. A row
 * per gamer and hero keeps only the total; the level is worked out on each request by walking a
 * curve read from the balance values, so new balance values change the level of existing rows.
 * getDomain creates a missing row, so even a question about a level can add one. The same totals
 * drive the hero recommendations, are preset for a computer rival and are zeroed by the hero
 * rework.
 */
#include "data/catalogs/hero_mastery.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "base/util/extensions.h"
#include "base/util/list_sort.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/league_lookup.h"
#include "data/catalogs/tactics.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/league/mail_templates.h"
#include "data/league/mails.h"
#include "data/league/teams.h"
#include "data/ports/club_port.h"
#include "data/ports/league_port.h"
#include "data/ports/session_port.h"
#include "data/store/challenges.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

using club::CEONotificationType;
using club::CEORefreshNotificationEvent;
using core::Extensions;
using core::GameMode_EventManager;
using core::ListSort;

namespace DB {

namespace {

// Totals are worked out in 64 bits and cut to the int range here, so a huge sum stops at the limit
// instead of overflowing, which is undefined for a signed int.
int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// The two numbers of the level curve: b for level 1, m per level above.
struct HeroCurve {
    int b = 0;
    int m = 0;

    static HeroCurve read() {
        HeroCurve curve;
        float base = DAO::Ceo_GameBalance->gb_hero_exp_req_base.value();
        float multiplier = DAO::Ceo_GameBalance->gb_hero_exp_req_multiplier.value();
        curve.b = truncToInt(base);
        // Multiplies the untruncated base: 50.5 with a multiplier of 3 gives b = 50 and m = 151,
        // whereas starting from b would give 150.
        curve.m = truncToInt(base * multiplier);
        return curve;
    }

    // The cost of the single step up to this level, not the total. With b = 100 and m = 50, levels
    // 1 to 4 cost 100, 50, 100 and 150.
    int need(int level) const {
        if (level < 1) return 0;
        if (level == 1) return b;
        return clampToInt(static_cast<int64_t>(level - 1) * m);
    }
};

int levelOf(const CCeo_Gamer_Domain& row) {
    return CCeo_Gamer_DomainDAO::CalculateLevelFromTotalExp(row.domain_exp_points);
}

void raiseHeroLevelNotice(int gamerId) {
    GameMode_EventManager::TriggerEvent(
        CEORefreshNotificationEvent(CEONotificationType::HERO_LEVEL, gamerId));
}

}  // namespace

// Scans the gamer's rows through byGamer_: the callback returns true to go on to the next row and
// false to stop at the first match. The result is null when no row matches.
CCeo_Gamer_DomainPtr CCeo_Gamer_DomainDAO::findDomain(int gamerId, int domainId) const {
    CCeo_Gamer_DomainPtr found;
    byGamer_.forEach(gamerId, [&](const CCeo_Gamer_DomainPtr& row) {
        if (row->id_domain != domainId) return true;
        found = row;
        return false;
    });
    return found;
}

CCeo_Gamer_DomainPtr CCeo_Gamer_DomainDAO::getDomain(int gamerId, int domainId) {
    auto& table = DAO::Ceo_Gamer_Domain;
    if (auto row = table->findDomain(gamerId, domainId)) return row;
    if (domainId == 0)
        engine::Log::error(" Gamer_Domain saved con id_domain(id_hero) 0 !!!!! gamerId " +
                           std::to_string(gamerId));
    // A miss creates the row with 0 points, so callers use the result without a null test.
    auto row = std::make_shared<CCeo_Gamer_Domain>();
    row->id_gamer = gamerId;
    row->id_domain = domainId;
    row->domain_exp_points = 0;
    row->pending_see_new_level = false;
    table->save(row, true);
    return row;
}

int CCeo_Gamer_DomainDAO::CalculateExpNeededForLevel(int level) {
    return HeroCurve::read().need(level);
}

int CCeo_Gamer_DomainDAO::CalculateLevelFromTotalExp(int exp) {
    int unspent = 0;
    return CalculateLevelFromTotalExp(exp, unspent);
}

int CCeo_Gamer_DomainDAO::CalculateLevelFromTotalExp(int exp, int& unspentExp) {
    // Pays for one level after another until the rest no longer covers the next. With b = 100 and
    // m = 50, 260 points pay 100, 50 and 100: level 3, with 10 unspent. A total below the first
    // cost gives level 0 and comes back whole as unspent.
    HeroCurve curve = HeroCurve::read();
    int level = 0;
    int64_t remainder = exp;
    while (true) {
        int need = curve.need(level + 1);
        if (remainder - need < 0) break;
        // From level 2 on every step costs (level - 1) x m: with m of 0 or less the walk
        // would never end.
        if (level + 1 >= 2 && need <= 0) {
            engine::Log::warning("Hero mastery curve takes no experience from level " +
                                 std::to_string(level + 1) + " on (m = " + std::to_string(curve.m) +
                                 "): the level stops at " + std::to_string(level));
            break;
        }
        remainder -= need;
        ++level;
    }
    unspentExp = clampToInt(remainder);
    return level;
}

int CCeo_Gamer_DomainDAO::calculeTotalExpReqForLevel(int level) {
    // The reverse of the walk above when b and m are positive: the lowest total that reaches the
    // level, 100 + 50 + 100 = 250 for level 3 with b = 100 and m = 50. Levels of 0 or less give 0.
    HeroCurve curve = HeroCurve::read();
    int64_t total = 0;
    for (int k = 1; k <= level; ++k)
        total += curve.need(k);
    return clampToInt(total);
}

int CCeo_Gamer_DomainDAO::GetDomainLevel(int gamerId, int domainId) {
    return levelOf(*getDomain(gamerId, domainId));
}

int CCeo_Gamer_DomainDAO::GetUnspentDomainExpPoints(int gamerId, int heroId) {
    int unspent = 0;
    CalculateLevelFromTotalExp(getDomain(gamerId, heroId)->domain_exp_points, unspent);
    return unspent;
}

bool CCeo_Gamer_DomainDAO::IsFirstSkillUnlocked(int gamerId, int domainId) {
    return GetDomainLevel(gamerId, domainId) > 1;
}

bool CCeo_Gamer_DomainDAO::IsSecondSkillUnlocked(int gamerId, int domainId) {
    return GetDomainLevel(gamerId, domainId) > 3;
}

int CCeo_Gamer_DomainDAO::GetDomainLevelBonuses(int gamerId, int domainId) {
    int level = GetDomainLevel(gamerId, domainId);
    // One bonus each from levels 1, 3 and 5 on: level 2 still has one, level 4 has two.
    return (level > 0 ? 1 : 0) + (level > 2 ? 1 : 0) + (level > 4 ? 1 : 0);
}

bool CCeo_Gamer_DomainDAO::IncreaseHeroDomainExp(CGamer_Data_Ceo& gamer, int domainId, int exp) {
    int gamerId = gamer.id.get();
    auto row = getDomain(gamerId, domainId);
    int before = levelOf(*row);
    if (before == kMaxLevel) return false;
    row->domain_exp_points = clampToInt(static_cast<int64_t>(row->domain_exp_points) + exp);
    int unspent = 0;
    int after = CalculateLevelFromTotalExp(row->domain_exp_points, unspent);
    // The points stay added here; false only says that no new level was reached. With b = 100 and
    // m = 50, going from 160 to 240 stays at level 2, while 260 reaches level 3.
    if (after <= before) return false;
    row->pending_see_new_level = true;
    raiseHeroLevelNotice(gamerId);
    if (after == kMaxLevel) {
        // Drops what is left over, so the stored total is exactly the cost of the levels reached.
        row->domain_exp_points -= unspent;
        if (!base::port<DB::SessionPort>().CompleteChallenge(
                DAO::List_Challenges_Marvek->ACH_HEROE_5_STARS, true))
            engine::Log::warning("No club challenges to complete ACH_HEROE_5_STARS");
    }
    return true;
}

bool CCeo_Gamer_DomainDAO::hasAnyHeroNewLevel(int gamerId) {
    for (const auto& row : DAO::Ceo_Gamer_Domain->fillByid_gamer(gamerId))
        if (row->pending_see_new_level) return true;
    return false;
}

void CCeo_Gamer_DomainDAO::resetHeroNewLevels(int gamerId) {
    for (const auto& row : DAO::Ceo_Gamer_Domain->fillByid_gamer(gamerId))
        row->pending_see_new_level = false;
    // Raised after the flags are cleared, so a listener that asks hasAnyHeroNewLevel gets the new
    // answer.
    raiseHeroLevelNotice(gamerId);
}

// --- Recommendations ---

CCeo_Gamer_DomainDAO::HeroList CCeo_Gamer_DomainDAO::getRecommendedHeroes(bool myTeam) {
    HeroList out;
    for (int pos = 1; pos <= 5; ++pos)
        out.push_back(getBestHeroForPosition(pos, myTeam));
    return out;
}

namespace {

CGamer_Data_CeoPtr clubGamerAt(int pos) {
    DB::ClubTeam* team = base::port<DB::ClubPort>().team();
    DB::ClubMember* member = team ? team->GetTeamMemberByCurrentPosition(pos) : nullptr;
    return member ? member->GamerDataCEO : nullptr;
}

}  // namespace

CCeo_List_HeroesPtr CCeo_Gamer_DomainDAO::getBestHeroForPosition(int pos, bool myTeam) {
    CGamer_Data_CeoPtr gamer;
    if (myTeam) {
        gamer = clubGamerAt(pos);
    } else if (auto rival = base::port<DB::LeaguePort>().GetRivalTeamData()) {
        for (const auto& starter : league_lookup::teamGamers(*rival, true))
            if (starter->current_position == pos) {
                gamer = starter;
                break;
            }
    } else {
        engine::Log::warning("EL EQUIPO RITVAL ES NULL");
        gamer = clubGamerAt(pos);
    }
    return getBestHeroOfGamer(gamer.get(), pos);
}

CCeo_List_HeroesPtr CCeo_Gamer_DomainDAO::getBestHeroOfGamer(const CGamer_Data_Ceo* gamer,
                                                             int pos) {
    std::vector<std::pair<CCeo_Gamer_DomainPtr, CCeo_List_HeroesPtr>> kept;
    if (gamer) {
        int gamerId = gamer->id.get();
        for (const auto& row : DAO::Ceo_Gamer_Domain->fillByid_gamer(gamerId)) {
            auto hero = DAO::Ceo_List_Heroes->getByid(row->id_domain);
            if (!hero) {
                engine::Log::warning("Hero null -> Id Domain " + std::to_string(row->id_domain) +
                                     " Pos gamer " + std::to_string(pos) + " Id gamer " +
                                     std::to_string(gamerId));
                continue;
            }
            if (CCeo_List_HeroesDAO::getHeroPosition(*hero) == pos) kept.emplace_back(row, hero);
        }
    }
    if (!kept.empty()) {
        ListSort::sort(kept, [](const auto& a, const auto& b) {
            int ea = a.first->domain_exp_points, eb = b.first->domain_exp_points;
            return ea > eb ? -1 : (ea < eb ? 1 : 0);
        });
        if (kept.size() == 1) return kept[0].second;
        // Compares levels, not points. With b = 100 and m = 50, totals of 260 and 160 are levels 3
        // and 2, so the first hero wins; 240 and 160 are both level 2, so the small lead does not
        // count and the tactic below chooses.
        if (levelOf(*kept[0].first) != levelOf(*kept[1].first)) return kept[0].second;
    }
    // Reached without a gamer, with no usable mastery row for the position, or when the two best
    // heroes share a level.
    auto fallback = DAO::Ceo_Tactics_Qor->getByid(1);
    return CCeo_Tactics_QorDAO::GetRecommendedHeroForTacticByRole(
        fallback.get(), static_cast<DB::CEOPosition>(pos));
}

// --- Computer rival ---

float CCeo_Gamer_DomainDAO::calculeIABaseDomainLevel(int teamLevel) {
    // Rises in a line from 0 at team level 50 to 2 at 90 and is flat outside that range: 70 gives
    // 20 x 2 / 40 = 1. setRivalGamersHeroDomain truncates the result, so 89 (1.95) still counts as
    // 1.
    return std::clamp(static_cast<float>(teamLevel - 50) * 2.0f / 40.0f, 0.0f, 2.0f);
}

void CCeo_Gamer_DomainDAO::setRivalGamersHeroDomain(const Ckyn_team_data& team, int tacticID) {
    auto tactic = DAO::Ceo_Tactics_Qor->getByid(tacticID);
    HeroList recommended = CCeo_Tactics_QorDAO::GetRecommendedHeroesForTactic(tactic.get());
    int base = truncToInt(calculeIABaseDomainLevel(truncToInt(team.calculated_avg)));
    auto& heroes = DAO::Ceo_List_Heroes;

    for (const auto& starter : league_lookup::teamGamers(team, true)) {
        int gamerId = starter->id.get();
        auto setLevel = [gamerId](int heroId, int level) {
            // Replaces the old total with the lowest one for the level, so nothing carries over
            // from earlier matches.
            getDomain(gamerId, heroId)->domain_exp_points = calculeTotalExpReqForLevel(level);
        };
        auto setTypeLevel = [&](int type, int level, bool randomExtra) {
            // With randomExtra each hero gets its own draw of 0 or 1, as Range leaves out the
            // upper bound.
            for (const auto& hero : heroes->fillBytype(type))
                setLevel(hero->id, level + (randomExtra ? engine::Random::Range(0, 2) : 0));
        };

        CCeo_List_HeroesPtr favourite;
        for (const auto& hero : recommended)
            if (hero && CCeo_List_HeroesDAO::getHeroPosition(*hero) == starter->natural_position) {
                favourite = hero;
                break;
            }
        if (!favourite) {
            engine::Log::warning("No recommended hero for the natural position " +
                                 std::to_string(starter->natural_position) + " of gamer " +
                                 std::to_string(gamerId));
            continue;
        }

        // Mastery falls from the favourite to its own type and then to the other types. With base
        // 1, a favourite of type 2 gets level 4, the other heroes of type 2 level 3, type 3 level
        // 2 and type 1 level 1.
        setLevel(favourite->id, base + 3);
        for (const auto& hero : heroes->fillBytype(favourite->type))
            if (hero->id != favourite->id) setLevel(hero->id, base + 2);

        switch (favourite->type) {
            case 2:
                setTypeLevel(3, base + 1, false);
                setTypeLevel(1, base, false);
                break;
            case 1:
                setTypeLevel(3, base + 1, false);
                setTypeLevel(2, base, false);
                break;
            case 3:
                setTypeLevel(1, base, true);
                setTypeLevel(2, base, true);
                break;
            default:
                engine::Log::warning("FAVOURITE HERO TYPE = " + std::to_string(favourite->type));
                break;
        }
    }
}

// --- Monthly rework ---

void CCeo_Gamer_DomainDAO::resetRandomHeroesDomain() {
    auto heroes = DAO::Ceo_List_Heroes->fill();
    int n = engine::Random::Range(3, 5);
    Extensions::Shuffle(*heroes);
    std::vector<int> ids;
    // The head of the shuffled list gives 3 or 4 different heroes, or all of them when fewer
    // exist.
    for (size_t i = 0; i < heroes->size() && static_cast<int>(i) < n; ++i) {
        int heroId = (*heroes)[i]->id;
        for (const auto& row : DAO::Ceo_Gamer_Domain->fillByid_domain(heroId))
            row->domain_exp_points = 0;
        ids.push_back(heroId);
    }
    auto mailTemplate = DAO::Template_KYN_Mails->findFirst(&CTemplate_KYN_Mails::condition_type,
                                                           "RESET_HERO_DOMAIN");
    // The totals are already zeroed at this point, so a missing template costs only the mail.
    if (!mailTemplate) {
        engine::Log::warning("No RESET_HERO_DOMAIN mail template: the hero rework sends no mail");
        return;
    }
    Ckyn_mail_dataDAO::generateHeroReworkMail(mailTemplate, ids);
}

}  // namespace DB
