/*
 * Builds the team boxes and the competitions box from their layouts and checks the texts, sliders
 * and active objects they show. The fixture starts a club from five rows and fills one box for the
 * club and one for team 8; the tests then raise game mode events or load more tables and read the
 * widgets back. Data has to be in the tables before the Init or the event that is expected to show
 * it. Requests for a screen are caught by a controller that records them.
 */
#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_gamer_events.h"
#include "club/club_team_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "data/catalogs/mission_types.h"
#include "data/club/ceo_history_events.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/club/hud/hud_team_info_layouts.h"
#include "ui/framework/widgets/card_controls.h"

namespace {

using Events = core::GameMode_EventManager;

// The club's box (team 7) and the next rival's box (team 8) of the HUD.
class HudTeamInfoTest : public ClubTeamTest {
  protected:
    // The tables are loaded and the club started before the boxes are built, because Init takes
    // the team rows that getByid finds. The flag given to teamInfoLayout picks the variant: true
    // is the rival's, which has the initiative widgets.
    void SetUp() override {
        ClubTeamTest::SetUp();
        loadClub({{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}, {4, kClub, 4}, {5, kClub, 5}});
        startClub();
        mine = cards::build<ui::UICEOHUD_TeamInfo>(layout::teamInfoLayout(false));
        rival = cards::build<ui::UICEOHUD_TeamInfo>(layout::teamInfoLayout(true));
        mine->Init(DB::DAO::kyn_team_data->getByid(kClub));
        rival->Init(DB::DAO::kyn_team_data->getByid(8));
    }
    // Writes the block to the table without raising an event. A test raises
    // CEOHistoryBlockUnlockedEvent afterwards, so a box that looks the block up while handling it
    // finds it stored.
    static void unlock(const std::string& block) {
        DB::DAO::loadDinData("###Ceo_HistoryBlocks\nid\tid_block\t\n1\t" + block + "\t\n\n");
    }

    ui::UICEOHUD_TeamInfo* mine = nullptr;
    ui::UICEOHUD_TeamInfo* rival = nullptr;
};

TEST_F(HudTeamInfoTest, BoxesShowTheirTeamAndOnlyTheRivalHasTheInitiative) {
    EXPECT_EQ(mine->nameText->text(), "Club");
    EXPECT_EQ(rival->nameText->text(), "Rivals");
    // The reference stays empty in the club's box, so code shared by both boxes has to test it
    // before use.
    EXPECT_FALSE(mine->iniciativeSlider);
    ASSERT_TRUE(rival->iniciativeSlider);
    ASSERT_TRUE(rival->iniciativeValue);
}

TEST_F(HudTeamInfoTest, AClubGamersSpentPointRewritesTheClubsLevelNotTheRivals) {
    // A second Init keeps one registration: the box still hears the event once.
    mine->Init(DB::DAO::kyn_team_data->getByid(kClub));
    // "old" is a marker: whatever else is read later proves a rewrite, without tying the test to
    // the level's wording.
    mine->levelText->setPlainText("old");
    rival->levelText->setPlainText("old");
    // The 1 matches the first row loaded by SetUp, which belongs to kClub, so the rival's box has
    // no reason to change.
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

    // Starts from a value other than 0, so the 0 read below can come only from hiding the
    // initiative.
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

// Stores the events sent to the player instead of acting on them, so a request can be inspected
// without a screen opening. The shared pointers keep the events alive after the call.
class RecordingManager : public club::PlayerControllerCEO {
  public:
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

TEST_F(HudTeamInfoTest, TheCompetitionsBoxFillsOneSlotPerUnfinishedCompetition) {
    struct Case {
        int competitions;
        int shown;
    };
    // Three competitions and two slots: the first two show; a finished one never does.
    for (const Case& c : std::vector<Case>{{3, 2}, {1, 1}}) {
        SCOPED_TRACE(c.competitions);
        const std::string edition = std::to_string(data->getCurrentSeason());
        std::string leagues =
            "###kyn_league_data\nid\ttype\tfinished\tedition\tconference\tgroupp\t\n";
        std::string standings = "###kyn_league_team\nid\tidLeague\tidTeam\t\n";
        // One league more than the case asks for is written, and league 1 is finished. With 3 the
        // ids are 1 to 4, three of them open for two slots, so two show; with 1 only league 2 is
        // open, so one shows.
        for (int i = 1; i <= c.competitions + 1; ++i) {
            const bool finished = i == 1;
            leagues += std::to_string(i) + "\t" + (i % 2 ? "CorvelCup" : "ProLeague2ndDivision") +
                       "\t" + (finished ? "True" : "False") + "\t" + edition + "\tGlobal\t1\t\n";
            standings += std::to_string(i) + "\t" + std::to_string(i) + "\t7\t\n";
        }
        // Both cases run in one club, so the first case's leagues are removed before the second is
        // counted.
        DB::DAO::kyn_league_data->clear();
        DB::DAO::kyn_league_team->clear();
        DB::DAO::loadDinData(leagues + "\n" + standings + "\n");
        auto* box =
            cards::build<ui::UICEOHUD_TeamCompetitionsBox>(layout::teamCompetitionsLayout(2));
        ASSERT_EQ(box->leaguesInfo.size(), 2u);
        box->Init(DB::DAO::kyn_team_data->getByid(kClub));
        int active = 0;
        for (const ui::LeagueIngoPack& slot : box->leaguesInfo)
            active += slot.leagueGO->activeSelf();
        EXPECT_EQ(active, c.shown);
        // The standings hold team 7 alone in each league, so its place is 1.
        EXPECT_EQ(box->leaguesInfo[0].rankText->text(), "1");
        EXPECT_FALSE(box->leaguesInfo[0].nameText->text().empty());
    }
}

TEST_F(HudTeamInfoTest, ACompetitionSlotOpensTheWebOnItsLeague) {
    auto* manager = mode->gameObject().addComponent<RecordingManager>();
    // The recorder has to be the mode's player before the key press, or the request would go to
    // another controller.
    mode->setPlayer(manager);
    DB::DAO::loadDinData(
        "###kyn_league_data\nid\ttype\t\n4\tCorvelCup\t\n\n"
        "###kyn_league_team\nid\tidLeague\tidTeam\t\n1\t4\t7\t\n\n");
    auto* box = cards::build<ui::UICEOHUD_TeamCompetitionsBox>(layout::teamCompetitionsLayout(2));
    box->Init(DB::DAO::kyn_team_data->getByid(kClub));
    engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    cards::useKeyboard();
    ASSERT_TRUE(cards::tabTo("Competition 1"));
    cards::press(engine::KeyCode::Return);
    ASSERT_EQ(manager->events.size(), 1u);
    auto open = std::dynamic_pointer_cast<club::CEOShowGenericGUIEvent>(manager->events[0]);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->guiType, ui::GUIType::CEO_WEB);
}

}  // namespace
