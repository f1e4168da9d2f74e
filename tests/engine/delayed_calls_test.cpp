/*
 * Checks calls delayed by a number of seconds and the search for tagged objects below a transform.
 * Time moves only through runFrames, at the fixture's 1/60 s per frame, so 0.5 s is 30 frames.
 */
#include <gtest/gtest.h>

#include "engine/core/delayed_calls.h"
#include "engine/core/object.h"
#include "engine/core/tag_search.h"
#include "engine_fixture.h"

using engine::GameObject;

namespace {

struct Host : engine::Component {
    engine::DelayedCalls calls{*this};
};

}  // namespace

using DelayedCallsTest = EngineTest;

TEST_F(DelayedCallsTest, ACallRunsOnceAfterItsSecondsUnlessCancelledOrStopped) {
    auto* host = GameObject::create("h")->addComponent<Host>();
    int repaired = 0, other = 0;
    host->calls.invoke("DisableRepair", 0.5f, [&] { ++repaired; });
    host->calls.invoke("Other", 0.5f, [&] { ++other; });
    EXPECT_TRUE(host->calls.isInvoking("DisableRepair"));
    host->calls.cancel("Other");
    EXPECT_FALSE(host->calls.isInvoking("Other"));
    // 29 frames are 29/60 s, just short of 0.5 s. The three after it pass the 30th with room for
    // rounding in the summed steps.
    rt().runFrames(29);
    EXPECT_EQ(repaired, 0);
    rt().runFrames(3);
    EXPECT_EQ(repaired, 1);
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(host->calls.isInvoking());
    rt().runFrames(60);
    EXPECT_EQ(repaired, 1);

    host->calls.invoke("DisableRepair", 0.5f, [&] { ++repaired; });
    // The second call is still pending here, so the count staying at 1 shows that disabling the
    // host drops it.
    host->setEnabled(false);  // the component's routines stop
    EXPECT_FALSE(host->calls.isInvoking("DisableRepair"));
    rt().runFrames(60);
    EXPECT_EQ(repaired, 1);
}

TEST_F(DelayedCallsTest, TagSearchWalksTheWholeHierarchyDepthFirst) {
    // root(T) -> a -> a1(T, inactive) ; b(T) -> b1(T)
    GameObject* root = GameObject::create("root");
    GameObject* a = GameObject::create("a");
    GameObject* a1 = GameObject::create("a1");
    GameObject* b = GameObject::create("b");
    GameObject* b1 = GameObject::create("b1");
    GameObject* outside = GameObject::create("outside");
    a->transform().setParent(&root->transform());
    a1->transform().setParent(&a->transform());
    b->transform().setParent(&root->transform());
    b1->transform().setParent(&b->transform());
    // The object a has no tag and outside is not under root: the search must pass through a to
    // reach a1, and leave outside out.
    for (GameObject* o : {root, a1, b, b1, outside})
        o->setTag("WORKING_GO");
    a1->setActive(false);
    EXPECT_EQ(engine::findWithTagInHierarchy(root->transform(), "WORKING_GO"),
              (std::vector<GameObject*>{root, a1, b, b1}));
    EXPECT_TRUE(engine::findWithTagInHierarchy(a->transform(), "BROKEN_GO").empty());
}
