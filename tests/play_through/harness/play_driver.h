#pragma once

// A player's hands on the running game: it finds a widget by its object name in the open
// canvases, checks that the event system's ray cast would hit it at its centre on screen, and
// presses it there with injected pointer events; it presses keys, types text, and clicks house
// objects at their point on screen through the camera's ray. It never calls the game's
// operations; it only reads the game to find what to press and to see what happened.
//
// Every frame it also watches the game clock: standing still for longer than two game hours
// of real time while the house's flow state should run it (and no blocking mission holds it) is a
// fault.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/input_types.h"
#include "engine/ui/geometry.h"

namespace engine {
class GameObject;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace vantaro {
class GameSession;
}

namespace play_through {

class PlayDriver {
  public:
    // Steps `session`'s frames; with none, the runtime's own.
    explicit PlayDriver(vantaro::GameSession* session = nullptr);

    // One frame, then the clock watch.
    void frame();
    // Runs each frame in place of the plain call: the hook calls `step` once (a benchmark that
    // times and draws the frames). None: the frames run plainly.
    using FrameHook = std::function<void(const std::function<void()>& step)>;
    void setFrameHook(FrameHook hook) { frameHook_ = std::move(hook); }
    // Called after every frame (a log of the screens shown).
    void setAfterFrame(std::function<void()> watch) { afterFrame_ = std::move(watch); }
    void frames(int count);
    int framesRun() const { return frames_; }

    // --- Faults: the first one is kept and every action after it does nothing ---
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // Records a fault with what is on screen; false, for `return driver.fail(...)`.
    bool fail(const std::string& why);
    // Forgets the fault (a known fault noted, the play goes on).
    void clearFailure() { failure_.clear(); }

    // --- Finding ---
    // The active object at `path` ("Panel/Accept Button": each name an object below the one
    // before, not necessarily a child) on the open screen `screen`: a root canvas named so, or
    // "GUI_Canvas_" + `screen` (a screen type's canvas). An empty screen searches every open
    // canvas, topmost first. None when it is not there.
    engine::GameObject* find(const std::string& screen, const std::string& path) const;
    // The root canvas of an open screen, none when it is not open.
    engine::GameObject* screen(const std::string& screen) const;
    bool shows(const std::string& screen, const std::string& path) const {
        return find(screen, path) != nullptr;
    }
    // Whether the widget is there, interactable, and on top at its centre.
    bool pressable(const std::string& screen, const std::string& path) const;
    // Every text shown on the open screen, one a line.
    std::string textsOf(const std::string& screen) const;
    // The centre of an object on screen in pixels (origin top-left).
    static engine::ui::Vec2 centreOf(engine::GameObject& object);
    // Where a player presses the widget: the centre of its rectangle when the event system's
    // ray cast reaches the widget there, else the centre of the first of its graphics that the
    // ray cast reaches (a toggle's box beside its label); none when nothing of it is on top.
    static std::optional<engine::ui::Vec2> pressPointOf(engine::GameObject& widget);
    // The object a press at that pixel would reach, as the event system's ray cast finds it.
    static engine::GameObject* hitAt(engine::ui::Vec2 pixel);

    // --- A player's actions (false, with the fault recorded, when they cannot be done) ---
    // Moves the pointer to the widget, presses and releases it, a frame each; first checks that
    // the widget is there, interactable and the one under the pointer.
    bool click(const std::string& screen, const std::string& path);
    bool click(engine::GameObject& widget);
    // The pointer moved onto the widget where it shows, nothing pressed (a player reading what
    // a control says when the pointer rests on it); a fault when the widget is not there or
    // covered. A disabled control may be hovered.
    bool hover(const std::string& screen, const std::string& path);
    // The pointer moved to that pixel, nothing pressed.
    void movePointerTo(engine::ui::Vec2 pixel);
    // The pointer moved onto the widget, its button held down while `frames` frames pass (or
    // until `enough` holds, checked every frame), then let go over it; a fault when the widget
    // is covered.
    bool holdDown(engine::GameObject& widget, int frames, const std::function<bool()>& enough = {});
    // Clicks the `index`-th control (counted round) that can be pressed inside `container`, in
    // the tree's order; the names in `skip` are passed over.
    bool clickChoice(const std::string& screen, const std::string& container, int index,
                     const std::vector<std::string>& skip = {});
    // Clicks the widget, then types the text into it.
    bool typeInto(const std::string& screen, const std::string& path, const std::string& text);
    void type(const std::string& text);
    void press(engine::KeyCode key);
    // --- The pad (one connected at index 0 on first use) ---
    // A pad button pressed and released, a frame each.
    void pressPad(engine::PadButton button);
    // A stick or trigger held at `value` for `frames` frames, then let go.
    void holdPadAxis(engine::PadAxis axis, float value, int frames);
    // The focus walked onto the widget with the D-pad, one press towards it at a time, then
    // A pressed on it; false (a fault) when the focus cannot reach it.
    bool padPress(const std::string& screen, const std::string& path);
    // The object the keyboard and pad act on now; none.
    static engine::GameObject* focused();
    // A left click at the point of a house object on screen; checks that the person or prop is
    // drawn there, that the camera's ray through that pixel hits the object (or something below
    // it) and that no widget covers it.
    bool clickInWorld(engine::GameObject& object);
    bool clickInWorld(engine::GameObject& object, const engine::Vec3& point);
    // Steps frames until the world camera stops moving (a few seconds at most).
    void letTheCameraSettle();
    // Whether something of the person or prop the object belongs to is drawn at that pixel of
    // the window: an active, enabled renderer with a mesh, seen by the camera, whose box on
    // screen holds the pixel.
    static bool drawnAt(const engine::GameObject& object, engine::ui::Vec2 pixel);
    // Whether a press at the point would reach the object: in view, drawn there, its ray on the
    // object and no widget over it but one that hands presses to it.
    bool reachableInWorld(engine::GameObject& object, const engine::Vec3& point) const;
    // A drag with the left button from one pixel to another over `steps` frames.
    void drag(engine::ui::Vec2 from, engine::ui::Vec2 to, int steps = 10);
    void scroll(engine::ui::Vec2 at, float amount);
    // A drag and a wheel turn over the house itself: false (a fault) when a widget other than
    // the tutorial's backdrop and tips covers the place where the pointer goes down.
    // A covered aim moves to the nearest place where the house shows (a few hundred pixels at
    // most), as a player grabs the house beside a label.
    bool dragAcrossTheHouse(engine::ui::Vec2 from, engine::ui::Vec2 to);
    std::optional<engine::ui::Vec2> houseShownNear(engine::ui::Vec2 at) const;
    bool scrollOverTheHouse(engine::ui::Vec2 at, float amount);

    // --- Waiting ---
    // Steps frames until `done` holds; false (a fault naming `what`) when it does not within
    // `budget` frames.
    bool waitUntil(const std::string& what, const std::function<bool()>& done, int budget = 600);

    // --- Reading the game (for the checks and the fault messages) ---
    // The open screens: the screen types the screen manager has open, then the other root
    // canvases shown.
    static std::vector<std::string> openScreens();
    // The root canvases shown now, topmost first.
    static std::vector<engine::GameObject*> shownRootCanvases();
    // The player controller's flow state; empty without one.
    static std::string flowState();
    // The game clock's date, "none" without a clock.
    static std::string clock();
    // What is on screen: open screens, flow state, clock, the focused object and the
    // interactable widgets of the topmost screen.
    std::string describe() const;
    // The controls inside an object that can be pressed now, in the tree's order.
    static std::vector<engine::GameObject*> pressableControlsIn(engine::GameObject& container);
    // The names of the active, interactable selectables of a screen, in reading order.
    std::vector<std::string> controlsOf(const std::string& screen) const;

    // The step name the fault messages name.
    void setStep(std::string step) { step_ = std::move(step); }
    const std::string& step() const { return step_; }

  private:
    // The pointer moved to `at`, pressed and released, a frame each.
    void pressAt(engine::ui::Vec2 at);
    void connectPad();
    void watchClock();

    vantaro::GameSession* session_;
    int frames_ = 0;
    // Every canvas, active or not, as of the runtime's contents version `canvasesSeenAt_`: the
    // checks read screens many times a frame, and a scan of every object each time costs more
    // than the game's frame.
    mutable std::vector<engine::Ref<engine::ui::Canvas>> canvases_;
    mutable uint64_t canvasesSeenAt_ = 0;
    std::string failure_;
    std::string step_;
    FrameHook frameHook_;
    std::function<void()> afterFrame_;
    bool padConnected_ = false;
    // The clock watch: the game time last seen moving and the real seconds since.
    float lastGameTime_ = -1;
    float stillSeconds_ = 0;
};

// The text a label of the screen shows, as the player reads it; empty when there is none.
std::string textAt(const PlayDriver& driver, const std::string& screen, const std::string& path);

}  // namespace play_through
