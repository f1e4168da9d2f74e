/*
 * Checks the points where visitors appear and the speech bubbles of those visitors. A point
 * collects its add-ons when it is created and answers later questions about preset, clothes and
 * special status from them; it also remembers which character holds it. The bubble tests compare
 * the sent events with the logged lines and turn the bubble towards the active camera. The last
 * test reads a point through the port that the looks builder uses and turns a visitor into a
 * puppet.
 */
#include <gtest/gtest.h>

#include "characters/customizer.h"
#include "club/house/npc_spawn_point.h"
#include "club/house/social_npc_events.h"
#include "core/camera/camera_holder.h"
#include "engine/core/log.h"
#include "social_npc_fixture.h"

using house::NPCSpawnPoint;

namespace {

// A point with the add-ons asked for, added before the point finds them.
NPCSpawnPoint* pointWith(bool preset, bool cloth, bool animator) {
    engine::GameObject* object = engine::GameObject::create("Point");
    if (preset) object->addComponent<house::NPCSpawnPoint_NPCPreset>()->NpcPressetID = "waiter";
    if (cloth) {
        auto* templates = object->addComponent<house::NPCSpawnPoint_ClothTemplate>();
        templates->clothTemplateID = "suit";
        templates->faceTemplateID = "face_3";
    }
    if (animator) object->addComponent<house::NPCSpawnPoint_SpecialAnimator>();
    // Added last, since the point looks for its add-ons on the object while it is being created.
    return object->addComponent<NPCSpawnPoint>();
}

}  // namespace

TEST_F(SocialNPCTest, SpawnPointsAreSpecialAnchorsByTheirClothOrAnimatorAddOns) {
    struct Case {
        const char* name;
        bool preset, cloth, animator;
        bool special;
        const char* presetId;
        // The underscore keeps the expected template apart from the flag cloth, which says whether
        // the add-on is present.
        const char* cloth_;
    };
    // A preset alone leaves the point ordinary; a special animator or cloth templates, either one
    // without the other, make it special.
    const Case cases[] = {
        {"no add-on", false, false, false, false, "", ""},
        {"a preset only", true, false, false, false, "waiter", ""},
        {"a special animator only", false, false, true, true, "", ""},
        {"cloth templates", false, true, false, true, "", "suit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NPCSpawnPoint* point = pointWith(c.preset, c.cloth, c.animator);
        EXPECT_EQ(point->specialAnchor, c.special);
        EXPECT_EQ(point->GetNpcPresset(), c.presetId);
        EXPECT_EQ(point->GetClothTemplate(), c.cloth_);
        // pointWith() sets neither a body template nor props, so both answers are the same in all
        // rows.
        EXPECT_EQ(point->GetBodyTemplate(), "");
        EXPECT_EQ(point->GetProps(), nullptr);
        // The change is kept by the cloth add-on. A point without one ignores it, and its answer
        // stays as it was.
        point->ChangeClothTemplate("dress");
        EXPECT_EQ(point->GetClothTemplate(), c.cloth ? "dress" : "");
    }
}

TEST_F(SocialNPCTest, ASpawnPointIsHeldByOneCharacterUntilCleared) {
    NPCSpawnPoint* point = pointWith(false, false, false);
    house::SocialNPCController* a = visitor("A");
    house::SocialNPCController* b = visitor("B");
    EXPECT_TRUE(point->IsFree());
    point->SetCurrentNPC(a);
    EXPECT_FALSE(point->IsFree());
    EXPECT_TRUE(point->HasNPC(a));
    // A held point answers for its own holder, not for just any visitor.
    EXPECT_FALSE(point->HasNPC(b));
    point->ClearNPC();
    EXPECT_TRUE(point->IsFree());
    EXPECT_FALSE(point->HasNPC(a));
}

TEST_F(SocialNPCTest, TheBubbleAnnouncesEveryShowingButOnlyARealHiding) {
    house::SocialNPCController* npc = visitor("V");  // its bubble starts hidden
    EventRecorder<house::OnDialogueBubbleShown> shown;
    EventRecorder<house::OnDialogueBubbleHide> hidden;
    std::vector<std::string> lines;
    house::NPCBubbleHolder* bubble = npc->bubbleRelation.get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->IsShown());
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    // Other log output is filtered out, so the exact comparison at the end sees bubble lines
    // alone.
    engine::Log::addSink([&](engine::LogLevel, const std::string& line) {
        if (line.find("BUBBLE") != std::string::npos) lines.push_back(line);
    });

    // The bubble is hidden already, so no hide event is sent.
    npc->HideBubble();
    EXPECT_TRUE(hidden.events.empty());
    npc->ShowBubble();
    // Showing a bubble that is already shown is announced again, hence two events.
    npc->ShowBubble();
    EXPECT_EQ(shown.events.size(), 2u);
    EXPECT_EQ(shown.events[0].objectt, &bubble->gameObject());
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    // This is the one real hiding. The HideBubble() that follows finds the bubble hidden and adds
    // neither an event nor a log line.
    npc->ToIdle();  // the idle pose hides the bubble
    npc->HideBubble();
    EXPECT_EQ(hidden.events.size(), 1u);
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    EXPECT_EQ(lines, (std::vector<std::string>{"SHOW BUBBLE ", "SHOW BUBBLE ", "HIDE BUBBLE "}));
}

TEST_F(SocialNPCTest, AShownBubbleFacesTheCameraFromTheFirstFrameOneExists) {
    house::SocialNPCController* npc = visitor("V");
    npc->ShowBubble();
    engine::Transform& bubble = npc->bubbleRelation->transform();
    engine::Runtime::get().frame();
    // A w of 1 is the identity rotation.
    EXPECT_EQ(bubble.rotation().w, 1) << "no camera yet: unturned";

    engine::GameObject* camera = engine::GameObject::create("Camera");
    camera->transform().setRotation(engine::Quat::euler(0, 90, 0));  // looking along +x
    cameras->ChangeActiveCamera(camera->addComponent<core::CameraHolder>());
    engine::Runtime::get().frame();

    // The camera looks along +x, so a bubble facing it has to look the opposite way, along -x, and
    // stay level.
    engine::Vec3 facing = bubble.forward();
    EXPECT_NEAR(facing.x, -1, 1e-4f);
    EXPECT_NEAR(facing.y, 0, 1e-4f);
    EXPECT_NEAR(facing.z, 0, 1e-4f);
}

TEST_F(SocialNPCTest, TheLooksBuilderReadsThePointAndAPuppetPointMakesAPuppet) {
    NPCSpawnPoint* plain = pointWith(true, true, false);
    // Set before the point is read, as the reader copies the value into the description it
    // returns.
    plain->sexType = DB::SexType::Female;
    // The caller owns the returned description, which is checked for null before its fields are
    // compared.
    std::unique_ptr<characters::LooksSpawnPoint> looks =
        base::port<characters::LooksSpawnPort>().read(*plain);
    ASSERT_NE(looks, nullptr);
    EXPECT_EQ(looks->npcPreset, "waiter");
    EXPECT_EQ(looks->clothTemplate, "suit");
    EXPECT_EQ(looks->faceTemplate, "face_3");
    EXPECT_EQ(looks->sexType, DB::SexType::Female);
    EXPECT_FALSE(looks->puppet);

    engine::GameObject* object = engine::GameObject::create("PuppetPoint");
    auto* puppetPoint = object->addComponent<house::NPCSpawnPointPuppet>();
    // This point has no add-ons and no settings; its type alone marks it as a puppet point.
    EXPECT_TRUE(base::port<characters::LooksSpawnPort>().read(*puppetPoint)->puppet);

    house::SocialNPCController* npc = visitor("Puppet");
    // Captured from just before the conversion, so a "NOT BUILT" line logged by that step would be
    // noticed.
    engine::LogCapture log;
    base::port<characters::LooksSpawnPort>().makePuppet(*npc);
    // A puppet takes no interaction, carries the flag and is put straight into the Slave state.
    EXPECT_FALSE(npc->IsInteractable());
    EXPECT_TRUE(npc->isPuppet);
    ASSERT_NE(npc->CurrentState(), nullptr);
    EXPECT_EQ(npc->CurrentState()->id, house::NPCState::Type::Slave);
    EXPECT_FALSE(log.containsPart("NOT BUILT"));
}
