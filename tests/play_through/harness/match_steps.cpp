#include "play_through/harness/match_steps.h"

#include <cstdlib>
#include <iostream>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/selectable.h"
#include "ui/club/match/simulator/match_round_view.h"

namespace play_through {

namespace {

constexpr const char* kPrematch = "CEO_PREMATCH_INFO";
constexpr const char* kWalkThrough = "CEO_TUTORIAL_MATCH";
constexpr const char* kDraft = "CEO_MATCH_BANS";
constexpr const char* kLive = "CEO_MATCH_SIMULATOR";
constexpr const char* kResult = "CEO_MATCH_RESULT";
constexpr const char* kLaneFocus = "_ui_common_lane_mid_short Focus";
// A best-of-three at the slowest speed fits in this many frames.
constexpr int kMatchFrames = 60000;
// Whether the matches after the first, which open with the hero draft, are watched too; not
// under the address sanitizer, where a month of watched drafts outlasts the run's time limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kWatchDrafts = false;
#else
constexpr bool kWatchDrafts = true;
#endif
// The club bans three heroes and picks five; a press that lands as its turn changes is pressed
// again, up to this many times in a draft.
constexpr int kClubDraftTurns = 8;
constexpr int kPressesAgain = 2;
// Frames a player leaves between two presses on the speed panel, and the pause held.
constexpr int kSpeedGap = 40;
constexpr int kPauseHeld = 90;

// The speed panel's button of each watched speed.
const char* buttonOf(WatchSpeed speed) {
    switch (speed) {
        case WatchSpeed::X1:
            return "x1";
        case WatchSpeed::X3:
            return "x3";
        case WatchSpeed::Fast:
            return "Fast/Button";
    }
    return "x1";
}

// The speed panel as a player tries it in a match's first round (paused, played again, then
// the match's speed), and in the later rounds, which may start again at x1.
std::vector<std::string> speedPresses(WatchSpeed speed, int round) {
    if (round == 0) return {"Pause/Button", "Play/Button", buttonOf(speed)};
    return {buttonOf(speed)};
}

// How fast the shown round moves: its turn speed times the clock's.
float paceOfTheRound() {
    for (auto* view :
         engine::Runtime::get().findObjectsOfType<ui::UICEOMatchSimulatorExtendedSet>())
        if (view->gameObject().activeInHierarchy())
            return static_cast<float>(view->currentSpeed) * engine::Time::timeScale();
    return 0;
}

struct Watch {
    int walkThroughPresses = 0;
    int draftChoices = 0;
    size_t heroLook = 0;
    int rounds = 0;
    size_t speedsPressed = 0;
    int nextSpeedAt = 0;
    bool commanded = false;
    bool resultSeen = false;
    WatchSpeed speed = WatchSpeed::Fast;
    // The pace the first round moved at once its speeds were pressed.
    float pace = 0;
};

// Presses the first control of that name on the screen that can be pressed now (the score's
// Next shows over the screen's own, which stays covered).
bool pressOne(PlayDriver& driver, const char* screen, const std::string& name) {
    engine::GameObject* root = driver.screen(screen);
    if (!root) return false;
    for (auto* control : root->getComponentsInChildren<engine::ui::Selectable>(false)) {
        engine::GameObject& object = control->gameObject();
        if (object.name() == name && control->isInteractable() &&
            PlayDriver::pressPointOf(object)) {
            driver.click(object);
            driver.frames(3);
            return true;
        }
    }
    return false;
}

// The walk-through's Next, its speech's Continue and at the end its Finish; never Skip.
bool readTheWalkThrough(PlayDriver& driver, Watch& watch) {
    if (!driver.screen(kWalkThrough)) return false;
    for (const char* button : {"Next", "Continue", "Finish"})
        if (driver.pressable(kWalkThrough, button)) {
            driver.click(kWalkThrough, button);
            ++watch.walkThroughPresses;
            driver.frames(3);
            return true;
        }
    return false;
}

// On the club's turn a hero of the grid is pressed, a different one each turn. Only the heroes
// open to a choice are looked at (the grid is locked on the rival's turns), one a frame: a hero
// under the preview that a press opens waits for the next look.
bool chooseAHero(PlayDriver& driver, Watch& watch) {
    engine::GameObject* grid = driver.find(kDraft, "Hero Grid");
    if (!grid) return false;
    std::vector<engine::GameObject*> open;
    for (auto* hero : grid->getComponentsInChildren<engine::ui::Selectable>(false))
        if (hero->isInteractable()) open.push_back(&hero->gameObject());
    if (open.empty()) return false;
    engine::GameObject* hero = open[watch.heroLook++ % open.size()];
    if (!PlayDriver::pressPointOf(*hero)) return false;
    driver.click(*hero);
    ++watch.draftChoices;
    watch.heroLook += 4;
    driver.frames(3);
    return true;
}

// The live match: the speed panel tried round by round, a lane command given once, and each
// round's and the score's Next pressed when they show. The skip is never pressed.
bool followTheMatch(PlayDriver& driver, Watch& watch) {
    if (!driver.screen(kLive)) return false;
    if (pressOne(driver, kLive, "Round Next")) {
        ++watch.rounds;
        watch.speedsPressed = 0;
        return true;
    }
    if (pressOne(driver, kLive, "Next Button")) return true;
    const std::vector<std::string> speeds = speedPresses(watch.speed, watch.rounds);
    if (watch.speedsPressed < speeds.size() && driver.framesRun() >= watch.nextSpeedAt &&
        driver.pressable(kLive, speeds[watch.speedsPressed])) {
        const std::string speed = speeds[watch.speedsPressed];
        driver.click(kLive, speed);
        ++watch.speedsPressed;
        watch.nextSpeedAt = driver.framesRun() + (speed == "Pause/Button" ? kPauseHeld : kSpeedGap);
        if (watch.rounds == 0 && watch.speedsPressed == speeds.size()) {
            driver.frames(1);
            watch.pace = paceOfTheRound();
        }
        return true;
    }
    if (!watch.commanded && watch.speedsPressed == speeds.size() &&
        driver.pressable(kLive, kLaneFocus)) {
        driver.click(kLive, kLaneFocus);
        watch.commanded = true;
        driver.frames(3);
        return true;
    }
    return false;
}

// The result's pages, each closed by its Next, the last by Finish.
bool readTheResult(PlayDriver& driver, Watch& watch) {
    if (!driver.screen(kResult)) return false;
    watch.resultSeen = true;
    return pressOne(driver, kResult, "Next") || pressOne(driver, kResult, "Finish");
}

}  // namespace

WatchSpeed speedOfTheWatched(int watchedBefore) {
    constexpr WatchSpeed kInTurn[] = {WatchSpeed::X1, WatchSpeed::X3, WatchSpeed::Fast};
    return kInTurn[watchedBefore % 3];
}

bool watchTheMatch(PlayDriver& driver, const Answer& answerTheRest, WatchSpeed speed,
                   float* paceSeen) {
    if (!driver.click(kPrematch, "Play")) return false;
    driver.frames(3);
    Watch watch;
    watch.speed = speed;
    const int last = driver.framesRun() + kMatchFrames;
    const bool tracing = std::getenv("VANTARO_PLAY_THROUGH_TRACE") != nullptr;
    int nextTrace = 0;
    while (!driver.failed() && driver.framesRun() < last) {
        if (tracing && driver.framesRun() >= nextTrace) {
            nextTrace = driver.framesRun() + 1500;
            std::cerr << "watching the match:\n"
                      << driver.describe() << "\n  time scale " << engine::Time::timeScale();
            for (auto* view :
                 engine::Runtime::get().findObjectsOfType<ui::UICEOMatchSimulatorExtendedSet>())
                std::cerr << "; round view at step " << view->currentStep << ", turn "
                          << view->turnsPlayed << ", speed x" << view->currentSpeed;
            std::cerr << "\n";
        }
        if (watch.resultSeen && !driver.screen(kResult)) {
            if (watch.draftChoices != 0 && (watch.draftChoices < kClubDraftTurns ||
                                            watch.draftChoices > kClubDraftTurns + kPressesAgain))
                return driver.fail("the draft took " + std::to_string(watch.draftChoices) +
                                   " choices of the club");
            if (watch.draftChoices == 0 && watch.walkThroughPresses == 0)
                return driver.fail("the match had neither a draft nor a walk-through");
            if (!watch.commanded) return driver.fail("no lane command could be given");
            if (watch.pace <= 0)
                return driver.fail(std::string("the match stood still at ") + buttonOf(speed));
            if (paceSeen) *paceSeen = watch.pace;
            return true;
        }
        if (readTheWalkThrough(driver, watch) || chooseAHero(driver, watch) ||
            followTheMatch(driver, watch) || readTheResult(driver, watch) || answerTheRest(driver))
            continue;
        driver.frames(1);
    }
    return driver.fail("the watched match did not reach the end of its result");
}

bool watchTheMatchWhenItsTurn(PlayDriver& driver, MatchDays& days, const Answer& answerTheRest) {
    if (!driver.pressable(kPrematch, "Play")) return false;
    const std::string day = PlayDriver::clock().substr(0, 10);
    if (day != days.decidedOn) {
        days.decidedOn = day;
        days.watchThisOne = days.withPlay % 2 == 0;
        ++days.withPlay;
    }
    const bool eachOne = days.watched < days.watchEachUntil;
    if (!eachOne && (!days.watchThisOne || (days.watched > 0 && !kWatchDrafts)) &&
        driver.pressable(kPrematch, "Auto Resolve"))
        return false;
    // A second pre-match on the same day is auto-resolved where it can be.
    days.watchThisOne = false;
    const bool tracing = std::getenv("VANTARO_PLAY_THROUGH_TRACE") != nullptr;
    if (tracing) std::cerr << "watching the match of " << day << "\n";
    float pace = 0;
    if (watchTheMatch(driver, answerTheRest, speedOfTheWatched(days.watched), &pace)) {
        ++days.watched;
        days.pacesSeen.insert(pace);
    }
    if (tracing) std::cerr << "matches watched: " << days.watched << "\n";
    return true;
}

}  // namespace play_through
