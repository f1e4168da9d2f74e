#include "play_through/harness/new_season_steps.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

#include "club/game_mode_ceo_history.h"
#include "data/catalogs/mission_types.h"
#include "engine/input/input_types.h"
#include "engine/ui/toggle.h"
#include "play_through/harness/career_steps.h"
#include "play_through/harness/match_steps.h"
#include "play_through/harness/screen_names.h"
#include "play_through/harness/season_steps.h"

namespace play_through {

namespace {

constexpr const char* kPrematch = "CEO_PREMATCH_INFO";
constexpr const char* kInvitation = "CEO_HISTORY_INVITATION_LEAGUE";
constexpr const char* kStartLeague = "CEO_START_LEAGUE";
constexpr const char* kCreateTeam = "CEO_CREATE_TEAM";
constexpr const char* kPlayers = "CEO_CREATE_TEAM_PLAYERS";

// Every how many match days with Play open a match is watched through to its result; 0: every
// match is auto-resolved from its pre-match screen.
constexpr int kWatchEvery = 0;

// A match day's match watched when it is its turn; else left to be auto-resolved.
std::function<bool(PlayDriver&)> watchEveryNthMatch() {
    if (kWatchEvery <= 0) return {};
    auto matchDays = std::make_shared<int>(0);
    auto lastDay = std::make_shared<std::string>();
    return [matchDays, lastDay](PlayDriver& driver) {
        if (!driver.pressable(kPrematch, "Play")) return false;
        const std::string day = PlayDriver::clock().substr(0, 10);
        if (day == *lastDay) return false;
        *lastDay = day;
        if ((*matchDays)++ % std::max(kWatchEvery, 1) != 0) return false;
        return watchTheMatch(driver, answerWhatShows);
    };
}

bool toggledOn(const PlayDriver& driver, const char* screen, const char* path) {
    engine::GameObject* widget = driver.find(screen, path);
    auto* toggle = widget ? widget->getComponent<engine::ui::Toggle>() : nullptr;
    return toggle && toggle->isOn();
}

// The club's creation as a player goes through it, one press at a time: the first offer taken
// as main sponsor, a random roster within its budget, Finish, and the players met. True when it
// pressed one.
bool createTheClub(PlayDriver& driver) {
    auto press = [&](const char* screen, const char* path) {
        if (!driver.pressable(screen, path)) return false;
        driver.click(screen, path);
        driver.frames(3);
        return true;
    };
    if (driver.shows(kCreateTeam, "Sponsor Panel")) {
        if (!toggledOn(driver, kCreateTeam, "Pick 1")) return press(kCreateTeam, "Pick 1");
        return press(kCreateTeam, "Save Sponsor");
    }
    if (driver.shows(kCreateTeam, "Sponsor Step/Empty")) return press(kCreateTeam, "Sponsor");
    if (press(kCreateTeam, "Finish")) return true;
    if (press(kPlayers, "Next")) return true;
    // A roster left empty or over the budget: a random one within it, a few times at most.
    static int randomTeams = 0;
    if (driver.shows(kCreateTeam, "Random Team") && randomTeams < 5 &&
        press(kCreateTeam, "Random Team")) {
        ++randomTeams;
        driver.frames(10);
        return true;
    }
    return false;
}

std::vector<Step> buildNewSeasonSteps() {
    std::vector<Step> steps = careerSteps();
    steps.insert(steps.end(), {
                                  {"the story's practice is lived on to the league's invitation",
                                   liveTheDays({"the league's invitation",
                                                [](const PlayDriver& driver) {
                                                    return driver.pressable(kInvitation, "Go");
                                                },
                                                {},
                                                {},
                                                {},
                                                300000}),
                                   canPress(kInvitation, "Go"), 1},
                                  {"Go accepts the invitation and opens the club's creation",
                                   clickOn(kInvitation, "Go"), screenOpen(kCreateTeam), 3000},
                              });
    // Until the story's angry gamer is calmed, the creation starts again on its first page:
    // the club is named and dressed anew.
    const Condition firstPage = shown(kCreateTeam, "First Page");
    const std::vector<Step> firstPageSteps{
        {"the creation's first page is loaded", nothing(),
         canPress(kCreateTeam, "Editor Steps/Name"), 3000},
        {"the club's name is typed again and entered",
         inOrder({typeInto(kCreateTeam, "Editor Steps/Name", kClubName),
                  pressKey(engine::KeyCode::Return)}),
         canPress(kCreateTeam, "Editor Steps/Shield")},
        {"the shield designer opens again", clickOn(kCreateTeam, "Editor Steps/Shield"),
         canPress(kCreateTeam, "Backgrounds 2")},
        {"the shield is designed again",
         inOrder({clickOn(kCreateTeam, "Backgrounds 2"), clickOn(kCreateTeam, "Screens 3"),
                  clickOn(kCreateTeam, "Icons 4"), clickOn(kCreateTeam, "Colour 4")}),
         always()},
        {"the shield is saved and the shirt is next", clickOn(kCreateTeam, "Shield Designer/Save"),
         canPress(kCreateTeam, "Editor Steps/Shirt")},
        {"the shirt designer opens again", clickOn(kCreateTeam, "Editor Steps/Shirt"),
         shown(kCreateTeam, "Shirt Designer")},
        {"the shirt is designed again",
         inOrder(
             {clickOn(kCreateTeam, "Shirt 2"), clickOn(kCreateTeam, "Shirt Designer/Colour 5")}),
         always()},
        {"the shirt is saved and the region is next", clickOn(kCreateTeam, "Shirt Designer/Save"),
         canPress(kCreateTeam, "Location Step/Country")},
        {"the region popup opens again", clickOn(kCreateTeam, "Location Step/Country"),
         canPress(kCreateTeam, "Region Popup/Region 2")},
        {"the region and country are chosen again",
         inOrder({clickOn(kCreateTeam, "Region Popup/Region 2"), wait(2),
                  choose(kCreateTeam, "Region Popup/Countries", 1)}),
         canPress(kCreateTeam, "Region Popup/Save")},
        {"the region is saved and Next is open", clickOn(kCreateTeam, "Region Popup/Save"),
         canPress(kCreateTeam, "Next First")},
        {"Next leads to the sponsor and the roster", clickOn(kCreateTeam, "Next First"),
         [](const PlayDriver& driver) { return !driver.shows(kCreateTeam, "First Page"); }, 300},
    };
    for (Step step : firstPageSteps) {
        step.onlyWhile = firstPage;
        steps.push_back(std::move(step));
    }
    steps.insert(steps.end(),
                 {
                     {"the club is created and presented in its new house",
                      liveTheDays({"the league's start",
                                   [](const PlayDriver& driver) {
                                       return driver.pressable(kStartLeague, "Next");
                                   },
                                   createTheClub,
                                   {},
                                   {},
                                   60000}),
                      canPress(kStartLeague, "Next"), 1},
                     {"the story's tournament is behind the club", nothing(),
                      [](const PlayDriver&) {
                          return club::GameMode_CEOHistory::isMissionCompleted(
                              DB::CEOMissions::GO_TO_TOURNAMENT);
                      },
                      1},
                     {"the season is started", clickOn(kStartLeague, "Next"),
                      screenClosed(kStartLeague), 600},
                     {"the house shows its HUD", nothing(), canPress(kHud, "Fast"), 3000},
                 });
    for (Step& step : theSeasonFromItsLeague(watchEveryNthMatch()))
        steps.push_back(std::move(step));
    return steps;
}

}  // namespace

const std::vector<Step>& newSeasonSteps() {
    static const std::vector<Step> steps = buildNewSeasonSteps();
    return steps;
}

}  // namespace play_through
