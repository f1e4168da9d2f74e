/*
 * Checks the fame, house, experience and task lists, first against small hand-written tables and
 * then against the shipped game data. ProgressListsTest loads six fame levels before each test,
 * and single tests add or replace tables through load. ShippedProgressData loads the default data
 * instead and parses the language table, to prove that the named rows exist and that the text keys
 * built from row ids have both languages. Rows are reached through the shared DAO tables, so
 * whatever a test loads there is what the lookups see.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/localization/locale_manager.h"
#include "data/club/club_state_fixture.h"
#include "data/club/experience.h"
#include "data/club/fame_levels.h"
#include "data/club/houses.h"
#include "data/club/team_tasks.h"
#include "engine/core/resources.h"

using core::LocaleManager;

namespace DB {
namespace {

// The ranges leave 500 to 599 uncovered, since local ends at 499 and nacional starts at 600; the
// follower test relies on that hole. The rows stand lowest first, and the league test relies on
// this order.
const std::string kFame = tableSection(
    "Ceo_List_Fame_Levels", {"id", "Followers_Min", "Followers_Max", "gamer_unlock_tier"},
    {{"desconocido", "0", "99", "LowTier"},
     {"local", "100", "499", "LowTier"},
     {"nacional", "600", "999", "MidTier"},
     {"internacional", "1000", "4999", "MidTier"},
     {"mundial", "5000", "9999", "TopTier"},
     {"universal", "10000", "20000", "TopTier"}});

class ProgressListsTest : public ClubStateTest {
  protected:
    // The fame rows go in after the base set-up, so each test here starts with all six levels. A
    // test that wants other levels has to clear the table first.
    void SetUp() override {
        ClubStateTest::SetUp();
        load(kFame);
    }
};

// Both ends of a range are inclusive: 99 is still desconocido and 100 is already local. A count in
// the hole or below zero has no level, but one above the highest maximum, such as 20001, stays at
// universal.
TEST_F(ProgressListsTest, FameLevelOfAFollowerCount) {
    struct Case {
        int followers;
        const char* level;  // "" for none
    };
    for (Case c : {Case{0, "desconocido"}, Case{99, "desconocido"}, Case{100, "local"},
                   Case{499, "local"}, Case{500, ""}, Case{599, ""}, Case{600, "nacional"},
                   Case{20000, "universal"}, Case{20001, "universal"}, Case{-1, ""}}) {
        SCOPED_TRACE(c.followers);
        auto level = CCeo_List_Fame_LevelsDAO::GetFameLevelForFollowers(c.followers);
        // A null level is read as an empty string, so one comparison serves both the found and the
        // not-found cases.
        EXPECT_EQ(level ? level->id.str() : std::string(), c.level);
    }
}

// Divisions match levels by position: LeagueBronze takes the first row and LeagueChallenger the
// sixth. League types that are not divisions, such as CorvelCup and SeasonEnd, give an empty id.
TEST_F(ProgressListsTest, RequiredLevelOfEachDivision) {
    // Two hand-set entries are enough for the display names checked below, so this test does not
    // need the shipped language table.
    LocaleManager::isInitialized = true;
    LocaleManager::locale = std::unordered_map<std::string, std::string>{
        {"_ui_fame_level_name_local", "Local"}, {"_ui_fame_level_name_universal", "Universal"}};
    struct Case {
        DB::KYNLeagueType league;
        const char* id;
    };
    for (Case c :
         {Case{DB::KYNLeagueType::LeagueBronze, "desconocido"},
          Case{DB::KYNLeagueType::LeagueSilver, "local"},
          Case{DB::KYNLeagueType::LeagueGold, "nacional"},
          Case{DB::KYNLeagueType::LeaguePlatinum, "internacional"},
          Case{DB::KYNLeagueType::LeagueDiamond, "mundial"},
          Case{DB::KYNLeagueType::LeagueChallenger, "universal"},
          Case{DB::KYNLeagueType::CorvelCup, ""}, Case{DB::KYNLeagueType::SeasonEnd, ""}}) {
        SCOPED_TRACE(enumName(c.league));
        EXPECT_EQ(CCeo_List_Fame_LevelsDAO::GetFameLevelRequiredByLeagueIds(c.league), c.id);
    }
    // This variant returns the display text instead of the id: LeagueSilver leads to the row
    // local, then to the key _ui_fame_level_name_local, then to "Local".
    EXPECT_EQ(
        CCeo_List_Fame_LevelsDAO::GetFameLevelRequiredByLeague(DB::KYNLeagueType::LeagueSilver),
        "Local");
    EXPECT_EQ(
        CCeo_List_Fame_LevelsDAO::GetFameLevelRequiredByLeague(DB::KYNLeagueType::LeagueChallenger),
        "Universal");
    EXPECT_EQ(CCeo_List_Fame_LevelsDAO::GetFameLevelRequiredByLeague(DB::KYNLeagueType::CorvelCup),
              "");
    EXPECT_EQ(CCeo_List_Fame_LevelsDAO::getFameLevelName(*DAO::Ceo_List_Fame_Levels->local),
              "Local");
    EXPECT_EQ(DAO::Ceo_List_Fame_Levels->fillBygamer_unlock_tier("MidTier").size(), 2u);
    // The filter sees whole rows, and the ids come back in table order; the vector comparison
    // would fail on another order.
    EXPECT_EQ(DAO::Ceo_List_Fame_Levels->GetIdsList(
                  [](const CCeo_List_Fame_Levels& l) { return l.Followers_Min >= 5000; }),
              (std::vector<std::string>{"mundial", "universal"}));
}

// With two rows, LeagueSilver still finds the second one, while LeagueGold needs a third. The
// lookup then gives an empty id and logs the league's name.
TEST_F(ProgressListsTest, AShortFameListHasNoRequiredLevelForTheTop) {
    // The six rows from SetUp go first, so that the list is really two long when LeagueGold asks
    // for its third row.
    DAO::Ceo_List_Fame_Levels->clear();
    load(tableSection("Ceo_List_Fame_Levels", {"id"}, {{"desconocido"}, {"local"}}));
    engine::LogCapture log;
    EXPECT_EQ(
        CCeo_List_Fame_LevelsDAO::GetFameLevelRequiredByLeagueIds(DB::KYNLeagueType::LeagueSilver),
        "local");
    EXPECT_EQ(
        CCeo_List_Fame_LevelsDAO::GetFameLevelRequiredByLeagueIds(DB::KYNLeagueType::LeagueGold),
        "");
    EXPECT_TRUE(log.containsPart("no level for LeagueGold"));
}

// House levels count from 0 while ids start at 1, so level 0 is house 1, level 4 is house 5, and
// level 5 is past the end and gives null. The picture path is "Houses/" followed by the row's
// Locale: level 1 is house 2, hence "Houses/b".
TEST_F(ProgressListsTest, HouseByLevelAndItsPicture) {
    load(tableSection("Ceo_List_HousesTeams", {"id", "Locale"},
                      {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}, {"5", "e"}}));
    EXPECT_EQ(CCeo_List_HousesTeamsDAO::GetHouseByLevel(0)->id, 1);
    EXPECT_EQ(CCeo_List_HousesTeamsDAO::GetHouseByLevel(4)->id, 5);
    EXPECT_FALSE(CCeo_List_HousesTeamsDAO::GetHouseByLevel(5));
    EXPECT_EQ(
        CCeo_List_HousesTeamsDAO::GetHouseSprite(*CCeo_List_HousesTeamsDAO::GetHouseByLevel(1))
            .path,
        "Houses/b");
}

// Loading a table that lacks a named row is not an error; the field for it just stays null. Code
// that uses such a field must allow for that unless the data is known to hold the row.
TEST_F(ProgressListsTest, AMissingKeyLeavesItsNamedRowEmpty) {
    load(tableSection("Ceo_List_Ceo_Experience", {"id", "experience"}, {{"win_match", "10"}}) +
         tableSection("Ceo_List_Team_Tasks", {"id", "energy"}, {{"team_rest", "6"}}));
    ASSERT_TRUE(DAO::Ceo_List_Ceo_Experience->win_match);
    EXPECT_EQ(DAO::Ceo_List_Ceo_Experience->win_match->experience, 10);
    EXPECT_FALSE(DAO::Ceo_List_Ceo_Experience->lose_match);
    EXPECT_FLOAT_EQ(DAO::Ceo_List_Team_Tasks->team_rest->energy, 6);
    EXPECT_FALSE(DAO::Ceo_List_Team_Tasks->team_sleep);
}

// The shipped game data and texts hold every row these lists name.
class ShippedProgressData : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        // The root is set before the data is loaded, and texts() later reads the language table
        // through the same Resources class.
        engine::Resources::setRoot({});
        DAO::loadDefaultEst();
    }

    // key -> (English, Spanish) of the shipped language table.
    static std::map<std::string, std::pair<std::string, std::string>> texts() {
        std::map<std::string, std::pair<std::string, std::string>> out;
        // An unreadable table gives an empty map, which the caller notices at its first key
        // lookup.
        auto text = engine::Resources::loadText("locales/locales");
        if (!text) return out;
        std::istringstream in(*text);
        std::string line;
        // The language columns are found by name in the header row, so their position is free.
        // Until that row is met both indices stay -1, and any row before it would be stored with
        // empty texts.
        int en = -1, es = -1;
        while (std::getline(in, line)) {
            // getline strips only the newline. With Windows line ends a carriage return would stay
            // on the last cell, and a header cell "es" in that place would not be recognised.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::vector<std::string> cells;
            std::istringstream cellStream(line);
            std::string cell;
            while (std::getline(cellStream, cell, '\t'))
                cells.push_back(cell);
            // A blank line yields no cells at all, so reading cells[0] below would be out of
            // bounds.
            if (cells.empty()) continue;
            if (cells[0] == "key") {
                for (size_t i = 0; i < cells.size(); ++i) {
                    if (cells[i] == "en") en = static_cast<int>(i);
                    if (cells[i] == "es") es = static_cast<int>(i);
                }
                continue;
            }
            // A row may have fewer cells than the header; a missing cell, like an unknown column,
            // reads as an empty text. With es at 2, a row of two cells gives "" for Spanish.
            auto at = [&](int i) {
                return i >= 0 && static_cast<size_t>(i) < cells.size()
                           ? cells[static_cast<size_t>(i)]
                           : "";
            };
            // When a key occurs twice, the later row replaces the earlier one.
            out[cells[0]] = {at(en), at(es)};
        }
        return out;
    }
};

TEST_F(ShippedProgressData, EveryNamedRowIsPresent) {
    auto& fame = *DAO::Ceo_List_Fame_Levels;
    std::vector<CCeo_List_Fame_LevelsPtr> levels{fame.desconocido,   fame.local,   fame.nacional,
                                                 fame.internacional, fame.mundial, fame.universal};
    ASSERT_EQ(fame.fill()->size(), 6u);
    for (size_t i = 0; i < levels.size(); ++i) {
        ASSERT_TRUE(levels[i]);
        // Position matters as well as presence, because the league lookup goes by position in this
        // list.
        EXPECT_EQ((*fame.fill())[i], levels[i]) << "the levels stand lowest first";
        if (i > 0) {
            // Shipped ranges must touch without a hole, unlike those in kFame: after a maximum of
            // 499 the next minimum has to be 500.
            EXPECT_EQ(levels[i]->Followers_Min, levels[i - 1]->Followers_Max + 1);
        }
    }

    for (int level = 0; level < 5; ++level) {
        auto house = CCeo_List_HousesTeamsDAO::GetHouseByLevel(level);
        ASSERT_TRUE(house) << level;
        // Max_Followers holds the id of a fame level, not a number of followers, so it has to lead
        // to a row of the fame table.
        EXPECT_TRUE(fame.getByid(house->Max_Followers)) << house->Max_Followers;
    }
    EXPECT_FALSE(CCeo_List_HousesTeamsDAO::GetHouseByLevel(5));

    auto& ceo = *DAO::Ceo_List_Ceo_Experience;
    for (const auto* row :
         {&ceo.win_match, &ceo.lose_match, &ceo.event_attend, &ceo.team_meeting, &ceo.hire_player,
          &ceo.structure_improve, &ceo.promotion, &ceo.championship, &ceo.objective_accomplished,
          &ceo.upgrade_house_structure})
        EXPECT_TRUE(*row);
    // Ten names are checked above and the table must hold ten rows, so a row added without a named
    // field fails here.
    EXPECT_EQ(ceo.fill()->size(), 10u);
    EXPECT_EQ(DAO::Ceo_List_Experience_Players->fill()->size(), 17u);
    EXPECT_TRUE(DAO::Ceo_List_Experience_Players->mvp);
    EXPECT_EQ(DAO::Ceo_List_Experience_Teams->fill()->size(), 13u);
    EXPECT_TRUE(DAO::Ceo_List_Experience_Teams->win_worldcup);

    const auto& tasks = *DAO::Ceo_List_Team_Tasks;
    for (const auto* row :
         {&tasks.team_play_match, &tasks.team_training_skills, &tasks.team_training_heroes,
          &tasks.team_analisys, &tasks.team_marketing, &tasks.team_meeting,
          &tasks.team_team_building, &tasks.team_eat, &tasks.team_rest, &tasks.team_scouting,
          &tasks.team_communication, &tasks.team_sleep})
        EXPECT_TRUE(*row);
}

// The keys are formed from a fixed prefix and the row's id, so a new row in one of these lists
// also needs its texts. House 3, for example, needs _ui_house_name_level_3 and
// ceo_house_internet_level_3.
TEST_F(ShippedProgressData, EveryTextTheListsFormIsTranslated) {
    auto all = texts();
    std::vector<std::string> keys;
    for (const auto& level : *DAO::Ceo_List_Fame_Levels->fill())
        keys.push_back("_ui_fame_level_name_" + level->id.str());
    for (const auto& house : *DAO::Ceo_List_HousesTeams->fill()) {
        keys.push_back("_ui_house_name_level_" + std::to_string(house->id));
        keys.push_back("ceo_house_internet_level_" + std::to_string(house->id));
    }
    for (const auto& task : *DAO::Ceo_List_Team_Tasks->fill()) {
        keys.push_back("_ceo_task_" + task->id.str());
        keys.push_back("_ceo_task_" + task->id.str() + "_desc");
    }
    // These ten texts are numbered from 1 and belong to no table walked here, so the range is
    // written out.
    for (int n = 1; n <= 10; ++n)
        keys.push_back("_ceo_gamers_meet_conflicts_desc_" + std::to_string(n));
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        auto it = all.find(key);
        // A missing key ends the test, because the iterator is dereferenced right after; the trace
        // above names the key.
        ASSERT_NE(it, all.end());
        EXPECT_FALSE(it->second.first.empty());
        EXPECT_FALSE(it->second.second.empty());
        // rfind from position 0 can only match at the start, which makes this a prefix test. The
        // placeholder must stand unchanged in both languages.
        if (key.rfind("_ceo_gamers_meet_conflicts_desc_", 0) == 0) {
            EXPECT_NE(it->second.first.find("[name_player_npc]"), std::string::npos);
            EXPECT_NE(it->second.second.find("[name_player_npc]"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace DB
