#include <set>
#include <string>
#include <variant>

#include "../framework/screen_fixture.h"
#include "app/game_content.h"
#include "core/localization/locale_manager.h"
#include "core/scene/scene_loader.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas_pass.h"
#include "ui/layouts/screen_types.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_tree.h"
#include "ui/toolkit/reference_fields.h"

namespace {

using core::LocaleManager;
using engine::ui::Rect;

// A card inside the screen; the layout fills its caption but forgets its badge.
class ForgetfulCard : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> caption;
    engine::Ref<engine::ui::Image> badge;

    static std::vector<toolkit::ReferenceField> referenceFields() {
        return {toolkit::field("caption", &ForgetfulCard::caption),
                toolkit::field("badge", &ForgetfulCard::badge)};
    }
};

// A screen whose layout forgets its portrait.
class ForgetfulScreen : public ui::UIGenericScreen {
  public:
    engine::Ref<engine::ui::Text> headline;
    engine::Ref<engine::ui::RawImage> portrait;

    static std::vector<toolkit::ReferenceField> referenceFields() {
        return {toolkit::field("headline", &ForgetfulScreen::headline),
                toolkit::field("portrait", &ForgetfulScreen::portrait)};
    }
};

toolkit::Node forgetfulLayout() {
    return toolkit::Column(
        "Body", {
                    toolkit::Label("_ui_accept").name("Headline").bind(&ForgetfulScreen::headline),
                    toolkit::RawImage("Portrait"),
                    toolkit::Row("Card",
                                 {
                                     toolkit::Label("_ui_cancel").bind(&ForgetfulCard::caption),
                                     toolkit::Image("Badge"),
                                 })
                        .with<ForgetfulCard>(),
                });
}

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

TEST_F(ScreenLayoutTreesTest, ACheckNamesEveryDeclaredFieldALayoutLeavesUnbound) {
    layout::ScreenType forgetful{ui::GUIType::NONE,
                                 "Test/GUI_Forgetful",
                                 nullptr,
                                 ui::UIScreenBase::ESortingLayer::GUI_Screens,
                                 layout::Frame::Full,
                                 true,
                                 false,
                                 layout::screenOf<ForgetfulScreen>(),
                                 forgetfulLayout};
    EXPECT_EQ(layout::unboundReferenceFields(forgetful),
              (std::vector<std::string>{"GUI_Forgetful: portrait", "GUI_Forgetful: Card.badge"}));

    // The live match's gamer boxes carry the shared gamer card reduced to its position and
    // rating on purpose.
    // The roster's line-up boxes likewise keep the card's portrait, names, position, rating,
    // captain and ban parts, its tab rows and level-up panel the portrait, nick, position and
    // rating.
    auto reducedCard = [](const std::string& field) {
        if (field.rfind("GUI_CEO_Players: Gamer Box.", 0) == 0) return true;
        if (field.rfind("GUI_CEO_Players: Panel Card.", 0) == 0) return true;
        if (field.rfind("GUI_CEO_Players: Row Card.", 0) == 0) return true;
        // The training screens' rows keep its portrait, nick and rating.
        if (field.rfind("GUI_CEO_Team_Training: Gamer Card.", 0) == 0) return true;
        if (field.rfind("GUI_CEO_Team_Training_Result: Gamer Card.", 0) == 0) return true;
        // The diets rows keep its portrait, nick and rating.
        if (field.rfind("GUI_CEO_Diets: Gamer Card.", 0) == 0) return true;
        // The lane presentation's cards keep its portrait, names, origin, position, rating and
        // skills.
        if (field.rfind("GUI_CEO_Combat_Lane_Info: Gamer Card.", 0) == 0) return true;
        // The rival team's gamers keep its portrait, nick and rating.
        if (field.rfind("GUI_CEO_Rival_Team: Gamer ", 0) == 0) return true;
        // The club screen's gamer cards keep its portrait, nick, position, rating and captain
        // mark, its overview's sponsors the logo, name, season money and the empty place.
        if (field.rfind("GUI_CEO_Team: Gamer Card ", 0) == 0) return true;
        if (field.rfind("GUI_CEO_Team: Overview Sponsor ", 0) == 0) return true;
        // The sponsor choices' secondary boxes keep the logo, name, season money and win rate.
        if (field.rfind("GUI_CEO_Sponsors: Secondary Card.", 0) == 0) return true;
        if (field.rfind("GUI_CEO_Select_Sponsor: Secondary Card.", 0) == 0) return true;
        return field.rfind("GUI_CEO_Match_Simulator: Gamer Card.", 0) == 0 &&
               field != "GUI_CEO_Match_Simulator: Gamer Card.rolImage" &&
               field != "GUI_CEO_Match_Simulator: Gamer Card.ratingText";
    };
    std::vector<std::string> unbound;
    for (const layout::ScreenType& type : layout::screenTypes())
        for (const std::string& field : layout::unboundReferenceFields(type))
            if (!reducedCard(field)) unbound.push_back(field);
    EXPECT_TRUE(unbound.empty()) << ::testing::PrintToString(unbound);
}

TEST_F(ScreenLayoutTreesTest, FrameTitlesAreLocalisedInEnglishAndSpanish) {
    std::set<std::string> keys;
    for (const layout::ScreenType& type : layout::screenTypes()) {
        // An overlay without a card (the tutorial's) brings only its own parts.
        if (type.assetPath && type.frame != layout::Frame::Popup &&
            type.frame != layout::Frame::Overlay) {
            EXPECT_NE(type.titleKey, nullptr) << type.assetName();
        }
        if (type.titleKey) keys.insert(type.titleKey);
    }
    for (const char* language : {"en", "es"}) {
        LocaleManager::loadLocale(language);
        for (const std::string& key : keys)
            EXPECT_NE(LocaleManager::getLiteral(key), key) << language << " " << key;
    }
    LocaleManager::loadLocale("en");

    manager->ShowGUI(ui::GUIType::CEO_STAFF_MARKET);
    ui::UIScreenBase* screen = screenOf(manager->GetGUI(ui::GUIType::CEO_STAFF_MARKET));
    auto* title = screen->transform().find("Window Area/Window/Title Bar/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->gameObject().getComponent<engine::ui::Text>()->text(), "Hire Staff");
}

TEST_F(ScreenLayoutTreesTest, PartsExpandedOntoALiveObjectShowTheirTexts) {
    engine::GameObject& row = toolkit::expand(
        toolkit::Row("Row", {toolkit::Label("_ui_accept"), toolkit::Button("_ui_cancel"),
                             toolkit::Label("_ui_accept").name("Plain").unlocalized()}),
        *engine::GameObject::create("Live"));
    auto texts = row.getComponentsInChildren<engine::ui::Text>();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->text(), LocaleManager::getLiteral("_ui_accept"));
    EXPECT_EQ(texts[1]->text(), LocaleManager::getLiteral("_ui_cancel"));
    EXPECT_EQ(texts[2]->text(), "_ui_accept");
}

TEST_F(ScreenLayoutTreesTest, AnAlertDrawsItsOwnTitleOnly) {
    manager->ShowAlert("_ui_alert_no_money_title", "_ui_alert_no_money_text", true, [](bool) {});
    engine::Runtime::get().frame();
    std::vector<std::string> texts = drawnTexts();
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
    for (float width : {1920.f, 1440.f, 1350.f}) {
        SCOPED_TRACE(width);
        engine::ui::layoutCanvases(static_cast<int>(width), 1080);
        for (const char* row : {"Body/Top Bar/Values", "Body/Bottom Menu/Buttons"}) {
            SCOPED_TRACE(row);
            float previousEnd = 0;
            for (engine::Transform* part : hud->transform().find(row)->children()) {
                // The boxes the story has not unlocked are hidden and take no room.
                if (!part->gameObject().activeSelf()) continue;
                Rect r = engine::ui::rectTransformOf(part->gameObject()).worldRect();
                EXPECT_GE(r.x, previousEnd) << part->gameObject().name();
                EXPECT_LE(r.x + r.width, width) << part->gameObject().name();
                EXPECT_GT(r.width, 100) << part->gameObject().name();
                previousEnd = r.x + r.width;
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
            return type.titleKey ? "Body/Panel" : "Body";
        case layout::Frame::Hud:
            return "Body";
    }
    return "";
}

TEST_F(ScreenLayoutTreesTest, EveryScreenOpensQuietlyAndKeepsItsWindowOnScreenAtEveryAspect) {
    std::set<ui::GUIType> seen;
    for (const layout::ScreenType& type : layout::screenTypes()) {
        if (!type.assetPath || !seen.insert(type.type).second) continue;
        SCOPED_TRACE(enumName(type.type));
        // The missions screen shows only inside a house.
        core::SceneLoader::setActualSceneForTesting(type.type == ui::GUIType::CEO_HISTORY
                                                        ? core::SceneType::HOUSE_CEO_1
                                                        : core::SceneType::NONE);
        engine::LogCapture log;
        ui::UIScreenBase* screen = nullptr;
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
        EXPECT_EQ(log.count(engine::LogLevel::Error), errors) << logged;
        // The news of a new CEO says so when the camera left it no photo.
        // The tutorial popup says so when it goes without having held the gamepad focus.
        size_t expected = (type.type == ui::GUIType::CEO_CEO_HIRED &&
                           log.containsPart("screen_presentacion_CEO image not found")) ||
                          (type.type == ui::GUIType::CEO_TUTORIAL &&
                           log.containsPart("is not the current console ui"));
        if (hud) expected = 5 * log.containsPart("cannot be loaded");
        EXPECT_EQ(log.count(engine::LogLevel::Warning), expected) << logged;
    }
}
