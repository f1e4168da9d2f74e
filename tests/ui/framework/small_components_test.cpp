/*
 * Checks three small parts: platform glyphs that load a sprite or remove their object, the tactic
 * skill box, and the search for the nearest usable scroll box. The fixture swaps the glyphs'
 * sprite loader for one that records each path, so tests can tell a cached sprite from a new load.
 * Glyph options are set right after creation and take effect once a frame runs. FakeBox likewise
 * records the order in which boxes are asked.
 */
#include "ui/framework/small_components.h"
#include "data/catalogs/tactic_catalogs.h"
#include "screen_fixture.h"
#include "ui/framework/scroll_screen_base.h"

namespace {

using engine::GameObject;
using Button = ui::DestroyByPlatform::ButtonsJoystick;

class SmallComponentsTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The loader is static and captures this fixture, so it has to be set anew for each test;
        // a loader from an earlier test would write to a destroyed loads vector.
        ui::DestroyByPlatform::setSpriteLoader([this](const std::string& path) {
            loads.push_back(path);
            std::shared_ptr<engine::ui::Sprite> sprite;
            // A null sprite stands for a glyph that cannot be found, here a path containing
            // "Missing" or the Back button.
            if (path.find("Missing") == std::string::npos && path != "Buttons/ANDROID/Back") {
                sprite = std::make_shared<engine::ui::Sprite>();
                sprite->name = path;
            }
            return sprite;
        });
    }
    // A started glyph image; its object, or none when it removed itself.
    static ui::DestroyByPlatform* glyph(Button button, bool android = false) {
        GameObject* object = GameObject::create("Glyph");
        object->addComponent<engine::ui::Image>();
        // The component acts on these fields when a frame runs, so callers may still change them
        // between this call and the next frame.
        auto* component = object->addComponent<ui::DestroyByPlatform>();
        component->buttonJoystick = button;
        component->destroyForAndroid = android;
        return component;
    }
    static void frame() { engine::Runtime::get().frame(); }

    std::vector<std::string> loads;
};

// Four glyphs cause three loads. The second DPadLeft shares the first one's sprite, while the null
// result for Back is not kept, so the second Back asks the loader again.
TEST_F(SmallComponentsTest, GlyphsLoadOncePerButtonAndMissingOnesAreTriedAgain) {
    auto* first = glyph(Button::DPadLeft);
    auto* second = glyph(Button::DPadLeft);
    auto* missing = glyph(Button::Back);
    auto* missingAgain = glyph(Button::Back);
    frame();
    EXPECT_EQ(first->buttonImage->sprite->name, "Buttons/ANDROID/DPadLeft");
    EXPECT_EQ(second->buttonImage->sprite, first->buttonImage->sprite);
    EXPECT_FALSE(missing->buttonImage->sprite);
    EXPECT_FALSE(missingAgain->buttonImage->sprite);
    EXPECT_EQ(loads, (std::vector<std::string>{"Buttons/ANDROID/DPadLeft", "Buttons/ANDROID/Back",
                                               "Buttons/ANDROID/Back"}));
}

TEST_F(SmallComponentsTest, PlatformAndQualityRemoveTheObjectAfterItsChildIsOn) {
    auto* android = glyph(Button::ButtonA, true);
    GameObject* child = GameObject::create("Child");
    child->setActive(false);
    android->childToActivate = engine::Ref(child);
    // The object destroys itself during the frames, so a raw pointer would dangle. The Ref turns
    // false instead, which is what the checks read.
    engine::Ref<GameObject> androidObject(&android->gameObject());
    frame();
    frame();
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(androidObject);

    // Only level 1 counts as medium: at 0 and 2 the object stays, at 1 it is gone after the two
    // frames.
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        ui::DestroyByPlatform::setQualityLevel(level);
        auto* medium = glyph(Button::ButtonA);
        medium->destroyForQualityMedium = true;
        engine::Ref<GameObject> object(&medium->gameObject());
        frame();
        frame();
        EXPECT_EQ(static_cast<bool>(object), level != 1);
    }
}

// Init with false applies the greyscale material, and a later Init with true on the same box
// leaves it in place. The sprite is still the one for skill 3.
TEST_F(SmallComponentsTest, LockedSkillKeepsItsGreyscale) {
    auto* box = GameObject::create("Skill")->addComponent<ui::UICEOCommonTacticSkillBox>();
    box->iconImage = engine::Ref(GameObject::create("Icon")->addComponent<engine::ui::Image>());
    box->greyscaleMaterial =
        std::make_shared<ui::UIMaterial>(ui::UIMaterial{"greyscale", {0.5f, 0.5f, 0.5f, 1}});
    DB::CCeo_List_Tacticals_Skills skill;
    skill.id = 3;
    box->Init(skill, false);
    EXPECT_EQ(box->iconMaterial, box->greyscaleMaterial);
    box->Init(skill, true);
    EXPECT_EQ(box->iconMaterial, box->greyscaleMaterial);
    EXPECT_EQ(box->iconImage->sprite->name,
              DB::CCeo_List_Tacticals_SkillsDAO::GetTacticalSkillSprite(3).path);
}

// A box that takes the focus when it is usable, and records that it was asked.
struct FakeBox : ui::IScrollPositionerElement {
    // asked has to be set before the box is used, since SetButtonActive dereferences it without a
    // check. All boxes share one vector, so it holds the order across them.
    bool usable = false;
    std::vector<int>* asked = nullptr;
    int index = 0;
    bool SetButtonActive() override {
        asked->push_back(index);
        return usable;
    }
};

// Empty overrides are enough to create the screen, as the test fills scrollBoxes by hand.
class ScrollScreen : public ui::ScrollScreenBase {
  public:
    void FillData() override {}
    void ShowData() override {}
};

TEST_F(SmallComponentsTest, NearestScrollBoxLooksDownThenUp) {
    auto* screen = GameObject::create("Scroll")->addComponent<ScrollScreen>();
    std::vector<int> asked;
    // The screen keeps pointers into this vector, so it gets its full size at once and must not
    // grow afterwards.
    std::vector<FakeBox> boxes(5);
    for (int i = 0; i < 5; ++i) {
        boxes[i].index = i;
        boxes[i].asked = &asked;
        screen->scrollBoxes.push_back(&boxes[i]);
    }
    boxes[1].usable = true;
    screen->FindAndSelectNearButton(&boxes[3]);
    // The search starts with box 3 itself, goes down to 4, then up through 2 to 1. Box 1 accepts,
    // so box 0 is not asked.
    EXPECT_EQ(asked, (std::vector<int>{3, 4, 2, 1}));
    asked.clear();
    // Near the top the boxes above are not asked; without a gamepad nothing else is.
    screen->FindAndSelectNearButton(&boxes[0]);
    // Box 0 refuses and box 1, the next one down, accepts, so boxes 2 to 4 are left alone.
    EXPECT_EQ(asked, (std::vector<int>{0, 1}));
}

}  // namespace
