/*
 * Checks the random names and figures that one shared generator draws from the data tables. Each
 * test starts with empty tables and loads the text it needs, so the generator has to follow
 * whatever the tables hold at the time of the call. As results are random, tests either load
 * groups with a single possible name or repeat the draw often enough to see every outcome.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/names/gamer_generator.h"
#include "data/characters/character_bio.h"
#include "data/characters/character_customizer_helper.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

using core::GamerGenerator;

namespace {

class GamerGeneratorTest : public ::testing::Test {
  protected:
    // The tables are static and outlive a test, so they are emptied here before each one;
    // otherwise the test for empty tables would depend on the order of running.
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        DB::DAO::createEmpty();
    }
    static void load(const std::string& text) { DB::DAO::Load(DB::DAO::getDAOFromData(text)); }
    static GamerGenerator& generator() { return GamerGenerator::Instance(); }
};

// Country 1 uses name group 7 (one name each); country 2 uses group 8 (many names).
const char* kWorld =
    "###Ceo_List_Countries\nid\tdefault_names\t\n1\t7\t\n2\t8\t\n\n"
    "###Randonmatic_Human_Names_Females\nid\tname\tcountry\t\n1\tAnja\t7\t\n"
    "2\tBea\t8\t\n3\tCora\t8\t\n4\tDina\t8\t\n5\tEva\t8\t\n6\tFay\t8\t\n\n"
    "###Randonmatic_Human_Names_Male\nid\tname\tcountry\t\n1\tOle\t3\t\n\n"
    "###Randonmatic_Human_Surnames\nid\tname\tcountry\t\n1\tHolm\t7\t\n2\tRuiz\t8\t\n\n"
    "###Randonmatic_Avatar_Names\nid\t\nKryo\t\nVyper\t\n\n";

TEST_F(GamerGeneratorTest, NamesComeFromTheCountrysGroupElseFromTheWholeList) {
    load(kWorld);
    EXPECT_EQ(&generator(), &GamerGenerator::Instance());
    for (int i = 0; i < 20; ++i) {
        // Country 1 leads to group 7, which holds one female name and one surname, so each draw
        // must give the same text. The second argument set to true leaves the surname out.
        EXPECT_EQ(generator().GenerateRandomFemaleName(1, false), "Anja Holm");
        EXPECT_EQ(generator().GenerateRandomFemaleName(1, true), "Anja");
        // Group 7 has no male name: any male name, with the group's surname.
        EXPECT_EQ(generator().GenerateRandomMaleName(1, false), "Ole Holm");
        EXPECT_EQ(generator().GenerateRandomSurname(2), "Ruiz");
    }
    // A country without a row is drawn at random.
    std::set<std::string> surnames;
    // Only two surnames exist, so with an even choice fifty draws are all but certain to show
    // both.
    for (int i = 0; i < 50; ++i)
        surnames.insert(generator().GenerateRandomSurname(99));
    EXPECT_EQ(surnames, (std::set<std::string>{"Holm", "Ruiz"}));
    EXPECT_EQ(generator().GenerateRandomAvatarIconURI(), "deprecated");
}

TEST_F(GamerGeneratorTest, TheRandomBiographyDrawsItsNamesFromTheGenerator) {
    load(kWorld);
    for (int i = 0; i < 10; ++i) {
        auto bio = DB::CharacterCustomizerHelper::GenerateRandomBio(nullptr, 1, 100);
        // Sex 2 goes with the female list: Anja appears there, while the male list holds only Ole.
        EXPECT_EQ(bio->sex, 2);
        EXPECT_EQ(bio->Name, "Anja");
        EXPECT_EQ(bio->Surname, "Holm");
    }
}

TEST_F(GamerGeneratorTest, AnyCountryIsEquallyLikelyWhateverItsNames) {
    load(kWorld);
    int fromCountry1 = 0;
    const int draws = 4000;
    // Country -1 means any country. Drawing among all six female names would give Anja about 667
    // times in 4000; drawing the country first gives about 2000.
    for (int i = 0; i < draws; ++i)
        fromCountry1 += generator().GenerateRandomFemaleName(-1, true) == "Anja" ? 1 : 0;
    // The margin is 200 around 2000. The spread of such a count is about 32, so an even draw
    // practically never fails.
    EXPECT_NEAR(fromCountry1, draws / 2, draws / 20);
}

TEST_F(GamerGeneratorTest, EmptyTablesGiveEmptyNames) {
    EXPECT_EQ(generator().GenerateRandomFemaleName(-1, false), "");
    EXPECT_EQ(generator().GenerateRandomMaleName(3, true), "");
    EXPECT_EQ(generator().GenerateRandomSurname(-1), "");
    EXPECT_EQ(generator().GenerateGamerAvatarName(), "");
    // Only male names are loaded, so the surname is empty and the result must not end in the blank
    // that would join the two.
    load("###Randonmatic_Human_Names_Male\nid\tname\tcountry\t\n1\tOle\t3\t\n\n");
    EXPECT_EQ(generator().GenerateRandomMaleName(-1, false), "Ole");  // no surname to add
}

TEST_F(GamerGeneratorTest, RandomFiguresStayInTheirRanges) {
    load(kWorld);
    std::map<int, int> skills, kills, deaths;
    std::set<std::string> avatars;
    for (int i = 0; i < 600; ++i) {
        ++skills[generator().GenerateGameSkillMax()];
        ++kills[generator().GenerateRandomMatchKills()];
        ++deaths[generator().GenerateRandomMatchDeaths()];
        avatars.insert(generator().GenerateGamerAvatarName());
    }
    // Two different values with 1 as the smallest and 2 as the largest leave no others. The map is
    // sorted by key, so its first and last entries are the limits.
    EXPECT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills.begin()->first, 1);
    EXPECT_EQ(skills.rbegin()->first, 2);
    for (const auto* figure : {&kills, &deaths}) {
        // Six different whole numbers from 0 to 5 mean that no value in between is skipped. If the
        // draw is even, 600 rounds make a missing value practically impossible.
        EXPECT_EQ(figure->size(), 6u);
        EXPECT_EQ(figure->begin()->first, 0);
        EXPECT_EQ(figure->rbegin()->first, 5);
    }
    EXPECT_EQ(avatars, (std::set<std::string>{"Kryo", "Vyper"}));
}

}  // namespace
