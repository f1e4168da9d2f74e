/*
 * Checks that showing a gamer's profile raises the mission event once, by whichever of the tested
 * ways it comes up. A recorder collects history events from the bus, and one test walks through a
 * fixed list of steps, comparing the running total after each. The steps build on one another,
 * since whether a gamer counts depends on who is already shown, so their order must be kept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/club/ceo_gamer_events.h"
#include "base/events/event_manager.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/screen_service.h"
#include "data/club/ceo_history_events.h"
#include "gamer_sheet_fixture.h"

namespace {

using Objective = DB::CEOMissionObjective;

// Every way a gamer's profile comes up counts once for "open a gamer profile": the profiles
// report it themselves, whoever opened them.
class ProfileMissionCountTest : public GamerSheetTest {
  protected:
    void SetUp() override {
        GamerSheetTest::SetUp();
        if (HasFatalFailure()) return;
        other = std::make_shared<DB::CGamer_Data_Ceo>();
        other->id = kOther;
        other->natural_position = other->current_position = 1;
        other->Mood_State = DB::DbString("Normal");
        DB::DAO::Gamer_Data_Ceo->save(other, false);
        // Made last, so events raised during the set-up are not recorded and the first step starts
        // from zero.
        actions = std::make_unique<EventRecorder<club::CEOHistoryActionEvent>>();
    }

    // Goes through the whole recording on each call and returns the total so far, not the gain
    // since the last call. Events for other objectives are skipped.
    int profilesCounted() const {
        int count = 0;
        for (const club::CEOHistoryActionEvent& e : actions->events)
            if (e.objective == Objective::EVENT_OPEN_PLAYER) {
                EXPECT_TRUE(e.increment);
                EXPECT_FALSE(e.advanceTutorial);
                ++count;
            }
        return count;
    }

    static constexpr int kOther = 2;
    DB::CGamer_Data_CeoPtr other;
    // Listening from the club mode's bus, made by the set-up.
    std::unique_ptr<EventRecorder<club::CEOHistoryActionEvent>> actions;
};

TEST_F(ProfileMissionCountTest, EachProfileShownCountsOnceFromEveryPlaceItOpens) {
    using Events = core::GameMode_EventManager;
    struct Step {
        const char* name;
        std::function<void()> act;
        int counted;  // in all, after the step
    };
    // The totals run 1, 2, 2, 3: the repeated event for the same gamer adds nothing, and the card
    // counts although gamer 1 was shown before.
    const Step steps[] = {
        {"the sheet opens (line-up strip, skill-up, notification, house menu)",
         [&] { ASSERT_NE(open(), nullptr); }, 1},
        {"another gamer is shown inside the sheet",
         [&] { Events::TriggerEvent(club::ChangePlayerInfoFullScreen(other)); }, 2},
        {"the gamer already shown is picked again",
         [&] { Events::TriggerEvent(club::ChangePlayerInfoFullScreen(other)); }, 2},
        {"a gamer's card opens (market row, rankings, portraits)",
         [&] {
             // The card opens through the screen service and gets two frames, while the events
             // above are counted as soon as they are triggered.
             core::screens().open(core::StackedGamerCardRequest{kGamer});
             engine::Runtime::get().runFrames(2);
         },
         3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(profilesCounted(), step.counted);
    }
}

}  // namespace
