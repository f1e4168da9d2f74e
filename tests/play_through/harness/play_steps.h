#pragma once

// A play-through as a table of named steps: each a small action of the player and the
// condition it then waits for, within a budget of frames. A step that a known fault still
// blocks carries the fault: the play-through stops before it and says so.

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "play_through/harness/play_driver.h"

namespace engine {
class LogCapture;
}

namespace play_through {

using Action = std::function<bool(PlayDriver&)>;
using Condition = std::function<bool(const PlayDriver&)>;

struct Step {
    std::string name;
    // What the player does; none: nothing, the step only waits.
    Action act;
    // What the step then waits for; none: nothing.
    Condition until;
    int budget = 600;
    // Set while a fault of the game stops a player here: what it is.
    std::string blockedBy = {};
    // Set while a fault of the game keeps the condition from holding, though a player can go
    // on: the play-through notes the fault and goes on.
    std::string knownFault = {};
    // The case the step is played in (a visitor that only some seeds bring); when it does not
    // hold the step is passed over. With blockedBy: the case the fault stops the player in.
    // None: always.
    Condition onlyWhile = {};
};

// --- Actions ---
Action nothing();
Action clickOn(std::string screen, std::string path);
// Clicks the text field and types into it.
Action typeInto(std::string screen, std::string path, std::string text);
// Clicks the `index`-th control that can be pressed inside `container` (see clickChoice).
Action choose(std::string screen, std::string container, int index,
              std::vector<std::string> skip = {});
Action pressKey(engine::KeyCode key);
// The focus walked onto the widget with the pad's D-pad, then A pressed on it.
Action padOn(std::string screen, std::string path);
Action wait(int frames);
// The pointer rests on the widget, nothing pressed.
Action hoverOn(std::string screen, std::string path);
// The pointer moved to that pixel, nothing pressed.
Action movePointerTo(engine::ui::Vec2 pixel);
// The actions in order, each after the one before has been done.
Action inOrder(std::vector<Action> actions);

// A press on the control when a player could press it now, and three frames after it; false
// when it cannot be pressed.
bool pressIfPressable(PlayDriver& driver, const std::string& screen, const std::string& path);
// The first of the (screen, control) pairs that can be pressed now, pressed as above.
bool pressTheFirstPressable(PlayDriver& driver,
                            std::span<const std::pair<const char*, const char*>> presses);

// --- Conditions ---
Condition always();
Condition sceneIs(std::string scene);
Condition flowStateIs(std::string state);
Condition screenOpen(std::string screen);
Condition screenClosed(std::string screen);
// The widget is shown, interactable and on top at its centre.
Condition canPress(std::string screen, std::string path);
Condition allOf(std::vector<Condition> conditions);
Condition shown(std::string screen, std::string path);
// The screen shows a text holding `part`.
Condition says(std::string screen, std::string part);
// The widget is there and cannot be pressed (a chosen tab, a button waiting for its step).
Condition cannotPress(std::string screen, std::string path);
// The widget is not shown (absent or hidden).
Condition hidden(std::string screen, std::string path);

// How far a table got.
struct Outcome {
    // Steps done, in order.
    std::vector<std::string> done;
    // The step the play-through stopped before, with its blocking fault; empty when it did not.
    std::string blockedAt;
    std::string blockedBy;
    // The first fault, with what was on screen; empty when none.
    std::string failure;
    // Known faults met on the way, each with its step.
    std::vector<std::string> openFaults;
    // Error lines logged, each with the step it was logged in.
    std::vector<std::string> errorLines;
};

// Plays the steps in order until one is blocked or fails. An error line in `log` (made before
// the game started) is a fault of the step it was logged in, unless `tolerated` accepts it (it
// is still reported). `afterEach` hears every step done (a trace, a screenshot).
Outcome play(PlayDriver& driver, const std::vector<Step>& steps, const engine::LogCapture& log,
             const std::function<bool(const std::string&)>& tolerated = {},
             const std::function<void(size_t index, const Step&)>& afterEach = {});

}  // namespace play_through
