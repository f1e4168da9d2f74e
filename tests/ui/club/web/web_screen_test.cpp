// The web's tabs and its competitions: the division menu, a league's page and its standings.

#include <gtest/gtest.h>

#include "base/club/ceo_events.h"
#include "core/screens/match_requests.h"
#include "data/club/club_state_fixture.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "input/input_event_manager.h"
#include "support/ui_input.h"
#include "ui/console/console_pad_nav_top.h"
#include "ui/framework/gui_manager_screens.h"
#include "ui/framework/widgets/card_controls.h"
#include "web_screen_fixture.h"

namespace {

using ui::GUIType;

// The club is put in the Gold division before each test, which is what the menu's mark and the
// Gold leagues used below build on.
class WebScreen : public WebScreenTest {
  protected:
    void SetUp() override {
        WebScreenTest::SetUp();
        openClub();
        worldTeam({kClub, 0, 0, "LeagueGold"});
    }
};

TEST_F(WebScreen, OpensOnTheCompetitionsMenuAndShowsTheNewsTabOnlyInASeason) {
    // Set up before the web opens, or the first of the two events would be missed.
    EventRecorder<club::CEOHUDScreenOpenedClosed> hud;
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(web->competitionsToggle->isOn());
    EXPECT_TRUE(shown(web->competitionsPanel.get()));
    EXPECT_TRUE(shown(&menu(*web)));
    EXPECT_FALSE(shown(&page(*web)));
    EXPECT_FALSE(shown(web->newsPanel.get()));
    EXPECT_FALSE(shown(web->rankingPanel.get()));
    EXPECT_TRUE(shown(web->newsToggle.get()));
    gui->DisableGUI(GUIType::CEO_WEB);
    engine::Runtime::get().runFrames(2);
    // Exactly one event for opening and one for closing, in that order and both naming the web.
    ASSERT_EQ(hud.events.size(), 2u);
    EXPECT_EQ(hud.events[0].gui, GUIType::CEO_WEB);
    EXPECT_TRUE(hud.events[0].opened);
    EXPECT_EQ(hud.events[1].gui, GUIType::CEO_WEB);
    EXPECT_FALSE(hud.events[1].opened);

    // The tab is decided when the screen opens, so the season is switched off first and the web
    // opened afresh. The rankings tab is checked too, to show that the other tabs don't go with
    // it.
    data->setSeasonActive(false);
    web = openWeb();
    ASSERT_NE(web, nullptr);
    EXPECT_FALSE(shown(web->newsToggle.get()));
    EXPECT_TRUE(shown(web->rankingTeamsToggle.get()));
}

// Competitions is on when the web opens, so it comes last in the table: by then another tab has
// been chosen and switching back is a real change.
TEST_F(WebScreen, EachTabShowsItsOwnPageAlone) {
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    struct Case {
        // A pointer to a member, so the table names the toggle without needing a screen; the
        // lambdas beside it capture nothing and so convert to plain function pointers.
        engine::Ref<engine::ui::Toggle> ui::UICEOWeb::*tab;
        engine::Component* (*page)(ui::UICEOWeb&);
    };
    const Case cases[] = {
        {&ui::UICEOWeb::newsToggle,
         [](ui::UICEOWeb& w) -> engine::Component* { return w.newsPanel.get(); }},
        {&ui::UICEOWeb::rankingTeamsToggle,
         [](ui::UICEOWeb& w) -> engine::Component* { return w.rankingPanel.get(); }},
        {&ui::UICEOWeb::rankingGamersToggle,
         [](ui::UICEOWeb& w) -> engine::Component* { return w.rankingGamersPanel.get(); }},
        {&ui::UICEOWeb::competitionsToggle,
         [](ui::UICEOWeb& w) -> engine::Component* { return w.competitionsPanel.get(); }}};
    for (const Case& c : cases) {
        (web->*c.tab)->setIsOn(true);
        // The count shows that one page is visible, and the check after it that it is the right
        // one; neither alone would prove both.
        int visible = 0;
        for (engine::Component* p : std::initializer_list<engine::Component*>{
                 web->newsPanel.get(), web->rankingPanel.get(), web->rankingGamersPanel.get(),
                 web->competitionsPanel.get()})
            visible += shown(p) ? 1 : 0;
        EXPECT_EQ(visible, 1);
        EXPECT_TRUE(shown(c.page(*web)));
    }
}

TEST_F(WebScreen, APastSeasonsLeagueOpensThisSeasonsLeagueOfItsType) {
    // Three leagues, each wrong in one way except the last: the first has the right type but
    // season 0, the second season 1 but another type. Matching on type or on season alone could
    // pick the wrong one.
    const int past = league("LeagueGold", 0, {8, 9, 10});
    league("LeagueSilver", 1, {11, 12});
    const int current = league("LeagueGold", 1, twelveWithClubThird());
    ui::GUIManagerScreens().open(core::WebLeagueRequest{past});
    ui::CanvasLoader* loader = gui->GetGUI(GUIType::CEO_WEB);
    auto* web = dynamic_cast<ui::UICEOWeb*>(loader ? loader->screen.get() : nullptr);
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(web->competitionsToggle->isOn());
    EXPECT_TRUE(shown(&page(*web)));
    EXPECT_FALSE(shown(&menu(*web)));
    ASSERT_NE(page(*web).league, nullptr);
    EXPECT_EQ(page(*web).league->id, current);
    // The past league has three teams and the current one twelve, so the count shows that the
    // table was filled from the current one as well.
    EXPECT_EQ(shownStandings(*web).size(), 12u);
}

TEST_F(WebScreen, AnUnknownLeagueIdLogsAndStaysOnTheMenu) {
    engine::LogCapture log;
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    // No league is saved in this test, so the id can't be found; the log must name it, and the
    // page must not open half filled.
    web->openLeague(4242);
    EXPECT_TRUE(shown(&menu(*web)));
    EXPECT_FALSE(shown(&page(*web)));
    EXPECT_TRUE(log.containsPart("4242"));
}

TEST_F(WebScreen, TheMenuMarksTheClubsDivisionAndShowsThreePrizesEach) {
    const char* divisions[] = {"LeagueBronze",   "LeagueSilver",  "LeagueGold",
                               "LeaguePlatinum", "LeagueDiamond", "LeagueChallenger"};
    // Prizes depend on division and place, so a mix-up of either shows. Gold, at d = 2, pays
    // 12000, 9000, 6000 and 3000; the fourth has no place on the menu's three.
    for (int d = 0; d < 6; ++d)
        for (int place = 1; place <= 4; ++place)
            reward(divisions[d], place, (d + 1) * 1000 * (5 - place));
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    // The order of buttons() has to match the divisions above, since both are read with the same
    // index.
    const auto buttons = menu(*web).buttons();
    ASSERT_EQ(buttons.size(), 6u);
    for (int d = 0; d < 6; ++d) {
        SCOPED_TRACE(divisions[d]);
        ASSERT_NE(buttons[d], nullptr);
        // Index 2 is Gold, the club's division from SetUp.
        EXPECT_EQ(shown(buttons[d]->inscribedImage.get()), d == 2);
        EXPECT_EQ(text(buttons[d]->goldReward),
                  core::LocaleManager::formatMoney(static_cast<float>((d + 1) * 4000), 0));
        EXPECT_EQ(text(buttons[d]->silverReward),
                  core::LocaleManager::formatMoney(static_cast<float>((d + 1) * 3000), 0));
        EXPECT_EQ(text(buttons[d]->bronzeReward),
                  core::LocaleManager::formatMoney(static_cast<float>((d + 1) * 2000), 0));
    }
}

TEST_F(WebScreen, ZonesAndLegendsFollowTheDivision) {
    struct Case {
        const char* type;
        int promoted, relegated;
        bool promotionLegend, relegationLegend;
    };
    // The lowest division has nowhere to go down to and the highest nowhere to go up to, so each
    // lacks one zone and its legend; Gold, in between, has both.
    const Case cases[] = {{"LeagueBronze", 3, 0, true, false},
                          {"LeagueChallenger", 0, 3, false, true},
                          {"LeagueGold", 3, 3, true, true}};
    const engine::Color up = gui->GetGUIColor("positive_result");
    const engine::Color down = gui->GetGUIColor("negative_result");
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    // Runs on across the cases, giving teams 100 to 111, 112 to 123 and 124 to 135, so no team
    // stands in two leagues.
    int firstTeam = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<int> teams;
        for (int i = 0; i < 12; ++i)
            teams.push_back(firstTeam++);
        league(c.type, 1, teams);
        web->competitionsPanel->OpenLeague(*parseEnum<DB::KYNLeagueType>(c.type, true));
        // Read again for each case, because the same screen stays open and its table is filled
        // anew.
        auto rows = shownStandings(*web);
        ASSERT_EQ(rows.size(), 12u);
        for (int i = 0; i < 12; ++i) {
            const engine::Color marker = rows[i]->posImage->color;
            // With 3 promoted, i = 0 to 2 are marked, that is places 1 to 3; with 0 none is.
            EXPECT_EQ(sameColor(marker, up), i < c.promoted) << "place " << i + 1;
            // Counts from the bottom: with 3 relegated, 12 - i <= 3 holds from i = 9, places 10 to
            // 12. With 0 it holds nowhere, as 12 - i is at least 1.
            EXPECT_EQ(sameColor(marker, down), 12 - i <= c.relegated) << "place " << i + 1;
            EXPECT_TRUE(sameColor(backdropOf(*rows[i]),
                                  i % 2 == 0 ? ui::kWebFirstRowColor : ui::kWebSecondRowColor));
        }
        EXPECT_EQ(shown(page(*web).standingPanel->promotionBox), c.promotionLegend);
        EXPECT_EQ(shown(page(*web).standingPanel->demotionBox), c.relegationLegend);
    }
}

TEST_F(WebScreen, AStandingsRowShowsEveryColumnAndOpensTheTeam) {
    const int id = league("LeagueGold", 1, twelveWithClubThird());
    // The standings are changed in place and not saved again; the page sees the new figures
    // because it reads the same records.
    for (auto& standing : DB::DAO::kyn_league_team->fillByidLeague(id)) {
        if (standing->idTeam == kClub) {
            standing->games_played = 9;
            standing->wins = 7;
            standing->defeats = 2;
            standing->rounds_win = 15;
            standing->rounds_lose = 19;
        }
    }
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    web->openLeague(id);
    auto rows = shownStandings(*web);
    ASSERT_EQ(rows.size(), 12u);
    ui::UICEOWebCompetitionsStandingTeam& club = *rows[2];
    EXPECT_EQ(text(club.posText), "3.");
    // league() gives twelve teams 36, 33, 30 and so on, so third place has 30 whatever the wins
    // say.
    EXPECT_EQ(text(club.pointsText), "30");
    EXPECT_EQ(text(club.nameText), "Club");
    EXPECT_EQ(text(club.gamesText), "9");
    EXPECT_EQ(text(club.winsText), "7");
    EXPECT_EQ(text(club.defeatsText), "2");
    // 7 of 9 games is 77.78 percent after rounding, and the rounds below are 15 - 19 = -4.
    EXPECT_EQ(text(club.winrateText), core::LocaleManager::formatNumber(77.78f, 2) + "%");
    EXPECT_EQ(text(club.roundsDiferenceText), "-4");
    EXPECT_TRUE(shown(club.playerTeamImage));
    // Without games this table shows a bare "0%", while the team ranking writes "0.00%" for the
    // same case.
    EXPECT_EQ(text(rows[0]->winrateText), "0%");
    EXPECT_FALSE(shown(rows[0]->playerTeamImage));

    ASSERT_NE(rows[0]->rowbutton, nullptr);
    // The first row is team 8, and its id is also what tells its stackable screen apart from those
    // of other teams, hence the "8" in the lookup.
    rows[0]->rowbutton->press();
    engine::Runtime::get().frame();
    ui::CanvasLoader* rival =
        gui->GetGUI(GUIType::CEO_NPC_TEAM, gui->GetStackableScreenId(GUIType::CEO_NPC_TEAM, "8"));
    ASSERT_NE(rival, nullptr);
    ASSERT_NE(rival->screen.get(), nullptr);
    EXPECT_TRUE(rival->screen->IsOpen());
}

TEST_F(WebScreen, TheInformationBlockShowsHourDaysAndPrizes) {
    // Tuesday is entered twice and must be named once. The hour 18.5 is shown as "18:00", so just
    // its whole part counts.
    weekday("LeagueGold", "Tuesday", 18.5f);
    weekday("LeagueGold", "Thursday", 18.5f);
    weekday("LeagueGold", "Tuesday", 18.5f);
    // Saved with second place first, so the order on show has to come from the place and not from
    // the order of saving.
    reward("LeagueGold", 2, 30000);
    reward("LeagueGold", 1, 50000);
    const int id = league("LeagueGold", 1, twelveWithClubThird());
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    web->openLeague(id);
    ui::UICEOWebCompetitionsTeamInfo& info = *page(*web).competitionInfo;
    EXPECT_EQ(text(info.hourText), "18:00");
    EXPECT_EQ(text(info.daysText), core::LocaleManager::getLiteral("_ui_common_tuesday") + "-" +
                                       core::LocaleManager::getLiteral("_ui_common_thursday"));
    ASSERT_GE(info.rewardsText.size(), 3u);
    EXPECT_EQ(text(info.rewardsText[0]), core::LocaleManager::formatMoney(50000, 0));
    EXPECT_EQ(text(info.rewardsText[1]), core::LocaleManager::formatMoney(30000, 0));
    // Place 3 has no reward, and its slot shows this fixed text instead of staying blank.
    EXPECT_EQ(text(info.rewardsText[2]), "NO AÑADIDO");
}

// The league itself is the same as in a season; what goes away are the toggles and the country
// list, while the standings stay without a toggle to choose them.
TEST_F(WebScreen, OutsideASeasonTheLeaguePageShowsOnlyTheStandings) {
    data->setSeasonActive(false);
    const int id = league("LeagueGold", 1, twelveWithClubThird());
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    web->openLeague(id);
    EXPECT_TRUE(shown(page(*web).standingPanel.get()));
    EXPECT_FALSE(shown(page(*web).standingToggle.get()));
    EXPECT_FALSE(shown(page(*web).resultsToggle.get()));
    EXPECT_FALSE(shown(page(*web).playoffToggle.get()));
    EXPECT_FALSE(shown(page(*web).countryDropdown.get()));
}

TEST_F(WebScreen, ALeagueMissingThisSeasonShowsAnEmptyTable) {
    // Just season 0 has a Gold league. Opening by type still moves to the page, with a null league
    // and no rows, unlike an unknown id, which stays on the menu.
    league("LeagueGold", 0, twelveWithClubThird());
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    web->competitionsPanel->OpenLeague(DB::KYNLeagueType::LeagueGold);
    EXPECT_TRUE(shown(&page(*web)));
    EXPECT_EQ(page(*web).league, nullptr);
    EXPECT_TRUE(shownStandings(*web).empty());
}

TEST_F(WebScreen, GamepadBackReturnsFromALeagueToTheMenuAndElseCloses) {
    // Set before the web opens, so that the screen comes up in pad mode, and put back at the end
    // because the setting is not part of the screen.
    cards::useGamepad(true);
    const int id = league("LeagueGold", 1, twelveWithClubThird());
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    // The pad's tab bar steps through the four tabs.
    auto* navTop = web->menuToggleGroup->gameObject().getComponent<ui::ConsolePadNavTop>();
    ASSERT_NE(navTop, nullptr);
    EXPECT_EQ(navTop->buttonsTabsListeners.size(), 4u);
    web->openLeague(id);
    // The same event has two meanings: on a league's page it goes up one level, and on the menu it
    // closes the web. The first press must therefore leave the screen open.
    input::InputEventManager::OnBack.raise();
    EXPECT_TRUE(shown(&menu(*web)));
    EXPECT_FALSE(shown(&page(*web)));
    EXPECT_TRUE(gui->IsScreenOpen(GUIType::CEO_WEB));
    input::InputEventManager::OnBack.raise();
    engine::Runtime::get().runFrames(2);
    EXPECT_FALSE(gui->IsScreenOpen(GUIType::CEO_WEB));
    cards::useGamepad(false);
}

}  // namespace

namespace {

// Follows the whole path by keys alone. A control has to be on show to be reached, so each page is
// opened with Return before the next target is looked for.
TEST_F(WebScreen, TheKeyboardReachesTheTabsADivisionAndItsStandings) {
    league("LeagueGold", 1, twelveWithClubThird());
    ui_input::useKeyboard();
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    // Starts with another tab because competitions is already on; coming back to it afterwards is
    // then a real change.
    ASSERT_TRUE(ui_input::tabTo(web->rankingTeamsToggle->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_TRUE(shown(web->rankingPanel.get()));
    ASSERT_TRUE(ui_input::tabTo(web->competitionsToggle->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    ASSERT_TRUE(shown(&menu(*web)));
    // The button knows the division, not a league id, so the Gold league of this season must be
    // saved beforehand for the twelve rows to appear.
    ASSERT_TRUE(ui_input::tabTo(menu(*web).GoldLeague->leagueButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    ASSERT_TRUE(shown(&page(*web)));
    ASSERT_EQ(shownStandings(*web).size(), 12u);
    EXPECT_TRUE(ui_input::tabTo(shownStandings(*web)[0]->gameObject()));
    // Checked first, since the next line reads the button's object.
    ASSERT_TRUE(web->closeButton);
    EXPECT_TRUE(ui_input::tabTo(web->closeButton->gameObject()));
}

}  // namespace
