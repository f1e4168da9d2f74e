/*
 * Checks the HUD's column of the five starters: what each box shows, when it refreshes and what a
 * click asks for. A test changes the club's data and then either builds the group, whose Init()
 * reads that data, or triggers a bus event that updates the boxes. Clicks end as events in the
 * recording controller, while the tab to open travels separately in the static
 * ClubScreenTabs::playerInfoFullScreen. That value outlives a click, so a check on it means most
 * when another tab was set before.
 */
#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_gamer_events.h"
#include "base/club/ceo_team_events.h"
#include "base/view/outline_object.h"
#include "club/ceo_timer_events.h"
#include "club/club_team_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/house/stand_in_house_view.h"
#include "core/screens/gamer_requests.h"
#include "core/time/schedule_manager.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/ui/selectable.h"
#include "engine/world/animator.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/hud/hud_lineup_layouts.h"
#include "ui/framework/widgets/card_controls.h"
#include "ui/framework/widgets/gamer_avatar_box.h"

namespace {

using club::CEONotificationType;
using club::CEOTimerTask;
using Events = core::GameMode_EventManager;
using ui::PlayerInfoFullScreenTabs;

// A manager's controller that keeps the flow events it is handed.
class RecordingManager : public club::PlayerControllerCEO {
  public:
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

// Null, hidden and disabled buttons all count as not shown. Only the button's own active flag is
// read, not that of its parents.
bool shown(const engine::Ref<engine::ui::Button>& button) {
    return button && button->gameObject().activeSelf() && button->interactable();
}

// The five starters of the club (gamers 1 to 5) in the line-up column of the HUD.
class HudLineupTest : public ClubTeamTest {
  protected:
    void SetUp() override { SetUp({}); }
    // An empty list means five default starters whose gamer ids equal their positions, which lets
    // the tests use one number for both. The contract test calls this again inside its loop to
    // load other contracts.
    void SetUp(std::vector<Gamer> gamers) {
        ClubTeamTest::SetUp();
        if (gamers.empty())
            gamers = {{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}, {4, kClub, 4}, {5, kClub, 5}};
        loadClub(gamers);
        startClub();
        manager = mode->gameObject().addComponent<RecordingManager>();
        mode->setPlayer(manager);
        clock = startClockAt(0);
        // The 10th lies before the 15th, so no contract button shows until a test moves the date.
        setDay(10);
    }
    // Adding day - 1 gives the wanted day only if the start date is the first of a month, which
    // the assertion checks. A failed ASSERT leaves this function but not the test that called it.
    void setDay(int day) {
        clock->setCurrentDate(core::GameDate::startDate().addDays(day - 1));
        ASSERT_EQ(clock->CurrentDate().day(), day);
    }
    // The sizes are checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value. Each call builds a new group, and box() then reads the latest one.
    ui::UICEOHUD_TeamGroup* buildGroup() {
        group = cards::build<ui::UICEOHUD_TeamGroup>(layout::teamGroupLayout());
        EXPECT_EQ(group->teamMembers.size(), 5u);
        EXPECT_EQ(group->teamMemberAvatarBoxList.size(), 5u);
        group->Init();
        return group;
    }
    // Positions run from 1 to 5 and the list from 0. The index is not checked, and buildGroup()
    // must have run before.
    ui::UICEOHUD_TeamMember& box(int position) { return *group->teamMembers[position - 1]; }
    // Writes the table as raw text: a line with ### and the name, then the columns and one row
    // with tabs after each cell, and a blank line. The row id is 1 on each call.
    static void unlock(const std::string& block) {
        DB::DAO::loadDinData("###Ceo_HistoryBlocks\nid\tid_block\t\n1\t" + block + "\t\n\n");
    }
    // The screens the manager was asked to open, as gamer ids.
    std::vector<int> openedGamers() const {
        // Also checks that each screen asked for is the full-screen sheet, so it does not suit a
        // test that opens the mood pop-up.
        std::vector<int> ids;
        for (const auto& e : manager->events)
            if (auto open = std::dynamic_pointer_cast<club::CEOShowGenericGUIEvent>(e)) {
                EXPECT_EQ(open->guiType, ui::GUIType::CEO_PLAYER_INFO_FULLSCREEN);
                if (auto* sheet = open->request.as<core::GamerSheetRequest>())
                    ids.push_back(sheet->gamerId);
            }
        return ids;
    }

    RecordingManager* manager = nullptr;
    core::ScheduleManager* clock = nullptr;
    ui::UICEOHUD_TeamGroup* group = nullptr;
};

TEST_F(HudLineupTest, EachBoxShowsTheGamerOfItsPosition) {
    buildGroup();
    for (int position = 1; position <= 5; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(box(position).teamMember, team->GetTeamMemberById(position));
        ASSERT_TRUE(group->teamMemberAvatarBoxList[position - 1]->gamerDataCeo);
        EXPECT_EQ(group->teamMemberAvatarBoxList[position - 1]->gamerDataCeo->id.get(), position);
        EXPECT_FALSE(shown(box(position).skillUpButton));
        EXPECT_FALSE(box(position).moodParent->activeSelf());
    }
    // A second Init keeps one binding of each button.
    group->Init();
    EXPECT_EQ(box(1).gamerButton->onClick.listenerCount(), 1u);
}

TEST_F(HudLineupTest, TheContractButtonShowsFromTheFifteenthWithOneYearLeft) {
    struct Case {
        int day;
        int years;
        bool retiring;
        bool renew;
        bool retire;
    };
    // The cases vary one thing at a time around the second, which shows renew: the 14th is a day
    // too early, a retiring gamer gets retire in its place, and with two years left neither shows.
    const Case cases[] = {
        {14, 1, false, false, false},
        {15, 1, false, true, false},
        {15, 1, true, false, true},
        {15, 2, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " years " << c.years);
        // A fresh game with the case's contract for gamer 1.
        engine::resetAll();
        SetUp({{1, kClub, 1, c.years, c.retiring},
               {2, kClub, 2},
               {3, kClub, 3},
               {4, kClub, 4},
               {5, kClub, 5}});
        // The date must be set before the group is built, because the boxes choose their contract
        // buttons during the build. SetUp has put the clock back on the 10th.
        setDay(c.day);
        buildGroup();
        EXPECT_EQ(shown(box(1).renewButton), c.renew);
        EXPECT_EQ(shown(box(1).retireButton), c.retire);
        if (c.renew || c.retire) {
            (c.renew ? box(1).renewButton : box(1).retireButton)->press();
            EXPECT_EQ(openedGamers(), std::vector<int>{1});
            EXPECT_EQ(ui::ClubScreenTabs::playerInfoFullScreen, PlayerInfoFullScreenTabs::Contract);
        }
    }
}

TEST_F(HudLineupTest, SpendingTheLastSkillPointHidesTheSkillButton) {
    gamer(1)->unspent_skill_points = 2;
    buildGroup();
    ASSERT_TRUE(shown(box(1).skillUpButton));
    // The test lowers the points itself; the event only tells the box to look again. The button
    // stays at 1 and goes at 0.
    gamer(1)->unspent_skill_points = 1;
    Events::TriggerEvent(club::CEOSkillPointUsedEvent(1));
    EXPECT_TRUE(shown(box(1).skillUpButton));
    gamer(1)->unspent_skill_points = 0;
    Events::TriggerEvent(club::CEOSkillPointUsedEvent(1));
    EXPECT_FALSE(shown(box(1).skillUpButton));
}

TEST_F(HudLineupTest, TheAttentionAnimationFollowsMoodAndPendingThings) {
    struct Case {
        const char* mood;
        int points;
        const char* state;
    };
    // Angry comes before waiting skill points, and points alone give Mid. Tired shows the mood
    // icon but leaves the animation at Bot, so the icon and the animation follow different rules.
    const Case cases[] = {
        {"Angry", 3, "Top"}, {"Normal", 3, "Mid"}, {"Normal", 0, "Bot"}, {"Tired", 0, "Bot"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mood << " " << c.points);
        gamer(1)->Mood_State = DB::DbString(c.mood);
        gamer(1)->unspent_skill_points = c.points;
        buildGroup();
        EXPECT_EQ(box(1).animator->currentState(), c.state);
        EXPECT_EQ(box(1).moodParent->activeSelf(), std::string(c.mood) != "Normal");
    }
}

TEST_F(HudLineupTest, RenewNoticesRefreshEveryBoxButSkillNoticesOnlyTheirGamer) {
    buildGroup();
    // The date and gamer 3's contract change after the build, so the boxes still show the state of
    // the 10th until a notice arrives.
    setDay(20);
    DB::DAO::kyn_team_member->getByid_gamer(3)->years = 1;
    // Gamer 3's notice reaches through gamer 1's.
    Events::TriggerEvent(club::CEORefreshNotificationEvent(CEONotificationType::GAMER_RENEW, 1));
    EXPECT_TRUE(shown(box(3).renewButton));
    EXPECT_FALSE(shown(box(1).renewButton));

    // Gamer 2 has a point to spend, but the notice names gamer 1, so box 2 stays as it was and box
    // 1 shows its button.
    gamer(2)->unspent_skill_points = 1;
    Events::TriggerEvent(club::CEORefreshNotificationEvent(CEONotificationType::SKILL_POINTS, 1));
    EXPECT_FALSE(shown(box(2).skillUpButton));
    EXPECT_TRUE(shown(box(1).skillUpButton));
}

TEST_F(HudLineupTest, TheBoxesAreLockedFromDinnerToTheDaysTask) {
    struct Step {
        CEOTimerTask from, to;
        bool clickable;
    };
    // TeamEat is dinner after training and breakfast after sleep, and the boxes are locked in
    // both; only the change from a meal to the day's task frees them. The steps run in order on
    // one group, so the last one shows that a lock is lifted.
    const Step steps[] = {{CEOTimerTask::TeamTraining, CEOTimerTask::TeamEat, false},
                          {CEOTimerTask::TeamEat, CEOTimerTask::TeamSleep, false},
                          {CEOTimerTask::TeamSleep, CEOTimerTask::TeamEat, false},
                          {CEOTimerTask::TeamEat, CEOTimerTask::TeamTraining, true}};
    buildGroup();
    for (const Step& step : steps) {
        SCOPED_TRACE(enumName(step.to));
        // The event takes the new task first and the previous one second, the reverse of the order
        // in Step.
        Events::TriggerEvent(club::CEOTimerChangedTaskEvent(step.to, step.from));
        for (int position = 1; position <= 5; ++position) {
            EXPECT_EQ(box(position).gamerButton->interactable(), step.clickable);
            EXPECT_EQ(box(position).moodButton->interactable(), step.clickable);
        }
    }
}

// The mood icon of a gamer out of his normal mood asks for that gamer's mood pop-up.
TEST_F(HudLineupTest, TheMoodIconOpensTheMoodPopUpOfItsGamer) {
    gamer(2)->Mood_State = DB::DbString("Stressed");
    buildGroup();
    ASSERT_TRUE(box(2).moodParent->activeSelf());
    EXPECT_FALSE(box(1).moodParent->activeSelf());
    box(2).moodButton->press();
    ASSERT_EQ(manager->events.size(), 1u);
    auto open = std::dynamic_pointer_cast<club::CEOShowGenericGUIEvent>(manager->events[0]);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->guiType, ui::GUIType::CEO_HUD_GAMER_INFO);
    EXPECT_EQ(open->returnGuiType, ui::GUIType::NONE);
    ASSERT_NE(open->request.as<core::GamerMoodRequest>(), nullptr);
    EXPECT_EQ(open->request.as<core::GamerMoodRequest>()->gamerId, 2);
}

TEST_F(HudLineupTest, TheMainClickOpensTheGamerOnTheTabTheSituationAsks) {
    buildGroup();
    box(3).gamerButton->press();
    EXPECT_TRUE(openedGamers().empty()) << "the gamer information is still locked";

    // The group is not built again, so the box must look for the PLAYER_INFO block at the time of
    // the click.
    unlock("PLAYER_INFO");
    // Contract is set first so that the Stats read below can only come from the click.
    ui::ClubScreenTabs::playerInfoFullScreen = PlayerInfoFullScreenTabs::Contract;
    box(3).gamerButton->press();
    EXPECT_EQ(openedGamers(), std::vector<int>{3});
    EXPECT_EQ(ui::ClubScreenTabs::playerInfoFullScreen, PlayerInfoFullScreenTabs::Stats);

    // Somebody waiting for a gift: the overview.
    member(4)->MyState()->waiting_for_gift = true;
    member(4)->MyState()->pending_office = true;
    // The click is on gamer 3 while gamer 4 is the one waiting: another member's gift is enough to
    // change the tab.
    box(3).gamerButton->press();
    EXPECT_EQ(ui::ClubScreenTabs::playerInfoFullScreen, PlayerInfoFullScreenTabs::Overview);
}

TEST_F(HudLineupTest, TheTalkButtonCallsTheGiftMeetingAndEndsTheReminder) {
    // Both flags are set before the build, since the talk button and the reminder are expected as
    // soon as the group is built.
    member(3)->MyState()->waiting_for_gift = true;
    member(3)->MyState()->pending_office = true;
    buildGroup();
    ASSERT_TRUE(shown(box(3).talkCEOButton));
    EXPECT_TRUE(box(3).giftReminderRunning());
    EXPECT_EQ(box(3).animator->currentState(), "Mid");
    box(3).talkCEOButton->press();
    ASSERT_EQ(manager->events.size(), 1u);
    auto meeting = std::dynamic_pointer_cast<club::CEOStartMettingEvent>(manager->events[0]);
    ASSERT_TRUE(meeting);
    EXPECT_EQ(meeting->teamMember, member(3));
    EXPECT_EQ(meeting->type, club::CEOMeetingType::WAITING_GIFT);
    EXPECT_FALSE(box(3).giftReminderRunning());
}

TEST_F(HudLineupTest, KeyboardAndPadsReachTheBoxesAndTheirButtons) {
    // The main click opens nothing without this block, and the skill point below is what makes the
    // Skill Up button available to the Tab key.
    unlock("PLAYER_INFO");
    gamer(1)->unspent_skill_points = 1;
    engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    buildGroup();
    cards::useKeyboard();
    ASSERT_TRUE(cards::tabTo("Skill Up"));
    cards::press(engine::KeyCode::Return);
    EXPECT_EQ(openedGamers(), std::vector<int>{1});
    ASSERT_TRUE(cards::tabTo("Gamer"));
    cards::press(engine::KeyCode::Return);
    EXPECT_EQ(openedGamers().size(), 2u);

    cards::useGamepad(true);
    box(3).gamerButton->select();
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_EQ(openedGamers().back(), 3);
}

// The right click's glide to the gamer: the keys reach the box itself, and its submit glides.
class PulseView : public StandInHouseView {
  public:
    // Stays 0 until the view is asked to pulse an outline, so the 3 seconds read later show that
    // the submit got through to the gamer.
    float pulsed = 0;
    void pulse(view::OutlineObject&, float seconds) override { pulsed = seconds; }
};

TEST_F(HudLineupTest, TheKeysReachEachBoxWhoseSubmitGlidesToItsGamer) {
    auto* view = StandInHouseView::install(std::make_shared<PulseView>());
    engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    buildGroup();
    house::CEOTeamMember* second = box(2).teamMember;
    ASSERT_NE(second, nullptr);
    // pulse() works on an OutlineObject, so the gamer is given one by hand before the key is
    // pressed.
    second->outline =
        engine::Ref<view::OutlineObject>(second->gameObject().addComponent<view::OutlineObject>());
    cards::useKeyboard();
    // Tab has to stop on the box's own object here, not on one of the buttons inside it, because
    // the glide belongs to the box's submit.
    ASSERT_TRUE(ui_input::tabTo(box(2).gameObject()));
    cards::press(engine::KeyCode::Return);
    EXPECT_FLOAT_EQ(view->pulsed, 3.f);
    EXPECT_TRUE(openedGamers().empty());  // the box's own press opens nothing
}

}  // namespace
