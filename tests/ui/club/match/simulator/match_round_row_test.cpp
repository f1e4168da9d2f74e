// The round row's looks, results and stepwise nexus life.

#include "ui/club/match/simulator/match_round_row.h"
#include "../match_view_fixture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/match_records.h"

namespace {

// The row is put together by hand instead of from a layout: part() and look() make the child
// objects, and SetUp assigns them to the row's references. The tests then call the row's methods
// directly and read the texts, marks and gauges.
class MatchRoundRowTest : public MatchViewTest {
  protected:
    // Makes a child of the row with one component W and returns a reference to that component,
    // ready to be assigned to a field of the row.
    template <class W>
    engine::Ref<W> part(const char* name) {
        auto* object = engine::GameObject::create(name);
        object->transform().setParent(&row->gameObject().transform());
        return engine::Ref<W>(object->addComponent<W>());
    }
    // The states and the attack effect are only switched on and off, so a bare object without a
    // component is enough for them.
    engine::Ref<engine::GameObject> look(const char* name) {
        auto* object = engine::GameObject::create(name);
        object->transform().setParent(&row->gameObject().transform());
        return engine::Ref<engine::GameObject>(object);
    }
    void SetUp() override {
        MatchViewTest::SetUp();
        text("_ui_common_victory", "Victory");
        text("_ui_common_defeat", "Defeat");
        row = engine::GameObject::create("Round Row")->addComponent<ui::UICEOMatchSimulatorRound>();
        row->gameObject().transform().setParent(&canvas->transform());
        row->statusRoundText = part<engine::ui::Text>("Status");
        for (auto* side : {&row->left, &row->right}) {
            side->killsText = part<engine::ui::Text>("Kills");
            side->nexusHealthText = part<engine::ui::Text>("Nexus");
            side->damageText = part<engine::ui::Text>("Damage");
            side->nexusImage = part<engine::ui::Image>("Nexus Image");
            side->nexusSlider = part<engine::ui::Slider>("Gauge");
            side->attackEffect = look("Attack");
            // The effect starts hidden, so that seeing it later proves that a hit turned it on.
            side->attackEffect->setActive(false);
        }
        row->nextState = look("Next");
        row->currentState = look("Current");
        row->finishedState = look("Finished");
        row->selectTacticButton = part<engine::ui::Button>("Select Tactic");
    }
    ui::UICEOMatchSimulatorRound* row = nullptr;
};

TEST_F(MatchRoundRowTest, AWonRoundShowsVictoryBothNexusLivesAndGreysTheRivals) {
    setBalance({{"gb_Match_Damage_Nexus_Life", "40"}});
    match::MatchRoundResult result;
    result.myTeamWin = true;
    result.myNexusHP = 25;
    // A life below zero is shown as 0, so -3 reads "0/40".
    result.rivalNexusHP = -3;
    result.myKills = 7;
    result.rivalKills = 2;
    row->setRoundResults(result);
    EXPECT_TRUE(active(row->finishedState));
    EXPECT_FALSE(active(row->currentState));
    EXPECT_EQ(shown(row->statusRoundText), "Victory");
    EXPECT_EQ(shown(row->left.nexusHealthText), "25/40");
    EXPECT_EQ(shown(row->right.nexusHealthText), "0/40");
    EXPECT_EQ(shown(row->left.killsText), "7");
    EXPECT_EQ(shown(row->right.killsText), "2");
    EXPECT_NE(row->right.nexusImage->color, row->left.nexusImage->color);
}

TEST_F(MatchRoundRowTest, TheNexusLifeFollowsItsHitStepwiseAndTheEffectsHideLater) {
    // setRoundResults is not called in this test, so the greatest life behind the "/40" is set by
    // hand.
    row->maxLife = 40;
    // The range comes before the value, so that 40 already lies within it when it is set.
    row->left.nexusSlider->setRange(0, 40);
    row->left.nexusSlider->setValue(40);
    // Of 40 lives 8.3 are lost and 31.7 are left. The texts cut off the fraction: the life reads
    // 31, where rounding would give 32, and the damage reads -8. The slider keeps the exact 31.7.
    row->refreshMyNexusHP(31.7f, 8.3f);
    EXPECT_EQ(shown(row->left.damageText), "-8");
    EXPECT_FALSE(active(row->left.attackEffect));
    // The hit is shown in two stages: first the life text and the effect, with the gauge still at
    // 40, and after seven more frames the gauge.
    frames(7);
    EXPECT_EQ(shown(row->left.nexusHealthText), "31/40");
    EXPECT_TRUE(active(row->left.attackEffect));
    EXPECT_FLOAT_EQ(row->left.nexusSlider->value(), 40);
    frames(7);
    EXPECT_FLOAT_EQ(row->left.nexusSlider->value(), 31.7f);
    row->disableDmgGOs();
    // The effect hides some time after the call and not at once: it is still on after 90 frames
    // and gone by 100.
    frames(90);
    EXPECT_TRUE(active(row->left.attackEffect));
    frames(10);
    EXPECT_FALSE(active(row->left.attackEffect));
}

TEST_F(MatchRoundRowTest, TheCurrentRowOpensTheTacticChoiceOnceHoweverOftenSetUp) {
    int opened = 0;
    row->setCurrent([&] { ++opened; });
    // The second call has to replace the first handler; if both stayed, one press would count 2.
    row->setCurrent([&] { ++opened; });
    EXPECT_TRUE(active(row->currentState));
    EXPECT_FALSE(active(row->nextState));
    row->selectTacticButton->onClick.invoke();
    EXPECT_EQ(opened, 1);
    row->setNextRound();
    EXPECT_TRUE(active(row->nextState));
}

}  // namespace
