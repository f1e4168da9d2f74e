// The match presentation's five pages in a fixture club's round.

#include "ui/club/match/presentation/match_presentation.h"
#include "../match_view_fixture.h"
#include "base/events/event_manager.h"
#include "data/catalogs/gamer_data.h"
#include "engine/ui/text.h"
#include "match/kyn_match_stats_manager.h"
#include "match/match_events.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/layouts/screen_layouts.h"

namespace {

using DB::CEOPosition;
using match::LaneFight;

// The listener is a plain function and cannot reach a fixture member, so the count is kept here;
// each test sets it to zero before it listens.
int closedCount = 0;
void onClosed(match::CEOMatchPresentationClosed&) {
    ++closedCount;
}

class MatchPresentationTest : public MatchViewTest {
  protected:
    ui::UICEOCombatLaneInfo& opened() {
        // The layouts have to be registered before the screen can be instantiated by its name.
        layout::registerScreenLayouts(engine::Runtime::get());
        engine::GameObject* root =
            engine::Runtime::get().instantiate("GUI_CEO_Combat_Lane_Info", &canvas->transform());
        auto* screen = root->getComponentInChildren<ui::UICEOCombatLaneInfo>(true);
        // The root is switched off while the screen is filled and switched on again afterwards, so
        // the screen is shown with its data in place.
        root->setActive(false);
        screen->FillData();
        screen->ShowData();
        root->setActive(true);
        screen->gameObject().setActive(true);
        return *screen;
    }
    // Advances to `s` seconds after the screen was shown.
    void at(double s) {
        // Runs only the frames still missing: at(4.45) after at(2.3) runs 267 - 138 = 129. Times
        // count from the showing and must not go backwards within a test. Keeping the rounded
        // total stops rounding errors from adding up.
        frames(static_cast<int>(s * 60 + 0.5) - elapsed);
        elapsed = static_cast<int>(s * 60 + 0.5);
    }
    int elapsed = 0;
};

TEST_F(MatchPresentationTest, FivePagesLaneByLaneThenItClosesOnce) {
    setBalance({{"gb_Match_Towers_Life_Max", "90"}});
    auto r = round();
    nameSides();
    closedCount = 0;
    // The listener stays registered until it is removed at the end of the test; left in, it would
    // go on counting in later tests.
    core::GameMode_EventManager::AddListener<match::CEOMatchPresentationClosed>(&onClosed);
    auto& screen = opened();
    auto& lane = *screen.laneInfo;
    auto* manager = match::KYNMatchStatsManager::Instance();

    // The top lane's values, its towers' life from the lane's core stats.
    at(2.3);
    EXPECT_EQ(screen.currentPosition, CEOPosition::Top);
    // The expected values come from the match's own lane statistics, so they follow the fixture's
    // gamers and heroes.
    auto top = manager->getCurrentLaneStats(LaneFight::TOP_LANE);
    EXPECT_EQ(shown(lane.attackOfLane), std::to_string(top->HeroAttack));
    EXPECT_EQ(shown(lane.dodgeOfLane), std::to_string(top->HeroDefense));
    EXPECT_EQ(shown(lane.leftTowerHealth),
              std::to_string(match::KYNMatchSimulator::calculeTowerHP(top->CoreDefense)));
    EXPECT_TRUE(active(lane.leftTowerBox));
    EXPECT_FALSE(active(lane.dragonBox));

    // The jungler's page: the dragon box with the dragon's starting life, no towers.
    at(4.45);
    EXPECT_EQ(screen.currentPosition, CEOPosition::Jungler);
    EXPECT_TRUE(active(lane.dragonBox));
    EXPECT_FALSE(active(lane.leftTowerBox));
    EXPECT_FALSE(active(lane.rightTowerBox));
    EXPECT_EQ(shown(lane.dragonHealth), "45");

    // The support's page shows no values and stays 2.5 s.
    at(9.6);
    EXPECT_EQ(screen.currentPosition, CEOPosition::Bot_Support);
    EXPECT_EQ(shown(lane.attackOfLane), "0");
    // Two seconds after the last check the same page has to be up, still with no values.
    at(11.6);
    EXPECT_EQ(screen.currentPosition, CEOPosition::Bot_Support);
    EXPECT_EQ(shown(lane.attackOfLane), "0");

    // The carry's page adds the support's values to his own.
    at(14.0);
    EXPECT_EQ(screen.currentPosition, CEOPosition::Bot_Carry);
    auto bot = manager->getCurrentLaneStats(LaneFight::BOTTOM_LANE);
    EXPECT_EQ(shown(lane.attackOfLane), std::to_string(bot->HeroAttack));
    auto support = manager->getTeamPositionStats(CEOPosition::Bot_Support, true);
    auto carry = manager->getTeamPositionStats(CEOPosition::Bot_Carry, true);
    auto a = DB::DAO::Gamer_Data_Ceo->getByid(support->gamerId);
    auto b = DB::DAO::Gamer_Data_Ceo->getByid(carry->gamerId);
    // Each gamer's first skill is scaled by his own penalty multiplier before the two are added,
    // and the sum is shown without decimals.
    float sum = DB::CGamer_Data_CeoDAO::getPenaltiesMultiplier(*a) * a->Skill1 +
                DB::CGamer_Data_CeoDAO::getPenaltiesMultiplier(*b) * b->Skill1;
    EXPECT_EQ(shown(screen.leftInfo->gamerInfo->attackText),
              core::LocaleManager::formatNumber(sum, 0));
    // The values are summed, but the gamer shown is the carry and not the support.
    EXPECT_EQ(screen.leftInfo->shownGamer, b);
    EXPECT_EQ(closedCount, 0);

    at(15.2);
    EXPECT_EQ(closedCount, 1);
    // Almost five seconds after the close the count is still one, so nothing sends it again.
    at(20);
    EXPECT_EQ(closedCount, 1);
    core::GameMode_EventManager::RemoveListener<match::CEOMatchPresentationClosed>(&onClosed);
}

TEST_F(MatchPresentationTest, ClosedBeforeItsLastPageItStillTellsTheMatchOnce) {
    round();
    closedCount = 0;
    core::GameMode_EventManager::AddListener<match::CEOMatchPresentationClosed>(&onClosed);
    auto& screen = opened();
    at(3);
    EXPECT_EQ(closedCount, 0);
    // Hiding the screen on an early page sends the event at once, with no frame run in between.
    screen.gameObject().setActive(false);
    EXPECT_EQ(closedCount, 1);
    // By this time the full presentation would have ended too, which must not send a second event.
    at(20);
    EXPECT_EQ(closedCount, 1);
    core::GameMode_EventManager::RemoveListener<match::CEOMatchPresentationClosed>(&onClosed);
}

}  // namespace
