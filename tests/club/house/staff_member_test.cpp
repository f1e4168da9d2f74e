/*
 * Covers the single staff member: creation and restore, the orders it accepts, the idle state's
 * pending order, speeches, and the context menu with its tooltip. Orders reach the member through
 * ManageEvent or scene events and change its state machine, whose states may stay locked until the
 * member's own animator begins its idle animation. The tests fire that animation themselves, by
 * seating the member, triggering idle or running frames, which lets them look at a state both
 * locked and released. Places and balance values come from the shared fixture.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/util/extensions.h"
#include "club/house/member_events.h"
#include "club/house/staff_fixture.h"
#include "club/house/staff_speech_event.h"
#include "club/house/staff_state_goto.h"
#include "club/house/staff_state_idle.h"
#include "club/house/team_task_events.h"
#include "core/scene/scene_loaded_event.h"
#include "core/scene/scene_loader.h"
#include "data/club/member_transform.h"
#include "data/club/team_tasks.h"
#include "stand_in_house_view.h"
#include "support/stand_in.h"

namespace {

using house::CEOStaffMember;

TEST_F(StaffTest, ANewStaffMemberStartsIdleAtItsTableAndWorksOnceTheSceneHasLoaded) {
    loadStaff();
    startStaff();
    CEOStaffMember* coach = staff(kCoach);
    EXPECT_EQ(stateOf(kCoach), "Idle");
    // The StartAction point of the coach's table, used because no saved position exists.
    EXPECT_EQ(positionOf(kCoach), engine::Vec3(6, 0, 6));
    EXPECT_EQ(coach->staffType, club::CEOStaffType::Coach);
    EXPECT_FLOAT_EQ(coach->Animator()->speed, 1.5f);
    // The bio holds " Carla " with blanks around it, which are trimmed before the name is built.
    EXPECT_EQ(coach->gameObject().name(), "NPC_StaffMember_Carla");
    EXPECT_EQ(coach->Animator()->controller()->name, "Gamers/AC_NPC_TeamMember_f_Override");
    // The CEO has no table in this house: it stays where it was made.
    EXPECT_EQ(positionOf(kCEO), engine::Vec3());

    core::GameMode_EventManager::TriggerEvent(core::SceneLoadedEvent());
    EXPECT_EQ(stateOf(kCoach), "WorkingIdle");
    auto row = DB::DAO::Ceo_My_TeamMember_Transform->getByid(kCoach);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->StateMachine.str(), "WorkingIdle");
    // Entering the state has already written the row, but the move to the working place waits for
    // the idle animation, so the table's position is stored.
    EXPECT_EQ(row->GetPosition(), engine::Vec3(6, 0, 6));

    idleBegins(kCoach);
    EXPECT_EQ(positionOf(kCoach), engine::Vec3(2, 0, 2));
    // Break time 7 and variation 1 come from the coach's anchor. The list is searched because
    // other calls may have recorded breaks too.
    EXPECT_NE(std::find(body->breaks.begin(), body->breaks.end(), std::make_pair(7.f, 1.f)),
              body->breaks.end());
    // The animator's own events keep the row up to date.
    EXPECT_EQ(row->GetPosition(), engine::Vec3(2, 0, 2));
}

TEST_F(StaffTest, ASavedStateComesBackAndOnlyABusyOneSurvivesTheSceneLoad) {
    // restored and busy are checked straight after creation, afterLoad once the scene-loaded event
    // has sent the members that are not busy to work.
    struct Case {
        const char* saved;
        const char* restored;
        bool busy;
        const char* afterLoad;
    };
    // "Dancing" is not a state of the staff, so it falls back to Idle, though its saved position
    // is still used.
    const Case cases[] = {{"OutFromHome", "OutFromHome", true, "OutFromHome"},
                          {"TeamSleep", "TeamSleep", false, "WorkingIdle"},
                          {"Speech", "Speech", false, "WorkingIdle"},
                          {"Dancing", "Idle", false, "WorkingIdle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        freshCase();
        loadStaff(tableSection("Ceo_My_TeamMember_Transform", {"id", "StateMachine", "Position"},
                               {{std::to_string(kCoach), c.saved,
                                 core::Extensions::GetSaveString(engine::Vec3(7, 0, 1))}}));
        startStaff();
        EXPECT_EQ(stateOf(kCoach), c.restored);
        EXPECT_EQ(staff(kCoach)->IsBusy(), c.busy);
        // The saved position wins over the table's start point (6, 0, 6).
        EXPECT_EQ(positionOf(kCoach), engine::Vec3(7, 0, 1));
        core::GameMode_EventManager::TriggerEvent(core::SceneLoadedEvent());
        EXPECT_EQ(stateOf(kCoach), c.afterLoad);
    }
}

TEST_F(StaffTest, OrdersChooseTheStateAndALockedStateRefusesTheUnforcedOnes) {
    loadStaff();
    startStaff();
    auto go = [] {
        return std::make_shared<house::TMGoToEvent>(engine::Vec3(9, 0, 9),
                                                    engine::Quat::identity());
    };
    auto task = [](const char* id) {
        return std::make_shared<house::TMTeamTaskEvent>(DB::DAO::Ceo_List_Team_Tasks->getByid(id));
    };
    struct Case {
        const char* name;
        // A factory and not a finished event, so each order is built when its turn comes.
        std::function<core::BaseEventPtr()> order;
        const char* state;
    };
    // Each order reaches a coach in WorkingIdle, locked until its idle animation begins.
    const Case cases[] = {
        {"idle", [] { return std::make_shared<house::TMIdleEvent>(); }, "WorkingIdle"},
        {"walk", go, "WorkingIdle"},
        {"force stop", [] { return std::make_shared<house::TMForceStopeEvent>(); }, "Idle"},
        {"queue", [] { return std::make_shared<house::TMIdleQueueStateEvent>(); }, "Idle"},
        {"leave", [] { return std::make_shared<house::TMLeaveHomeEvent>(0.5f); }, "OutFromHome"},
        {"rest", [&] { return task("team_rest"); }, "WorkingIdle"},
        {"meal", [&] { return task("team_eat"); }, "TeamSleep"},
        {"other", [] { return std::make_shared<house::TMDisobeyEvent>(); }, "WorkingIdle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entered without idleBegins, so the state is still locked when the order arrives.
        staff(kCoach)->ManageEvent(std::make_shared<house::TMStaffWorkingIdleEvent>());
        staff(kCoach)->ManageEvent(c.order());
        EXPECT_EQ(stateOf(kCoach), c.state);
        // Back to Idle by force, so that the next case enters WorkingIdle anew and finds it locked
        // again.
        staff(kCoach)->ManageEvent(std::make_shared<house::TMForceStopeEvent>());
    }

    // Once the idle animation has begun, the walk starts and its arrival ends in Idle.
    seat(kCoach);
    // The same order that was refused above; seat has fired the idle animation and so released the
    // lock.
    staff(kCoach)->ManageEvent(go());
    EXPECT_EQ(stateOf(kCoach), "GoTo");
    // The arrival is reported by hand, so the test needs no frames of walking.
    staff(kCoach)->ManageEvent(std::make_shared<house::ReachedDestinationEvent>());
    EXPECT_EQ(stateOf(kCoach), "Idle");
}

TEST_F(StaffTest, IdleHandsOnItsPendingOrderOnlyAtItsOwnIdleAnimation) {
    loadStaff();
    startStaff();
    seat(kCoach);
    seat(kCEO);
    engine::LogCapture log;

    // The coach is not listening to anyone, so a single stop takes it straight to Idle, with an
    // order kept back for later.
    staff(kCoach)->ManageEvent(std::make_shared<house::TMStopTeamTaskEvent>());
    auto* idle = dynamic_cast<house::SMState_Idle*>(staff(kCoach)->GetState("Idle"));
    ASSERT_EQ(stateOf(kCoach), "Idle");
    ASSERT_TRUE(idle->pendingQueueEvent);
    EXPECT_TRUE(idle->Locked());

    // The CEO's idle animation is not the coach's.
    staff(kCEO)->ManageEvent(std::make_shared<house::TMForceStopeEvent>());
    // If the idle state answered to any animator, this trigger would release the coach's order too
    // early.
    idleBegins(kCEO);
    EXPECT_TRUE(idle->pendingQueueEvent);
    EXPECT_TRUE(idle->Locked());

    idleBegins(kCoach);
    EXPECT_FALSE(idle->pendingQueueEvent);
    EXPECT_EQ(stateOf(kCoach), "Idle");
    int resolved = 0;
    for (const auto& line : log.lines())
        resolved += line.text == "RESOLVING PENDING EVENT on SMState_Idle!";
    // Counted and not just searched for, since handing the order on twice would also leave the
    // state in Idle.
    EXPECT_EQ(resolved, 1);
}

TEST_F(StaffTest, ASpeechSeatsTheStaffMemberTellsTheMemberAndEndsOnlyWhileBusy) {
    loadStaff();
    startStaff();
    seat(kCoach);
    CEOStaffMember* coach = staff(kCoach);
    auto* member = engine::GameObject::create("Member")->addComponent<RecordingMember>();

    // Without the busy mark, ending a speech does nothing, and the coach keeps working.
    coach->EndStaffSpeech();
    EXPECT_EQ(stateOf(kCoach), "WorkingIdle");

    // The mark that lets EndStaffSpeech take effect further down, where it is cleared again.
    coach->setBusy();
    coach->StartStaffSpeech(member);
    EXPECT_EQ(stateOf(kCoach), "Speech");
    // The talk place's staff anchor, reached at once without waiting for an idle animation.
    EXPECT_EQ(positionOf(kCoach), engine::Vec3(5, 0, 5));
    EXPECT_EQ(member->count<house::TMStaffSpeech_StaffArrivedEvent>(), 1);
    EXPECT_EQ(coach->Animator()->currentState(), "coachStaff_speech_in");
    EXPECT_TRUE(coach->GetState("Speech")->Locked());
    // The speech stays locked while its opening animation plays; eight frames are enough for it to
    // end.
    frames(8);
    EXPECT_FALSE(coach->GetState("Speech")->Locked());

    coach->EndStaffSpeech();
    EXPECT_FALSE(coach->IsBusy());
    EXPECT_EQ(stateOf(kCoach), "WorkingIdle");
}

// The staff tooltip and portraits: the options the builder offers, the screens opened.
class StandInStaffScreens : public house::StaffScreenPort {
  public:
    bool IsOutlineForced(view::OutlineObject&) override { return forced; }
    int OptionCount(view::ContextMenuBuilder&) override { return options; }
    void SetMenuPicture(view::ContextMenuBuilder&, std::shared_ptr<engine::Texture>) override {}
    // Keeps the callback instead of answering, so the test decides when the portrait is ready and
    // can see that a request was made.
    void GetPhoto(CEOStaffMember&, PortraitReady ready) override { pending.push_back(ready); }

    bool forced = false;
    int options = 1;
    std::vector<PortraitReady> pending;
};

TEST_F(StaffTest, TheMenuOpensInTheHouseWithOptionsOnceThePortraitIsReady) {
    loadStaff();
    startStaff();
    auto screens = std::make_shared<StandInStaffScreens>();
    standIn<house::StaffScreenPort>(screens);
    StandInHouseView* view = StandInHouseView::install();
    CEOStaffMember* ceo = staff(kCEO);
    ceo->contextMenuBuilder = ceo->gameObject().addComponent<view::ContextMenuBuilder>();
    ceo->outline = ceo->gameObject().addComponent<view::OutlineObject>();

    struct Case {
        const char* scene;
        int options;
        bool opens;
    };
    // Each of the first two cases misses one condition: a scene outside the house, then a house
    // without options. The third meets both.
    const Case cases[] = {{"Ceo_Stadium_Pro", 1, false},
                          {"House_Team_Garage", 0, false},
                          {"House_Team_Garage", 2, true}};
    engine::Runtime& rt = engine::Runtime::get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // An empty scene of that name is the current one.
        rt.registerScene(c.scene, [](engine::Scene&) {});
        // Additive, because a normal load would replace the scene that holds the staff under test.
        rt.loadScene(c.scene, engine::LoadSceneMode::Additive);
        rt.setActiveScene(rt.sceneByName(c.scene));
        core::SceneLoader::resetForTesting();
        screens->options = c.options;
        screens->pending.clear();
        view->menus.clear();
        ceo->ShowContextual();
        // When a condition fails, the portrait is not even asked for.
        EXPECT_EQ(screens->pending.size(), c.opens ? 1u : 0u);
        // The menu waits for this callback and opens even with a null picture, titled with the
        // bio's name.
        for (auto& ready : screens->pending)
            ready(nullptr);
        EXPECT_EQ(view->menus,
                  c.opens ? std::vector<std::string>{"Boss"} : std::vector<std::string>{});
    }

    ceo->OnSetOutline();
    screens->forced = true;
    ceo->OnSetOutline();
    ceo->OnDisableOutline();
    // Three calls leave two entries: the opening for the CEO and the null of the close. The call
    // made while the outline is forced adds no second opening.
    EXPECT_EQ(view->tooltips, (std::vector<engine::Component*>{ceo, nullptr}));
}

}  // namespace
