/*
 * Checks the tutorial tips in two ways: the tip rows must each resolve to a popup prefab and to a
 * tag that some object carries, and the cash tutorial, once started, must draw its tip where it
 * belongs. The first test gathers tags from the instantiated layout screens and one house scene
 * into a set, then looks up each row in it. The second fixture puts a tagged money button on a HUD
 * canvas before the tutorial starts, so that the tip has an element to attach to. Layout passes
 * run before measuring, because rectangles and draw order are read from their results.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "assets/ts_sorting_layers.h"
#include "club/ceo_tutorial_manager.h"
#include "club/house/house_scenes.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/tutorial_tips.h"
#include "data/hub/dao.h"
#include "data/shipped_content.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "ui/club/dayflow/ui_ceo_tutorial.h"
#include "ui/framework/screen_fixture.h"
#include "ui/layouts/screen_types.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using engine::GameObject;

// Walks depth first and adds to the caller's set without clearing it, so the tags of several
// screens pile up and duplicates collapse.
void collectTags(GameObject& root, std::set<std::string>& tags) {
    tags.insert(root.tag());
    for (engine::Transform* child : root.transform().children())
        collectTags(child->gameObject(), tags);
}

// The shipped tip rows over a running screen manager.
class TutorialTipsTest : public ShippedContent<ScreenTest> {};

TEST_F(TutorialTipsTest, EveryTipRowFindsItsPopupAndItsAnchor) {
    engine::Runtime& runtime = engine::Runtime::get();
    std::set<std::string> tags;
    for (const layout::ScreenType& type : layout::screenTypes()) {
        // A type without an asset path has no prefab to instantiate.
        if (!type.assetPath) continue;
        GameObject* screen = runtime.instantiate(std::string(type.assetName()));
        ASSERT_NE(screen, nullptr) << type.assetName();
        collectTags(*screen, tags);
        // The tags are already copied as strings, so the screen can go before the next one is
        // made.
        engine::destroyImmediate(screen);
    }
    // Only the first house scene is built, so a tag that occurs solely in another scene would not
    // be found.
    house::buildHouseContent(house::houseSceneNames().front());
    for (GameObject* object : runtime.objectsInOrder())
        tags.insert(object->tag());

    auto tips = DB::DAO::Ceo_List_Tutorial_Tips->fill();
    // With an empty table the loop below would check nothing and still pass.
    ASSERT_FALSE(tips->empty());
    for (const auto& tip : *tips) {
        SCOPED_TRACE(tip->tutorial.str() + " " + std::to_string(tip->order));
        // A fresh capture for each row keeps an error from being counted against the rows after
        // it.
        engine::LogCapture log;
        auto popup = club::CEOTutorialManager::getSpawnableTutorialObject(tip->prefab.str());
        ASSERT_NE(popup, nullptr);
        // The row stores only the end of the prefab name: "X" must give "GUI_CEO_Tutorial_X".
        EXPECT_EQ(popup->prefab(), "GUI_CEO_Tutorial_" + tip->prefab.str());
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
        EXPECT_TRUE(tags.count(tip->tag.str())) << "no object carries " << tip->tag.str();
    }
}

// The money box of a HUD, and the cash tutorial, whose one tip points at it.
class TutorialTipOnScreenTest : public TutorialTipsTest {
  protected:
    void SetUp() override {
        TutorialTipsTest::SetUp();
        auto* canvas = GameObject::create("HUD Canvas")->addComponent<engine::ui::Canvas>();
        canvas->setSortingLayerName(assets::TSSortingLayers::GUI_HUD().Name());
        using namespace toolkit;
        // The tag is what the tip row names, while bind hands the same button to the test through
        // the Holder placed on the bar.
        Node bar = Row("Top Bar", {Button("_ui_hud_money")
                                       .name("Money")
                                       .size(220, 64)
                                       .tag("TUTORIAL_HUD_MONEY")
                                       .bind(&TutorialTipOnScreenTest::Holder::money)})
                       .padding(24)
                       .anchor(Edge::TopLeft)
                       .with<Holder>();
        holder = expand(bar, canvas->gameObject()).getComponent<Holder>();
    }
    // Receives the bound button when the layout is expanded.
    struct Holder : engine::Component {
        engine::Ref<engine::ui::Button> money;
    };
    // Not owned; it points at the component on the expanded bar and is null until SetUp has run.
    Holder* holder = nullptr;
};

TEST_F(TutorialTipOnScreenTest, TheTipShowsItsTextBesideItsElementOverTheBackdrop) {
    ASSERT_TRUE(holder && holder->money);
    int clicks = 0;
    holder->money->onClick.addListener([&clicks] { ++clicks; });
    // Starts before Init so that errors from starting the tutorial and from the frames after it
    // are both counted.
    engine::LogCapture log;
    club::CEOTutorialManager::Init(DB::CEOMissionTutorial::TUTORIAL_CASH, false);
    // Frames drawn as a window draws them: the tip takes its size, then its place.
    for (int frame = 0; frame < 3; ++frame) {
        engine::Runtime::get().frame();
        engine::ui::layoutCanvases(1920, 1080);
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    ASSERT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL_BLACK));

    GameObject& anchor = holder->money->gameObject();
    // Searching beneath the money button also proves that the tip was attached to that element.
    auto* tip = anchor.getComponentInChildren<ui::UICEOTutorialObject>(true);
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->description);
    EXPECT_EQ(tip->description->text(), core::LocaleManager::getLiteral("_ui_ceo_tip_cash_1"));
    // If the key had no text, both sides of the check above could hold the raw key and agree; this
    // rules that out.
    EXPECT_NE(tip->description->text(), "_ui_ceo_tip_cash_1");

    // Beside the element, on screen.
    engine::ui::Rect box = engine::ui::rectTransformOf(tip->gameObject()).pixelRect();
    engine::ui::Rect element = engine::ui::rectTransformOf(anchor).pixelRect();
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + box.width, 1920);
    EXPECT_LE(box.y + box.height, 1080);
    // Y grows downwards, so the tip must begin at or under the button's lower edge. Unscaled, 24
    // of padding plus 64 of height puts that edge at 88.
    EXPECT_GE(box.y, element.y + element.height);
    // A tip that never got its size could pass the bounds above with a width of 0.
    EXPECT_GT(box.width, 0);

    // Drawn over the backdrop, and the element still takes its click.
    const auto& drawn = engine::ui::layoutCanvases(1920, 1080);
    // Gives the object's first place in the draw list, where a later entry is drawn over an
    // earlier one, or -1 if it isn't drawn.
    auto indexOf = [&](const GameObject& object) {
        for (size_t i = 0; i < drawn.size(); ++i)
            if (&drawn[i].graphic->gameObject() == &object) return static_cast<long>(i);
        return -1L;
    };
    ui::UIScreenBase* backdrop = screenOf(manager->GetGUI(ui::GUIType::CEO_TUTORIAL_BLACK));
    ASSERT_NE(backdrop, nullptr);
    auto* dark = backdrop->gameObject().getComponentInChildren<engine::ui::Image>();
    ASSERT_NE(dark, nullptr);
    // An undrawn tip gives -1, which exceeds no index, so it fails here as well.
    EXPECT_GT(indexOf(tip->gameObject()), indexOf(dark->gameObject()));
    EXPECT_GT(indexOf(anchor), indexOf(dark->gameObject()));
    engine::ui::EventSystem::current()->clickObject(anchor);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
