// The start-of-league screen (its division's teams, the club's objective, the prizes and the
// timed reveal) and the start-of-pre-season screen's next step.

#include "ui/club/preseason/start_league.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../new_club/creator_team_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "core/localization/locale_manager.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8_case.h"
#include "support/ui_input.h"

namespace {

using ui::UICEOStartLeague;
using ui::UICEOStartLeagueEffects;

class StartLeagueTest : public CreatorTeamTest {
  protected:
    // The Bronze division of this season: teams 5, 6, the club (7), 40 and 112, all on zero
    // points, so the club stands third.
    void SetUp() override {
        CreatorTeamTest::SetUp();
        // Stops here when the base fixture failed, since the tables below build on its club and
        // teams.
        if (HasFatalFailure()) return;
        // Only teams 5 and 6 are added; the club, 40 and 112 already come from the base fixture
        // with their names.
        for (int id : {5, 6}) {
            auto row = std::make_shared<DB::Ckyn_team_data>();
            row->id = id;
            row->name = DB::DbString("Team " + std::to_string(id));
            row->current_division = DB::DbString("LeagueBronze");
            DB::DAO::kyn_team_data->save(row, false);
        }
        // Teams are entered from 112 down to 5, the reverse of the expected ranking, so a screen
        // that just followed the table would fail the order test.
        std::vector<std::vector<std::string>> entries;
        int entry = 1;
        for (int id : {112, 40, 7, 6, 5})
            entries.push_back({std::to_string(entry++), "1", std::to_string(id)});
        // The league row carries this season's edition, and the team rows point at it by id 1. The
        // prizes are stored out of order, with a Silver one among them that must be left out.
        load(tableSection("kyn_league_data", {"id", "type", "edition", "conference", "groupp"},
                          {{"1", "LeagueBronze", std::to_string(kClubSeason), "Global", "1"}}) +
             tableSection("kyn_league_team", {"id", "idLeague", "idTeam"}, entries) +
             tableSection("KYN_League_Rewards", {"id", "type", "cash", "min_pos", "max_pos"},
                          {{"1", "LeagueBronze", "500", "5", "12"},
                           {"2", "LeagueBronze", "100", "1", "1"},
                           {"3", "LeagueSilver", "900", "1", "1"},
                           {"4", "LeagueBronze", "200", "2", "4"}}));
    }
    UICEOStartLeague* open() {
        gui->ShowGUI(ui::GUIType::CEO_START_LEAGUE);
        return dynamic_cast<UICEOStartLeague*>(
            gui->GetGUI(ui::GUIType::CEO_START_LEAGUE)->screen.get());
    }
    // The timed reveal is a component of its own on the screen's game object.
    static UICEOStartLeagueEffects* effectsOf(UICEOStartLeague& screen) {
        return screen.gameObject().getComponent<UICEOStartLeagueEffects>();
    }
    // Turns seconds into frames of 1/60 second; the added 0.5 rounds to the nearest frame, so 0.85
    // becomes 51 frames and not 50 through a floating point error.
    static void wait(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(StartLeagueTest, TheClubShowsInItsOwnBoxAndTheOthersInRankingOrder) {
    UICEOStartLeague* screen = open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->teamBoxList.size(), 12u);
    // Box 0 is a different type, kept for the club whatever its rank. The other teams therefore
    // start at index 1.
    ASSERT_TRUE(dynamic_cast<ui::UICEOStartLeaguePlayerTeamBox*>(screen->teamBoxList[0].get()));
    EXPECT_EQ(screen->teamBoxList[0]->teamNameText->text(), "Seven");
    // With every team on zero points the expected order is by rising id: 5, 6, 40, 112. The club,
    // third in that ranking, is left out of it.
    const std::vector<std::string> others{"Team 5", "Team 6", "Forty", "Hundred Twelve"};
    for (size_t i = 0; i < others.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(screen->teamBoxList[i + 1]->gameObject().activeSelf());
        EXPECT_EQ(screen->teamBoxList[i + 1]->teamNameText->text(), others[i]);
    }
    // Boxes beyond the division are hidden.
    for (size_t i = others.size() + 1; i < screen->teamBoxList.size(); ++i)
        EXPECT_FALSE(screen->teamBoxList[i]->gameObject().activeSelf()) << i;
    EXPECT_EQ(screen->leagueNameText->text(),
              core::LocaleManager::getLiteral("_ui_common_league_leaguebronze"));
}

TEST_F(StartLeagueTest, PrizesFillTheBoxesByFirstPlaceAndExtraBoxesKeepTheirContent) {
    UICEOStartLeague* screen = open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->rewardBoxList.size(), 5u);
    // Prizes sorted by min_pos give 100, 200 and 500. The last two boxes have no prize and keep
    // the empty text they were built with.
    const std::vector<std::string> shown{core::LocaleManager::formatMoney(100, 0),
                                         core::LocaleManager::formatMoney(200, 0),
                                         core::LocaleManager::formatMoney(500, 0), "", ""};
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(screen->rewardBoxList[i]->prizeAmountText->text(), shown[i]) << i;
}

TEST_F(StartLeagueTest, TheObjectiveReadsInUpperCaseWithTheChallengerTopThreeRule) {
    struct Case {
        const char* division;
        const char* key;
    };
    const std::vector<Case> cases{{"LeagueChallenger", "_ui_objetive_sponsors_top_three"},
                                  {"LeagueBronze", "_ui_objetive_sponsors_promote"}};
    // The sponsor and its objective are set once for the current season; only the division changes
    // between cases, so the differing text must come from the division.
    team->SetMainSponsor(DB::DAO::Ceo_List_Sponsors->getByid(2),
                         DB::DAO::Ceo_List_Sponsors_Objectives->getByid(2), kClubSeason);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.division);
        // Changed before the screen opens, because the objective is read while it is being shown.
        DB::DAO::kyn_team_data->getByid(7)->current_division = DB::DbString(c.division);
        UICEOStartLeague* screen = open();
        ASSERT_TRUE(screen);
        auto* box = dynamic_cast<ui::UICEOStartLeaguePlayerTeamBox*>(screen->teamBoxList[0].get());
        ASSERT_TRUE(box && box->objectiveText);
        EXPECT_EQ(box->objectiveText->text(),
                  engine::ui::toUpperInvariant(core::LocaleManager::getLiteral(c.key)));
        // Closes the screen and lets two frames pass, so the next case opens it anew and fills it
        // with the new division.
        gui->DisableGUI(ui::GUIType::CEO_START_LEAGUE);
        frames(2);
    }
}

TEST_F(StartLeagueTest, NextShowsAfterTheRevealAndSendsItsEventAfterTheHide) {
    UICEOStartLeague* screen = open();
    ASSERT_TRUE(screen);
    UICEOStartLeagueEffects* effects = effectsOf(*screen);
    ASSERT_TRUE(effects && effects->nextButtonBox && effects->infoPanel);
    frames(1);
    EXPECT_FALSE(effects->infoPanel->activeSelf());
    // Paused, the reveal stands still.
    engine::Runtime& rt = engine::Runtime::get();
    // At time scale 0, ten seconds of frames pass. That is longer than the whole reveal, so a
    // timer that ignored the scale would already show the panel.
    rt.setTimeScale(0);
    wait(10);
    rt.setTimeScale(1);
    EXPECT_FALSE(effects->infoPanel->activeSelf());
    // The panel is up by 8.3 seconds while the button is still hidden; 0.2 seconds later the
    // button must be there, so it appears between about 8.3 and 8.5.
    wait(8.3);
    EXPECT_TRUE(effects->infoPanel->activeSelf());
    EXPECT_FALSE(effects->nextButtonBox->activeSelf());
    wait(0.2);
    ASSERT_TRUE(effects->nextButtonBox->activeSelf());

    ASSERT_TRUE(ui_input::useKeyboard());
    ASSERT_TRUE(ui_input::tabTo(screen->nextButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    // After the press the panel is gone within 0.6 seconds. Nothing has been sent at 1.45 and one
    // event has been at 1.55, so the event follows the press by about 1.5 seconds.
    wait(0.6);
    EXPECT_FALSE(effects->infoPanel->activeSelf());
    wait(0.85);
    EXPECT_EQ(eventsOf<club::CEOGUIClickNextEvent>(), 0);
    wait(0.1);
    ASSERT_EQ(eventsOf<club::CEOGUIClickNextEvent>(), 1);
    // A second press while it hides sends nothing more.
    effects->OnNext();
    // Longer than the 1.5 seconds one hide takes, so a second event would have arrived by now.
    wait(2);
    EXPECT_EQ(eventsOf<club::CEOGUIClickNextEvent>(), 1);
    for (const auto& e : player->events)
        if (auto* next = dynamic_cast<club::CEOGUIClickNextEvent*>(e.get())) {
            // The event names the screen it came from, and the cast passes over the other events
            // the player received.
            EXPECT_EQ(next->gui, ui::GUIType::CEO_START_LEAGUE);
        }
}

TEST_F(StartLeagueTest, ThePreSeasonStartSendsItsNextByKeyboardAndByPad) {
    gui->ShowGUI(ui::GUIType::CEO_START_PRESEASON);
    auto* screen = dynamic_cast<ui::UICEOStartPreSeason*>(
        gui->GetGUI(ui::GUIType::CEO_START_PRESEASON)->screen.get());
    ASSERT_TRUE(screen && screen->nextButton);
    frames(2);
    // While open, the screen is the current one for pad focus; the end of the test checks that
    // closing gives this up.
    EXPECT_TRUE(ui::ConsoleUIManager::Instance()->IsCurrentConsoleUI(&screen->gameObject()));
    ASSERT_TRUE(ui_input::useKeyboard());
    ASSERT_TRUE(ui_input::tabTo(screen->nextButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_EQ(eventsOf<club::CEOGUIClickNextEvent>(), 1);

    input::InputEventManager* dispatcher = input::InputEventManager::Instance();
    ASSERT_NE(dispatcher, nullptr);
    // Goes over to the pad by hand: dispatcher off, gamepad flag on, then the update that applies
    // it. The focus set afterwards gets one frame to settle.
    dispatcher->setEnabled(false);
    input::InputEventManager::SetGamePadControlled(true);
    dispatcher->UpdateInputDeviceControlled(true);
    gui->SetFocus(&screen->nextButton->gameObject());
    frames(1);
    ASSERT_EQ(ui_input::focused(), "Next");
    ui_input::pressPad(engine::PadButton::A);
    // Two in total, one from Return and one from the pad, so neither input fired the button twice.
    EXPECT_EQ(eventsOf<club::CEOGUIClickNextEvent>(), 2);
    for (const auto& e : player->events)
        if (auto* next = dynamic_cast<club::CEOGUIClickNextEvent*>(e.get())) {
            EXPECT_EQ(next->gui, ui::GUIType::CEO_START_PRESEASON);
        }

    gui->DisableGUI(ui::GUIType::CEO_START_PRESEASON);
    frames(2);
    // The pointer is read after the screen is closed, so this check relies on the closed screen
    // object still existing.
    EXPECT_FALSE(ui::ConsoleUIManager::Instance()->IsCurrentConsoleUI(&screen->gameObject()));
}

}  // namespace
