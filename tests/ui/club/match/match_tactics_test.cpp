// The tactics chooser and its stat bars in a fixture club: the coach's unlocked tactics, the
// selection saved as the club's tactic and handed back on hiding, the stats of a tactic's
// ranked priorities.

#include "ui/club/match/match_tactics.h"

#include "data/catalogs/tactic_catalogs.h"
#include "data/club/staff_state.h"
#include "data/club/team_data.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match_view_fixture.h"
#include "ui/club/match/match_tactics_layouts.h"
#include "ui/framework/interface_colors.h"
#include "ui/framework/widgets/tactic_box.h"

namespace {

using match::TacticSkillType;

// Gives the tests short helpers that write the rows the chooser reads: tactics, the coach and the
// tactic priorities. The rows have to be saved before FillData, which builds the cards from them.
class MatchTacticsTest : public MatchViewTest {
  protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        nameSides();
    }

    // Ids run from 1 without gaps, so the card at index i belongs to tactic i + 1.
    static void tactics(int count) {
        for (int id = 1; id <= count; ++id)
            tactic(id, TacticSkillType::SPIKED_TURRETS, TacticSkillType::INITIATIVE_UP);
    }

    static void coach(float quality) {
        auto row = std::make_shared<DB::CCeo_Staff_State>();
        row->id = 1;
        row->id_team = 1;
        row->type = DB::DbString("Coach");
        row->quality = quality;
        DB::DAO::Ceo_Staff_State->save(row, false);
    }

    // Only the hero attack is set, which keeps the other stats out of the sums.
    static void priority(int id, int heroAttack) {
        auto row = std::make_shared<DB::CCeo_List_Tactic_Priorities>();
        row->id = id;
        row->hero_attack = heroAttack;
        DB::DAO::Ceo_List_Tactic_Priorities->save(row, false);
    }

    static engine::Color colour(const char* key) {
        return ui::ColorHolderAsset::interfaceColors()->GetColor(key);
    }
};

// Four tactics are open without a coach, and each full twenty points of his quality add one: 59
// gives 4 + 2 = 6 and 60 gives 4 + 3 = 7. The result never exceeds the number of tactics, so 60
// with five tactics gives 5, and no coach with three gives 3.
TEST_F(MatchTacticsTest, TheCoachUnlocksOneTacticPerTwentyPointsOverFour) {
    struct Case {
        int tacticCount;
        float quality;  // below 0: no coach
        int unlocked;
    } cases[] = {{8, -1, 4}, {8, 59, 6}, {8, 60, 7}, {5, 60, 5}, {3, -1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tacticCount) + " tactics, quality " +
                     std::to_string(c.quality));
        // Both tables are emptied first, or the tactics and the coach of the case before would
        // still count.
        DB::DAO::Ceo_Tactics_Qor->clear();
        DB::DAO::Ceo_Staff_State->clear();
        tactics(c.tacticCount);
        if (c.quality >= 0) coach(c.quality);
        EXPECT_EQ(ui::unlockedTactics(c.tacticCount), c.unlocked);
    }

    // The chooser's cards past the unlocked ones cannot be clicked.
    auto& chooser = layout::buildMatchTactics(*canvas);
    chooser.FillData();
    // The last case above left three tactics and no coach in the tables.
    ASSERT_EQ(chooser.boxList.size(), 3u);
    DB::DAO::Ceo_Tactics_Qor->clear();
    tactics(8);
    DB::DAO::Ceo_Staff_State->clear();
    coach(59);
    // A new chooser is needed for the eight tactics, as one that has been filled does not build
    // its cards again.
    auto& another = layout::buildMatchTactics(*canvas);
    another.FillData();
    ASSERT_EQ(another.boxList.size(), 8u);
    // Quality 59 opens six of the eight, so the cards at index 0 to 5 can be clicked and those at
    // 6 and 7 cannot.
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(another.boxList[i]->tacticButton->interactable(), i < 6) << i;
}

// Saving and handing back are separate steps: a click on a card writes the club's row at once,
// while the callback is checked only after the accept button has closed the chooser.
TEST_F(MatchTacticsTest, ASelectionIsSavedAtOnceAndHandedBackOnHiding) {
    tactics(3);
    // This is the row held by the table, so what the chooser saves can be read through the same
    // pointer.
    auto club = DB::DAO::Ceo_Team_Data->getByid(1);
    // With 0 saved, the chooser has to fall back to the first tactic and store that choice too.
    club->tacticId = 0;
    auto& chooser = layout::buildMatchTactics(*canvas);
    DB::CCeo_Tactics_QorPtr handed;
    chooser.SetCallback([&](DB::CCeo_Tactics_QorPtr tactic) { handed = std::move(tactic); });
    chooser.FillData();
    // Nothing saved: the first tactic, stored.
    EXPECT_EQ(chooser.selectedTactic->id, 1);
    EXPECT_EQ(club->tacticId, 1);
    EXPECT_TRUE(chooser.boxList[0]->selectedImage->gameObject().activeSelf());

    // The card at index 2 is tactic 3; the mark must leave the first card, so that only one is
    // shown as selected.
    chooser.boxList[2]->tacticButton->onClick.invoke();
    EXPECT_EQ(club->tacticId, 3);
    EXPECT_FALSE(chooser.boxList[0]->selectedImage->gameObject().activeSelf());
    EXPECT_TRUE(chooser.boxList[2]->selectedImage->gameObject().activeSelf());
    // A second fill builds nothing again.
    chooser.FillData();
    EXPECT_EQ(chooser.boxList.size(), 3u);
    chooser.acceptButton->onClick.invoke();
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->id, 3);
    EXPECT_FALSE(chooser.gameObject().activeSelf());
}

// Hero attacks of 10 and 5 would add up to 15 unweighted, but the bar reads 14, so the lower rank
// counts for less. The third and fourth priorities have no hero attack and add nothing.
TEST_F(MatchTacticsTest, StatsWeighThePrioritiesByRankAndShowTheirSign) {
    priority(11, 10);
    priority(12, 5);
    priority(13, 0);
    priority(14, 0);
    auto shown = tactic(1, TacticSkillType::SPIKED_TURRETS, TacticSkillType::INITIATIVE_UP);
    shown->priority_01 = 11;
    shown->priority_02 = 12;
    shown->priority_03 = 13;
    shown->priority_04 = 14;
    auto& chooser = layout::buildMatchTactics(*canvas);
    chooser.FillData();
    ASSERT_EQ(chooser.statsBarBoxes.size(), 5u);
    auto& heroAttack = *chooser.statsBarBoxes[1];
    EXPECT_EQ(heroAttack.valueText->shownText(), "+14");
    EXPECT_EQ(heroAttack.valueText->color, colour("positive_result"));
    EXPECT_FLOAT_EQ(heroAttack.valueSlider->value(), 14);
    // Each bar has a range of its own: this one ends at 50, the first at 20.
    EXPECT_FLOAT_EQ(heroAttack.valueSlider->maxValue(), 50);
    EXPECT_FLOAT_EQ(chooser.statsBarBoxes[0]->valueSlider->maxValue(), 20);

    struct Case {
        float value;
        const char* text;
        engine::Color color;
    } cases[] = {{0, "0", engine::Color::white()}, {-3, "-3", colour("negative_result")}};
    for (const auto& c : cases) {
        // The bar is filled directly, so these values need no tactic or priorities that add up to
        // them.
        heroAttack.Init(c.value, 50);
        EXPECT_EQ(heroAttack.valueText->shownText(), c.text);
        EXPECT_EQ(heroAttack.valueText->color, c.color);
    }
}

}  // namespace
