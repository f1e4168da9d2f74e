#include "play_through/harness/game_over_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/houses.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "play_through/harness/career_steps.h"
#include "play_through/harness/club_reads.h"
#include "play_through/harness/screen_names.h"
#include "play_through/harness/season_steps.h"
#include "play_through/harness/signing_steps.h"
#include "play_through/harness/takeover_steps.h"

namespace play_through {

namespace {

constexpr const char* kStructures = "CEO_STRUCTURES";
constexpr const char* kLowMoney = "CEO_FINANCES_ADVISE";
constexpr const char* kGameOver = "CEO_GAMEOVER";
constexpr const char* kOffers = "CEO_TEAM_OFFER";
constexpr const char* kOfferBox = "UICEOTeamOffersTeamBox";
constexpr const char* kEndLeague = "CEO_END_LEAGUE";
constexpr const char* kSponsorResults = "CEO_SPONSOR_RESULTS";
constexpr const char* kStartPreseason = "CEO_START_PRESEASON";
constexpr const char* kSponsors = "CEO_SPONSORS";
constexpr const char* kMoveHouse = "CEO_MOVEHOUSE";
constexpr const char* kInterSeasonHud = "HUD_CEO_INTERSEASON";
constexpr const char* kStartLeague = "CEO_START_LEAGUE";
constexpr const char* kResult = "CEO_MATCH_RESULT";
constexpr const char* kNewDayMatchInfo = "CEO_NEW_DAY_MATCH_INFO";
constexpr const char* kNewsPopup = "CEO_NEWS_POPUP";
constexpr const char* kCompetitionAlert = "CEO_ALERT_START_COMPETITION";
constexpr const char* kBanInjury = "CEO_GAMER_BANINJURY";
// The takeover's last step the game over goes on from: the club's house at the league's start.
constexpr const char* kTakeoverLastStep =
    "the house holds the chosen club's gamers, staff and sponsor";

// What the player has seen of the career on the way.
struct GameOverNotes {
    // The club taken over, and the club chosen among the offers, as their screens named them.
    int firstClubId = 0;
    std::string chosenOffer;
    // The morning the money was last traced on.
    std::string morning;
};

GameOverNotes& notes() {
    static GameOverNotes seen;
    return seen;
}

// The club's wages a week: a third of every salary of its gamers and staff.
float weeklyWages() {
    const int id = clubTeamId();
    float wages = 0;
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(id))
        wages += contract->salary / 3.0f;
    for (const auto& staff : DB::DAO::Ceo_Staff_State->fillByid_team(id))
        wages += staff->salary / 3.0f;
    return wages;
}

// What the board grants the club: its debt and a third of the wage bill.
float boardGrant() {
    return (clubMoney() < 0 ? -clubMoney() : 0.0f) + weeklyWages();
}

// Every improvement of the house's structures the club can pay for, bought one by one from
// the structures' second tab; an evolve closes the screen on its way to the area, so the
// screen is opened again after it.
Action buyEveryImprovement() {
    return [](PlayDriver& driver) {
        auto upgradesTab = [&]() -> engine::GameObject* {
            engine::GameObject* tabs = driver.find(kStructures, "Tabs");
            if (!tabs || tabs->transform().children().size() < 2) return nullptr;
            return &tabs->transform().children()[1]->gameObject();
        };
        auto openTheUpgrades = [&] {
            if (!driver.waitUntil(
                    "the HUD's structures button",
                    [&] { return driver.pressable(kHud, "Structures Button"); }, 600) ||
                !driver.click(kHud, "Structures Button") ||
                !driver.waitUntil("the structures' tabs", [&] {
                    engine::GameObject* tab = upgradesTab();
                    return tab && PlayDriver::pressPointOf(*tab).has_value();
                }))
                return false;
            if (!driver.click(*upgradesTab())) return false;
            driver.frames(3);
            return true;
        };
        if (!openTheUpgrades()) return false;
        for (int buy = 0; buy < 60 && !driver.failed(); ++buy) {
            if (!driver.screen(kStructures) && !openTheUpgrades()) return false;
            bool bought = false;
            for (const char* item :
                 {"Relax", "Training", "Initiative", "Hype", "Scouting", "Beds"}) {
                // An evolve sends the camera to its area, away from the rooms the days press.
                for (const char* button : {"Improve/Improve"}) {
                    const std::string path = std::string("Upgrades/") + item + "/" + button;
                    if (!driver.pressable(kStructures, path)) continue;
                    driver.click(kStructures, path);
                    driver.frames(3);
                    bought = true;
                    break;
                }
                if (bought) break;
            }
            if (!bought) break;
        }
        if (driver.failed()) return false;
        return !driver.screen(kStructures) || driver.click(kStructures, "Close Button");
    };
}

// What the club's sponsors pay a week at most: the most a week can bring a club in debt back.
float weeklySponsorPay() {
    float pay = 0;
    for (const auto& sponsor : DB::DAO::Ceo_Sponsor_State->fillByactive(1))
        pay += static_cast<float>(sponsor->season_money) * 0.25f;
    return pay;
}

// What the club pays a week: the wages and the house's rent.
float weeklyBill() {
    auto house = club::GameMode_CEO::GetHouseData();
    return weeklyWages() + (house ? static_cast<float>(house->Rent_week) : 0.0f);
}

// The salary a signing is offered: its third, paid each week, takes more than the club holds
// and its sponsors bring, with a week's sponsors more for the matches it may win.
int aSalaryThatRunsTheClubDry() {
    const float weekly = clubMoney() + 2.0f * weeklySponsorPay() - weeklyBill();
    return weekly > 0 ? static_cast<int>(3.0f * weekly) : 0;
}

// The board's alert shows what the club will hold once the grant is paid, and the grant itself.
Condition theAlertShowsTheClubsMoney(bool grant) {
    return [grant](const PlayDriver& driver) {
        const float granted = grant ? boardGrant() : 0.0f;
        const std::string available =
            core::LocaleManager::formatMoneyShort(clubMoney() + granted, 0);
        if (textAt(driver, kLowMoney, "Available/Value") != available) return false;
        if (!grant) return !driver.shows(kLowMoney, "Grant");
        return driver.shows(kLowMoney, "Grant") &&
               textAt(driver, kLowMoney, "Grant/Value") ==
                   core::LocaleManager::formatMoneyShort(granted, 0);
    };
}

// The HUD's money is the club's, its fraction cut.
Condition theHudShowsTheClubsMoney() {
    return [](const PlayDriver& driver) {
        return textAt(driver, kHud, "Money/Amount") ==
               core::LocaleManager::formatMoney(std::trunc(clubMoney()), 0);
    };
}

// The money traced once a morning while tracing, to follow the club's way down.
bool traceTheMoney(PlayDriver&) {
    static const bool tracing = std::getenv("VANTARO_PLAY_THROUGH_TRACE") != nullptr;
    if (!tracing) return true;
    const std::string day = PlayDriver::clock().substr(0, 10);
    if (day == notes().morning) return true;
    notes().morning = day;
    std::cerr << "money on " << day << ": " << clubMoney() << " (" << PlayDriver::flowState()
              << ")\n";
    return true;
}

// What the days bring on the club's way down besides the usual presses: the league's notices
// and results, its end and the sponsor results, the pre-season's start with its sponsors and
// house kept, its days run from its HUD, and the next league's start.
bool answerTheSeason(PlayDriver& driver) {
    static const std::pair<const char*, const char*> kPresses[] = {
        {kCompetitionAlert, "Close"}, {kBanInjury, "Continue"},
        {kResult, "Finish"},          {kNewDayMatchInfo, "Start Scouting"},
        {kNewsPopup, "Close"},        {kEndLeague, "Next"},
        {kSponsorResults, "Fast"},    {kSponsorResults, "Next"},
        {kStartPreseason, "Next"},    {kSponsors, "Main 1/Pick"},
        {kMoveHouse, "Continue"},     {kInterSeasonHud, "Play Button"},
        {kStartLeague, "Next"},
    };
    if (replaceABannedStarter(driver)) return true;
    for (const auto& [screen, path] : kPresses) {
        // A main sponsor and the secondaries picked in one go (a second press takes a pick
        // back), then Continue signs them.
        if (std::string(screen) == kSponsors) {
            if (pressIfPressable(driver, kSponsors, "Continue")) return true;
            if (!driver.pressable(kSponsors, "Main 1/Pick")) continue;
            pressIfPressable(driver, kSponsors, "Main 1/Pick");
            for (int box = 1; box <= 8 && !driver.pressable(kSponsors, "Continue"); ++box)
                pressIfPressable(driver, kSponsors, "Secondary " + std::to_string(box) + "/Pick");
            if (!pressIfPressable(driver, kSponsors, "Continue"))
                return driver.fail("the sponsors picked do not let Continue sign them");
            return true;
        }
        if (pressIfPressable(driver, screen, path)) return true;
    }
    return false;
}

Action noteTheFirstClub() {
    return [](PlayDriver&) {
        notes() = GameOverNotes{};
        notes().firstClubId = clubTeamId();
        return true;
    };
}

// The days lived until `done`, the season's screens answered on the way.
Action liveTheDaysTowards(std::string until, Condition done, int frameBudget) {
    DayLiving living{std::move(until), std::move(done)};
    // A gamer who came to negotiate is signed at a salary that runs the club dry.
    living.answer = [](PlayDriver& driver) {
        return takeTheGamerIntoTheNegotiation(driver) ||
               negotiateTheSigning(driver, aSalaryThatRunsTheClubDry) || answerTheSeason(driver);
    };
    living.watch = traceTheMoney;
    living.frameBudget = frameBudget;
    return liveTheDays(living);
}

Condition theBoardSteppedIn() {
    return canPress(kLowMoney, "Continue");
}

Condition theGameIsLost() {
    return canPress(kGameOver, "Team Offers");
}

// The board's warning read and another free agent asked to sign, as often as the board warns
// before the game is lost.
Action readTheWarningsUntilTheGameIsLost(int frameBudget) {
    return [frameBudget](PlayDriver& driver) {
        const Condition warnedOrLost = [](const PlayDriver& d) {
            return theBoardSteppedIn()(d) || theGameIsLost()(d);
        };
        for (int warning = 0; warning < 6 && !driver.failed(); ++warning) {
            if (!liveTheDaysTowards("the game over", warnedOrLost, frameBudget)(driver))
                return false;
            if (theGameIsLost()(driver)) return true;
            if (!theAlertShowsTheClubsMoney(false)(driver))
                return driver.fail("the board's warning shows other money than the club's");
            if (!driver.click(kLowMoney, "Continue") ||
                !driver.waitUntil(
                    "the warning closed", [&] { return canPress(kHud, "Fast")(driver); }, 1200) ||
                !askAFreeAgentToNegotiate()(driver))
                return false;
        }
        return driver.fail("the board kept warning and the game was never lost");
    };
}

Action noteTheChosenOffer(int box) {
    return [box](PlayDriver& driver) {
        int seen = 0;
        engine::GameObject* row = driver.find(kOffers, "Offers");
        if (!row) return driver.fail("no offers row");
        for (engine::Transform* child : row->transform().children()) {
            if (!child->gameObject().activeInHierarchy()) continue;
            if (seen++ != box) continue;
            engine::Transform* name = child->find("Name");
            auto* text = name ? name->gameObject().getComponent<engine::ui::Text>() : nullptr;
            if (!text || text->text().empty()) return driver.fail("an offer without a name");
            notes().chosenOffer = text->text();
            return true;
        }
        return driver.fail("no offer box " + std::to_string(box));
    };
}

// The house runs the club chosen among the offers: the game's club is that team, the HUD
// names it, and the line-up's gamers are that team's own.
Condition theHouseRunsTheOfferedClub() {
    return [](const PlayDriver& driver) {
        club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
        auto league = team ? team->KynTeam() : nullptr;
        if (!league || DB::Ckyn_team_dataDAO::getTeamName(*league) != notes().chosenOffer ||
            team->TeamId() == notes().firstClubId ||
            textAt(driver, kHud, "My Team/Texts/Name") != notes().chosenOffer)
            return false;
        for (int position = 1; position <= 5; ++position) {
            auto member = team->GetTeamMemberByCurrentPosition(position);
            if (!member) return false;
        }
        return true;
    };
}

// The new club's house scene is loaded and its flow running.
Condition inTheNewClubsHouse() {
    return [](const PlayDriver&) {
        engine::Scene* active = engine::Runtime::get().activeScene();
        club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
        auto league = team ? team->KynTeam() : nullptr;
        return active && !PlayDriver::flowState().empty() && league &&
               DB::Ckyn_team_dataDAO::getTeamName(*league) == notes().chosenOffer;
    };
}

std::vector<Step> buildGameOverSteps() {
    std::vector<Step> steps;
    for (const Step& step : takeoverSteps()) {
        steps.push_back(step);
        if (step.name == kTakeoverLastStep) break;
    }
    steps.insert(
        steps.end(),
        {
            {"the club taken over is noted", noteTheFirstClub(), always(), 1},
            {"the HUD shows the club's money", nothing(), theHudShowsTheClubsMoney(), 60},
            {"the house's structures are improved as far as the money goes", buyEveryImprovement(),
             screenClosed(kStructures), 300},
            {"a free agent is asked from the market to negotiate", askAFreeAgentToNegotiate(),
             screenClosed(kMarket), 60},
            {"the days are lived until the board steps in",
             liveTheDaysTowards("the board's alert", theBoardSteppedIn(), 900000),
             theBoardSteppedIn(), 1},
            {"the board's alert grants the club money", nothing(), theAlertShowsTheClubsMoney(true),
             60},
            {"the grant is taken", clickOn(kLowMoney, "Continue"),
             allOf({screenClosed(kLowMoney), canPress(kHud, "Fast")}), 1200},
            {"the HUD shows the money the board gave", nothing(), theHudShowsTheClubsMoney(), 60},
            {"another free agent is asked from the market to negotiate", askAFreeAgentToNegotiate(),
             screenClosed(kMarket), 60},
            {"the days are lived through the board's warnings until the game is lost",
             readTheWarningsUntilTheGameIsLost(900000), theGameIsLost(), 1},
            {"the game over names the reason", nothing(),
             [](const PlayDriver& driver) {
                 return says(kGameOver,
                             core::LocaleManager::getLiteral("_ui_ceo_gameover_Money"))(driver);
             },
             60},
            {"Team offers shows the clubs that want the manager", clickOn(kGameOver, "Team Offers"),
             allOf(
                 {screenClosed(kGameOver), canPress(kOffers, std::string(kOfferBox) + "/Choose")}),
             300},
            {"the first offer is chosen",
             inOrder({noteTheChosenOffer(0), choose(kOffers, "Offers", 0)}),
             canPress(kOffers, "Next"), 60},
            {"Next moves the manager to the new club", clickOn(kOffers, "Next"),
             inTheNewClubsHouse(), 12000},
            {"the new club's house shows its HUD", nothing(), canPress(kHud, "Fast"), 3000},
            {"the house runs the offered club with its own team", nothing(),
             theHouseRunsTheOfferedClub(), 300},
            {"the new club is no longer lost", nothing(),
             [](const PlayDriver&) { return !club::GameMode_CEO::IsGameOver(); }, 1},
        });
    return steps;
}

}  // namespace

const std::vector<Step>& gameOverSteps() {
    static const std::vector<Step> steps = buildGameOverSteps();
    return steps;
}

}  // namespace play_through
