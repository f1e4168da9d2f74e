#include "ui/layouts/screen_layouts.h"

#include <functional>

#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/ui_alert_text.h"
#include "ui/framework/ui_auto_save.h"
#include "ui/framework/ui_ceo_alert_text.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/layouts/framework_layouts.h"
#include "ui/layouts/widget_builders.h"

namespace layout {

namespace {

using L = UIScreenBase::ESortingLayer;
using engine::ui::HorizontalAlign;

struct ScreenLayout {
    const char* asset;
    L layer;
    Frame frame;
    bool closable;
    // Widgets of the screen's own beyond its frame; none for a frame-only layout.
    void (*content)(GameObject& body) = nullptr;
};

void hudContent(GameObject& body);

// Every screen asset: its drawing layer, frame and whether the back request may close it.
const std::vector<ScreenLayout>& layouts() {
    static const std::vector<ScreenLayout> table{
        {"GUI_CEO_3DTasks", L::GUI_World, Frame::Overlay, false},
        {"GUI_CEO_Alert_Text", L::GUI_Alerts, Frame::Popup, true},
        {"GUI_CEO_Match_Ban_Heroes", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Alert_BanInjury", L::GUI_Alerts, Frame::Popup, true},
        {"GUI_CEO_Calendar", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Combat_Lane_Info", L::GUI_Screens, Frame::Full, true},
        {"GUI_Hero_Info", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_CreatorTeam_CEO_Hired", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Creator_Team", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Creator_Team_Players", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Creator_Team_Tutorial", L::GUI_Popups, Frame::Overlay, false},
        {"GUI_CEO_Diets", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_End_League", L::GUI_Popups, Frame::Popup, true},
        {"GUI_CEO_Finances", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Fisio", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Game_Over", L::GUI_Screens, Frame::Full, false},
        {"GUI_CEO_HUD", L::GUI_HUD, Frame::Hud, false},
        {"GUI_CEO_HUD_PeopleWaiting", L::GUI_HUD, Frame::Hud, false},
        {"GUI_CEO_HUD_PreTemporada", L::GUI_HUD, Frame::Hud, false},
        {"GUI_CEO_Hire_Staff", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_History", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_History_Invitation", L::GUI_Popups, Frame::Popup, true},
        {"GUI_CEO_Info_CEO", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_InfoHouse", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Info_Match", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Info_Pre_Match", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Low_Money_Alert", L::GUI_Alerts, Frame::Popup, true},
        {"GUI_CEO_Mail", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Main_Menu", L::GUI_Screens, Frame::Full, false},
        {"GUI_CEO_Market", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Match_Result", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Match_Simulator", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Meeting", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_MoveHouse", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Negotiation", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_New_Day_Match_Info", L::GUI_Popups, Frame::Popup, true},
        {"GUI_CEO_News_Popup", L::GUI_Popups, Frame::Popup, true},
        {"GUI_CEO_Player_Info", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Player_Info_Fullscreen", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Players", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_PreSeason_Start", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Prematch", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Prematch_Autoresolver", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Preseason_League", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Progression_Alert_Popup", L::GUI_Alerts, Frame::Popup, true},
        {"UICommonRadialMenu", L::GUI_contextual_Menu, Frame::Overlay, false},
        {"GUI_CEO_Rival_Team", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Select_Sponsor", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Select_Team", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Event_Result", L::GUI_Popups, Frame::Popup, true},
        {"GUI_CEO_Sponsor_Results", L::GUI_Popups, Frame::Popup, true},
        {"GUI_CEO_Sponsors", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Staff_Tolltip_Info", L::GUI_Tooltips, Frame::Overlay, false},
        {"GUI_CEO_Start_League", L::GUI_Popups, Frame::Popup, true},
        {"GUI_CEO_Structure_Break", L::GUI_Popups, Frame::Popup, true},
        {"GUI_CEO_Team", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Time_Lapse", L::GUI_Popups, Frame::Popup, true},
        {"GUI_CEO_Time_Lapse_Season", L::GUI_Popups, Frame::Popup, true},
        {"GUI_CEO_Tutorial", L::GUI_Popups, Frame::Overlay, false},
        {"GUI_CEO_Tutorial_Black", L::GUI_Popups, Frame::Overlay, false},
        {"GUI_CEO_Tutorial_Match", L::GUI_Popups, Frame::Overlay, false},
        {"GUI_CEO_Web", L::GUI_Screens, Frame::Full, true},
        {"GUI_CEO_Week_Summary", L::GUI_Screens, Frame::Full, true},
        {"GUI_CharacterCreator", L::GUI_Screens, Frame::Full, true},
        {"GUI_CharacterCreatorName", L::GUI_Screens, Frame::Full, true},
        {"GUI_CharacterCreatorTalents", L::GUI_Screens, Frame::Full, true},
        {"GUI_GamerCreatorBio", L::GUI_Screens, Frame::Full, true},
        {"GUI_NPCDataEditor", L::GUI_Screens, Frame::Full, true},
        {"GUI_BRASKDEBUGGING", L::GUI_Popups, Frame::Popup, true},
        {"GUI_CEO_CheatCam", L::GUI_Tooltips, Frame::Overlay, false},
        {"GUI_Cheats", L::GUI_Popups, Frame::Popup, true},
        {"GUI_Cheats_CEO", L::GUI_Popups, Frame::Popup, true},
        {"GUI_Cheats_CEO_Match", L::GUI_Popups, Frame::Popup, true},
        {"GUI_Cheats_CEO_Mobile", L::GUI_Popups, Frame::Popup, true},
        {"GUI_Cheats_CEO_Status", L::GUI_Popups, Frame::Popup, true},
        {"GUI_Cheats_FPS", L::GUI_Tooltips, Frame::Overlay, false},
        {"GUI_MatchCheats", L::GUI_Popups, Frame::Popup, true},
        {"GUI_Alert_Text", L::GUI_Alerts, Frame::Popup, true},
        {"GUI_AnyTimeCheats", L::GUI_Popups, Frame::Popup, true},
        {"GUI_AutoSave", L::GUI_Loading, Frame::Overlay, false},
        {"GUI_ColorPicker", L::GUI_Popups, Frame::Popup, true},
        {"GUI_ContextualMenu", L::GUI_contextual_Menu, Frame::Overlay, false},
        {"GUI_CreditsScreen", L::GUI_Screens, Frame::Full, false},
        {"GUI_Pause", L::GUI_Popups, Frame::Popup, true},
        {"GUI_PauseOptions", L::GUI_Popups, Frame::Popup, true},
        {"GUI_Pause_Match", L::GUI_Popups, Frame::Popup, true},
    };
    return table;
}

// "GUI_CEO_Match_Result" reads "Match Result".
std::string titleOf(const std::string& asset) {
    std::string name = asset;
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
GameObject& buildFrame(GameObject& root, const ScreenLayout& spec, UIScreenBase& screen) {
    std::string title = titleOf(spec.asset);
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

// The screen component of a layout: the screens built so far, else a stackable or a plain
// screen that shows its layout.
UIScreenBase* addScreen(GameObject& root, const std::string& asset) {
    if (asset == "GUI_AutoSave") return root.addComponent<UIAutoSave>();
    if (asset == "GUI_Alert_Text") return root.addComponent<UIAlertText>();
    if (asset == "GUI_CEO_Alert_Text") return root.addComponent<UICEOAlertText>();
    if (asset == "GUI_CEO_Player_Info" || asset == "GUI_CEO_Rival_Team")
        return root.addComponent<UIGenericStackableScreen>();
    return root.addComponent<UIGenericScreen>();
}

void buildScreen(GameObject& root, const ScreenLayout& spec) {
    engine::ui::rectTransformOf(root).stretch();
    UIScreenBase* screen = addScreen(root, spec.asset);
    screen->sortingLayerEnum = spec.layer;
    screen->UserCanCloseIt = spec.closable;
    screen->hasOnOpenSound = spec.frame == Frame::Popup;
    GameObject& body = buildFrame(root, spec, *screen);
    screen->defaultFocusRoot = engine::Ref<GameObject>(&body);
    if (spec.content) spec.content(body);
    addScreenAnimator(root);
}

// The club HUD: the day, the club's values and the menu to the club screens.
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

// A canvas with a scaler and a content parent, as the screen manager expects.
void buildGenericCanvas(GameObject& root) {
    auto* canvas = root.addComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    auto* scaler = root.addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1;
    auto* loader = root.addComponent<CanvasLoader>();
    loader->content = engine::Ref<GameObject>(&node(root, "Content"));
}

void buildTestScreen(GameObject& root) {
    engine::ui::rectTransformOf(root).stretch();
    auto* screen = root.addComponent<UIGenericScreen>();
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
    for (const ScreenLayout& spec : layouts()) {
        ScreenLayout withContent = spec;
        std::string asset = spec.asset;
        if (asset == "GUI_CEO_HUD") withContent.content = hudContent;
        if (asset == "GUI_Alert_Text") withContent.content = alertContent;
        if (asset == "GUI_CEO_Alert_Text") withContent.content = clubAlertContent;
        runtime.registerPrefab(spec.asset,
                               [withContent](GameObject& root) { buildScreen(root, withContent); });
    }
    runtime.registerPrefab(kTestScreen, buildTestScreen);
    registerCurtain(runtime);
}

engine::GameObject* spawnTestScreenCanvas() {
    engine::Runtime& runtime = engine::Runtime::get();
    if (!runtime.hasPrefab("GUI_Generic_Canvas")) registerScreenLayouts(runtime);
    GameObject* canvasObject = runtime.instantiate("GUI_Generic_Canvas");
    GameObject* screenObject = runtime.instantiate(kTestScreen);
    auto* loader = canvasObject->getComponent<CanvasLoader>();
    auto* screen = screenObject->getComponent<UIScreenBase>();
    loader->Initialize();
    screen->SetSortingLayer();
    loader->SetScreenCanvasData(*screen);
    return canvasObject;
}

}  // namespace layout
