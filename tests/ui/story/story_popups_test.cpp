// The story pop-ups built from their layouts: what each shows, what its buttons do and what
// runs after it closes.

#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "core/data_manager/data_events.h"
#include "core/localization/locale_manager.h"
#include "core/player/story_events.h"
#include "core/screens/screen_service.h"
#include "core/screens/story_requests.h"
#include "story_screen_fixture.h"
#include "ui/story/ui_alert_challenge.h"
#include "ui/story/ui_game_over.h"
#include "ui/story/ui_knowledge_challenge_popups.h"
#include "ui/story/ui_shop_money.h"
#include "ui/story/ui_stats_empty.h"
#include "ui/story/ui_task_results.h"
#include "ui/story/ui_time_left.h"
#include "ui/story/ui_tutorial_popup.h"

namespace {

using Events = core::GameMode_EventManager;
using ui::GUIType;

// Records the events of one type for as long as it lives. The bus is given its address, so it has
// to stay where it was built; as a local of a test it stops listening before the fixture's
// TearDown.
template <class Event>
struct Heard {
    std::vector<Event> events;
    // A copy is kept, so tests can read the event after the call that raised it has returned.
    void hear(Event& e) { events.push_back(e); }
    Heard() { Events::AddListener<Event>(this, &Heard::hear); }
    ~Heard() { Events::RemoveListener<Event>(this, &Heard::hear); }
};

class StoryPopupsTest : public StoryScreenTest {};

TEST_F(StoryPopupsTest, EveryStoryLayoutLandsAllItsBinds) {
    // Each layout is checked even if an earlier one fails, and the enum name tells which one it
    // was.
    for (const layout::ScreenType& type : layout::storyScreenTypes())
        EXPECT_EQ(layout::unlandedBinds(type), std::vector<std::string>{}) << enumName(type.type);
    // The registry keeps them without an asset: the screen manager alone opens none.
    manager->ShowGUI(GUIType::WEB_NEWS);
    // This is why the tests here go through the fixture's load or show before they expect one of
    // these screens to be open.
    EXPECT_FALSE(manager->IsGUILoaded(GUIType::WEB_NEWS));
}

TEST_F(StoryPopupsTest, TheKnowledgeAmountShowsWholeHundredsCutTowardZero) {
    struct Case {
        int amount;
        const char* shown;
    };
    // The negative case tells cutting from rounding down: -150 / 100 is -1 when cut toward zero,
    // while rounding down would give -2.
    for (const Case& c : {Case{99, "0"}, Case{100, "1"}, Case{250, "2"}, Case{-150, "-1"}}) {
        SCOPED_TRACE(c.amount);
        auto* popup = show<ui::UIKnowledgeChallengePopup>(GUIType::KNOWLEDGE_CHALLENGE_POPUP);
        ASSERT_NE(popup, nullptr);
        popup->Init(c.amount, "Friday 12", nullptr);
        EXPECT_EQ(popup->knowledgeAmountText->text(), c.shown);
        EXPECT_EQ(popup->knowledgeLimitDateText->text(), "Friday 12");
        manager->DisableGUI(GUIType::KNOWLEDGE_CHALLENGE_POPUP);
        frames(1);
    }
}

TEST_F(StoryPopupsTest, TheKnowledgePopupsCloseThenRunTheirActionOnce) {
    Heard<core::KnowledgeChallengeUpdatedEvent> updates;
    int after = 0;
    auto* popup = show<ui::UIKnowledgeChallengePopup>(GUIType::KNOWLEDGE_CHALLENGE_POPUP);
    ASSERT_NE(popup, nullptr);
    popup->Init(300, "", [&] {
        // Checked inside the action, because after the click the pop-up is closed whichever of the
        // two came first.
        EXPECT_FALSE(manager->IsScreenOpen(GUIType::KNOWLEDGE_CHALLENGE_POPUP));
        ++after;
    });
    click(popup->closeButton);
    EXPECT_EQ(after, 1);
    // One close raises one event, and the count goes up again below when there is no action to
    // run.
    EXPECT_EQ(updates.events.size(), 1u);

    // Without an action it only closes, and still says so.
    popup = show<ui::UIKnowledgeChallengePopup>(GUIType::KNOWLEDGE_CHALLENGE_POPUP);
    ASSERT_NE(popup, nullptr);
    popup->Init(300, "", nullptr);
    click(popup->closeButton);
    EXPECT_FALSE(manager->IsScreenOpen(GUIType::KNOWLEDGE_CHALLENGE_POPUP));
    EXPECT_EQ(updates.events.size(), 2u);

    auto* done =
        show<ui::UIKnowledgeChallengeCompletedPopup>(GUIType::KNOWLEDGE_CHALLENGE_COMPLETED_POPUP);
    ASSERT_NE(done, nullptr);
    done->Init([&] { ++after; });
    click(done->closeButton);
    EXPECT_EQ(after, 2);
    EXPECT_FALSE(manager->IsScreenOpen(GUIType::KNOWLEDGE_CHALLENGE_COMPLETED_POPUP));
    // Still 2: closing the completed pop-up runs its action but does not raise the update event.
    EXPECT_EQ(updates.events.size(), 2u);
}

TEST_F(StoryPopupsTest, EachChallengeAlertGrantsItsPointsAndAcceptCloses) {
    Heard<core::ChangeChallengeExperienceEvent> grants;
    // The alert is loaded but not shown, so that the request below is what opens it.
    auto* alert = load<ui::UIAlertChallenge>(GUIType::ALERT_CHALLENGE);
    ASSERT_NE(alert, nullptr);
    // Capturing starts after the load, so the log holds what the request writes and nothing
    // earlier.
    engine::LogCapture log;
    core::screens().open(core::ChallengeMetRequest{"", 1500});
    EXPECT_FALSE(log.containsPart("NOT BUILT"));
    ASSERT_TRUE(manager->IsScreenOpen(GUIType::ALERT_CHALLENGE));
    // An empty message hides the description as a whole.
    EXPECT_FALSE(alert->descriptionText->gameObject().activeSelf());
    EXPECT_EQ(alert->xpText->text(), core::LocaleManager::formatNumber(1500));
    // The points are granted on opening: accept has not been clicked yet.
    ASSERT_EQ(grants.events.size(), 1u);
    EXPECT_EQ(grants.events[0].xp, 1500);

    // Shown again with a message: its key shows and the points are granted again.
    core::screens().open(core::ChallengeMetRequest{"_ui_alert_challenge_points", 40});
    EXPECT_TRUE(alert->descriptionText->gameObject().activeSelf());
    // The key is compared and not the text, so the check does not depend on the language.
    EXPECT_EQ(alert->descriptionText->key_label, "_ui_alert_challenge_points");
    ASSERT_EQ(grants.events.size(), 2u);
    EXPECT_EQ(grants.events[1].xp, 40);

    click(alert->acceptButton);
    EXPECT_FALSE(manager->IsScreenOpen(GUIType::ALERT_CHALLENGE));
}

TEST_F(StoryPopupsTest, TheEmptyStatShowsItsMessageAndAcceptRunsTheActionAfterClosing) {
    using S = core::PawnStats;
    struct Case {
        S stat;
        const char* key;
    };
    // Stats with a message use their own name in the key, as Energy gives _Energy_out. Cool and
    // None have none, yet the notice opens with an empty key.
    for (const Case& c :
         {Case{S::Energy, "_Energy_out"}, Case{S::Time, "_Time_out"},
          Case{S::FamilyRelation, "_FamilyRelation_out"}, Case{S::Cool, ""}, Case{S::None, ""}}) {
        SCOPED_TRACE(enumName(c.stat));
        auto* notice = load<ui::UIStatsEmpty>(GUIType::STATS_EMPTY);
        ASSERT_NE(notice, nullptr);
        // Switched off beforehand, so that finding it active later proves the opening switched it
        // on.
        notice->messageText->gameObject().setActive(false);
        int after = 0;
        core::screens().open(
            core::EmptyStatRequest{c.stat, [&] {
                                       // As with the knowledge pop-ups, the order can be seen only
                                       // from inside the action, which must find the notice closed
                                       // already.
                                       EXPECT_FALSE(manager->IsScreenOpen(GUIType::STATS_EMPTY));
                                       ++after;
                                   }});
        ASSERT_TRUE(manager->IsScreenOpen(GUIType::STATS_EMPTY));
        EXPECT_EQ(notice->messageText->key_label, c.key);
        EXPECT_TRUE(notice->messageText->gameObject().activeSelf());
        click(notice->acceptButton);
        EXPECT_EQ(after, 1);
        // Lets the closed notice go before the next pass loads one.
        frames(1);
    }
    // Without an action the button only closes.
    auto* notice = load<ui::UIStatsEmpty>(GUIType::STATS_EMPTY);
    ASSERT_NE(notice, nullptr);
    core::screens().open(core::EmptyStatRequest{S::Mood, nullptr});
    click(notice->acceptButton);
    EXPECT_FALSE(manager->IsScreenOpen(GUIType::STATS_EMPTY));
}

// The rows of the holder, top to bottom, as "title key amount".
std::vector<std::string> rowsOf(const ui::UITaskResults& screen) {
    // Children without the row component are skipped, so another object in the holder does not
    // count as a row.
    std::vector<std::string> rows;
    for (engine::Transform* child : screen.rewardItemsHolder->transform().children())
        if (auto* row = child->gameObject().getComponent<ui::UITaskResultsRewardItem>())
            rows.push_back(row->rewardTitleText->key_label + " " + row->rewardAmountText->text());
    return rows;
}

TEST_F(StoryPopupsTest, TaskResultsAddTheirRowsAQuarterSecondApartNewestOnTop) {
    // Real time: a stopped game clock does not hold the rows back.
    engine::Runtime::get().setTimeScale(0);
    auto* screen = show<ui::UITaskResults>(GUIType::TASK_RESULTS);
    ASSERT_NE(screen, nullptr);
    // The first number is the energy and the last the time, shown as 90:00; the zeros between them
    // get no row. The time row comes first, so the energy row lands above it.
    screen->SetResults(-3, 0, 0, 0, 90);
    // The counts fit frames of a sixtieth of a second: 14 frames are about 0.23 s, just short of
    // the first row, and two more make about 0.27 s.
    frames(14);
    EXPECT_TRUE(rowsOf(*screen).empty()) << "the first row waits a quarter second";
    frames(2);
    EXPECT_EQ(rowsOf(*screen), (std::vector<std::string>{"_ui_end_task_result_time 90:00"}));
    // Now 36 frames have run, about 0.6 s, which is past the second row's turn at 0.5 s.
    frames(20);
    const std::vector<std::string> both{"_Energy -3", "_ui_end_task_result_time 90:00"};
    EXPECT_EQ(rowsOf(*screen), both);
    // Another second, in which a third or a repeated row would have come.
    frames(60);
    EXPECT_EQ(rowsOf(*screen), both);
    // The newest row is child 0, so the energy is read from there and the time from child 1.
    auto* energy = screen->rewardItemsHolder->transform()
                       .children()[0]
                       ->gameObject()
                       .getComponent<ui::UITaskResultsRewardItem>();
    auto* time = screen->rewardItemsHolder->transform()
                     .children()[1]
                     ->gameObject()
                     .getComponent<ui::UITaskResultsRewardItem>();
    // The sign of the change picks the colour: -3 takes the negative one, 90 the positive one.
    EXPECT_EQ(energy->rewardAmountText->color, energy->negativeColor);
    EXPECT_EQ(time->rewardAmountText->color, time->positiveColor);
    // The time scale belongs to the shared runtime, so it is put back for whatever runs next.
    engine::Runtime::get().setTimeScale(1);
}

TEST_F(StoryPopupsTest, TaskResultsWithNothingChangedAddNoRow) {
    auto* screen = show<ui::UITaskResults>(GUIType::TASK_RESULTS);
    ASSERT_NE(screen, nullptr);
    screen->SetResults(0, 0, 0, 0, 0);
    // Longer than five rows a quarter second apart would take, so a late row for a zero would be
    // caught.
    frames(90);
    EXPECT_TRUE(rowsOf(*screen).empty());
}

TEST_F(StoryPopupsTest, TheMoneyCounterFollowsTheMoneyUntilItsLabelGoes) {
    core::GameMode_DataManager* data = core::DM::Get();
    ASSERT_NE(data, nullptr);
    auto* counter = show<ui::UIShopMoney>(GUIType::SHOP_MONEY);
    ASSERT_NE(counter, nullptr);
    // The amount is there on opening, before any change is announced. It is compared with what the
    // data manager holds, so the test does not depend on the starting money.
    EXPECT_EQ(counter->moneyText->text(), core::LocaleManager::formatMoney(data->GetMoney(), 0));
    data->ChangeMoney(core::DataMoneyChangedEvent(250));
    EXPECT_EQ(counter->moneyText->text(), core::LocaleManager::formatMoney(data->GetMoney(), 0));
    // Without its label a change is ignored.
    engine::destroy(&counter->moneyText->gameObject());
    // The label is gone after this frame while the counter is still open and listening, so the
    // next change reaches a counter without a label.
    frames(1);
    data->ChangeMoney(core::DataMoneyChangedEvent(-100));
    manager->DisableGUI(GUIType::SHOP_MONEY);
    frames(2);
    data->ChangeMoney(core::DataMoneyChangedEvent(10));  // no listener is left behind
}

TEST_F(StoryPopupsTest, TheTimeLeftAndTheTutorialPopupKeepTheirValues) {
    auto* timeLeft = show<ui::UITimeLeft>(GUIType::TIME_LEFT);
    ASSERT_NE(timeLeft, nullptr);
    timeLeft->SetTimeLeft(1.5f);
    // The label field holds the finished countdown text here, not a key to look up.
    EXPECT_EQ(timeLeft->gameTimeLeft->key_label,
              core::LocaleManager::formatTimeLeftCountdown(1.5f, true));

    // The index is asked for through a static call, which must also work before a pop-up exists.
    EXPECT_EQ(ui::UITutorialPopup::getCurrentTooltipIndex(), 0) << "no pop-up can be had";
    auto* tutorial = show<ui::UITutorialPopup>(GUIType::UI_TUTORIAL_POPUP);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->createTeamTooltips.size(), 4u);
    EXPECT_EQ(tutorial->brokenArmTooltips.back(), "_ui_tutorial_recruit_waitdays");
    // The index starts at 0, so two steps lead to 2.
    tutorial->nextTooltip();
    tutorial->nextTooltip();
    EXPECT_EQ(ui::UITutorialPopup::getCurrentTooltipIndex(), 2);
}

TEST_F(StoryPopupsTest, TheGameOverLoadButtonChangesNothing) {
    auto* screen = show<ui::UIGameOver>(GUIType::GAME_OVER);
    ASSERT_NE(screen, nullptr);
    // Opened again, each button keeps only its own listener.
    screen->FillData();
    // Capturing starts after the second FillData, so the errors counted below can come only from
    // the click and the frames after it.
    engine::LogCapture log;
    click(screen->loadGameButton);
    frames(2);
    EXPECT_TRUE(manager->IsScreenOpen(GUIType::GAME_OVER));
    // Only errors are counted; the click may log at other levels.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

}  // namespace
