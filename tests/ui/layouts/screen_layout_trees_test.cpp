/*
 * Checks the layout trees that screens are declared with: that the parts' binds land in component
 * fields, that titles are translated, and that windows and HUD bars stay within the canvas. The
 * first tests feed a layout with failing binds to the checker and compare its messages word for
 * word; a later one runs the same checker over the registered screens and prefabs and expects an
 * empty list. Others open screens through the fixture's manager, run a frame or lay out the
 * canvases, and read back texts, rectangles or log lines. Locale, current scene and singletons are
 * shared state, so the order of steps within a test matters.
 */
#include <algorithm>
#include <set>
#include <string>
#include <variant>

#include "../framework/screen_fixture.h"
#include "app/game_content.h"
#include "core/localization/locale_manager.h"
#include "core/scene/scene_loader.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas_pass.h"
#include "ui/frontend/loading.h"
#include "ui/layouts/screen_types.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_prefabs.h"
#include "ui/toolkit/layout_tree.h"

namespace {

using core::LocaleManager;
using engine::ui::Rect;

// A card inside the screen, with a caption its layout fills.
class ForgetfulCard : public engine::Component {
  public:
    // Two parts of the layout bind this field, but only the label inside the Card row has a
    // ForgetfulCard above it; the loose Caption part is the one reported.
    engine::Ref<engine::ui::Text> caption;
};

// A screen whose layout binds its headline twice and its card's caption outside the card.
class ForgetfulScreen : public ui::UIGenericScreen {
  public:
    // Bound by Headline and then by Subtitle. The second bind replaces the first, so the check
    // finds Subtitle's text here and reports Headline.
    engine::Ref<engine::ui::Text> headline;
    engine::Ref<engine::ui::RawImage> portrait;
};

// Holds five binds. Built on a ForgetfulScreen, two fail: Headline, replaced by Subtitle, and
// Caption, which sits beside the card instead of in it. The row attaches ForgetfulCard to itself,
// so the label within it lands whatever the screen's type is.
toolkit::Node forgetfulLayout() {
    return toolkit::Column(
        "Body",
        {
            toolkit::Label("_ui_accept").name("Headline").bind(&ForgetfulScreen::headline),
            toolkit::Label("_ui_accept").name("Subtitle").bind(&ForgetfulScreen::headline),
            toolkit::RawImage("Portrait").bind(&ForgetfulScreen::portrait),
            toolkit::Label("_ui_cancel").name("Caption").bind(&ForgetfulCard::caption),
            toolkit::Row("Card", {toolkit::Label("_ui_cancel").bind(&ForgetfulCard::caption)})
                .with<ForgetfulCard>(),
        });
}

// Only the factory varies between callers: it decides which screen component is made, and so
// whether the ForgetfulScreen binds find an owner. The initializers are positional and must keep
// the order ScreenType expects. The last part of the asset path, GUI_Forgetful, heads the
// checker's messages.
layout::ScreenType forgetfulType(layout::ScreenFactory factory) {
    return {ui::GUIType::NONE,
            "Test/GUI_Forgetful",
            nullptr,
            ui::UIScreenBase::ESortingLayer::GUI_Screens,
            layout::Frame::Full,
            true,
            false,
            factory,
            forgetfulLayout};
}

// Draws the open screens and keeps only the text commands, in drawing order. get_if gives null for
// the other command kinds, which are skipped. Each run yields its own entry, so a text drawn twice
// is listed twice.
std::vector<std::string> drawnTexts() {
    engine::render::DrawList list;
    vantaro::drawScreens(list, 1920, 1080);
    std::vector<std::string> out;
    for (const auto& command : list.commands)
        if (auto* run = std::get_if<engine::render::TextRun>(&command)) out.push_back(run->text);
    return out;
}

}  // namespace

class ScreenLayoutTreesTest : public ScreenTest {};

TEST_F(ScreenLayoutTreesTest, TheBindCheckNamesEachBindThatDidNotLand) {
    const std::string body = "GUI_Forgetful: Window Area/Window/Body/";
    // The headline holds the later of its two parts; the caption outside the card finds no card.
    EXPECT_EQ(layout::unlandedBinds(forgetfulType(layout::screenOf<ForgetfulScreen>())),
              (std::vector<std::string>{
                  body + "Headline binds ForgetfulScreen's Text: the field holds another widget",
                  body + "Caption binds ForgetfulCard's Text: no owner at or above the part",
              }));
    // A plain screen is no ForgetfulScreen: none of its binds finds its owner.
    std::vector<std::string> plain = layout::unlandedBinds(forgetfulType(layout::ScreenFactory{}));
    // Four of the five binds fail here: Headline, Subtitle, Portrait and Caption. The label in the
    // Card row still lands, as its owner comes from the layout and not from the factory.
    EXPECT_EQ(plain.size(), 4u) << ::testing::PrintToString(plain);
    // Failures come in tree order, so index 2 is the third part, Portrait. at() throws on a short
    // list instead of reading past its end, which matters because the size check above does not
    // stop the test.
    EXPECT_EQ(plain.at(2),
              body + "Portrait binds ForgetfulScreen's RawImage: no owner at or above the part");
}

TEST_F(ScreenLayoutTreesTest, TheBindCheckNamesTheBaseFieldsAScreenLeftEmpty) {
    layout::ScreenType bare = forgetfulType(layout::screenOf<ForgetfulScreen>());
    // A single label whose bind does land replaces the tree, so the messages expected below come
    // from the base fields alone.
    bare.layout = [] {
        return toolkit::Node(toolkit::Label("_ui_accept").bind(&ForgetfulScreen::headline));
    };
    // Runs once the frame's own parts have filled the base fields, and empties two of them again.
    bare.finish = [](engine::GameObject& root) {
        auto* screen = root.getComponent<ui::UIScreenBase>();
        screen->defaultFocusRoot = nullptr;
        screen->closeButton = nullptr;
    };
    // Each emptied field is reported twice: once at the part that binds it, Close Button or Body,
    // and once by its own name as a base field left empty.
    EXPECT_EQ(layout::unlandedBinds(bare),
              (std::vector<std::string>{
                  "GUI_Forgetful: Window Area/Window/Title Bar/Close Button binds "
                  "UIScreenBase's Button: the field was emptied",
                  "GUI_Forgetful: Window Area/Window/Body binds UIScreenBase's GameObject: the "
                  "field was emptied",
                  "GUI_Forgetful: defaultFocusRoot", "GUI_Forgetful: closeButton"}));
}

TEST_F(ScreenLayoutTreesTest, EveryScreenAndLayoutPrefabLandsAllItsBinds) {
    std::vector<std::string> unlanded;
    // A new loading screen gives way to a live one as it is made: the game's own go first, and
    // the prefabs are made before the screens, whose builds may leave one.
    engine::destroyImmediate(&ui::Loading::Instance()->gameObject());
    engine::destroyImmediate(&ui::LoadingPhotocall::Instance()->gameObject());
    const std::vector<std::string> prefabs = toolkit::layoutPrefabs();
    // Proves the list holds a known prefab, so the loop below cannot pass merely for having
    // nothing to go through.
    EXPECT_TRUE(std::count(prefabs.begin(), prefabs.end(), "GUI_CEO_Calendar_GridBox"));
    // Names without a registered prefab are passed over; for the others, the failed binds are
    // moved into the list the screens add to as well.
    for (const std::string& prefab : prefabs)
        if (engine::Runtime::get().hasPrefab(prefab))
            for (std::string& bind : layout::unlandedBindsOfPrefab(prefab))
                unlanded.push_back(std::move(bind));
    for (const layout::ScreenType& type : layout::screenTypes())
        for (std::string& bind : layout::unlandedBinds(type))
            unlanded.push_back(std::move(bind));
    // Comparing with an empty vector, rather than testing empty(), makes a failure print the binds
    // that did not land.
    EXPECT_EQ(unlanded, std::vector<std::string>{});
}

TEST_F(ScreenLayoutTreesTest, FrameTitlesAreLocalisedInEnglishAndSpanish) {
    // A set, so that a key shared by several screens is checked once per language.
    std::set<std::string> keys;
    for (const layout::ScreenType& type : layout::screenTypes()) {
        // An overlay without a card (the tutorial's) brings only its own parts.
        if (type.assetPath && type.frame != layout::Frame::Popup &&
            type.frame != layout::Frame::Overlay) {
            EXPECT_NE(type.titleKey, nullptr) << type.assetName();
        }
        // Popups and overlays may go without a title, but a key they do have is collected and must
        // be translated too.
        if (type.titleKey) keys.insert(type.titleKey);
    }
    for (const char* language : {"en", "es"}) {
        LocaleManager::loadLocale(language);
        // A literal equal to its own key counts as untranslated, so the test asks for a difference
        // and needs no list of expected titles.
        for (const std::string& key : keys)
            EXPECT_NE(LocaleManager::getLiteral(key), key) << language << " " << key;
    }
    // The loaded locale outlives the loop, which ends on Spanish. English has to be back before
    // the screen opens for its title to read Hire Staff.
    LocaleManager::loadLocale("en");

    manager->ShowGUI(ui::GUIType::CEO_STAFF_MARKET);
    ui::UIScreenBase* screen = screenOf(manager->GetGUI(ui::GUIType::CEO_STAFF_MARKET));
    auto* title = screen->transform().find("Window Area/Window/Title Bar/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->gameObject().getComponent<engine::ui::Text>()->text(), "Hire Staff");
}

TEST_F(ScreenLayoutTreesTest, PartsExpandedOntoALiveObjectShowTheirTexts) {
    // Expands the node onto an object made by hand, outside a screen or a screen type, to show
    // that texts are filled there too.
    engine::GameObject& row = toolkit::expand(
        toolkit::Row("Row", {toolkit::Label("_ui_accept"), toolkit::Button("_ui_cancel"),
                             toolkit::Label("_ui_accept").name("Plain").unlocalized()}),
        *engine::GameObject::create("Live"));
    auto texts = row.getComponentsInChildren<engine::ui::Text>();
    // The order is that of the children: the first label, the text within the button, then the
    // Plain label. The assertion ends the test before the indexing could run past a shorter list.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->text(), LocaleManager::getLiteral("_ui_accept"));
    EXPECT_EQ(texts[1]->text(), LocaleManager::getLiteral("_ui_cancel"));
    // unlocalized() keeps the string as written, so the key itself is shown instead of its
    // translation.
    EXPECT_EQ(texts[2]->text(), "_ui_accept");
}

TEST_F(ScreenLayoutTreesTest, AnAlertDrawsItsOwnTitleOnly) {
    manager->ShowAlert("_ui_alert_no_money_title", "_ui_alert_no_money_text", true, [](bool) {});
    engine::Runtime::get().frame();
    std::vector<std::string> texts = drawnTexts();
    // Multisets ignore the drawing order but keep repeats: a title drawn twice, or a stray text
    // from the screen's frame, makes the two differ.
    std::multiset<std::string> shown(texts.begin(), texts.end());
    std::multiset<std::string> expected{LocaleManager::getLiteral("_ui_alert_no_money_title"),
                                        LocaleManager::getLiteral("_ui_alert_no_money_text"),
                                        LocaleManager::getLiteral("_ui_accept"),
                                        LocaleManager::getLiteral("_ui_cancel")};
    EXPECT_EQ(shown, expected);
}

TEST_F(ScreenLayoutTreesTest, TheHudBarsHoldAtEveryAspect) {
    manager->ShowGUI(ui::GUIType::HUD_CEO);
    ui::UIScreenBase* hud = screenOf(manager->GetGUI(ui::GUIType::HUD_CEO));
    // At a height of 1080 these widths give the 16:9, 4:3 and 5:4 shapes. The HUD stays open and
    // is laid out again for each.
    for (float width : {1920.f, 1440.f, 1350.f}) {
        SCOPED_TRACE(width);
        engine::ui::layoutCanvases(static_cast<int>(width), 1080);
        for (const char* row : {"Body/Top Bar/Values", "Body/Bottom Menu/Buttons"}) {
            SCOPED_TRACE(row);
            // Carries the right edge of the last visible part. A part from 0 to 300 obliges the
            // next to start at 300 or beyond, so overlaps fail while gaps are allowed.
            float previousEnd = 0;
            for (engine::Transform* part : hud->transform().find(row)->children()) {
                // The boxes the story has not unlocked are hidden and take no room.
                if (!part->gameObject().activeSelf()) continue;
                Rect r = engine::ui::rectTransformOf(part->gameObject()).worldRect();
                EXPECT_GE(r.x, previousEnd) << part->gameObject().name();
                EXPECT_LE(r.x + r.width, width) << part->gameObject().name();
                EXPECT_GT(r.width, 100) << part->gameObject().name();
                previousEnd = r.x + r.width;
                // Parts without a child named Label are not tested further; a caption that is
                // there must lie between its part's left and right edges.
                if (engine::Transform* caption = part->find("Label")) {
                    Rect c = engine::ui::rectTransformOf(caption->gameObject()).worldRect();
                    EXPECT_GE(c.x, r.x);
                    EXPECT_LE(c.x + c.width, r.x + r.width);
                }
            }
        }
    }
}

// Each frame's window: the part that must stay on screen.
const char* windowOf(const layout::ScreenType& type) {
    switch (type.frame) {
        case layout::Frame::Full:
        case layout::Frame::Popup:
        case layout::Frame::Side:
            return "Window Area/Window";
        case layout::Frame::Overlay:
            // An overlay with a title has a card to keep on screen; one without is measured by its
            // whole body.
            return type.titleKey ? "Body/Panel" : "Body";
        case layout::Frame::Hud:
            return "Body";
    }
    return "";
}

TEST_F(ScreenLayoutTreesTest, EveryScreenOpensQuietlyAndKeepsItsWindowOnScreenAtEveryAspect) {
    std::set<ui::GUIType> seen;
    for (const layout::ScreenType& type : layout::screenTypes()) {
        // The order of the two tests matters: an entry without an asset path is skipped before its
        // type is inserted, so it cannot hide a later entry of the same type that has one. A type
        // already seen is not opened again.
        if (!type.assetPath || !seen.insert(type.type).second) continue;
        SCOPED_TRACE(enumName(type.type));
        // The missions screen shows only inside a house.
        core::SceneLoader::setActualSceneForTesting(type.type == ui::GUIType::CEO_HISTORY
                                                        ? core::SceneType::HOUSE_CEO_1
                                                        : core::SceneType::NONE);
        // Made anew for each screen and before it opens, so the counts at the end cover the
        // opening, layout and closing of this screen alone.
        engine::LogCapture log;
        ui::UIScreenBase* screen = nullptr;
        // A stackable screen is shown as a copy with an id of its own, which is set before the
        // copy is shown. Other screens are shown by type and looked up afterwards.
        if (manager->IsStackableGUI(type.type)) {
            ui::CanvasLoader* copy = manager->GetGUI(type.type, "fixture");
            screen = screenOf(copy);
            ASSERT_NE(screen, nullptr);
            static_cast<ui::UIStackableScreenBase*>(screen)->SetStackableID("fixture");
            manager->ShowStackableGUI(copy);
        } else {
            manager->ShowGUI(type.type);
            screen = screenOf(manager->GetGUI(type.type));
            ASSERT_NE(screen, nullptr);
        }
        engine::Runtime::get().frame();
        ASSERT_TRUE(screen->IsOpen());
        engine::Transform* window = screen->transform().find(windowOf(type));
        ASSERT_NE(window, nullptr) << windowOf(type);
        for (float width : {1920.f, 1440.f, 1350.f}) {
            engine::ui::layoutCanvases(static_cast<int>(width), 1080);
            Rect r = engine::ui::rectTransformOf(window->gameObject()).worldRect();
            EXPECT_GE(r.x, 0) << width;
            EXPECT_GE(r.y, 0) << width;
            EXPECT_LE(r.x + r.width, width) << width;
            EXPECT_LE(r.y + r.height, 1080) << width;
        }
        manager->DisableGUI(screen);
        engine::Runtime::get().frame();
        std::string logged;
        for (const engine::LogCapture::Line& line : log.lines())
            logged += line.text + "\n";
        // The HUD fills its boxes: with no club here the line-up has no members, and the fixture
        // has no portrait rig for the manager's photo.
        const bool hud = type.type == ui::GUIType::HUD_CEO;
        // The context menu opened without a builder has no options to show.
        const size_t errors =
            (hud && log.containsPart("Prefab 'Code_Photocall' is not registered")) ||
            (type.type == ui::GUIType::CONTEXTUAL &&
             log.contains(engine::LogLevel::Error, "ERROR: Contextual menu without options"));
        // The expected count comes from a bool, so it is 0 or 1. A screen with an excused message
        // must have logged that one error and no second.
        EXPECT_EQ(log.count(engine::LogLevel::Error), errors) << logged;
        // The news of a new CEO says so when the camera left it no photo.
        size_t expected = type.type == ui::GUIType::CEO_CEO_HIRED &&
                          log.containsPart("screen_presentacion_CEO image not found");
        // Ties the number to the message: when no line carries it the product is 0, and the HUD
        // must then have logged no warning at all.
        if (hud) expected = 5 * log.containsPart("cannot be loaded");
        EXPECT_EQ(log.count(engine::LogLevel::Warning), expected) << logged;
    }
}
