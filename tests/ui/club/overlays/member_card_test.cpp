/*
 * Builds a hover card from bare objects, fills it through SetData, opens it and reads back the
 * slider values and the colours of the fill images. SetUp makes a new card with its energy, mood
 * and games bars wired in, and the tests change those bars before filling the card. Expected
 * colours come from the inherited manager, so the checks follow its palette instead of fixed
 * numbers. SetData runs before Open in all three tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "club/house/ceo_team_member.h"
#include "data/catalogs/gamer_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "ui/club/overlays/hover_tooltips.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/screen_fixture.h"

// The member's hover card has no asset: it is built here with its three bars.
namespace {

class MemberCardTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto* object = engine::GameObject::create("GUI_CEO_ContextualInfo");
        card = object->addComponent<ui::UICEONPCTolltipInfo>();
        card->menuBoxTransform =
            engine::Ref<engine::ui::RectTransform>(&engine::ui::rectTransformOf(*object));
        card->energySlider = bar(*object, "Energy");
        card->moodSlider = bar(*object, "Mood");
        card->gamesSlider = bar(*object, "Games");
    }

    // The child Image is needed because fillColour reaches the colour through fillRect; a slider
    // without it would give the tests nothing to read.
    static engine::Ref<engine::ui::Slider> bar(engine::GameObject& parent, const char* name) {
        auto* object = engine::GameObject::create(name);
        object->transform().setParent(&parent.transform(), false);
        auto* slider = object->addComponent<engine::ui::Slider>();
        auto* fill = engine::GameObject::create("Fill");
        fill->transform().setParent(&object->transform(), false);
        fill->addComponent<engine::ui::Image>();
        slider->fillRect =
            engine::Ref<engine::ui::RectTransform>(&engine::ui::rectTransformOf(*fill));
        return engine::Ref<engine::ui::Slider>(slider);
    }

    // Makes a new member and a new gamer row per call, so the moods tried in a loop do not share
    // data.
    house::CEOTeamMember* memberWithMood(float mood) {
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = 1;
        gamer->Mood = mood;
        auto* member = engine::GameObject::create("Member")->addComponent<house::CEOTeamMember>();
        member->GamerDataCEO = gamer;
        return member;
    }

    static engine::Color fillColour(const engine::Ref<engine::ui::Slider>& slider) {
        return slider->fillRect->gameObject().getComponent<engine::ui::Image>()->color;
    }

    // Compares channel by channel with float tolerance, since a blended colour need not match to
    // the last bit.
    static void expectColour(engine::Color actual, engine::Color expected) {
        EXPECT_FLOAT_EQ(actual.r, expected.r);
        EXPECT_FLOAT_EQ(actual.g, expected.g);
        EXPECT_FLOAT_EQ(actual.b, expected.b);
        EXPECT_FLOAT_EQ(actual.a, expected.a);
    }

    ui::UICEONPCTolltipInfo* card = nullptr;
};

TEST_F(MemberCardTest, TheMoodBarShowsTheMembersMoodInItsColour) {
    // With two equal colours the checks below could not tell a good bar from a bad one.
    ASSERT_NE(manager->GetNegativeColor(), manager->GetPositiveColor());
    for (float mood : {0.0f, 30.0f, 100.0f}) {
        SCOPED_TRACE(mood);
        card->SetData(memberWithMood(mood), {});
        card->Open();
        EXPECT_FLOAT_EQ(card->moodSlider->value(), mood);
        EXPECT_FLOAT_EQ(card->moodSlider->maxValue(), 100);
        expectColour(fillColour(card->moodSlider), manager->GetLerpColor(mood));
    }
    // The card still shows the last mood of the loop, 100, so the top of the blend has to be the
    // plain positive colour.
    expectColour(fillColour(card->moodSlider), manager->GetPositiveColor());
}

// The games bar is always empty and in the bad colour, whatever it held before.
TEST_F(MemberCardTest, TheGamesBarIsEmptyInTheNegativeColour) {
    // Starts at 80 of 100, so the zero found later comes from filling the card and not from an
    // untouched slider.
    card->gamesSlider->setRange(0, 100);
    card->gamesSlider->setValueWithoutNotify(80);
    card->SetData(memberWithMood(90), {});
    card->Open();
    EXPECT_FLOAT_EQ(card->gamesSlider->value(), 0);
    EXPECT_FLOAT_EQ(card->gamesSlider->maxValue(), 100);
    expectColour(fillColour(card->gamesSlider), manager->GetNegativeColor());
}

// A card built without its bars, or for no member, opens all the same.
TEST_F(MemberCardTest, MissingBarsOrMemberAreLeftOut) {
    card->moodSlider = nullptr;
    card->gamesSlider = nullptr;
    card->SetData(nullptr, {});
    card->Open();
    EXPECT_TRUE(card->gameObject().activeSelf());
    // The energy bar is still wired in, so it shows what a null member gives: the negative colour.
    expectColour(fillColour(card->energySlider), manager->GetNegativeColor());
}

}  // namespace
