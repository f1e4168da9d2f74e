// The week summary over the card tests' club: which ledger entries make the week, the money by
// category, the fame change, the sponsors' weekly counts and the close and schedule buttons.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "../team/team_screens_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "core/localization/locale_manager.h"
#include "data/club/weekly_summary.h"
#include "engine/ui/selectable.h"
#include "support/ui_input.h"
#include "ui/club/hud/hud_ports.h"
#include "ui/club/week_summary/ui_ceo_week_summary.h"
#include "ui/club/week_summary/week_summary_layouts.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widgets/sponsor_card.h"

namespace {

using club::FinancesType;
using core::GameDate;
using core::LocaleManager;
using ui::UICEOWeekSummary;

// Stands in for the club's player controller, so a test can see which events the screen sends and
// in what order.
class RecordingManager : public club::PlayerControllerCEO {
  public:
    // Stores the event and does not call the base class, so sending one starts no further step of
    // the club's flow.
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

std::string money(float amount) {
    return LocaleManager::formatMoney(amount, 0);
}

// Builds the screen straight from its layout for the tests that check its content. Test data must
// be in place before open(), because the boxes are filled there; data added later needs another
// open().
class WeekSummaryTest : public TeamScreensTest {
  protected:
    // The base set-up goes first because it provides the mode that the recording manager is
    // attached to. The manager must then be made the mode's player, or the buttons' events would
    // not reach its list.
    void SetUp() override {
        TeamScreensTest::SetUp();
        manager = mode->gameObject().addComponent<RecordingManager>();
        mode->setPlayer(manager);
    }
    UICEOWeekSummary* open() {
        auto* screen = build<UICEOWeekSummary>(layout::weekSummaryLayout());
        screen->FillData();
        return screen;
    }
    // Reads the money texts in box order, so a whole column can be compared in one expectation.
    static std::vector<std::string> amounts(const UICEOWeekSummary& screen) {
        std::vector<std::string> shown;
        for (auto* box : screen.economiesBox)
            shown.push_back(text(box->moneyText));
        return shown;
    }
    // Writes the row under id 1 on each call, so successive cases reuse one id instead of piling
    // up weeks.
    static void fameChange(int change) {
        auto row = std::make_shared<DB::CCeo_Weekly_Summary_State>();
        row->id = 1;
        row->fame_difference = change;
        DB::DAO::Ceo_Weekly_Summary_State->save(row, false);
    }
    RecordingManager* manager = nullptr;
};

// The anchor is the latest of the 1st, 8th, 15th and 22nd that has been reached. 21 March gives
// the 15th, and 30 March still gives the 22nd, since the 29th is no anchor. The week ends at 10:11
// on the anchor day and starts seven days earlier at 10:12, so neighbouring weeks share no minute.
TEST_F(WeekSummaryTest, TheWeekRunsFromTheAnchorAtTenTwelveSevenDaysBackToTenEleven) {
    struct Case {
        GameDate now;
        GameDate start, end;
    };
    const Case cases[] = {
        {GameDate(2018, 1, 8, 10, 15), GameDate(2018, 1, 1, 10, 12), GameDate(2018, 1, 8, 10, 11)},
        {GameDate(2018, 1, 15, 10, 15), GameDate(2018, 1, 8, 10, 12),
         GameDate(2018, 1, 15, 10, 11)},
        {GameDate(2018, 3, 21, 23), GameDate(2018, 3, 8, 10, 12), GameDate(2018, 3, 15, 10, 11)},
        {GameDate(2018, 3, 30, 9), GameDate(2018, 3, 15, 10, 12), GameDate(2018, 3, 22, 10, 11)},
        // Before the 8th the anchor is the 1st, so the week lies in the month before.
        {GameDate(2018, 3, 5, 9), GameDate(2018, 2, 22, 10, 12), GameDate(2018, 3, 1, 10, 11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toString());
        // WeekOf works on the numeric time, so the dates of the table are converted the same way
        // before they are compared, with a small tolerance for floating point.
        auto week = UICEOWeekSummary::WeekOf(core::ScheduleManager::GetDateToTime(c.now));
        EXPECT_NEAR(week.start, core::ScheduleManager::GetDateToTime(c.start), 1e-4);
        EXPECT_NEAR(week.end, core::ScheduleManager::GetDateToTime(c.end), 1e-4);
    }
}

TEST_F(WeekSummaryTest, OnTheFifteenthTheMoneyOfTheWeekGoesByCategoryAndOtherIsTheRest) {
    at(1, 15, 10, 15);
    // This entry and the next sit exactly on the two ends of the week, 8 January 10:12 and 15
    // January 10:11; both ends count.
    book(FinancesType::Sponsor, 1000, 1, 8, 10, 12);
    book(FinancesType::SalarioJugadores, -600, 1, 15, 10, 11);
    book(FinancesType::SalarioEmpleados, -200, 1, 12);
    book(FinancesType::Alquiler, -300, 1, 9);
    book(FinancesType::Comida, -50, 1, 13);
    // Outside the week, processed, or another club's.
    book(FinancesType::Bonus, 900, 1, 8, 10, 11);
    // One minute past the end of the week, yet before the current time of 10:15: the upper limit
    // is the week's end, not the clock.
    book(FinancesType::Comida, -70, 1, 15, 10, 12);
    // The date lies well inside the week, so the processed flag alone has to keep this entry out.
    DB::CCeo_FinancesDAO::SaveMovement(kClub, FinancesType::Venta, 5000, "", 0,
                                       core::ScheduleManager::GetDateToTime(GameDate(2018, 1, 10)),
                                       true);
    // Unprocessed and inside the week, so here the club id is the sole reason for leaving it out.
    DB::CCeo_FinancesDAO::SaveMovement(kClub + 1, FinancesType::Torneo, 777, "", 0,
                                       core::ScheduleManager::GetDateToTime(GameDate(2018, 1, 10)),
                                       false);
    auto* screen = open();
    ASSERT_EQ(screen->economiesBox.size(), 7u);
    // The first four boxes are sponsors, players' pay, staff pay and rent, -100 together. The
    // fifth holds what is left, -50, the sixth the week's total, -150, and the seventh the club's
    // present money, which does not depend on the week. A Bonus or Comida entry let in by mistake
    // would show in the fifth and sixth.
    const std::vector<std::string> expected = {money(1000),
                                               money(-600),
                                               money(-200),
                                               money(-300),
                                               money(-50),
                                               money(-150),
                                               money(core::DM::Get()->GetMoney())};
    EXPECT_EQ(amounts(*screen), expected);
    EXPECT_EQ(screen->economiesBox[0]->moneyText->color, color("positive_result"));
    EXPECT_EQ(screen->economiesBox[4]->moneyText->color, color("negative_result"));
}

// Zero takes the gained text but no result colour. For a loss the signed number goes into the
// text, -12 and not 12.
TEST_F(WeekSummaryTest, TheFameChangeTakesTheGainedOrLostTextAndItsColour) {
    struct Case {
        int change;
        const char* key;
        const char* colour;  // none: the label's own
    };
    const Case cases[] = {{0, "ceo_week_resume_match_wins", nullptr},
                          {25, "ceo_week_resume_match_wins", "positive_result"},
                          {-12, "ceo_week_resume_match_loses", "negative_result"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        fameChange(c.change);
        auto* screen = open();
        EXPECT_EQ(
            text(screen->fameDifferenceText),
            LocaleManager::getLiteral(
                c.key, {{"number", LocaleManager::formatNumber(static_cast<float>(c.change), 0)}}));
        // This second screen is built without FillData, so its label still has the layout's
        // colour. The zero case compares against that instead of a fixed value.
        auto fresh = build<UICEOWeekSummary>(layout::weekSummaryLayout());
        EXPECT_EQ(screen->fameDifferenceText->color,
                  c.colour ? color(c.colour) : fresh->fameDifferenceText->color);
    }
}

// The first open() runs without contracts and must still give a sponsor box, with just its
// secondary part hidden.
TEST_F(WeekSummaryTest, TwoSecondarySponsorsAddTheirWeeklyCountsAndNoneHidesThatPart) {
    auto* screen = open();
    ASSERT_TRUE(screen->sponsorBox);
    EXPECT_FALSE(screen->sponsorBox->secondarySponsorsGO->activeSelf());

    contract(1, true);
    auto first = contract(2, false);
    first->this_week_events_assisted = 1;
    auto second = contract(3, false);
    second->this_week_events_assisted = 2;
    second->this_week_events_created = 3;
    // The contracts were added after the first screen was filled, so a new one is opened to show
    // them.
    screen = open();
    const auto& box = *screen->sponsorBox;
    EXPECT_TRUE(box.secondarySponsorsGO->activeSelf());
    EXPECT_TRUE(box.secondarySponsor1GO->activeSelf());
    EXPECT_TRUE(box.secondarySponsor2GO->activeSelf());
    // Assisted events are 1 + 2 = 3. Created events are 0 + 3 = 3, as the first secondary sponsor
    // has none set.
    EXPECT_EQ(text(box.secondarySponsorsAssistedEventsText), "3");
    EXPECT_EQ(text(box.secondarySponsorsCreatedEventsText), "3");
    ASSERT_TRUE(box.mainSponsor->sponsorState);
    EXPECT_EQ(box.mainSponsor->sponsorState->id_sponsor, 1);
    EXPECT_EQ(box.secondarySponsor2->sponsorState->id_sponsor, 3);
}

// The club is placed in one division, so box 0 is filled and box 1, whose league is missing, is
// hidden rather than shown empty.
TEST_F(WeekSummaryTest, TheClubsDivisionGivesPlaceAndRecordAndAMissingLeagueHidesItsBox) {
    placeClub(2);
    auto standing = DB::DAO::kyn_league_team->findFirstIf(
        [](const DB::Ckyn_league_team& row) { return row.idTeam == kClub; });
    ASSERT_TRUE(standing);
    // The row is changed in place without a save, so the test relies on the screen reading this
    // same object. It must happen before open().
    standing->wins = 4;
    standing->defeats = 2;
    auto* screen = open();
    ASSERT_EQ(screen->competitionsBox.size(), 3u);
    const auto& gold = *screen->competitionsBox[0];
    EXPECT_TRUE(gold.gameObject().activeSelf());
    EXPECT_EQ(text(gold.winsText),
              LocaleManager::getLiteral("ceo_week_resume_match_wins", {{"number", "4"}}));
    EXPECT_EQ(text(gold.defeatsText),
              LocaleManager::getLiteral("ceo_week_resume_match_loses", {{"number", "2"}}));
    EXPECT_FALSE(text(gold.posText).empty());
    EXPECT_FALSE(screen->competitionsBox[1]->gameObject().activeSelf());
}

// The two events are checked by position, so the count is asserted after each action; an extra
// event from the button would otherwise pass for the closing one.
TEST_F(WeekSummaryTest, CloseSendsTheNightsFinishWithNoLeagueAndScheduleAsksForTheSchedule) {
    auto* screen = open();
    ASSERT_TRUE(screen->schedulebutton);
    // By keyboard: Return on the focused button.
    ui_input::useKeyboard();
    ASSERT_TRUE(ui_input::tabTo(screen->schedulebutton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    ASSERT_EQ(manager->events.size(), 1u);
    // Dereferencing the pointer makes typeid compare the event's real type, so a derived event
    // would not match.
    EXPECT_EQ(typeid(*manager->events[0]), typeid(club::CEODaySummaryShowSchedule));
    screen->CloseScreen();
    ASSERT_EQ(manager->events.size(), 2u);
    // The cast gives null for another event type, which the assertion catches before idLeague is
    // read; 0 there means no league.
    auto* finish = dynamic_cast<club::CEOTeamSleepFinishEvent*>(manager->events[1].get());
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->idLeague, 0);
}

TEST_F(WeekSummaryTest, TheNightHandsItsFollowUpToTheSummaryWhichKeepsIt) {
    int runs = 0;
    // The screen is opened through the GUI manager and not through open(), because the night's
    // hand-over has no pointer to it and has to reach the screen that is showing.
    gui->ShowGUI(ui::GUIType::CEO_WEEK_SUMMARY);
    // The loader's screen is looked up after two frames, which gives the manager time to bring it
    // up; a missing loader ends in the null check below.
    engine::Runtime::get().runFrames(2);
    ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_WEEK_SUMMARY);
    auto* screen = dynamic_cast<UICEOWeekSummary*>(loader ? loader->screen.get() : nullptr);
    ASSERT_NE(screen, nullptr);
    // The lambda holds a reference to the local counter, so it must not be called after this test
    // ends.
    ui::HudNight().setAfterSummaryAction([&runs] { ++runs; });
    ASSERT_TRUE(screen->afterWeeklySummaryCallback);
    // The summary keeps it: closing does not run it.
    screen->CloseScreen();
    EXPECT_EQ(runs, 0);
    // The callback is still there after closing and runs when called, so whoever continues the
    // night has to call it.
    screen->afterWeeklySummaryCallback();
    EXPECT_EQ(runs, 1);
}

}  // namespace
