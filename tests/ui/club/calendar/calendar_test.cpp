// The calendar screen: 28 boxes from day 1, one kind per box by priority, the month steps, the
// tooltip over division fixtures, and the friendly-match panel with its answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar_fixture.h"
#include "core/localization/locale_manager.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/toolkit/bind_check.h"

namespace {

using core::LocaleManager;
using ui::UICEOCalendar;
using ui::UICEOCalendarGridBox;

// A panel can be active itself while its box is hidden, so both are asked: the panel's own flag
// and the box's state through its parents. A missing panel counts as not shown.
bool panelShown(const UICEOCalendarGridBox& box, const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeSelf() && box.gameObject().activeInHierarchy();
}

TEST_F(CalendarScreenTest, AMonthOf31DaysShowsItsDays1To28AtFullOpacity) {
    // Created before the screen opens, so that it is there while the screen's fields are bound.
    toolkit::BindCheck binds;
    UICEOCalendar* screen = openCalendar();
    ASSERT_NE(screen, nullptr);
    // Without this check, an empty list of unlanded binds could also mean that no bind was
    // recorded at all.
    EXPECT_NE(binds.size(), 0u);
    EXPECT_EQ(binds.unlanded(), std::vector<std::string>{});
    // Must hold before the loop, which asks for boxes 1 to 28. March has 31 days, so the 29th to
    // the 31st get no box.
    ASSERT_EQ(screen->gridBoxes.size(), 28u);
    for (int day = 1; day <= 28; ++day) {
        UICEOCalendarGridBox& b = box(*screen, day);
        EXPECT_EQ(text(b.dayText), std::to_string(day));
        EXPECT_EQ(b.dataGroup.date, core::GameDate(2018, 3, day));
        EXPECT_FLOAT_EQ(b.getComponent<engine::ui::CanvasGroup>()->alpha, 1.0f);
    }
    // The marker of the current day is expected on the 10th alone of these two neighbours, which
    // fixes "today" for the played and coming matches in the other tests.
    EXPECT_TRUE(box(*screen, 10).actualDayGo->activeSelf());
    EXPECT_FALSE(box(*screen, 11).actualDayGo->activeSelf());
    EXPECT_EQ(text(screen->dateText), LocaleManager::getLiteral("_ui_common_hud_season") + " 1");
}

TEST_F(CalendarScreenTest, EachBoxShowsOneKindByPriority) {
    UICEOCalendar* screen = openCalendar();
    ASSERT_NE(screen, nullptr);
    // The won fixture of the 5th hides the later one and the sponsor event of that day.
    UICEOCalendarGridBox& match = box(*screen, 5);
    EXPECT_TRUE(panelShown(match, match.matchPanel));
    EXPECT_FALSE(panelShown(match, match.eventPanel));
    // Fatal, because the next line reads the match through this pointer.
    ASSERT_TRUE(match.dataGroup.matchData);
    // Two fixtures fall on the 5th. Id 1 shows that the box kept the won one, and the event panel
    // checked above stays hidden though the day has an event too.
    EXPECT_EQ(match.dataGroup.matchData->id, 1);
    EXPECT_EQ(text(match.stateText), LocaleManager::getLiteral("_ceo_match_win"));
    EXPECT_EQ(text(match.rightTeamName), teamName(kFriendTeam));

    UICEOCalendarGridBox& later = box(*screen, 20);
    // A fixture still to be played shows its round in the state text, here round 4, where the
    // played one of the 5th shows its result.
    EXPECT_EQ(text(later.stateText), LocaleManager::getLiteral("_ui_ceo_jornada") + " 4");

    UICEOCalendarGridBox& event = box(*screen, 12);
    EXPECT_TRUE(panelShown(event, event.eventPanel));
    EXPECT_FALSE(panelShown(event, event.matchPanel));

    // The friendly of February does not hide the one of the 15th.
    UICEOCalendarGridBox& friendly = box(*screen, 15);
    EXPECT_TRUE(panelShown(friendly, friendly.matchPanel));
    // A friendly uses the same panel as a league match, so only the texts tell them apart: the
    // competition name is the friendly label and the state is the kick-off hour.
    EXPECT_EQ(text(friendly.competitionNameText),
              LocaleManager::getLiteral("_ui_ceo_friendly_match"));
    EXPECT_EQ(text(friendly.stateText), "22:00");

    UICEOCalendarGridBox& empty = box(*screen, 11);
    EXPECT_FALSE(panelShown(empty, empty.matchPanel));
    // A day with nothing on it keeps its box and its date, but its button cannot be pressed.
    EXPECT_FALSE(empty.thisButton->interactable());
}

TEST_F(CalendarScreenTest, TheMonthStepsHaveNoBound) {
    UICEOCalendar* screen = openCalendar();
    ASSERT_NE(screen, nullptr);
    // From March 2018, 14 steps forward cross one new year: 3 + 14 = 17, which is month 5 of 2019.
    for (int i = 0; i < 14; ++i)
        screen->nextButton->onClick.invoke();
    EXPECT_EQ(screen->watchingMonthDate, core::GameDate(2019, 5, 1));
    // 16 steps back from May 2019 end two months before the starting month: 17 - 16 = 1, so
    // January 2018.
    for (int i = 0; i < 16; ++i)
        screen->prevButton->onClick.invoke();
    EXPECT_EQ(screen->watchingMonthDate, core::GameDate(2018, 1, 1));
    // The boxes must follow the watched month, not just the date field, so box 1 now carries 1
    // January.
    EXPECT_EQ(box(*screen, 1).dataGroup.date, core::GameDate(2018, 1, 1));
    // February's friendly shows in February.
    screen->nextButton->onClick.invoke();
    EXPECT_TRUE(box(*screen, 10).dataGroup.friendlyMatch);
}

TEST_F(CalendarScreenTest, TheTooltipDescribesDivisionFixturesUpToToday) {
    UICEOCalendar* screen = openCalendar();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->tooltip);
    // A pointer position small enough to count as the left half of the screen. The side decides
    // which anchor of the box the tooltip takes.
    const float leftHalf = 100;
    struct Case {
        int day;
        bool shows;
    };
    // The 5th is a played division fixture. The 20th is a fixture after today, the 12th a sponsor
    // event and the 15th a friendly, and none of these three may open the tooltip.
    for (const Case& c : {Case{5, true}, Case{20, false}, Case{12, false}, Case{15, false}}) {
        SCOPED_TRACE(c.day);
        // Hidden first, so that a tooltip left open by the 5th cannot pass for one opened by a
        // later case.
        screen->HideTooltipInfo();
        screen->ShowTooltipInfo(&box(*screen, c.day), leftHalf);
        EXPECT_EQ(screen->tooltip->gameObject().activeSelf(), c.shows);
    }
    // Shown again because the last case of the loop left the tooltip hidden.
    screen->ShowTooltipInfo(&box(*screen, 5), leftHalf);
    const ui::UICEOCalendarGridBoxTooltip& tip = *screen->tooltip;
    EXPECT_EQ(text(tip.leftTeamName), teamName(kClub));
    EXPECT_EQ(text(tip.rightTeamName), teamName(kFriendTeam));
    EXPECT_EQ(text(tip.positionText), "2");
    EXPECT_EQ(text(tip.stateText), LocaleManager::getLiteral("_ceo_match_win"));
    // On the left half the tooltip goes to the box's right anchor.
    const engine::Vec3 anchor = box(*screen, 5).tooltipAnchorRight->transform().position();
    EXPECT_FLOAT_EQ(tip.transform().position().x, anchor.x);
    screen->HideTooltipInfo();
    EXPECT_FALSE(tip.gameObject().activeSelf());
}

class CalendarFriendlyPanelTest : public CalendarScreenTest {
  protected:
    // The panel opened for that day of March from its box.
    ui::UICEOCalendarFriendlyPanel& openPanel(UICEOCalendar& screen, int day) {
        ui::UICEOCalendarFriendlyPanel& panel = *screen.friendlyPanel;
        // The panel takes the day as whole seconds or units of game time, hence the cast, and the
        // box it was opened from, which is the one that has to change when a proposal is accepted.
        panel.Init(static_cast<int>(at(core::GameDate(2018, 3, day))), &box(screen, day));
        return panel;
    }
    // The ids of the teams on offer, in row order. Rows that are missing, inactive or without a
    // team are skipped, since the list can keep rows that are not in use.
    static std::vector<int> offered(const ui::UICEOCalendarFriendlyPanel& panel) {
        std::vector<int> ids;
        for (const auto& row : panel.boxList)
            if (row && row->gameObject().activeSelf() && row->team) ids.push_back(row->team->id);
        return ids;
    }
};

TEST_F(CalendarFriendlyPanelTest, AnExcellentRelationAcceptsAndTheBoxTurnsFriendlyAt22) {
    UICEOCalendar* screen = openCalendar();
    ASSERT_NE(screen, nullptr);
    ui::UICEOCalendarFriendlyPanel& panel = openPanel(*screen, 21);
    EXPECT_TRUE(panel.panelGO->activeSelf());
    // Nothing is chosen yet, so there is no team to send a proposal to.
    EXPECT_FALSE(panel.sendProposalButton->interactable());
    // Relation 40 is not offered.
    ASSERT_EQ(offered(panel), (std::vector<int>{kFriendTeam, kMidTeam}));
    // Row 0 is the friend team by the order asserted above. The two marker checks that follow make
    // sure that one row is chosen and the other is not.
    panel.boxList[0]->selectButton->onClick.invoke();
    EXPECT_TRUE(panel.boxList[0]->selectedGO->activeSelf());
    EXPECT_FALSE(panel.boxList[1]->selectedGO->activeSelf());
    ASSERT_TRUE(panel.sendProposalButton->interactable());
    panel.sendProposalButton->onClick.invoke();
    // Sending closes the panel and opens the alert with the answer in the same call, with no frame
    // in between.
    EXPECT_FALSE(panel.panelGO->activeSelf());
    EXPECT_TRUE(gui->IsScreenOpen(ui::GUIType::CEO_ALERT));
    // The box is fetched again after the answer, so the checks read what the calendar shows for
    // the 21st now.
    UICEOCalendarGridBox& day = box(*screen, 21);
    EXPECT_TRUE(panelShown(day, day.matchPanel));
    EXPECT_EQ(text(day.stateText), "22:00");
    EXPECT_EQ(text(day.rightTeamName), teamName(kFriendTeam));
}

TEST_F(CalendarFriendlyPanelTest, ARefusalThisWeekHidesTheTeamMondayToSaturdayOnly) {
    // Tuesday 20 March: refused by team 10.
    friendly(3, {2018, 3, 20, 22}, kMidTeam, false);
    UICEOCalendar* screen = openCalendar();
    ASSERT_NE(screen, nullptr);
    // The 19th is a Monday and the 24th a Saturday. The refusal of Tuesday the 20th hides the team
    // on each of these days, the Monday before it included.
    for (int day = 19; day <= 24; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(offered(openPanel(*screen, day)), (std::vector<int>{kFriendTeam}));
    }
    // Sunday the 25th no longer falls under the refusal, so the refusing team is back in second
    // place.
    EXPECT_EQ(offered(openPanel(*screen, 25)), (std::vector<int>{kFriendTeam, kMidTeam}));
}

}  // namespace
