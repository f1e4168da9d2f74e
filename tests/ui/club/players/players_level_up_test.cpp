/*
 * Checks the panel beside the line-up that shows the selected gamer's captain talent, its
 * cool-down and whether his heroes can be upgraded. Each test loads a club, sets the clock, the
 * season and the date of the last captain change, and selects a gamer, which fills the panel from
 * those values. The cool-down runs 3 days from the change date, so the tests place that date or
 * the clock to leave a chosen time. Values set after a selection show when the panel is filled
 * again.
 */
#include <gtest/gtest.h>

#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "players_fixture.h"
#include "ui/club/players/players_level_up.h"
#include "ui/framework/widgets/gamer_heroes_box.h"

namespace {

using State = ui::UICEOPlayersLevelUp::SkillState;

// The roster's panel beside the line-up, over the club of seven with a clock at day 10 and a
// captain talent that waits three days.
class PlayersLevelUpTest : public PlayersTest {
  protected:
    static constexpr float kNow = 10;

    // The clock and the season flag are set after startClub and before opened(), because the
    // screen reads them as it fills.
    void openWith(const std::vector<Gamer>& gamers, bool seasonActive = true) {
        loadClub(gamers, tableSection("Ceo_GameBalance", {"id", "value"},
                                      {{"gb_captain_skill_cooldown", "3"}}));
        startClub();
        // The panel and the tests both go through ScheduleManager::Instance, so it must point at
        // this clock, which stands at day 10.
        core::ScheduleManager::Instance = engine::Ref(startClockAt(kNow));
        sheet("ceo_season_active")->Value = seasonActive ? 1 : 0;
        opened();
    }
    // The same seven as the fixture's own, opened through openWith to get the clock, the season
    // and the cool-down setting. The tests count on 2 being captain and 6 and 7 on the bench.
    void openSeven(bool seasonActive = true) {
        openWith({{1, kClub, 1},
                  {2, kClub, 2, 2, false, "CAPTAIN"},
                  {3, kClub, 3},
                  {4, kClub, 4},
                  {5, kClub, 5},
                  {6, kClub, 6, 2, false, "BENCH"},
                  {7, kClub, 7, 2, false, "BENCH"}},
                 seasonActive);
    }
    ui::UICEOPlayersLevelUp& panel() { return *line().levelUpPanel; }
    // There is one panel, so the reference stays good but a later select changes what it shows.
    ui::UICEOPlayersLevelUp& select(int gamerId) {
        line().SetGamerSelected(gamer(gamerId));
        return panel();
    }
    // Both overloads read a missing object as hidden.
    static bool shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    static bool shown(engine::Component* widget) {
        return widget && widget->gameObject().activeSelf();
    }
    // Active, cool-down and inactive marks.
    std::vector<bool> marks() {
        return {shown(panel().skillStateActive), shown(panel().skillStateCooldown),
                shown(panel().skillStateInactive)};
    }
};

TEST_F(PlayersLevelUpTest, MakingTheJunglerCaptainTakesItFromTheTop) {
    openWith({{1, kClub, 1, 2, false, "CAPTAIN"},
              {2, kClub, 2},
              {3, kClub, 3},
              {4, kClub, 4},
              {5, kClub, 5},
              {6, kClub, 6, 2, false, "BENCH"}});
    line().OnCapitainChanged(1);
    // Zero goes in after OnCapitainChanged, so the date found later must come from the press. It
    // also puts the last change 10 days back, well past the 3-day wait.
    sheet("ceo_captain_change_date")->Value = 0;
    ui::UICEOPlayersLevelUp& p = select(4);
    ASSERT_TRUE(p.setCapitainButton->interactable());
    p.setCapitainButton->press();
    EXPECT_EQ(roleOf(1), "STARTER");
    EXPECT_EQ(roleOf(4), "CAPTAIN");
    // One mark in all, and it is on gamer 4's box, so the former captain's has gone.
    EXPECT_EQ(captainMarksShown(), 1);
    EXPECT_TRUE(boxOf(4).thisGamerBox->capitainImage->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(sheet("ceo_captain_change_date")->Value, kNow);
    // The new captain waits out the cool-down; he cannot be made captain twice.
    EXPECT_FALSE(p.setCapitainButton->interactable());
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false}));
    // The change is dated day 10 and the clock still reads day 10, so all 3 days remain.
    EXPECT_EQ(p.captainSkillCooldownRemainingNumberText->text(), "3");
}

TEST_F(PlayersLevelUpTest, TheCoolDownShowsItsShareAndTheTimeLeftInItsLargestUnit) {
    struct Case {
        float daysLeft;
        float slider;
        const char* number;
        const char* unitKey;
    };
    // The slider is the share already waited: with 1.5 of 3 days left it is 1.5 / 3 * 100 = 50,
    // and with 2.5 left 0.5 / 3 * 100 = 16.67. The number drops the fraction of its unit, so 1.5
    // days reads 1 and takes the singular word. A slider of -1 means it is not compared.
    const Case cases[] = {
        {1.5f, 50, "1", "_ui_common_day"},
        {2.5f, 100.0f / 6, "2", "_ui_common_days"},
        {3.0f / 24, 2.875f / 3 * 100, "3", "_ui_common_hours"},
        {1.5f / 24, 2.9375f / 3 * 100, "1", "_ui_common_hour"},
        {45.0f / 1440, -1, "45", "_ui_common_minutes"},
        {1.5f / 1440, -1, "1", "_ui_common_minute"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitKey);
        // Each case needs a clean club and screen, since the change date and the filled panel
        // would otherwise carry over.
        freshCase();
        openSeven();
        // Works back from the time left: for 1.5 days the change lies 1.5 days ago, at day 8.5,
        // and the wait ends at day 11.5.
        sheet("ceo_captain_change_date")->Value = kNow - (3 - c.daysLeft);
        ui::UICEOPlayersLevelUp& p = select(2);
        EXPECT_EQ(marks(), (std::vector<bool>{false, true, false}));
        EXPECT_TRUE(shown(p.captainSkillCooldownRemainingSlider.get()));
        EXPECT_FALSE(shown(p.captainSkillCooldownReady));
        if (c.slider >= 0) {
            EXPECT_NEAR(p.captainSkillCooldownRemainingSlider->value(), c.slider, 0.01f);
        }
        EXPECT_EQ(p.captainSkillCooldownRemainingNumberText->text(), c.number);
        EXPECT_EQ(p.captainSkillCooldownRemainingText->text(),
                  core::LocaleManager::getLiteral(c.unitKey));
        EXPECT_TRUE(shown(p.captainSkillCooldownRemainingText.get()));
    }
}

// The change date is stored as float days like the game stores it, and the clock stands at a
// whole minute late in a long career, where float days are coarse.
TEST_F(PlayersLevelUpTest, TheLastMinutesOfTheCoolDownReadWholeAtAnyClockTime) {
    // Near day 1533 neighbouring float values lie 1/8192 of a day apart, about 10.5 s. A stored
    // date can thus be some 5 s off, and 30 minutes that come out a little short would read 29 if
    // the fraction were simply dropped.
    struct Case {
        double changeDay;
        int minutesLeft;
        double secondsLeft;
        const char* number;
        const char* unitKey;
    };
    // The rows also fix the edges: a full hour still reads as 60 minutes, 180 minutes read as 3
    // hours, and the last 20 or 5 seconds read as 1 minute, never 0.
    const Case cases[] = {
        {7.0 + 13.0 / 24, 30, 0, "30", "_ui_common_minutes"},
        {212.0 + 17.0 / 24 + 35.0 / 1440, 30, 0, "30", "_ui_common_minutes"},
        {845.0 + 9.0 / 24 + 5.0 / 1440, 30, 0, "30", "_ui_common_minutes"},
        {1533.0 + 22.0 / 24 + 55.0 / 1440, 30, 0, "30", "_ui_common_minutes"},
        {1533.0 + 22.0 / 24 + 55.0 / 1440, 60, 0, "60", "_ui_common_minutes"},
        {1533.0 + 22.0 / 24 + 55.0 / 1440, 180, 0, "3", "_ui_common_hours"},
        {212.0 + 17.0 / 24 + 35.0 / 1440, 1, 0, "1", "_ui_common_minute"},
        {845.0 + 9.0 / 24 + 5.0 / 1440, 0, 20, "1", "_ui_common_minute"},
        {7.0 + 13.0 / 24, 0, 5, "1", "_ui_common_minute"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.changeDay << " days, " << c.minutesLeft << " min "
                                        << c.secondsLeft << " s left");
        freshCase();
        openSeven();
        const core::GameDate changed = core::GameDate::startDate().addDays(c.changeDay);
        // The sheet gets the rounded float date, while the clock below is set from the exact one.
        // The difference between the two is the error this test is after.
        sheet("ceo_captain_change_date")->Value = core::ScheduleManager::GetDateToTime(changed);
        // For the first row the change is day 7 at 13:00, the wait ends on day 10 at 13:00, and
        // the clock is put at 12:30.
        core::ScheduleManager::Instance->setCurrentDate(
            changed.addDays(3).addMinutes(-c.minutesLeft - c.secondsLeft / 60));
        ui::UICEOPlayersLevelUp& p = select(2);
        ASSERT_EQ(marks(), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(p.captainSkillCooldownRemainingNumberText->text(), c.number);
        EXPECT_EQ(p.captainSkillCooldownRemainingText->text(),
                  core::LocaleManager::getLiteral(c.unitKey));
    }
}

TEST_F(PlayersLevelUpTest, TheMarksFollowTheRoleTheTalentAndTheSeason) {
    struct Case {
        const char* what;
        int gamerId;
        float changedDaysAgo;
        bool season;
        std::vector<bool> marks;
        bool captainButton;
    };
    // Four days since the change is past the 3-day wait, one day is inside it. The captain button
    // is open to a starter, but not to a bench gamer or to the man who is captain already.
    const Case cases[] = {
        {"captain ready", 2, 4, true, {true, false, false}, false},
        {"captain waiting off season", 2, 1, false, {false, false, false}, false},
        {"starter", 3, 4, true, {false, false, true}, true},
        {"bench gamer", 6, 4, true, {false, false, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshCase();
        openSeven(c.season);
        sheet("ceo_captain_change_date")->Value = kNow - c.changedDaysAgo;
        ui::UICEOPlayersLevelUp& p = select(c.gamerId);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_EQ(p.setCapitainButton->interactable(), c.captainButton);
        const bool captain = c.gamerId == 2;
        // The slider belongs to the captain alone, and stays up even out of season when all three
        // marks are off.
        EXPECT_EQ(shown(p.captainSkillCooldownRemainingSlider.get()), captain);
        EXPECT_EQ(shown(p.captainSkillCooldownReady), captain && c.changedDaysAgo > 3);
        if (captain && c.changedDaysAgo > 3) {
            // Once ready, the slider stands full and the remaining number is hidden.
            EXPECT_FLOAT_EQ(p.captainSkillCooldownRemainingSlider->value(),
                            p.captainSkillCooldownRemainingSlider->maxValue());
            EXPECT_FALSE(shown(p.captainSkillCooldownRemainingNumberText.get()));
        }
    }
}

TEST_F(PlayersLevelUpTest, TheHeroesAreBlockedForAStarterOffHisOwnPosition) {
    // The fixture's gamers are trained for position 3.
    openSeven();
    // Gamer 1 starts at position 1, away from his trained 3, and is blocked; gamer 3 starts at 3
    // and is not. Gamer 6 is off position too, but on the bench, where the block does not apply.
    EXPECT_TRUE(shown(select(1).heroUpgradeBlockingPanel));
    EXPECT_FALSE(shown(select(3).heroUpgradeBlockingPanel));
    EXPECT_FALSE(shown(select(6).heroUpgradeBlockingPanel));
    EXPECT_EQ(panel().heroesBox->gamerDataCeo, gamer(6));
}

TEST_F(PlayersLevelUpTest, ADropRefreshesTheRoleOfTheShownGamer) {
    openSeven();
    // Four days back makes the talent ready, so the mark has a visible state to lose.
    sheet("ceo_captain_change_date")->Value = kNow - 4;
    ui::UICEOPlayersLevelUp& p = select(2);
    ASSERT_EQ(marks(), (std::vector<bool>{true, false, false}));
    // The captain goes to the bench and loses the captaincy.
    drag(6, 2);
    // The drag also changes the selection to the gamer who was moved, so the panel is filled again
    // with gamer 2 to see his new role.
    EXPECT_EQ(p.gamer, gamer(6));
    p.Init(gamer(2), line());
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(p.setCapitainButton->interactable());
}

}  // namespace
