/*
 * Prepares a world in which league queries run against real tables while their outside calls land
 * in two scripted objects. SetUp installs each of these objects behind two ports, so a test sets
 * answers and reads recorded calls on the same instance the queries use. The static helpers write
 * rows straight into the shared tables and return the stored object, which a test may go on
 * changing without saving it again. They do not check that the teams or leagues a row refers to
 * exist, so a test adds only the rows its query needs.
 */
#pragma once

// The club-state world with a scripted stand-in for the club game mode (not built yet) and a
// recording stand-in for resources and the emblem renderer, plus helpers that add league rows.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/club_state_fixture.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/fixtures.h"
#include "data/league/league_ports.h"
#include "data/league/tables.h"
#include "data/league/teams.h"
#include "support/stand_in.h"

// The club game mode as the league queries see it, with the biographies it asks for.
class ClubStandIn : public DB::LeagueClubPort, public DB::GamerBioPort {
  public:
    // Empty until a test sets it, so by default the queries see a club mode without a team.
    std::optional<int> teamId;
    DB::KYNConferences conference = DB::KYNConferences::west_europe;
    bool fameOkToPromote = false;
    float clubIniciative = 0;
    float attackChance = 50;
    bool storyState = false;
    bool leaguesUnlocked = false;
    // Gamer ids in the order they were asked for, with repeats kept.
    std::vector<int> biosRequested;

    std::optional<int> teamStateId() override { return teamId; }
    DB::KYNConferences teamConference() override { return conference; }
    bool isCurrentFameLevelOkToPromote() override { return fameOkToPromote; }
    float iniciative() override { return clubIniciative; }
    float relativeIniciativeAttackChance() override { return attackChance; }
    bool hasStoryState() override { return storyState; }
    bool isLeaguesBlockUnlocked() override { return leaguesUnlocked; }
    // Only records the request. No biography row appears, so code that looks for one afterwards
    // still finds none.
    void generateBioForGamer(int gamerId) override { biosRequested.push_back(gamerId); }
};

// Resources that exist at the listed paths, the catalog's 3D logos, and a renderer that answers
// when told to.
class LookStandIn : public DB::LeagueLookPort, public DB::LeagueCatalogPort {
  public:
    // A path must be listed here, spelled exactly, before a load succeeds; the list starts empty,
    // so by default every sprite and material load returns null.
    std::vector<std::string> existing;
    // Sprite and material paths share this list in call order.
    std::vector<std::string> loaded;
    std::vector<std::string> logos3D;
    std::vector<int> logoRequests;
    // Shirt requests wait here with their callbacks until a test runs them, so it can check the
    // state before the answer, answer out of order or not answer at all.
    std::vector<std::pair<int, DB::TextureCallback>> pendingShirts;

    bool has(const std::string& path) const {
        return std::find(existing.begin(), existing.end(), path) != existing.end();
    }
    DB::LeagueSpritePtr loadSprite(const std::string& path) override {
        // Recorded before the lookup, so failed attempts are listed too and a test can follow a
        // chain of fallback paths.
        loaded.push_back(path);
        return has(path) ? std::make_shared<DB::LeagueSprite>(DB::LeagueSprite{path}) : nullptr;
    }
    DB::LeagueMaterialPtr loadMaterial(const std::string& path) override {
        loaded.push_back(path);
        return has(path) ? std::make_shared<DB::LeagueMaterial>(DB::LeagueMaterial{path, nullptr})
                         : nullptr;
    }
    // Null for every name, so callers always take the path for a missing catalog sprite.
    DB::LeagueSpritePtr catalogSprite(const std::string&, const std::string&) override {
        return nullptr;
    }
    std::vector<std::string> proTeamLogos3D() override { return logos3D; }
    // Creates an object for whatever name it is given, whether or not logos3D lists it.
    engine::GameObject* load3DLogo(const std::string& name) override {
        return engine::GameObject::create(name);
    }
    // The callback is dropped, so a logo request never completes; only the team id is kept.
    void getLogo(int teamId, DB::SpriteCallback) override { logoRequests.push_back(teamId); }
    void getTShirt(int teamId, DB::TextureCallback callback) override {
        pendingShirts.emplace_back(teamId, std::move(callback));
    }
};

// Base of the league tests. The row helpers are static and go through the global tables, so they
// work only once SetUp of the base class has run.
class LeagueTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        club = std::make_shared<ClubStandIn>();
        look = std::make_shared<LookStandIn>();
        // One object serves both ports, so a test that sets the club state and then reads the
        // requested biographies looks at a single instance.
        standIn<DB::LeagueClubPort>(club);
        standIn<DB::GamerBioPort>(club);
        standIn<DB::LeagueLookPort>(look);
        standIn<DB::LeagueCatalogPort>(look);
        // Season 1 equals the default edition in addLeague, so leagues added without further
        // arguments carry the number of the current season.
        sheet("ceo_current_season")->Value = 1;
    }

    // The caller chooses the id, and the row is saved with false. Helpers that leave the id unset,
    // such as addMatch, save with true instead.
    static DB::Ckyn_team_dataPtr addTeam(int id, const std::string& division = "LeagueGold") {
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = id;
        team->name = DB::DbString("Team " + std::to_string(id));
        team->current_division = DB::DbString(division);
        DB::DAO::kyn_team_data->save(team, false);
        return team;
    }

    // The defaults give an unfinished gold league of edition 1. Conference and group are fixed, so
    // a test about either has to change the returned row.
    static DB::Ckyn_league_dataPtr addLeague(int id, const std::string& type = "LeagueGold",
                                             int edition = 1, bool finished = false) {
        auto league = std::make_shared<DB::Ckyn_league_data>();
        league->id = id;
        league->type = DB::DbString(type);
        league->edition = edition;
        league->finished = finished;
        league->conference = DB::DbString("Global");
        league->groupp = 1;
        DB::DAO::kyn_league_data->save(league, false);
        return league;
    }

    // A team belongs to a league through this row; addTeam and addLeague alone do not connect the
    // two.
    static DB::Ckyn_league_teamPtr addStanding(int league, int team, int points = 0,
                                               int roundsWin = 0, int roundsLose = 0) {
        auto row = std::make_shared<DB::Ckyn_league_team>();
        row->idLeague = league;
        row->idTeam = team;
        row->ranking_score = points;
        row->rounds_win = roundsWin;
        row->rounds_lose = roundsLose;
        DB::DAO::kyn_league_team->save(row, true);
        return row;
    }

    // The date counts days from the start of the game, with fractions for the time of day. Winner
    // 0 means undecided, and team 0 on both sides makes an empty slot.
    static DB::Ckyn_league_match_dataPtr addMatch(int league, int team1, int team2, float date,
                                                  int winner = 0, int round = 1) {
        auto match = std::make_shared<DB::Ckyn_league_match_data>();
        match->idLeague = league;
        match->idTeam1 = team1;
        match->idTeam2 = team2;
        match->date = date;
        match->idTeamWinner = winner;
        match->round = round;
        DB::DAO::kyn_league_match_data->save(match, true);
        return match;
    }

    // A gamer record with the given skills (all four equal) and positions, under contract.
    static DB::Ckyn_team_memberPtr addGamer(int id, int team, int skill = 50, int current = 0,
                                            int natural = 0, float salary = 0) {
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = id;
        // With four equal skills an average over them is the given number itself, which keeps
        // expected levels easy to work out.
        gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = skill;
        gamer->current_position = current;
        gamer->natural_position = natural;
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        // The contract row is written even for team 0, which is how a free agent is stored.
        auto contract = std::make_shared<DB::Ckyn_team_member>();
        contract->id_gamer = id;
        contract->id_team = team;
        contract->salary = salary;
        DB::DAO::kyn_team_member->save(contract, true);
        return contract;
    }

    // Replaces the localisation table with these texts.
    static void setTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        // Starts from a fresh table, so texts from an earlier call are gone and a test must pass
        // all the keys it needs in one call.
        core::LocaleManager::locale.emplace();
        for (const auto& [key, text] : texts)
            (*core::LocaleManager::locale)[key] = text;
        core::LocaleManager::isInitialized = true;
    }

    // Keeps the order and any repeats of the rows, so a ranking can be compared with a plain list
    // of ids.
    static std::vector<int> teamIds(const std::vector<DB::Ckyn_league_teamPtr>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows)
            ids.push_back(row->idTeam);
        return ids;
    }

    // Null until SetUp has run; a derived fixture touches them only after calling the base.
    std::shared_ptr<ClubStandIn> club;
    std::shared_ptr<LookStandIn> look;
};
