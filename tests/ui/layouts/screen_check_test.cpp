// Every screen type, opened alone through its preview at two sizes and in both languages, is
// looked at by rule: no two usable controls overlap, none lies outside the screen, no label is
// cut in the room it asks for, no text a player can see is drawn too small to read, no text
// shows a locale key or a placeholder, no missing picture is drawn as a white block, and
// (screen_faults.h) no part stands outside its panel or the window, no value is left empty and
// no image part lacks its picture.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/canvas_reference.h"
#include "../../support/ui_input.h"
#include "app/game_scenes.h"
#include "club/house/spawner_prefabs.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/localization/locale_manager.h"
#include "engine/core/random.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hsv_color_picker.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game_screens_fixture.h"
#include "preview/screen_preview.h"
#include "screen_faults.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/layouts/screen_layouts.h"

namespace {

using core::LocaleManager;
using engine::GameObject;
using engine::ui::Rect;

using screen_faults::kViews;
using screen_faults::View;

// The smallest text a player reads without effort, in screen pixels.
constexpr float kSmallestPixels = 11;

bool overlaps(const Rect& a, const Rect& b, float by) {
    const float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return across > by && down > by;
}

std::string nameOf(const GameObject& object) {
    const engine::Transform* parent = object.transform().parent();
    return (parent ? parent->gameObject().name() + "/" : std::string()) + object.name();
}

// The object's whole path from its root.
std::string pathOf(const GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* at = object.transform().parent(); at; at = at->parent())
        path = at->gameObject().name() + "/" + path;
    return path;
}

// The part of the screen the object can be seen in: its scroll views' viewports, in pixels.
Rect clipOf(const GameObject& object, Rect screen) {
    for (const engine::Transform* at = object.transform().parent(); at; at = at->parent())
        if (auto* scroll = at->gameObject().getComponent<engine::ui::ScrollRect>()) {
            const GameObject& view =
                scroll->viewport ? scroll->viewport->gameObject() : scroll->gameObject();
            const Rect r = engine::ui::rectTransformOf(const_cast<GameObject&>(view)).pixelRect();
            const float x = std::max(screen.x, r.x), y = std::max(screen.y, r.y);
            screen = {x, y, std::max(0.f, std::min(screen.x + screen.width, r.x + r.width) - x),
                      std::max(0.f, std::min(screen.y + screen.height, r.y + r.height) - y)};
        }
    return screen;
}

bool inside(const Rect& r, const Rect& area, float slack) {
    return r.x >= area.x - slack && r.y >= area.y - slack &&
           r.x + r.width <= area.x + area.width + slack &&
           r.y + r.height <= area.y + area.height + slack;
}

const engine::ui::Canvas* rootCanvasOf(const GameObject& object) {
    auto* canvas = object.getComponentInParent<engine::ui::Canvas>();
    return canvas ? canvas->rootCanvas() : nullptr;
}

bool isAncestor(const GameObject& a, const GameObject& b) {
    return b.transform().isChildOf(a.transform()) || a.transform().isChildOf(b.transform());
}

// The runs the text draws with the box, scale, transparency and clipping it is given.
std::vector<engine::render::TextRun> runsDrawn(const engine::ui::Text& text, Rect rect, float scale,
                                               float alpha = 1, engine::render::Clip clip = {}) {
    engine::render::DrawList list;
    engine::ui::DrawContext context{list, rect, scale, alpha, clip};
    text.populate(context);
    std::vector<engine::render::TextRun> runs;
    for (const auto& command : list.commands)
        if (auto* run = std::get_if<engine::render::TextRun>(&command)) runs.push_back(*run);
    return runs;
}

// The text as the canvas draws it, at its canvas's scale.
std::string drawnText(const engine::ui::Text& text) {
    const engine::ui::Canvas* canvas = rootCanvasOf(text.gameObject());
    GameObject& object = const_cast<GameObject&>(text.gameObject());
    std::string drawn;
    for (const auto& run : runsDrawn(text, engine::ui::rectTransformOf(object).pixelRect(),
                                     canvas ? canvas->scaleFactor() : 1.f))
        drawn += run.text;
    return drawn;
}

// A label cut to an ellipsis though its box is within a unit of its text's width: a box sized a
// hair too small for its text, or a text measured smaller than it is drawn.
bool cutThoughItHasItsRoom(const engine::ui::Text& text) {
    if (text.fit != engine::ui::TextFit::Ellipsis || text.shownText().empty()) return false;
    const engine::ui::Rect box = engine::ui::worldRectOf(text.gameObject());
    // Measured as its canvas's layout measures it.
    const engine::ui::Canvas* canvas = rootCanvasOf(text.gameObject());
    engine::ui::TextMeasureScale measured(canvas ? canvas->scaleFactor() : 1.f);
    if (box.width <= 0 || box.width + 1 < text.preferredWidth()) return false;  // squeezed
    const std::string ellipsis = "\xE2\x80\xA6";
    return drawnText(text).find(ellipsis) != std::string::npos &&
           text.shownText().find(ellipsis) == std::string::npos;
}

// The smallest size, in pixels, of the letters the graphic draws where a player sees them; none
// when it draws no letter in sight.
std::optional<float> smallestSeenPixels(const engine::ui::PlacedGraphic& placed,
                                        const Rect& screen) {
    const auto* text = dynamic_cast<const engine::ui::Text*>(placed.graphic);
    if (!text || placed.alpha <= 0 || !overlaps(placed.rect, screen, 0)) return std::nullopt;
    if (placed.clip.enabled && !overlaps(placed.clip.rect, placed.rect, 0)) return std::nullopt;
    std::optional<float> smallest;
    for (const auto& run : runsDrawn(*text, placed.rect, placed.scale, placed.alpha, placed.clip))
        if (run.color.a > 0 && run.text.find_first_not_of(' ') != std::string::npos)
            smallest = std::min(smallest.value_or(run.style.pixelSize), run.style.pixelSize);
    return smallest;
}

// The knobs of sliders and colour boxes, and the block that shows a picked colour: plain shapes
// by design, not missing pictures.
std::set<const GameObject*> plainShapes() {
    std::set<const GameObject*> found;
    for (auto* slider : engine::Runtime::get().findObjectsOfType<engine::ui::Slider>())
        if (slider->handleRect) found.insert(&slider->handleRect->gameObject());
    for (auto* picker : engine::Runtime::get().findObjectsOfType<engine::ui::HsvColorPicker>())
        for (const engine::Component* shape :
             {static_cast<const engine::Component*>(picker->boxHandle.get()),
              static_cast<const engine::Component*>(picker->preview.get())})
            if (shape) found.insert(&shape->gameObject());
    return found;
}

// A picture that is not there, drawn as a white block: an image with no sprite, untinted, that
// is big enough to be seen.
bool drawsAWhiteSquare(const engine::ui::PlacedGraphic& placed, const Rect& screen,
                       const std::set<const GameObject*>& shapes) {
    const auto* image = dynamic_cast<const engine::ui::Image*>(placed.graphic);
    if (!image || image->sprite || image->hiddenWithoutSprite || !image->isActiveAndEnabled() ||
        shapes.count(&image->gameObject()))
        return false;
    const Rect seen = placed.clip.enabled ? placed.clip.rect : screen;
    if (placed.rect.width < 6 || placed.rect.height < 6 || !overlaps(placed.rect, seen, 0))
        return false;
    const engine::Color c = image->color;
    const engine::Color t = image->stateTint;
    return c.r * t.r > 0.92f && c.g * t.g > 0.92f && c.b * t.b > 0.92f &&
           c.a * t.a * placed.alpha > 0.5f;
}

// What a screen shows that a player should not see; empty when nothing.
std::vector<std::string> faultsOnScreen(const View& view) {
    std::vector<std::string> faults;
    const Rect screen{0, 0, static_cast<float>(view.width), static_cast<float>(view.height)};
    const std::set<const GameObject*> shapes = plainShapes();
    for (const auto& placed : engine::ui::layoutCanvases(view.width, view.height)) {
        if (drawsAWhiteSquare(placed, screen, shapes))
            faults.push_back(pathOf(placed.graphic->gameObject()) +
                             " draws a white square where its picture is missing");
        if (auto pixels = smallestSeenPixels(placed, screen);
            pixels && *pixels < kSmallestPixels - 0.01f) {
            std::ostringstream fault;
            fault << nameOf(placed.graphic->gameObject()) << " is drawn at " << *pixels << " px";
            faults.push_back(fault.str());
        }
    }
    struct Placed {
        GameObject* object;
        Rect rect;
    };
    std::vector<Placed> controls;
    for (auto* control : engine::Runtime::get().findObjectsOfType<engine::ui::Selectable>()) {
        GameObject& object = control->gameObject();
        if (!control->isInteractable() || !object.activeInHierarchy()) continue;
        const Rect r = engine::ui::rectTransformOf(object).pixelRect();
        const Rect clip = clipOf(object, screen);
        if (r.width <= 0 || r.height <= 0 || !overlaps(r, clip, 0)) continue;  // scrolled away
        if (!inside(r, clip, 2) && clip.width == screen.width && clip.height == screen.height)
            faults.push_back(nameOf(object) + " lies outside the screen");
        // What a scroll view shows of it.
        const float x = std::max(r.x, clip.x), y = std::max(r.y, clip.y);
        controls.push_back({&object, Rect{x, y, std::min(r.x + r.width, clip.x + clip.width) - x,
                                          std::min(r.y + r.height, clip.y + clip.height) - y}});
    }
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            // A screen drawn over another covers it; only one screen's own controls clash.
            if (rootCanvasOf(*controls[i].object) == rootCanvasOf(*controls[j].object) &&
                !isAncestor(*controls[i].object, *controls[j].object) &&
                overlaps(controls[i].rect, controls[j].rect, 4))
                faults.push_back(nameOf(*controls[i].object) + " overlaps " +
                                 nameOf(*controls[j].object));
    for (auto* text : engine::Runtime::get().findObjectsOfType<engine::ui::Text>()) {
        if (!text->isActiveAndEnabled()) continue;
        if (cutThoughItHasItsRoom(*text))
            faults.push_back(nameOf(text->gameObject()) + " is cut to \"" + drawnText(*text) +
                             "\" in the room it asks for");
        const std::string shown = text->shownText();
        if (shown.rfind("_ui_", 0) == 0 || shown.find("NOT BUILT") != std::string::npos ||
            shown.find("{0}") != std::string::npos)
            faults.push_back(nameOf(text->gameObject()) + " shows \"" + shown + "\"");
    }
    return faults;
}

using screen_faults::Rule;

const char* describe(Rule rule) {
    switch (rule) {
        case Rule::OutOfPlace:
            return "a part outside its panel or the window";
        case Rule::ValueNotFilled:
            return "a value left empty or at its template text";
        case Rule::PictureMissing:
            return "an image part with no picture";
        case Rule::FocusTooFaint:
            return "a focus drawn too faint";
        case Rule::NoKeyReach:
            return "a part that takes presses no key reaches";
        case Rule::PanelsOverlap:
            return "two panels that overlap";
        case Rule::WordBroken:
            return "a word broken over two lines";
        case Rule::TextShortened:
            return "a text shortened though not marked as one that may";
        case Rule::PictureSquashed:
            return "a picture drawn out of its proportions";
    }
    return "";
}

// What the part rules still find on a screen, not mended yet: the screen, the rule and the parts
// it names (their last two names). A mend removes its line; a line whose rule finds nothing more
// on its screen fails until it is removed.
struct StillFound {
    const char* screen;
    Rule rule;
    const char* parts;
};

const std::vector<StillFound> kStillFound = {};

const StillFound* stillFound(const std::string& screen, Rule rule) {
    for (const StillFound& known : kStillFound)
        if (screen == known.screen && rule == known.rule) return &known;
    return nullptr;
}

class ScreenCheckTest : public GameScreensTest,
                        public ::testing::WithParamInterface<std::string> {};

TEST_P(ScreenCheckTest, ShowsNothingOverlappingCutOrUntranslated) {
    std::set<Rule> known;  // the rules that found what kStillFound names
    for (const View& view : kViews) {
        SCOPED_TRACE(std::to_string(view.width) + "x" + std::to_string(view.height) + " " +
                     view.language);
        LocaleManager::loadLocale(view.language);
        engine::ui::Screen::setSize(view.width, view.height);
        ASSERT_TRUE(vantaro::openScreenAlone(rt(), GetParam()));
        for (int i = 0; i < 3; ++i)
            rt().frame();
        std::ostringstream found;
        for (const std::string& fault : faultsOnScreen(view))
            found << "\n  " << fault;
        for (const screen_faults::Fault& fault :
             screen_faults::faultsOfParts(view.width, view.height)) {
            if (stillFound(GetParam(), fault.rule))
                known.insert(fault.rule);
            else
                found << "\n  " << fault.text;
        }
        EXPECT_TRUE(found.str().empty()) << GetParam() << ":" << found.str();
    }
    for (Rule rule :
         {Rule::OutOfPlace, Rule::ValueNotFilled, Rule::PictureMissing, Rule::FocusTooFaint,
          Rule::NoKeyReach, Rule::WordBroken, Rule::TextShortened, Rule::PictureSquashed})
        if (const StillFound* line = stillFound(GetParam(), rule); line && !known.count(rule))
            ADD_FAILURE() << GetParam() << " no longer shows " << describe(rule) << " ("
                          << line->parts << "): remove its line from kStillFound";
}

// A screen the player can close by its close button closes with Escape too.
TEST_P(ScreenCheckTest, AScreenWithACloseButtonClosesWithEscape) {
    engine::ui::Screen::setSize(1280, 720);
    ASSERT_TRUE(vantaro::openScreenAlone(rt(), GetParam()));
    for (int i = 0; i < 3; ++i)
        rt().frame();
    std::vector<engine::Ref<ui::UIScreenBase>> closable;
    for (auto* screen : rt().findObjectsOfType<ui::UIScreenBase>())
        if (screen->gameObject().activeInHierarchy() && screen->closeButton &&
            screen->closeButton->gameObject().activeInHierarchy() &&
            screen->closeButton->isInteractable())
            closable.emplace_back(screen);
    if (closable.empty()) return;
    ui_input::useKeyboard();
    // The first Escape may only leave a text field being typed in.
    for (int press = 0; press < 2; ++press) {
        ui_input::press(engine::KeyCode::Escape);
        for (int i = 0; i < 3; ++i)
            rt().frame();
    }
    for (const auto& screen : closable)
        EXPECT_FALSE(screen && screen->gameObject().activeInHierarchy())
            << GetParam() << ": " << screen->gameObject().name()
            << " shows a close button but stays open after Escape";
}

// The steps of the manager's and the club's creation are left by their own Back and Next:
// Escape on one must not close it and leave its scene with no screen to go on from.
TEST_F(ScreenCheckTest, TheCreationsStepsStayOpenOnEscape) {
    for (const char* step :
         {"CHARACTER_CREATION", "CHARACTER_CREATOR_TALENTS", "CHARACTER_CREATION_NAME",
          "CEO_CEO_HIRED", "CEO_CREATE_TEAM", "CEO_CREATE_TEAM_PLAYERS"}) {
        SCOPED_TRACE(step);
        engine::ui::Screen::setSize(1280, 720);
        ASSERT_TRUE(vantaro::openScreenAlone(rt(), step));
        for (int i = 0; i < 3; ++i)
            rt().frame();
        ui_input::useKeyboard();
        for (int press = 0; press < 2; ++press) {
            ui_input::press(engine::KeyCode::Escape);
            for (int i = 0; i < 3; ++i)
                rt().frame();
        }
        const std::string canvas = std::string("GUI_Canvas_") + step;
        bool shown = false;
        for (auto* screen : rt().findObjectsOfType<ui::UIScreenBase>())
            if (screen->gameObject().activeInHierarchy()) {
                auto* root = screen->gameObject().getComponentInParent<engine::ui::Canvas>();
                root = root ? root->rootCanvas() : nullptr;
                shown = shown || (root && root->gameObject().name() == canvas);
            }
        EXPECT_TRUE(shown) << step << " closed on Escape";
    }
}

// The prematch opens its bar of the mission and the play buttons over its own foot a moment
// later: the two teams' cards stay clear of it, and the bar brings no title over the prematch's.
TEST_F(ScreenCheckTest, ThePrematchsCardsStayClearOfTheBarOpenedOverThem) {
    for (const View& view : kViews) {
        SCOPED_TRACE(std::to_string(view.width) + "x" + std::to_string(view.height) + " " +
                     view.language);
        LocaleManager::loadLocale(view.language);
        engine::ui::Screen::setSize(view.width, view.height);
        ASSERT_TRUE(vantaro::openScreenAlone(rt(), "CEO_PREMATCH"));
        for (int i = 0; i < 180; ++i)
            rt().frame();
        std::optional<Rect> bar;
        std::vector<std::pair<std::string, Rect>> sides;
        for (const auto& placed : engine::ui::layoutCanvases(view.width, view.height)) {
            const std::string path = pathOf(placed.graphic->gameObject());
            if (path.find("GUI_Canvas_CEO_PREMATCH_INFO/") == 0) {
                EXPECT_EQ(path.find("/Body/Panel/Title"), std::string::npos) << path;
                if (path.size() > 17 && path.rfind("/Prematch Buttons") == path.size() - 17)
                    bar = placed.rect;
            }
            for (const char* side : {"/Sides/Club", "/Sides/Rival"})
                if (path.size() > std::strlen(side) &&
                    path.rfind(side) == path.size() - std::strlen(side))
                    sides.emplace_back(path, placed.rect);
        }
        ASSERT_TRUE(bar) << "the bar did not open";
        ASSERT_EQ(sides.size(), 2u);
        for (const auto& [path, rect] : sides)
            EXPECT_LE(rect.y + rect.height, bar->y + 1) << path;
    }
}

// Long enough for every screen's opening to play out.
constexpr int kOpenedFrames = 90;

// Each screen as a player first sees it, at 1280x720 in English, against its stored picture
// (tests/ui/reference/screens/).
TEST_P(ScreenCheckTest, LooksAsItsStoredPicture) {
    engine::Random::seed(1);
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "screens" / (GetParam() + ".png"), 1280,
        720, [&] { ASSERT_TRUE(vantaro::openScreenAlone(rt(), GetParam())); }, kOpenedFrames);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenCheckTest,
                         ::testing::ValuesIn(vantaro::openableScreens()),
                         [](const auto& info) { return info.param; });

}  // namespace
