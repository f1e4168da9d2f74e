#include "ui/layouts/screen_layouts.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/layouts/framework_layouts.h"
#include "ui/layouts/screen_types.h"
#include "ui/layouts/widget_builders.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using engine::ui::HorizontalAlign;

// "GUI_CEO_Match_Result" reads "Match Result".
std::string titleOf(std::string_view asset) {
    std::string name(asset);
    for (const char* prefix : {"GUI_CEO_", "GUI_", "UI"})
        if (name.rfind(prefix, 0) == 0) {
            name = name.substr(std::string(prefix).size());
            break;
        }
    for (char& c : name)
        if (c == '_') c = ' ';
    return name;
}

// States "idle", "in" and "out", entered on the triggers the screen base sets.
void addScreenAnimator(GameObject& root) {
    auto* animator = root.addComponent<engine::ui::Animator>();
    animator->useUnscaledTime = true;
    animator->addState({"idle", 0, false, {}});
    animator->addState({"in", 0.25f, false, {}});
    animator->addState({"out", 0.2f, false, {}});
    animator->addTransition({"", "in", "screen_in"});
    animator->addTransition({"", "out", "screen_out"});
    engine::ui::Animator::Transition done;
    done.from = "in";
    done.to = "idle";
    done.atEnd = true;
    animator->addTransition(done);
}

// The frame of a layout; returns the object that holds the screen's own widgets.
GameObject& buildFrame(GameObject& root, const ScreenType& spec, ui::UIScreenBase& screen) {
    std::string title = titleOf(spec.assetName());
    switch (spec.frame) {
        case Frame::Full: {
            fill(root, "Backdrop", palette::backdrop);
            auto& window = fill(root, "Window", palette::panel, 80, 60, 80, 60);
            GameObject& frame = window.gameObject();
            auto& bar = engine::ui::rectTransformOf(
                panel(frame, "Title Bar", {0, 0, 0, 88}, palette::bar).gameObject());
            bar.anchorMax = {1, 0};
            label(frame, "Title", {32, 14, 1200, 60}, title, 40);
            if (spec.closable) {
                GameObject& corner = node(frame, "Close Corner");
                auto& close = button(corner, "Close Button", {0, 0, 72, 72}, "X", palette::accent);
                auto& place = engine::ui::rectTransformOf(close.gameObject());
                place.anchorMin = place.anchorMax = {1, 0};
                place.pivot = {1, 0};
                place.anchoredPosition = {-8, 8};
                screen.closeButton = engine::Ref<engine::ui::Button>(&close);
            }
            return node(frame, "Body", 32, 112, 32, 32);
        }
        case Frame::Popup: {
            fill(root, "Backdrop", palette::backdrop);
            GameObject& window = node(root, "Window");
            engine::ui::rectTransformOf(window).setAnchored({0.5f, 0.5f}, {0, 0}, {960, 600});
            window.addComponent<engine::ui::Image>()->color = palette::panel;
            label(window, "Title", {32, 20, 896, 56}, title, 38, HorizontalAlign::Center);
            if (spec.closable) {
                auto& close = button(window, "Close Button", {380, 508, 200, 64}, "OK");
                screen.closeButton = engine::Ref<engine::ui::Button>(&close);
            }
            return node(window, "Body", 32, 96, 32, 112);
        }
        case Frame::Hud: {
            auto& top = engine::ui::rectTransformOf(
                panel(root, "Top Bar", {0, 0, 0, 96}, palette::bar).gameObject());
            top.anchorMax = {1, 0};
            return node(root, "Body");
        }
        case Frame::Overlay: {
            GameObject& body = node(root, "Body");
            auto& card = panel(body, "Panel", {40, 40, 520, 120}, palette::panel);
            label(card.gameObject(), "Title", {24, 16, 472, 48}, title, 30);
            return body;
        }
    }
    return root;
}

// The screen component is the type's own, else a plain screen that shows its layout.
void buildScreen(GameObject& root, const ScreenType& spec) {
    engine::ui::rectTransformOf(root).stretch();
    ui::UIScreenBase* screen =
        spec.addScreen ? spec.addScreen(root) : root.addComponent<ui::UIGenericScreen>();
    screen->sortingLayerEnum = spec.layer;
    screen->UserCanCloseIt = spec.closable;
    screen->hasOnOpenSound = spec.frame == Frame::Popup;
    GameObject& body = buildFrame(root, spec, *screen);
    screen->defaultFocusRoot = engine::Ref<GameObject>(&body);
    if (spec.content) spec.content(body);
    addScreenAnimator(root);
}

}  // namespace

void hudContent(GameObject& body) {
    GameObject& top = body.transform().parent()->find("Top Bar")->gameObject();
    auto& values = row(top, "Values", {24, 12, 1500, 72}, 24);
    for (const char* name : {"Date", "Time", "Money", "Followers", "League Place"}) {
        auto& text = label(values.gameObject(), name, {0, 0, 260, 72}, name, 30);
        text.gameObject().addComponent<engine::ui::LayoutElement>()->preferredWidth = 260;
    }
    GameObject& menu = node(body, "Bottom Menu");
    auto& place = engine::ui::rectTransformOf(menu);
    place.anchorMin = {0, 1};
    place.anchorMax = {1, 1};
    place.pivot = {0.5f, 1};
    place.anchoredPosition = {0, 0};
    place.sizeDelta = {0, 96};
    menu.addComponent<engine::ui::Image>()->color = palette::bar;
    auto& buttons = row(menu, "Buttons", {24, 12, 1600, 72}, 16);
    for (const char* name : {"Team", "Players", "Calendar", "Market", "Sponsors", "Mails"}) {
        auto& b =
            button(buttons.gameObject(), std::string(name) + " Button", {0, 0, 220, 72}, name);
        b.gameObject().addComponent<engine::ui::LayoutElement>()->preferredWidth = 220;
    }
}

namespace {

// A canvas with a scaler and a content parent, as the screen manager expects.
void buildGenericCanvas(GameObject& root) {
    auto* canvas = root.addComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    auto* scaler = root.addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1;
    auto* loader = root.addComponent<ui::CanvasLoader>();
    loader->content = engine::Ref<GameObject>(&node(root, "Content"));
}

void buildTestScreen(GameObject& root) {
    engine::ui::rectTransformOf(root).stretch();
    auto* screen = root.addComponent<ui::UIGenericScreen>();
    screen->sortingLayerEnum = L::GUI_Screens;
    fill(root, "Background", {0.12f, 0.14f, 0.2f, 1});
    auto& text =
        label(root, "Rich Label", {160, 200, 1600, 120},
              "Plain, <b>bold</b>, <color=#E04040>red</color> and <size=56>big</size>", 44);
    text.localizeText = false;
    auto& press = button(root, "Test Button", {760, 520, 400, 110}, "Press");
    screen->closeButton = engine::Ref<engine::ui::Button>(&press);
}

}  // namespace

void registerScreenLayouts(engine::Runtime& runtime) {
    runtime.registerPrefab("GUI_Generic_Canvas", buildGenericCanvas);
    // Two types may share an asset; its layout is the first one's.
    std::set<std::string_view> registered;
    for (const ScreenType& spec : screenTypes()) {
        if (!spec.assetPath || !registered.insert(spec.assetName()).second) continue;
        runtime.registerPrefab(std::string(spec.assetName()),
                               [spec](GameObject& root) { buildScreen(root, spec); });
    }
    runtime.registerPrefab(kTestScreen, buildTestScreen);
    registerCurtain(runtime);
}

engine::GameObject* spawnTestScreenCanvas() {
    engine::Runtime& runtime = engine::Runtime::get();
    if (!runtime.hasPrefab("GUI_Generic_Canvas")) registerScreenLayouts(runtime);
    GameObject* canvasObject = runtime.instantiate("GUI_Generic_Canvas");
    GameObject* screenObject = runtime.instantiate(kTestScreen);
    auto* loader = canvasObject->getComponent<ui::CanvasLoader>();
    auto* screen = screenObject->getComponent<ui::UIScreenBase>();
    loader->Initialize();
    screen->SetSortingLayer();
    loader->SetScreenCanvasData(*screen);
    return canvasObject;
}

}  // namespace layout
