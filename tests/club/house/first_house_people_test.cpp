/*
 * Plays a new game's first house frame by frame and checks where its people stand and how they
 * walk. Both tests enter through the fixture's enterFirstHouse, then step the runtime themselves
 * and read positions straight from the scene. The first lives one whole day and watches for people
 * sharing a point; the second sends a single member to his seat and measures the walk. Both keep
 * answering the screens that hold up the club's flow: one before each frame of the day, the other
 * until the player is idle.
 */
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "club/house/task_areas.h"
#include "club/house/tm_state_team_task.h"
#include "core/time/schedule_manager.h"
#include "engine/navigation/nav_mesh.h"
#include "first_house_fixture.h"

namespace {

using engine::Vec3;

// Two people closer than this on the floor stand on one point.
constexpr float kOnePoint = 0.5f;

// Height is left out: (0, 0, 0) and (3, 2, 4) are 5 apart. Two people one above the other would
// therefore count as standing on one point.
float flatDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The people of a new game's first house, living its days as the club's own loading starts
// them: the story skipped, the holding screens answered as a player would.
class FirstHousePeopleTest : public FirstHouseTest {
  protected:
    void SetUp() override {
        FirstHouseTest::SetUp();
        // enterHouse reads this flag to skip the story, so it has to be set before a test enters
        // the house.
        playsItsDays = true;
    }

    // Members without gamer data are left out, so the count of five and the checks on movement
    // concern real gamers.
    static std::vector<house::CEOTeamMember*> members() {
        std::vector<house::CEOTeamMember*> out;
        for (auto* m : engine::Runtime::get().findObjectsOfType<house::CEOTeamMember>())
            if (m->GamerDataCEO) out.push_back(m);
        return out;
    }

    // Everyone in sight: the members and the staff whose bodies are in the house.
    static std::vector<std::pair<std::string, Vec3>> peopleInSight() {
        std::vector<std::pair<std::string, Vec3>> out;
        // A person whose object is inactive is not drawn in the house, so he can't be part of a
        // pile.
        auto add = [&](engine::Component* who) {
            if (who->gameObject().activeInHierarchy())
                out.emplace_back(who->gameObject().name(), who->transform().position());
        };
        for (auto* m : members())
            add(m);
        for (auto* s : engine::Runtime::get().findObjectsOfType<house::CEOStaffMember>())
            add(s);
        return out;
    }

    // The first pair of people standing on one point, or empty.
    static std::string pileUp() {
        const auto people = peopleInSight();
        // Starting j after i compares each pair once and no one with himself. The names come out
        // in list order, which lets the caller compare the text from one frame to the next.
        for (size_t i = 0; i < people.size(); ++i)
            for (size_t j = i + 1; j < people.size(); ++j)
                if (flatDistance(people[i].second, people[j].second) < kOnePoint)
                    return people[i].first + " and " + people[j].first;
        return {};
    }

    static bool onNavMesh(const Vec3& at) {
        // Only the answer matters, not the hit: a point within 0.3 of the mesh still counts as on
        // it.
        engine::NavMeshHit hit;
        return engine::NavMesh::SamplePosition(at, hit, 0.3f, engine::NavMesh::AllAreas);
    }
};

TEST_F(FirstHousePeopleTest, AfterAPlayedDayEveryMemberHasMovedAndNoTwoStandOnOnePoint) {
    ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    ASSERT_TRUE(clock);
    ASSERT_EQ(members().size(), 5u);
    EXPECT_EQ(pileUp(), "") << "as the house opens";

    std::map<house::CEOTeamMember*, Vec3> start;
    // An entry is created as 0 on first use, so the first frame's distance is compared with 0.
    std::map<house::CEOTeamMember*, float> farthest;
    for (auto* m : members())
        start[m] = m->transform().position();

    const core::GameDate nextMorning = clock->CurrentDate().addDays(1);
    std::string firstPile, pileBefore;
    int frames = 0;
    // The frame limit turns a clock that stands still into a failure at the check below the loop
    // instead of an endless run.
    for (; frames < 12000 && clock->CurrentDate() < nextMorning; ++frames) {
        // Answered before each frame, since one unanswered screen would hold the day up.
        first_house::answerHoldingScreens();
        rt().frame();
        for (auto* m : members())
            farthest[m] = std::max(farthest[m], flatDistance(start[m], m->transform().position()));
        // A warp settles within the frame; a pile that lasts two frames is one a player sees.
        const std::string pile = pileUp();
        // Only the first lasting pile is kept. A pair seen on frames 10 and 11 is recorded on 11;
        // a pair seen on 10 alone is dropped, because pileBefore is replaced on each frame.
        if (firstPile.empty() && !pile.empty() && pile == pileBefore)
            firstPile = clock->CurrentDate().toString() + ": " + pile;
        pileBefore = pile;
    }
    ASSERT_GE(clock->CurrentDate(), nextMorning) << "after " << frames << " frames";
    EXPECT_EQ(firstPile, "") << "two people on one point";
    for (auto* m : members())
        EXPECT_GT(farthest[m], 1.0f) << m->gameObject().name() << " never left his place";
}

TEST_F(FirstHousePeopleTest, AMemberSentToHisTaskSeatWalksThereOnTheFloorAndArrives) {
    ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
    ASSERT_TRUE(runUntil([&] {
        first_house::answerHoldingScreens();
        auto* player = first_house::player();
        return player && player->CurrentStateName() == "CEO_Idle";
    }));
    // The team is taken off its task first, so that the member can fall back to an unlocked Idle
    // before the walk is ordered.
    club::GameMode_CEOTeam::Get()->SendEventToAllTeamMembers(
        std::make_shared<house::TMStopTeamTaskEvent>());
    house::CEOTeamMember* member = members().front();
    ASSERT_TRUE(runUntil([&] {
        return member->GetCurrentStateName() == "Idle" && !member->GetState("Idle")->Locked();
    }));

    // The seat his scouting gives him today, across the house from the rest room.
    auto* scouting = core::GMCEO::Get()->GetScoutingArea();
    ASSERT_TRUE(scouting);
    auto* task = dynamic_cast<house::TMState_TeamTask*>(member->GetState("TeamTask"));
    ASSERT_TRUE(task);
    // SeatIndex counts from one and GetSeat from zero: index 3 reads GetSeat(2).
    engine::Transform& seat = scouting->GetSeat(task->SeatIndex() - 1)->transform();
    const Vec3 from = member->transform().position();
    // Enough distance for the walk to mean something: with steps under 0.3 it can't be covered in
    // fewer than ten frames.
    ASSERT_GT(flatDistance(from, seat.position()), 3.0f);

    member->ManageEvent(std::make_shared<house::TMGoToEvent>(seat.position(), seat.rotation()));
    // The event changes the state at once, before any frame. The loop below relies on this, as it
    // stops as soon as the state is not GoTo.
    ASSERT_EQ(member->GetCurrentStateName(), "GoTo");
    std::vector<Vec3> offTheFloor;
    float longestStep = 0;
    int walkingFrames = 0;
    Vec3 last = from;
    for (; walkingFrames < 1800 && member->GetCurrentStateName() == "GoTo"; ++walkingFrames) {
        rt().frame();
        const Vec3 at = member->transform().position();
        // The frame that ends the walk is measured too, so a final snap onto the seat would show
        // up as a long step.
        longestStep = std::max(longestStep, flatDistance(last, at));
        if (!onNavMesh(at)) offTheFloor.push_back(at);
        last = at;
    }

    EXPECT_EQ(member->GetCurrentStateName(), "Idle") << "he arrives and stands idle";
    EXPECT_TRUE(member->GetState("GoTo")->HasArrived());
    EXPECT_LT(flatDistance(member->transform().position(), seat.position()), 0.05f);
    EXPECT_GT(walkingFrames, 30) << "a walk, not a warp";
    EXPECT_LT(longestStep, 0.3f) << "no jump on the way";
    EXPECT_TRUE(offTheFloor.empty()) << offTheFloor.size() << " steps off the navigation mesh";
    // Both forward axes are unit vectors, so a dot product above 0.99 allows about 8 degrees
    // between them.
    const Vec3 facing = member->transform().rotation() * Vec3(0, 0, 1);
    const Vec3 seatFacing = seat.rotation() * Vec3(0, 0, 1);
    EXPECT_GT(Vec3::dot(facing, seatFacing), 0.99f) << "he turns as the seat faces";
}

}  // namespace
