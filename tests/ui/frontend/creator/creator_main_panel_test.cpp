/*
 * Checks how the creator's main panel keeps a character's morph type in step with its sex. One
 * test calls adjustMorphTypeForSex on plain bio rows, against a country and an ethnicity row that
 * it saves first. The other presses the sex buttons of an open creator and reads the outcome from
 * the customizer and the panel's skin boxes.
 */
#include "ui/frontend/creator/creator_main_panel.h"

#include <gtest/gtest.h>

#include "character_creator_fixture.h"
#include "data/characters/conference_morph_templates.h"
#include "data/world/countries.h"
#include "engine/ui/slider.h"
#include "ui/frontend/creator/creator_morph_panels.h"

namespace {

using CreatorMainPanelTest = CreatorTest;

TEST_F(CreatorMainPanelTest, TheMorphTypeFollowsTheSexAndFallsBackOnTheCountrysEthnicity) {
    auto country = std::make_shared<DB::CCeo_List_Countries>();
    country->id = 5;
    // The same text must stand in the ethnicity row's conference_id, as it is the link from the
    // country to its ethnicity.
    country->raza = DB::DbString("conf_north");
    DB::DAO::Ceo_List_Countries->save(country, false);
    auto ethnicity = std::make_shared<DB::CCeo_List_Conference_MorphTemplates>();
    ethnicity->id = 1;
    ethnicity->conference_id = DB::DbString("conf_north");
    ethnicity->german = 1;
    DB::DAO::Ceo_List_Conference_MorphTemplates->save(ethnicity, false);

    // The first three cases add "_f", leave it single and take it off. "etnia_chinito" matches no
    // skin, so country 5 leads through "conf_north" to the row with german at 1 and gives
    // "etnia_german", with "_f" for a woman. No row is saved for country 9, so the text stays as
    // it was.
    struct Case {
        std::string start;
        bool female;
        int country;
        std::string expected;
    };
    // The catalogue's only skin has the morph type "etnia_german".
    for (const Case& c : {Case{"etnia_german", true, 0, "etnia_german_f"},
                          Case{"etnia_german_f", true, 0, "etnia_german_f"},
                          Case{"etnia_german_f", false, 0, "etnia_german"},
                          Case{"etnia_chinito", false, 5, "etnia_german"},
                          Case{"etnia_chinito", true, 5, "etnia_german_f"},
                          Case{"etnia_chinito", false, 9, "etnia_chinito"}}) {
        DB::CCharacter_Bio bio;
        bio.morphType = DB::DbString(c.start);
        bio.id_Country = c.country;
        ui::adjustMorphTypeForSex(bio, c.female);
        EXPECT_EQ(bio.morphType.str(), c.expected) << c.start << " female " << c.female;
    }
}

TEST_F(CreatorMainPanelTest, FemaleThenMaleLeavesAMaleMorphTypeAndTheSkinsOfTheSex) {
    characters::Customizer* customizer = dress({});
    customizer->BioData()->morphType = DB::DbString("etnia_german");
    ui::UICharacterCreator* creator = openCreator();
    ASSERT_TRUE(creator);
    auto* main = dynamic_cast<ui::UICharacterCreatorPanelMain*>(creator->genderPanel.get());
    ASSERT_TRUE(main);
    EXPECT_FLOAT_EQ(main->colorSlider->value(), main->colorSlider->maxValue() / 2);
    ASSERT_EQ(main->etniaboxes.size(), 1u);
    EXPECT_TRUE(main->etniaboxes.front()->hasToChangeMorphs);

    press(main->femaleButton);
    // The second press must change nothing, least of all add another "_f".
    press(main->femaleButton);
    EXPECT_EQ(customizer->GetSex(), 2);
    EXPECT_EQ(customizer->BioData()->morphType.str(), "etnia_german_f");
    // The catalogue has no woman's skin.
    EXPECT_TRUE(main->etniaboxes.empty());
    press(main->maleButton);
    EXPECT_EQ(customizer->GetSex(), 1);
    EXPECT_EQ(customizer->BioData()->morphType.str(), "etnia_german");
    EXPECT_EQ(main->etniaboxes.size(), 1u);
}

}  // namespace
