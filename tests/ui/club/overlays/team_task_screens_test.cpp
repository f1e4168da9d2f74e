/*
 * Tests the task result, task info and all-tasks screens, which are built from their layouts on a
 * canvas made for the test. The club is started first, since the screens show its team, gamers and
 * task rows; FillData then writes the texts and bars that are compared. The info screen needs its
 * task through SetData before FillData. One test skips the filling and calls a member row's
 * SetSlidersData directly to check the arithmetic of gains and losses.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/club/team_tasks.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "overlay_fixture.h"
#include "ui/club/overlays/team_task_screens.h"
#include "ui/framework/interface_colors.h"

namespace {

// Looks the colour up by key in the shared interface colours, so the expectations follow a change
// to the palette.
engine::Color colour(const std::string& key) {
    return ui::ColorHolderAsset::interfaceColors()->GetColor(key);
}

engine::Color backFill(const engine::Ref<engine::ui::Slider>& slider) {
    return slider->fillRect->gameObject().getComponent<engine::ui::Image>()->color;
}

engine::GameObject& canvas() {
    auto* object = engine::GameObject::create("Task Canvas");
    object->addComponent<engine::ui::Canvas>();
    engine::ui::rectTransformOf(*object).stretch();
    return *object;
}

class TeamTaskScreensTest : public OverlayTest {};

TEST_F(TeamTaskScreensTest, TheResultShowsSignedColouredChangesAndOneRowPerMember) {
    // Loads three gamers for a screen with five member rows, which leaves two rows to be hidden.
    // As startWith is not used, controller stays null in this test.
    loadClub({{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}});
    startClub();
    ui::UICEOTaskResult& result = layout::buildTaskResult(canvas());
    result.FillData();

    EXPECT_EQ(result.teamworkText->text(), "0");
    // A zero takes the positive colour here, while a zero change of mood in a member row below
    // takes the negative one.
    EXPECT_EQ(result.teamworkText->color, colour("positive_result"));
    // The team's level shows in its heading only: no level bar is drawn.
    EXPECT_FALSE(result.teamlevelSlider &&
                 result.teamlevelSlider->gameObject().activeInHierarchy());
    ASSERT_EQ(result.memberBox.size(), 5u);
    for (size_t k = 0; k < result.memberBox.size(); ++k)
        EXPECT_EQ(result.memberBox[k]->gameObject().activeSelf(), k < 3) << k;

    // No change of mood: the bad colour, both bars at the current mood, "0".
    ui::UICEOTaskResultMember& row = *result.memberBox[0];
    // Read from the row's own member, so the bars are compared with the current mood without the
    // test fixing a number.
    const float mood = row.teamMember->Mood();
    EXPECT_EQ(row.moodText->text(), "0");
    EXPECT_EQ(row.moodText->color, colour("negative_bar"));
    EXPECT_FLOAT_EQ(row.moodSliderFront->value(), mood);
    EXPECT_FLOAT_EQ(row.moodSliderBack->value(), mood);
    EXPECT_EQ(backFill(row.moodSliderBack), colour("negative_bar"));
}

TEST_F(TeamTaskScreensTest, AGainShowsBeyondTheFrontBarAndALossBeyondTheCurrentValue) {
    startWith();
    ui::UICEOTaskResult& result = layout::buildTaskResult(canvas());
    ui::UICEOTaskResultMember& row = *result.memberBox[0];
    // The row has not been filled in this test, so it is given its two colours before
    // SetSlidersData paints the back bar with one of them.
    row.goodColor = colour("positive_bar");
    row.badColor = colour("negative_bar");
    // 60 is the value now and 15 the gain. The front bar shows the old value, 60 - 15 = 45, and
    // the back bar the current 60, so the 15 gained stand out in the good colour.
    row.SetSlidersData(row.moodText, row.moodSliderFront, row.moodSliderBack, 60, 15);
    EXPECT_FLOAT_EQ(row.moodSliderFront->value(), 45);
    EXPECT_FLOAT_EQ(row.moodSliderBack->value(), 60);
    EXPECT_EQ(row.moodText->text(), "+15");
    EXPECT_EQ(backFill(row.moodSliderBack), colour("positive_bar"));
    // For a loss the front bar takes the current 60 and the back bar the old value, 60 + 10 = 70.
    // The row is used again, so both bars must be rewritten.
    row.SetSlidersData(row.moodText, row.moodSliderFront, row.moodSliderBack, 60, -10);
    EXPECT_FLOAT_EQ(row.moodSliderFront->value(), 60);
    EXPECT_FLOAT_EQ(row.moodSliderBack->value(), 70);
    EXPECT_EQ(row.moodText->text(), "-10");
}

TEST_F(TeamTaskScreensTest, TheClubsNameIsShownAsItWasTyped) {
    startWith();
    // Changes the loaded team row before FillData reads it. The label must hold the escaped form,
    // so the tags appear as typed and do not turn the name bold.
    DB::DAO::kyn_team_data->getByid(kClub)->name = DB::DbString("<b>Club</b>");
    ui::UICEOTaskResult& result = layout::buildTaskResult(canvas());
    result.FillData();
    EXPECT_EQ(result.teamNameText->text(), engine::ui::escapeRichText("<b>Club</b>"));
}

TEST_F(TeamTaskScreensTest, ATaskWithoutTimeBeforeTheNightIsRefusedAndLogged) {
    startWith();
    ui::UICEOTaskInfo& info = layout::buildTaskInfo(canvas());
    info.SetData(DB::DAO::Ceo_List_Team_Tasks->getByid(DB::DbString("team_rest")));
    info.FillData();
    EXPECT_EQ(info.nameText->text(), core::LocaleManager::getLiteral("_ceo_task_team_rest"));
    // Captures from just before the click, so the warning found is the click's own. A refused task
    // must also send the controller nothing.
    engine::LogCapture log;
    info.taskButton->onClick.invoke();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "CAN NOT EXECUTE TASK, MATCH OR NIGHT COMMING SOON!"));
    EXPECT_TRUE(controller->events.empty());
}

TEST_F(TeamTaskScreensTest, TheAllTasksMockUpPlacesTenSampleBoxes) {
    startWith();
    ui::UICEOTaskAllinfo& all = layout::buildTaskAllInfo(canvas());
    all.FillData();
    all.ShowData();
    // Compares with the screen's own constant, so the expected number of boxes is kept in one
    // place.
    EXPECT_EQ(all.tasksParent->getComponentsInChildren<ui::UICEOTaskAllinfoBox>(true).size(),
              static_cast<size_t>(ui::UICEOTaskAllinfo::kSampleTasks));
}

}  // namespace

TEST_F(TeamTaskScreensTest, TheInfoTellsWhenTheTaskStartsAndEndsAndHowLongItTakes) {
    startWith();
    ASSERT_TRUE(core::ScheduleManager::Instance);
    // Reads the clock before the screen is filled. The test runs no frame in between, so the start
    // time shown can be compared with this moment.
    const core::GameDate now = core::ScheduleManager::Instance->CurrentDate();
    ui::UICEOTaskInfo& info = layout::buildTaskInfo(canvas());
    info.SetData(DB::DAO::Ceo_List_Team_Tasks->getByid(DB::DbString("team_meeting")));
    info.FillData();
    EXPECT_EQ(info.starttimeText->text(), core::LocaleManager::formatHour(now));
    // A task holds the team two hours.
    EXPECT_EQ(info.endTimeText->text(), core::LocaleManager::formatHour(now.addMinutes(120)));
    // The length is given as a part of a day, 2 / 24 or about 0.083, where the end time adds 120
    // minutes. The float literal matters: whole numbers would divide to 0.
    EXPECT_EQ(info.durationText->text(), core::LocaleManager::formatTimeLeft(2.0f / 24, true));
}
