/*
 * Turns a table of small player steps into a run of the game. The factories return closures that
 * hold their own arguments and do nothing until called with a driver: an Action acts on the game,
 * a Condition only asks about it. play takes the steps in order, runs each action, waits on its
 * condition, then reads the log lines that came in meanwhile. The driver's failure state links
 * these parts: a failure set during a step ends the run unless the step names a known fault.
 */
#include "play_through/harness/play_steps.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace play_through {

Action nothing() {
    return [](PlayDriver&) { return true; };
}

bool pressIfPressable(PlayDriver& driver, const std::string& screen, const std::string& path) {
    if (!driver.pressable(screen, path)) return false;
    driver.click(screen, path);
    driver.frames(3);
    return true;
}

bool pressTheFirstPressable(PlayDriver& driver,
                            std::span<const std::pair<const char*, const char*>> presses) {
    // Stops at the first press, since that press may change what the later pairs would find. At
    // most one control is pressed a call, so the order of the pairs is their priority.
    for (const auto& [screen, path] : presses)
        if (pressIfPressable(driver, screen, path)) return true;
    return false;
}

Action clickOn(std::string screen, std::string path) {
    // The strings are moved into the closure because a step runs long after the table that named
    // it was built.
    return [screen = std::move(screen), path = std::move(path)](PlayDriver& driver) {
        return driver.click(screen, path);
    };
}

Action hoverOn(std::string screen, std::string path) {
    return [screen = std::move(screen), path = std::move(path)](PlayDriver& driver) {
        return driver.hover(screen, path);
    };
}

Action movePointerTo(engine::ui::Vec2 pixel) {
    return [pixel](PlayDriver& driver) {
        driver.movePointerTo(pixel);
        return true;
    };
}

Action typeInto(std::string screen, std::string path, std::string text) {
    return [screen = std::move(screen), path = std::move(path), text = std::move(text)](
               PlayDriver& driver) { return driver.typeInto(screen, path, text); };
}

Action choose(std::string screen, std::string container, int index, std::vector<std::string> skip) {
    return [screen = std::move(screen), container = std::move(container), index,
            skip = std::move(skip)](PlayDriver& driver) {
        return driver.clickChoice(screen, container, index, skip);
    };
}

Action pressKey(engine::KeyCode key) {
    return [key](PlayDriver& driver) {
        driver.press(key);
        // The outcome of the key press is read from the driver's failure state, so a failure still
        // standing from before also gives false.
        return !driver.failed();
    };
}

Action padOn(std::string screen, std::string path) {
    return [screen = std::move(screen), path = std::move(path)](PlayDriver& driver) {
        return driver.padPress(screen, path);
    };
}

Action wait(int frames) {
    return [frames](PlayDriver& driver) {
        driver.frames(frames);
        return !driver.failed();
    };
}

Action inOrder(std::vector<Action> actions) {
    return [actions = std::move(actions)](PlayDriver& driver) {
        // The first action that returns false ends the sequence and the later ones are not run. An
        // empty list succeeds.
        for (const Action& action : actions)
            if (!action(driver)) return false;
        return true;
    };
}

Condition always() {
    return [](const PlayDriver&) { return true; };
}

Condition sceneIs(std::string scene) {
    return [scene = std::move(scene)](const PlayDriver&) {
        // Looked up on each call, as the active scene changes while a step waits. With no active
        // scene the condition does not hold.
        engine::Scene* active = engine::Runtime::get().activeScene();
        return active && active->name() == scene;
    };
}

Condition flowStateIs(std::string state) {
    return
        [state = std::move(state)](const PlayDriver&) { return PlayDriver::flowState() == state; };
}

Condition screenOpen(std::string screen) {
    return [screen = std::move(screen)](const PlayDriver& driver) {
        return driver.screen(screen) != nullptr;
    };
}

Condition screenClosed(std::string screen) {
    return [screen = std::move(screen)](const PlayDriver& driver) {
        return driver.screen(screen) == nullptr;
    };
}

Condition canPress(std::string screen, std::string path) {
    return [screen = std::move(screen), path = std::move(path)](const PlayDriver& driver) {
        return driver.pressable(screen, path);
    };
}

Condition shown(std::string screen, std::string path) {
    return [screen = std::move(screen), path = std::move(path)](const PlayDriver& driver) {
        return driver.shows(screen, path);
    };
}

Condition says(std::string screen, std::string part) {
    return [screen = std::move(screen), part = std::move(part)](const PlayDriver& driver) {
        return driver.textsOf(screen).find(part) != std::string::npos;
    };
}

Condition hidden(std::string screen, std::string path) {
    return [screen = std::move(screen), path = std::move(path)](const PlayDriver& driver) {
        return !driver.shows(screen, path);
    };
}

Condition cannotPress(std::string screen, std::string path) {
    return [screen = std::move(screen), path = std::move(path)](const PlayDriver& driver) {
        // Both halves are needed: a widget that is not shown cannot be pressed either, and that
        // must not pass for a locked one.
        return driver.shows(screen, path) && !driver.pressable(screen, path);
    };
}

Condition allOf(std::vector<Condition> conditions) {
    return [conditions = std::move(conditions)](const PlayDriver& driver) {
        for (const Condition& condition : conditions)
            if (!condition(driver)) return false;
        return true;
    };
}

Outcome play(PlayDriver& driver, const std::vector<Step>& steps, const engine::LogCapture& log,
             const std::function<bool(const std::string&)>& tolerated,
             const std::function<void(size_t index, const Step&)>& afterEach) {
    Outcome outcome;
    size_t linesSeen = 0;
    for (size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        // Asked before the blocking fault, so a blocked step whose case does not hold is passed
        // over instead of ending the run. A passed step is neither listed as done nor told to
        // afterEach.
        if (step.onlyWhile && !step.onlyWhile(driver)) continue;
        if (!step.blockedBy.empty()) {
            outcome.blockedAt = step.name;
            outcome.blockedBy = step.blockedBy;
            return outcome;
        }
        driver.setStep(step.name);
        // The action's bool is not read here: only a failure set on the driver counts against the
        // step.
        if (step.act) step.act(driver);
        if (step.until && !driver.failed())
            driver.waitUntil(
                "the step's condition", [&] { return step.until(driver); }, step.budget);
        // Cleared before the log is read, so a known fault excuses the action and the wait but not
        // an untolerated error line. The step still ends up in done.
        if (driver.failed() && !step.knownFault.empty()) {
            outcome.openFaults.push_back(step.name + ": " + step.knownFault);
            driver.clearFailure();
        }
        std::string untolerated;
        for (; linesSeen < log.lines().size(); ++linesSeen) {
            const auto& line = log.lines()[linesSeen];
            if (line.level != engine::LogLevel::Error) continue;
            outcome.errorLines.push_back(step.name + ": " + line.text);
            // Only the first untolerated line is kept for the failure, while the loop goes on to
            // record the rest. Without a tolerated function no error is accepted.
            if (untolerated.empty() && !(tolerated && tolerated(line.text)))
                untolerated = line.text;
        }
        if (!untolerated.empty()) driver.fail("the error line \"" + untolerated + "\"");
        if (driver.failed()) {
            outcome.failure = driver.failure();
            return outcome;
        }
        outcome.done.push_back(step.name);
        // The index is the step's place in the table, so it runs ahead of the count in done once a
        // step has been passed over.
        if (afterEach) afterEach(index, step);
    }
    return outcome;
}

}  // namespace play_through
