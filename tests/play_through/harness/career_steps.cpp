/*
 * Builds the career play-through as a list of steps: the new-game screens, the creator, the
 * wizard, the story's lessons, a save and reload, then days lived into February. A step pairs an
 * action with the condition that must hold after it, so the list is order-bound: a step starts on
 * the screen the one before it left. Long stretches go to liveTheDays, a loop that answers
 * whatever shows, keeps the team working and otherwise lets a frame pass. The match days' record
 * is shared by pointer between the steps that live the days and the one that checks what was
 * watched.
 */
#include "play_through/harness/career_steps.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/house/ceo_team_member.h"
#include "club/house/task_areas.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/mission_types.h"
#include "engine/core/runtime.h"
#include "engine/input/input_types.h"
#include "engine/physics/collider.h"
#include "engine/ui/selectable.h"
#include "play_through/harness/house_steps.h"
#include "play_through/harness/match_steps.h"
#include "play_through/harness/people_steps.h"
#include "play_through/harness/saved_world.h"
#include "play_through/harness/screen_names.h"
#include "ui/club/hud/hud_team_group.h"
#include "ui/club/overlays/room_task_widgets.h"
#include "ui/club/overlays/ui_ceo_3d_tasks.h"
#include "ui/frontend/loading.h"

namespace play_through {

namespace {

// Screen names as the driver looks them up. They have to match the names of the open screens
// exactly, since a screen that is not found counts as closed and not as a mistake in the name.
constexpr const char* kHired = "CEO_CEO_HIRED";
constexpr const char* kWizard = "CEO_CREATE_TEAM_TUTORIAL";
constexpr const char* kPlayers = "CEO_CREATE_TEAM_PLAYERS";
constexpr const char* kTutorial = "CEO_TUTORIAL";
constexpr const char* kWeekSummary = "CEO_WEEK_SUMMARY";
constexpr const char* kPrematch = "CEO_PREMATCH_INFO";
constexpr const char* kAutoresolve = "CEO_PREMATCH_AUTORESOLVE";
constexpr const char* kResult = "CEO_MATCH_RESULT";
constexpr const char* kMatchInfo = "CEO_INFO_MATCH";
constexpr const char* kPause = "PAUSE";
constexpr const char* kStructureBreak = "CEO_STRUCTURE_BREAK";
// The dark layer under a lesson. followTheLesson passes over it together with the tutorial itself,
// so that neither adds to the controls it counts.
constexpr const char* kTutorialBackdrop = "CEO_TUTORIAL_BLACK";
constexpr const char* kAlert = "ALERT";
constexpr const char* kGamerMood = "CEO_HUD_GAMER_INFO";
// A control inside the title menu, unlike the screen names above it: it is passed as the second
// argument beside kTitleMenu.
constexpr const char* kContinue = "Continue Box/Load Button";
using club::CEOTimerTask;

// A look around: the camera dragged across the house, then zoomed with the wheel.
Action lookAroundTheHouse() {
    // The drag goes 200 to the left and 50 along y, then the wheel turns one notch each way. The
    // calls are chained, so a drag that fails leaves the wheel alone and fails the action.
    return [](PlayDriver& driver) {
        return driver.dragAcrossTheHouse({640, 380}, {440, 330}) &&
               driver.scrollOverTheHouse({640, 380}, 1) &&
               driver.scrollOverTheHouse({640, 380}, -1);
    };
}

// Asks the club's own story record instead of the screen, so a step that ends on it shows that the
// press was taken as the mission and not merely that a panel changed. The mission is captured by
// value because the condition outlives this call.
Condition missionDone(DB::CEOMissions mission) {
    return [mission](const PlayDriver&) {
        return club::GameMode_CEOHistory::isMissionCompleted(mission);
    };
}

// The tips' Next pressed, tip after tip, until the tutorial closes.
Action readTipsToTheEnd() {
    // With no tutorial open the loop runs zero times and the action succeeds, so it can stand in a
    // step whether or not a tip is up. It succeeds after eight tips as well; whether the tutorial
    // has really closed is left to the step's own condition.
    return [](PlayDriver& driver) {
        for (int tip = 0; tip < 8 && driver.screen(kTutorial); ++tip) {
            // Next may be on screen before it takes a press, so it is waited for on every turn. A
            // wait that runs out ends the action before any click is tried.
            if (!driver.waitUntil("the tip's Next",
                                  [&] { return driver.pressable(kTutorial, "Next For Tips"); }) ||
                !driver.click(kTutorial, "Next For Tips"))
                return false;
            // Half a second at 60 frames a second, for the next tip to come up or the tutorial to
            // close before the loop asks for the screen again.
            driver.frames(30);
        }
        return !driver.failed();
    };
}

// The angry gamer's mood, pressed on his card in the HUD, opens his pop-up: none while no
// member is angry or his card is not shown.
engine::GameObject* angryGamersMood() {
    // Goes through the HUD cards and returns the first that fits, so with two angry members the
    // one found first is taken. The result is a pointer into the live scene: ask again after
    // frames have run instead of keeping it.
    for (auto* card : engine::Runtime::get().findObjectsOfType<ui::UICEOHUD_TeamMember>()) {
        house::CEOTeamMember* member = card->teamMember;
        engine::ui::Button* mood = card->moodButton.get();
        // A card can be without a member or a mood button, so both are checked before the state is
        // read. Only Angry counts here; anUpsetGamersMood takes any special mood.
        if (!member || !mood || member->Mood_State() != house::CEOTeamMember::MoodState::Angry)
            continue;
        // Being interactable is not enough: the button also needs a point where a press would land
        // on it, or the click that follows would have nowhere to go.
        if (mood->interactable() && PlayDriver::pressPointOf(mood->gameObject()))
            return &mood->gameObject();
    }
    return nullptr;
}

// A member in a special mood refuses the team's task; his mood, pressed on his HUD card, offers
// what heals him. None while no such card is shown with its mood pressable.
engine::GameObject* anUpsetGamersMood() {
    // The same search as angryGamersMood with a wider test, used by calmAnUpsetMember while the
    // days are lived. Null means there is nothing to press now, not that nobody is upset.
    for (auto* card : engine::Runtime::get().findObjectsOfType<ui::UICEOHUD_TeamMember>()) {
        house::CEOTeamMember* member = card->teamMember;
        engine::ui::Button* mood = card->moodButton.get();
        if (!member || !mood || !member->isInSpecialMoodState()) continue;
        if (mood->interactable() && PlayDriver::pressPointOf(mood->gameObject()))
            return &mood->gameObject();
    }
    return nullptr;
}

// The angry gamer calmed through his pop-up, by its solution `solution` (1 to 3).
Action calmTheAngryGamer(int solution) {
    // Three stages, each needing the one before: the mood becomes pressable on a card, the press
    // opens the pop-up, and the chosen row becomes pressable. The healing itself is not checked
    // here; the step that uses this waits for the missions it completes.
    return [solution](PlayDriver& driver) {
        if (!driver.waitUntil(
                "the angry gamer's mood on his card", [&] { return angryGamersMood() != nullptr; },
                3000))
            return false;
        // The button is looked up afresh for the press. The dereference relies on the wait above
        // having just found one.
        if (!driver.click(*angryGamersMood())) return false;
        // The rows are named from 1, so solution 2 gives "Solutions/Solution 2".
        const std::string row = "Solutions/Solution " + std::to_string(solution);
        if (!driver.waitUntil(
                "the angry gamer's pop-up", [&] { return driver.pressable(kGamerMood, row); }, 300))
            return false;
        return driver.click(kGamerMood, row);
    };
}

}  // namespace

// What a player presses whenever it shows once the lessons are done: tips and panels read,
// the summaries closed, the alerts accepted, each match day's match auto-resolved and its
// result read. True when it pressed one.
bool answerWhatShows(PlayDriver& driver) {
    // Pairs of screen and control in order of preference. Tips and panels stand before the HUD's
    // Play, so what lies over the house is dealt with before the clock is started again. One call
    // is meant for one press; the loop in liveTheDays calls again for the next. A new screen that
    // would halt the days needs a row here.
    static const std::pair<const char*, const char*> kPresses[] = {
        {kTutorial, "Next"},
        {kTutorial, "Next For Tips"},
        {kDaySummary, "Schedule"},
        {kWeekSummary, "Schedule"},
        {kAlert, "Accept Button"},
        {kPrematch, "Auto Resolve"},
        {kAutoresolve, "Continue"},
        {kResult, "Next"},
        {kHud, "Play"},
        {kStructureBreak, "OK"},
    };
    return pressTheFirstPressable(driver, kPresses);
}

namespace {

// A lesson that waits for a press on one control (the dark layer covers everything else) gets
// that press. True when it pressed one.
bool followTheLesson(PlayDriver& driver) {
    // A tutorial that shows its own Next is no case for this function: answerWhatShows presses
    // those. What remains is a lesson with no button of its own, which waits for a control
    // elsewhere.
    if (!driver.screen(kTutorial) || driver.pressable(kTutorial, "Next") ||
        driver.pressable(kTutorial, "Next For Tips"))
        return false;
    // Collects the pressable controls of all open screens but the tutorial and its dark layer.
    // While a lesson covers the rest, the control it asks for should be the one left over.
    std::vector<engine::GameObject*> targets;
    for (const std::string& name : PlayDriver::openScreens()) {
        if (name == kTutorial || name == kTutorialBackdrop) continue;
        if (engine::GameObject* root = driver.screen(name))
            for (engine::GameObject* control : PlayDriver::pressableControlsIn(*root))
                targets.push_back(control);
    }
    // Just one candidate is pressed. With none the lesson is not ready yet, and with two or more
    // it is unclear which is meant, so the caller is told that nothing was done and may look again
    // later.
    if (targets.size() != 1) return false;
    driver.click(*targets.front());
    driver.frames(3);
    return !driver.failed();
}

// Whether the training room's label, or the initiative room's, shows its "Not scouted" sign.
bool labelSaysNotScouted(PlayDriver& driver, bool training) {
    // Without the screen, its labels or the sign the answer is false, so a label that cannot be
    // read counts as scouted and does not hold the team back from preparing.
    engine::GameObject* root = driver.screen("CEO_3DTASKS");
    auto* labels = root ? root->getComponentInChildren<ui::UICEO3DTasks>() : nullptr;
    ui::UIContextualTaskBase* widget = nullptr;
    if (labels && training)
        widget = labels->trainingUI.get();
    else if (labels)
        widget = labels->iniciativaUI.get();
    return widget && widget->notScoutedGO && widget->notScoutedGO->activeInHierarchy();
}

// A room that refuses the team says why in an alert: it is read and accepted.
void readTheRoomsAnswer(PlayDriver& driver) {
    // No alert is the normal case and costs nothing, so this can follow any press on a room. The
    // text is printed before the alert is accepted, because accepting it takes the text away.
    if (!driver.pressable(kCeoAlert, "Accept Button")) return;
    std::cout << "a room refuses the team: " << driver.textsOf(kCeoAlert) << "\n";
    driver.click(kCeoAlert, "Accept Button");
    driver.frames(3);
}

// The team is kept at work as a player keeps it: resting when it is tired until it is fresh
// again, else, while the first tournament asks for followers, promoting the club until its hype
// is full, else scouting the next rival until it is known, else training and working on the
// initiative in turn. A task of the day (a match, a meal) is left alone; a room that does not
// take the task is left for a while.
bool keepTheTeamBusy(PlayDriver& driver, int& waitUntilFrame) {
    club::GameMode_CEOTimer* timer = club::GameMode_CEOTimer::Get();
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // A loading screen over the house, or its fading panel, is waited out.
    engine::GameObject* cover = PlayDriver::hitAt({640, 520});
    // Three signs of loading: either loading screen being open, or the object under the tested
    // point belonging to one. The last catches a panel that still covers the house after IsOpen()
    // has turned false.
    const bool loading = ui::Loading::IsOpen() || ui::LoadingPhotocall::IsOpen() ||
                         (cover && cover->getComponentInParent<ui::LoadingScreenBase>());
    // Nothing is pressed until the club exists, the house is in its free time, the pause after a
    // refusal is over and no loading screen is up. Returning false lets liveTheDays go on to its
    // next choice.
    if (!timer || !team || PlayDriver::flowState() != "CEO_Idle" ||
        driver.framesRun() < waitUntilFrame || loading)
        return false;
    const CEOTimerTask task = timer->getCurrentTimerTask();
    const float energy = team->TeamEnergy();
    // Rest starts below 35 and is held until 80, so the two limits are kept apart on purpose of
    // the loop: a team sent to rest at 34 stays there at 50 and is free for other work at 80. With
    // a single limit it would swing between resting and working.
    if (task == CEOTimerTask::TeamRest && energy < 80) return false;
    // The marketing room takes presses once the story has opened it.
    club::GameMode_CEO* mode = core::GMCEO::Get();
    // Each link can be missing, so the mode, the area and its collider are checked in turn;
    // without an enabled collider there is no promotion and the choice below moves on to scouting.
    auto* hype = mode ? mode->GetHypeArea() : nullptr;
    engine::BoxCollider* hypeBox = hype ? hype->GetClickCollider() : nullptr;
    const bool promote =
        hypeBox && hypeBox->isActiveAndEnabled() && team->GetHypeLevel() < 5 &&
        !club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::FIRST_TOURNAMENT);
    // Once the story is behind, the rival is scouted to its first fact only: the rest of the day
    // goes to training and initiative, built up side by side, training a level ahead.
    const bool storyBehind =
        club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::FIRST_TOURNAMENT);
    // The scouting level to reach before preparing. At level 1 a team still in the story goes on
    // scouting, as 1 is below 3, while one with the story behind turns to training or initiative.
    const int scouted = storyBehind ? 1 : 3;
    // Compares the two levels to choose a room. Training 1 and initiative 0 still trains, as 1 <=
    // 1; training 2 and initiative 0 turns to the initiative; training 2 and initiative 1 trains
    // again.
    const bool trainNext = team->GetTrainingLevel() <= team->getIniciativeLevel() + 1;
    // A preparation room whose label says the rival is not scouted takes the team only once
    // scouting shows that part of the rival: the team scouts further first.
    const bool roomNotScouted = labelSaysNotScouted(driver, trainNext);
    // The first line that holds wins. At energy 30 the team rests even if promotion is open; at 60
    // with promotion over, the story behind and scouting at 1, it prepares, unless the chosen
    // room's label says not scouted. Then it scouts, and the label is read again on later calls.
    // The limit of 4 ends that extra scouting even if the sign stays.
    const CEOTimerTask wanted = energy < 35                          ? CEOTimerTask::TeamRest
                                : promote                            ? CEOTimerTask::TeamHype
                                : team->getScoutingLevel() < scouted ? CEOTimerTask::TeamScouting
                                : roomNotScouted && team->getScoutingLevel() < 4
                                    ? CEOTimerTask::TeamScouting
                                : trainNext ? CEOTimerTask::TeamTraining
                                            : CEOTimerTask::TeamIniciative;
    // The tasks the team may be taken away from. Anything else, such as a match, belongs to the
    // day and has to run its course.
    const bool atWork = task == CEOTimerTask::None || task == CEOTimerTask::TeamRest ||
                        task == CEOTimerTask::TeamScouting || task == CEOTimerTask::TeamHype ||
                        task == CEOTimerTask::TeamTraining || task == CEOTimerTask::TeamIniciative;
    // A team already at the wanted task is not sent again. Returning false here also matters to
    // the loop, which counts true as something done and would not go on to let time pass.
    if (task == wanted || !atWork) return false;
    // clickTheRoom builds an action for the room that the given getter finds, and the second pair
    // of brackets runs it at once. Its result is not read: whether the room took the team is
    // judged below from the timer's task.
    switch (wanted) {
        case CEOTimerTask::TeamRest:
            clickTheRoom (&club::GameMode_CEO::GetRestArea)(driver);
            break;
        case CEOTimerTask::TeamScouting:
            clickTheRoom (&club::GameMode_CEO::GetScoutingArea)(driver);
            break;
        case CEOTimerTask::TeamHype:
            clickTheRoom (&club::GameMode_CEO::GetHypeArea)(driver);
            break;
        case CEOTimerTask::TeamIniciative:
            clickTheRoom (&club::GameMode_CEO::GetIniciativeArea)(driver);
            break;
        // TeamTraining, the one value of wanted that has no case of its own.
        default:
            clickTheRoom (&club::GameMode_CEO::GetTrainingArea)(driver);
            break;
    }
    // A few frames for the press to reach the house, so that the task or the refusing alert is
    // there to be read.
    driver.frames(3);
    readTheRoomsAnswer(driver);
    // A preparation room that does not take the team now (the training waits for its coach)
    // leaves the time to the other one.
    if (timer->getCurrentTimerTask() != wanted && wanted == CEOTimerTask::TeamTraining)
        clickTheRoom (&club::GameMode_CEO::GetIniciativeArea)(driver);
    else if (timer->getCurrentTimerTask() != wanted && wanted == CEOTimerTask::TeamIniciative)
        clickTheRoom (&club::GameMode_CEO::GetTrainingArea)(driver);
    // The second press can be refused as well, so its answer is read in the same way before the
    // task is judged.
    driver.frames(3);
    readTheRoomsAnswer(driver);
    // The pause is also set when the other preparation room took the team, since that task is not
    // the wanted one. It gives the substitute 600 frames, ten seconds, to work; without it the
    // next call would press the refused room again and bring its alert back.
    if (timer->getCurrentTimerTask() != wanted) waitUntilFrame = driver.framesRun() + 600;
    return !driver.failed();
}

// Once the story is behind, an upset member is seen to as a player does: his mood pressed on
// his card and the first solution his pop-up lets be paid taken. A member still upset is looked
// at again after a while.
bool calmAnUpsetMember(PlayDriver& driver, int& waitUntilFrame) {
    // Has its own pause, apart from the one for the rooms, so a refused room does not delay the
    // care of an upset member. Until the first tournament is over the moods are left to the
    // story's own steps.
    if (driver.framesRun() < waitUntilFrame || PlayDriver::flowState() != "CEO_Idle" ||
        !club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::FIRST_TOURNAMENT))
        return false;
    engine::GameObject* mood = anUpsetGamersMood();
    if (!mood) return false;
    // Set before the press, so the pause holds however the visit ends. Without it a member whom
    // nothing heals would have his pop-up opened again and again, and the team would never be sent
    // to work. 1200 frames are twenty seconds.
    waitUntilFrame = driver.framesRun() + 1200;
    if (!driver.click(*mood)) return false;
    driver.frames(3);
    // Goes from row 1 to row 3 and stops at the first that can be pressed. If row 1 is closed and
    // row 2 open, row 2 is taken and row 3 is not looked at.
    for (int solution = 1; solution <= 3; ++solution) {
        const std::string row = "Solutions/Solution " + std::to_string(solution);
        if (driver.pressable(kGamerMood, row)) {
            driver.click(kGamerMood, row);
            driver.frames(3);
            break;
        }
    }
    // A pop-up still open (it offered nothing) is closed.
    if (driver.screen(kGamerMood)) {
        driver.press(engine::KeyCode::Escape);
        driver.frames(3);
    }
    return !driver.failed();
}

}  // namespace

// Runs until living.done holds, the budget is spent, the watch objects or the driver fails. Every
// turn asks done first, then offers the moment to a chain of helpers, and lets a frame pass when
// none of them acted. The settings are captured by value and the counters live inside the action,
// so running it again starts afresh.
Action liveTheDays(DayLiving living) {
    return [living](PlayDriver& driver) {
        int waitUntilFrame = 0;
        int calmAgainAtFrame = 0;
        // The budget counts from the frame at which this action starts, not from the start of the
        // whole play.
        const int last = driver.framesRun() + living.frameBudget;
        // With the variable set, whatever its value, the driver's state goes to the error stream
        // on the first turn and then about every 3000 frames, which shows where a long run is
        // stuck.
        const bool tracing = std::getenv("VANTARO_PLAY_THROUGH_TRACE") != nullptr;
        int nextTrace = 0;
        while (!driver.failed() && driver.framesRun() < last) {
            if (living.done(driver)) return true;
            if (tracing && driver.framesRun() >= nextTrace) {
                nextTrace = driver.framesRun() + 3000;
                std::cerr << "living the days:\n" << driver.describe() << "\n";
            }
            // The watch is optional and sees every turn before anything is pressed. Its false ends
            // the action at once, without the message given for a spent budget.
            if (living.watch && !living.watch(driver)) return false;
            // The order is the priority, and the first helper that acts ends the turn. The
            // caller's answer comes first so that it can claim a screen before the general table
            // does; alerts and lessons come before the door, an upset member before the team's
            // work, because he refuses it. lastResort is reached when all the others had nothing
            // to do.
            if ((living.answer && living.answer(driver)) || answerWhatShows(driver) ||
                followTheLesson(driver) || answerTheDoor(driver) ||
                calmAnUpsetMember(driver, calmAgainAtFrame) ||
                keepTheTeamBusy(driver, waitUntilFrame) ||
                (living.lastResort && living.lastResort(driver)))
                continue;
            // Fast is pressed only while the clock runs at normal speed or slower, so a clock
            // already sped up is left alone. The house must also be in its free time.
            core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
            if (clock && clock->getTimeMultiplier() <= 1 && driver.pressable(kHud, "Fast") &&
                PlayDriver::flowState() == "CEO_Idle") {
                driver.click(kHud, "Fast");
                continue;
            }
            // With nothing to press, one frame is run so that the world can move on before the
            // next look.
            driver.frames(1);
        }
        // The normal way here is a spent budget; `until` serves only to name in the message what
        // was waited for.
        return driver.fail("the days did not reach " + living.until);
    };
}

// The clock's text starts with year, month and day in fixed width, so comparing strings compares
// dates: "2018-01-07 23:50" is below "2018-01-08", and "2018-01-08 00:00" is above it because it
// is longer. The free time is asked for too, since midnight can pass while a summary is still
// open, and the next step needs the house.
Action liveTheDaysUntil(std::string day) {
    return liveTheDays({day, [day](const PlayDriver&) {
                            return PlayDriver::clock() >= day &&
                                   PlayDriver::flowState() == "CEO_Idle";
                        }});
}

namespace {

// The days lived until the morning of `day`, the match days' choices kept in `matchDays`: a
// match is watched when it is its turn.
Action liveTheDaysUntil(std::string day, std::shared_ptr<MatchDays> matchDays) {
    // The same end as in the one-argument form; the difference lies in the answer and the budget
    // set below.
    DayLiving living{day, [day](const PlayDriver&) {
                         return PlayDriver::clock() >= day && PlayDriver::flowState() == "CEO_Idle";
                     }};
    // liveTheDays asks this before its own table, which is what makes watching possible: otherwise
    // the table's Auto Resolve would take the pre-match screen first. The pointer is shared, so
    // the record carries on from one stretch of days to the next.
    living.answer = [matchDays](PlayDriver& driver) {
        // Handed on so that tips and lessons that come up around a match can still be answered.
        const Answer answerTheRest = [](PlayDriver& d) {
            return answerWhatShows(d) || followTheLesson(d);
        };
        return watchTheMatchWhenItsTurn(driver, *matchDays, answerTheRest);
    };
    // Every other match of the month is watched through its draft.
    living.frameBudget = 320000;
    return liveTheDays(living);
}

}  // namespace

namespace {

// One section of the creator. The button opens it and the panel is what then shows; both are
// control names on the creator's screen, while the title is only for the steps' names.
struct CreatorSection {
    const char* button;
    const char* panel;
    const char* title;
    // Which of the panel's choices is taken, as handed to choose().
    int choice;
};

// Every section of the character creator, each with the choice made in it.
constexpr CreatorSection kCreatorSections[] = {
    {"_ui_creator_main", "Main Panel", "main", 2},
    {"_ui_creator_head", "Head Panel", "head", 1},
    {"_ui_creator_body", "Body Panel", "body", 1},
    {"_ui_creator_hair", "Hair Panel", "hair", 2},
    {"_ui_creator_facehair", "Facial Hair Panel", "facial hair", 1},
    {"_ui_creator_torso", "Torso Panel", "torso", 1},
    {"_ui_creator_legs", "Legs Panel", "legs", 1},
    {"_ui_creator_shoes", "Shoes Panel", "shoes", 1},
    {"_ui_creator_glasses", "Glasses Panel", "glasses", 1},
    {"_ui_creator_piercings", "Piercings Panel", "piercings", 1},
    {"_ui_creator_hat", "Hat Panel", "hat", 1},
};

// A section opened from its button (the first is open already), then a choice in its panel.
void addCreatorSections(std::vector<Step>& steps) {
    // The first section has no press of its own, as it is open when the creator appears. Its
    // condition is the same as for the others: an open section's button cannot be pressed and its
    // panel is shown.
    bool first = true;
    for (const CreatorSection& section : kCreatorSections) {
        // A std::string, because two plain C strings cannot be joined with + in the step names
        // below.
        const std::string title = section.title;
        steps.push_back(
            {"the creator's " + title + " section",
             first ? nothing() : clickOn(kCreator, section.button),
             allOf({cannotPress(kCreator, section.button), shown(kCreator, section.panel)}), 300});
        // Two steps are added for a section, 22 for the eleven of them. This one ends on always():
        // the choice has to go through, but no change on the screen is asked for.
        steps.push_back({"a choice in the " + title + " section",
                         choose(kCreator, section.panel, section.choice, {"Switch"}), always()});
        first = false;
    }
}

// The days lived, the lessons followed and the rest answered, until someone waits at the door
// (the door itself is left to the next steps).
Action livingToTheVisitor(std::shared_ptr<MatchDays> matchDays) {
    // liveTheDays asks done before it runs answerTheDoor, and that keeps the visitor waiting: the
    // loop returns as soon as he is there with his banner. Asking for the banner as well means the
    // next steps find it already open.
    DayLiving living{"the visitor at the door", [](const PlayDriver& driver) {
                         return PlayDriver::flowState() == "CEO_PeopleWaitingOutside" &&
                                driver.screen(kVisitorBanner);
                     }};
    // The same claim on match days as in liveTheDaysUntil, on the same record, so a match that
    // falls before the visit counts towards those watched.
    living.answer = [matchDays](PlayDriver& driver) {
        const Answer answerTheRest = [](PlayDriver& d) {
            return answerWhatShows(d) || followTheLesson(d);
        };
        return watchTheMatchWhenItsTurn(driver, *matchDays, answerTheRest);
    };
    return liveTheDays(living);
}

// The visitor pressed where he is drawn, as a player finds him; a fault when none is.
Action pressTheVisitor() {
    return [](PlayDriver& driver) {
        return pressAVisitor(driver) ||
               driver.fail("no visitor is drawn where a press would reach him");
    };
}

// With a solution given, the angry gamer and the visitor are played step by step between January 8
// and 10; without one those steps are left out and the days run straight on to February. All other
// steps are the same in both forms.
std::vector<Step> buildCareerSteps(std::optional<int> angrySolution) {
    const auto matchDays = std::make_shared<MatchDays>();
    // The month's first three matches are watched, one at each speed, then every other one.
    const Action freshMatchDays = [matchDays](PlayDriver&) {
        *matchDays = {};
        // The record is cleared in place, through the pointer, so that the other steps holding it
        // see the change. It is done when the step runs and not when the list is built, because
        // the lists are kept and may be played more than once.
        matchDays->watchEachUntil = 3;
        return true;
    };
    // The first part ends at the open creator, since the section steps are made in a loop and have
    // to come next. The rest of the list is then added behind them.
    std::vector<Step> steps{
        {"the first start asks for a favourite team", nothing(),
         canPress(kTeamChoice, "Accept Button"), 1800},
        {"the next team is shown", clickOn(kTeamChoice, "Next Button"), always()},
        {"the favourite team is accepted and the title menu opens",
         clickOn(kTeamChoice, "Accept Button"), canPress(kTitleMenu, "New Game Button"), 600},
        {"New game opens its panel", clickOn(kTitleMenu, "New Game Button"),
         canPress(kTitleMenu, "Normal Mode Button")},
        {"the normal mode starts the creator", clickOn(kTitleMenu, "Normal Mode Button"),
         sceneIs("CEO_Customize_Menu"), 1800},
        {"the creator shows its sections", nothing(), canPress(kCreator, "_ui_creator_head"), 3000},
    };
    addCreatorSections(steps);
    // From the finished look to the morning of January 8. Presses that the story follows end on
    // its missions, others on what the screen shows, and a lesson's tips are read before the next
    // room or button is tried, as the tutorial lies over the house until it closes.
    steps.insert(
        steps.end(),
        {
            {"the look is complete", clickOn(kCreator, "Complete"), screenClosed(kCreator), 300},
            {"the name panel asks for a name", nothing(), canPress(kNamePanel, "Name Field"), 300},
            {"the name is typed", typeInto(kNamePanel, "Name Field", kManagerName),
             canPress(kNamePanel, "Finish")},
            {"the name is kept", clickOn(kNamePanel, "Finish"), screenClosed(kNamePanel), 300},
            {"the presentation plays and the manager is hired", nothing(), canPress(kHired, "Next"),
             2400},
            {"the hired news names the manager", nothing(), says(kHired, kManagerName), 1},
            {"Next leads to the new-club wizard", clickOn(kHired, "Next"),
             canPress(kWizard, "Editor Steps/Name"), 300},
            {"the club's name is typed and entered",
             inOrder({typeInto(kWizard, "Editor Steps/Name", kClubName),
                      pressKey(engine::KeyCode::Return)}),
             canPress(kWizard, "Editor Steps/Shield")},
            {"the shield designer opens", clickOn(kWizard, "Editor Steps/Shield"),
             canPress(kWizard, "Backgrounds 2")},
            {"a shield is designed",
             inOrder({clickOn(kWizard, "Backgrounds 2"), clickOn(kWizard, "Screens 3"),
                      clickOn(kWizard, "Icons 4"), clickOn(kWizard, "Colour 4")}),
             always()},
            {"the shield is saved and the shirt is next", clickOn(kWizard, "Shield Designer/Save"),
             canPress(kWizard, "Editor Steps/Shirt")},
            {"the shirt designer opens", clickOn(kWizard, "Editor Steps/Shirt"),
             shown(kWizard, "Shirt Designer")},
            {"a shirt is designed",
             inOrder({clickOn(kWizard, "Shirt 2"), clickOn(kWizard, "Shirt Designer/Colour 5")}),
             always()},
            {"the shirt is saved and the region is next", clickOn(kWizard, "Shirt Designer/Save"),
             canPress(kWizard, "Location Step/Country")},
            {"the region popup opens", clickOn(kWizard, "Location Step/Country"),
             canPress(kWizard, "Region Popup/Region 2")},
            {"a region and a country are chosen",
             inOrder({clickOn(kWizard, "Region Popup/Region 2"), wait(2),
                      choose(kWizard, "Region Popup/Countries", 1)}),
             canPress(kWizard, "Region Popup/Save")},
            {"the region is saved and Next is open", clickOn(kWizard, "Region Popup/Save"),
             canPress(kWizard, "Next First")},
            {"Next founds the club and shows its players", clickOn(kWizard, "Next First"),
             screenOpen(kPlayers), 120},
            {"the players are met", clickOn(kPlayers, "Next"), screenClosed(kPlayers), 300},
            {"the portraits are taken and the house is entered", nothing(),
             allOf({sceneIs("House_Team_Garage"),
                    [](const PlayDriver&) { return !PlayDriver::flowState().empty(); }}),
             12000},
            {"the house's first tutorial is shown", nothing(), shown(kTutorial, "Next"), 1800},
            {"the tutorial names the manager", nothing(), says(kTutorial, kManagerName), 1},
            noteWhereThePeopleStand(),
            {"the tutorial's Next leads to its tip", clickOn(kTutorial, "Next"),
             shown(kTutorial, "Next For Tips"), 300},
            {"the tutorial's tips are read to its end", readTipsToTheEnd(), screenClosed(kTutorial),
             600},
            {"the camera is dragged across the house and zoomed", lookAroundTheHouse(),
             missionDone(DB::CEOMissions::TASK_MOVE_CAMERA), 300},
            {"the next match's tip is shown", nothing(), shown(kTutorial, "Next For Tips"), 600},
            {"the tip is read", readTipsToTheEnd(), screenClosed(kTutorial), 600},
            {"the camera is moved by W, S, + and -", lookAroundTheHouseByKeys(), always(), 1},
            {"the team is sent to scouting by a press on its room",
             clickTheRoom(&club::GameMode_CEO::GetScoutingArea),
             teamTaskIs(CEOTimerTask::TeamScouting), 10},
            {"the scouting reaches the rival", nothing(),
             missionDone(DB::CEOMissions::TASK_SCOUTING), 6000},
            {"the initiative's tips are read", readTipsToTheEnd(), screenClosed(kTutorial), 600},
            {"the house is back in its free time for the analysis", nothing(),
             flowStateIs("CEO_Idle"), 600},
            {"the team is sent to analysis by a press on its room",
             clickTheRoom(&club::GameMode_CEO::GetIniciativeArea),
             teamTaskIs(CEOTimerTask::TeamIniciative), 10},
            {"the analysis tires the team", nothing(),
             missionDone(DB::CEOMissions::TASK_TRAIN_INICIATIVE), 6000},
            {"the rest's tips are read", readTipsToTheEnd(), screenClosed(kTutorial), 600},
            {"the house is back in its free time for the rest", nothing(), flowStateIs("CEO_Idle"),
             600},
            {"the team is sent to rest by a press on its room",
             clickTheRoom(&club::GameMode_CEO::GetRestArea), teamTaskIs(CEOTimerTask::TeamRest),
             10},
            {"the rest is done", nothing(), missionDone(DB::CEOMissions::TASK_REST), 600},
            {"the match's preparation tips are read", readTipsToTheEnd(), screenClosed(kTutorial),
             600},
            {"the day runs fast into its night", clickOn(kHud, "Fast"), screenOpen(kDaySummary),
             6000},
            {"the end of the day's tip is read", readTipsToTheEnd(), screenClosed(kTutorial), 600},
            {"the day summary's Schedule closes it", clickOn(kDaySummary, "Schedule"),
             screenClosed(kDaySummary), 300},
            {"the second day's scouting starts by a press on its room",
             clickTheRoom(&club::GameMode_CEO::GetScoutingArea),
             teamTaskIs(CEOTimerTask::TeamScouting), 10},
            thePeopleHaveMovedAndStandApart(),
            {"the second day runs fast", clickOn(kHud, "Fast"), always()},
            {"the second scouting is done", nothing(),
             missionDone(DB::CEOMissions::TASK_SCOUTING_2), 6000},
            {"the training's tips are read", readTipsToTheEnd(), screenClosed(kTutorial), 600},
            {"the house is back in its free time for the training", nothing(),
             flowStateIs("CEO_Idle"), 600},
            {"the team is sent to training by a press on its room",
             clickTheRoom(&club::GameMode_CEO::GetTrainingArea),
             teamTaskIs(CEOTimerTask::TeamTraining), 10},
            {"the training is done", nothing(), missionDone(DB::CEOMissions::TASK_TRAIN_2), 6000},
            {"the after-training tips are read", readTipsToTheEnd(), screenClosed(kTutorial), 600},
            {"the training goes on", nothing(), missionDone(DB::CEOMissions::TASK_TRAIN), 6000},
            {"the match day's tips are read", readTipsToTheEnd(), screenClosed(kTutorial), 600},
            {"the match's tip is shown at its hour", nothing(), shown(kTutorial, "Next For Tips"),
             3000},
            {"the match's tip is read", readTipsToTheEnd(), screenClosed(kTutorial), 600},
            {"Play goes to the match", clickOn(kHud, "Play"),
             missionDone(DB::CEOMissions::TASK_MATCH), 600},
            {"the pre-match screen shows both teams", nothing(),
             canPress(kPrematch, "Auto Resolve"), 600},
            {"Auto-resolve is chosen", clickOn(kPrematch, "Auto Resolve"),
             missionDone(DB::CEOMissions::TASK_PRE_MATCH), 60},
            {"the chances are shown", nothing(), canPress(kAutoresolve, "Continue"), 300},
            {"Continue resolves the match", clickOn(kAutoresolve, "Continue"),
             missionDone(DB::CEOMissions::TASK_PRE_MATCH_RESOLVE), 300},
            {"the result is shown", nothing(), canPress(kResult, "Next"), 600},
            {"Next shows what the gamers learnt", clickOn(kResult, "Next"),
             allOf({shown(kResult, "Skill Bar"), canPress(kResult, "Next")}), 600},
            {"Next leaves the result", clickOn(kResult, "Next"),
             missionDone(DB::CEOMissions::MATCH_END), 600},
            {"the first tournament is presented", nothing(), shown(kTutorial, "Next"), 300},
            {"the tournament's panel leads to its tip", clickOn(kTutorial, "Next"),
             shown(kTutorial, "Next For Tips"), 300},
            {"the tournament's tip is read", readTipsToTheEnd(), screenClosed(kTutorial), 600},
            {"the night passes into the third morning's summary", nothing(),
             canPress(kDaySummary, "Schedule"), 3000},
            {"the third morning's summary is closed", clickOn(kDaySummary, "Schedule"),
             screenClosed(kDaySummary), 300},
            {"the Team button, still closed by the story, says why under the pointer",
             hoverOn(kHud, "Team Button"),
             allOf({cannotPress(kHud, "Team Button"), shown(kHud, "Team Button/Locked Reason"),
                    says(kHud, "your missions will open it")}),
             10},
            {"the reason goes with the pointer", movePointerTo({640, 300}),
             hidden(kHud, "Team Button/Locked Reason"), 10},
            {"the HUD's Pause opens the pause menu", clickOn(kHud, "Pause Button"),
             canPress(kPause, "Save Button"), 120},
            {"Save keeps the career",
             inOrder({clickOn(kPause, "Save Button"), rememberTheSavedWorld()}),
             allOf({says(kAlert, "saved"), canPress(kAlert, "Accept Button")}), 300},
            {"the saved note is accepted and the house is back", clickOn(kAlert, "Accept Button"),
             allOf({screenClosed(kAlert), screenClosed(kPause)}), 120},
            {"the pause menu is opened again", clickOn(kHud, "Pause Button"),
             canPress(kPause, "Exit Button"), 120},
            {"Exit asks to be sure", clickOn(kPause, "Exit Button"),
             canPress(kAlert, "Accept Button"), 120},
            {"the exit is confirmed and the title offers Continue",
             clickOn(kAlert, "Accept Button"), canPress(kTitleMenu, kContinue), 3000},
            {"Continue takes the career back into the house", clickOn(kTitleMenu, kContinue),
             allOf({sceneIs("House_Team_Garage"), flowStateIs("CEO_Idle")}), 12000},
            {"the loaded world is the saved one", checkTheWorldIsAsSaved(), always(), 1},
            {"the career is where it was saved", nothing(),
             allOf({canPress(kHud, "Pause Button"),
                    [](const PlayDriver&) {
                        // rfind with position 0 tests the start of the text only: "2018-01-03
                        // 10:25" gives 0 and passes, "2018-01-03 11:00" does not. Any minute of
                        // that hour will do, as the clock may have moved on a little since the
                        // save.
                        return PlayDriver::clock().rfind("2018-01-03 10:", 0) == 0;
                    },
                    missionDone(DB::CEOMissions::MATCH_END),
                    [](const PlayDriver&) {
                        // A missing story counts as not there yet instead of being dereferenced.
                        // Together with MATCH_END above, this places the loaded career between two
                        // points: the first match finished, the tournament still going on.
                        auto* story = club::GameMode_CEOHistory::Get();
                        return story && story->isInProgress(DB::CEOMissions::FIRST_TOURNAMENT);
                    }}),
             600},
            // Training opens once the rival is scouted enough to see it.
            {"the team scouts on the third day", clickTheRoom(&club::GameMode_CEO::GetScoutingArea),
             teamTaskIs(CEOTimerTask::TeamScouting), 10},
            {"the third day runs fast into the fourth morning's summary", clickOn(kHud, "Fast"),
             canPress(kDaySummary, "Schedule"), 6000},
            {"the fourth morning's summary is closed", clickOn(kDaySummary, "Schedule"),
             screenClosed(kDaySummary), 300},
            {"the rival is scouted for the next match",
             clickTheRoom(&club::GameMode_CEO::GetScoutingArea),
             teamTaskIs(CEOTimerTask::TeamScouting), 10},
            {"the rival is known", nothing(), missionDone(DB::CEOMissions::TASK_SCOUTING_3), 6000},
            {"the strategy's tip is read", readTipsToTheEnd(), screenClosed(kTutorial), 600},
            {"Tactics opens the strategy", clickOn(kHud, "Tactics Button"),
             missionDone(DB::CEOMissions::TASK_OPEN_STRATEGY), 300},
            {"the tactic's tip is read", readTipsToTheEnd(), screenClosed(kTutorial), 600},
            {"Change Tactic opens the tactics", clickOn(kMatchInfo, "Change Tactic"),
             missionDone(DB::CEOMissions::TASK_SELECT_TACTIC), 300},
            {"another tactic is picked and accepted",
             inOrder({choose(kMatchInfo, "Tactics", 1), clickOn(kMatchInfo, "Accept")}),
             missionDone(DB::CEOMissions::TASK_SELECT_TACTIC_2), 300},
            {"the strategy is closed", clickOn(kMatchInfo, "Close Button"),
             missionDone(DB::CEOMissions::TASK_SELECT_TACTIC_OUT), 300},
            {"the rival line-up's tips are read", readTipsToTheEnd(), screenClosed(kTutorial), 600},
            {"the house is back in its free time after the strategy", nothing(),
             flowStateIs("CEO_Idle"), 600},
            {"the days are lived to the morning of January 8",
             inOrder({freshMatchDays, liveTheDaysUntil("2018-01-08", matchDays)}),
             flowStateIs("CEO_Idle"), 1},
        });
    // These steps fit in here because the days before them end on the morning of January 8. The
    // visitor's steps then need the door left unanswered, so livingToTheVisitor is used and not
    // the plain form. The last one lives on to January 10, and its mission shows that the visit
    // counted.
    if (angrySolution)
        steps.insert(
            steps.end(),
            {
                {"the angry gamer's tip is read", readTipsToTheEnd(), screenClosed(kTutorial),
                 6000},
                {"the angry gamer is calmed through his pop-up", calmTheAngryGamer(*angrySolution),
                 allOf({missionDone(DB::CEOMissions::RESOLVE_ANGRY),
                        missionDone(DB::CEOMissions::RESOLVE_ANGRY_3)}),
                 600},
                {"the days are lived to the visitor at the door", livingToTheVisitor(matchDays),
                 allOf({flowStateIs("CEO_PeopleWaitingOutside"), screenOpen(kVisitorBanner)}), 1},
                // A player reads the banner and looks round before he answers.
                {"the visitor is looked at for half a minute",
                 inOrder({readTipsToTheEnd(), wait(1800)}), always()},
                {"the visitor is pressed where the camera shows him", pressTheVisitor(),
                 screenOpen(kContextMenu), 120},
                {"the days are lived past the visitor", liveTheDaysUntil("2018-01-10", matchDays),
                 missionDone(DB::CEOMissions::TASK_SPECIAL_CHARACTER_1), 1},
            });
    // Common to both forms, and right wherever the days stand: the living goes on until February
    // 1, from January 8 or from January 10. The pause comes before the keys so that the clock does
    // not run while things are opened, and the last step starts it again.
    steps.insert(
        steps.end(),
        {
            {"the month is lived to the first morning of February",
             liveTheDaysUntil("2018-02-01", matchDays), flowStateIs("CEO_Idle"), 1},
            {"three matches of the month were watched, each at its own speed", nothing(),
             [matchDays](const PlayDriver&) {
                 // Both counts are needed: three matches watched at one speed would give watched 3
                 // but a single pace seen, and fail.
                 return matchDays->watched >= 3 && matchDays->pacesSeen.size() >= 3;
             },
             1},
            {"the day is paused from the HUD", clickOn(kHud, "Pause"), canPress(kHud, "Play"), 60},
            {"the keys open the house's things and Escape closes them", openWhatTheKeysPick(3),
             allOf({flowStateIs("CEO_Idle"), canPress(kHud, "Play")}), 600},
            {"the day runs again", clickOn(kHud, "Play"), canPress(kHud, "Pause"), 60},
        });
    return steps;
}

}  // namespace

// The form without the angry gamer's own steps. The list is built on the first call and kept for
// the whole run, so the reference stays valid.
const std::vector<Step>& careerSteps() {
    static const std::vector<Step> steps = buildCareerSteps(std::nullopt);
    return steps;
}

// The list for a seed, built on its first use and then reused. Later seeds do not disturb
// references already handed out, because a std::map leaves its elements in place when others are
// added.
const std::vector<Step>& careerSteps(uint32_t seed) {
    static std::map<uint32_t, std::vector<Step>> bySeed;
    auto found = bySeed.find(seed);
    // The remainder picks the angry gamer's solution: seed 1 gives 3 - 1 = 2, seed 2 gives 1 and
    // seed 3 gives 3. The remainder is at most 2, so the unsigned subtraction cannot wrap and the
    // result stays within 1 to 3; three seeds in a row cover all the solutions.
    if (found == bySeed.end())
        found = bySeed.emplace(seed, buildCareerSteps(static_cast<int>(3 - seed % 3))).first;
    return found->second;
}

}  // namespace play_through
