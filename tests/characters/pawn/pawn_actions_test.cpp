/*
 * Drives a spawned pawn through its gesture, talk, break and prop calls and reads the outcome back
 * from animator parameters, child transforms and the pawn's own fields. Triggers and integers are
 * set during the call itself, so those checks need no frame, while breaks and cleanup show up
 * after simulated frames. Values that a call should overwrite are first set to something it would
 * not write, so a call that does nothing cannot pass.
 */
#include <memory>
#include <string>
#include <vector>

#include "characters/pawn/pawn_fixture.h"
#include "characters/pawn/pawn_props.h"
#include "engine/core/random.h"
#include "engine/world/mesh_renderer.h"

namespace {

// Reads the trigger and clears it, so each firing counts once.
bool takeTrigger(engine::Animator& animator, const std::string& name) {
    // Read before the reset, which would otherwise make the answer false. Without the reset, one
    // firing would be counted again in later frames.
    bool set = animator.isTriggerSet(name);
    animator.resetTrigger(name);
    return set;
}

}  // namespace

TEST_F(PawnTest, ActionsSetTheirParameters) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; their auto
        // parameter becomes the controller base type, not CountingPawn.
        void (*act)(core::PawnLocomotionController&);
        const char* parameter;
        int value;
        const char* trigger;  // none: no trigger may fire
    };
    const Case cases[] = {
        {"losing celebration", [](auto& p) { p.CelebrateMatchEnd(false); }, "pcplay_Break_Is", 4,
         "BREAK_TRIGGER"},
        {"winning celebration", [](auto& p) { p.CelebrateMatchEnd(true); }, "pcplay_Break_Is", 1,
         "BREAK_TRIGGER"},
        {"trash disabled", [](auto& p) { p.TrashThrowOutDisable(); }, "trash_Throw_Is", -1,
         nullptr},
        {"trash too far", [](auto& p) { p.TrashThrowOutTooFar(); }, "trash_Throw_Is", 2,
         "Trash_Throw_Start"},
        {"snack drink", [](auto& p) { p.SnackDrink(); }, "snack_Is", 0, "IDLE_TO_SNACKS"},
        {"failed kiss", [](auto& p) { p.FlirtKissAttack(false); }, "kiss_Result_Is", 0,
         "FLIRT_ATTACK"},
    };
    for (const Case& c : cases) {
        CountingPawn* pawn = spawnPawn();
        engine::Animator& animator = animatorOf(*pawn);
        // 99 is none of the expected values. The two cases that expect 0 therefore prove a write,
        // not a parameter still at 0.
        animator.setInteger(c.parameter, 99);
        c.act(*pawn);
        EXPECT_EQ(animator.getInteger(c.parameter), c.value) << c.what;
        for (const engine::AnimatorParameter& p : animator.parameters()) {
            if (p.type != engine::AnimatorParameterType::Trigger) continue;
            // Goes through the animator's whole parameter list, so a stray trigger fails the case
            // as well as a missing one. The null test comes first because a string must not be
            // compared with a null pointer.
            EXPECT_EQ(animator.isTriggerSet(p.name), c.trigger && p.name == c.trigger)
                << c.what << ": " << p.name;
        }
        // Triggers and integers stay set on an animator, so the next case gets a new pawn.
        engine::destroyImmediate(&pawn->gameObject());
    }
}

TEST_F(PawnTest, TalkStyleZeroOnlyStopsAndClearsTheStopNextFrame) {
    CountingPawn* pawn = spawnPawn();
    engine::Animator& animator = animatorOf(*pawn);
    // Starts from a running style, so the 0 read below has to come from SetTalkStyle(0).
    animator.setInteger("dialogue_Style_Is", 3);
    pawn->SetTalkStyle(0);
    EXPECT_TRUE(animator.isTriggerSet("DIALOGUE_ANIM_STOP"));
    EXPECT_FALSE(animator.isTriggerSet("DIALOGUE_ANIM_FIRE"));
    EXPECT_EQ(animator.getInteger("dialogue_Style_Is"), 0);
    frames(1);
    EXPECT_FALSE(animator.isTriggerSet("DIALOGUE_ANIM_STOP"));

    pawn->SetTalkStyle(2);
    EXPECT_TRUE(animator.isTriggerSet("DIALOGUE_ANIM_FIRE"));
    EXPECT_EQ(animator.getInteger("dialogue_Style_Is"), 2);
}

// The object gets the pawn component but no Animator or agent, so these calls must cope with both
// being absent.
TEST_F(PawnTest, ActionsWithoutAnAnimatorDoNothing) {
    auto* object = engine::GameObject::create("Bare");
    auto* pawn = object->addComponent<CountingPawn>();
    pawn->SetTalkStyle(1);
    pawn->CelebrateMatchEnd(true);
    int calls = 0;
    pawn->MoveTo(Vec3{3, 0, 0}, [&] { ++calls; });
    frames(3);
    EXPECT_EQ(calls, 0);
    // The move is not left pending: the flag reads true although the callback was dropped and
    // never ran.
    EXPECT_TRUE(pawn->hasNotifiedReached);
}

TEST_F(PawnTest, BreaksComeTenToFourteenSecondsInThenEveryEightAndTwiceLeavesOne) {
    auto scripted = std::make_unique<engine::ScriptedRandomSource>();
    for (int i = 0; i < 10; ++i)
        scripted->pushFloat(4);
    engine::Random::setSource(std::move(scripted));
    CountingPawn* pawn = spawnPawn();
    engine::Animator& animator = animatorOf(*pawn);
    // The second call, 180 frames later, has to replace this schedule. Frames are counted from
    // that second call, so the first break is due near frame 720; one from this call would come
    // near frame 540.
    pawn->EnableBreaks("", 0);
    frames(3 * 60);
    pawn->EnableBreaks("", 0);  // a scheduler left over would fire 3 s before each
    std::vector<int> breakFrames;
    // 1800 frames are 30 s, which takes in the breaks at 12, 20 and 28 s but not the one due at 36
    // s.
    for (int frame = 1; frame <= 60 * 30; ++frame) {
        frames(1);
        if (takeTrigger(animator, "BREAK_TRIGGER")) breakFrames.push_back(frame);
    }
    // 8 s of period, then the 4 s drawn: at 12, 20 and 28 s.
    ASSERT_EQ(breakFrames.size(), 3u);
    EXPECT_NEAR(breakFrames[0], 12 * 60, 2);
    EXPECT_NEAR(breakFrames[1], 20 * 60, 2);
    EXPECT_NEAR(breakFrames[2], 28 * 60, 2);

    pawn->DisableBreaks();
    // The next break would have been due 6 s after the loop ended, so 9 s of silence shows that it
    // was cancelled.
    frames(60 * 9);
    EXPECT_FALSE(animator.isTriggerSet("BREAK_TRIGGER"));
    EXPECT_FALSE(pawn->breaksRunning());
}

TEST_F(PawnTest, BreaksWithVariantsSetTheParameterAndFireNothing) {
    CountingPawn* pawn = spawnPawn();
    engine::Animator& animator = animatorOf(*pawn);
    // -5 lies outside 0 to 2, so the range check below also proves that a variant was written.
    animator.setInteger("pcplay_Break_Is", -5);
    pawn->EnableBreaks("pcplay_Break_Is", 3);
    // The first break comes after 14 s at the latest, so 15 s is sure to include one whatever is
    // drawn.
    frames(60 * 15);
    int variant = animator.getInteger("pcplay_Break_Is");
    EXPECT_GE(variant, 0);
    EXPECT_LE(variant, 2);
    EXPECT_FALSE(animator.isTriggerSet("BREAK_TRIGGER"));
}

TEST_F(PawnTest, PropAnchorsAndEffects) {
    CountingPawn* pawn = spawnPawn();
    auto* fx = engine::GameObject::create("FX");
    fx->transform().setParent(&pawn->transform());
    pawn->Anchor_FX = fx;
    for (int i = 0; i < 2; ++i)
        engine::GameObject::create("Spark")->transform().setParent(&fx->transform());

    EXPECT_EQ(pawn->GetPropAnchor(characters::PawnPropAnchor::Root), &pawn->transform());
    EXPECT_EQ(pawn->GetPropAnchor(characters::PawnPropAnchor::None), nullptr);
    EXPECT_EQ(pawn->GetPropAnchor(characters::PawnPropAnchor::FX), &fx->transform());
    // An anchor that was never assigned gives null, just like None, so callers have to check the
    // result.
    EXPECT_EQ(pawn->GetPropAnchor(characters::PawnPropAnchor::Headset), nullptr);

    pawn->DestroyFX();
    frames(1);
    // The effects under the anchor go, but the anchor itself has to survive. This stops the test
    // before fx is used through its raw pointer.
    ASSERT_TRUE(pawn->Anchor_FX);
    EXPECT_EQ(fx->transform().childCount(), 0u);
}

TEST_F(PawnTest, ThePhoneComesFromThePoolIntoTheHandOnceAndGoesBack) {
    // Comes before the first AttachMobile, which needs the phone prop to be known.
    core::registerPawnProps(engine::Runtime::get());
    CountingPawn* pawn = spawnPawn();
    auto* hand = engine::GameObject::create("Hand");
    hand->transform().setParent(&pawn->transform(), false);
    // Off the pawn's origin on purpose: a phone that kept its world position when parented would
    // then have a local position other than zero.
    hand->transform().localPosition = {0.3f, 1, 0};
    pawn->Anchor_Hook_Extern_01 = hand;

    pawn->AttachMobile();
    // Kept as a raw pointer to compare identity later, since DetachMobile empties the pawn's own
    // handle.
    engine::GameObject* phone = pawn->mobileObject.get();
    ASSERT_NE(phone, nullptr);
    EXPECT_NE(phone->getComponent<engine::MeshRenderer>(), nullptr) << "the phone is drawn";
    pawn->AttachMobile();
    EXPECT_EQ(pawn->mobileObject.get(), phone);
    EXPECT_EQ(hand->transform().childCount(), 1u);
    EXPECT_EQ(phone->transform().parent(), &hand->transform());
    EXPECT_EQ(phone->transform().localPosition, Vec3::zero());

    pawn->DetachMobile();
    EXPECT_FALSE(pawn->mobileObject);
    // Detaching deactivates the phone instead of destroying it, which is what lets the next attach
    // return the same object.
    EXPECT_FALSE(phone->activeSelf());
    pawn->AttachMobile();
    EXPECT_EQ(pawn->mobileObject.get(), phone) << "the pooled phone is taken again";
}
