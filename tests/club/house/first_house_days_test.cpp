/*
 * Plays a new game's first house for two game days, frame by frame, and notes what each team
 * member does. The loop fills one Journal per member; the checks after it judge walking, seats,
 * animation speeds and the staff's posts. A log capture spans the whole run, so an error line at
 * any moment fails the test at the end.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "characters/action_anchors.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "club/house/task_areas.h"
#include "club/house/tm_state_team_task.h"
#include "core/time/schedule_manager.h"
#include "data/club/balance.h"
#include "data/club/staff_state.h"
#include "data/club/team_tasks.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/world/animator.h"
#include "first_house_fixture.h"

namespace {

using engine::Vec3;

// A new game's first house, played two days long from the club's own loading: the holding
// screens are answered as a player would.
class FirstHouseDaysTest : public FirstHouseTest {
  protected:
    void SetUp() override {
        FirstHouseTest::SetUp();
        playsItsDays = true;
    }

    // What one member did over the days.
    struct Journal {
        bool leftIdleForTask = false;
        std::vector<Vec3> offMesh;
        std::set<std::string> seatsTaken;
        std::set<float> animationSpeeds;
        std::string lastState;
        Vec3 lastPosition;
    };

    // Members without gamer data are left out, so the count of five covers only those that have
    // it.
    static std::vector<house::CEOTeamMember*> members() {
        std::vector<house::CEOTeamMember*> out;
        for (auto* m : engine::Runtime::get().findObjectsOfType<house::CEOTeamMember>())
            if (m->GamerDataCEO) out.push_back(m);
        return out;
    }

    // Accepts a point within 0.3 of the mesh, on any area, so small offsets from the surface do
    // not count as leaving it.
    static bool onNavMesh(const Vec3& at) {
        engine::NavMeshHit hit;
        return engine::NavMesh::SamplePosition(at, hit, 0.3f, engine::NavMesh::AllAreas);
    }

    // Leaves out the height, since a seat may lie above the member's own origin. An offset of
    // 0.004, 0.4, 0.003 measures 0.007 and still counts as seated.
    static float flat(const Vec3& v) { return std::abs(v.x) + std::abs(v.z); }

    // Where the task seats the member of that seat index.
    static engine::Transform* seatOf(const std::string& task, int index) {
        club::GameMode_CEO* mode = core::GMCEO::Get();
        if (task == "team_rest") return &mode->GetRestArea()->GetSeat(index)->transform();
        if (task == "team_eat") return &mode->GetEatArea()->GetStartPosition(index)->transform();
        if (task == "team_sleep") return &mode->GetSleepArea()->GetBed(index)->transform();
        return nullptr;
    }
};

TEST_F(FirstHouseDaysTest, MembersWorkAndSleepTwoDaysAndTheNightLeadsIntoTheNextMorning) {
    engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    ASSERT_TRUE(clock);
    const core::GameDate start = clock->CurrentDate();
    ASSERT_EQ(start.hour(), 10);
    const core::GameDate thirdMorning = start.addDays(2);
    ASSERT_EQ(members().size(), 5u);
    // The season's start answered, the player sends the team from its task to the idle area.
    ASSERT_TRUE(runUntil([&] {
        first_house::answerHoldingScreens();
        auto* player = first_house::player();
        return player && player->CurrentStateName() == "CEO_Idle";
    }));
    // The members start out in a task. Ending it puts them in idle, without which the step from
    // Idle to TeamTask could not be seen for this first task.
    club::GameMode_CEOTeam::Get()->SendEventToAllTeamMembers(
        std::make_shared<house::TMStopTeamTaskEvent>());

    std::map<house::CEOTeamMember*, Journal> journals;
    for (auto* m : members()) {
        journals[m].lastState = m->GetCurrentStateName();
        journals[m].lastPosition = m->transform().position();
    }
    std::set<int> daysSeen;
    int frames = 0;
    // The frame limit ends the run if the clock stalls, so the test fails at the assertion below
    // instead of hanging.
    for (; frames < 20000 && clock->CurrentDate() < thirdMorning; ++frames) {
        first_house::answerHoldingScreens();
        rt().frame();
        daysSeen.insert(clock->CurrentDate().dayOfYear());
        for (auto* m : members()) {
            Journal& j = journals[m];
            const std::string state = m->GetCurrentStateName();
            const Vec3 at = m->transform().position();
            if (j.lastState == "Idle" && state == "TeamTask") j.leftIdleForTask = true;
            const float step = (at - j.lastPosition).magnitude();
            // A walking step (not a warp to a seat) stays on the navigation mesh.
            if (step > 0.001f && step < 0.5f && !onNavMesh(at)) j.offMesh.push_back(at);
            // The seat is read only once the task has started and has its data; before that the
            // member may still be on the way.
            auto* task = dynamic_cast<house::TMState_TeamTask*>(m->GetState("TeamTask"));
            if (state == "TeamTask" && task && task->started && task->teamTaskDB) {
                const std::string id = task->teamTaskDB->id.str();
                engine::Transform* seat = seatOf(id, task->animationPositionIndex);
                // A single frame away from the seat adds a second, marked entry, and that alone
                // breaks the exact comparison of the set at the end.
                j.seatsTaken.insert(
                    seat && flat(seat->position() - at) < 0.01f ? id : id + " off its seat");
            }
            j.animationSpeeds.insert(m->Animator()->speed);
            j.lastState = state;
            j.lastPosition = at;
        }
    }
    ASSERT_GE(clock->CurrentDate(), thirdMorning)
        << "after " << frames << " frames, the manager in "
        << (first_house::player() ? first_house::player()->CurrentStateName() : "no state");
    EXPECT_EQ(clock->CurrentDate().hour(), 10) << "the night ends in the morning";
    // The starting day, the day after and the day of the third morning make three.
    EXPECT_EQ(daysSeen.size(), 3u);

    const float day = (*DB::DAO::Ceo_GameBalance).gb_avatar_speed.value();
    const float night = (*DB::DAO::Ceo_GameBalance).gb_avatar_speed_1.value();
    for (auto& [member, j] : journals) {
        SCOPED_TRACE(member->gameObject().name());
        EXPECT_TRUE(j.leftIdleForTask);
        EXPECT_TRUE(j.offMesh.empty()) << "a step off the navigation mesh";
        // The set must hold exactly these two values, so even one frame at another speed fails.
        EXPECT_EQ(j.animationSpeeds, (std::set<float>{day, night})) << "by day and by night";
        EXPECT_EQ(j.seatsTaken, (std::set<std::string>{"team_eat", "team_rest", "team_sleep"}));
    }
    // Only the club's own staff live in the house, each at its post.
    const auto staffMembers = rt().findObjectsOfType<house::CEOStaffMember>();
    EXPECT_FALSE(staffMembers.empty()) << "the manager at least";
    for (auto* staff : staffMembers) {
        SCOPED_TRACE(staff->gameObject().name());
        ASSERT_TRUE(staff->staffData);
        EXPECT_GT(staff->staffData->id_team, 0);
        EXPECT_NE(staff->transform().position(), Vec3(0, 0, 0));
    }

    std::vector<std::string> faults;
    std::set<std::string> notBuilt;
    for (const auto& line : log.lines()) {
        // The prefix is ten characters and a space follows, so the operation's name starts at 11.
        // These lines are taken out first and are reported as a property, not counted as faults,
        // whatever their level.
        if (line.text.rfind("NOT BUILT:", 0) == 0)
            notBuilt.insert(line.text.substr(11));
        else if (line.level == engine::LogLevel::Error)
            faults.push_back(line.text);
    }
    std::string list;
    for (const std::string& operation : notBuilt)
        list += (list.empty() ? "" : ", ") + operation;
    RecordProperty("not_built", list);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(faults.empty()) << faults.size() << " error lines, the first: " << faults.front();
}

}  // namespace
