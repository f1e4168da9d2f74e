/*
 * Replaces the club game mode with an object that answers the season code from public fields and
 * records the awards, payments and states it is sent. The fixture makes a new one for each test,
 * registers it as the season port and keeps a shared pointer to it. A test sets the answers
 * through that pointer, runs the generator, then reads the records. Helpers build the world, move
 * the clock and look up rows.
 */
#pragma once

// The league fixture with a recording stand-in for the club game mode's season operations.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/club/condition_chances.h"
#include "data/club/experience.h"
#include "data/league/competitions.h"
#include "data/league/league_fixture.h"
#include "data/ports/season_port.h"
#include "league_world.h"
#include "support/stand_in.h"

class SeasonClubStandIn : public league::SeasonClubPort {
  public:
    league::CEOGamePeriod period = league::CEOGamePeriod::Period_League;
    std::vector<league::CEOPendingSpecialState> pending;
    std::vector<std::string> ceoAwards;
    std::vector<std::string> memberAwards;
    int hypePayments = 0;
    int winBonuses = 0;
    int bonusResets = 0;
    // Held as a function so that a test can inspect the season's state at the moment the question
    // is asked, besides choosing the answer.
    std::function<bool()> objectiveMet = [] { return false; };

    league::CEOGamePeriod currentTimePeriod() override { return period; }
    void setPendingSpecialState(league::CEOPendingSpecialState state) override {
        pending.push_back(state);
    }
    void addCEOExperience(const std::shared_ptr<DB::CCeo_List_Ceo_Experience>& row) override {
        if (row) ceoAwards.push_back(row->id.str());
    }
    void addTeamMembersExperience(
        const std::shared_ptr<DB::CCeo_List_Gamer_State_History>& row) override {
        if (row) memberAwards.push_back(row->id.str());
    }
    void hypePayPartido() override { ++hypePayments; }
    void sponsorPayWinPartido() override { ++winBonuses; }
    void resetLastGameVictoryBonus() override { ++bonusResets; }
    bool isSponsorObjectiveRelationshipMet() override { return objectiveMet(); }
};

class SeasonTest : public LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        season = std::make_shared<SeasonClubStandIn>();
        standIn<league::SeasonClubPort>(season);
        setTexts({{"_ui_common_league_leaguegold", "Gold League"}});
    }

    // The 72-team world with the club as team `clubTeam` (0: no club).
    void buildWorld(int clubTeam) {
        league_world::build(clubTeam);
        if (clubTeam != 0) club->teamId = clubTeam;
    }

    // Days count from the start date and the fraction is the time of day: 10.5 is noon of day 10.
    void setNow(double days) { clock->setCurrentDate(core::GameDate::startDate().addDays(days)); }

    static DB::Ckyn_league_dataPtr leagueOf(const std::string& division, int edition = 1) {
        for (const auto& league : DB::DAO::kyn_league_data->fillByedition(edition))
            if (league->type == division.c_str()) return league;
        return nullptr;
    }

    // Null when the team has no row in that league.
    static DB::Ckyn_league_teamPtr standing(int league, int team) {
        for (const auto& row : DB::DAO::kyn_league_team->fillByidLeague(league))
            if (row->idTeam == team) return row;
        return nullptr;
    }

    std::shared_ptr<SeasonClubStandIn> season;
    // Stays null until a derived SetUp stores the result of startClockAt, so setNow must not be
    // called before that.
    core::ScheduleManager* clock = nullptr;
    league::KYNTournamentGenerator& generator = league::KYNTournamentGenerator::Instance();
};
