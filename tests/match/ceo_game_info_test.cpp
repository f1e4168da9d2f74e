// The match vocabulary of the screens.

#include <filesystem>

#include "engine/core/resources.h"
#include "match/ceo_game_info.h"
#include "match/match_fixture.h"

namespace {

// Checks the lookups that turn match values into what the screens show: levels, lanes, sprites and
// short texts. The cases here pin the edges of the levels, where each upper bound belongs to the
// lower level: 30 is still very difficult and 30.01 difficult, 70 is easy and 70.01 very easy.
// Later tests look at the values for unknown input and at the sheet files on disk.
TEST(CEOGameInfoTest, MatchPreparationLevelsByWinChance) {
    using P = match::CEOGameInfo::MatchPreparationType;
    struct Case {
        float chance;
        P level;
    } cases[] = {{30, P::VERY_DIFFICULT_MATCH}, {30.01f, P::DIFFICULT_MATCH},
                 {40, P::DIFFICULT_MATCH},      {60, P::EVEN_MATCH},
                 {70, P::EASY_MATCH},           {70.01f, P::VERY_EASY_MATCH}};
    for (const auto& c : cases)
        EXPECT_EQ(match::CEOGameInfo::calculeMatchPreparation(c.chance), c.level) << c.chance;
}

TEST(CEOGameInfoTest, LanesPositionsAndSprites) {
    DB::CCeo_List_Heroes hero;
    hero.id = 7;
    hero.Mid = 1;
    // With both positions set, Mid decides; Jungler alone would point to the dragon lane.
    hero.Jungler = 1;
    EXPECT_EQ(match::CEOGameInfo::getHeroLane(hero), match::LaneFight::MID_LANE);
    // The id is padded to two digits, so 7 becomes 07 while 12 stays as it is.
    EXPECT_EQ(match::CEOGameInfo::GetHeroSprite(hero, true).sheet.path,
              "HeroIcons/_ui_sprite_hero_07");
    EXPECT_EQ(match::CEOGameInfo::GetHeroSprite(hero, true).index, 1);
    hero.id = 12;
    EXPECT_EQ(match::CEOGameInfo::GetHeroSprite(hero, false).sheet.path,
              "HeroIcons/_ui_sprite_hero_12");
    EXPECT_EQ(match::CEOGameInfo::getPositionLane(DB::CEOPosition::None),
              match::LaneFight::BOTTOM_LANE);
    EXPECT_EQ(match::CEOGameInfo::getPositionsForLane(match::LaneFight::DRAGON_LANE),
              std::vector<DB::CEOPosition>{DB::CEOPosition::Jungler});
    // Positions run from 1 to 5, so 6 yields an empty sprite path instead of a wrong icon.
    EXPECT_TRUE(match::CEOGameInfo::GetPositionSprite(6).path.empty());

    engine::LogCapture log;
    // 7 names no lane. The lookup falls back to the top lane's icon and logs the number, so a bad
    // value shows in the log.
    EXPECT_EQ(match::CEOGameInfo::getLaneIcon(static_cast<match::LaneFight>(7)),
              match::CEOGameInfo::getLaneIcon(match::LaneFight::TOP_LANE));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "NO HAY LANE: 7"));
}

// A sheet the screens name but the game does not ship is drawn as a white square.
TEST(CEOGameInfoTest, TheUnknownHeroAndEveryHeroHaveTheirSheet) {
    // Sheet paths carry no extension, so it is added before looking under the resource root.
    auto shipped = [](const match::SheetSprite& sprite) {
        return std::filesystem::exists(engine::Resources::root() / (sprite.sheet.path + ".png"));
    };
    EXPECT_TRUE(shipped(match::CEOGameInfo::GetUnknownHeroSprite(true)));
    DB::CCeo_List_Heroes hero;
    // Only the id changes from pass to pass, and a failure prints the id whose sheet is absent.
    for (int id = 1; id <= 50; ++id) {
        hero.id = id;
        EXPECT_TRUE(shipped(match::CEOGameInfo::GetHeroSprite(hero, true))) << id;
    }
}

TEST_F(MatchTest, HeroValuesShowInTheirShortestForm) {
    setTexts({{"_ui_common_hero_attack_short", "AT"},
              {"_ui_common_hero_defense_short", "DF"},
              {"_ui_common_hero_support_short", "NA"},
              {"_ui_common_hero_protection_short", "ND"}});
    DB::CCeo_List_Heroes hero;
    hero.attack = 12;
    // Takes in the forms a number can have: 12 shows no decimals, 12.5 keeps its half, -3 its
    // sign, and 0 is written out.
    hero.defense = 12.5f;
    hero.nexus_attack = -3;
    hero.nexus_defense = 0;
    EXPECT_EQ(match::CEOGameInfo::getHeroSkillsStringShort(hero), "AT12 / DF12.5 / NA-3 / ND0");
}

}  // namespace
