/*
 * Checks the life of game objects and components: the order of their callbacks, late starts,
 * deferred destruction, prefabs, lookup, parenting and scene loads. Most order checks use
 * recorders that write their callbacks into a shared list, which the test compares as a whole.
 * Awake and enable run as soon as a component is added to an active object, while start, update
 * and late update need a frame. A Ref serves to see when an object is gone, as it then reads as
 * empty. The last tests look components up by an interface and compare the results with
 * dynamic_cast.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine_fixture.h"

using engine::GameObject;
using engine::Ref;
using ::testing::ElementsAre;

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, CallsAwakeEnableStartUpdateInOrderAndDisableDestroyAtTheEnd) {
    std::vector<std::string> j;
    GameObject* go = GameObject::create("a");
    go->addComponent<Recorder>(j, "a");
    EXPECT_THAT(j, ElementsAre("a:awake", "a:enable"));
    rt().frame();
    rt().frame();
    EXPECT_THAT(j, ElementsAre("a:awake", "a:enable", "a:start", "a:update", "a:late", "a:update",
                               "a:late"));
    j.clear();
    // Switching off and on calls back at once, and the frame between them adds nothing to the
    // list. There is no second start when the object comes back.
    go->setActive(false);
    rt().frame();
    go->setActive(true);
    // The request waits for the end of the frame, so the object gets one more update and late
    // update before its disable and destroy.
    engine::destroy(go);
    rt().frame();
    EXPECT_THAT(
        j, ElementsAre("a:disable", "a:enable", "a:update", "a:late", "a:disable", "a:destroy"));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrameAndDestroyedOneReadsNone) {
    std::vector<std::string> j;
    GameObject* spawner = GameObject::create("spawner");
    auto* rec = spawner->addComponent<Recorder>(j, "s");
    Ref<GameObject> spawned;
    // Runs once in each frame: the first time it makes b, the second time it asks for b to be
    // destroyed.
    rec->onUpdate = [&] {
        if (!spawned) {
            GameObject* b = GameObject::create("b");
            b->addComponent<Recorder>(j, "b");
            spawned = b;
        } else {
            engine::destroy(spawned.get());
            // Destruction waits for the end of the frame.
            EXPECT_TRUE(spawned);
        }
    };
    rt().frame();
    // b awakes inside the spawner's update, but its start and updates wait for the next frame, so
    // it has no late update here.
    EXPECT_THAT(j, ElementsAre("s:awake", "s:enable", "s:start", "s:update", "b:awake", "b:enable",
                               "s:late"));
    j.clear();
    rt().frame();
    // b starts ahead of the updates, then still updates after the spawner has asked for its end,
    // because the removal comes last.
    EXPECT_THAT(j, ElementsAre("b:start", "s:update", "b:update", "s:late", "b:late", "b:disable",
                               "b:destroy"));
    EXPECT_FALSE(spawned);
}

TEST_F(LifecycleTest, InactiveParentHoldsBackAwakeUntilActivatedAndChildrenFollow) {
    std::vector<std::string> j;
    GameObject* parent = GameObject::create("p");
    parent->setActive(false);
    GameObject* child = GameObject::create("c");
    // The child has to be under the inactive parent before the recorder is added, or the recorder
    // would awake at once.
    child->transform().setParent(&parent->transform());
    child->addComponent<Recorder>(j, "c");
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // Activating the parent awakes the child's component inside this call, with no frame needed.
    parent->setActive(true);
    EXPECT_THAT(j, ElementsAre("c:awake", "c:enable"));
    Ref<GameObject> childRef(child);
    // Destroying the parent takes the child with it, which the Ref then shows.
    engine::destroy(parent);
    rt().frame();
    EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNotStartedOrUpdated) {
    std::vector<std::string> j;
    GameObject* go = GameObject::create("a");
    auto* rec = go->addComponent<Recorder>(j, "a");
    // Adding the recorder has already enabled it, so the list gets a disable here and no start in
    // the frame that follows.
    rec->setEnabled(false);
    rt().frame();
    EXPECT_THAT(j, ElementsAre("a:awake", "a:enable", "a:disable"));
    // The start was only put off: it comes in the first frame in which the component is enabled.
    rec->setEnabled(true);
    rt().frame();
    EXPECT_THAT(j, ElementsAre("a:awake", "a:enable", "a:disable", "a:enable", "a:start",
                               "a:update", "a:late"));
}

TEST_F(LifecycleTest, PrefabCloneIsNamedAndAwakesAfterItIsBuilt) {
    std::vector<std::string> j;
    rt().registerPrefab("Crate", [&](GameObject& go) {
        go.addComponent<Recorder>(j, "first");
        // Nothing awakes before the whole prefab is built.
        EXPECT_TRUE(j.empty());
        go.addComponent<Recorder>(j, "second");
    });
    GameObject* clone = rt().instantiate("Crate");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Crate(Clone)");
    // Each component goes through awake and enable before the next one awakes, in the order they
    // were added.
    EXPECT_THAT(j, ElementsAre("first:awake", "first:enable", "second:awake", "second:enable"));
    // The capture must exist before the call: an unknown prefab gives null and logs exactly one
    // error.
    engine::LogCapture cap;
    EXPECT_EQ(rt().instantiate("Missing"), nullptr);
    EXPECT_EQ(cap.count(engine::LogLevel::Error), 1u);
}

struct Marker : engine::Component {};
struct OtherMarker : engine::Component {};

TEST_F(LifecycleTest, FindsComponentsOnSelfChildrenAndParents) {
    GameObject* root = GameObject::create("root");
    GameObject* mid = GameObject::create("mid");
    GameObject* leaf = GameObject::create("leaf");
    mid->transform().setParent(&root->transform());
    leaf->transform().setParent(&mid->transform());
    auto* leafMarker = leaf->addComponent<Marker>();
    auto* rootOther = root->addComponent<OtherMarker>();

    EXPECT_EQ(root->getComponentInChildren<Marker>(), leafMarker);
    EXPECT_EQ(leaf->getComponentInParent<OtherMarker>(), rootOther);
    // The path is made of object names below the root, joined by slashes; the root's own name is
    // not part of it.
    EXPECT_EQ(root->transform().find("mid/leaf"), &leaf->transform());
    // The leaf is itself still active, but an inactive parent hides it from the searches unless
    // they are told to include inactive objects.
    mid->setActive(false);
    EXPECT_EQ(root->getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->getComponentInChildren<Marker>(true), leafMarker);
    EXPECT_EQ(rt().findObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(rt().findObjectOfType<Marker>(true), leafMarker);
}

TEST_F(LifecycleTest, WorldPlacementFollowsParentAndSurvivesReparenting) {
    GameObject* parent = GameObject::create("p");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localRotation = engine::Quat::euler(0, 90, 0);
    GameObject* child = GameObject::create("c");
    // Placed while it has no parent, so this is a world position that setParent then has to keep.
    child->transform().setPosition({10, 0, 5});
    child->transform().setParent(&parent->transform());
    engine::Vec3 world = child->transform().position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.z, 5, 1e-4);
    // The child lies 5 along world z from the parent. The quarter turn points the parent's x axis
    // along world -z, so the same offset is -5 on its local x.
    EXPECT_NEAR(child->transform().localPosition.x, -5, 1e-4);
}

TEST_F(LifecycleTest, SingleLoadReplacesScenesButKeepsSurvivors) {
    std::vector<std::string> j;
    rt().registerScene("A", [&](engine::Scene&) { GameObject::create("fromA"); });
    rt().registerScene("B", [&](engine::Scene&) { GameObject::create("fromB"); });
    rt().loadScene("A");
    GameObject* keeper = GameObject::create("keeper");
    // Without this the keeper would go away with the scenes that the load of B replaces.
    engine::dontDestroyOnLoad(keeper);
    Ref<GameObject> fromA(GameObject::find("fromA"));
    ASSERT_TRUE(fromA);

    auto op = rt().loadSceneAsync("B");
    int frames = 0;
    // The limit of ten frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    while (!op->isDone() && frames < 10) {
        rt().frame();
        ++frames;
    }
    EXPECT_TRUE(op->isDone());
    // The load must be spread over more than one frame.
    EXPECT_GT(frames, 1);
    EXPECT_EQ(rt().activeScene()->name(), "B");
    EXPECT_FALSE(fromA);
    EXPECT_NE(GameObject::find("keeper"), nullptr);
    EXPECT_NE(GameObject::find("fromB"), nullptr);

    // An additive load leaves B loaded and active and sets A beside it, hence two scenes.
    rt().loadScene("A", engine::LoadSceneMode::Additive);
    EXPECT_EQ(rt().activeScene()->name(), "B");
    EXPECT_EQ(rt().loadedScenes().size(), 2u);
}

TEST_F(LifecycleTest, ADestroyRequestedBeforeALoadThatDestroysTheObjectIsDroppedAtTheFlush) {
    std::vector<std::string> j;
    rt().registerScene("A", [&](engine::Scene&) {
        GameObject::create("doomed object");
        GameObject::create("holder")->addComponent<Recorder>(j, "c");
    });
    rt().registerScene("B", [](engine::Scene&) {});
    rt().loadScene("A");
    rt().frame();
    auto* holder = GameObject::find("holder");
    ASSERT_NE(holder, nullptr);
    // Both requests wait for the end of the frame; the load below destroys their objects first.
    engine::destroy(GameObject::find("doomed object"));
    engine::destroy(holder->getComponent<Recorder>());
    rt().loadScene("B");
    // Cleared after the load, so that only callbacks made by the flush in the next frame could
    // show up.
    j.clear();
    rt().frame();
    EXPECT_TRUE(j.empty()) << "nothing is destroyed twice";
    EXPECT_EQ(GameObject::find("doomed object"), nullptr);
    EXPECT_EQ(GameObject::find("holder"), nullptr);
}

namespace {

// An interface a component takes beside its component base, so its part lies away from the
// component part, by a distance that differs per class.
struct Talker {
    virtual ~Talker() = default;
    virtual std::string say() const = 0;
};
// Its data and virtual table pointer push the Talker part further from the component part than in
// FirstTalker.
struct Padding {
    virtual ~Padding() = default;
    double filler[3] = {};
};
// Has no Talker part, so a lookup by that interface must pass over it.
class PlainPart : public engine::Component {};
class FirstTalker : public engine::Component, public Talker {
  public:
    std::string say() const override { return "first"; }
};
class PaddedTalker : public engine::Component, public Padding, public Talker {
  public:
    std::string say() const override { return "padded"; }
};
// Takes its layout from PaddedTalker but is a class of its own, so a lookup by class must also
// accept derived classes.
class DerivedTalker : public PaddedTalker {
  public:
    std::string say() const override { return "derived"; }
};

// Many classes of parts, every third one a padded talker, to outgrow what casting remembers.
template <int N>
class Numbered : public engine::Component, public Padding, public Talker {
  public:
    std::string say() const override { return std::to_string(N); }
};
template <int N>
class Silent : public engine::Component {};

// Adds one component for each N, in rising order, because the fold over the comma operator runs
// from left to right. The tests rely on that order.
template <int... N>
void addNumbered(GameObject* go, std::integer_sequence<int, N...>) {
    auto add = [go]<int I>() {
        // The choice is made at compile time: multiples of 3 become talkers, the rest silent
        // parts.
        if constexpr (I % 3 == 0)
            go->addComponent<Numbered<I>>();
        else
            go->addComponent<Silent<I>>();
    };
    (add.template operator()<N>(), ...);
}

}  // namespace

TEST_F(LifecycleTest, ATalkerAmongManyClassesOfPartsIsFoundEachTimeAsTheCastFindsIt) {
    GameObject* go = GameObject::create("crowd");
    addNumbered(go, std::make_integer_sequence<int, 150>{});
    std::vector<Talker*> cast;
    // The casts give the reference list: of the numbers 0 to 149, the 50 from 0, 3, 6 up to 147
    // are talkers.
    for (const auto& c : go->components())
        if (auto* t = dynamic_cast<Talker*>(c.get())) cast.push_back(t);
    ASSERT_EQ(cast.size(), 50u);
    // The second round asks for the same lookups again, so an answer that was remembered must
    // match one found afresh.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<Talker*> found = go->getComponents<Talker>();
        // Comparing the pointers checks the order and also that each one points at the Talker part
        // of its component.
        ASSERT_EQ(found, cast);
        for (size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(found[i]->say(), std::to_string(3 * i));
        // Entry 1 of the list is number 3, as entry i is number 3 * i.
        EXPECT_EQ(go->getComponent<Numbered<3>>(), dynamic_cast<Numbered<3>*>(cast[1]));
        // 4 is not a multiple of 3, so number 4 was added as a Silent part and no Numbered<4>
        // exists on the object.
        EXPECT_EQ(go->getComponent<Numbered<4>>(), nullptr);
    }
}

TEST_F(LifecycleTest, APartFoundByItsInterfaceIsTheSameEachTimeWhateverTheClassBeforeIt) {
    GameObject* go = GameObject::create("talkers");
    // Comes first, so the lookup has to step over a part that does not match before it reaches the
    // talker.
    go->addComponent<PlainPart>();
    auto* padded = go->addComponent<PaddedTalker>();
    GameObject* other = GameObject::create("others");
    auto* first = other->addComponent<FirstTalker>();
    // Two talkers on one object, whose Talker parts lie at different distances: a distance taken
    // from the first would give a wrong pointer for the second.
    auto* derived = other->addComponent<DerivedTalker>();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Talker* found = go->getComponent<Talker>();
        ASSERT_EQ(found, dynamic_cast<Talker*>(padded));
        EXPECT_EQ(found->say(), "padded");
        std::vector<Talker*> both = other->getComponents<Talker>();
        ASSERT_EQ(both.size(), 2u);
        EXPECT_EQ(both[0], dynamic_cast<Talker*>(first));
        EXPECT_EQ(both[1], dynamic_cast<Talker*>(derived));
        EXPECT_EQ(both[1]->say(), "derived");
        // The object does have a Talker, but of another class, so sharing an interface is not
        // enough for a match.
        EXPECT_EQ(go->getComponent<FirstTalker>(), nullptr);
        // The derived part is found through its base class, although no plain PaddedTalker is on
        // this object.
        EXPECT_EQ(other->getComponent<PaddedTalker>(), derived);
    }
}
