/*
 * Posts animator events and time ticks at house members and checks how their states react: props
 * hung on a hand, the saved placement, the work done per tick and the seat index. The fixture
 * installs a locomotion that builds a hand object for a member on demand, so a placed prop shows
 * up as a child of that hand. Events go out through the shared event manager, not straight to a
 * member, and the component carried in the event tells whose animation it was. Members must be
 * started before an event is posted, since the tests look them up by gamer id.
 */
#include <memory>
#include <string>

#include "characters/animation/animation_events.h"
#include "club/house/member_fixture.h"
#include "core/events/time_events.h"
#include "data/club/member_transform.h"
#include "support/stand_in.h"

using house::TMState_Named;

using house::AnimationListenerType;
using house::AnimatorEvent;
using house::PawnPropAnchor;

namespace {

// A body whose right hand is a child object of the member.
class HandLocomotion : public house::MemberLocomotionPort {
  public:
    engine::Transform* GetPropAnchor(engine::Component& character, PawnPropAnchor anchor) override {
        if (anchor != PawnPropAnchor::Hook_Hand_R) return nullptr;
        // The reference matters: indexing the map inserts a null pointer for a character seen for
        // the first time, and the assignment below then fills that same slot. Later calls return
        // the same hand, so a test can compare a prop's parent with the entry in the map.
        auto& hands = this->hands[&character];
        if (!hands) {
            hands = engine::GameObject::create("Hook_Hand_R");
            hands->transform().setParent(&character.transform(), false);
        }
        return &hands->transform();
    }
    void DestroyFX(engine::Component&) override { ++fxDestroyed; }
    std::map<engine::Component*, engine::GameObject*> hands;
    int fxDestroyed = 0;
};

}  // namespace

class MemberStateBaseTest : public MemberTest {
  protected:
    void SetUp() override {
        MemberTest::SetUp();
        locomotion = std::make_shared<HandLocomotion>();
        standIn<house::MemberLocomotionPort>(locomotion);
        engine::Runtime::get().registerPrefab("Prop_Cup", [](engine::GameObject&) {});
    }
    static void post(AnimatorEvent::AnimatorEventType type, engine::Component* animator,
                     AnimationListenerType listener, PawnPropAnchor anchor) {
        // The prop name is fixed, so two posts with the same arguments ask for the same prop
        // twice.
        AnimatorEvent e(type, animator, listener, {{"Prop_Cup", anchor}});
        core::GameMode_EventManager::TriggerEvent(e);
    }
    std::shared_ptr<HandLocomotion> locomotion;
};

TEST_F(MemberStateBaseTest, AnimationsPlacePropsOnlyOnTheirOwnMemberAndOnlyOnce) {
    startMembers({{11, kClub, 1}, {12, kClub, 2}});
    house::CEOTeamMember* own = memberOf(11);
    house::CEOTeamMember* other = memberOf(12);
    using Type = AnimatorEvent::AnimatorEventType;

    post(Type::ENTER, own, AnimationListenerType::AnimationListenerSpawner,
         PawnPropAnchor::Hook_Hand_R);
    post(Type::ENTER, own, AnimationListenerType::AnimationListenerSpawner,
         PawnPropAnchor::Hook_Hand_R);

    // Two identical ENTER events were posted, yet one pool entry and one child of the hand are
    // expected: the repeat neither replaces nor stacks the cup.
    ASSERT_EQ(own->animationSpawnerPool.size(), 1u);
    engine::GameObject* cup = own->animationSpawnerPool["Prop_Cup"].root.get();
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->transform().parent(), &locomotion->hands[own]->transform());
    EXPECT_EQ(locomotion->hands[own]->transform().childCount(), 1u);
    EXPECT_TRUE(other->animationSpawnerPool.empty());

    // A prop without a body hook is skipped; a despawner of a prop never placed does nothing.
    post(Type::ENTER, other, AnimationListenerType::AnimationListenerSpawner, PawnPropAnchor::None);
    post(Type::EXIT, other, AnimationListenerType::AnimationListenerDespawner,
         PawnPropAnchor::Hook_Hand_R);
    EXPECT_TRUE(other->animationSpawnerPool.empty());
    EXPECT_EQ(own->animationSpawnerPool.size(), 1u);

    post(Type::EXIT, own, AnimationListenerType::AnimationListenerDespawner,
         PawnPropAnchor::Hook_Hand_R);
    // A frame runs between the despawn event and the checks, so a removal that completes only at
    // the end of a frame is counted too.
    engine::Runtime::get().frame();
    EXPECT_TRUE(own->animationSpawnerPool.empty());
    EXPECT_EQ(locomotion->hands[own]->transform().childCount(), 0u);
}

TEST_F(MemberStateBaseTest, AnOwnAnimatorEventSavesThePlacement) {
    startMembers({{11, kClub, 1}});
    // The saved name is overwritten and the member moved after the start, so finding "Idle" and
    // (2, 0, 5) afterwards shows that the event itself wrote the placement.
    memberOf(11)->transformSaveState->StateMachine = "";
    memberOf(11)->transform().setPosition({2, 0, 5});

    post(AnimatorEvent::AnimatorEventType::ENTER, memberOf(11),
         AnimationListenerType::AnimationListenerIdle, PawnPropAnchor::None);

    EXPECT_EQ(memberOf(11)->transformSaveState->StateMachine.str(), "Idle");
    EXPECT_EQ(memberOf(11)->transformSaveState->GetPosition(), engine::Vec3(2, 0, 5));
}

TEST_F(MemberStateBaseTest, TheTickWorkRunsOnlyOnceTheStateHasStarted) {
    startMembers({{11, kClub, 1}});
    struct Counting : house::TMState_Named {
        Counting() : TMState_Named("Counting") {}
        void UpdateValues() override { ++updates; }
        int updates = 0;
    };
    // The state machine takes ownership of the state; the raw pointer is kept just to read the
    // counter. Init() ties the state to its member before it is entered.
    auto* counting = static_cast<Counting*>(
        memberOf(11)->StateMachine()->AddState(std::make_unique<Counting>()));
    counting->Init(memberOf(11));
    putIn(11, "Counting");
    auto tick = [] { core::GameMode_EventManager::TriggerEvent(core::TimeTickEvent({})); };

    // Being the current state is not enough: this tick leaves the counter at 0. Once the arrival
    // event has been handled the next tick makes it 1, and after the change to Idle a third tick
    // leaves it at 1.
    tick();
    EXPECT_EQ(counting->updates, 0);
    memberOf(11)->ManageEvent(std::make_shared<house::ReachedDestinationEvent>());
    tick();
    EXPECT_EQ(counting->updates, 1);
    EXPECT_TRUE(counting->HasArrived());
    putIn(11, "Idle");
    tick();
    EXPECT_EQ(counting->updates, 1);
}

TEST_F(MemberStateBaseTest, TheSeatFollowsTheLineUpAndTheDayOfTheYear) {
    auto* clock = startClockAt(0);
    startMembers({{11, kClub, 3}});
    struct Case {
        int dayOfYear;
        int seat;
    };
    // The expected seats fit (3 + dayOfYear) % 5 + 1, with 3 as the line-up position: day 1 gives
    // 4 + 1 = 5, day 2 and day 7 give 0 + 1 = 1, and day 33 gives 36 % 5 + 1 = 2.
    for (const Case& c : {Case{1, 5}, Case{2, 1}, Case{7, 1}, Case{33, 2}}) {
        SCOPED_TRACE(c.dayOfYear);
        // January 1 is day 1, hence the minus one: day 33 is 32 days later, February 2.
        clock->setCurrentDate(core::GameDate(2018, 1, 1).addDays(c.dayOfYear - 1));
        EXPECT_EQ(memberOf(11)->GetState("Idle")->SeatIndex(), c.seat);
    }
}
