/*
 * Prepares the computer rival for the club's next league match and answers what the match and the
 * scouting screens ask about it. A new component loads the saved row or generates one; generation
 * picks a score from the league's division, splits it into initiative and training level, then
 * draws a tactic. The row sits in the static nextMatchInfo, which the getters read, so they fall
 * back to fixed values until a row is loaded or generated. The static preparation methods reach
 * the score table through Instance(), so they may create the component.
 */
#include "match/kyn_next_match_info.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/util/extensions.h"
#include "core/time/calendar_entries.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/tactics.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/next_match_info.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "match/kyn_match_simulator.h"
#include "match/match_ports.h"
#include "match/match_tables.h"

namespace match {

using core::CalendarDateType;
using core::Extensions;
using core::ScheduleManager;

using Balance = DB::CCeo_GameBalance_MatchDAO;
using DB::truncToInt;

namespace {

// One shared reference for the process, filled by Instance() and emptied by onDestroy().
engine::Ref<KYNNextMatchInfo>& instanceRef() {
    static engine::Ref<KYNNextMatchInfo> instance;
    return instance;
}

// Four hours before the match.
constexpr float kReminderLead = 0.16666667f;

// The result can be null when no team has the id, so callers test it before use.
DB::Ckyn_team_dataPtr nextRival() {
    return DB::DAO::kyn_team_data->getByid(DB::Ckyn_league_dataDAO::getMyNextMatchRivalId());
}

bool missionCompleted(std::string_view mission) {
    return base::port<MatchClubPort>().isMissionCompleted(mission);
}

bool leaguesUnlocked() {
    return base::port<MatchClubPort>().isHistoryBlockUnlocked("LEAGUES");
}

// Until the first tournament is completed, or without a rival, just the aggressive types are
// allowed. Afterwards the rival's skill totals decide: it stays aggressive while attack reaches
// the ponderator times defense. With a ponderator of 1.5 and a defense of 100, an attack of 150 is
// aggressive and 149 is balanced. The returned views point at string literals, so they stay valid
// after the call.
std::vector<std::string_view> allowedTacticTypes(const DB::Ckyn_team_dataPtr& rival) {
    static const std::vector<std::string_view> aggressive{"aggressive", "aggressive_bot",
                                                          "very_aggressive"};
    if (!missionCompleted("COMPLETE_FIRST_TOURNAMENT") || !rival) return aggressive;
    auto gamers = DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*rival, true);
    TeamGlobalStats stats = KYNMatchSimulator::calculeTeamStatsSkillsOnly(gamers, nullptr, true);
    auto attack = static_cast<float>(stats.HeroAttack + stats.CoreAttack);
    auto defense = static_cast<float>(stats.HeroDefense + stats.CoreDefense);
    float p = DB::DAO::Ceo_GameBalance->gb_ia_team_tactic_skills_ponderator.value();
    if (p * defense <= attack) return aggressive;
    return {"balanced", "balanced_agresive"};
}

// A tactic id drawn among the tactics that exist; 0 when there are none.
int anyTacticId() {
    auto tactics = DB::DAO::Ceo_Tactics_Qor->fill();
    if (tactics->empty()) return 0;
    return (*tactics)[static_cast<size_t>(
                          engine::Random::Range(0, static_cast<int>(tactics->size())))]
        ->id;
}

}  // namespace

// A component already in the scene is adopted as it is; the saved row is loaded just for one
// created here.
KYNNextMatchInfo* KYNNextMatchInfo::Instance() {
    auto& ref = instanceRef();
    if (!ref) {
        auto* found = engine::Runtime::get().findObjectOfType<KYNNextMatchInfo>();
        if (found) {
            ref = engine::Ref<KYNNextMatchInfo>(found);
        } else {
            found =
                engine::GameObject::create("KYNNextMatchInfo")->addComponent<KYNNextMatchInfo>();
            // Known before loading, so that a repair reading the scores finds this component.
            ref = engine::Ref<KYNNextMatchInfo>(found);
            found->loadSavedRow();
        }
    }
    return ref.get();
}

void KYNNextMatchInfo::onDestroy() {
    // Only the registered component clears the reference, so destroying a duplicate leaves the
    // current one in place.
    if (instanceRef().get() == this) instanceRef().reset();
}

void KYNNextMatchInfo::loadSavedRow() {
    auto rows = DB::DAO::Ceo_Next_Match_Info->fill();
    if (!rows->empty()) {
        nextMatchInfo = rows->front();
        // Id 0 is what the preparation stores when no tactic could be drawn, so it is drawn again
        // on load, here without regard to the allowed types.
        if (nextMatchInfo->rival_tactic_id == 0) {
            engine::Log::warning("La tactica del rival Hiba a ser 0, ponemos otra");
            nextMatchInfo->rival_tactic_id = anyTacticId();
        }
        // Both conditions must hold: initiative 31 with training 8 is prepared anew, initiative 30
        // is kept. The new preparation also replaces the reveal order and the tactic.
        if (nextMatchInfo->rival_iniciative > 30 && nextMatchInfo->rival_training_level <= 8) {
            engine::Log::info("Arreglamos partida anterior a 0.5");
            assingIniciativeTrainingForRival(*nextMatchInfo);
        }
    } else if (DB::Ckyn_league_dataDAO::getMyNextMatch()) {
        nextMatchInfo = generateNextMatchInfo();
    }
}

const std::map<DB::KYNLeagueType, int>& KYNNextMatchInfo::ScorePerLeague() {
    // Built once and kept for the life of the component, so balance values changed later are not
    // seen by it.
    if (!scorePerLeague_) {
        auto score = [](auto key) { return truncToInt(match_tables::value(key)); };
        scorePerLeague_.emplace(std::map<DB::KYNLeagueType, int>{
            {DB::KYNLeagueType::LeagueBronze, score(&Balance::gb_max_score_bronze_league)},
            {DB::KYNLeagueType::LeagueSilver, score(&Balance::gb_max_score_silver_league)},
            {DB::KYNLeagueType::LeagueGold, score(&Balance::gb_max_score_gold_league)},
            {DB::KYNLeagueType::LeaguePlatinum, score(&Balance::gb_max_score_platinum_league)},
            {DB::KYNLeagueType::LeagueDiamond, score(&Balance::gb_max_score_diamond_league)},
            {DB::KYNLeagueType::LeagueChallenger, score(&Balance::gb_max_score_top_league)}});
    }
    return *scorePerLeague_;
}

DB::CCeo_Next_Match_InfoPtr KYNNextMatchInfo::generateNextMatchInfo() {
    auto match = DB::Ckyn_league_dataDAO::getMyNextMatch();
    // Checked before the calendar is touched: without a match the existing reminders stay as they
    // are.
    if (!match) {
        engine::Log::warning("The club has no next match to prepare the rival for");
        return nullptr;
    }
    auto rival = nextRival();
    // Old reminders go first, so that a regenerated row leaves one reminder and not several. Dates
    // count in days, which makes the lead 4/24 of a day.
    core::calendar::clearAll(CalendarDateType::CEO_COOKIE_NEXTMATCH);
    core::calendar::schedule(match->date - kReminderLead, CalendarDateType::CEO_COOKIE_NEXTMATCH);

    auto row = std::make_shared<DB::CCeo_Next_Match_Info>();
    row->id_match = match->id;
    row->id_league = match->idLeague;
    // The id is kept even when the team row can't be found.
    row->id_rival = rival ? rival->id.get() : DB::Ckyn_league_dataDAO::getMyNextMatchRivalId();
    // The row must be filled before the save below, which writes it to the table. The caller is
    // the one to put the returned row into nextMatchInfo.
    assingIniciativeTrainingForRival(*row);
    DB::DAO::Ceo_Next_Match_Info->save(row, true);
    return row;
}

void KYNNextMatchInfo::clearNextMatchInfo() {
    auto rows = DB::DAO::Ceo_Next_Match_Info->fill();
    // The old row has to go before generation saves the new one, because loading reads just the
    // front row of the table.
    if (!rows->empty()) DB::DAO::Ceo_Next_Match_Info->Delete(rows->front());
    // Without a next match no row is left: the old rival's preparation must not stay.
    nextMatchInfo = DB::Ckyn_league_dataDAO::getMyNextMatch() ? generateNextMatchInfo() : nullptr;
}

void KYNNextMatchInfo::assingIniciativeTrainingForRival(DB::CCeo_Next_Match_Info& row) {
    auto rival = nextRival();
    int score = calculeScoreForRival();
    // While leagues are locked, the garage score replaces the division score entirely.
    if (!leaguesUnlocked()) score = truncToInt(match_tables::value(&Balance::gb_max_score_garage));

    // Initiative is drawn between a balance percentage of the score and 70% of it, and training
    // gets the remainder. A score of 50 gives an upper bound of 35, and an initiative of 20 then
    // leaves a training level of 30.
    int low = truncToInt(match_tables::value(&Balance::gb_min_iniciativee_score) / 100.0f *
                         static_cast<float>(score));
    int high = truncToInt(static_cast<float>(score) * 0.7f);
    int initiative = engine::Random::Range(low, high);
    row.rival_iniciative = initiative;

    DB::CCeo_Next_Match_InfoDAO::SetRevealOrder(row, missionCompleted("TASK_SCOUTING_2"),
                                                missionCompleted("TASK_SCOUTING_3"));
    row.rival_training_level = score - initiative;

    // The tactic comes before the hero domains, which are set from its id.
    auto tactic = calculeRivalTactic(rival);
    row.rival_tactic_id = tactic ? tactic->id : 0;
    if (rival) DB::CCeo_Gamer_DomainDAO::setRivalGamersHeroDomain(*rival, row.rival_tactic_id);

    // Early in the game fixed low values overwrite the drawn ones, so this must stay after the
    // split above. END_DAY is tested first: while it is open the result is 5 and 4, whatever the
    // state of TASK_MARKETING.
    if (!missionCompleted("END_DAY")) {
        row.rival_iniciative = 5;
        row.rival_training_level = 4;
    } else if (!missionCompleted("TASK_MARKETING")) {
        row.rival_iniciative = 4;
        row.rival_training_level = 3;
    }
}

int KYNNextMatchInfo::calculeScoreForRival() {
    auto match = DB::Ckyn_league_dataDAO::getMyNextMatch();
    auto rival = nextRival();
    int leagueId = match ? match->idLeague : -1;
    auto league = match ? DB::DAO::kyn_league_data->getByid(leagueId) : nullptr;

    std::string divisionName = "LeagueBronze";
    // Bronze stands in when there is no match or no league row. A league whose type can't be
    // parsed leaves this empty instead, and the score becomes 0.
    std::optional<DB::KYNLeagueType> division = DB::KYNLeagueType::LeagueBronze;
    if (league) {
        divisionName = league->type.str();
        division = parseEnum<DB::KYNLeagueType>(divisionName);
    }

    int bonus = 0;
    if (leaguesUnlocked()) {
        if (league && rival) {
            // Positions other than top and mid table earn no bonus.
            switch (DB::Ckyn_league_dataDAO::getTablePositionInLeague(*league, *rival)) {
                case DB::LeagueTablePosition::TopTable:
                    bonus = truncToInt(match_tables::value(&Balance::gb_toptable_bonus_score));
                    break;
                case DB::LeagueTablePosition::MidTable:
                    bonus = truncToInt(match_tables::value(&Balance::gb_midtable_bonus_score));
                    break;
                default:
                    break;
            }
        } else if (!league) {
            engine::Log::warning("NO HAY LIGA CON ID: " + std::to_string(leagueId));
        }
    }

    const auto& scores = Instance()->ScorePerLeague();
    auto it = division ? scores.find(*division) : scores.end();
    if (it == scores.end()) {
        engine::Log::warning("NO HAY LIGA: " + divisionName);
        return 0;
    }
    // The bonus is a percentage, multiplied before dividing so that integer division cuts just the
    // final result: a base of 50 with a bonus of 15 gives 5750 / 100 = 57.
    return it->second * (bonus + 100) / 100;
}

DB::CCeo_Tactics_QorPtr KYNNextMatchInfo::calculeRivalTactic(const DB::Ckyn_team_dataPtr& rival) {
    auto allowed = allowedTacticTypes(rival);
    auto tactics = DB::DAO::Ceo_Tactics_Qor->fill();
    std::vector<DB::CCeo_Tactics_QorPtr> candidates;
    for (const auto& tactic : *tactics)
        if (std::find(allowed.begin(), allowed.end(), tactic->tactic_type.str()) != allowed.end())
            candidates.push_back(tactic);
    if (candidates.empty()) {
        engine::Log::warning("No tactic of an allowed type for the rival; any tactic is taken");
        candidates.assign(tactics->begin(), tactics->end());
        if (candidates.empty()) return nullptr;
    }
    // Taking the front after a shuffle gives a random candidate.
    Extensions::Shuffle(candidates);
    return candidates.front();
}

int KYNNextMatchInfo::rivalTacticId() {
    if (!nextMatchInfo) {
        engine::Log::error("NEXT MATCH IS NULL");
        return 0;
    }
    return nextMatchInfo->rival_tactic_id;
}

DB::Ckyn_team_dataPtr KYNNextMatchInfo::GetRivalTeamData() {
    return nextRival();
}

int KYNNextMatchInfo::getRivalTrainingLevel() {
    // The 1 is reached by direct calls alone; GetTrainingLevel returns 0 first when there is no
    // row.
    return nextMatchInfo ? nextMatchInfo->rival_training_level : 1;
}

int KYNNextMatchInfo::getCeoRivalIniciative() {
    if (!nextMatchInfo) {
        engine::Log::error("NEXT MATCH IS NULL");
        return 0;
    }
    return nextMatchInfo->rival_iniciative;
}

int KYNNextMatchInfo::GetTrainingLevel(bool getRivalSkills) {
    if (!nextMatchInfo) return 0;
    return getRivalSkills ? getRivalTrainingLevel() : base::port<MatchClubPort>().trainingLevel();
}

// Equal levels give 8 each, and the difference is weighed against the lower level. Club 10 and
// rival 8 give a ratio of 1 and a share of 10, leaving 6 for the rival; club 5 against 10 gives
// 1.6 * -5 + 8 = 0. One side with twice the other's level thus takes all 16.
int KYNNextMatchInfo::getRelativeStatBonus(bool getRivalBonus) {
    // At least 1, so that an untrained club doesn't cause a division by zero.
    int club = std::max(1, GetTrainingLevel(false));
    int rival = GetTrainingLevel(true);
    // A rival without training makes the ratio unbounded: clamped in float, then cut (16).
    float ratio = 8.0f / static_cast<float>(std::min(club, rival));
    float share = ratio * static_cast<float>(club - rival) + 8.0f;
    int a = truncToInt(std::clamp(share, 0.0f, 16.0f));
    return getRivalBonus ? 16 - a : a;
}

bool KYNNextMatchInfo::canSeeMatchRival(ScoutRevealType revealType) {
    if (!nextMatchInfo || !ScheduleManager::Instance.get() ||
        !DB::Ckyn_league_dataDAO::getMyNextMatch())
        return false;
    // The row stores reveal types by enum name, so renaming an enumerator would break the match
    // with saved rows.
    const std::string name = enumName(revealType);
    bool first = nextMatchInfo->first_reveal.str() == name;
    bool second = nextMatchInfo->second_reveal.str() == name;
    bool third = nextMatchInfo->third_reveal.str() == name;
    // Each level up to 3 opens one more reveal of the stored order; level 4 shows even a type that
    // is in none of the three.
    switch (base::port<MatchClubPort>().scoutingLevel()) {
        case 1:
            return first;
        case 2:
            return first || second;
        case 3:
            return first || second || third;
        case 4:
            return true;
        default:
            return false;
    }
}

}  // namespace match
