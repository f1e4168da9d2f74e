/*
 * Turns the entries of the screen-type table into prefabs that the runtime can instantiate by
 * asset name. registerScreenLayouts hands over one builder per asset, and that builder goes
 * through buildScreen: the screen component first, then the part tree that binds its fields, then
 * the type's finishing step and the animator. buildScreenOf and unlandedBinds call the same
 * buildScreen, so a change there reaches the story screens and the bind check as well. The two
 * bind checks build an object, collect the binds that did not land and destroy the object again.
 */
#include "ui/layouts/screen_layouts.h"

#include <set>
#include <string>
#include <string_view>

#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "ui/club/calendar/calendar_layouts.h"
#include "ui/club/dayflow/dayflow_layouts.h"
#include "ui/club/diets/diets_layouts.h"
#include "ui/club/market/market_layouts.h"
#include "ui/club/match_result/match_result_layouts.h"
#include "ui/club/overlays/overlay_layouts.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/framework_layouts.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/frontend/loading_layouts.h"
#include "ui/frontend/report/report_layouts.h"
#include "ui/frontend/team_select/team_select_layout.h"
#include "ui/layouts/club/presentation_layouts.h"
#include "ui/layouts/frames.h"
#include "ui/layouts/screen_types.h"
#include "ui/toolkit/bind_check.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_prefabs.h"

namespace layout {

namespace {

using engine::GameObject;
using namespace toolkit;

// States "idle", "in" and "out", entered on the triggers the screen base sets.
void addScreenAnimator(GameObject& root) {
    auto* animator = root.addComponent<engine::ui::Animator>();
    // On unscaled time, slowing or stopping the game clock does not leave a screen halfway in or
    // out.
    animator->useUnscaledTime = true;
    animator->addState({"idle", 0, false, {}});
    animator->addState({"in", 0.25f, false, {}});
    animator->addState({"out", 0.2f, false, {}});
    // These two name a trigger and no source state. The third names a source and no trigger: "in"
    // falls back to "idle" by itself when it reaches its end. "out" has no such way back.
    animator->addTransition({"", "in", "screen_in"});
    animator->addTransition({"", "out", "screen_out"});
    engine::ui::Animator::Transition done;
    done.from = "in";
    done.to = "idle";
    done.atEnd = true;
    animator->addTransition(done);
}

// The screen component is the type's own, else a plain screen that shows its layout; it is
// there before the tree, whose parts bind its fields.
void buildScreen(GameObject& root, const ScreenType& spec) {
    ui::UIScreenBase* screen =
        spec.factory.add ? spec.factory.add(root) : root.addComponent<ui::UIGenericScreen>();
    screen->sortingLayerEnum = spec.layer;
    screen->UserCanCloseIt = spec.closable;
    screen->hasOnOpenSound = spec.frame == Frame::Popup;
    expandOnto(frameTree(spec), root);
    // The finishing step comes after the tree, so it finds the parts made and the fields bound.
    // The story news page loads its list of pictures this way.
    if (spec.finish) spec.finish(root);
    addScreenAnimator(root);
}

// A canvas with a scaler and a content parent, as the screen manager expects.
void buildGenericCanvas(GameObject& root) {
    auto* canvas = root.addComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    auto* scaler = root.addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1;
    auto* loader = root.addComponent<ui::CanvasLoader>();
    // expand returns the object it made, so the loader refers to the live Content child and not to
    // its description.
    loader->content = engine::Ref<GameObject>(&expand(Space("Content"), root));
}

// The label shows its literal text, markup included, so it is marked unlocalized instead of being
// taken for a key. The button binds a field of the screen base, which a plain generic screen has
// too.
Node testScreenTree() {
    return Stack(
        kTestScreen,
        {
            Image("Background").color({0.12f, 0.14f, 0.2f, 1}),
            Column(
                "Content",
                {
                    Label("Plain, <b>bold</b>, <color=#E04040>red</color> and <size=56>big</size>")
                        .name("Rich Label")
                        .font(44)
                        .fit(engine::ui::TextFit::Wrap)
                        .unlocalized(),
                    Stack("Press Area",
                          {
                              Button("Press")
                                  .name("Test Button")
                                  .font(48)
                                  .size(400, 110)
                                  .bind(&ui::UIScreenBase::closeButton),
                          })
                        .align(Align::Center)
                        .flex(0, 1),
                })
                .padding(160, 200)
                .spacing(80),
        });
}

void buildTestScreen(GameObject& root) {
    // The test screen has no ScreenType and so bypasses buildScreen: its layer is set by hand, and
    // it gets neither a finishing step nor an animator.
    auto* screen = root.addComponent<ui::UIGenericScreen>();
    screen->sortingLayerEnum = ui::UIScreenBase::ESortingLayer::GUI_Screens;
    expandOnto(testScreenTree(), root);
}

}  // namespace

void registerScreenLayouts(engine::Runtime& runtime) {
    // The canvas is also the mark that registration has run: spawnTestScreenCanvas looks for this
    // name before it registers the set.
    runtime.registerPrefab("GUI_Generic_Canvas", buildGenericCanvas);
    // Two types may share an asset; its layout is the first one's.
    std::set<std::string_view> registered;
    for (const ScreenType& spec : screenTypes()) {
        // A type without an asset path has nothing to build. insert reports false for a name
        // already taken, so a later type on the same asset is passed over. The set holds views
        // into the path strings, which outlive it.
        if (!spec.assetPath || !registered.insert(spec.assetName()).second) continue;
        // The lambda keeps its own copy of the entry, since the runtime calls it long after this
        // loop's reference is gone.
        runtime.registerPrefab(std::string(spec.assetName()),
                               [spec](GameObject& root) { buildScreen(root, spec); });
    }
    registerLayoutPrefab(runtime, kTestScreen, buildTestScreen);
    registerFrameworkPrefabs(runtime);
    registerFrontendPrefabs(runtime);
    registerReportPrefabs(runtime);
    registerTeamSelectPrefabs(runtime);
    registerOverlayPrefabs(runtime);
    registerDietsPrefabs(runtime);
    registerMatchResultPrefabs(runtime);
    registerCalendarPrefabs(runtime);
    registerMarketPrefabs(runtime);
    registerPresentationPrefabs(runtime);
    registerTutorialTipPrefabs(runtime);
}

engine::GameObject* spawnTestScreenCanvas() {
    engine::Runtime& runtime = engine::Runtime::get();
    if (!runtime.hasPrefab("GUI_Generic_Canvas")) registerScreenLayouts(runtime);
    GameObject* canvasObject = runtime.instantiate("GUI_Generic_Canvas");
    GameObject* screenObject = runtime.instantiate(kTestScreen);
    auto* loader = canvasObject->getComponent<ui::CanvasLoader>();
    auto* screen = screenObject->getComponent<ui::UIScreenBase>();
    // The loader is initialised and the screen's sorting layer set before the loader is given the
    // screen; keep this order when changing the steps.
    loader->Initialize();
    screen->SetSortingLayer();
    loader->SetScreenCanvasData(*screen);
    return canvasObject;
}

// Opens the file-local buildScreen to other callers, such as loadStoryScreen, which builds from an
// entry it holds instead of a registered prefab name.
void buildScreenOf(GameObject& root, const ScreenType& spec) {
    buildScreen(root, spec);
}

std::vector<std::string> unlandedBinds(const ScreenType& type) {
    std::vector<std::string> out;
    // A type without an asset gives an empty list, the same answer as a screen whose binds all
    // landed.
    if (!type.assetPath) return out;
    const std::string asset(type.assetName());
    engine::Ref<GameObject> root(GameObject::create(asset));
    {
        // The check must exist before the tree is expanded, as the binds are tried during the
        // build. Its scope ends before the field checks below.
        BindCheck check;
        buildScreen(*root, type);
        for (std::string& bind : check.unlanded())
            out.push_back(asset + ": " + std::move(bind));
    }
    // Every screen has a focus root; a full window the player may close has a close button.
    if (auto* screen = root ? root->getComponent<ui::UIScreenBase>() : nullptr) {
        if (!screen->defaultFocusRoot) out.push_back(asset + ": defaultFocusRoot");
        if (type.closable && type.frame == Frame::Full && !screen->closeButton)
            out.push_back(asset + ": closeButton");
    }
    engine::destroyImmediate(root.get());
    return out;
}

std::vector<std::string> unlandedBindsOfPrefab(const std::string& prefab) {
    std::vector<std::string> out;
    // Made under a holder of its own: a copy that gives way to a live one as it is made (a
    // loading screen) leaves no object to hold.
    GameObject* holder = GameObject::create("Bind Check");
    // Made after the holder and before the prefab, so that it is in place when the prefab's binds
    // are tried.
    BindCheck check;
    engine::Runtime::get().instantiate(prefab, &holder->transform());
    for (std::string& bind : check.unlanded())
        out.push_back(prefab + ": " + std::move(bind));
    // Destroying the holder takes along whatever the prefab left under it. The messages are
    // strings of their own and outlive the objects.
    engine::destroyImmediate(holder);
    return out;
}

}  // namespace layout
