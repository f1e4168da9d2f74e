// The season summary: the competition row, the sponsor row with its win rate against the goal,
// and continue once the sequence is over.

#include "ui/club/season_end/ui_ceo_end_season.h"

#include <gtest/gtest.h>

#include <memory>

#include "club/flow/ceo_flow_state_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/localization/locale_manager.h"
#include "data/club/sponsor_state.h"
#include "end_league_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/ui_input.h"
#include "ui/club/season_end/season_end_layouts.h"

namespace {

using ui::UICEOEndSeason;

class EndSeasonTest : public EndLeagueTest {
  protected:
    void SetUp() override {
        EndLeagueTest::SetUp();
        if (HasFatalFailure()) return;
        // The goal of 60 percent is set on the sponsor's own row, while the results below go to a
        // state row that points to it through id_sponsor.
        DB::DAO::Ceo_List_Sponsors->getByid(1)->win_percentage_required = 60;
        auto row = std::make_shared<DB::CCeo_Sponsor_State>();
        row->id_sponsor = 1;
        row->active = 1;
        row->is_main_sponsor = 1;
        // 2 wins in 3 games make 66.67 percent, above the goal of 60.
        row->games_played = 3;
        row->games_winned = 2;
        row->events_created = 4;
        row->events_assisted = 3;
        row->bonus_winrate = 1500;
        row->team_relation = 70;
        DB::DAO::Ceo_Sponsor_State->save(row, true);
    }
    // The summary has no screen asset: it is built from its tree on a canvas of its own.
    UICEOEndSeason* openSummary() {
        auto* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        engine::ui::rectTransformOf(*canvas).stretch();
        auto* root = engine::GameObject::create("End Season");
        root->transform().setParent(&canvas->transform(), false);
        // The component is in place before the layout is expanded onto its object; FillData then
        // fills the rows and ShowData starts the timed reveal, so the waits of the tests count
        // from there.
        auto* screen = root->addComponent<UICEOEndSeason>();
        toolkit::expandOnto(layout::endSeasonLayout(), *root);
        screen->FillData();
        screen->ShowData();
        return screen;
    }
};

TEST_F(EndSeasonTest, TheSponsorRowShowsTheWinRateAgainstItsGoalAndFreeSlots) {
    UICEOEndSeason* screen = openSummary();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->sponsorsBox.size(), 3u);
    ASSERT_EQ(screen->competitionsBox.size(), 5u);
    // Boxes start hidden and are switched on as the sequence reaches them: the first competition
    // is up by 3.1 seconds and the sponsors by 8.1.
    EXPECT_FALSE(screen->sponsorsBox[0]->gameObject().activeSelf());
    wait(3.1);
    EXPECT_TRUE(screen->competitionsBox[0]->gameObject().activeSelf());
    // Without a league of the family the place is a dash.
    EXPECT_EQ(screen->competitionsBox[0]->positionText->text(), "-");
    wait(5);
    auto& sponsor = *screen->sponsorsBox[0];
    // The rate keeps its decimals here, while the goal is a whole number.
    EXPECT_EQ(sponsor.victoryPercentageText->text(), "66.66667% of 60%");
    EXPECT_EQ(sponsor.eventsAssistText->text(), "3 of 4");
    EXPECT_EQ(sponsor.incomeBonusText->text(), core::LocaleManager::formatMoney(1500, 0));
    EXPECT_FLOAT_EQ(sponsor.relationSlider->value(), 70);
    EXPECT_FALSE(sponsor.emptyGO->activeSelf());
    EXPECT_TRUE(screen->sponsorsBox[1]->emptyGO->activeSelf());
    EXPECT_TRUE(screen->sponsorsBox[2]->emptyGO->activeSelf());
}

TEST_F(EndSeasonTest, TheSponsorRowSaysOfInTheLanguageShown) {
    // The language is set before the screen is built and filled, since the texts are taken from it
    // then.
    core::LocaleManager::loadLocale("es");
    UICEOEndSeason* screen = openSummary();
    ASSERT_TRUE(screen);
    wait(8.1);
    EXPECT_EQ(screen->sponsorsBox[0]->eventsAssistText->text(), "3 de 4");
    // The locale is shared by the whole program and outlives the test, so English is put back for
    // the ones after it.
    core::LocaleManager::loadLocale("en");
}

TEST_F(EndSeasonTest, ContinueOpensAt25Point4SecondsAndClearsThePendingSeasonEnd) {
    core::GameMode_DataManager* data = core::DM::Get();
    // Set beforehand, so that finding it cleared at the end is the work of the button.
    data->setSeasonPending(true);
    UICEOEndSeason* screen = openSummary();
    ASSERT_TRUE(screen);
    // 25.3 seconds is 1518 frames and the 0.15 more adds 9, which puts the 25.4 second mark, frame
    // 1524, between the two checks.
    wait(25.3);
    EXPECT_FALSE(screen->continueButton->interactable());
    wait(0.15);
    ASSERT_TRUE(screen->continueButton->interactable());
    ASSERT_TRUE(ui_input::useKeyboard());
    ASSERT_TRUE(ui_input::tabTo(screen->continueButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    frames(2);
    EXPECT_FALSE(data->isEndSeasonPending());
    EXPECT_EQ(eventsOf<club::CEOCloseEndSeasonEvent>(), 1);
}

}  // namespace
