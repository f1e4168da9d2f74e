#include "play_through/harness/new_season_steps.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "club/game_mode_ceo_history.h"
#include "data/catalogs/mission_types.h"
#include "engine/core/object.h"
#include "engine/input/input_types.h"
#include "engine/ui/text.h"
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

// Every how many match days with Play open a match is watched through to its result (the
// draft, the live match, the result); the others are auto-resolved from the pre-match. 0: every
// match is auto-resolved. The second season's first match is always auto-resolved: the steps
// read its result themselves.
constexpr int kWatchEvery = 2;

// The league's match days met with Play open so far, the last one's date and the matches
// watched; afresh for every play.
struct LeagueWatch {
    int matchDays = 0;
    std::string lastDay;
    int watched = 0;
};

LeagueWatch& leagueWatch() {
    static LeagueWatch watch;
    return watch;
}

// A match day's match watched when it is its turn; else left to be auto-resolved.
std::function<bool(PlayDriver&)> watchEveryNthMatch() {
    if (kWatchEvery <= 0) return {};
    return [](PlayDriver& driver) {
        if (!driver.pressable(kPrematch, "Play")) return false;
        LeagueWatch& watch = leagueWatch();
        const std::string day = PlayDriver::clock().substr(0, 10);
        if (day == watch.lastDay) return false;
        watch.lastDay = day;
        if (watch.matchDays++ % std::max(kWatchEvery, 1) != 0) return false;
        if (!watchTheMatch(driver, answerWhatShows)) return false;
        ++watch.watched;
        return true;
    };
}

bool toggledOn(const PlayDriver& driver, const char* screen, const char* path) {
    engine::GameObject* widget = driver.find(screen, path);
    auto* toggle = widget ? widget->getComponent<engine::ui::Toggle>() : nullptr;
    return toggle && toggle->isOn();
}

// An amount as the screen writes it ("$-1,695"); none without a digit.
std::optional<long> amountIn(const std::string& text) {
    long value = 0;
    bool digits = false;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) {
            value = value * 10 + (c - '0');
            digits = true;
        }
    if (!digits) return std::nullopt;
    return text.find('-') != std::string::npos ? -value : value;
}

// A box's or a candidate's salary, as its card shows it below.
std::optional<long> salaryShownIn(engine::GameObject& object) {
    engine::GameObject* field = nullptr;
    std::function<void(engine::GameObject&)> look = [&](engine::GameObject& at) {
        for (engine::Transform* child : at.transform().children()) {
            if (field) return;
            engine::GameObject& below = child->gameObject();
            if (!below.activeInHierarchy()) continue;
            if (below.name() == "Salary")
                field = &below;
            else
                look(below);
        }
    };
    look(object);
    auto* text = field ? field->getComponent<engine::ui::Text>() : nullptr;
    return text ? amountIn(text->text()) : std::nullopt;
}

// What the creation's driver keeps between presses.
struct Creation {
    int randomTeams = 0;
    // Positions whose box was opened and could not be made cheaper.
    std::set<int> exhausted;
    // The box being changed and the dearest salary it may take.
    int position = 0;
    long allowed = 0;
    int scrolls = 0;
    // The sponsor offer taken, the next one when no roster fits its budget.
    int offer = 1;
};

// With the selection panel open for `creation.position`: the dearest gamer within the allowed
// salary pressed, else the cheapest below the box's own, else the panel closed.
bool chooseFromThePanel(PlayDriver& driver, Creation& creation, long boxSalary) {
    engine::GameObject* list = driver.find(kCreateTeam, "Selection Panel/Candidates");
    if (!list) return false;
    std::vector<std::pair<long, engine::GameObject*>> candidates;
    std::function<void(engine::GameObject&)> collect = [&](engine::GameObject& at) {
        for (engine::Transform* child : at.transform().children()) {
            engine::GameObject& below = child->gameObject();
            if (!below.activeInHierarchy()) continue;
            // The panel's copies of its candidate template.
            if (below.name().rfind("Candidate", 0) == 0) {
                if (auto salary = salaryShownIn(below)) candidates.emplace_back(*salary, &below);
            } else {
                collect(below);
            }
        }
    };
    collect(*list);
    engine::GameObject* target = nullptr;
    long best = -1;
    for (const auto& [salary, candidate] : candidates)
        if (salary <= creation.allowed && salary > best) {
            best = salary;
            target = candidate;
        }
    if (!target) {
        // None fits: the cheapest, when it is cheaper than the box's gamer.
        long cheapest = boxSalary;
        for (const auto& [salary, candidate] : candidates)
            if (salary < cheapest) {
                cheapest = salary;
                target = candidate;
            }
    }
    if (!target) {
        creation.exhausted.insert(creation.position);
        return driver.click(kCreateTeam, "Close Selection");
    }
    std::function<engine::GameObject*(engine::GameObject&)> selectIn =
        [&](engine::GameObject& at) -> engine::GameObject* {
        for (engine::Transform* child : at.transform().children()) {
            engine::GameObject& below = child->gameObject();
            if (below.name() == "Select") return &below;
            if (engine::GameObject* found = selectIn(below)) return found;
        }
        return nullptr;
    };
    engine::GameObject* select = selectIn(*target);
    if (!select) return false;
    if (PlayDriver::pressPointOf(*select)) {
        creation.scrolls = 0;
        if (!driver.click(*select)) return false;
        driver.frames(3);
        return true;
    }
    // Scrolled down to it, a wheel step at a time.
    if (creation.scrolls++ > 60) return driver.fail("the cheaper gamer cannot be scrolled to");
    driver.scroll(PlayDriver::centreOf(*list), -1);
    return true;
}

// The roster over its budget: the dearest box not yet tried opened, with the salary it may
// take to bring the remaining budget to zero.
bool openTheDearestBox(PlayDriver& driver, Creation& creation, long remaining) {
    int dearest = 0;
    long dearestSalary = -1;
    for (int position = 1; position <= 5; ++position) {
        if (creation.exhausted.count(position)) continue;
        engine::GameObject* box = driver.find(kCreateTeam, "Position " + std::to_string(position));
        auto salary = box ? salaryShownIn(*box) : std::nullopt;
        if (salary && *salary > dearestSalary) {
            dearestSalary = *salary;
            dearest = position;
        }
    }
    const std::string box = "Box " + std::to_string(dearest);
    if (!dearest || !driver.pressable(kCreateTeam, box)) return false;
    creation.position = dearest;
    creation.allowed = dearestSalary + remaining;
    creation.scrolls = 0;
    if (!driver.click(kCreateTeam, box)) return false;
    driver.frames(3);
    return true;
}

// The club's creation as a player goes through it, one press at a time: the first offer taken
// as main sponsor, Random Team while the roster is over the budget and then, box by box, a
// cheaper gamer chosen from the selection panel; Finish, and the players met. True when it
// pressed one.
bool createTheClub(PlayDriver& driver, Creation& creation) {
    auto press = [&](const char* screen, const char* path) {
        if (!driver.pressable(screen, path)) return false;
        driver.click(screen, path);
        driver.frames(3);
        return true;
    };
    if (driver.shows(kCreateTeam, "Sponsor Panel")) {
        const std::string pick = "Pick " + std::to_string(creation.offer);
        if (!toggledOn(driver, kCreateTeam, pick.c_str())) return press(kCreateTeam, pick.c_str());
        return press(kCreateTeam, "Save Sponsor");
    }
    if (driver.shows(kCreateTeam, "Sponsor Step/Empty")) return press(kCreateTeam, "Sponsor");
    if (press(kCreateTeam, "Finish")) return true;
    if (press(kPlayers, "Next")) return true;
    if (driver.shows(kCreateTeam, "Selection Panel")) {
        engine::GameObject* box =
            driver.find(kCreateTeam, "Position " + std::to_string(creation.position));
        const long boxSalary = box ? salaryShownIn(*box).value_or(0) : 0;
        return chooseFromThePanel(driver, creation, boxSalary);
    }
    const auto remaining = amountIn(textAt(driver, kCreateTeam, "Remaining Value"));
    if (!remaining || *remaining >= 0 || !driver.shows(kCreateTeam, "Random Team")) return false;
    // Over the budget: a random team within it, a few times at most.
    if (creation.randomTeams < 3 && press(kCreateTeam, "Random Team")) {
        ++creation.randomTeams;
        driver.frames(10);
        return true;
    }
    if (creation.exhausted.size() < 5) return openTheDearestBox(driver, creation, *remaining);
    // No box can be made cheaper enough: the next sponsor offer, and its budget tried.
    if (creation.offer >= 3 || !driver.pressable(kCreateTeam, "Sponsor"))
        return driver.fail("no sponsor offer's budget pays a roster");
    ++creation.offer;
    creation.exhausted.clear();
    creation.randomTeams = 0;
    return press(kCreateTeam, "Sponsor");
}

std::vector<Step> buildNewSeasonSteps(uint32_t seed) {
    std::vector<Step> steps = careerSteps(seed);
    auto creation = std::make_shared<Creation>();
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
                                   inOrder({[creation](PlayDriver&) {
                                                *creation = Creation{};
                                                leagueWatch() = LeagueWatch{};
                                                return true;
                                            },
                                            clickOn(kInvitation, "Go")}),
                                   screenOpen(kCreateTeam), 3000},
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
    steps.insert(
        steps.end(),
        {
            {"the club is created and presented in its new house",
             liveTheDays(
                 {"the league's start",
                  [](const PlayDriver& driver) { return driver.pressable(kStartLeague, "Next"); },
                  [creation](PlayDriver& driver) { return createTheClub(driver, *creation); },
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
            {"the season is started", clickOn(kStartLeague, "Next"), screenClosed(kStartLeague),
             600},
            {"the house shows its HUD", nothing(), canPress(kHud, "Fast"), 3000},
        });
    for (Step& step : theSeasonFromItsLeague(watchEveryNthMatch()))
        steps.push_back(std::move(step));
    return steps;
}

}  // namespace

const std::vector<Step>& newSeasonSteps(uint32_t seed) {
    static std::map<uint32_t, std::vector<Step>> bySeed;
    auto found = bySeed.find(seed);
    if (found == bySeed.end()) found = bySeed.emplace(seed, buildNewSeasonSteps(seed)).first;
    return found->second;
}

int newSeasonMatchesWatched() {
    return leagueWatch().watched;
}

}  // namespace play_through
