#include <string>

#include "base/club/ceo_gamer_events.h"
#include "club/ceo_history_events.h"
#include "club/club_team_fixture.h"
#include "data/catalogs/mission_types.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/framework/widgets/card_controls.h"
#include "ui/layouts/club/hud_team_info_layouts.h"

namespace {

using Events = core::GameMode_EventManager;

// The club's box (team 7) and the next rival's box (team 8) of the HUD.
class HudTeamInfoTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        loadClub({{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}, {4, kClub, 4}, {5, kClub, 5}});
        startClub();
        mine = cards::build<ui::UICEOHUD_TeamInfo>(layout::teamInfoLayout(false));
        rival = cards::build<ui::UICEOHUD_TeamInfo>(layout::teamInfoLayout(true));
        mine->Init(DB::DAO::kyn_team_data->getByid(kClub));
        rival->Init(DB::DAO::kyn_team_data->getByid(8));
    }
    static void unlock(const std::string& block) {
        DB::DAO::loadDinData("###Ceo_HistoryBlocks\nid\tid_block\t\n1\t" + block + "\t\n\n");
    }

    ui::UICEOHUD_TeamInfo* mine = nullptr;
    ui::UICEOHUD_TeamInfo* rival = nullptr;
};

TEST_F(HudTeamInfoTest, BoxesShowTheirTeamAndOnlyTheRivalHasTheInitiative) {
    EXPECT_EQ(mine->nameText->text(), "Club");
    EXPECT_EQ(rival->nameText->text(), "Rivals");
    EXPECT_FALSE(mine->iniciativeSlider);
    ASSERT_TRUE(rival->iniciativeSlider);
    ASSERT_TRUE(rival->iniciativeValue);
}

TEST_F(HudTeamInfoTest, AClubGamersSpentPointRewritesTheClubsLevelNotTheRivals) {
    // A second Init keeps one registration: the box still hears the event once.
    mine->Init(DB::DAO::kyn_team_data->getByid(kClub));
    mine->levelText->setPlainText("old");
    rival->levelText->setPlainText("old");
    Events::TriggerEvent(club::CEOSkillPointUsedEvent(1));
    EXPECT_NE(mine->levelText->text(), "old");
    EXPECT_EQ(rival->levelText->text(), "old");

    // An inactive box hears nothing until a new Init.
    mine->levelText->setPlainText("old");
    mine->gameObject().setActive(false);
    Events::TriggerEvent(club::CEOSkillPointUsedEvent(1));
    EXPECT_EQ(mine->levelText->text(), "old");
}

TEST_F(HudTeamInfoTest, UnlockingScoutingHidesAnUnrevealedInitiative) {
    // Still locked: the initiative is shown.
    rival->refreshRivalIniciative();
    EXPECT_NE(rival->iniciativeValue->text(), "???");

    rival->iniciativeSlider->setValue(40);
    unlock("HUD_PRESSET_SCOUTING");
    Events::TriggerEvent(
        club::CEOHistoryBlockUnlockedEvent(DB::CEOHistoryBlock::HUD_PRESSET_SCOUTING));
    EXPECT_EQ(rival->iniciativeSlider->value(), 0);
    EXPECT_EQ(rival->iniciativeValue->text(), "???");
    // The club's box has no initiative to hide.
    EXPECT_FALSE(mine->iniciativeValue && mine->iniciativeValue->text() == "???");
}

TEST_F(HudTeamInfoTest, OtherStoryBlocksLeaveTheInitiativeAlone) {
    rival->iniciativeValue->setPlainText("12");
    unlock("HUD_PRESSET_SCOUTING");
    Events::TriggerEvent(club::CEOHistoryBlockUnlockedEvent(DB::CEOHistoryBlock::HUD_NEXT_MATCH));
    EXPECT_EQ(rival->iniciativeValue->text(), "12");
}

}  // namespace
