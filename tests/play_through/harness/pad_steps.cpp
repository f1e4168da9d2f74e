/*
 * Plays the takeover of an existing club as an ordered list of steps, each with a sentence for its
 * name, an action that presses or waits, and a check on what the screen, scene or clock then
 * shows. Presses go through the driver's pad calls, so a press happens only if the D-pad walk
 * reaches the widget. The order matters: each step starts from where the check before it left the
 * game. The last steps are played in the house, where the clock and the camera are read straight
 * from the game.
 */
#include "play_through/harness/pad_steps.h"

#include <string>

#include "base/ports/port_slot.h"
#include "core/time/schedule_manager.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/input/input_types.h"
#include "engine/world/camera.h"
#include "input/input_ports.h"
#include "play_through/harness/screen_names.h"
#include "play_through/harness/takeover_steps.h"

namespace play_through {

namespace {

constexpr const char* kSelectTeam = "CEO_SELECT_TEAM";
constexpr const char* kSponsors = "CEO_SPONSORS";
constexpr const char* kStartLeague = "CEO_START_LEAGUE";

using engine::PadAxis;

// Secondary sponsors picked one by one with the pad, as many as Continue waits for.
Action padSecondaries() {
    // Goes box by box and looks at Continue before each one, so it stops as soon as enough
    // sponsors are picked. It returns true even if all eight boxes were tried and Continue still
    // waits: the step's own check on Continue decides that case.
    return [](PlayDriver& driver) {
        for (int box = 1; box <= 8 && !driver.pressable(kSponsors, "Continue"); ++box) {
            const std::string pick = "Secondary " + std::to_string(box) + "/Pick";
            // A box that is missing or cannot be pressed now is passed over here, because padPress
            // would record a missing one as a failure.
            if (!driver.pressable(kSponsors, pick)) continue;
            if (!driver.padPress(kSponsors, pick)) return false;
            driver.frames(2);
        }
        return !driver.failed();
    };
}

// With no active camera this is the zero vector. Read so both before and after a move, it gives a
// distance of zero, and the camera step fails.
engine::Vec3 cameraPosition() {
    engine::Camera* camera = base::port<input::InputCameraPort>().ActiveCamera();
    return camera ? camera->transform().position() : engine::Vec3{};
}

// A pad axis held for a second moves the house camera.
Action moveTheCameraWith(PadAxis axis, float value) {
    // Axis and value are captured by value because the action runs after this function has
    // returned.
    return [axis, value](PlayDriver& driver) {
        const engine::Vec3 before = cameraPosition();
        driver.holdPadAxis(axis, value, 60);
        driver.frames(30);
        // Compares positions only, so a pan and a zoom both count and the direction is not
        // checked; a camera that turns on the spot does not pass.
        if (engine::Vec3::distance(before, cameraPosition()) < 0.05f)
            return driver.fail("the house camera did not move with the pad");
        return true;
    };
}

bool inTheHouse() {
    engine::Scene* active = engine::Runtime::get().activeScene();
    return active && active->name().rfind("House_", 0) == 0;
}

// Entries whose action is nothing() only wait for the game to get there by itself, as after a
// scene change; the press that follows needs the widget their check has found.
std::vector<Step> buildPadSteps() {
    return {
        {"the first start asks for a favourite team", nothing(),
         canPress(kTeamChoice, "Accept Button"), 1800},
        {"the pad accepts the favourite team", padOn(kTeamChoice, "Accept Button"),
         canPress(kTitleMenu, "New Game Button"), 600},
        {"the pad opens New game", padOn(kTitleMenu, "New Game Button"),
         canPress(kTitleMenu, "Take Over Button")},
        {"the pad chooses to take over a club", padOn(kTitleMenu, "Take Over Button"),
         sceneIs("CEO_Customize_Menu"), 1800},
        {"the creator shows its sections", nothing(), canPress(kCreator, "_ui_creator_head"), 3000},
        {"the pad opens the creator's hair section", padOn(kCreator, "_ui_creator_hair"),
         shown(kCreator, "Hair Panel"), 300},
        {"the pad completes the look", padOn(kCreator, "Complete"), screenClosed(kCreator), 300},
        {"the name panel asks for a name", nothing(), canPress(kNamePanel, "Name Field"), 300},
        {"the name is typed", typeInto(kNamePanel, "Name Field", kTakeoverManagerName),
         canPress(kNamePanel, "Finish")},
        {"the pad keeps the name", padOn(kNamePanel, "Finish"),
         allOf({sceneIs("CEO_SelectTeam_Menu"), canPress(kSelectTeam, "Team 2")}), 1800},
        {"the pad looks at another club", padOn(kSelectTeam, "Team 2"),
         canPress(kSelectTeam, "Next")},
        {"the pad takes the club over", padOn(kSelectTeam, "Next"), sceneIs("Ceo_CutScene_Present"),
         1800},
        {"the presentation leads to the manager's start", nothing(),
         allOf({sceneIs("CEO_ManagerStart"), flowStateIs("CEO_ManagerStart")}), 9000},
        {"the club's sponsors are offered", nothing(), canPress(kSponsors, "Main 2/Pick"), 1200},
        {"the pad picks a main sponsor", padOn(kSponsors, "Main 2/Pick"), always()},
        {"the pad picks the secondary sponsors", padSecondaries(), canPress(kSponsors, "Continue")},
        {"the pad signs the sponsors", padOn(kSponsors, "Continue"),
         sceneIs("Ceo_CutScene_Present"), 1800},
        {"the presentation leads into the club's house", nothing(),
         allOf({[](const PlayDriver&) { return inTheHouse(); },
                [](const PlayDriver&) { return !PlayDriver::flowState().empty(); }}),
         12000},
        {"the league's start shows the club's division", nothing(), canPress(kStartLeague, "Next"),
         3000},
        {"the pad starts the season", padOn(kStartLeague, "Next"), screenClosed(kStartLeague), 600},
        {"the house shows its HUD", nothing(), canPress(kHud, "Fast"), 3000},
        {"the pad pauses the day", padOn(kHud, "Pause"),
         allOf({[](const PlayDriver&) {
                    // Without a clock the check is not met, so a missing schedule cannot pass for
                    // a paused day.
                    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
                    return clock && clock->IsGamePaused();
                },
                canPress(kHud, "Play")}),
         60},
        {"the left stick pans the house camera", moveTheCameraWith(PadAxis::LeftX, 1), always(), 1},
        {"the left stick pans it back", moveTheCameraWith(PadAxis::LeftX, -1), always(), 1},
        {"the right trigger zooms the house camera", moveTheCameraWith(PadAxis::RightTrigger, 1),
         always(), 1},
        {"the left trigger zooms it back", moveTheCameraWith(PadAxis::LeftTrigger, 1), always(), 1},
        {"the pad lets the day run again", padOn(kHud, "Play"),
         [](const PlayDriver&) {
             core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
             return clock && !clock->IsGamePaused();
         },
         60},
        {"the pad speeds the day up", padOn(kHud, "Fast"),
         [](const PlayDriver&) {
             core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
             return clock && clock->getTimeMultiplier() > 1;
         },
         60},
    };
}

}  // namespace

// Built on the first call and kept for the rest of the program, so callers may hold the reference.
const std::vector<Step>& padSteps() {
    static const std::vector<Step> steps = buildPadSteps();
    return steps;
}

}  // namespace play_through
