/*
 * Checks that the lists of components kept per class give the same answer as a fresh walk over
 * every object. The fixture builds a small hierarchy and an additively loaded scene, then a table
 * of changes is applied to it one after another. After each change the kept answers are compared
 * with scanned(), in content and in order.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine_fixture.h"

using engine::GameObject;

namespace {

struct Part : engine::Component {};
struct Other : engine::Component {};

// What a scan of every object finds, the answer the kept lists must match.
std::vector<Part*> scanned(bool includeInactive) {
    // An inactive object hides its parts even when they are enabled, so both the object and the
    // part are tested. The result follows object order, then the order of parts within an object.
    std::vector<Part*> out;
    for (GameObject* o : engine::Runtime::get().objectsInOrder())
        if (includeInactive || o->activeInHierarchy())
            for (Part* p : o->getComponents<Part>())
                if (includeInactive || p->enabled()) out.push_back(p);
    return out;
}

// The members are public because the changes reach them through a FindObjectsTest reference, which
// protected access would not allow from the derived test class.
class FindObjectsTest : public EngineTest {
  public:
    void SetUp() override {
        // The base resets the runtime, so the scene must be registered after it.
        EngineTest::SetUp();
        rt().registerScene(
            "Extra", [](engine::Scene&) { GameObject::create("extra")->addComponent<Part>(); });
        parent = GameObject::create("parent");
        parent->addComponent<Part>();
        child = GameObject::create("child");
        child->transform().setParent(&parent->transform());
        childPart = child->addComponent<Part>();
        lone = GameObject::create("lone");
        lone->addComponent<Other>();
        lonePart = lone->addComponent<Part>();
        // With parent, child, lone and this scene's object, four Parts exist when a test begins.
        rt().loadScene("Extra", engine::LoadSceneMode::Additive);
        rt().frame();
    }
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    GameObject* lone = nullptr;
    Part* childPart = nullptr;
    Part* lonePart = nullptr;
};

struct Change {
    const char* name;
    std::function<void(FindObjectsTest&)> apply;
};

}  // namespace

// Each kind of change, made after both lists were asked for and kept, shows in the next answer.
TEST_F(FindObjectsTest, TheKeptListsFollowEveryKindOfChange) {
    // The changes build on each other, so their order matters: a part must be off before it is
    // switched on, and lone must sit under the inactive parent before it is moved out. The new
    // runtime comes last because it takes away the objects the fixture's pointers name.
    const std::vector<Change> changes = {
        {"an object made with a part",
         [](FindObjectsTest&) { GameObject::create("new")->addComponent<Part>(); }},
        {"a part added to an object", [](FindObjectsTest& t) { t.lone->addComponent<Part>(); }},
        {"a part switched off", [](FindObjectsTest& t) { t.lonePart->setEnabled(false); }},
        {"a part switched on", [](FindObjectsTest& t) { t.lonePart->setEnabled(true); }},
        {"a parent switched off", [](FindObjectsTest& t) { t.parent->setActive(false); }},
        {"an object moved under a switched-off parent",
         [](FindObjectsTest& t) { t.lone->transform().setParent(&t.parent->transform()); }},
        {"an object moved out from under a switched-off parent",
         [](FindObjectsTest& t) { t.lone->transform().setParent(nullptr); }},
        {"a parent switched on", [](FindObjectsTest& t) { t.parent->setActive(true); }},
        {"a part destroyed at the end of a frame",
         [](FindObjectsTest& t) {
             // This kind of destroy waits for the end of a frame, so one is run before the lists
             // are compared.
             engine::destroy(t.childPart);
             engine::Runtime::get().frame();
         }},
        {"an object destroyed at once",
         [](FindObjectsTest& t) { engine::destroyImmediate(t.parent); }},
        {"a scene unloaded",
         [](FindObjectsTest&) {
             auto op = engine::Runtime::get().unloadSceneAsync("Extra");
             // The limit of ten frames keeps an unload that does not finish from hanging the test.
             for (int i = 0; i < 10 && !op->isDone(); ++i)
                 engine::Runtime::get().frame();
         }},
        {"a new runtime", [](FindObjectsTest&) { engine::Runtime::reset(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const auto before = rt().findObjectsOfType<Part>();
        EXPECT_EQ(before, rt().findObjectsOfType<Part>());
        // These two calls fill the list with inactive parts and the single-object answer, so that
        // they too are kept before the change.
        rt().findObjectsOfType<Part>(true);
        rt().findObjectOfType<Part>();
        const auto beforeAll = scanned(true);
        change.apply(*this);
        const auto active = scanned(false);
        const auto all = scanned(true);
        // A change that altered neither list would let a stale answer pass. Switching a part off,
        // for example, alters the active list but not the full one.
        EXPECT_TRUE(active != before || all != beforeAll) << "the change changes nothing";
        EXPECT_EQ(rt().findObjectsOfType<Part>(), active);
        EXPECT_EQ(rt().findObjectsOfType<Part>(true), all);
        EXPECT_EQ(rt().findObjectOfType<Part>(), active.empty() ? nullptr : active.front());
    }
}

// One class's kept list neither hides nor feeds another's.
TEST_F(FindObjectsTest, EachClassKeepsItsOwnList) {
    EXPECT_EQ(rt().findObjectsOfType<Other>().size(), 1u);
    EXPECT_EQ(rt().findObjectsOfType<Part>().size(), 4u);
    EXPECT_EQ(rt().findObjectOfType<Other>(), lone->getComponent<Other>());
    GameObject::create("more")->addComponent<Other>();
    EXPECT_EQ(rt().findObjectsOfType<Other>().size(), 2u);
    EXPECT_EQ(rt().findObjectsOfType<Part>().size(), 4u);
}
