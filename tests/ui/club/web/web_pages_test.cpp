// The web's ranking pages, its news page and pop-up, and the competition tooltip.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/time/schedule_manager.h"
#include "data/league/contracts.h"
#include "data/league/news.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "league/kyn_news_generator.h"
#include "ui/framework/widgets/news_box.h"
#include "web_screen_fixture.h"

namespace {

using ui::GUIType;
using ui::UICEOWebRankingTeams;

// The club is opened and given 70 ranking points in SetUp, so each test starts in an active season
// with the club already among the ranked teams. Further rows are added before the page that reads
// them is shown.
class WebPages : public WebScreenTest {
  protected:
    void SetUp() override {
        WebScreenTest::SetUp();
        openClub();
        worldTeam({kClub, 70, 0, "LeagueGold"});
    }

    // `count` teams of five starters in the region, gamers and profiles from `firstGamer` on;
    // every fifth team's first starter has no profile when `missingProfiles`.
    void startersIn(const char* region, int firstTeam, int teams, int firstGamer,
                    bool missingProfiles = false) {
        // Ids run on without gaps: with firstTeam 300, 35 teams and firstGamer 10000, the teams
        // are 300 to 334 and the gamers 10000 to 10174. Ranges of two calls must not overlap, or
        // the second would write over the first.
        int gamer = firstGamer;
        for (int t = 0; t < teams; ++t) {
            worldTeam({firstTeam + t, 0, 0, "LeagueSilver", region});
            for (int position = 1; position <= 5; ++position, ++gamer) {
                auto record = std::make_shared<DB::CGamer_Data_Ceo>();
                record->id = gamer;
                record->current_position = position;
                record->natural_position = position;
                DB::DAO::Gamer_Data_Ceo->save(record, false);
                auto contract = std::make_shared<DB::Ckyn_team_member>();
                // Taken from a counter shared by all calls in a test, so a second region's
                // contracts don't replace those of the first.
                contract->id = ++contractIds;
                contract->id_gamer = gamer;
                contract->id_team = firstTeam + t;
                DB::DAO::kyn_team_member->save(contract, false);
                // The gamer and the contract are already saved, so the team still has five
                // starters and just the profile is missing. `continue` still runs the loop's
                // ++gamer, which keeps the ids in step.
                if (missingProfiles && position == 1 && t % 5 == 0) continue;
                auto profile = std::make_shared<DB::Ckyn_profile>();
                profile->id = gamer;
                // Makes ties on purpose of the order check: ids 97 apart get the same points, for
                // example 10001 and 10098, which both get 10. Without ties the rule that the lower
                // id goes first would not be tested.
                profile->ranking_exp = gamer % 97;
                DB::DAO::kyn_profile->save(profile, false);
            }
        }
    }

    // The first contract gets 5001, because the counter is raised before use.
    int contractIds = 5000;
};

// Teams 21 and 22 tie on 90 points and are saved with 22 first, so the expected order can come
// only from the id and not from the order of saving. The club's 70 points put it fifth, between 80
// and 60.
TEST_F(WebPages, TheTeamRankingOrdersByPointsThenIdAndPinsTheClubInTurn) {
    worldTeam({20, 100});
    worldTeam({22, 90, -3});
    worldTeam({21, 90, 2});
    worldTeam({23, 80});
    worldTeam({24, 60, 0, "LeagueGold", "west_europe", 8, 3});
    worldTeam({25, 50});
    // A copy of the list, not a reference to it; otherwise the comparison after the page has
    // sorted its rows would compare the list with itself.
    const auto before = *DB::DAO::kyn_team_data->fill();
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    web->rankingTeamsToggle->setIsOn(true);
    UICEOWebRankingTeams& ranking = *web->rankingPanel;
    auto rows = shownRows(ranking);
    ASSERT_GE(rows.size(), 7u);
    const int expected[] = {20, 21, 22, 23, kClub, 24, 25};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(rows[i]->shownId, expected[i]) << "place " << i + 1;

    // The pinned club box takes a turn in the alternating colours just before the club's own row.
    // Row 3 has the second colour, the pinned box the first, row 4 the second again and row 5 the
    // first; by its index alone, row 4 would have had the first.
    const engine::Color first = ui::kWebFirstRowColor, second = ui::kWebSecondRowColor;
    EXPECT_TRUE(sameColor(backdropOf(*rows[3]), second));
    EXPECT_EQ(text(ranking.playerTeamBox->posText), "5.");
    EXPECT_TRUE(sameColor(backdropOf(*ranking.playerTeamBox), first));
    EXPECT_TRUE(sameColor(backdropOf(*rows[4]), second));
    EXPECT_TRUE(sameColor(backdropOf(*rows[5]), first));
    EXPECT_TRUE(shown(rows[4]->playerTeamImage));

    // Increments of 2, -3 and 0 cover the three marks: up is written without a sign, down keeps
    // its minus, and zero shows the mark for staying.
    EXPECT_TRUE(shown(rows[1]->statusUpGo));
    EXPECT_EQ(text(rows[1]->statusUpText), "2");
    EXPECT_FALSE(shown(rows[1]->statusDownGo));
    EXPECT_TRUE(shown(rows[2]->statusDownGo));
    EXPECT_EQ(text(rows[2]->statusDownText), "-3");
    EXPECT_TRUE(shown(rows[0]->statusStayGo));
    EXPECT_FALSE(shown(rows[0]->statusUpGo));
    // Team 20 has played no games, so the rate must come out as zero and not as a division by
    // zero. Team 24 won 3 of 8, which is 37.5 percent.
    EXPECT_EQ(text(rows[0]->winrateText), "0.00%");
    EXPECT_EQ(text(rows[5]->winrateText), core::LocaleManager::formatNumber(37.5f, 2) + "%");
    // worldTeam() sets defeats to games minus wins, here 8 - 3 = 5, so nothing is left over for
    // draws.
    EXPECT_EQ(text(rows[5]->drawsText), "0");

    // The table's own list is not reordered by the page.
    EXPECT_TRUE(*DB::DAO::kyn_team_data->fill() == before);
    // Filled again, the rows are reused.
    const size_t made = ranking.teamBoxes.size();
    web->competitionsToggle->setIsOn(true);
    web->rankingTeamsToggle->setIsOn(true);
    EXPECT_EQ(ranking.teamBoxes.size(), made);
}

// Levels go down to a multiple of twenty but not below 20: 1 and 39.9 give 20, and 59.99 gives 40.
// The cap at 100 is applied by std::min in this test, matching the slider's own maximum checked
// further down.
TEST_F(WebPages, TheCeoLevelSliderStepsByTwenties) {
    const std::pair<float, float> cases[] = {{1, 20},      {39.9f, 20}, {40, 40},
                                             {59.99f, 40}, {100, 100},  {120, 100}};
    for (auto [level, shownLevel] : cases)
        EXPECT_EQ(std::min(100.0f, ui::UICEOWebRankingTeamsBox::ceoLevelStep(level)), shownLevel)
            << level;
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    web->rankingTeamsToggle->setIsOn(true);
    auto rows = shownRows(*web->rankingPanel);
    ASSERT_FALSE(rows.empty());
    EXPECT_FLOAT_EQ(rows[0]->ceoLevelSlider->maxValue(), 100);
    EXPECT_FLOAT_EQ(rows[0]->ceoLevelSlider->value(), 20);
}

TEST_F(WebPages, TheGamerRankingCapsAtOneHundredSixtyAndFollowsItsFilter) {
    // 35 teams make 175 starters, and the seven teams at t = 0, 5, ... 30 each lack one profile.
    // That leaves 168, still above the cap of 160, so the cap is really reached.
    startersIn("west_europe", 300, 35, 10000, true);
    startersIn("america", 400, 8, 20000);
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    web->rankingGamersToggle->setIsOn(true);
    UICEOWebRankingTeams& ranking = *web->rankingGamersPanel;
    EXPECT_EQ(ranking.currentFilter, DB::KYNConferences::west_europe);
    auto rows = shownRows(ranking);
    ASSERT_EQ(rows.size(), UICEOWebRankingTeams::kMaxGamers);
    // Comparing each row with the one above covers the whole list. The id test is strict, so a
    // gamer listed twice in a row would fail as well.
    for (size_t i = 1; i < rows.size(); ++i) {
        auto above = DB::DAO::kyn_profile->getByid(rows[i - 1]->shownId);
        auto below = DB::DAO::kyn_profile->getByid(rows[i]->shownId);
        ASSERT_TRUE(above && below);
        EXPECT_TRUE(
            above->ranking_exp > below->ranking_exp ||
            (above->ranking_exp == below->ranking_exp && above->id.get() < below->id.get()));
    }
    // Starters without a profile are left out, not given one.
    for (auto* row : rows)
        EXPECT_NE(row->shownId, 10000);
    // Gamer 10000 is the first starter of team 300 and so has no profile; drawing the page must
    // not have created one.
    EXPECT_EQ(DB::DAO::kyn_profile->getByid(10000), nullptr);

    ranking.filterSelected("america");
    // Eight teams of five, all with profiles, and well under the cap: the filter replaces the list
    // and doesn't add to it.
    EXPECT_EQ(shownRows(ranking).size(), 40u);
    // rfind with position 0 tests for a prefix. The teams of this region are 400 to 407 and those
    // of the other 300 to 334, so the first digit tells them apart.
    EXPECT_EQ(text(shownRows(ranking)[0]->teamNameText).rfind("Team 4", 0), 0u);
}

TEST_F(WebPages, TheNewsPageShowsTheNewestLargeAndTheOthersInBoxes) {
    const float now = clock->GetTime();
    for (int i = 0; i < 8; ++i) {
        auto item = std::make_shared<DB::Ckyn_news_data>();
        item->news_type = DB::DbString("LEAGUE");
        item->title_localized = DB::DbString("Title " + std::to_string(i));
        item->text_localized = DB::DbString("<b>Text</b>");
        // Stored oldest first.
        item->date = now - 4.0f + 0.5f * static_cast<float>(i);
        DB::DAO::kyn_news_data->save(item, true);
    }
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    web->newsToggle->setIsOn(true);
    ui::UICEOWebNews& news = *web->newsPanel;
    EXPECT_EQ(text(news.mainNews->titleText), "Title 7");
    EXPECT_TRUE(sameColor(backdropOf(*news.mainNews), ui::UICEOWebNews::kNewestColor));
    ASSERT_EQ(news.newsBoxes.size(), 7u);
    // Title 7 is taken by the large box, so the small ones run from Title 6 at index 0 down to
    // Title 0 at index 6.
    for (size_t k = 0; k < 7; ++k)
        EXPECT_EQ(text(news.newsBoxes[k]->titleText), "Title " + std::to_string(6 - k));
    // The large box has a colour of its own and takes no turn, so the alternation starts at the
    // first small box.
    EXPECT_TRUE(sameColor(backdropOf(*news.newsBoxes[0]), ui::kWebFirstRowColor));
    EXPECT_TRUE(sameColor(backdropOf(*news.newsBoxes[1]), ui::kWebSecondRowColor));
}

TEST_F(WebPages, ThePopupShowsThePendingItemOnceAndItsButtonOnlyCloses) {
    auto item = std::make_shared<DB::Ckyn_news_data>();
    item->news_type = DB::DbString("LEAGUE");
    item->title_localized = DB::DbString("Signed");
    item->date = clock->GetTime();
    DB::DAO::kyn_news_data->save(item, true);
    struct Case {
        int pending;
        const char* title;
    };
    // The second id belongs to no saved item. The pop-up must still open, with an empty title and
    // not the "Signed" of the pass before.
    const Case cases[] = {{item->id, "Signed"}, {item->id + 50, ""}};
    for (const Case& c : cases) {
        // Static state that the pop-up reads when shown, so it is set before ShowGUI(). The check
        // for 0 further down proves it was used up, and the same item won't come up a second time.
        league::KYNNewsGenerator::CEOPendingNewsId = c.pending;
        gui->ShowGUI(GUIType::CEO_NEWS_POPUP);
        ui::CanvasLoader* loader = gui->GetGUI(GUIType::CEO_NEWS_POPUP);
        auto* popup = dynamic_cast<ui::UICEONewsPopup*>(loader ? loader->screen.get() : nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup->newsBox->titleText), c.title);
        // The box keeps its own dark look under its light texts, not a white fill.
        const auto* box = popup->newsBox->gameObject().getComponent<engine::ui::Image>();
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->color, (engine::Color{1, 1, 1, 1}));
        EXPECT_EQ(league::KYNNewsGenerator::CEOPendingNewsId, 0);
        popup->showWebButton->press();
        // Closing is given two frames to go through before the screens are checked.
        engine::Runtime::get().runFrames(2);
        EXPECT_FALSE(gui->IsScreenOpen(GUIType::CEO_NEWS_POPUP));
        // Despite the button's name, pressing it must not open the web.
        EXPECT_FALSE(gui->IsScreenOpen(GUIType::CEO_WEB));
    }
}

TEST_F(WebPages, TheTooltipCountsWeeksAndShowsOnePrizeRowPerPlace) {
    struct Case {
        const char* type;
        int spacing;
        int weeks;
    };
    // Both calendars have 22 matches; doubling the days between them from 1 to 2 doubles the weeks
    // from 3 to 6.
    const Case cases[] = {{"LeagueGold", 1, 3}, {"LeagueSilver", 2, 6}};
    for (const Case& c : cases) {
        auto calendar = std::make_shared<DB::CKYN_Ceo_Calendar>();
        calendar->league_type = DB::DbString(c.type);
        calendar->match_amount = 22;
        calendar->days_between_match = c.spacing;
        DB::DAO::KYN_Ceo_Calendar->save(calendar, true);
        EXPECT_EQ(
            ui::UICEOWebCompetitionTooltip::weeksOf(*parseEnum<DB::KYNLeagueType>(c.type, true)),
            c.weeks);
    }
    reward("LeagueGold", 1, 50000);
    reward("LeagueGold", 2, 30000);
    ui::UICEOWeb* web = openWeb();
    ASSERT_NE(web, nullptr);
    ui::UICEOWebCompetitionTooltip* tooltip =
        web->gameObject().getComponentInChildren<ui::UICEOWebCompetitionTooltip>(true);
    ASSERT_NE(tooltip, nullptr);
    ui::UICEOWebInfoTooltip* gold =
        menu(*web).GoldLeague->gameObject().getComponent<ui::UICEOWebInfoTooltip>();
    ASSERT_NE(gold, nullptr);
    // The handlers are called directly with a blank event, so no event system or real pointer
    // position is involved.
    engine::ui::PointerEventData pointer;
    gold->onPointerEnter(pointer);
    EXPECT_TRUE(shown(tooltip));
    EXPECT_EQ(text(tooltip->duration), "3 " + core::LocaleManager::getLiteral("_ui_common_week"));
    EXPECT_EQ(text(tooltip->classifiedTeams), "3");
    // The club plays in no unfinished league: no start date.
    EXPECT_EQ(text(tooltip->startDate), "-");
    // There are four prize rows, but just places 1 and 2 were given a reward, so the last two stay
    // hidden.
    ASSERT_EQ(tooltip->rewardsGo.size(), 4u);
    EXPECT_TRUE(shown(tooltip->rewardsGo[0]));
    EXPECT_TRUE(shown(tooltip->rewardsGo[1]));
    EXPECT_FALSE(shown(tooltip->rewardsGo[2]));
    EXPECT_FALSE(shown(tooltip->rewardsGo[3]));
    // Index 1 is place 2, hence the 30000.
    EXPECT_EQ(text(tooltip->leagueRewards[1]), core::LocaleManager::formatMoney(30000, 0));
    EXPECT_FALSE(shown(tooltip->teamsContent));
    gold->onPointerExit(pointer);
    EXPECT_FALSE(shown(tooltip));
}

}  // namespace
