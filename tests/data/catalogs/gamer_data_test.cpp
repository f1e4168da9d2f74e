/*
 * Checks how a gamer's display names, position finders and personality labels are derived. The
 * record tests load a small text dump into the shared DAO tables before each test, fetch rows
 * through the finders and pass them to static CGamer_Data_CeoDAO functions. The personality test
 * builds its gamers by hand and fills the static LocaleManager state itself, resetting it before
 * and after because that state outlives the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"

using core::LocaleManager;

namespace DB {
namespace {

class GamerRecord : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        // Biography and gamer are matched by equal id: gamer 7 has a biography row, while 8 and 9
        // have none.
        DAO::Load(DAO::getDAOFromData(
            "###Character_Bio\nid\tName\tSurname\tNick\t\n7\tAna\tRuiz\tZed\t\n\n"
            "###Gamer_Data_Ceo\nid\tnatural_position\tcurrent_position\t\n"
            "7\t2\t2\t\n8\t2\t6\t\n9\t4\t2\t\n\n"));
    }
};

TEST_F(GamerRecord, NamesComeFromTheBiography) {
    const auto& gamer = *DAO::Gamer_Data_Ceo->getByid(7);
    EXPECT_EQ(CGamer_Data_CeoDAO::GetName(gamer), "Zed");
    EXPECT_EQ(CGamer_Data_CeoDAO::GetNameLong(gamer), "Ana 'Zed' Ruiz");
    EXPECT_EQ(CGamer_Data_CeoDAO::GetNameSurname(gamer), "Ana Ruiz");
    EXPECT_EQ(CGamer_Data_CeoDAO::GetFirstName(gamer), "Ana");
    EXPECT_EQ(CGamer_Data_CeoDAO::GetSurname(gamer), "Ruiz");
}

TEST_F(GamerRecord, WithoutBiographyNamesAreEmptyWithAnError) {
    const auto& gamer = *DAO::Gamer_Data_Ceo->getByid(8);
    engine::LogCapture cap;
    EXPECT_EQ(CGamer_Data_CeoDAO::GetNameLong(gamer), "");
    EXPECT_EQ(CGamer_Data_CeoDAO::GetName(gamer), "");
    EXPECT_TRUE(cap.contains(engine::LogLevel::Error, "Gamer data id 8 has no character bio"));
}

TEST_F(GamerRecord, FindersByPosition) {
    // Gamers 7 and 9 both have current_position 2, and the single-row finder gives the first in
    // table order. Without a match, as for 5, the result tests false.
    EXPECT_EQ(DAO::Gamer_Data_Ceo->getBycurrent_position(2)->id.get(), 7);
    EXPECT_FALSE(DAO::Gamer_Data_Ceo->getBycurrent_position(5));
    auto mids = DAO::Gamer_Data_Ceo->fillBynatural_position(2);
    ASSERT_EQ(mids.size(), 2u);
    EXPECT_EQ(mids[0]->id.get(), 7);
    EXPECT_EQ(mids[1]->id.get(), 8);
}

TEST(GamerPersonality, LabelsByBand) {
    struct Case {
        float value;
        const char* ambition;
        const char* conflict;
    };
    // A band includes its upper bound: 75 is still committed while 75.5 is ambitious, and 50 is
    // egocentric while 50.5 is committed. Zero still has a label; a negative value gives an empty
    // key.
    const Case cases[] = {
        {100, "_common_gamer_personality_ambitious", "_common_gamer_personality_unstable"},
        {75.5f, "_common_gamer_personality_ambitious", "_common_gamer_personality_unstable"},
        {75, "_common_gamer_personality_committed", "_common_gamer_personality_lonely"},
        {50.5f, "_common_gamer_personality_committed", "_common_gamer_personality_lonely"},
        {50, "_common_gamer_personality_egocentric", "_common_gamer_personality_sensitive"},
        {25, "_common_gamer_personality_carefree", "_common_gamer_personality_sociable"},
        {0, "_common_gamer_personality_carefree", "_common_gamer_personality_sociable"},
        {-0.5f, "", ""},
    };
    LocaleManager::resetForTesting();
    LocaleManager::locale.emplace();
    for (const auto& c : cases) {
        // The prefix makes the text differ from its key, so the checks below can tell a looked-up
        // label from a key handed back unchanged. The empty keys of the -0.5 row get no entry.
        if (*c.ambition) (*LocaleManager::locale)[c.ambition] = std::string("A:") + c.ambition;
        if (*c.conflict) (*LocaleManager::locale)[c.conflict] = std::string("C:") + c.conflict;
    }
    LocaleManager::isInitialized = true;
    for (const auto& c : cases) {
        CGamer_Data_Ceo gamer;
        gamer.Ambition = c.value;
        gamer.Conflict = c.value;
        EXPECT_STREQ(CGamer_Data_CeoDAO::ambitionKey(c.value), c.ambition) << c.value;
        EXPECT_STREQ(CGamer_Data_CeoDAO::conflictiveKey(c.value), c.conflict) << c.value;
        std::string a = *c.ambition ? std::string("A:") + c.ambition : "";
        std::string k = *c.conflict ? std::string("C:") + c.conflict : "";
        EXPECT_EQ(CGamer_Data_CeoDAO::GetAmbitionTypeName(gamer), a) << c.value;
        EXPECT_EQ(CGamer_Data_CeoDAO::GetConflictiveTypeName(gamer), k) << c.value;
    }
    LocaleManager::resetForTesting();
}

}  // namespace
}  // namespace DB
