// The tactic skill strip: status at set-up from both sides' skills, skills fired by its own
// side, the turn-start rules of the towers, used-up icons and the dragon tag.

#include "../match_view_fixture.h"
#include "base/events/event_manager.h"

namespace {

using match::LaneFight;
using match::TacticSkillType;
using Status = ui::UICEOMatchSimulatorExtendedSetTacticItem::Status;
using Strip = ui::UICEOMatchSimulatorExtendedSetTactic;

// Builds the club's strip from two tactics and then reaches it only through events. The round is
// kept in the fixture because the helpers change it and send it along, so stripOf must run before
// them.
class TacticStripTest : public MatchViewTest {
  protected:
    // The club plays tactic 1 with `first` and `second`, the rival tactic 2 with its two.
    Strip& stripOf(TacticSkillType first, TacticSkillType second, TacticSkillType rivalFirst,
                   TacticSkillType rivalSecond) {
        r = tacticRound(tactic(1, first, second), tactic(2, rivalFirst, rivalSecond));
        return *panelFor(r, true).extendedSetTactic;
    }
    // Changes only the tower lives in the round. The strip learns of it at the next turnStart, so
    // a test has to call both.
    void fellTowers(std::initializer_list<LaneFight> lanes) {
        for (LaneFight lane : lanes)
            r->myTowersHP[lane] = 0;
    }
    // Sends the round the fixture holds, from which the strip works out the status of its tower
    // skills.
    void turnStart() {
        core::GameMode_EventManager::TriggerEvent(match::CEOMatchTurnPassedEvent(r));
    }
    // The team has to be the strip's own id, 1 for the club, to have an effect. The phase is the
    // same in every call, as these tests do not depend on it.
    static void fire(int team, TacticSkillType skill, bool activeNextTurn, bool usedUp) {
        core::GameMode_EventManager::TriggerEvent(match::CEOMatchTacticSkillUsedEvent(
            team, skill, match::CEOMatchLogPhaseType::BUILDING_DAMAGE, activeNextTurn, usedUp));
    }
    match::MatchRoundResultPtr r;
};

TEST_F(TacticStripTest, SpikedTurretsAgainstCounterSpikesStartStruckThroughAndStaySo) {
    tacticSkill(TacticSkillType::SPIKED_TURRETS, 1);
    // The description is looked up under the locale plus "_effect_desc", which gives the key
    // registered on the next line. Both must exist before stripOf builds the lines.
    DB::DAO::Ceo_List_Tacticals_Skills->getByid(7)->locale = DB::DbString("_tactic_skill_7");
    text("_tactic_skill_7_effect_desc", "Spikes hurt");
    Strip& strip = stripOf(TacticSkillType::SPIKED_TURRETS, TacticSkillType::INITIATIVE_UP,
                           TacticSkillType::COUNTER_SPIKES, TacticSkillType::NONE);
    auto* spikes = strip.item(TacticSkillType::SPIKED_TURRETS);
    ASSERT_NE(spikes, nullptr);
    EXPECT_EQ(spikes->status, Status::COUNTERED);
    EXPECT_EQ(spikes->effectText->color, spikes->counteredColor);
    auto spans = spikes->effectText->spans();
    ASSERT_FALSE(spans.empty());
    // The line is struck through by the style of its text span, so shownText still returns the
    // plain words without any marks.
    EXPECT_TRUE(spans.front().strikethrough);
    EXPECT_EQ(spikes->effectText->shownText(), "Spikes hurt");
    EXPECT_EQ(strip.item(TacticSkillType::INITIATIVE_UP)->status, Status::ACTIVE);

    // With every tower down the turn-start rules run as well, and they must not lift a countered
    // skill out of its state.
    fellTowers({LaneFight::TOP_LANE, LaneFight::MID_LANE, LaneFight::BOTTOM_LANE});
    turnStart();
    EXPECT_EQ(spikes->status, Status::COUNTERED);
}

TEST_F(TacticStripTest, NoTurretsAttackTurnsActiveFromTheTurnAfterTheLastTowerFell) {
    Strip& strip = stripOf(TacticSkillType::NO_TURRETS_ATT,
                           TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS_WITH_ALL_TURRETS,
                           TacticSkillType::NONE, TacticSkillType::NONE);
    auto* noTurrets = strip.item(TacticSkillType::NO_TURRETS_ATT);
    auto* allTurrets =
        strip.item(TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS_WITH_ALL_TURRETS);
    // The two skills are opposites at the ends of the range: one needs all three towers standing,
    // the other all three fallen. With one or two towers down both are inactive.
    EXPECT_EQ(noTurrets->status, Status::INACTIVE);
    EXPECT_EQ(allTurrets->status, Status::ACTIVE);

    fellTowers({LaneFight::TOP_LANE});
    turnStart();
    EXPECT_EQ(noTurrets->status, Status::INACTIVE);
    EXPECT_EQ(allTurrets->status, Status::INACTIVE);
    fellTowers({LaneFight::MID_LANE, LaneFight::BOTTOM_LANE});
    turnStart();
    EXPECT_EQ(noTurrets->status, Status::ACTIVE);
    // A second turn start with the same towers must give the same result, so the status follows
    // the tower lives and does not toggle.
    turnStart();
    EXPECT_EQ(noTurrets->status, Status::ACTIVE);
    EXPECT_EQ(allTurrets->status, Status::INACTIVE);
    EXPECT_EQ(noTurrets->effectText->color, noTurrets->activeColor);
}

TEST_F(TacticStripTest, AUsedUpNexusReviveShowsActiveAndGreyThenInactiveFromTheNextTurn) {
    Strip& strip = stripOf(TacticSkillType::NEXUS_REVIVE, TacticSkillType::TURRETS_HP_UP,
                           TacticSkillType::NONE, TacticSkillType::NONE);
    auto* revive = strip.item(TacticSkillType::NEXUS_REVIVE);
    EXPECT_EQ(revive->status, Status::INACTIVE);
    // Taken before any event, so that the rival's use can be shown to leave the icon's colour
    // alone as well as the status.
    engine::Color before = strip.skillIdToImage[TacticSkillType::NEXUS_REVIVE]->color;

    // The other side's id changes nothing.
    fire(2, TacticSkillType::NEXUS_REVIVE, false, true);
    EXPECT_EQ(revive->status, Status::INACTIVE);
    EXPECT_EQ(strip.skillIdToImage[TacticSkillType::NEXUS_REVIVE]->color, before);

    // Used up and not active for the next turn: the line shows active for the rest of this turn,
    // while the icon turns grey at once. The next turn start makes it inactive, and it stays so.
    fire(1, TacticSkillType::NEXUS_REVIVE, false, true);
    EXPECT_EQ(revive->status, Status::ACTIVE);
    EXPECT_FALSE(revive->isActiveNextTurn);
    EXPECT_EQ(strip.skillIdToImage[TacticSkillType::NEXUS_REVIVE]->color, strip.greyscaleMaterial);
    turnStart();
    EXPECT_EQ(revive->status, Status::INACTIVE);
    turnStart();
    EXPECT_EQ(revive->status, Status::INACTIVE);
    // A skill the strip does not list is ignored.
    fire(1, TacticSkillType::COUNTER_SPIKES, true, false);
    EXPECT_EQ(strip.item(TacticSkillType::COUNTER_SPIKES), nullptr);
}

TEST_F(TacticStripTest, ANewRoundRebuildsTheLinesAndTheDragonTagShowsTheBonus) {
    setBalance({{"gb_Match_dragon_buff_multiplier", "1.5"}});
    Strip& strip = stripOf(TacticSkillType::NEXUS_REVIVE, TacticSkillType::TURRETS_HP_UP,
                           TacticSkillType::COUNTER_NEXUS_REVIVE, TacticSkillType::NONE);
    EXPECT_EQ(strip.item(TacticSkillType::NEXUS_REVIVE)->status, Status::COUNTERED);
    // The tag shows only what the multiplier adds: 1.5 is 50% above 1, hence +50%. The image stays
    // hidden until the buff is given.
    EXPECT_EQ(strip.dragonText->shownText(), "Dragon +50%");
    EXPECT_FALSE(active(strip.dragonImage.get()));
    strip.DragonBuff(true);
    EXPECT_TRUE(active(strip.dragonImage.get()));
    EXPECT_TRUE(active(strip.dragonText.get()));

    // The same strip is set up again without rival skills. The revive line goes from countered to
    // inactive, so nothing of the old opponent is kept, and the dragon tag is hidden again.
    strip.Setup(r->myStats->tacticSkills, {}, 1);
    frames(1);
    EXPECT_EQ(strip.tacticItemInstances->size(), 2u);
    EXPECT_EQ(strip.item(TacticSkillType::NEXUS_REVIVE)->status, Status::INACTIVE);
    // Counts the objects under the parent as well as the listed lines, since old lines left in
    // place would make this 4.
    EXPECT_EQ(strip.itemsParent->transform().childCount(), 2u);
    EXPECT_FALSE(active(strip.dragonImage.get()));
}

}  // namespace
