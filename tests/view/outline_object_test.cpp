/*
 * A desk carrying an OutlineObject is set among sibling renderers, and its outline is driven by
 * pulses, pointer calls and a forced outline. What the component knows of the game comes through a
 * world port whose lock and door flags the tests flip. Frames are stepped by hand at a sixtieth of
 * a second, so elapsed time is a frame count. Results are read from the component's public fields
 * and from the Highlighter on the desk. The last test stands apart and checks the path text built
 * from parent links.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/view/outline_object.h"
#include "engine/core/runtime.h"
#include "engine/world/highlighter.h"
#include "engine/world/mesh_renderer.h"
#include "support/stand_in.h"
#include "view/clickables/clickable_manager.h"

using view::OutlineObject;

namespace {

// The game as the outlines see it: a camera, its lock and the door state.
class StandInOutlineWorld : public view::OutlineWorldPort {
  public:
    bool registerOutline(view::OutlineObject&) override { return true; }
    bool objectsLoaded() override { return true; }
    bool hasCameraManager() override { return true; }
    bool cameraManagerLocked() override { return locked; }
    bool activeCamera() override { return true; }
    bool peopleWaitingOutside() override { return atTheDoor; }
    bool gamepadControlled() override { return false; }

    bool locked = false;
    bool atTheDoor = false;
};

engine::GameObject* withRenderer(const char* name, engine::GameObject* parent) {
    auto* object = engine::GameObject::create(name);
    if (parent) object->transform().setParent(&parent->transform(), false);
    object->addComponent<engine::MeshRenderer>();
    return object;
}

// A prop "Desk" with a renderer, beside a lamp, a spark tagged "VFX" and an ignored shadow.
class OutlineObjectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 60);
        // The port is replaced before the outline component is added, so the component meets this
        // world from its first question on.
        world = standIn<view::OutlineWorldPort>(std::make_shared<StandInOutlineWorld>());
        auto* room = engine::GameObject::create("Room");
        desk = withRenderer("Desk", room);
        withRenderer("Lamp", room);
        withRenderer("Spark", room)->setTag("VFX");
        shadow = withRenderer("Shadow", room)->getComponent<engine::MeshRenderer>();
        outline = desk->addComponent<OutlineObject>();
        outline->ignoreRenderers = {engine::Ref<engine::Renderer>(shadow)};
        // Gathering has to follow the ignore list, which can only be filled once the component
        // exists; this call is what leaves the shadow out.
        outline->RefreshRenderers();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::get().frame();
    }
    engine::Highlighter* deskHighlighter() { return desk->getComponent<engine::Highlighter>(); }

    StandInOutlineWorld* world = nullptr;
    engine::GameObject* desk = nullptr;
    engine::MeshRenderer* shadow = nullptr;
    OutlineObject* outline = nullptr;
};

TEST_F(OutlineObjectTest, SiblingsAreOutlinedButNotEffectsOrIgnoredRenderers) {
    EXPECT_EQ(outline->highlighters.size(), 2u) << "the desk and the lamp";
    EXPECT_EQ(outline->renderers.size(), 3u) << "the spark is a renderer without highlighter";
    auto* shadowHighlighter = shadow->gameObject().getComponent<engine::Highlighter>();
    // If the shadow has no Highlighter the pointer is null, and the loop then checks that no entry
    // in the list is null.
    for (const auto& highlighter : outline->highlighters)
        EXPECT_NE(highlighter.get(), shadowHighlighter);
}

TEST_F(OutlineObjectTest, APulseFadesLinearlyThenSwitchesOff) {
    outline->SetOutlinePulse(3);
    EXPECT_TRUE(outline->IsOutlineForced());
    // 90 frames are 1.5 s of the 3 s pulse, so alpha is 1 - 1.5 / 3 = 0.5. One frame changes it by
    // about 0.006, which the tolerance of 0.01 covers.
    frames(90);
    ASSERT_TRUE(deskHighlighter()->isOn());
    EXPECT_NEAR(deskHighlighter()->color().a, 0.5f, 0.01f);
    // This makes 185 frames, five more than the 180 of the pulse, so rounding in the summed time
    // cannot decide the result.
    frames(95);
    EXPECT_FALSE(outline->isOutlined);
    EXPECT_FALSE(outline->IsOutlineForced());
    EXPECT_FALSE(deskHighlighter()->isOn());
}

TEST_F(OutlineObjectTest, ThePointerFreezesAPulseInTheHoverColour) {
    outline->SetOutlinePulse(3);
    frames(30);
    outline->OnPointerEnter();
    float left = outline->outlinePulseTime;
    // Without the freeze these frames would take half a second off the time left, and alpha would
    // be near 0.67 instead of the hover colour's 220 / 255, about 0.86.
    frames(30);
    EXPECT_FLOAT_EQ(outline->outlinePulseTime, left);
    EXPECT_NEAR(deskHighlighter()->color().a, 220.0f / 255, 1e-4f);
}

TEST_F(OutlineObjectTest, AHoverUnderTheLockOutlinesOnlyAtTheDoor) {
    world->locked = true;
    outline->OnPointerEnter();
    EXPECT_FALSE(outline->isOutlined);
    // The pointer leaves before the door flag changes, so the next enter is a new hover and not a
    // repeat of the refused one.
    outline->OnPointerExit();
    world->atTheDoor = true;
    outline->OnPointerEnter();
    EXPECT_TRUE(outline->isOutlined);
}

TEST_F(OutlineObjectTest, TheForcedOutlineBreathesAtMostAFortiethAndSurvivesThePointerLeaving) {
    outline->forceOutline();
    outline->SetOutline();
    bool ended = false;
    float highest = 0;
    // FrameColor is handed its times directly, so no frames run. The 2000 steps scan 20 s, and the
    // lower bound of 1/41 proves that the samples really came close to the peak of 1/40.
    for (int step = 0; step < 2000; ++step)
        highest = std::max(highest, outline->FrameColor(step * 0.01f, 0.01f, ended).a);
    EXPECT_LE(highest, 1.0f / 40 + 1e-6f);
    EXPECT_GT(highest, 1.0f / 41);
    outline->OnPointerExit();
    EXPECT_TRUE(outline->isOutlined);
}

TEST(ClickableManagerHierarchy, NamesTheOuterObjectsFirst) {
    engine::Runtime::get().setFixedDelta(1.0f / 60);
    auto* house = engine::GameObject::create("House");
    auto* room = engine::GameObject::create("Room");
    auto* chair = engine::GameObject::create("Chair");
    room->transform().setParent(&house->transform(), false);
    chair->transform().setParent(&room->transform(), false);
    EXPECT_EQ(view::ClickableManager::GetHierarchy(chair), "\"House\" > \"Room\" > \"Chair\"");
    // The cast gives the null a type, so this checks the call taking a component, while the line
    // above checked the one taking a GameObject.
    EXPECT_EQ(view::ClickableManager::GetHierarchy(static_cast<engine::Component*>(nullptr)), "");
}

}  // namespace
