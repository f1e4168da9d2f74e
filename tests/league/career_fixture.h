/*
 * Puts career tests on top of the league fixture: one recording object takes the place of both
 * ports to the club, and the balance values are loaded as text tables. Calls made to the club end
 * up in vectors that a test reads through `careers`. The helpers store contract, gamer, biography
 * and profile under one id, so the code under test can get from one to the other. A fixture
 * derived from this one has to run its SetUp before adding gamers.
 */
#pragma once

// The league fixture with the career balance, a recording stand-in for the club mode's side of
// careers, and helpers that add gamers with biographies.

#include <memory>
#include <string>
#include <vector>

#include "data/characters/character_bio.h"
#include "data/league/league_fixture.h"
#include "data/league/profiles.h"
#include "league/careers/career_ports.h"
#include "league/careers/ceo_gamer_progression.h"
#include "support/stand_in.h"

// Its methods only record: none changes a gamer or a contract, so a change that a test finds was
// made by the code under test. Gamers are noted by id, which stays readable after their rows are
// gone.
class CareerStandIn : public league::CareerClubPort, public league::CareerSigningPort {
  public:
    std::vector<int> leftHouse;
    std::vector<int> joined;
    std::vector<int> photosDeleted;
    std::vector<DB::SponsorChallengeType> challenges;

    void leaveHouse(const DB::CGamer_Data_Ceo& gamer) override {
        leftHouse.push_back(gamer.id.get());
    }
    // No market: the careers change the contract themselves.
    bool signForClub(const DB::CGamer_Data_Ceo& gamer, float, float, int) override {
        // Noted before refusing, so a test can see that a signing was asked for although this port
        // did not carry it out.
        joined.push_back(gamer.id.get());
        return false;
    }
    void deletePhotosForGamer(int gamerId, bool) override { photosDeleted.push_back(gamerId); }
    void onChallengeEvent(DB::SponsorChallengeType type) override { challenges.push_back(type); }
};

class CareerTest : public LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        // The fixture keeps a share of the object given to both ports, so the lists it reads are
        // the ones the ports fill.
        careers = std::make_shared<CareerStandIn>();
        standIn<league::CareerClubPort>(careers);
        standIn<league::CareerSigningPort>(careers);
        load(balanceText());
    }

    static std::string balanceText() {
        using Rows = std::vector<std::vector<std::string>>;
        // Ids are lookup keys and must match the names that the code asks for letter by letter;
        // the values are text as well, numbers included.
        Rows progression = {{"gb_gamer_retire_min_age", "27"},
                            {"gb_gamer_retire_max_age", "33"},
                            {"gb_gamer_generation_min_age", "17"},
                            {"gb_gamer_generation_max_age", "24"},
                            {"gb_renew_min_years", "1"},
                            {"gb_renew_max_years", "3"},
                            {"gb_gold_progression_multiplier", "1.5"},
                            {"gb_silver_progression_multiplier", "1.2"},
                            {"gb_bronze_progression_multiplier", "1"},
                            {"gb_gold_progression_retiring_multiplier", "0.75"},
                            {"gb_silver_progression_retiring_multiplier", "0.6"},
                            {"gb_bronze_progression_retiring_multiplier", "0.5"},
                            {"gb_chance_bronze_progresion_team", "50"},
                            {"gb_chance_silver_progresion_team", "35"},
                            {"gb_chance_bronze_progresion_free", "70"},
                            {"gb_discover_progression_price_lowtier", "500"},
                            {"gb_discover_progression_price_midtier", "1500"},
                            {"gb_discover_progression_price_hightier", "4000"}};
        Rows general = {{"gb_Team_Training_Skill_up", "20"},
                        {"gb_Team_Training_Skill_Offset", "5"},
                        {"gb_Gamers_Girls_Percentaje", "0"}};
        // With these weights 6 kills, 1 death and 7 assists are worth 6 - 1 + 3.5 = 8.5.
        Rows match = {{"gb_match_rating_score_per_kill", "1"},
                      {"gb_match_rating_score_per_death", "-1"},
                      {"gb_match_rating_score_per_assist", "0.5"}};
        return tableSection("Ceo_GameBalance_Progression", {"id", "value"}, progression) +
               tableSection("Ceo_GameBalance", {"id", "value"}, general) +
               tableSection("Ceo_GameBalance_Match", {"id", "value"}, match);
    }

    // A gamer with a biography of that age, under contract for `years`.
    static DB::Ckyn_team_memberPtr addCareerGamer(int id, int team, int age, int retiringAge,
                                                  int years, int position, float salary = 0) {
        auto contract = addGamer(id, team, 50, position, position, salary);
        // addGamer hands back the contract, so the years are set on it directly, while the gamer
        // row has to be fetched by id to set the retiring age. Both are changed in place, without
        // another save.
        contract->years = years;
        auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(id);
        gamer->retiring_age = retiringAge;
        addBio(id, age);
        // The career totals of a gamer, such as kills and lost matches, are kept in the profile,
        // so it is stored along with the rest.
        auto profile = std::make_shared<DB::Ckyn_profile>();
        profile->id = id;
        DB::DAO::kyn_profile->save(profile, true);
        return contract;
    }

    static DB::CCharacter_BioPtr addBio(int id, int age, const std::string& nick = "") {
        // Needs no gamer row, so it can also be used alone for an id that has only a biography.
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = id;
        bio->age = age;
        bio->Nick = DB::DbString(nick);
        DB::DAO::Character_Bio->save(bio, true);
        return bio;
    }

    std::shared_ptr<CareerStandIn> careers;
};
