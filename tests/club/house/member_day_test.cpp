#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/animation/animation_events.h"
#include "club/ceo_timer_events.h"
#include "club/game_mode_ceo_timer.h"
#include "club/house/house_scenes.h"
#include "club/house/task_areas.h"
#include "club/house/team_task_state_fixture.h"
#include "engine/core/runtime.h"

namespace {

using club::CEOTimerTask;

constexpr int kMembers = 5;
constexpr const char* kHouse = "House_Team_Garage";

// Five members in the garage house living their day by the club's day timer: the clock ticks
// every 5 game minutes, and each time the timer switches the task the members' animators report
// that they reached their idle animation.
class MemberDayTest : public TeamTaskTest {
  protected:
    void SetUp() override {
        engine::Runtime& rt = engine::Runtime::get();
        rt.registerScene(kHouse, [](engine::Scene&) {});
        rt.loadScene(kHouse);
        rt.frame();
        TeamTaskTest::SetUp();
    }

    // The house's areas register with the running club mode; the day starts at 10:00 with the
    // analysis preset chosen.
    void startDay(float teamEnergy) {
        startTeam(kMembers, teamEnergy);
        setTask("team_eat", 0, 2);
        setTask("team_sleep", 0, 8);
        house::buildHouseContent(kHouse);
        sheet(club::GameMode_CEOTimer::DB_PRESSET_TAG)->Value =
            static_cast<float>(club::CEOTimerPresset::Iniciative);
        clock->setCurrentDate(core::GameDate(2018, 1, 1, 10, 0));
        mode->setGameLoaded(true);
        timer->startRoutine(timer->Init());
        core::GameMode_EventManager::AddListener<club::CEOTimerChangedTaskEvent>(
            this, &MemberDayTest::onTaskChanged);
    }
    void TearDown() override {
        core::GameMode_EventManager::RemoveListener<club::CEOTimerChangedTaskEvent>(
            this, &MemberDayTest::onTaskChanged);
        TeamTaskTest::TearDown();
    }

    void onTaskChanged(club::CEOTimerChangedTaskEvent& e) { switched.push_back(e.newTask); }

    // One clock tick; after a switch every member's animator enters its idle state.
    void tickClock() {
        const size_t before = switched.size();
        clock->AdvanceTick();
        if (switched.size() == before) return;
        for (int i = 0; i < kMembers; ++i) {
            house::AnimatorEvent idle(
                house::AnimatorEvent::AnimatorEventType::ENTER,
                memberOf(11 + i)->gameObject().getComponent<engine::Animator>(),
                house::AnimationListenerType::AnimationListenerIdle);
            core::GameMode_EventManager::TriggerEvent(idle);
        }
    }

    std::vector<CEOTimerTask> switched;
};

// Where a seat of the task's area is, by the member's seat index.
engine::Transform* seatOf(club::GameMode_CEO& mode, const std::string& task, int index) {
    if (task == "team_analisys") return &mode.GetIniciativeArea()->GetSeat(index)->transform();
    if (task == "team_eat") return &mode.GetEatArea()->GetStartPosition(index)->transform();
    if (task == "team_sleep") return &mode.GetSleepArea()->GetBed(index)->transform();
    return nullptr;
}

}  // namespace

TEST_F(MemberDayTest, FiveMembersWorkEatSleepAndBreakfastByTheDayTimer) {
    startDay(80);
    tickClock();  // the timer starts the day's preset on its first tick
    ASSERT_EQ(switched, std::vector<CEOTimerTask>{CEOTimerTask::TeamIniciative});
    const float energyAtStart = team->TeamEnergy();
    const float initiativeAtStart = team->Iniciative();

    struct Phase {
        const char* name;
        CEOTimerTask task;
        const char* row;
        int ticks;         // 5-minute ticks until the next switch
        int dayOfYear;     // of the seat rotation
        float energy;      // per member and tick
        float initiative;  // per member and tick
    };
    const Phase phases[] = {
        {"analysis 10:05 to 22:00", CEOTimerTask::TeamIniciative, "team_analisys", 142, 1,
         -4.f / 60, 10.f / 60},
        {"dinner 22:00 to 24:00", CEOTimerTask::TeamEat, "team_eat", 24, 1, 2.f / 60, 0},
        {"night 0:00 to 7:00", CEOTimerTask::TeamSleep, "team_sleep", 84, 2, 8.f / 60, 0},
        {"breakfast 7:00 to 10:00", CEOTimerTask::TeamEat, "team_eat", 36, 2, 2.f / 60, 0},
    };
    float expectedEnergy = energyAtStart;
    float expectedInitiative = initiativeAtStart;
    for (size_t p = 0; p < std::size(phases); ++p) {
        const Phase& phase = phases[p];
        SCOPED_TRACE(phase.name);
        // The phase's first tick is the switch to it (the first phase began at the timer's start).
        for (int t = 0; t < phase.ticks; ++t) {
            tickClock();
            ASSERT_EQ(switched.size(), p + 1) << "at tick " << t;
        }
        ASSERT_EQ(switched[p], phase.task);
        for (int i = 0; i < kMembers; ++i) {
            const int gamerId = 11 + i;
            SCOPED_TRACE(gamerId);
            EXPECT_EQ(stateOf(gamerId), "TeamTask");
            house::TMState_TeamTask* state = teamTask(gamerId);
            ASSERT_TRUE(state->teamTaskDB);
            EXPECT_EQ(state->teamTaskDB->id.str(), phase.row);
            EXPECT_TRUE(state->started);
            const int index = (memberOf(gamerId)->TeamMemberIndex() + phase.dayOfYear) % 5;
            EXPECT_EQ(state->animationPositionIndex, index);
            engine::Transform* seat = seatOf(*mode, phase.row, index);
            ASSERT_TRUE(seat);
            EXPECT_EQ(memberOf(gamerId)->transform().position(), seat->position());
        }
        expectedEnergy += kMembers * phase.ticks * phase.energy;
        expectedInitiative += kMembers * phase.ticks * phase.initiative;
        EXPECT_NEAR(team->TeamEnergy(), expectedEnergy, 0.01f);
        EXPECT_NEAR(team->Iniciative(), expectedInitiative, 0.01f);
    }
    // 10:00 of the second day: the preset again, each member at the next seat of yesterday's.
    tickClock();
    ASSERT_EQ(switched.size(), std::size(phases) + 1);
    EXPECT_EQ(switched.back(), CEOTimerTask::TeamIniciative);
    EXPECT_EQ(teamTask(11)->animationPositionIndex, (memberOf(11)->TeamMemberIndex() + 2) % 5);
}
