/*
 * Checks what the team task state does to the club at each clock tick and how a member gets into
 * and out of it. A test starts a team, orders a task and triggers ticks by hand; the state turns
 * the task's row into energy and points, scaled by the clock speed, broken structures, tutorial
 * missions, staff and the captain's talent. Team energy is shared, so the members' order counts
 * when it runs low. The remaining tests cover the lock, the seat taken when the idle animation
 * starts and a state restored from saved data.
 */
#include <memory>
#include <string>
#include <vector>

#include "characters/action_anchors.h"
#include "club/house/member_events.h"
#include "club/house/task_areas.h"
#include "club/house/team_task_state_fixture.h"
#include "core/state/state_events.h"
#include "data/club/team_tasks.h"
#include "data/house/house_structure_events.h"

namespace {

// Well below the smallest change expected in the first test, 1/60 or about 0.0167.
constexpr float kTolerance = 1e-4f;

}  // namespace

// One tick of 5 game minutes is 1/60 of the table's values, once per member in the task, each
// member seeing the energy the one before him left.
TEST_F(TeamTaskTest, EachMemberAppliesOneTickOfTheTaskToTheClub) {
    // The expected energy is the club's final level, while the expected initiative is the gain
    // from the tick. A null mission means that no tutorial is in progress.
    struct Case {
        const char* name;
        const char* task;
        int members;
        float energyBefore;
        const char* mission;
        float energyAfter;
        float initiative;
    };
    // Analysis costs 4/60 energy and earns 10/60 points per member. In the case that runs dry,
    // 6/60 pays the first member in full, leaves 2/60 for the second, who earns half, and nothing
    // for the other three: 10/60 + 5/60 = 15/60. Energy stops at 0. The tutorials change the cost
    // and not the points, and rest, which gains energy, isn't cut to a quarter.
    const Case cases[] = {
        {"analysis", "team_analisys", 1, 50, nullptr, 50 - 4.f / 60, 10.f / 60},
        {"half a tick's energy halves the points", "team_analisys", 1, 2.f / 60, nullptr, 0,
         5.f / 60},
        {"no energy, no points", "team_analisys", 1, 0, nullptr, 0, 0},
        {"five members", "team_analisys", 5, 50, nullptr, 50 - 20.f / 60, 50.f / 60},
        {"five members running dry", "team_analisys", 5, 6.f / 60, nullptr, 0, 15.f / 60},
        {"the initiative tutorial takes the energy twice", "team_analisys", 1, 50,
         "TASK_TRAIN_INICIATIVE", 50 - 8.f / 60, 10.f / 60},
        {"a scouting tutorial takes a quarter", "team_analisys", 1, 50, "TASK_SCOUTING_3",
         50 - 1.f / 60, 10.f / 60},
        {"rest", "team_rest", 1, 50, nullptr, 50 + 6.f / 60, 0},
        {"rest ignores the quarter", "team_rest", 1, 50, "TASK_TRAIN_2", 50 + 6.f / 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        startTeam(c.members, c.energyBefore);
        if (c.mission) story->inProgress.insert(c.mission);
        orderAll(c.task, c.members);
        // Read after the orders, so that the difference holds the tick's effect and nothing from
        // entering the task.
        float initiativeBefore = team->Iniciative();

        tick();

        EXPECT_NEAR(team->TeamEnergy(), c.energyAfter, kTolerance);
        EXPECT_NEAR(team->Iniciative() - initiativeBefore, c.initiative, kTolerance);
    }
}

TEST_F(TeamTaskTest, ABrokenStructureAndTheClockSpeedScaleTheTask) {
    startTeam(1, 50);
    orderAll("team_rest", 1);
    house::TMState_TeamTask* state = teamTask(11);
    auto structureEvent = [](bool broken, const char* id) {
        // The second flag is the repair, so false for broken sends a repair for the same task.
        core::GameMode_EventManager::TriggerEvent(house::CEOStructureChangeStateEvent(
            broken, !broken, false, DB::DAO::Ceo_List_Team_Tasks->getByid(id)));
    };

    // A broken structure of another task must leave this member's multiplier at 1.
    structureEvent(true, "team_analisys");
    EXPECT_EQ(state->brokenMultiplier, 1);
    structureEvent(true, "team_rest");
    EXPECT_FLOAT_EQ(state->brokenMultiplier, 0.75f);
    tick();
    // 6/60 is 0.1, and three quarters of it brings the energy to 50.075.
    EXPECT_NEAR(team->TeamEnergy(), 50 + 0.75f * 6 / 60, kTolerance);
    structureEvent(false, "team_rest");
    EXPECT_EQ(state->brokenMultiplier, 1);

    // 12 times faster: 60-minute ticks.
    clock->resetTimeMultiplier(12);
    // The clock is set first and the event sent after it, so that the state works out its values
    // with the new speed. 12/60 gives the 0.2 per tick, and rest's 6 energy times 0.2 gives 1.2.
    core::GameMode_EventManager::TriggerEvent(core::GameSpeedChanged(12, true));
    EXPECT_FLOAT_EQ(state->perTickMultiplier, 0.2f);
    EXPECT_FLOAT_EQ(state->energyPerTick, 1.2f);
    float before = team->TeamEnergy();
    tick();
    EXPECT_NEAR(team->TeamEnergy() - before, 1.2f, kTolerance);
}

TEST_F(TeamTaskTest, TheTaskLocksUntilItsStopAndThenGoesBackToIdle) {
    startTeam(1, 50);
    orderAll("team_analisys", 1);
    ASSERT_EQ(stateOf(11), "TeamTask");
    EXPECT_TRUE(teamTask(11)->Locked());

    // A queued sleep order is refused by the locked task and lost.
    memberOf(11)->ManageEvent(
        std::make_shared<house::TMIdleQueueStateEvent>(std::make_shared<house::TMSleepEvent>()));
    tick();
    EXPECT_EQ(stateOf(11), "TeamTask");

    body->props.clear();  // idle's own removal on the way in
    memberOf(11)->ManageEvent(std::make_shared<house::TMStopTeamTaskEvent>());
    EXPECT_EQ(stateOf(11), "Idle");
    // Exactly one removal: the member drops his props once on the way from the task to idle.
    EXPECT_EQ(body->props, std::vector<std::string>{"-"});
    // The idle order carried by the stop is handed on at the next tick; idle enters once more.
    EventRecorder<core::TMChangeStateEvent> changes;
    tick();
    // The change goes to Idle and not to sleep, which confirms that the refused order is gone. The
    // second tick brings no further change because the queue is used up.
    ASSERT_EQ(changes.events.size(), 1u);
    EXPECT_EQ(changes.events[0].newState, "Idle");
    tick();
    EXPECT_EQ(changes.events.size(), 1u);
}

TEST_F(TeamTaskTest, TheIdleAnimationSeatsTheMemberAtTheTaskArea) {
    startTeam(1, 50);
    auto* table =
        engine::GameObject::create("Dinner")->addComponent<house::CEOTaskGroup_NightEat>();
    for (int i = 0; i < 5; ++i) {
        auto* spot = engine::GameObject::create("Start" + std::to_string(i))
                         ->addComponent<house::TaskNightAnchor_Eat>();
        spot->transform().setPosition({static_cast<float>(i), 0, 1});
        // Spot i stands at x = i and carries trigger i, so position and animation variant must
        // both show the same index.
        spot->actionTrigger = static_cast<house::ActionTriggerDinner>(i);
        spot->prefabToInstantiate = "Prop_Fork";
        spot->pawnAnchor = house::PawnPropAnchor::Hook_Hand_R;
        table->startPositions.emplace_back(spot);
    }
    mode->RegisterGameProp(table);
    // Stands in for the animator reporting that it entered its idle clip. The event goes to every
    // listener, so the state has to compare the component with its own member.
    auto idleStarts = [](engine::Component* animator) {
        house::AnimatorEvent e(house::AnimatorEvent::AnimatorEventType::ENTER, animator,
                               house::AnimationListenerType::AnimationListenerIdle);
        core::GameMode_EventManager::TriggerEvent(e);
    };
    // Day 1 of the year, line-up position 1: index 2.
    clock->setCurrentDate(core::GameDate(2018, 1, 1));
    orderAll("team_eat", 1);

    idleStarts(table);  // another animator
    // An event from a foreign component must not seat the member.
    EXPECT_FALSE(teamTask(11)->started);
    idleStarts(memberOf(11));

    EXPECT_TRUE(teamTask(11)->started);
    EXPECT_EQ(memberOf(11)->transform().position(), engine::Vec3(2, 0, 1));
    EXPECT_EQ(teamTask(11)->usedAreaBase, table);
    EXPECT_EQ(body->animations, std::vector<std::string>{"TMTask_NightEat 2"});
    body->props.clear();
    // Prefab and hand come from the spot the member has taken, so this works after he is seated
    // and not before.
    memberOf(11)->ManageEvent(std::make_shared<house::TMTaskPropsEvent>(true));
    EXPECT_EQ(body->props, std::vector<std::string>{"+Prop_Fork@Hook_Hand_R"});

    // A task without a seat is logged and leaves the member where he is.
    engine::LogCapture log;
    auto meeting = std::make_shared<DB::CCeo_List_Team_Tasks>();
    meeting->id = "team_meeting";
    // The new order arrives while the old task is running and clears its started flag. With no
    // area for this id the flag stays false, although it was true above.
    memberOf(11)->ManageEvent(std::make_shared<house::TMTeamTaskEvent>(meeting));
    idleStarts(memberOf(11));
    EXPECT_TRUE(log.contains("SHIT TASK -> team_meeting"));
    EXPECT_FALSE(teamTask(11)->started);
}

TEST_F(TeamTaskTest, ARestoredTaskKeepsTheNeutralMultipliers) {
    // The saved row names just the state, not the task that was running in it.
    std::string saved =
        tableSection("Ceo_My_TeamMember_Transform", {"id", "StateMachine"}, {{"11", "TeamTask"}});
    startTeam(1, 50, saved);
    ASSERT_EQ(stateOf(11), "TeamTask");
    house::TMState_TeamTask* state = teamTask(11);
    // Set without any idle animation, since a restored member is already in his place.
    EXPECT_TRUE(state->started);
    EXPECT_TRUE(state->Locked());
    EXPECT_EQ(state->energyPerTick, 1);
    EXPECT_EQ(state->brokenMultiplier, 1);
    // Without its task row the tick changes nothing.
    tick();
    EXPECT_FLOAT_EQ(team->TeamEnergy(), 50);
}

// The club's staff bonuses and the captain's talent scale one tick of the task; a staff member
// of another club, a talent of another kind and a talent still in its cooldown do not.
TEST_F(TeamTaskTest, StaffBonusesAndTheCaptainsTalentScaleTheTick) {
    // One row of the staff table. A percent of 20 multiplies the matching value by 1.2.
    struct Staff {
        int team;
        const char* type;
        int bonus;  // the bonus number within the kind: C2 is 2, S4 is 4, M1 is 1
        int percent;
    };
    struct Case {
        const char* name;
        const char* task;
        std::vector<Staff> staff;
        // 0 stands for no talent; the other numbers are ids in the talent table loaded below.
        int captainTalent;
        float talentFrom;  // the game day from which the captain's talent works
        float energy;
        float points;
    };
    const float perTick = 1.f / 60;
    // Two bonuses multiply and don't add up: 20 and 10 percent give 10/60 * 1.2 * 1.1 = 0.22,
    // where a sum would give about 0.217. Talent 7 halves the energy cost and leaves the points
    // alone. Talent 6 has the factor 2, so it would show clearly if it were applied to
    // communication by mistake.
    const Case cases[] = {
        {"coach and shrink chemistry",
         "team_analisys",
         {{kClub, "Coach", 2, 20}, {kClub, "Shrink", 3, 10}},
         0,
         0,
         -4 * perTick,
         10 * perTick * 1.2f * 1.1f},
        {"a coach of another club",
         "team_analisys",
         {{8, "Coach", 2, 20}},
         0,
         0,
         -4 * perTick,
         10 * perTick},
        {"initiative talent", "team_analisys", {}, 4, 0, -4 * perTick, 10 * perTick * 1.5f},
        {"energy reduction talent", "team_analisys", {}, 7, 0, -4 * perTick * 0.5f, 10 * perTick},
        {"communication: training talent and coach",
         "team_communication",
         {{kClub, "Coach", 4, 50}},
         3,
         0,
         -4 * perTick,
         10 * perTick * 1.5f * 1.5f},
        {"communication: talent in its cooldown",
         "team_communication",
         {},
         3,
         10,
         -4 * perTick,
         10 * perTick},
        {"communication: a talent of another kind",
         "team_communication",
         {},
         6,
         0,
         -4 * perTick,
         10 * perTick},
        {"marketing staff",
         "team_marketing",
         {{kClub, "Marketing", 1, 40}},
         0,
         0,
         -3 * perTick,
         10 * perTick * 1.4f},
        {"rest: shrink relax",
         "team_rest",
         {{kClub, "Shrink", 4, 50}},
         0,
         0,
         6 * perTick * 1.5f,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        std::vector<std::vector<std::string>> staffRows;
        // Ids count from 1 because the size is read before the new row is added. A case without
        // staff loads the table with its header and no rows.
        for (const Staff& s : c.staff)
            staffRows.push_back({std::to_string(staffRows.size() + 1), std::to_string(s.team),
                                 s.type, std::to_string(s.bonus), std::to_string(s.percent)});
        startTeam(1, 50,
                  tableSection("Ceo_Staff_State",
                               {"id", "id_team", "type", "staff_skill_1", "staff_skill_value_1"},
                               staffRows) +
                      tableSection("Ceo_List_Captain_Talents", {"id", "effect_multiplier"},
                                   {{"3", "1.5"}, {"4", "1.5"}, {"6", "2"}, {"7", "0.5"}}));
        // Has to follow startTeam, which loads the task rows but sets no values for this one.
        setTask("team_communication", 10, -4);
        gamer(11)->captain_talent_id = c.captainTalent;
        // The communication case with day 10 is the one still in its cooldown; 0 lets the talent
        // work from the start.
        sheet("ceo_captain_change_date")->Value = c.talentFrom;
        orderAll(c.task, 1);
        // Picks the counter that the case's task feeds. Rest feeds none, so it reads 0 before and
        // after, which matches its expected 0 points.
        auto points = [&] {
            const std::string id = c.task;
            if (id == "team_analisys") return team->Iniciative();
            if (id == "team_communication") return team->TrainingPoints();
            if (id == "team_marketing") return team->CEOTeamData()->followers_hype;
            return 0.0f;
        };
        const float pointsBefore = points();

        tick();

        // The team started with 50, so the difference is the tick's share. Floats near 50 are
        // about 0.000004 apart, so the tolerance can't be made much tighter.
        EXPECT_NEAR(team->TeamEnergy() - 50, c.energy, 1e-5f);
        EXPECT_NEAR(points() - pointsBefore, c.points, 1e-5f);
    }
}
