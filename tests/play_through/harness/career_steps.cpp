#include "play_through/harness/career_steps.h"

#include "club/game_mode_ceo_history.h"
#include "data/catalogs/mission_types.h"
#include "engine/input/input_types.h"

namespace play_through {

namespace {

constexpr const char* kTeamChoice = "UIMainSelectTeam";
constexpr const char* kTitleMenu = "CEO_MAIN_MENU";
constexpr const char* kCreator = "CHARACTER_CREATION";
constexpr const char* kNamePanel = "CHARACTER_CREATION_NAME";
constexpr const char* kHired = "CEO_CEO_HIRED";
constexpr const char* kWizard = "CEO_CREATE_TEAM_TUTORIAL";
constexpr const char* kPlayers = "CEO_CREATE_TEAM_PLAYERS";
constexpr const char* kTutorial = "CEO_TUTORIAL";
constexpr const char* kMissions = "CEO_HISTORY";

// A look around: the camera dragged across the house, then zoomed with the wheel.
Action lookAroundTheHouse() {
    return [](PlayDriver& driver) {
        return driver.dragAcrossTheHouse({640, 380}, {440, 330}) &&
               driver.scrollOverTheHouse({640, 380}, 1) &&
               driver.scrollOverTheHouse({640, 380}, -1);
    };
}

Condition missionDone(DB::CEOMissions mission) {
    return [mission](const PlayDriver&) {
        return club::GameMode_CEOHistory::isMissionCompleted(mission);
    };
}

struct CreatorSection {
    const char* button;
    const char* panel;
    const char* title;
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
    bool first = true;
    for (const CreatorSection& section : kCreatorSections) {
        const std::string title = section.title;
        steps.push_back(
            {"the creator's " + title + " section",
             first ? nothing() : clickOn(kCreator, section.button),
             allOf({cannotPress(kCreator, section.button), shown(kCreator, section.panel)}), 300});
        steps.push_back({"a choice in the " + title + " section",
                         choose(kCreator, section.panel, section.choice, {"Switch"}), always()});
        first = false;
    }
}

// The way round a founding that leaves positions empty: the wizard's second page shows, and a
// player fills each empty box from its candidates, goes Back and presses Next again. Nothing
// when the club was founded.
Action fillEmptyPositionsByHand() {
    return [](PlayDriver& driver) {
        if (!driver.shows(kWizard, "Back Second")) return true;
        for (int position = 1; position <= 5; ++position) {
            const std::string box = "Position " + std::to_string(position);
            if (!driver.shows(kWizard, box + "/Empty")) continue;
            if (!driver.click(kWizard, box + "/Box " + std::to_string(position)) ||
                !driver.waitUntil("the candidates for " + box,
                                  [&] { return driver.pressable(kWizard, "Candidates/Select"); }) ||
                !driver.click(kWizard, "Candidates/Select") ||
                !driver.waitUntil("the " + box + " filled",
                                  [&] { return !driver.shows(kWizard, box + "/Empty"); }))
                return false;
        }
        return driver.click(kWizard, "Back Second") &&
               driver.waitUntil("the first page again",
                                [&] { return driver.pressable(kWizard, "Next First"); }) &&
               driver.click(kWizard, "Next First");
    };
}

// The way round a tutorial panel under its backdrop: Tab reaches its Next, Return presses it,
// page after page. Nothing when the panel took the click.
Action passTutorialByKeys() {
    return [](PlayDriver& driver) {
        for (int page = 0; page < 8 && driver.screen(kTutorial); ++page) {
            driver.press(engine::KeyCode::Tab);
            driver.press(engine::KeyCode::Return);
            driver.frames(30);
        }
        return !driver.failed();
    };
}

std::vector<Step> buildCareerSteps() {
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
            {"the hired news names the manager",
             nothing(),
             says(kHired, kManagerName),
             1,
             {},
             "fault 2: the typed name is lost (no character_bio_id in the new game's sheet)"},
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
            {"Next founds the club and shows its players",
             clickOn(kWizard, "Next First"),
             screenOpen(kPlayers),
             120,
             {},
             "fault 1: the founding finds no gamer for some positions (the first start draws the "
             "default gamers' positions again); the second page shows empty position boxes and "
             "no Finish"},
            {"(while the founding fails) the empty positions filled by hand, Back and Next",
             fillEmptyPositionsByHand(), screenOpen(kPlayers), 600},
            {"the players are met", clickOn(kPlayers, "Next"), screenClosed(kPlayers), 300},
            {"the portraits are taken and the house is entered", nothing(),
             allOf({sceneIs("House_Team_Garage"),
                    [](const PlayDriver&) { return !PlayDriver::flowState().empty(); }}),
             12000},
            {"the house's first tutorial is shown", nothing(), shown(kTutorial, "Next"), 1800},
            {"the tutorial names the manager",
             nothing(),
             says(kTutorial, kManagerName),
             1,
             {},
             "fault 2: the typed name is lost"},
            {"the tutorial's Next is pressed",
             clickOn(kTutorial, "Next"),
             always(),
             300,
             {},
             "fault 3: the backdrop CEO_TUTORIAL_BLACK covers the tutorial panel"},
            {"(while the backdrop covers it) the tutorial passed by Tab and Return",
             passTutorialByKeys(), screenClosed(kTutorial), 600},
            {"the camera is dragged across the house and zoomed",
             lookAroundTheHouse(),
             missionDone(DB::CEOMissions::TASK_MOVE_CAMERA),
             120,
             {},
             "fault 5: the Club History window covers the whole house"},
            {"(while the window covers the house) the window closed and the camera moved",
             inOrder({clickOn(kMissions, "Close Button"), lookAroundTheHouse()}),
             missionDone(DB::CEOMissions::TASK_MOVE_CAMERA), 300},
            {"the next match's tip is shown", nothing(), shown(kTutorial, "Next For Tips"), 600},
            {"the tip's Next is pressed",
             clickOn(kTutorial, "Next For Tips"),
             always(),
             300,
             {},
             "faults 3 and 7: the backdrop covers the tip, which points at no anchor"},
            {"(while the backdrop covers it) the tip passed by Tab and Return",
             passTutorialByKeys(), screenClosed(kTutorial), 600},
            // Next: the missions as a player does them (the task menu, line-up, strategy,
            // tactic), the first match with its draft, its result, a save from the pause menu,
            // Exit and Continue, and the month up to its first morning after.
            {"the team is sent to scouting from the house's task menu", nothing(),
             missionDone(DB::CEOMissions::TASK_SCOUTING), 600,
             "fault 4: the scouting mission cannot be done (room clicks do nothing, the task "
             "menu opens behind the Club History window) and it stops the clock; fault 5: the "
             "window is back over the house"},
        });
    return steps;
}

}  // namespace

const std::vector<Step>& careerSteps() {
    static const std::vector<Step> steps = buildCareerSteps();
    return steps;
}

}  // namespace play_through
