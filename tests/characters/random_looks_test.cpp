// Random looks: the weighted draws of the random-definition table and the random look of a
// character, with scripted draws.

#include "looks_fixture.h"

#include "characters/customizer_random_definition.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "engine/core/random.h"

namespace {

using DB::ClothType;
using Item = characters::CustomizerRandomDefinition::SkinItem;

// Answers the queued draws and notes every real-number range asked for.
class RecordingRandom : public engine::ScriptedRandomSource {
  public:
    // The source is handed over to engine::Random, so the ranges go into a vector that belongs to
    // the test and can be read there.
    explicit RecordingRandom(std::vector<std::pair<float, float>>* ranges) : ranges_(ranges) {}
    float range(float minInclusive, float maxInclusive) override {
        ranges_->emplace_back(minInclusive, maxInclusive);
        return ScriptedRandomSource::range(minInclusive, maxInclusive);
    }

  private:
    std::vector<std::pair<float, float>>* ranges_;
};

class RandomLooksTest : public LooksTest {
  protected:
    void SetUp() override {
        LooksTest::SetUp();
        // Rows 1 and 2 name the same skin with different weights, 100 and 40, and the same eyes
        // with 3 and 9, so a test can tell which row counts. Row 3 is the only one for women.
        const std::vector<std::string> header = {
            "id",        "List_skins_id", "sex",        "skin_prob",      "morph__faces_templates",
            "face_prob", "eyes_color",    "eyes_prob",  "body_template",  "body_prob",
            "hair",      "hair_prob",     "hair_color", "hair_color_prob"};
        load(section("List_Npc_Random_Definition", header,
                     {{"1", "skin_m_White", "1", "100", "face_a", "5", "eyes_Blue", "3", "body_a",
                       "1", "hair_m_afro", "1", "hair_red", "1"},
                      {"2", "skin_m_White", "1", "40", "face_b", "5", "eyes_Blue", "9", "", "0", "",
                       "0", "", "0"},
                      {"3", "skin_f_White", "2", "100", "", "0", "eyes_Black", "1", "", "0", "",
                       "0", "", "0"}}) +
             section("List_Morph_Faces_Templates", {"id", "cejas_anchas"},
                     {{"face_a", "10"}, {"face_b", "90"}}) +
             section("List_Morph_Bodies_Templates", {"id", "cintura"}, {{"body_a", "50"}}) +
             section("List_Morph_Templates", {"id", "asian", "african"},
                     {{"etnia_german", "10", "90"}}));
    }

    using ScriptedRandomSource = engine::ScriptedRandomSource;

    // engine::Random owns the source, so the returned reference holds only until the next
    // setSource. Each call starts with an empty queue, which lets a loop script its cases
    // separately.
    ScriptedRandomSource& script() {
        auto source = std::make_unique<engine::ScriptedRandomSource>();
        auto* raw = source.get();
        engine::Random::setSource(std::move(source));
        return *raw;
    }

    // A builder with no rows of its own, not built yet.
    characters::Customizer* blank() {
        engine::GameObject* character = engine::GameObject::create("Character");
        return characters::buildCharacterRig(*character);
    }
};

TEST_F(RandomLooksTest, AWeightedDrawGivesEachOptionItsShare) {
    const std::vector<Item> options = {{"one", 1}, {"two", 2}, {"seven", 7}};
    std::map<std::string, int> wins;
    ScriptedRandomSource& draws = script();
    // The weights add up to 10, and each number from 0 to 9 is drawn exactly once. The wins must
    // therefore equal the weights, and the test needs no statistics.
    for (int r = 0; r < 10; ++r)
        draws.pushInt(r);
    for (int r = 0; r < 10; ++r)
        ++wins[characters::CustomizerRandomDefinition::GetRandomListSkinItem(options, nullptr)];
    EXPECT_EQ(wins, (std::map<std::string, int>{{"one", 1}, {"two", 2}, {"seven", 7}}));
}

TEST_F(RandomLooksTest, TheFirstRowOfASkinOrOptionSetsItsWeight) {
    characters::CustomizerRandomDefinition::Initialize();
    const auto& skins = characters::CustomizerRandomDefinition::allSkins();
    ASSERT_EQ(skins.size(), 2u);
    // Row 1 sets the skin's weight to 100 and the 40 of row 2 is ignored; likewise the eyes keep 3
    // instead of 9. Row 2 still adds its new face, which makes two faces, while its body and hair
    // of weight 0 add nothing.
    EXPECT_EQ(skins[0].prob, 100);
    ASSERT_EQ(skins[0].eyes.size(), 1u);
    EXPECT_EQ(skins[0].eyes[0].prob, 3);
    EXPECT_EQ(skins[0].faces.size(), 2u);
    EXPECT_TRUE(skins[0].bodies.size() == 1 && skins[0].hairs.size() == 1);
    EXPECT_EQ(characters::CustomizerRandomDefinition::maxSkinProb(), 100);
}

TEST_F(RandomLooksTest, UsedFacesAreAvoidedUntilNoneIsLeft) {
    characters::CustomizerRandomDefinition::Initialize();
    ScriptedRandomSource& draws = script();
    draws.pushInt(0);  // face_a of the two
    ASSERT_TRUE(characters::CustomizerRandomDefinition::GetRandomFace("skin_m_White"));
    // No draw is queued for this call: face_a is used, so face_b is the only candidate left.
    auto second = characters::CustomizerRandomDefinition::GetRandomFace("skin_m_White");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->id.str(), "face_b");
    draws.pushInt(0);
    auto third = characters::CustomizerRandomDefinition::GetRandomFace("skin_m_White");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->id.str(), "face_a") << "both used: the draw is over both again";
}

TEST_F(RandomLooksTest, SexOfABioLessCharacterFollowsTheFirstDraw) {
    // 50 and 51 are the two sides of the limit: a first draw up to 50 gives sex 1, a higher one
    // sex 2.
    for (auto [a, sex] : {std::pair{50, 1}, std::pair{51, 2}}) {
        SCOPED_TRACE(a);
        script().pushInt(a);
        characters::Customizer* customizer = blank();
        customizer->GenerateRandomData();
        ASSERT_TRUE(customizer->BioData());
        EXPECT_EQ(customizer->BioData()->sex, sex);
        EXPECT_FALSE(DB::DAO::Character_Bio->getByid(0)) << "a random bio is not saved";
    }
}

TEST_F(RandomLooksTest, OptionalSlotsArePutOnFromADrawOf81) {
    // 80 and 81 sit on either side of the limit. The saved row already has a beard, so a roll of
    // 80 must also clear it, both from the character and from the looks row.
    for (auto [roll, wearing] : {std::pair{80, false}, std::pair{81, true}}) {
        SCOPED_TRACE(roll);
        saveRows(1, {{"FacialHair", "beard_m_basic"}});
        ScriptedRandomSource& draws = script();
        // a, then legs, shoes and torso (no head is drawn: heads have no weight), the beard roll
        for (int value : {0, 0, 0, 0, roll})
            draws.pushInt(value);
        characters::Customizer* customizer = blank();
        customizer->SetBioData(DB::DAO::Character_Bio->getByid(kId));
        customizer->GenerateRandomData();
        EXPECT_EQ(worn(*customizer, ClothType::FacialHair), wearing ? "beard_m_basic" : "");
        EXPECT_EQ(customizer->AspectData()->facialhair.str(), wearing ? "beard_m_basic" : "");
    }
}

TEST_F(RandomLooksTest, MorphsAreDrawnWithinAQuarterOfTheirTemplate) {
    std::vector<std::pair<float, float>> ranges;
    engine::Random::setSource(std::make_unique<RecordingRandom>(&ranges));
    characters::Customizer* customizer = blank();
    auto bio = std::make_shared<DB::CCharacter_Bio>();
    bio->sex = 1;
    customizer->SetBioData(bio);
    customizer->GenerateRandomData();
    // The tone, then asian (10 %) and african (90 %) of the ethnic template, then the face.
    ASSERT_GE(ranges.size(), 4u);
    // A template value is a percentage, and the draw reaches 0.25 to each side of it, cut off at 0
    // and 1. 10 % would span -0.15 to 0.35 and becomes 0 to 0.35; 90 % would span 0.65 to 1.15 and
    // becomes 0.65 to 1.
    EXPECT_EQ(ranges[1], (std::pair{0.0f, 0.35f}));
    EXPECT_EQ(ranges[2], (std::pair{0.65f, 1.0f}));
    EXPECT_EQ(ranges[3], (std::pair{0.0f, 0.35f})) << "face_a's cejas_anchas";
    EXPECT_EQ(customizer->AspectData()->skin.str(), "skin_m_White");
    EXPECT_EQ(customizer->AspectData()->hair.str(), "hair_m_afro");
    // The definition names the colour hair_red, but the looks row stores its hex value, and facial
    // hair takes the same colour as the hair.
    EXPECT_EQ(customizer->AspectData()->hair_color.str(), "8E2F1C");
    EXPECT_EQ(customizer->AspectData()->facehair_color.str(), "8E2F1C");
}

TEST_F(RandomLooksTest, ACharacterWithoutRowsGetsARandomLookOnSetUp) {
    characters::Customizer* customizer = blank();
    // Without a bio, looks or morph row to start from, Init itself has to produce the random look;
    // the test does not call GenerateRandomData.
    customizer->Init(0, nullptr, nullptr, nullptr);
    ASSERT_TRUE(customizer->AspectData());
    for (ClothType slot :
         {ClothType::Hair, ClothType::Head, ClothType::Torso, ClothType::Legs, ClothType::Shoes})
        EXPECT_TRUE(shown(*customizer, slot)) << enumName(slot);
    EXPECT_TRUE(customizer->SkinDB());
}

TEST_F(RandomLooksTest, ASavedBioWithoutLooksGetsRandomLooksSavedUnderItsId) {
    saveRows(2, {});
    // saveRows writes a looks row as well. Deleting it leaves a bio alone, the state this test is
    // about.
    DB::DAO::Character_Aspect->Delete(DB::DAO::Character_Aspect->getByid(kId));
    characters::Customizer* customizer = dress();
    auto looks = DB::DAO::Character_Aspect->getByid(kId);
    ASSERT_TRUE(looks);
    // The pointers are compared, not the contents: the saved row is the very object the customizer
    // works on, so a later change to its looks is a change to that row.
    EXPECT_EQ(looks.get(), customizer->AspectData().get());
    EXPECT_EQ(looks->skin.str(), "skin_f_White");
    EXPECT_EQ(DB::DAO::Character_Aspect_Morph->getByid(kId).get(), customizer->AspectMorph().get());
}

// A bio saved without a sex (0, or out of range) would draw no piece of either: it takes one,
// the same each time for the same id, and the character is dressed.
TEST_F(RandomLooksTest, ABioWithoutASexTakesOneAndIsDressed) {
    for (int sex : {0, 7}) {
        SCOPED_TRACE(sex);
        saveRows(sex, {});
        DB::DAO::Character_Aspect->Delete(DB::DAO::Character_Aspect->getByid(kId));
        characters::Customizer* customizer = dress();
        // The sex comes from the id and not from a draw: an even id gives 1 and an odd one 2. The
        // result is written back to the saved bio, as the next check shows.
        const int expected = kId % 2 == 0 ? 1 : 2;
        EXPECT_EQ(DB::DAO::Character_Bio->getByid(kId)->sex, expected);
        ASSERT_TRUE(customizer->AspectData());
        EXPECT_EQ(customizer->AspectData()->skin.str(),
                  expected == 2 ? "skin_f_White" : "skin_m_White");
        for (ClothType slot : {ClothType::Head, ClothType::Torso, ClothType::Legs})
            EXPECT_TRUE(shown(*customizer, slot)) << enumName(slot);
    }
}

TEST_F(RandomLooksTest, ASkinDrawWithoutCandidateFallsBackToTheFirstBasicSkin) {
    // Only a light skin for men: a threshold above its weight leaves no candidate.
    DB::DAO::createEmpty();
    load(catalogue());
    load(section("List_Npc_Random_Definition", {"id", "List_skins_id", "sex", "skin_prob"},
                 {{"1", "skin_m_Black", "1", "2"}, {"2", "skin_f_White", "2", "100"}}));
    saveRows(1, {});
    ScriptedRandomSource& draws = script();
    // a, legs, shoes, torso, five optional slots left off, then a threshold of 50.
    for (int value : {0, 0, 0, 0, 0, 0, 0, 0, 0, 50})
        draws.pushInt(value);
    characters::Customizer* customizer = blank();
    customizer->SetBioData(DB::DAO::Character_Bio->getByid(kId));
    customizer->GenerateRandomData();
    // The draw leaves the skin column unset. The fallback comes later, when SetClothData resolves
    // the skin row to put on.
    EXPECT_EQ(customizer->AspectData()->skin.str(), "");
    customizer->SetClothData(false);
    ASSERT_TRUE(customizer->SkinDB());
    EXPECT_EQ(customizer->SkinDB()->id.str(), "skin_m_Black");
}

}  // namespace
