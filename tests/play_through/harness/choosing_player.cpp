#include "play_through/harness/choosing_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <utility>

#include "base/house/game_prop_base.h"
#include "base/ports/port_slot.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/house/social_npc_controller.h"
#include "club/house/task_areas.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/mission_types.h"
#include "data/catalogs/missions.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "input/input_manager.h"
#include "input/input_ports.h"
#include "play_through/harness/play_driver.h"
#include "play_through/harness/screen_names.h"
#include "ui/club/missions/ui_ceo_history_triggers.h"

namespace play_through {

namespace {

using engine::GameObject;
using engine::KeyCode;
using Objective = DB::CEOMissionObjective;

// How much likelier than an ordinary choice is the one a mission or a tip names.
constexpr double kNamedWeight = 20;
// The most a way back weighs, however long the player has been away from the house: a screen's
// own way on stays as likely.
constexpr double kMostUrge = 3;
// The least time without anything to press that is a dead end: a scene's loading and a match's
// animations show nothing to press for a while.
constexpr float kLeastStillSeconds = 60;
constexpr float kStillGameMinutes = 120;
// The longest the clock may stand where something stops it by design (a match, a screen, a
// mission waiting to be done) before the stop is a dead end of its own.
constexpr float kLongestHoldSeconds = 300;
// How much likelier the way on is once the clock has stood still half that long.
constexpr double kHeldUrge = 5;
// A player waiting for the days to pass looks up when the clock stops.
constexpr int kStoppedClockFrames = 60;
constexpr const char* kTutorialScreen = "CEO_TUTORIAL";
constexpr const char* kPauseScreen = "PAUSE";
constexpr const char* kAlertScreen = "ALERT";

// How likely a control is chosen, by the screen it is on and a part of its name: the first rule
// that fits. An empty screen fits every screen.
struct WeightRule {
    const char* screen;
    const char* namePart;
    double weight;
    // The press asks to leave the career (a confirmation follows, which is declined).
    bool leaves = false;
};

constexpr WeightRule kWeightRules[] = {
    // Leaving the game, a new career over this one and deleted saves end it for nothing.
    {"", "Quit", 0},
    {kTitleMenu, "Exit", 0},
    {"", "New Game", 0},
    {"", "Delete", 0},
    {kPauseScreen, "Exit", 0.05, true},
    // Back at the title, the career goes on: through the manager's game to its Continue.
    {kTitleMenu, "Manager Button", kNamedWeight},
    {kTitleMenu, "Continue", kNamedWeight},
    {kTitleMenu, "Options", 0.2},
    {kTitleMenu, "Load", kNamedWeight},
    // An older save loaded is the career set back.
    {"", "Load", 0.1},
    // The days run and the matches get played.
    {kHud, "Fast", 4},
    {kHud, "Play", 3},
    {"", "Auto Resolve", 3},
    {"", "Continue", 3},
    {"", "Next", 2},
};

double ruleWeight(const std::string& screen, const std::string& name, bool& leaves) {
    for (const WeightRule& rule : kWeightRules) {
        if (*rule.screen && screen != rule.screen) continue;
        if (name.find(rule.namePart) == std::string::npos) continue;
        leaves = rule.leaves;
        return rule.weight;
    }
    return 1;
}

bool isWayBack(const std::string& name) {
    for (const char* part : {"Back", "Close", "Cancel"})
        if (name.find(part) != std::string::npos) return true;
    return false;
}

// The objectives of the story's open missions.
std::set<Objective> objectivesOfOpenMissions() {
    std::set<Objective> out;
    club::GameMode_CEOHistory* story = club::GameMode_CEOHistory::Get();
    if (!story) return out;
    for (const auto& mission : story->activeMissions) {
        if (!mission || !mission->missionDef ||
            (mission->missionProgress && mission->missionProgress->completed))
            continue;
        const DB::CCeo_List_Missions& def = *mission->missionDef;
        for (const auto* type : {&def.objective_type1, &def.objective_type2, &def.objective_type3})
            if (auto objective = parseEnum<Objective>(type->str());
                objective && *objective != Objective::NONE &&
                *objective != Objective::COMPLETE_MISSION)
                out.insert(*objective);
    }
    return out;
}

bool reportsOneOf(const GameObject& control, const std::set<Objective>& objectives) {
    if (auto* button = control.getComponent<ui::UICEOHistoryButtonEvent>();
        button && objectives.count(button->objectiveTrigger))
        return true;
    auto* toggle = control.getComponent<ui::UICEOHistoryToggleEvent>();
    return toggle && objectives.count(toggle->objectiveTrigger);
}

// The rooms the missions send the team to, by the objective a press on them counts for.
template <typename Area>
engine::BoxCollider* boxOf(Area* area) {
    return area ? area->GetClickCollider() : nullptr;
}

std::vector<engine::BoxCollider*> roomsNamedBy(const std::set<Objective>& objectives) {
    std::vector<engine::BoxCollider*> out;
    club::GameMode_CEO* mode = core::GMCEO::Get();
    if (!mode) return out;
    const std::pair<Objective, engine::BoxCollider*> rooms[] = {
        {Objective::EVENT_PRESSET_SCOUTING, boxOf(mode->GetScoutingArea())},
        {Objective::EVENT_PRESSET_ANALYSIS, boxOf(mode->GetIniciativeArea())},
        {Objective::EVENT_PRESSET_REST, boxOf(mode->GetRestArea())},
        {Objective::EVENT_PRESSET_TRAINING, boxOf(mode->GetTrainingArea())},
        {Objective::EVENT_PRESSET_MARKETING, boxOf(mode->GetHypeArea())},
    };
    for (const auto& [objective, box] : rooms)
        if (box && objectives.count(objective)) out.push_back(box);
    return out;
}

std::string screenOf(GameObject& control) {
    auto* canvas = control.getComponentInParent<engine::ui::Canvas>();
    engine::ui::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root) return "?";
    std::string name = root->gameObject().name();
    constexpr std::string_view kPrefix = "GUI_Canvas_";
    if (name.rfind(kPrefix, 0) == 0) name.erase(0, kPrefix.size());
    return name;
}

// The house's free time with no menu over it.
bool inTheFreeTime(const PlayDriver& driver) {
    return PlayDriver::flowState() == "CEO_Idle" && !driver.screen(kContextMenu);
}

// The tutorial's backdrop and tips lie over the house; the camera takes drags under them.
bool tutorialLayer(const GameObject* object) {
    for (const GameObject* o = object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (o->name().rfind("GUI_CEO_Tutorial_", 0) == 0) return true;
    return false;
}

// Where the camera may be handled: the house in its free time, its middle not under a panel.
bool houseOpenToTheCamera() {
    if (PlayDriver::flowState() != "CEO_Idle") return false;
    const engine::ui::Vec2 size = engine::ui::Screen::size();
    GameObject* cover = PlayDriver::hitAt({size.x / 2, size.y / 2});
    return !cover || tutorialLayer(cover);
}

// The points of a house thing where a click may reach it: the middle of its box, then its
// inner corners.
std::vector<engine::Vec3> spotsOf(engine::Collider& collider) {
    auto* box = dynamic_cast<engine::BoxCollider*>(&collider);
    if (!box) return {collider.transform().position()};
    const engine::Vec3 c = box->center, h = box->size * 0.35f;
    std::vector<engine::Vec3> out;
    for (const engine::Vec3& spot :
         {c, engine::Vec3{c.x - h.x, c.y, c.z - h.z}, engine::Vec3{c.x + h.x, c.y, c.z - h.z},
          engine::Vec3{c.x - h.x, c.y, c.z + h.z}, engine::Vec3{c.x + h.x, c.y, c.z + h.z}})
        out.push_back(box->transform().transformPoint(spot));
    return out;
}

float stillLimitSeconds() {
    core::ScheduleManager* schedule = core::ScheduleManager::Instance.get();
    const float minutesPerSecond = schedule ? schedule->getCurrentTickTimeInMinutes() /
                                                  core::ScheduleManager::TimeToTickInSeconds
                                            : 0;
    return minutesPerSecond > 0 ? std::max(kLeastStillSeconds, kStillGameMinutes / minutesPerSecond)
                                : kLeastStillSeconds;
}

// The house's states beside its free time (which the driver watches) where the game clock runs:
// the door, the night, the team's tasks. Over them, a pause the player chose, the pause menu
// and a tutorial's panels stop it by design.
bool clockMustRun(const PlayDriver& driver) {
    static const std::set<std::string> kRunning = {"CEO_PeopleWaitingOutside", "CEO_TeamSleep",
                                                   "CEO_TeamTask", "CEO_TeamTrain"};
    const core::ScheduleManager* schedule = core::ScheduleManager::Instance.get();
    if (!schedule || schedule->IsGamePaused() || !kRunning.count(PlayDriver::flowState()))
        return false;
    for (const char* screen : {kPauseScreen, kTutorialScreen, "CEO_TUTORIAL_BLACK"})
        if (driver.screen(screen)) return false;
    return true;
}

}  // namespace

struct ChoosingPlayer::Option {
    std::string screen;
    std::string what;
    double weight = 1;
    // A press on a control or a house thing: what a dead end lacks.
    bool changesSomething = false;
    bool leaves = false;
    std::function<void()> act;
    // What a mission or a tip points at.
    bool named = false;
};

ChoosingPlayer::ChoosingPlayer(PlayDriver& driver, uint32_t seed)
    : driver_(driver), seed_(seed), random_(seed) {
    const char* trace = std::getenv("VANTARO_CHOOSER_TRACE");
    tracing_ = trace && *trace && std::string(trace) != "0";
}

int ChoosingPlayer::below(int top) {
    return std::uniform_int_distribution<int>(0, top - 1)(random_);
}

void ChoosingPlayer::letTimePass(int least, int most) {
    driver_.frames(least + below(most - least + 1));
}

void ChoosingPlayer::waitForTheDays(int least, int most) {
    const int frames = least + below(most - least + 1);
    const core::ScheduleManager* schedule = core::ScheduleManager::Instance.get();
    float seen = schedule ? schedule->GetTime() : -1;
    int stopped = 0;
    for (int frame = 0; frame < frames && !driver_.failed() && stopped < kStoppedClockFrames;
         ++frame) {
        driver_.frame();
        schedule = core::ScheduleManager::Instance.get();
        const float now = schedule ? schedule->GetTime() : -1;
        stopped = now == seen ? stopped + 1 : 0;
        seen = now;
    }
}

void ChoosingPlayer::addControls(std::vector<Option>& options) {
    const std::set<Objective> named = objectivesOfOpenMissions();
    const bool inTheHouse = inTheFreeTime(driver_);
    // With the door's banner up, the menu over whoever was pressed is read for the visit.
    const bool someoneWaits = driver_.screen(kVisitorBanner) != nullptr;
    std::set<GameObject*> seen;
    for (GameObject* root : PlayDriver::shownRootCanvases()) {
        for (GameObject* control : PlayDriver::pressableControlsIn(*root)) {
            if (!seen.insert(control).second) continue;
            Option option{screenOf(*control), control->name(), 1, true, false, {}};
            option.weight = ruleWeight(option.screen, option.what, option.leaves);
            if (option.weight <= 0) continue;
            if (option.screen == kTutorialScreen || reportsOneOf(*control, named) ||
                (someoneWaits && option.screen == kContextMenu && !isWayBack(option.what)))
                option.named = true;
            // The longer away from the house, the likelier the way back.
            else if (isWayBack(option.what) && !inTheHouse)
                option.weight = std::min(kMostUrge, 1.5 * (1 + choicesAway_ / 3.0));
            option.act = [this, control] { driver_.click(*control); };
            options.push_back(std::move(option));
        }
    }
}

void ChoosingPlayer::addHouseThings(std::vector<Option>& options) {
    const std::vector<engine::BoxCollider*> named = roomsNamedBy(objectivesOfOpenMissions());
    // The door's banner points at who waits.
    const bool someoneWaits = driver_.screen(kVisitorBanner) != nullptr;
    for (engine::Collider* collider : input::InputManager::gameObjectClicksUp.colliders()) {
        if (!collider || !collider->enabled() || !collider->gameObject().activeInHierarchy())
            continue;
        if (auto* prop = collider->gameObject().getComponentInParent<house::GamePropBase>();
            prop && !prop->AnswersAClick())
            continue;
        GameObject& thing = collider->gameObject();
        for (const engine::Vec3& spot : spotsOf(*collider)) {
            if (!driver_.reachableInWorld(thing, spot)) continue;
            const bool isNamed =
                std::find(named.begin(), named.end(), collider) != named.end() ||
                (someoneWaits && thing.getComponentInParent<house::SocialNPCController>());
            options.push_back({"house", thing.name(), 1, true, false,
                               [this, &thing, spot] { driver_.clickInWorld(thing, spot); },
                               isNamed});
            break;
        }
    }
}

namespace {

// A press would reach the box at one of its spots.
bool inSight(const PlayDriver& driver, engine::BoxCollider& box) {
    const std::vector<engine::Vec3> spots = spotsOf(box);
    return std::any_of(spots.begin(), spots.end(), [&](const engine::Vec3& spot) {
        return driver.reachableInWorld(box.gameObject(), spot);
    });
}

}  // namespace

void ChoosingPlayer::addLooksAndKeys(std::vector<Option>& options) {
    const bool inTheHouse = inTheFreeTime(driver_);
    const double awayUrge =
        inTheHouse ? 0.3 : std::min(kMostUrge / 2, 0.5 * (1 + choicesAway_ / 3.0));
    options.push_back(
        {"keys", "Escape", awayUrge, false, false, [this] { driver_.press(KeyCode::Escape); }});
    const std::pair<KeyCode, const char*> keys[] = {{KeyCode::Space, "Space"},
                                                    {KeyCode::Q, "Q"},
                                                    {KeyCode::Return, "Return"},
                                                    {KeyCode::Tab, "Tab"}};
    // Return and Space press the focused control: not one a player would never press.
    bool focusForbidden = false;
    if (GameObject* focus = driver_.focused()) {
        bool leaves = false;
        focusForbidden = ruleWeight(screenOf(*focus), focus->name(), leaves) <= 0 || leaves;
    }
    for (const auto& [key, name] : keys) {
        if (focusForbidden && (key == KeyCode::Return || key == KeyCode::Space)) continue;
        options.push_back({"keys", name, 0.2, false, false, [this, key] { driver_.press(key); }});
    }
    // Waiting: in the house's free time the days go by, elsewhere a moment passes.
    options.push_back({"time", "wait", inTheHouse ? 3.0 : 0.3, false, false, [this, inTheHouse] {
                           inTheHouse ? waitForTheDays(300, 1200) : letTimePass(30, 120);
                       }});
    if (!inTheHouse || !houseOpenToTheCamera()) return;
    const std::set<Objective> named = objectivesOfOpenMissions();
    // A room a mission names that is out of sight is looked for: the view is dragged and zoomed.
    const std::vector<engine::BoxCollider*> rooms = roomsNamedBy(named);
    const bool lookingForARoom = std::any_of(rooms.begin(), rooms.end(),
                                             [this](auto* box) { return !inSight(driver_, *box); });
    const engine::ui::Vec2 size = engine::ui::Screen::size();
    const engine::ui::Vec2 middle{size.x / 2, size.y / 2};
    const float dx = static_cast<float>(below(401) - 200),
                dy = static_cast<float>(below(201) - 100);
    options.push_back(
        {"house", "drag the view", 0.3, false, false,
         [this, middle, dx, dy] {
             engine::Camera* camera = base::port<input::InputCameraPort>().ActiveCamera();
             const engine::Vec3 before = camera ? camera->transform().position() : engine::Vec3{};
             driver_.dragAcrossTheHouse(middle, {middle.x + dx, middle.y + dy});
             camera = base::port<input::InputCameraPort>().ActiveCamera();
             if (tracing_ && camera)
                 std::cerr << "  the view moved by "
                           << engine::Vec3::distance(before, camera->transform().position())
                           << "\n";
         },
         lookingForARoom || named.count(Objective::MOVE_CAMERA) > 0});
    const float turn = below(2) ? 1.f : -1.f;
    options.push_back({"house", turn > 0 ? "zoom in" : "zoom out", 0.3, false, false,
                       [this, middle, turn] { driver_.scrollOverTheHouse(middle, turn); },
                       lookingForARoom || named.count(Objective::ZOOM_CAMERA) > 0});
}

std::vector<ChoosingPlayer::Option> ChoosingPlayer::optionsNow() {
    std::vector<Option> options;
    addControls(options);
    if (PlayDriver::flowState() == "CEO_Idle" ||
        PlayDriver::flowState() == "CEO_PeopleWaitingOutside")
        addHouseThings(options);
    addLooksAndKeys(options);
    // A pointed-at choice that brought nothing on is tried less each time, as a player gives up
    // on it, until the missions move on.
    const std::set<Objective> objectives = objectivesOfOpenMissions();
    if (objectives != lastObjectives_) {
        lastObjectives_ = objectives;
        triesOfNamed_.clear();
    }
    for (Option& option : options)
        if (option.named)
            option.weight = std::max(
                2.0, kNamedWeight / (1 + triesOfNamed_[option.screen + "/" + option.what]));
    // A player whose day stands still looks for its way on: past half the longest hold, what
    // the missions point at and the ways back weigh more than the screens he wanders through.
    if (heldSeconds_ > kLongestHoldSeconds / 2)
        for (Option& option : options)
            if (option.named || isWayBack(option.what)) option.weight *= kHeldUrge;
    return options;
}

const ChoosingPlayer::Option& ChoosingPlayer::pick(const std::vector<Option>& options) {
    double total = 0;
    for (const Option& option : options)
        total += option.weight;
    double at = std::uniform_real_distribution<double>(0, total)(random_);
    for (const Option& option : options) {
        if (at < option.weight) return option;
        at -= option.weight;
    }
    return options.back();
}

void ChoosingPlayer::make(const Option& option) {
    path_.push_back(
        {static_cast<int>(path_.size()) + 1, PlayDriver::clock(), option.screen, option.what});
    if (tracing_) {
        const Choice& made = path_.back();
        std::cerr << "choice " << made.number << " at " << made.date << " on " << made.screen
                  << ": " << made.what << " (frame " << driver_.framesRun() << ")\n";
    }
    if (option.named) ++triesOfNamed_[option.screen + "/" + option.what];
    option.act();
    if (option.leaves) declineTheLeaving();
}

void ChoosingPlayer::declineTheLeaving() {
    driver_.frames(5);
    if (!driver_.screen(kAlertScreen)) return;
    const bool canCancel = driver_.pressable(kAlertScreen, "Cancel Button");
    path_.push_back({static_cast<int>(path_.size()) + 1, PlayDriver::clock(), kAlertScreen,
                     canCancel ? "Cancel Button" : "Escape"});
    if (canCancel)
        driver_.click(kAlertScreen, "Cancel Button");
    else
        driver_.press(KeyCode::Escape);
    driver_.frames(5);
}

bool ChoosingPlayer::deadEnd(const std::string& why) {
    return driver_.fail("dead end: " + why);
}

bool ChoosingPlayer::watch(int framesBefore, const std::vector<Option>& options) {
    const float passed =
        static_cast<float>(driver_.framesRun() - framesBefore) * engine::Time::unscaledDeltaTime();
    const float limit = stillLimitSeconds();
    const core::ScheduleManager* schedule = core::ScheduleManager::Instance.get();
    const float now = schedule ? schedule->GetTime() : -1;
    if (now != lastGameTime_) {
        lastGameTime_ = now;
        stillSeconds_ = 0;
        heldSeconds_ = 0;
    } else {
        heldSeconds_ += passed;
        // Where the clock stands by design, the count waits, up to the longest hold.
        if (clockMustRun(driver_)) stillSeconds_ += passed;
        if (stillSeconds_ > limit)
            return deadEnd("the game clock has stood still at " + PlayDriver::clock() + " for " +
                           std::to_string(static_cast<int>(stillSeconds_)) +
                           " s in the flow state " + PlayDriver::flowState() +
                           ", more than two game hours at its speed");
        if (heldSeconds_ > kLongestHoldSeconds)
            return deadEnd("the game clock has stood still at " + PlayDriver::clock() + " for " +
                           std::to_string(static_cast<int>(heldSeconds_)) +
                           " s, though what stops it by design should have let it go");
    }
    std::string seen = PlayDriver::flowState() + "|" + std::to_string(now);
    for (const std::string& screen : PlayDriver::openScreens())
        seen += "|" + screen;
    for (const Option& option : options)
        if (option.changesSomething) seen += "|" + option.screen + "/" + option.what;
    if (seen != lastSeen_) {
        lastSeen_ = std::move(seen);
        unchangedSeconds_ = 0;
        return true;
    }
    unchangedSeconds_ += passed;
    if (unchangedSeconds_ > std::max(limit, kLeastStillSeconds))
        return deadEnd(
            std::string(std::any_of(options.begin(), options.end(),
                                    [](const Option& option) { return option.changesSomething; })
                            ? "nothing pressed changes anything"
                            : "nothing that changes anything can be pressed") +
            ", nor does the game, for " + std::to_string(static_cast<int>(unchangedSeconds_)) +
            " s");
    return true;
}

bool ChoosingPlayer::playUntil(const std::string& what, const Condition& done, int frameBudget) {
    const int last = driver_.framesRun() + frameBudget;
    while (!driver_.failed()) {
        if (done(driver_)) return true;
        if (driver_.framesRun() >= last)
            return driver_.fail("the choices did not reach " + what + " within " +
                                std::to_string(frameBudget) + " frames");
        if (engine::Runtime::get().quitRequested()) return driver_.fail("a choice quit the game");
        const int before = driver_.framesRun();
        const std::vector<Option> options = optionsNow();
        if (tracing_) {
            std::cerr << "  " << options.size() << " options:";
            for (const Option& option : options)
                std::cerr << " [" << option.screen << "] " << option.what << ";";
            std::cerr << "\n";
        }
        const bool somethingToPress =
            std::any_of(options.begin(), options.end(),
                        [](const Option& option) { return option.changesSomething; });
        if (somethingToPress) {
            make(pick(options));
            choicesAway_ = inTheFreeTime(driver_) ? 0 : choicesAway_ + 1;
            letTimePass(5, 40);
        } else {
            // Nothing to press: a player waits and looks again.
            letTimePass(20, 40);
        }
        if (!watch(before, options)) return false;
    }
    return false;
}

Action ChoosingPlayer::until(std::string what, Condition done, int frameBudget) {
    return [this, what = std::move(what), done = std::move(done), frameBudget](PlayDriver&) {
        return playUntil(what, done, frameBudget);
    };
}

std::string ChoosingPlayer::pathText() const {
    std::ostringstream out;
    out << "seed " << seed_ << ", " << path_.size() << " choices:\n";
    for (const Choice& choice : path_)
        out << "  " << choice.number << " " << choice.date << " [" << choice.screen << "] "
            << choice.what << "\n";
    return out.str();
}

std::string firstDayOfNextMonth(const std::string& date) {
    int year = 0, month = 0, day = 0;
    if (std::sscanf(date.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3 || month < 1 ||
        month > 12)
        return "";
    if (++month > 12) {
        month = 1;
        ++year;
    }
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02d-01", year, month);
    return out;
}

}  // namespace play_through
