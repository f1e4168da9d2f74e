// The queries of the initial tables and the country list, the initial teams' looks, and the
// random biography's face type and licence rule.

#include <gtest/gtest.h>

#include "data/characters/character_bio.h"
#include "data/characters/character_customizer_helper.h"
#include "data/characters/conference_morph_templates.h"
#include "world_fixture.h"

using namespace DB;

// Checks the lookups over the initial tables by loading small tab-separated texts and reading the
// rows back through the DAOs. Each test starts from the four countries loaded in the set-up, and
// two of them load teams or morph templates on top. Sprites, logos and shirts go through the
// fixture's look object, which lists the assets that exist and keeps the render requests, so a
// test can answer one by hand and see what arrives at once and what arrives later.
class WorldQueriesTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The counts and id lists of the tests rest on these rows: ids in table order, two rows in
        // west_europe, and Morocco alone under Global.
        load("###Ceo_List_Countries\nid\tname\tconference_id\tdefault_names\traza\t\n" +
             row({"1", "Spain", "west_europe", "2", "south"}) +
             row({"2", "France", "west_europe", "3", "west"}) +
             row({"3", "Japan", "asia_oceania", "12", "east"}) +
             row({"4", "Morocco", "Global", "3", "south"}) + "\n");
    }
};

TEST_F(WorldQueriesTest, FillDataFiltersOrdersShufflesAndCutsAsAsked) {
    // Drops Japan, which leaves 1, 2 and 4 in table order.
    auto westOrGlobal = [](const CCeo_List_Countries& c) { return c.id != 3; };
    // Compares b with a, so the greater name comes first: Spain (1), Morocco (4), France (2).
    auto byNameDescending = [](const CCeo_List_Countries& a, const CCeo_List_Countries& b) {
        return b.name.str().compare(a.name.str());
    };
    struct Case {
        const char* name;
        CCeo_List_CountriesDAO::Predicate pred;
        CCeo_List_CountriesDAO::Comparison comp;
        int limit;
        std::vector<int> ids;
    };
    // Limit 1 cuts only when there is a predicate and no comparison: it then gives the first
    // match. With a comparison, or without a predicate, 1 gives the whole list. Zero and negative
    // limits do not cut either.
    const Case cases[] = {
        {"everything, limit 1 does not cut", nullptr, nullptr, 1, {1, 2, 3, 4}},
        {"first match only", westOrGlobal, nullptr, 1, {1}},
        {"sorted, not cut", westOrGlobal, byNameDescending, 1, {1, 4, 2}},
        {"cut to two", westOrGlobal, nullptr, 2, {1, 2}},
        {"limit 0 keeps all", westOrGlobal, nullptr, 0, {1, 2, 4}},
        {"limit -3 keeps all", nullptr, nullptr, -3, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        std::vector<int> ids;
        for (const auto& row : DAO::Ceo_List_Countries->FillData(c.pred, c.comp, c.limit, false))
            ids.push_back(row->id);
        EXPECT_EQ(ids, c.ids) << c.name;
    }
    // With the shuffle on, the order cannot be foretold, so only the size is checked.
    auto three = DAO::Ceo_List_Countries->FillData(westOrGlobal, nullptr, 3, true);
    EXPECT_EQ(three.size(), 3u);
    // Only three rows pass the predicate, so a limit of 5 gives three and is no error.
    auto fewer = DAO::Ceo_List_Countries->FillData(westOrGlobal, nullptr, 5, true);
    EXPECT_EQ(fewer.size(), 3u);
}

TEST_F(WorldQueriesTest, ConferencesMatchExactly) {
    struct Case {
        const char* conference;
        size_t count;
    };
    // The match is case-sensitive, and Global is a value like the others: Morocco is not added to
    // west_europe, which stays at 2. An empty or unknown conference gives an empty list.
    for (const auto& c : {Case{"west_europe", 2}, Case{"Global", 1}, Case{"global", 0}, Case{"", 0},
                          Case{"america", 0}})
        EXPECT_EQ(DAO::Ceo_List_Countries->fillByconference_id(c.conference).size(), c.count)
            << c.conference;
}

TEST_F(WorldQueriesTest, FlagsNamesLogosAndShirtsOfTheInitialTeams) {
    look->existing = {"Countries/Japan", "kyn_Team_Icons/icon_2", "Torso/tshirt_team/torso_f_team",
                      "Torso/torso_m_tshirt_abc"};
    EXPECT_EQ(CCeo_List_CountriesDAO::GetCountrySprite(3)->path, "Countries/Japan");
    // Country 9 has no row, while country 1 has a row but no sprite in the list above; both end in
    // null.
    EXPECT_FALSE(CCeo_List_CountriesDAO::GetCountrySprite(9));
    EXPECT_FALSE(CCeo_List_CountriesDAO::GetCountrySprite(1));  // no flag sprite

    // Only team 2 is licensed, so it alone shows its own name; teams 1 and 3 show the invented
    // one.
    load(worldText({{1, 50, false}, {2, 50, true}, {3, 50, false}}, 0));
    auto one = DAO::Ceo_List_Init_Teams_Data->getByid(1);
    auto two = DAO::Ceo_List_Init_Teams_Data->getByid(2);
    auto three = DAO::Ceo_List_Init_Teams_Data->getByid(3);
    EXPECT_EQ(CCeo_List_Init_Teams_DataDAO::getName(*one), "Invented 1");
    EXPECT_EQ(CCeo_List_Init_Teams_DataDAO::getName(*two), "Own 2");
    EXPECT_EQ(DAO::Ceo_List_Init_Teams_Data->fillByreal_licence(1).size(), 1u);
    EXPECT_EQ(DAO::Ceo_List_Init_Teams_Data->fillByreal_licence(0).size(), 2u);

    // Unlicensed with a shirt design: the rendered logo; licensed: the icon sprite at once.
    std::vector<std::string> delivered;
    // Writes a null sprite down as "none", so that a delivery without a sprite differs from no
    // delivery.
    auto callback = [&](int, LeagueSpritePtr sprite) {
        delivered.push_back(sprite ? sprite->path : "none");
    };
    CCeo_List_Init_Teams_DataDAO::getTeamIcon(*one, callback);
    // The request for team 1 is only recorded and never answered here, which is why its logo is
    // absent from the delivered list.
    EXPECT_EQ(look->logoRequests, std::vector<int>{1});
    CCeo_List_Init_Teams_DataDAO::getTeamIcon(*two, callback);
    // Without a shirt design there is nothing to render for the unlicensed team 3, so its callback
    // gets null at once.
    DAO::Ceo_List_Init_Teams_Customize_Data->getByid(3)->tshirt_team = 0;
    CCeo_List_Init_Teams_DataDAO::getTeamIcon(*three, callback);
    // A null callback is allowed and adds nothing to the list.
    CCeo_List_Init_Teams_DataDAO::getTeamIcon(*three, nullptr);
    EXPECT_EQ(delivered, (std::vector<std::string>{"kyn_Team_Icons/icon_2", "none"}));

    // The generic shirt for a woman, a named one for a man; the rendered shirt for team 1.
    auto generic = CCeo_List_Init_Teams_DataDAO::getShirtTeamMaterial(*one, 2);
    ASSERT_TRUE(generic);
    EXPECT_EQ(generic->path, "Torso/tshirt_team/torso_f_team");
    ASSERT_EQ(look->pendingShirts.size(), 1u);
    // The material is handed out before its texture is ready. Answering the request later sets the
    // texture on that same object, so the caller needs no second call.
    look->pendingShirts[0].second(1, std::make_shared<LeagueTexture>(LeagueTexture{"shirt1"}));
    EXPECT_EQ(generic->mainTexture->path, "shirt1");
    // A set torso_material becomes the end of the path: sex 1 and "abc" give torso_m_tshirt_abc.
    two->torso_material = DbString("abc");
    auto named = CCeo_List_Init_Teams_DataDAO::getShirtTeamMaterial(*two, 1);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->path, "Torso/torso_m_tshirt_abc");
    EXPECT_EQ(look->pendingShirts.size(), 1u);  // licensed: no rendered shirt
    // A name without an asset gives null and an error with the full path, not the generic shirt.
    two->torso_material = DbString("xyz");
    engine::LogCapture capture;
    EXPECT_FALSE(CCeo_List_Init_Teams_DataDAO::getShirtTeamMaterial(*two, 1));
    EXPECT_TRUE(capture.contains(engine::LogLevel::Error,
                                 "team Own 2 has no tshirt material: Torso/torso_m_tshirt_xyz"));

    auto& members = *DAO::Ceo_List_Init_team_members;
    EXPECT_EQ(members.fillByid_team(2).size(), 5u);
    EXPECT_EQ(members.getByid_gamer(gamerOf(2, 3))->id_team, 2);
    EXPECT_FALSE(members.getByid_gamer(77));
}

TEST_F(WorldQueriesTest, FaceTypesFollowTheRegionWeightsAndLicensedGamersKeepTheirBiography) {
    load(
        "###Ceo_List_Conference_MorphTemplates\nid\tconference_id\tlatin\tgerman\tafricane\t"
        "chinito\tarabe\t\n" +
        row({"1", "none", "0", "0", "0", "0", "0"}) + row({"2", "afr", "0", "0", "1", "0", "0"}) +
        row({"3", "west", "0", "5", "0", "0", "0"}) + "\n");
    // Weights that are all zero fall back to latin, but an unknown conference gives an empty
    // string. The row "afr" has its whole weight in one column, so the draw cannot change its
    // result.
    EXPECT_EQ(DB::CharacterCustomizerHelper::GetMorphType("none"), "etnia_latin");
    EXPECT_EQ(DB::CharacterCustomizerHelper::GetMorphType("afr"), "etnia_africane");
    EXPECT_EQ(DB::CharacterCustomizerHelper::GetMorphType("missing"), "");

    // A woman from France (region "west", only german weight): "etnia_german_f".
    random->pushFloat(0);  // the sex draw: 0 < 25
    // A null biography asks for a new one; the 2 is the country id, and 25 is the bound the sex
    // draw must stay under to give a woman.
    auto bio = DB::CharacterCustomizerHelper::GenerateRandomBio(nullptr, 2, 25);
    EXPECT_EQ(bio->sex, 2);
    EXPECT_EQ(bio->id_Country, 2);
    EXPECT_EQ(bio->morphType, "etnia_german_f");
    EXPECT_EQ(bio->voiceType, "None");
    // The birthday is write-only: read it from the written line (the 7th cell).
    std::string line = bio->formatData();
    int birthday = parseint(splitCells(line)[6]);
    EXPECT_GE(birthday, 20);
    EXPECT_LT(birthday, 350);

    load(worldText({{2, 50, true}, {3, 50, false}}, 0));
    auto licensed = DAO::Character_Bio->getByid(gamerOf(2, 1));
    auto unlicensed = DAO::Character_Bio->getByid(gamerOf(3, 1));
    // Both gamers take the same call. Only the unlicensed one gets the voice type "None", the mark
    // that its biography was generated.
    DB::CharacterCustomizerHelper::GenerateRandomBio(licensed, -1, 25);
    DB::CharacterCustomizerHelper::GenerateRandomBio(unlicensed, -1, 25);
    EXPECT_EQ(licensed->Name, "Gamer" + std::to_string(gamerOf(2, 1)));
    EXPECT_EQ(licensed->voiceType.str(), "");
    EXPECT_EQ(unlicensed->voiceType, "None");
}
