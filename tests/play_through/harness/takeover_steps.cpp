#include "play_through/harness/takeover_steps.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace play_through {

namespace {

constexpr const char* kTeamChoice = "UIMainSelectTeam";
constexpr const char* kTitleMenu = "CEO_MAIN_MENU";
constexpr const char* kCreator = "CHARACTER_CREATION";
constexpr const char* kNamePanel = "CHARACTER_CREATION_NAME";
constexpr const char* kSelectTeam = "CEO_SELECT_TEAM";
constexpr const char* kSponsors = "CEO_SPONSORS";
constexpr const char* kCaption = "GUI_Cinematic_Caption(Clone)";
constexpr const char* kHud = "HUD_CEO";
constexpr const char* kStartLeague = "CEO_START_LEAGUE";

// Secondary sponsors picked one by one, as many as Continue waits for.
Action pickSecondaries() {
    return [](PlayDriver& driver) {
        for (int box = 1; box <= 8 && !driver.pressable(kSponsors, "Continue"); ++box) {
            const std::string pick = "Secondary " + std::to_string(box) + "/Pick";
            if (!driver.pressable(kSponsors, pick)) continue;
            if (!driver.click(kSponsors, pick)) return false;
            driver.frames(2);
        }
        return !driver.failed();
    };
}

std::vector<Step> buildTakeoverSteps() {
    return {
        {"the first start asks for a favourite team", nothing(),
         canPress(kTeamChoice, "Accept Button"), 1800},
        {"the favourite team is accepted and the title menu opens",
         clickOn(kTeamChoice, "Accept Button"), canPress(kTitleMenu, "New Game Button"), 600},
        {"New game opens its panel", clickOn(kTitleMenu, "New Game Button"),
         canPress(kTitleMenu, "Take Over Button")},
        {"taking over a club starts the creator", clickOn(kTitleMenu, "Take Over Button"),
         sceneIs("CEO_Customize_Menu"), 1800},
        {"the creator shows its sections", nothing(), canPress(kCreator, "_ui_creator_head"), 3000},
        {"the creator's hair section", clickOn(kCreator, "_ui_creator_hair"),
         shown(kCreator, "Hair Panel"), 300},
        {"a hair is chosen", choose(kCreator, "Hair Panel", 2), always()},
        {"the look is complete", clickOn(kCreator, "Complete"), screenClosed(kCreator), 300},
        {"the name panel asks for a name", nothing(), canPress(kNamePanel, "Name Field"), 300},
        {"the name is typed", typeInto(kNamePanel, "Name Field", kTakeoverManagerName),
         canPress(kNamePanel, "Finish")},
        {"the name is kept and the clubs are offered", clickOn(kNamePanel, "Finish"),
         allOf({sceneIs("CEO_SelectTeam_Menu"), canPress(kSelectTeam, "Team 2")}), 1800},
        {"another club of the region is looked at", clickOn(kSelectTeam, "Team 2"),
         canPress(kSelectTeam, "Next")},
        {"the club is taken over and the manager presented", clickOn(kSelectTeam, "Next"),
         sceneIs("Ceo_CutScene_Present"), 1800},
        {"the manager's presentation names the manager", nothing(),
         allOf({says(kCaption, kTakeoverManagerName), screenClosed("Panel")}), 3000},
        {"the presentation leads to the manager's start", nothing(),
         allOf({sceneIs("CEO_ManagerStart"), flowStateIs("CEO_ManagerStart")}), 6000},
        {"the club's sponsors are offered", nothing(), canPress(kSponsors, "Main 2/Pick"), 1200},
        {"a main sponsor is picked", clickOn(kSponsors, "Main 2/Pick"), always()},
        {"the secondary sponsors the marketing staff can sign are picked", pickSecondaries(),
         canPress(kSponsors, "Continue")},
        {"the sponsors are signed and the team presented", clickOn(kSponsors, "Continue"),
         sceneIs("Ceo_CutScene_Present"), 1800},
        {"the presentation leads into the club's house", nothing(),
         allOf({[](const PlayDriver&) {
                    engine::Scene* active = engine::Runtime::get().activeScene();
                    return active && active->name().rfind("House_", 0) == 0;
                },
                [](const PlayDriver&) { return !PlayDriver::flowState().empty(); }}),
         12000},
        {"the league's start shows the club's division", nothing(), canPress(kStartLeague, "Next"),
         3000},
        {"the season is started", clickOn(kStartLeague, "Next"), screenClosed(kStartLeague), 600},
        {"the house shows its HUD", nothing(), canPress(kHud, "Fast"), 3000},
    };
}

}  // namespace

const std::vector<Step>& takeoverSteps() {
    static const std::vector<Step> steps = buildTakeoverSteps();
    return steps;
}

}  // namespace play_through
