/*
 * Walks a member over a built navigation mesh and checks the end of the walk: the caller's
 * callback runs first, then the current state hears of the arrival, once each. The fixture
 * registers the member prefab with its animator and locomotion and builds the floor before members
 * are started.
 */
#include <cmath>
#include <memory>

#include "characters/npc/npc_locomotion_controller.h"
#include "club/house/member_fixture.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace {

// A state that counts the arrivals it hears.
struct Arrivals : house::TMState_Named {
    Arrivals() : TMState_Named("Arrivals") {}
    void ManageEvent(const core::BaseEventPtr& e) override {
        // Counted first, then passed on: the base state needs the event as well, since
        // HasArrived() is checked at the end.
        if (dynamic_cast<const house::ReachedDestinationEvent*>(e.get())) ++heard;
        TMState_Named::ManageEvent(e);
    }
    int heard = 0;
};

}  // namespace

// Members as the game builds them, walking on a 20 by 20 floor.
class MemberWalkTest : public MemberTest {
  protected:
    void SetUp() override {
        MemberTest::SetUp();
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        engine::Runtime::get().registerPrefab("NPC_CEO_TeamMember", [](engine::GameObject& o) {
            o.addComponent<engine::Animator>();
            characters::addNPCLocomotion(o);
            o.addComponent<house::CEOTeamMember>();
        });
        auto* surface =
            engine::GameObject::create("NavMesh")->addComponent<engine::NavMeshSurface>();
        // The sources have to be set before the mesh is built from them.
        surface->sources = {engine::NavMeshBuildSource::box({}, {20, 0.1f, 20}, 0)};
        ASSERT_TRUE(surface->BuildNavMesh());
    }
};

TEST_F(MemberWalkTest, AWalkEndsInTheMembersStateOnceAfterTheCallback) {
    startMembers({{11, kClub, 1}});
    house::CEOTeamMember* member = memberOf(11);
    auto* arrivals =
        static_cast<Arrivals*>(member->StateMachine()->AddState(std::make_unique<Arrivals>()));
    arrivals->Init(member);
    putIn(11, "Arrivals");
    // The floor box is 0.1 thick around y = 0, so its top lies at 0.05.
    member->WarpTo(engine::Vec3{0, 0.05f, 0});

    int calls = 0;
    member->MoveTo(engine::Vec3{3, 0, 2}, [&](house::NPCController* who) {
        ++calls;
        EXPECT_EQ(who, member);
        EXPECT_EQ(arrivals->heard, 0) << "the callback comes before the state hears";
    });
    // Bounded at 600 frames, ten seconds at 1/60 each, so a walk that never ends fails the checks
    // instead of hanging. The ten frames after it would reveal a second callback or arrival.
    for (int frame = 0; frame < 600 && calls == 0; ++frame)
        engine::Runtime::get().frame();
    for (int frame = 0; frame < 10; ++frame)
        engine::Runtime::get().frame();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(arrivals->heard, 1);
    EXPECT_TRUE(arrivals->HasArrived());
    engine::Vec3 at = member->transform().position();
    EXPECT_NEAR(at.x, 3, 1e-3f);
    EXPECT_NEAR(at.z, 2, 1e-3f);
}
