/*
 * Plays the game the way a person would: it finds a widget or a thing in the house, checks that it
 * can be seen and reached, then injects mouse, keyboard or pad input and runs frames so that the
 * game takes it in. Time passes through frame(), which also drops the cached canvas layout and
 * watches that the game clock moves. The first failure is kept with a description of the game at
 * that moment, and from then on the checked actions return false at once. Lookups such as
 * pressable and reachableInWorld report without failing, so steps can poll them.
 */
#include "play_through/harness/play_driver.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <utility>

#include "app/game_session.h"
#include "base/house/game_prop_base.h"
#include "base/ports/port_slot.h"
#include "base/ui/gui_type.h"
#include "base/util/enum_util.h"
#include "club/ceo_tutorial_manager.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_timer.h"
#include "core/game_mode/game_mode_base.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/missions.h"
#include "engine/core/background_files.h"
#include "engine/core/contents_version.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"
#include "input/input_manager.h"
#include "input/input_ports.h"
#include "ui/club/overlays/room_task_widgets.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "view/camera/camera_intro_house_controller.h"

namespace play_through {

namespace {

using engine::GameObject;
using engine::ui::Vec2;

constexpr float kStillGameMinutes = 120;
constexpr const char* kScreenCanvasPrefix = "GUI_Canvas_";

// Empty parts are dropped, so 'A//B/' gives A and B, and an empty path gives no names, which
// find() takes to mean the screen itself.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> names;
    std::string part;
    std::istringstream in(path);
    while (std::getline(in, part, '/'))
        if (!part.empty()) names.push_back(part);
    return names;
}

// The first active object below `from` named `names[index]`, then the rest of the path below it.
GameObject* findBelow(GameObject& from, const std::vector<std::string>& names, size_t index) {
    // A depth-first search in which the names of a path need not be parent and child: 'Main
    // 2/Pick' finds a Pick at any depth below Main 2. If one object named Main 2 holds no Pick,
    // the search goes on to the next. The index must be below names.size(), which find() ensures
    // by handling the empty path first.
    for (engine::Transform* child : from.transform().children()) {
        GameObject& object = child->gameObject();
        if (!object.activeInHierarchy()) continue;
        if (object.name() == names[index]) {
            if (index + 1 == names.size()) return &object;
            if (GameObject* found = findBelow(object, names, index + 1)) return found;
        }
        if (GameObject* found = findBelow(object, names, index)) return found;
    }
    return nullptr;
}

// The canvases as laid out for the frame shown now. Nothing changes them between two frames
// (what the driver presses waits in the input for the next frame), so they are laid out once
// a frame however often the driver looks.
struct LaidOut {
    // Not owned: it points at the list layoutCanvases returns by reference, and frame() clears it
    // before anything looks again.
    const std::vector<engine::ui::PlacedGraphic>* placed = nullptr;
    int64_t frame = -1;
    Vec2 size{-1, -1};
};
LaidOut g_laidOut;

const std::vector<engine::ui::PlacedGraphic>& laidOutCanvases() {
    const int64_t frame = engine::Runtime::get().frameCount();
    const Vec2 size = engine::ui::Screen::size();
    // The window's size is part of the key because a resize within a frame would make the pixel
    // positions stale.
    if (!g_laidOut.placed || g_laidOut.frame != frame || g_laidOut.size.x != size.x ||
        g_laidOut.size.y != size.y) {
        g_laidOut.placed =
            &engine::ui::layoutCanvases(static_cast<int>(size.x), static_cast<int>(size.y));
        g_laidOut.frame = frame;
        g_laidOut.size = size;
    }
    return *g_laidOut.placed;
}

// The root canvases shown now, topmost first.
std::vector<GameObject*> rootCanvasesTopFirst() {
    laidOutCanvases();
    std::vector<GameObject*> roots;
    const auto& sorted = engine::ui::sortedCanvases();
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        engine::ui::Canvas* canvas = (*it)->rootCanvas();
        if (!canvas || !canvas->gameObject().activeInHierarchy()) continue;
        GameObject* root = &canvas->gameObject();
        // Nested canvases share a root, so each root is listed once, at the place of its topmost
        // canvas.
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    return roots;
}

// Both spellings are accepted: 'CEO_SPONSORS' finds a canvas of that name or
// 'GUI_Canvas_CEO_SPONSORS'.
bool namesScreen(const GameObject& root, const std::string& screen) {
    return root.name() == screen || root.name() == kScreenCanvasPrefix + screen;
}

// An object counts as within itself, and null is within nothing, so the result of a ray that hits
// no widget can be passed in directly.
bool isWithin(const GameObject* object, const GameObject& ancestor) {
    for (const GameObject* o = object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (o == &ancestor) return true;
    return false;
}

// A room's label hands its press to its room: it does not cover the room, or what the room holds.
bool handsPressTo(const GameObject* widget, const GameObject& object) {
    // The label may be the widget that was hit or an ancestor of it, and the object has to lie in
    // that label's own room; a label of another room still covers it.
    auto* label = widget ? widget->getComponentInParent<ui::UIContextualTaskBase>() : nullptr;
    const auto* room = label ? label->room.get() : nullptr;
    return room && isWithin(&object, room->gameObject());
}

std::string nameOf(const GameObject* object) {
    if (!object) return "nothing";
    std::string path = object->name();
    const GameObject* o = object;
    for (int depth = 0; depth < 2 && o->transform().parent(); ++depth) {
        o = &o->transform().parent()->gameObject();
        path = o->name() + "/" + path;
    }
    return "'" + path + "'";
}

// The person or prop a click box belongs to: the house prop that carries it, else the box's own
// object.
const GameObject& ownerOf(const GameObject& object) {
    const auto* prop = object.getComponentInParent<house::GamePropBase>();
    return prop ? prop->gameObject() : object;
}

// The box a renderer draws, as a rectangle of pixels on the camera's screen (origin top-left);
// none when the whole box is behind the camera.
std::optional<std::pair<Vec2, Vec2>> onScreen(const engine::Camera& camera,
                                              const engine::Bounds& bounds) {
    const engine::Vec3 lo = bounds.min(), hi = bounds.max();
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    bool any = false;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner choose the high or low side per axis: corner 5 is high x, low
        // y, high z.
        const engine::Vec3 at{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                              corner & 4 ? hi.z : lo.z};
        const engine::Vec3 viewport = camera.WorldToViewportPoint(at);
        // A point behind the camera has no true place on the screen, so such corners are left out;
        // a box partly behind the camera gets the rectangle of its front corners.
        if (viewport.z <= 0) continue;
        any = true;
        const float x = viewport.x * static_cast<float>(camera.pixelWidth());
        // Viewport y grows upwards and pixels grow downwards: 0.25 on a screen 800 high becomes
        // 600.
        const float y = (1 - viewport.y) * static_cast<float>(camera.pixelHeight());
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    if (!any) return std::nullopt;
    return std::pair{Vec2{left, top}, Vec2{right, bottom}};
}

// The tutorial's dark backdrop and its tips lie over the house while a tutorial asks for a
// camera move: the camera takes drags and wheel turns under them, as a player sees.
bool isTutorialLayer(const GameObject* object) {
    for (const GameObject* o = object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (o->name().rfind("GUI_CEO_Tutorial_", 0) == 0) return true;
    return false;
}

ui::GameMode_GUIManager* guiManager() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->gameObject().getComponent<ui::GameMode_GUIManager>() : nullptr;
}

bool screenTypeOpen(ui::GUIType type) {
    ui::GameMode_GUIManager* manager = guiManager();
    return manager && manager->IsScreenOpen(type);
}

// Where the clock may stand: outside the house's free time, during a new house's intro
// flight (the hub starts the clock once it has ended), at a match's hour until the player goes
// to it, or with a screen over it that stops the game (the pause menu, a tutorial panel, a
// house thing's menu).
bool clockMayStand() {
    if (PlayDriver::flowState() != "CEO_Idle") return true;
    // Looked for again only once objects have changed: a scan of the house every frame costs.
    static uint64_t lookedAt = 0;
    static bool flying = false;
    if (lookedAt != engine::contentsVersion()) {
        flying =
            !engine::Runtime::get().findObjectsOfType<core::CameraIntroHouseController>().empty();
        lookedAt = engine::contentsVersion();
    }
    if (flying) return true;
    if (club::GameMode_CEOTimer* timer = club::GameMode_CEOTimer::Get();
        timer && timer->getCurrentTimerTask() == club::CEOTimerTask::TeamPlayMatch)
        return true;
    for (ui::GUIType type : {ui::GUIType::PAUSE, ui::GUIType::CEO_TUTORIAL,
                             ui::GUIType::CEO_TUTORIAL_BLACK, ui::GUIType::CONTEXTUAL})
        if (screenTypeOpen(type)) return true;
    return false;
}

}  // namespace

PlayDriver::PlayDriver(vantaro::GameSession* session) : session_(session) {
    // The layout cache outlives a driver, and a restarted runtime could show the same frame number
    // again, so a new driver starts without it.
    g_laidOut = {};
}

// The other ways of passing time end up here. The order counts: the layout is dropped before
// watchClock and afterFrame_, since a failure there describes the canvases and must see the new
// frame. With a hook set, the frame runs when the hook calls the step it is given.
void PlayDriver::frame() {
    const auto step = [this] {
        if (session_)
            session_->frame();
        else
            engine::Runtime::get().frame();
    };
    if (frameHook_)
        frameHook_(step);
    else
        step();
    // The disk keeps pace with the frames: what a write reports reaches the game in the frame
    // that queued it, so a seed plays the same way however busy the machine is.
    engine::background_files::finishAll();
    ++frames_;
    g_laidOut = {};
    watchClock();
    if (afterFrame_) afterFrame_();
}

void PlayDriver::frames(int count) {
    for (int i = 0; i < count && !failed(); ++i)
        frame();
}

void PlayDriver::watchClock() {
    core::ScheduleManager* schedule = core::ScheduleManager::Instance.get();
    // A clock the player paused stands by his choice, and one a blocking mission holds until it
    // is done by the story's; one stuck so keeps the days from coming, which the steps waiting
    // for them find.
    if (!schedule || schedule->IsGamePaused() || !schedule->isCeoHistoryCountingTime() ||
        clockMayStand()) {
        // Forgets the stretch counted so far, so time spent in a menu or a pause does not add to a
        // later standstill.
        lastGameTime_ = -1;
        stillSeconds_ = 0;
        return;
    }
    const float now = schedule->GetTime();
    if (now != lastGameTime_) {
        lastGameTime_ = now;
        stillSeconds_ = 0;
        return;
    }
    stillSeconds_ += engine::Time::unscaledDeltaTime();
    // Real seconds are turned into game minutes at the clock's present speed. If a tick were worth
    // 10 minutes and came every 5 seconds, that would be 2 minutes a second, and the limit of 120
    // would be passed after 60 seconds.
    const float gameMinutesPerSecond =
        schedule->getCurrentTickTimeInMinutes() / core::ScheduleManager::TimeToTickInSeconds;
    if (!failed() && stillSeconds_ * gameMinutesPerSecond > kStillGameMinutes)
        fail("the game clock has stood still at " + clock() + " for " +
             std::to_string(static_cast<int>(stillSeconds_)) +
             " s, more than two game hours at its speed");
}

// Keeps the first reason only, since a later failure would otherwise overwrite the cause. The
// description is taken now, while the game still stands where it failed. It returns false each
// time, so that callers can write return fail(...).
bool PlayDriver::fail(const std::string& why) {
    if (failure_.empty())
        failure_ = (step_.empty() ? "" : "step '" + step_ + "': ") + why + "\n" + describe();
    return false;
}

GameObject* PlayDriver::screen(const std::string& name) const {
    // Found without a fresh layout: one screen has one root canvas.
    const engine::Runtime& runtime = engine::Runtime::get();
    // The list of canvases is gathered again only when the engine's contents version has changed;
    // whether a canvas is alive, enabled and shown is tested on each call, since the list may hold
    // ones that are not.
    if (canvasesSeenAt_ != engine::contentsVersion()) {
        canvases_.clear();
        for (auto* canvas : runtime.findObjectsOfType<engine::ui::Canvas>(true))
            canvases_.emplace_back(canvas);
        canvasesSeenAt_ = engine::contentsVersion();
    }
    for (const auto& seen : canvases_) {
        engine::ui::Canvas* canvas = seen.get();
        if (!canvas || !canvas->enabled()) continue;
        GameObject& object = canvas->gameObject();
        const engine::Scene* scene = object.scene();
        if (!object.alive() || !scene || !scene->isLoaded() || !object.activeInHierarchy())
            continue;
        if (canvas->isRootCanvas() && namesScreen(object, name)) return &object;
    }
    return nullptr;
}

GameObject* PlayDriver::find(const std::string& screenName, const std::string& path) const {
    const std::vector<std::string> names = splitPath(path);
    if (names.empty()) return screen(screenName);
    if (!screenName.empty()) {
        GameObject* root = screen(screenName);
        return root ? findBelow(*root, names, 0) : nullptr;
    }
    // With no screen named, the root canvases are searched from the top down, so the widget
    // nearest the player wins. A single name may also be that of a root canvas, which findBelow
    // would miss because it looks only below the object it is given.
    for (GameObject* root : rootCanvasesTopFirst()) {
        if (root->name() == names.front() && names.size() == 1) return root;
        if (GameObject* found = findBelow(*root, names, 0)) return found;
    }
    return nullptr;
}

std::string PlayDriver::textsOf(const std::string& screenName) const {
    std::string out;
    GameObject* root = screen(screenName);
    if (!root) return out;
    for (auto* text : root->getComponentsInChildren<engine::ui::Text>(false))
        out += text->text() + "\n";
    return out;
}

Vec2 PlayDriver::centreOf(GameObject& object) {
    engine::ui::Rect r = engine::ui::rectTransformOf(object).pixelRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

namespace {

// Fainter than this a player does not see a part, though it still takes the pointer.
constexpr float kLeastSeenAlpha = 0.1f;

bool insideTheWindow(Vec2 at) {
    const Vec2 size = engine::ui::Screen::size();
    // The far edges are outside: in a window 1280 wide, x may run from 0 to just under 1280.
    return at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y;
}

// Something of the widget is drawn where a player can see it: a part of it not faded out.
bool drawnVisibly(const GameObject& widget) {
    for (const auto& placed : laidOutCanvases()) {
        if (!placed.graphic || !isWithin(&placed.graphic->gameObject(), widget)) continue;
        // The placed alpha is multiplied by the graphic's own: 0.2 times 0.4 is 0.08, below the
        // limit, so that part does not count as seen.
        if (placed.alpha * placed.graphic->color.a >= kLeastSeenAlpha) return true;
    }
    return false;
}

}  // namespace

std::optional<Vec2> PlayDriver::pressPointOf(GameObject& widget) {
    // A press reaches only what a player sees: inside the window, not faded out, not covered.
    if (!drawnVisibly(widget)) return std::nullopt;
    // The centre is tried first, and it counts if what is hit there is the widget or a part of it,
    // such as the label on a button.
    const Vec2 centre = centreOf(widget);
    if (insideTheWindow(centre) && isWithin(hitAt(centre), widget)) return centre;
    // A widget whose centre is empty or covered may still be pressed on one of its parts, so the
    // centre of each graphic that takes the pointer is tried in turn.
    for (auto* graphic : widget.getComponentsInChildren<engine::ui::Graphic>(false)) {
        if (!graphic->raycastTarget) continue;
        const Vec2 at = centreOf(graphic->gameObject());
        if (insideTheWindow(at) && isWithin(hitAt(at), widget)) return at;
    }
    return std::nullopt;
}

GameObject* PlayDriver::hitAt(Vec2 pixel) {
    // Reads the cached layout, so the answer belongs to the frame now shown; input injected since
    // then has not changed it.
    return engine::ui::raycastAt(pixel, laidOutCanvases());
}

// Answers without recording a failure, so checks can ask every frame. A widget without a
// Selectable counts as pressable when it is visible and the pointer can reach it.
bool PlayDriver::pressable(const std::string& screenName, const std::string& path) const {
    GameObject* widget = find(screenName, path);
    if (!widget) return false;
    if (auto* control = widget->getComponent<engine::ui::Selectable>();
        control && !control->isInteractable())
        return false;
    return pressPointOf(*widget).has_value();
}

bool PlayDriver::click(const std::string& screenName, const std::string& path) {
    if (failed()) return false;
    GameObject* widget = find(screenName, path);
    if (!widget)
        return fail("no '" + path + "' on " + (screenName.empty() ? "any screen" : screenName));
    return click(*widget);
}

// Splits the one question of pressPointOf into separate failures, so that the report says whether
// the widget was disabled, faded out, outside the window or covered, and by what. Only a widget
// with a press point gets as far as the press.
bool PlayDriver::click(GameObject& widget) {
    if (failed()) return false;
    if (auto* control = widget.getComponent<engine::ui::Selectable>();
        control && !control->isInteractable())
        return fail(nameOf(&widget) + " is not interactable");
    if (!drawnVisibly(widget))
        return fail(nameOf(&widget) + " is not drawn where a player could see it (faded out)");
    const std::optional<Vec2> point = pressPointOf(widget);
    // The centre stands in only for the failure messages; with no point the function returns
    // before pressing.
    const Vec2 at = point.value_or(centreOf(widget));
    if (!point && !insideTheWindow(at))
        return fail(nameOf(&widget) + " is outside the window at (" + std::to_string(int(at.x)) +
                    ", " + std::to_string(int(at.y)) + ")");
    GameObject* hit = hitAt(at);
    if (!point)
        return fail(nameOf(&widget) + " is covered at (" + std::to_string(int(at.x)) + ", " +
                    std::to_string(int(at.y)) + "): the pointer reaches " + nameOf(hit) +
                    (hit && hit->getComponentInParent<engine::ui::Canvas>()
                         ? " on " + nameOf(&hit->getComponentInParent<engine::ui::Canvas>()
                                                ->rootCanvas()
                                                ->gameObject())
                         : ""));
    pressAt(at);
    return !failed();
}

// Holds for at most the given number of frames, ending early when enough() is true; enough may be
// empty. Once down, the button is released even if the driver fails meanwhile, or it would stay
// down for the next action.
bool PlayDriver::holdDown(GameObject& widget, int frames, const std::function<bool()>& enough) {
    if (failed()) return false;
    const std::optional<Vec2> at = pressPointOf(widget);
    if (!at) return fail(nameOf(&widget) + " is covered: it cannot be held down");
    engine::inject::mouseMove(*at);
    frame();
    engine::inject::mouseButton(0, true);
    for (int held = 0; held < frames && !(enough && enough()); ++held)
        frame();
    engine::inject::mouseButton(0, false);
    frame();
    return !failed();
}

std::vector<GameObject*> PlayDriver::pressableControlsIn(GameObject& container) {
    std::vector<GameObject*> out;
    for (auto* control : container.getComponentsInChildren<engine::ui::Selectable>(false)) {
        GameObject& object = control->gameObject();
        if (control->isInteractable() && pressPointOf(object)) out.push_back(&object);
    }
    return out;
}

bool PlayDriver::clickChoice(const std::string& screenName, const std::string& container, int index,
                             const std::vector<std::string>& skip) {
    if (failed()) return false;
    GameObject* box = find(screenName, container);
    if (!box) return fail("no '" + container + "' on " + screenName);
    std::vector<GameObject*> choices = pressableControlsIn(*box);
    std::erase_if(choices, [&](GameObject* o) {
        return std::find(skip.begin(), skip.end(), o->name()) != skip.end();
    });
    if (choices.empty()) return fail("nothing to choose in '" + container + "'");
    const int count = static_cast<int>(choices.size());
    // The index wraps both ways: with 5 choices, 7 picks number 2 and -1 picks number 4, counted
    // from 0. Adding count is needed because % keeps the sign of a negative index.
    return click(*choices[static_cast<size_t>(((index % count) + count) % count)]);
}

bool PlayDriver::typeInto(const std::string& screenName, const std::string& path,
                          const std::string& text) {
    if (!click(screenName, path)) return false;
    type(text);
    return !failed();
}

void PlayDriver::type(const std::string& text) {
    engine::inject::text(text);
    frame();
}

// Down and up go into separate frames, so that the game can see the key held in one and released
// in the next.
void PlayDriver::press(engine::KeyCode key) {
    engine::inject::key(key, true);
    frame();
    engine::inject::key(key, false);
    frame();
}

void PlayDriver::connectPad() {
    if (padConnected_) return;
    padConnected_ = true;
    engine::inject::padConnected("Play-through pad", 0);
    frame();
}

void PlayDriver::pressPad(engine::PadButton button) {
    connectPad();
    engine::inject::padButton(button, true, 0);
    frame();
    engine::inject::padButton(button, false, 0);
    frame();
}

void PlayDriver::holdPadAxis(engine::PadAxis axis, float value, int count) {
    connectPad();
    engine::inject::padAxis(axis, value, 0);
    frames(count);
    // frames() may stop early on a failure, but the axis is still put back to 0, or the stick
    // would stay tilted.
    engine::inject::padAxis(axis, 0, 0);
    frame();
}

GameObject* PlayDriver::focused() {
    auto* events = engine::ui::EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
}

bool PlayDriver::padPress(const std::string& screenName, const std::string& path) {
    if (failed()) return false;
    GameObject* target = find(screenName, path);
    if (!target) return fail("no '" + path + "' on " + screenName + " to reach with the pad");
    // The first press of a pad gives it the focus; then the D-pad walks towards the target,
    // the way that leads there most directly first, the others when that one moves nothing or
    // was already taken from there (so a walk that goes round in a circle leaves it).
    connectPad();
    using engine::PadButton;
    // Keyed by widget and direction together, so a direction used up on one widget is still fresh
    // on another.
    std::set<std::pair<GameObject*, PadButton>> taken;
    std::string walked;
    // Each pass is one move of the focus, and the walk is given up after 40. The first 12 places
    // go into the failure message.
    for (int move = 0; move < 40 && focused() != target; ++move) {
        GameObject* from = focused();
        if (move < 12) walked += " " + nameOf(from);
        // With no focus yet there is no place to measure from, so a single press down is sent to
        // wake it.
        std::vector<PadButton> ways{PadButton::DPadDown};
        if (from) {
            // Pixel y grows downwards, so a positive dy means down. For a target 300 to the right
            // and 50 higher the order is right, up, down, left: the longer axis first, and the way
            // straight back last.
            const Vec2 a = centreOf(*from), b = centreOf(*target);
            const float dx = b.x - a.x, dy = b.y - a.y;
            const PadButton across = dx > 0 ? PadButton::DPadRight : PadButton::DPadLeft;
            const PadButton along = dy > 0 ? PadButton::DPadDown : PadButton::DPadUp;
            const PadButton back = dx > 0 ? PadButton::DPadLeft : PadButton::DPadRight;
            const PadButton up = dy > 0 ? PadButton::DPadUp : PadButton::DPadDown;
            ways = std::abs(dx) > std::abs(dy) ? std::vector{across, along, up, back}
                                               : std::vector{along, across, back, up};
        }
        // Ways already taken from here go last.
        std::stable_partition(ways.begin(), ways.end(), [&](PadButton way) {
            return !taken.count({from, way});
        });
        bool moved = false;
        for (PadButton way : ways) {
            taken.insert({from, way});
            pressPad(way);
            frames(2);
            if (!from || focused() != from) {
                moved = true;
                break;
            }
        }
        if (!moved)
            return fail("the pad's D-pad does not move the focus from " + nameOf(from) +
                        " towards " + path);
    }
    if (focused() != target)
        return fail("the pad's focus never reaches " + path + "; it went" + walked);
    pressPad(engine::PadButton::A);
    return !failed();
}

bool PlayDriver::clickInWorld(GameObject& object) {
    // Aims at the object's own origin, which need not be its middle; pass a point to aim
    // elsewhere.
    return clickInWorld(object, object.transform().position());
}

// Asks in turn what could stop a press: the point is in view, no widget lies over it, something of
// the object is drawn there, and the collider the ray hits is the object's. reachableInWorld makes
// the same tests without failing, so a change here belongs there too.
bool PlayDriver::clickInWorld(GameObject& object, const engine::Vec3& point) {
    if (failed()) return false;
    engine::Camera* camera = base::port<input::InputCameraPort>().ActiveCamera();
    if (!camera) return fail("no active camera to click " + nameOf(&object) + " through");
    const engine::Vec3 viewport = camera->WorldToViewportPoint(point);
    if (viewport.z <= 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1)
        return fail(nameOf(&object) + " is not in the camera's view");
    const Vec2 at{viewport.x * camera->pixelWidth(), (1 - viewport.y) * camera->pixelHeight()};
    if (GameObject* widget = hitAt(at); widget && !handsPressTo(widget, object))
        return fail(nameOf(&object) + " is covered on screen by the widget " + nameOf(widget));
    if (!drawnAt(object, at))
        return fail("nothing of " + nameOf(&ownerOf(object)) + " is drawn at (" +
                    std::to_string(int(at.x)) + ", " + std::to_string(int(at.y)) +
                    "): a click box alone is not pressed");
    const auto hit =
        engine::Physics::Raycast(camera->ScreenPointToRay(at), input::InputManager::kClickDistance);
    if (!hit || !isWithin(&hit->collider->gameObject(), object))
        return fail("the camera's ray at " + nameOf(&object) + " hits " +
                    (hit ? nameOf(&hit->collider->gameObject()) : std::string("nothing")));
    pressAt(at);
    return !failed();
}

void PlayDriver::letTheCameraSettle() {
    auto pose = [] {
        engine::Camera* camera = base::port<input::InputCameraPort>().ActiveCamera();
        // With no camera both poses are zero, so the wait ends after one frame.
        if (!camera) return std::pair<engine::Vec3, engine::Vec3>{};
        const engine::Transform& at = camera->transform();
        return std::pair{at.position(), at.forward()};
    };
    // A player waits for a gliding view to stop before aiming at something in it.
    for (int frame = 0; frame < 240; ++frame) {
        const auto before = pose();
        this->frame();
        const auto after = pose();
        if (engine::Vec3::distance(before.first, after.first) < 1e-4f &&
            engine::Vec3::distance(before.second, after.second) < 1e-5f)
            return;
    }
}

bool PlayDriver::drawnAt(const GameObject& object, Vec2 pixel) {
    engine::Camera* camera = base::port<input::InputCameraPort>().ActiveCamera();
    if (!camera) return false;
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= static_cast<float>(camera->pixelWidth()) ||
        pixel.y >= static_cast<float>(camera->pixelHeight()))
        return false;
    // Searches from the owner, since a click box may sit on a child that has nothing to draw.
    for (const engine::Renderer* renderer :
         ownerOf(object).getComponentsInChildren<engine::Renderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const auto mesh = renderer->drawnMesh();
        if (!mesh || mesh->vertices.empty()) continue;
        const engine::Bounds bounds = renderer->worldBounds();
        if (!camera->sees(bounds, renderer->gameObject().layer)) continue;
        // Looks at the rectangle around each renderer's bounds, not at the mesh itself, so a pixel
        // beside a thin shape but inside its box counts as drawn.
        const auto rect = onScreen(*camera, bounds);
        if (rect && pixel.x >= rect->first.x && pixel.x <= rect->second.x &&
            pixel.y >= rect->first.y && pixel.y <= rect->second.y)
            return true;
    }
    return false;
}

bool PlayDriver::reachableInWorld(GameObject& object, const engine::Vec3& point) const {
    engine::Camera* camera = base::port<input::InputCameraPort>().ActiveCamera();
    if (!camera) return false;
    const engine::Vec3 viewport = camera->WorldToViewportPoint(point);
    if (viewport.z <= 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1)
        return false;
    const Vec2 at{viewport.x * camera->pixelWidth(), (1 - viewport.y) * camera->pixelHeight()};
    if (GameObject* widget = hitAt(at); widget && !handsPressTo(widget, object)) return false;
    if (!drawnAt(object, at)) return false;
    const auto hit =
        engine::Physics::Raycast(camera->ScreenPointToRay(at), input::InputManager::kClickDistance);
    return hit && isWithin(&hit->collider->gameObject(), object);
}

bool PlayDriver::hover(const std::string& screenName, const std::string& path) {
    if (failed()) return false;
    GameObject* widget = find(screenName, path);
    if (!widget)
        return fail("no '" + path + "' on " + (screenName.empty() ? "any screen" : screenName));
    const std::optional<Vec2> point = pressPointOf(*widget);
    if (!point) return fail(nameOf(widget) + " is covered on screen");
    movePointerTo(*point);
    return !failed();
}

void PlayDriver::movePointerTo(Vec2 pixel) {
    engine::inject::mouseMove(pixel);
    frame();
    frame();
}

// Three frames in all: the pointer arrives, the button goes down, the button comes up. Arriving
// first lets the game see the pointer over the widget before the press.
void PlayDriver::pressAt(Vec2 at) {
    engine::inject::mouseMove(at);
    frame();
    engine::inject::mouseButton(0, true);
    frame();
    engine::inject::mouseButton(0, false);
    frame();
}

void PlayDriver::drag(Vec2 from, Vec2 to, int steps) {
    engine::inject::mouseMove(from);
    frame();
    engine::inject::mouseButton(0, true);
    frame();
    for (int i = 1; i <= steps; ++i) {
        // The last step lands on the goal: with 4 steps from x 100 to 200 the pointer visits 125,
        // 150, 175 and 200. With steps of 0 the button goes down and up without any movement.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::inject::mouseMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        frame();
    }
    engine::inject::mouseButton(0, false);
    frame();
}

void PlayDriver::scroll(Vec2 at, float amount) {
    engine::inject::mouseMove(at);
    frame();
    engine::inject::scroll({0, amount});
    frame();
}

namespace {

bool houseShowsAt(Vec2 at) {
    GameObject* widget = PlayDriver::hitAt(at);
    return !widget || isTutorialLayer(widget);
}

}  // namespace

std::optional<Vec2> PlayDriver::houseShownNear(Vec2 at) const {
    // A player takes hold of the house where it shows: the nearest free place around the aim.
    if (houseShowsAt(at)) return at;
    // Tries rings at 40, 80 and so on to 240 pixels, the four sides before the corners. A corner
    // offset has the radius on both axes, so it lies about 1.4 times as far out.
    for (float radius = 40; radius <= 240; radius += 40)
        for (Vec2 offset : {Vec2{0, -radius}, Vec2{0, radius}, Vec2{-radius, 0}, Vec2{radius, 0},
                            Vec2{-radius, -radius}, Vec2{radius, -radius}, Vec2{-radius, radius},
                            Vec2{radius, radius}}) {
            const Vec2 place{at.x + offset.x, at.y + offset.y};
            if (houseShowsAt(place)) return place;
        }
    return std::nullopt;
}

bool PlayDriver::dragAcrossTheHouse(Vec2 from, Vec2 to) {
    if (failed()) return false;
    const std::optional<Vec2> grab = houseShownNear(from);
    if (!grab)
        return fail("the house is covered at (" + std::to_string(int(from.x)) + ", " +
                    std::to_string(int(from.y)) + ") and around it, by the widget " +
                    nameOf(hitAt(from)));
    // The end moves with the start, so the drag keeps its length and direction: from (100, 100) to
    // (300, 100), taken hold of at (100, 60), it ends at (300, 60).
    drag(*grab, {to.x + grab->x - from.x, to.y + grab->y - from.y});
    return !failed();
}

bool PlayDriver::scrollOverTheHouse(Vec2 at, float amount) {
    if (failed()) return false;
    const std::optional<Vec2> place = houseShownNear(at);
    if (!place)
        return fail("the house is covered at (" + std::to_string(int(at.x)) + ", " +
                    std::to_string(int(at.y)) + ") and around it, by the widget " +
                    nameOf(hitAt(at)));
    scroll(*place, amount);
    return !failed();
}

// Tests before each frame and once more after the last, so a budget of 0 still gets one test and
// an event in the final frame counts. A failure during the wait, such as a stopped clock, ends it
// with false and keeps its own message.
bool PlayDriver::waitUntil(const std::string& what, const std::function<bool()>& done, int budget) {
    for (int i = 0; i < budget && !failed(); ++i) {
        if (done()) return true;
        frame();
    }
    if (failed()) return false;
    if (done()) return true;
    return fail("waited " + std::to_string(budget) + " frames for " + what);
}

std::vector<GameObject*> PlayDriver::shownRootCanvases() {
    return rootCanvasesTopFirst();
}

std::vector<std::string> PlayDriver::openScreens() {
    std::vector<std::string> out;
    if (ui::GameMode_GUIManager* manager = guiManager())
        for (ui::GUIType type : manager->LoadedScreensOrder())
            if (manager->IsScreenOpen(type)) out.push_back(enumName(type));
    for (GameObject* root : rootCanvasesTopFirst()) {
        const std::string& name = root->name();
        // Screens the manager knows are already listed above by the names of their types, so
        // canvases with the screen prefix are left out here and do not appear twice.
        if (name.rfind(kScreenCanvasPrefix, 0) == 0) continue;
        out.push_back(name);
    }
    return out;
}

// Empty without a game mode or while its player is not the club's controller, so a non-empty
// result also means that the club's flow has a state.
std::string PlayDriver::flowState() {
    core::GameMode_Base* mode = core::GM::Get();
    auto* player = mode ? dynamic_cast<club::PlayerControllerCEO*>(mode->Player()) : nullptr;
    return player ? player->CurrentStateName() : "";
}

std::string PlayDriver::clock() {
    core::ScheduleManager* schedule = core::ScheduleManager::Instance.get();
    return schedule ? schedule->CurrentDate().toString() : "none";
}

std::vector<std::string> PlayDriver::controlsOf(const std::string& screenName) const {
    std::vector<std::string> out;
    GameObject* root = screen(screenName);
    if (!root) return out;
    for (auto* control : root->getComponentsInChildren<engine::ui::Selectable>(false))
        if (control->isInteractable()) {
            // Looks at the centre only, while pressPointOf also tries the parts, so a control
            // marked as covered here may still be pressable.
            GameObject* hit = hitAt(centreOf(control->gameObject()));
            out.push_back(
                control->gameObject().name() +
                (isWithin(hit, control->gameObject()) ? "" : " (covered by " + nameOf(hit) + ")"));
        }
    return out;
}

// fail() calls this with the game in whatever state it has reached, so the scene, clock, story and
// focus are tested for null and left out or shown as none or nothing.
std::string PlayDriver::describe() const {
    std::ostringstream out;
    out << "  after " << frames_ << " frames; scene "
        << (engine::Runtime::get().activeScene() ? engine::Runtime::get().activeScene()->name()
                                                 : "none")
        << ", flow state '" << flowState() << "', clock " << clock() << "\n  open screens:";
    const std::vector<std::string> screens = openScreens();
    for (const std::string& name : screens)
        out << " " << name;
    if (core::ScheduleManager* clock = core::ScheduleManager::Instance.get())
        out << "\n  clock: counting " << clock->IsCOuntingTime() << ", story counting "
            << clock->isCeoHistoryCountingTime() << ", paused " << clock->IsGamePaused()
            << ", advancing " << clock->hasToIncrementDate() << ", speed x"
            << clock->getTimeMultiplier();
    if (club::GameMode_CEOHistory* story = club::GameMode_CEOHistory::Get()) {
        out << "\n  missions:";
        for (const auto& mission : story->activeMissions)
            if (!mission->missionProgress->completed) out << " " << mission->missionDef->id.str();
        out << (story->checkingMissions ? "" : " (not counted)") << "; tutorial "
            << enumName(club::CEOTutorialManager::currentTutorial);
    }
    auto* events = engine::ui::EventSystem::current();
    out << "\n  focus: " << nameOf(events ? events->currentSelectedGameObject() : nullptr);
    if (ui::ConsoleUIManager* console = ui::ConsoleUIManager::existing();
        console && console->IsThereAnyActiveConsoleUI())
        out << "\n  pad screens: " << console->ActiveConsoleUICount() << ", on top "
            << nameOf(console->GetCurrentConsoleUI());
    const std::vector<GameObject*> roots = rootCanvasesTopFirst();
    // Only the top two canvases are listed, so the controls of a screen lying deeper do not appear
    // in the report.
    for (size_t i = 0; i < roots.size() && i < 2; ++i) {
        out << "\n  controls of " << roots[i]->name() << ":";
        for (const std::string& control : controlsOf(roots[i]->name()))
            out << " [" << control << "]";
    }
    return out.str();
}

// A missing widget and one without a text component both give an empty string, the same as an
// empty text; use find() to tell a missing widget apart.
std::string textAt(const PlayDriver& driver, const std::string& screen, const std::string& path) {
    engine::GameObject* shown = driver.find(screen, path);
    auto* text = shown ? shown->getComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : std::string();
}

}  // namespace play_through
