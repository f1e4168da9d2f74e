// The picks screen's controls by keyboard and, with gamepad control on, by pad: a gamer's slot
// opens the hero panel, a hero of it is picked, skip makes the remaining picks and next hands
// over to the live match.

#include "../../../console/pad_keys_fixture.h"
#include "base/ui/gui_type.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_simulator.h"
#include "ui/club/match/picks/heroes_picks.h"
#include "ui/club/match/picks/heroes_picks_widgets.h"

namespace {

// Two teams of five starters, gamer team*100+position at each position.
void addTeams() {
    // Team 901 gets gamers 90101 to 90105 and team 902 gets 90201 to 90205, all with equal skills
    // and each tied to its team by a contract.
    for (int teamId : {901, 902}) {
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = teamId;
        team->name = DB::DbString("Team " + std::to_string(teamId));
        DB::DAO::kyn_team_data->save(team, false);
        for (int position = 1; position <= 5; ++position) {
            auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
            gamer->id = teamId * 100 + position;
            gamer->current_position = gamer->natural_position = position;
            gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = 50;
            DB::DAO::Gamer_Data_Ceo->save(gamer, false);
            auto contract = std::make_shared<DB::Ckyn_team_member>();
            contract->id_gamer = gamer->id;
            contract->id_team = teamId;
            DB::DAO::kyn_team_member->save(contract, true);
        }
    }
}

// Shows the picks screen through the manager on a friendly match between the two teams, with no
// hero banned, and leaves it at the club's first turn, when slots can be pressed.
class HeroesPicksKeysTest : public PadKeysTest {
  protected:
    void SetUp() override {
        PadKeysTest::SetUp();
        // Without a working base fixture there is no manager to show the screen with.
        if (HasFatalFailure()) return;
        addTeams();
        auto fixture = std::make_shared<DB::Ckyn_league_match_data>();
        fixture->idTeam1 = 901;
        fixture->idTeam2 = 902;
        // Set before the screen is shown, because the match reaches it through this shared pointer
        // and not through a parameter.
        match::KYNMatchSimulator::matchData =
            std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::FRIENDLY_MATCH);
        manager->ShowGUI(ui::GUIType::CEO_MATCH_PICKS);
        frames(3);
        screen = dynamic_cast<ui::UICEOHeroesPicks*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_MATCH_PICKS)));
        ASSERT_NE(screen, nullptr);
        screen->Init({});
        // The club's first turn begins after the pause.
        frames(30);
        // The tests index the first slot directly, so an empty list has to end the set-up here.
        ASSERT_FALSE(screen->playerTeamPositions.empty());
        ASSERT_FALSE(screen->myGamers.empty());
    }
    void TearDown() override {
        // The match data is static and outlives the fixture; left set, it would carry this match
        // into the next test.
        match::KYNMatchSimulator::matchData = nullptr;
        PadKeysTest::TearDown();
    }
    // Finds the first hero box that is shown and can be pressed, so it gives a result only while
    // the hero panel is open. The box stays owned by the screen; null means there is none.
    ui::UICEOHeroesPicksHero* firstPickable() const {
        for (const auto& item : screen->heroBoxes)
            if (item && item->gameObject().activeInHierarchy() && item->thisButton &&
                item->thisButton->interactable())
                return item.get();
        return nullptr;
    }

    ui::UICEOHeroesPicks* screen = nullptr;
};

TEST_F(HeroesPicksKeysTest, TabReachesASlotAHeroSkipAndNextAndReturnPressesThem) {
    auto& slot = *screen->playerTeamPositions[0];
    // Return acts on the selected control, so each press follows a tabTo that has to succeed.
    ASSERT_TRUE(tabTo(*slot.thisButton));
    press(engine::KeyCode::Return);
    ASSERT_TRUE(screen->heroesPanel->activeSelf());
    auto* hero = firstPickable();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(tabTo(*hero->thisButton));
    press(engine::KeyCode::Return);
    EXPECT_EQ(screen->myHeroPicks.size(), 1u);

    ASSERT_TRUE(tabTo(*screen->skipButton));
    press(engine::KeyCode::Return);
    // The pick made by hand counts among the ten: skip adds the club's other four and the rival's
    // five.
    EXPECT_EQ(screen->myHeroPicks.size() + screen->rivalHeroPicks.size(), 10u);
    ASSERT_TRUE(tabTo(*screen->nextButton));
    press(engine::KeyCode::Return);
    EXPECT_TRUE(screen->left);
}

TEST_F(HeroesPicksKeysTest, WithGamepadControlThePadOpensTheFocusedSlotAndPicksTheFocusedHero) {
    gamepad(true);
    frames(1);
    // Down for one frame and up for the next, so that the second call is seen as a new press.
    auto padPress = [] {
        engine::inject::padButton(engine::PadButton::A, true);
        frames(1);
        engine::inject::padButton(engine::PadButton::A, false);
        frames(1);
    };
    // Focus is set directly, so this test covers the pad's press and not the way to the control.
    // The frame after it lets the focus settle before the button goes down.
    manager->SetFocus(&screen->playerTeamPositions[0]->thisButton->gameObject());
    frames(1);
    padPress();
    ASSERT_TRUE(screen->heroesPanel->activeSelf());
    auto* hero = firstPickable();
    ASSERT_NE(hero, nullptr);
    // The hero can be focused only now, since its box is not active until the slot's press has
    // opened the panel.
    manager->SetFocus(&hero->thisButton->gameObject());
    frames(1);
    padPress();
    ASSERT_EQ(screen->myHeroPicks.size(), 1u);
    // Compares ids, because a count of one would also hold if some other hero had been picked.
    EXPECT_EQ(screen->myHeroPicks[0].hero->id, hero->hero->id);
}

}  // namespace
