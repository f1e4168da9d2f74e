// The pre-season HUD's strip: seven days from three back, milestones, the day's negotiations and
// the current-day bar.

#include "ui/club/preseason/preseason_calendar.h"

#include <gtest/gtest.h>

#include <string>

#include "../../framework/widgets/card_controls.h"
#include "club/club_team_fixture.h"
#include "core/events/time_events.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "match/ceo_game_info.h"
#include "ui/club/preseason/preseason_layouts.h"
#include "ui/framework/resource_sprite.h"

namespace {

// Game time counts in days, so an hour is 1/24: 20 + 10 * kHour is day 20 at 10:00.
constexpr float kHour = 1.0f / 24.0f;

// The pre-season of season 1 starts on day 20 of game time; the clock stands on its first day
// at 10:00.
class PreSeasonCalendarTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        // The market rows are out of time order on purpose of the checks: gamer 2 at 12:00 comes
        // before gamer 3 at 09:00. Gamer 1 has an InHouse row at 08:00 the same day, which must
        // not count, and a requested one on day 21.
        loadClub(
            {{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}},
            tableSection("kyn_pre_season_data",
                         {"id", "edition", "start_date", "end_date", "change_house_start",
                          "fichajes_start", "fichajes_end"},
                         {{"1", "1", "20", "33", "20", "20", "30"}}) +
                tableSection("Gamer_Market_Data", {"id", "id_gamer", "state", "negotiation_time"},
                             {{"1", "2", "Requested", std::to_string(20 + 12 * kHour)},
                              {"2", "3", "Requested", std::to_string(20 + 9 * kHour)},
                              {"3", "1", "InHouse", std::to_string(20 + 8 * kHour)},
                              {"4", "1", "Requested", std::to_string(21 + 8 * kHour)}}));
        // Season 1 matches the edition of the pre-season row above. It is set before the club
        // starts, and the clock is started before the strip is filled.
        sheet("ceo_current_season")->Value = 1;
        startClub();
        clock = startClockAt(20 + 10 * kHour);
        // The strip is built from its layout alone, without the HUD around it. If that fails, the
        // fatal assertion in SetUp keeps the test body from running with a null strip.
        strip = cards::build<ui::UICEOHUD_PreSeasonCalendar>(layout::preseasonCalendarLayout());
        ASSERT_TRUE(strip);
        strip->Init();
    }
    // Index 3 is today: box 0 is three days back, box 2 yesterday, box 4 tomorrow and box 6 three
    // days ahead.
    ui::UICEOHUD_PreSeasonCalendarBox& box(int index) { return *strip->dayboxes[index]; }

    core::ScheduleManager* clock = nullptr;
    ui::UICEOHUD_PreSeasonCalendar* strip = nullptr;
};

TEST_F(PreSeasonCalendarTest, SevenDaysFromThreeBackWithTheirMilestones) {
    ASSERT_EQ(strip->dayboxes.size(), 7u);
    const core::GameDate today = clock->CurrentDate();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(box(i).dayNumberText->text(), std::to_string(today.addDays(i - 3).day())) << i;
    EXPECT_EQ(box(3).dayNameText->text(),
              core::LocaleManager::getLiteral(enumName(today.dayOfWeek())));
    // Today opens the pre-season, the house moves and the window: the start marker wins.
    EXPECT_EQ(box(3).dayBoxColor->color, strip->colors.periodStartColor);
    EXPECT_TRUE(box(3).dayIcon->gameObject().activeSelf());
    EXPECT_TRUE(box(3).descriptionText->gameObject().activeSelf());
    EXPECT_EQ(box(3).descriptionText->text(),
              core::LocaleManager::getLiteral("_ui_preseason_day_SeasonStart"));
    // A day without a milestone: no icon, a clear tint, no line for a text.
    EXPECT_FALSE(box(4).dayIcon->gameObject().activeSelf());
    EXPECT_EQ(box(4).dayBoxColor->color, (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(box(4).descriptionText->text(), "");
    EXPECT_FALSE(box(4).descriptionText->gameObject().activeSelf());
}

TEST_F(PreSeasonCalendarTest, TheDaysPendingNegotiationsShowEarliestFirst) {
    // Gamer 3 (09:00) plays position 1, gamer 2 (12:00) position 4.
    gamer(3)->natural_position = 1;
    gamer(2)->natural_position = 4;
    // SetUp has already filled the strip, so it is filled again to pick up the positions changed
    // just above.
    strip->Init();
    auto spriteOf = [](int position) {
        return ui::namedSprite(match::CEOGameInfo::GetPositionSprite(position).path)->name;
    };
    ui::UICEOHUD_PreSeasonCalendarBox& today = box(3);
    // A box has two icons. Day 20 has three market rows, but only the two requested ones take an
    // icon.
    ASSERT_EQ(today.gamerRoleIcons.size(), 2u);
    // The one in the house does not count.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(today.gamerRoleIcons[i]->gameObject().activeSelf());
        ASSERT_TRUE(today.gamerRoleIcons[i]->sprite);
    }
    EXPECT_EQ(today.gamerRoleIcons[0]->sprite->name, spriteOf(1));
    EXPECT_EQ(today.gamerRoleIcons[1]->sprite->name, spriteOf(4));
    // The average loses its fraction before it is formatted, so 45.9 has to read 45 and not 46.
    EXPECT_EQ(today.gamerLevelTexts[0]->text(),
              core::LocaleManager::formatNumber(
                  std::trunc(DB::CGamer_Data_CeoDAO::getGamerSkillAvg(gamer(3), false)), 0));
    // Tomorrow has one: its second icon is hidden; yesterday none.
    EXPECT_TRUE(box(4).gamerRoleIcons[0]->gameObject().activeSelf());
    EXPECT_FALSE(box(4).gamerRoleIcons[1]->gameObject().activeSelf());
    EXPECT_FALSE(box(2).gamerRoleIcons[0]->gameObject().activeSelf());
}

TEST_F(PreSeasonCalendarTest, TheCurrentDayBarShowsThePartOfTodayGone) {
    auto* today =
        strip->gameObject().getComponentInChildren<ui::UICEOHUD_PreSeasonCurrentCalendarBox>();
    ASSERT_TRUE(today && today->dayProgressBar);
    // One frame lets the bar take the clock's time, 10:00, which is 10/24 or about 0.417 of the
    // day.
    engine::Runtime::get().frame();
    EXPECT_NEAR(today->dayProgressBar->value(), 10.0f / 24.0f, 1e-3f);
    // The bar follows the time carried by the event, with no frame run in between: 18:00 is 18/24
    // = 0.75.
    core::GameMode_EventManager::TriggerEvent(
        core::TimeTickEvent(core::ScheduleManager::GetTimeToDate(20 + 18 * kHour)));
    EXPECT_NEAR(today->dayProgressBar->value(), 0.75f, 1e-3f);
    // Disabled, it stops listening.
    today->gameObject().setActive(false);
    core::GameMode_EventManager::TriggerEvent(
        core::TimeTickEvent(core::ScheduleManager::GetTimeToDate(20 + 6 * kHour)));
    // A bar that still listened would have dropped to 6/24 = 0.25 on the 06:00 tick.
    EXPECT_NEAR(today->dayProgressBar->value(), 0.75f, 1e-3f);
}

}  // namespace
