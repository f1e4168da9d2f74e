/*
 * Covers the draw that picks a ban or an injury from a table of percentage thresholds, first with
 * fixed draws and then through the engine's random source. Each test loads its own tables, since
 * the thresholds are what is being tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/catalogs/injuries_bans.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace DB {
namespace {

class InjuryBanDraw : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::setConsoleEnabled(false); }
    // Parses the text and makes it the current data, reached afterwards through the DAO statics.
    static void load(const std::string& text) { DAO::Load(DAO::getDAOFromData(text)); }
    // Turns a null ban into "none", so a draw that hits nothing shows as a readable mismatch and
    // not a crash.
    static std::string id(const CCeo_List_BansPtr& ban) { return ban ? ban->id.str() : "none"; }
};

// The draw takes the row with the lowest threshold that is not below it, whatever the stored
// order. Ten covers 0 to 10, so 11 goes on to Forty, which reaches up to 40.
TEST_F(InjuryBanDraw, BanThresholdsAreCumulative) {
    load(
        "###Ceo_List_Bans\nid\tban_time\tChance\t\nHundred\t7\t100\t\nTen\t2\t10\t\n"
        "Forty\t3\t40\t\n\n");
    struct Case {
        int draw;
        const char* ban;
    };
    const Case cases[] = {{0, "Ten"},    {10, "Ten"},     {11, "Forty"},
                          {40, "Forty"}, {41, "Hundred"}, {99, "Hundred"}};
    for (const auto& c : cases)
        EXPECT_EQ(id(DAO::Ceo_List_Bans->getByDraw(c.draw)), c.ban) << c.draw;
    // The table's own order is untouched.
    EXPECT_EQ(DAO::Ceo_List_Bans->fill()->front()->id, "Hundred");
}

TEST_F(InjuryBanDraw, DrawAboveEveryThresholdGivesNone) {
    // A threshold of 0 still wins the draw of 0, because the limit itself is included.
    load("###Ceo_List_Injurys\nid\tchance\t\nTendinitis\t0\t\nBursitis\t80\t\n\n");
    EXPECT_EQ(DAO::Ceo_List_Injurys->getByDraw(0)->id, "Tendinitis");
    EXPECT_EQ(DAO::Ceo_List_Injurys->getByDraw(1)->id, "Bursitis");
    EXPECT_EQ(DAO::Ceo_List_Injurys->getByDraw(80)->id, "Bursitis");
    EXPECT_FALSE(DAO::Ceo_List_Injurys->getByDraw(81));
    EXPECT_FALSE(DAO::Ceo_List_Injurys->getByDraw(99));
}

TEST_F(InjuryBanDraw, RandomDrawUsesTheEngineRange) {
    load(
        "###Ceo_List_Bans\nid\tChance\t\nBan_Cheats_Light\t10\t\nBan_Drugs_Heavy\t100\t\n\n"
        "###Ceo_List_Injurys\nid\tchance\t\nBursitis\t50\t\n\n");
    auto draws = std::make_unique<engine::ScriptedRandomSource>();
    // Values are used up in the order pushed: 11 for the ban, just past the 10, and 51 for the
    // injury, just past the 50 and so giving none. Swapping the two calls below would change both
    // results.
    draws->pushInt(11);
    draws->pushInt(51);
    engine::Random::setSource(std::move(draws));

    EXPECT_EQ(id(CCeo_List_BansDAO::getRandomBan()), "Ban_Drugs_Heavy");
    EXPECT_FALSE(CCeo_List_InjurysDAO::getRandomInjury());
    EXPECT_TRUE(DAO::Ceo_List_Bans->Ban_Cheats_Light);
    // A named member stays null when the loaded table has no such row.
    EXPECT_FALSE(DAO::Ceo_List_Bans->Ban_Cheats_Heavy);
    EXPECT_TRUE(DAO::Ceo_List_Injurys->Bursitis);
}

}  // namespace
}  // namespace DB
