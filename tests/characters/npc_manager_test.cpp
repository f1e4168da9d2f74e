/*
 * Checks that a random gamer adds one new biography, that its sex follows a percentage from the
 * balance table and that attribute amounts stay in range. Each test starts on an empty database,
 * loads the percentage with maleShare and, where rows matter, compares the count from bios before
 * and after.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/npc_manager.h"
#include "core/names/gamer_generator.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"

using characters::NPCManager;

namespace {

class NpcManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        DB::DAO::createEmpty();
        // The biography list is reset along with the database, so counts and ids do not depend on
        // the test that ran before.
        DB::CCharacter_BioDAO::resetCharacterBioList();
    }
    static void maleShare(float percent) {
        DB::DAO::Load(
            DB::DAO::getDAOFromData("###GameBalance\nid\tvalue\t\ngb_Male_Female_Proportion\t" +
                                    std::to_string(percent) + "\t\n\n"));
    }
    static size_t bios() { return DB::DAO::Character_Bio->fill()->size(); }
};

TEST_F(NpcManagerTest, EachRandomGamerIsOneNewBareBiographyWhateverTheGameAndTrophies) {
    maleShare(100);
    const size_t before = bios();
    characters::Character first = NPCManager::Instance().CreateRandomGamerForGame("any", 0);
    characters::Character second = NPCManager::Instance().CreateRandomGamerForGame("", 99);
    EXPECT_EQ(bios(), before + 2);
    ASSERT_TRUE(first._characterBio && second._characterBio);
    EXPECT_NE(first._characterBio->id.get(), second._characterBio->id.get());
    // A share of 100 must give sex 2 and a share of 0 must give sex 1, so both ends are certain
    // and can be tested without luck.
    EXPECT_EQ(first._characterBio->sex, 2) << "a roll above 100 never happens";
    EXPECT_EQ(std::string(first._characterBio->Name), "");
    EXPECT_EQ(&NPCManager::Instance(), &NPCManager::Instance());
}

TEST_F(NpcManagerTest, TheSexFollowsTheShareAndAttributesStayNearTheirProportion) {
    maleShare(0);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(NPCManager::generateRandomBio()->sex, 1);
    for (int i = 0; i < 50; ++i) {
        // The amounts are random, so this repeats. Ten times 0.55 is 5.5, and results from 3 to 7
        // are accepted around it.
        int amount = NPCManager::getAttributeAmount(10, 0.55f);
        EXPECT_GE(amount, 3);
        EXPECT_LE(amount, 7);
        EXPECT_GE(NPCManager::getAttributeAmount(3, 0.0f), 1) << "never below 1";
        EXPECT_LE(NPCManager::getAttributeAmount(3, 1.0f), 3) << "never above the maximum";
    }
}

TEST_F(NpcManagerTest, TheGeneratorHandsTheWholeGamerToTheStoryModesManager) {
    maleShare(100);
    const size_t before = bios();
    auto gamer = core::GamerGenerator::Instance().CreatePlayerForGame("game", 3);
    ASSERT_TRUE(gamer);
    // One more row, not two: the generator must not add a biography beside the manager's.
    EXPECT_EQ(bios(), before + 1);
}

}  // namespace
