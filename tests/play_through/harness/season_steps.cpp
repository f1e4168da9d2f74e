#include "play_through/harness/season_steps.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "base/util/enum_util.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_team_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "data/club/experience.h"
#include "data/club/finances.h"
#include "data/club/member_state.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/kyn_league_type.h"
#include "data/league/teams.h"
#include "engine/ui/text.h"
#include "play_through/harness/career_steps.h"
#include "play_through/harness/club_reads.h"
#include "play_through/harness/money_steps.h"
#include "play_through/harness/renewal_steps.h"
#include "play_through/harness/screen_names.h"
#include "play_through/harness/takeover_steps.h"
#include "ui/club/players/players_line_up.h"
#include "ui/framework/widgets/gamer_avatar_box.h"

namespace play_through {

namespace {

constexpr const char* kEndLeague = "CEO_END_LEAGUE";
constexpr const char* kSponsorResults = "CEO_SPONSOR_RESULTS";
constexpr const char* kStartPreseason = "CEO_START_PRESEASON";
constexpr const char* kSponsors = "CEO_SPONSORS";
constexpr const char* kMoveHouse = "CEO_MOVEHOUSE";
constexpr const char* kInterSeasonHud = "HUD_CEO_INTERSEASON";
constexpr const char* kStartLeague = "CEO_START_LEAGUE";
constexpr const char* kResult = "CEO_MATCH_RESULT";
constexpr const char* kNewDayMatchInfo = "CEO_NEW_DAY_MATCH_INFO";
constexpr const char* kNewsPopup = "CEO_NEWS_POPUP";
constexpr const char* kCompetitionAlert = "CEO_ALERT_START_COMPETITION";
constexpr const char* kFinancesAdvice = "CEO_FINANCES_ADVISE";
// The last step of the takeover that the season goes on from: the club's house at the
// league's start.
constexpr const char* kTakeoverLastStep =
    "the house holds the chosen club's gamers, staff and sponsor";

// What the steps have seen of the career so far.
struct SeasonNotes {
    SeasonRecord record;
    // The records of the seasons played to their end so far.
    std::vector<SeasonRecord> records;
    int firstSeason = 0;
    // The morning the checks last ran on, with the money then and the last ledger row by then.
    std::string morning;
    float money = 0;
    int lastLedgerId = 0;
    int matchDaysSeen = 0;
    int gamesSeen = -1;
    // The new season's results read from the league table alone (matches lost by default)
    // before its first result read in full.
    int defaultedResults = 0;
    // What the end of the league showed of the club's next division.
    bool promotionShown = false;
    bool relegationShown = false;
    // The club the checks follow: a game over moves the manager to another one.
    int club = 0;
    // The main sponsor signed in the pre-season, the club then, and the ledger row before its
    // quarter.
    int signedSponsorContract = 0;
    int signedForClub = 0;
    int ledgerIdBeforeStart = 0;
};

SeasonNotes& notes() {
    static SeasonNotes seen;
    return seen;
}

std::shared_ptr<DB::Ckyn_team_data> clubTeam() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->KynTeam() : nullptr;
}

// This season's competition of the club's division; none between two seasons.
DB::Ckyn_league_dataPtr clubLeague() {
    auto team = clubTeam();
    return team ? DB::DAO::kyn_league_data->findByTypeAndEdition(team->current_division.str(),
                                                                 currentSeason())
                : nullptr;
}

DB::Ckyn_league_teamPtr clubStanding(const DB::Ckyn_league_data& league) {
    auto team = clubTeam();
    return team ? DB::DAO::kyn_league_team->findInLeague(league.id, team->id.get()) : nullptr;
}

int lastLedgerId() {
    int last = 0;
    if (club::GameMode_Finances* finances = club::GameMode_Finances::Get())
        for (const auto& row : finances->GetAllBalance())
            last = std::max(last, row->id);
    return last;
}

float bookedSince(int ledgerId) {
    float sum = 0;
    if (club::GameMode_Finances* finances = club::GameMode_Finances::Get())
        for (const auto& row : finances->GetAllBalance())
            if (row->id > ledgerId) sum += row->amount;
    return sum;
}

void noteTheMorning(const std::string& day) {
    SeasonNotes& seen = notes();
    seen.morning = day;
    seen.money = clubMoney();
    seen.lastLedgerId = lastLedgerId();
}

// The money the club holds is the last morning's and what the ledger booked since.
bool checkTheMoney(PlayDriver& driver) {
    const SeasonNotes& seen = notes();
    const float expected = seen.money + bookedSince(seen.lastLedgerId);
    if (std::fabs(clubMoney() - expected) < 0.5f) return true;
    return driver.fail("the club holds " + std::to_string(clubMoney()) + " on " +
                       PlayDriver::clock() + " but the morning of " + seen.morning + " held " +
                       std::to_string(seen.money) + " and the ledger booked " +
                       std::to_string(bookedSince(seen.lastLedgerId)) + " since");
}

// Every team's record adds up (wins and defeats are its games, its points are what they
// earn) and no team has played more than one match more than another.
bool checkTheStandings(PlayDriver& driver, const DB::Ckyn_league_data& league) {
    const auto& experience = *DB::DAO::Ceo_List_Experience_Teams;
    const int win = experience.win_match ? experience.win_match->experience : 0;
    const int lose = experience.lose_match ? experience.lose_match->experience : 0;
    const auto rows = DB::DAO::kyn_league_team->fillByidLeague(league.id);
    if (rows.empty())
        return driver.fail("the club's league " + league.name.str() + " has no table");
    int fewest = rows.front()->games_played;
    int most = fewest;
    for (const auto& row : rows) {
        const std::string team = "team " + std::to_string(row->idTeam);
        if (row->wins + row->defeats != row->games_played)
            return driver.fail(team + " has " + std::to_string(row->wins) + " wins and " +
                               std::to_string(row->defeats) + " defeats in " +
                               std::to_string(row->games_played) + " games");
        if (row->ranking_score != row->wins * win + row->defeats * lose)
            return driver.fail(team + " has " + std::to_string(row->ranking_score) +
                               " points for " + std::to_string(row->wins) + " wins and " +
                               std::to_string(row->defeats) + " defeats");
        fewest = std::min(fewest, row->games_played);
        most = std::max(most, row->games_played);
    }
    if (most - fewest > 1)
        return driver.fail("in " + league.name.str() + " one team played " + std::to_string(most) +
                           " games and another " + std::to_string(fewest));
    return true;
}

bool checkTheLineUp(PlayDriver& driver) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!team) return driver.fail("no club team");
    for (int position = 1; position <= 5; ++position)
        if (!team->GetTeamMemberByCurrentPosition(position))
            return driver.fail("the club's position " + std::to_string(position) + " is empty");
    return true;
}

// Each new morning of the league, in the house's free time: the money, the standings and the
// line-up checked. The first morning only notes where things stand.
bool checkEachMorning(PlayDriver& driver) {
    if (PlayDriver::flowState() != "CEO_Idle") return true;
    const std::string day = PlayDriver::clock().substr(0, 10);
    SeasonNotes& seen = notes();
    // Another club's money and table are followed from its first morning on.
    if (auto team = clubTeam(); team && team->id.get() != seen.club) {
        if (seen.club != 0)
            std::cout << "from " << day << " the manager runs "
                      << DB::Ckyn_team_dataDAO::getTeamName(*team) << " in "
                      << team->current_division.str() << "\n";
        seen.club = team->id.get();
        seen.morning.clear();
        seen.gamesSeen = -1;
    }
    if (day == seen.morning) return true;
    if (!seen.morning.empty() && !checkTheMoney(driver)) return false;
    if (auto league = clubLeague()) {
        if (!checkTheStandings(driver, *league)) return false;
        if (auto standing = clubStanding(*league)) {
            if (seen.gamesSeen >= 0 && standing->games_played > seen.gamesSeen)
                ++seen.matchDaysSeen;
            seen.gamesSeen = standing->games_played;
        }
    }
    if (!checkTheLineUp(driver)) return false;
    noteTheMorning(day);
    return true;
}

// With VANTARO_PLAY_THROUGH_TRACE, each change of the flow state or of the open screens is
// traced, with the alert's texts.
bool traceTheFlow(PlayDriver& driver) {
    static const bool tracing = std::getenv("VANTARO_PLAY_THROUGH_TRACE") != nullptr;
    if (!tracing) return true;
    static std::string last;
    std::string now = PlayDriver::flowState();
    for (const std::string& name : PlayDriver::openScreens())
        now += " " + name;
    if (now == last) return true;
    last = now;
    std::cerr << "the flow:\n" << driver.describe() << "\n";
    if (driver.screen(kCeoAlert))
        std::cerr << "  the alert says: " << driver.textsOf(kCeoAlert) << "\n";
    return true;
}

Action startWatching() {
    return [](PlayDriver&) {
        SeasonNotes& seen = notes();
        seen = SeasonNotes{};
        seen.firstSeason = currentSeason();
        return true;
    };
}

// A further season goes on from its first match: the mornings' checks carry on, the record
// starts afresh.
Action goOnWatching() {
    return [](PlayDriver&) {
        SeasonNotes& seen = notes();
        seen.record = SeasonRecord{};
        seen.firstSeason = currentSeason();
        seen.promotionShown = false;
        seen.relegationShown = false;
        seen.signedSponsorContract = 0;
        return true;
    };
}

// A screen the days have stood still behind for a while, with a single control to press, gets
// that press (and the trace names it): a player presses what a screen offers.
bool pressTheOnlyWayOn(PlayDriver& driver) {
    static std::string lastClock;
    static int stillSince = 0;
    const std::string now = PlayDriver::clock();
    if (now != lastClock || driver.framesRun() < stillSince) {
        lastClock = now;
        stillSince = driver.framesRun();
        return false;
    }
    if (driver.framesRun() - stillSince < 900) return false;
    static const std::string kBackground[] = {"HUD_CEO", "CEO_HISTORY", "CEO_3DTASKS", "Door_Main",
                                              "HUD_CEO_INTERSEASON"};
    for (const std::string& name : PlayDriver::openScreens()) {
        if (std::find(std::begin(kBackground), std::end(kBackground), name) !=
            std::end(kBackground))
            continue;
        engine::GameObject* root = driver.screen(name);
        if (!root) continue;
        const auto controls = PlayDriver::pressableControlsIn(*root);
        if (controls.size() != 1) continue;
        std::cerr << "the only way on: " << controls.front()->name() << " on " << name << "\n";
        stillSince = driver.framesRun();
        driver.click(*controls.front());
        driver.frames(3);
        return true;
    }
    return false;
}

// The inter-season HUD's Play runs the pre-season's days; the gamers whose contracts end come
// to the door to renew.
bool answerThePreseason(PlayDriver& driver) {
    if (answerTheRenewal(driver)) return true;
    if (driver.pressable(kFinancesAdvice, "Continue")) {
        driver.click(kFinancesAdvice, "Continue");
        driver.frames(3);
        return true;
    }
    if (!driver.pressable(kInterSeasonHud, "Play Button")) return false;
    driver.click(kInterSeasonHud, "Play Button");
    driver.frames(3);
    return true;
}

// The club's record in the league as it ends: its division, place, wins and defeats.
Action noteTheSeason() {
    return [](PlayDriver& driver) {
        auto league = clubLeague();
        auto team = clubTeam();
        if (!league || !team) return driver.fail("the ended league is not the club's");
        auto standing = clubStanding(*league);
        if (!standing) return driver.fail("the club has no row in " + league->name.str());
        if (!checkTheStandings(driver, *league)) return false;
        SeasonRecord& record = notes().record;
        record.division = team->current_division.str();
        record.place = DB::Ckyn_league_dataDAO::getPositionInLeague(*league, *team);
        record.teams =
            static_cast<int>(DB::DAO::kyn_league_team->fillByidLeague(league->id).size());
        record.wins = standing->wins;
        record.defeats = standing->defeats;
        record.points = standing->ranking_score;
        record.matchDays = notes().matchDaysSeen;
        record.money = clubMoney();
        record.club = DB::Ckyn_team_dataDAO::getTeamName(*team);
        return true;
    };
}

// The end of the league shows the club's wins and defeats as the table has them, and its place
// unless a promotion or relegation took the place's medal away.
Condition theEndOfTheLeagueShowsTheRecord() {
    return [](const PlayDriver& driver) {
        const SeasonRecord& record = notes().record;
        const std::string place = textAt(driver, kEndLeague, "Position");
        const std::string ordinal = std::to_string(record.place);
        const bool placeShown = place.rfind(ordinal, 0) == 0 && place.size() > ordinal.size() &&
                                !std::isdigit(static_cast<unsigned char>(place[ordinal.size()]));
        const bool divisionChanged =
            driver.shows(kEndLeague, "Promotion") || driver.shows(kEndLeague, "Relegation");
        return (placeShown || (place.empty() && divisionChanged)) &&
               textAt(driver, kEndLeague, "Wins Value") == std::to_string(record.wins) &&
               textAt(driver, kEndLeague, "Defeats Value") == std::to_string(record.defeats);
    };
}

Action noteTheDivisionChange() {
    return [](PlayDriver& driver) {
        SeasonNotes& seen = notes();
        seen.promotionShown = driver.shows(kEndLeague, "Promotion");
        seen.relegationShown = driver.shows(kEndLeague, "Relegation");
        if (seen.promotionShown && seen.relegationShown)
            return driver.fail("the end of the league shows both a promotion and a relegation");
        return true;
    };
}

// The club's division after the league's end is the one the end of the league announced.
Condition theDivisionIsTheAnnouncedOne() {
    return [](const PlayDriver&) {
        const SeasonNotes& seen = notes();
        auto team = clubTeam();
        if (!team) return false;
        auto before = parseEnum<DB::KYNLeagueType>(seen.record.division);
        auto after = parseEnum<DB::KYNLeagueType>(team->current_division.str());
        if (!before || !after) return false;
        const int step = seen.promotionShown ? 1 : seen.relegationShown ? -1 : 0;
        notes().record.nextDivision = team->current_division.str();
        return static_cast<int>(*after) == static_cast<int>(*before) + step;
    };
}

Action pickTheSecondaries() {
    return [](PlayDriver& driver) {
        for (int box = 1; box <= 8 && !driver.pressable(kSponsors, "Continue"); ++box) {
            const std::string pick = "Secondary " + std::to_string(box) + "/Pick";
            if (!driver.pressable(kSponsors, pick)) continue;
            if (!driver.click(kSponsors, pick)) return false;
            driver.frames(2);
        }
        return !driver.failed();
    };
}

// A main contract is signed for the coming season.
Condition aMainContractIsSigned() {
    return [](const PlayDriver&) {
        const int season = currentSeason() + 1;
        auto signed_ = DB::DAO::Ceo_Sponsor_State->findFirstIf([season](const auto& row) {
            return row.active == 1 && row.is_main_sponsor == 1 && row.season == season;
        });
        if (!signed_) return false;
        notes().signedSponsorContract = signed_->id;
        notes().signedForClub = clubTeam() ? clubTeam()->id.get() : 0;
        return true;
    };
}

Action noteTheLedger() {
    return [](PlayDriver&) {
        notes().ledgerIdBeforeStart = lastLedgerId();
        return true;
    };
}

// Every contract of the new season has paid its first quarter into the ledger.
Condition theQuartersArePaid() {
    return [](const PlayDriver&) {
        const int season = currentSeason();
        const auto contracts = DB::DAO::Ceo_Sponsor_State->fillIf(
            [season](const auto& row) { return row.active == 1 && row.season == season; });
        club::GameMode_Finances* finances = club::GameMode_Finances::Get();
        if (contracts.empty() || !finances) return false;
        const auto sponsorRows = finances->GetAllBalanceOfType(club::FinancesType::Sponsor);
        // A club taken over since the signing brings its own contracts.
        const bool otherClub = clubTeam() && clubTeam()->id.get() != notes().signedForClub;
        const bool signedOne =
            otherClub || std::any_of(contracts.begin(), contracts.end(), [](const auto& row) {
                return row->id == notes().signedSponsorContract;
            });
        return signedOne &&
               std::all_of(contracts.begin(), contracts.end(), [&](const auto& contract) {
                   const float quarter = std::trunc(contract->season_money / 4.0f);
                   return std::any_of(sponsorRows.begin(), sponsorRows.end(), [&](const auto& row) {
                       return row->id > notes().ledgerIdBeforeStart &&
                              std::fabs(row->amount - quarter) < 0.5f;
                   });
               });
    };
}

// The checks start again from the new season's first morning.
Action startAgainEachMorning() {
    return [](PlayDriver&) {
        notes().morning.clear();
        notes().gamesSeen = -1;
        notes().matchDaysSeen = 0;
        notes().defaultedResults = 0;
        return true;
    };
}

Condition theSecondSeasonHasStarted() {
    return [](const PlayDriver&) { return currentSeason() == notes().firstSeason + 1; };
}

Condition theFirstMatchIsShown() {
    return [](const PlayDriver& driver) {
        return currentSeason() == notes().firstSeason + 1 && driver.pressable(kResult, "Next");
    };
}

// The result's steps, each read or sped up with what it offers, until Finish closes it.
Action readTheResultToItsEnd() {
    return [](PlayDriver& driver) {
        for (int press = 0; press < 20 && driver.screen(kResult); ++press) {
            const char* next = nullptr;
            if (!driver.waitUntil("a control of the result", [&] {
                    for (const char* control : {"Finish", "Next", "Fast Forward"})
                        if (driver.pressable(kResult, control)) {
                            next = control;
                            return true;
                        }
                    return !driver.screen(kResult);
                }))
                return false;
            if (!next) break;
            if (!driver.click(kResult, next)) return false;
            driver.frames(10);
        }
        return !driver.failed();
    };
}

int gamesPlayedInItsLeague() {
    auto league = clubLeague();
    auto standing = league ? clubStanding(*league) : nullptr;
    return standing ? standing->games_played : -1;
}

// What the club's league holds of its matches: each with its date, sides and winner.
std::string theClubsMatches() {
    auto league = clubLeague();
    auto team = clubTeam();
    if (!league || !team) return "no league of the club this season";
    std::string out = DB::Ckyn_team_dataDAO::getTeamName(*team) + " (team " +
                      std::to_string(team->id.get()) + ") in " + league->name.str() + ":";
    for (const auto& match : DB::DAO::kyn_league_match_data->fillByTeam(team->id.get())) {
        if (match->idLeague != league->id) continue;
        out += "\n  round " + std::to_string(match->round) + " on day " +
               std::to_string(match->date) + ": " + std::to_string(match->idTeam1) + " v " +
               std::to_string(match->idTeam2) + " " + std::to_string(match->scoreTeam1) + "-" +
               std::to_string(match->scoreTeam2) + ", winner " +
               std::to_string(match->idTeamWinner);
    }
    return out;
}

// A match the club cannot field five gamers free of bans for is lost by default: its result
// opens on the league table alone, with Finish and none of a played match's steps. In the new
// season, before its first result read in full, such a result is read to its Finish and
// counted, once it has closed.
bool readADefaultedResult(PlayDriver& driver) {
    if (currentSeason() != notes().firstSeason + 1 || !driver.pressable(kResult, "Finish") ||
        driver.shows(kResult, "Next") || driver.shows(kResult, "Fast Forward"))
        return false;
    std::cout << "a match lost by default is read on " << PlayDriver::clock() << "\n";
    if (!driver.click(kResult, "Finish") ||
        !driver.waitUntil("the defaulted match's result closed",
                          [&] { return !driver.screen(kResult); }))
        return true;
    ++notes().defaultedResults;
    return true;
}

// After the new season's first result read in full, the club's standing counts it and each
// match lost by default before it, within `budget` frames; else a fault naming the games it
// shows and the club's matches.
Action waitForTheFirstGame(int budget) {
    return [budget](PlayDriver& driver) {
        const int expected = 1 + notes().defaultedResults;
        for (int frame = 0; frame < budget && !driver.failed(); ++frame) {
            if (gamesPlayedInItsLeague() == expected) return true;
            driver.frame();
        }
        if (driver.failed() || gamesPlayedInItsLeague() == expected) return !driver.failed();
        return driver.fail("the club's standing shows " + std::to_string(gamesPlayedInItsLeague()) +
                           " games after its first result read in full and " +
                           std::to_string(notes().defaultedResults) +
                           " lost by default, in season " + std::to_string(currentSeason()) +
                           " (the checks began in " + std::to_string(notes().firstSeason) + "); " +
                           theClubsMatches());
    };
}

Action reportTheSeason() {
    return [](PlayDriver&) {
        const SeasonRecord& record = notes().record;
        std::cout << "season " << notes().firstSeason << ": place " << record.place << " of "
                  << record.teams << " in " << record.division << ", " << record.wins << " wins, "
                  << record.defeats << " defeats, " << record.points << " points over "
                  << record.matchDays << " match days, " << static_cast<long long>(record.money)
                  << " money at its end (" << record.club << "); next season in "
                  << record.nextDivision << "\n";
        if (playedSeasons() > 1) {
            const MoneyCount& count = moneySoFar();
            std::cout << "so far: " << count.gameOvers << " games lost for money, " << count.signed_
                      << " free agents signed, " << count.sold << " gamers sold, "
                      << count.dismissed << " dismissed, " << count.staffReplaced
                      << " staff replaced\n";
        }
        notes().records.push_back(record);
        return true;
    };
}

// The league's presses, a match day's own answer tried first.
std::function<bool(PlayDriver&)> answerTheLeagueWith(std::function<bool(PlayDriver&)> matchDay) {
    if (!matchDay) return answerTheLeague;
    return [matchDay](PlayDriver& driver) { return matchDay(driver) || answerTheLeague(driver); };
}

// An alert shown over the end of the league (as a club promoted without the fame for it gets,
// late in the end's count-ups) is read before the end's Next, watched for as long as the step
// waits for that Next.
constexpr int kEndOfTheLeagueFrames = 3000;

Action readAnAlertOverTheEnd() {
    return [](PlayDriver& driver) {
        // An alert may come a moment after the end is shown: Next is taken as free once it has
        // stayed pressable a while.
        int freeFrames = 0;
        for (int frame = 0; frame < kEndOfTheLeagueFrames && !driver.failed(); ++frame) {
            freeFrames = driver.pressable(kEndLeague, "Next") ? freeFrames + 1 : 0;
            if (freeFrames >= 180) return true;
            if (driver.pressable(kCeoAlert, "Accept Button")) {
                std::cout << "an alert over the end of the league is read: "
                          << driver.textsOf(kCeoAlert) << "\n";
                driver.click(kCeoAlert, "Accept Button");
                driver.frames(3);
                continue;
            }
            driver.frame();
        }
        return !driver.failed();
    };
}

// Over many seasons the club's money is minded and a game lost for it left for another club,
// before the days' own presses.
std::function<bool(PlayDriver&)> mindingTheMoney(std::function<bool(PlayDriver&)> answer) {
    if (playedSeasons() <= 1) return answer;
    return [answer](PlayDriver& driver) {
        return takeAnOfferAfterTheGameOver(driver) || mindTheMoney(driver) || answer(driver);
    };
}

// A season from wherever its league stands to the next season's first match, once the checks
// are set to watch it. The next season's first match is left to the league's own presses (it
// is auto-resolved) whatever `leagueAnswer` does on a match day: its result is read by the steps.
std::vector<Step> theRestOfTheSeason(const std::function<bool(PlayDriver&)>& leagueAnswer) {
    const auto answer = mindingTheMoney(leagueAnswer);
    const auto preseasonAnswer = mindingTheMoney(answerThePreseason);
    const auto firstMatchAnswer = mindingTheMoney(
        [](PlayDriver& driver) { return readADefaultedResult(driver) || answerTheLeague(driver); });
    std::vector<Step> steps;
    steps.insert(
        steps.end(),
        {
            {"the league is lived to its end, every morning checked",
             liveTheDays({"the end of the league",
                          [](const PlayDriver& driver) { return driver.screen(kEndLeague); },
                          answer, checkEachMorning, pressTheOnlyWayOn, 400000}),
             screenOpen(kEndLeague),
             1,
             {},
             {}},
            {"the club's record is noted", noteTheSeason(), always(), 1},
            {"the five starters are noted", noteTheStarters(), always(), 1},
            {"the end of the league shows its place and record", readAnAlertOverTheEnd(),
             allOf({canPress(kEndLeague, "Next"), theEndOfTheLeagueShowsTheRecord()}),
             kEndOfTheLeagueFrames},
            {"the division change shown is noted", noteTheDivisionChange(), always(), 1},
            {"Next shows the sponsor results", clickOn(kEndLeague, "Next"),
             canPress(kSponsorResults, "Fast"), 600},
            {"the results are sped up to their end", clickOn(kSponsorResults, "Fast"),
             canPress(kSponsorResults, "Next"), 3000},
            {"Next closes the season and starts the pre-season", clickOn(kSponsorResults, "Next"),
             allOf({screenOpen(kStartPreseason), flowStateIs("CEOState_PreSeasonStart")}), 600},
            {"the pre-season's start is shown", nothing(), canPress(kStartPreseason, "Next"), 600},
            {"the club plays next in the division the league's end announced", nothing(),
             theDivisionIsTheAnnouncedOne(), 1},
            {"the season's results are reported", reportTheSeason(), always(), 1},
            {"Next offers the sponsors", clickOn(kStartPreseason, "Next"),
             canPress(kSponsors, "Main 1/Pick"), 600},
            {"a main sponsor is picked",
             playedSeasons() > 1 ? pickTheBestPayingMainSponsor()
                                 : clickOn(kSponsors, "Main 1/Pick"),
             always()},
            {"the secondary sponsors the marketing staff can sign are picked", pickTheSecondaries(),
             canPress(kSponsors, "Continue"), 60},
            {"Continue signs the sponsors for the coming season", clickOn(kSponsors, "Continue"),
             allOf({screenClosed(kSponsors), aMainContractIsSigned()}), 300},
            {"the house is kept", clickOn(kMoveHouse, "Continue"), screenClosed(kMoveHouse), 300,
             "", "", screenOpen(kMoveHouse)},
            {"the pre-season's HUD is shown", nothing(), screenOpen(kInterSeasonHud), 600},
            {"the ledger is noted before the new season", noteTheLedger(), always(), 1},
            {"the pre-season's days are lived to the league's start",
             liveTheDays(
                 {"the start of the second league",
                  [](const PlayDriver& driver) { return driver.pressable(kStartLeague, "Next"); },
                  preseasonAnswer,
                  {},
                  pressTheOnlyWayOn,
                  200000}),
             canPress(kStartLeague, "Next"), 1},
            {"the league's start is read", clickOn(kStartLeague, "Next"),
             allOf({screenClosed(kStartLeague), theSecondSeasonHasStarted()}), 600},
            {"the starters are still the club's", checkTheStartersStayed(), always(), 1},
            {"the sponsors have paid their first quarter", nothing(), theQuartersArePaid(), 1},
            {"the checks start again in the new season", startAgainEachMorning(), always(), 1},
            {"the second season is lived to its first match's result",
             liveTheDays({"the second season's first result", theFirstMatchIsShown(),
                          firstMatchAnswer,
                          [](PlayDriver& driver) {
                              return traceTheFlow(driver) && checkEachMorning(driver);
                          },
                          pressTheOnlyWayOn, 100000}),
             theFirstMatchIsShown(), 1},
            {"Next shows what the gamers learnt", clickOn(kResult, "Next"),
             allOf({shown(kResult, "Skill Bar"), canPress(kResult, "Next")}), 600},
            {"the result's steps are read to the league table's Finish", readTheResultToItsEnd(),
             screenClosed(kResult), 600},
            {"the club has played once in its new league, besides the matches lost by default",
             waitForTheFirstGame(60), always(), 1},
        });
    return steps;
}

}  // namespace

bool answerTheLeague(PlayDriver& driver) {
    if (replaceABannedStarter(driver)) return true;
    static const std::pair<const char*, const char*> kPresses[] = {
        {kCompetitionAlert, "Close"},
        {kFinancesAdvice, "Continue"},
        {"CEO_GAMER_BANINJURY", "Continue"},
        {kResult, "Finish"},
        {kNewDayMatchInfo, "Start Scouting"},
        {kNewsPopup, "Close"},
        {kDaySummary, "Schedule"},
        {"CEO_WEEK_SUMMARY", "Schedule"},
    };
    return pressTheFirstPressable(driver, kPresses);
}

bool replaceABannedStarter(PlayDriver& driver) {
    constexpr const char* kPlayers = "CEO_PLAYERS";
    engine::GameObject* root = driver.screen(kPlayers);
    auto* lineUp = root ? root->getComponentInChildren<ui::UICEOPlayersAlineacion>() : nullptr;
    if (!lineUp || !driver.find(kPlayers, "Next")) return false;
    if (driver.pressable(kPlayers, "Next")) {
        driver.click(kPlayers, "Next");
        driver.frames(3);
        return true;
    }
    auto banned = [](const ui::UICEOCommonGamerAvatarBox* box) {
        return box && box->gameObject().activeInHierarchy() && box->gamerDataCeo &&
               DB::CCeo_My_TeamMembers_StateDAO::isBanned(box->gamerDataCeo->id.get());
    };
    for (int position = 1; position <= 5; ++position) {
        ui::UICEOCommonGamerAvatarBox* starter = lineUp->mainBox(position);
        if (!banned(starter)) continue;
        for (const auto& bench : lineUp->suplentBoxList) {
            ui::UICEOCommonGamerAvatarBox* substitute = bench.get();
            if (!substitute || !substitute->gameObject().activeInHierarchy() || banned(substitute))
                continue;
            auto from = PlayDriver::pressPointOf(substitute->gameObject());
            auto to = PlayDriver::pressPointOf(starter->gameObject());
            if (!from || !to) continue;
            driver.drag(*from, *to);
            driver.frames(3);
            return true;
        }
    }
    return false;
}

std::vector<Step> theSeasonFromItsLeague(std::function<bool(PlayDriver&)> answerTheMatchDay) {
    std::vector<Step> steps{
        {"the checks note where the club stands", startWatching(), always(), 1}};
    for (Step& step : theRestOfTheSeason(answerTheLeagueWith(std::move(answerTheMatchDay))))
        steps.push_back(std::move(step));
    return steps;
}

std::vector<Step> theSeasonsFromItsLeague(int seasons,
                                          std::function<bool(PlayDriver&)> answerTheMatchDay) {
    const auto answer = answerTheLeagueWith(answerTheMatchDay);
    std::vector<Step> steps = theSeasonFromItsLeague(answerTheMatchDay);
    for (int season = 2; season <= seasons; ++season) {
        const std::string prefix = "season " + std::to_string(season) + ": ";
        steps.push_back({prefix + "the checks go on into the season", goOnWatching(), always(), 1});
        for (Step& step : theRestOfTheSeason(answer)) {
            step.name = prefix + step.name;
            steps.push_back(std::move(step));
        }
    }
    return steps;
}

int playedSeasons() {
    const char* value = std::getenv("VANTARO_PLAY_SEASONS");
    if (!value || !*value) return 1;
    char* end = nullptr;
    const long seasons = std::strtol(value, &end, 10);
    if (*end != '\0' || seasons < 1 || seasons > 100) {
        std::cerr << "warning: VANTARO_PLAY_SEASONS=" << value
                  << " is not a number of seasons from 1 to 100; one season is played\n";
        return 1;
    }
    return static_cast<int>(seasons);
}

const std::vector<Step>& seasonSteps() {
    static const std::vector<Step> steps = [] {
        std::vector<Step> all;
        for (const Step& step : takeoverSteps()) {
            all.push_back(step);
            if (step.name == kTakeoverLastStep) break;
        }
        for (Step& step : theSeasonsFromItsLeague(playedSeasons()))
            all.push_back(std::move(step));
        return all;
    }();
    return steps;
}

const SeasonRecord& lastSeasonRecord() {
    return notes().record;
}

const std::vector<SeasonRecord>& seasonRecords() {
    return notes().records;
}

}  // namespace play_through
