/*
 * Drives the signing of a gamer through the game's own screens in two stages. The first goes from
 * the HUD into the market, filters its list, opens gamer cards until one offers Hire, confirms the
 * request and closes the market again. The later stage starts at the door: the menu option takes
 * the gamer into the negotiation, where the salary is raised, the offer sent and the answer
 * followed to the closed screen. The functions keep no progress between them, so each reads the
 * current screens and club data afresh.
 */
#include "play_through/harness/signing_steps.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/market.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/core/runtime.h"
#include "engine/ui/toggle.h"
#include "play_through/harness/house_steps.h"
#include "play_through/harness/screen_names.h"
#include "ui/club/market/market_player_row.h"
#include "ui/club/negotiation/ui_ceo_negotiation.h"

namespace play_through {

namespace {

constexpr const char* kPlayerCard = "CEO_PLAYER_INFO";
// The market's contract filter: the toggle that lists the gamers under contract with a team.
constexpr const char* kUnderContract = "_ui_market_contract_team";
// The menu option of a gamer at the door that takes him into the negotiation.
constexpr const char* kNegotiateOption = "_ceo_contextual_gamer_negotiate";
// Most gamers of the club that share one natural position.
constexpr int kMostOfAPosition = 2;
// The countdown a player keeps for the gamer's answer, in seconds.
constexpr float kTimeKeptForTheAnswer = 15;

bool tracing() {
    // Only the variable's presence counts, whatever its value, and it is looked up once per run.
    static const bool on = std::getenv("VANTARO_PLAY_THROUGH_TRACE") != nullptr;
    return on;
}

// Whether the club has room for another gamer of `position`: fewer than two of its gamers play
// there and no gamer of it is already on his way to negotiate.
bool roomFor(int position) {
    // Without the club's game modes no position has room, so a search then ends as NoneFound
    // rather than Fault.
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    club::GameMode_CEOMarket* market = club::GameMode_CEOMarket::Get();
    if (!team || !market) return false;
    int sharing = 0;
    for (const auto& gamer : team->getAllGamerDataCeo())
        if (gamer && gamer->natural_position == position) ++sharing;
    if (sharing >= kMostOfAPosition) return false;
    // One pending negotiation blocks its position whatever the count above: with no gamer at
    // position 3 and one on his way for it, position 3 is still refused.
    for (const auto& row : market->getPendingNegotiations()) {
        auto gamer = row ? DB::DAO::Gamer_Data_Ceo->getByid(row->id_gamer) : nullptr;
        if (gamer && gamer->natural_position == position) return false;
    }
    return true;
}

// The market's rows a press reaches now, top first.
std::vector<ui::UICEOMarket_PlayersBox*> pressableRows(PlayDriver& driver) {
    std::vector<ui::UICEOMarket_PlayersBox*> rows;
    engine::GameObject* market = driver.screen(kMarket);
    if (!market) return rows;
    for (auto* row : market->getComponentsInChildren<ui::UICEOMarket_PlayersBox>(false))
        if (row->gameObject().activeInHierarchy() && PlayDriver::pressPointOf(row->gameObject()))
            rows.push_back(row);
    // A smaller y is nearer the top, so the last row is the lowest one, which the search scrolls
    // from.
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) {
        return PlayDriver::centreOf(a->gameObject()).y < PlayDriver::centreOf(b->gameObject()).y;
    });
    return rows;
}

bool closeTheCard(PlayDriver& driver) {
    return driver.click(kPlayerCard, "Close Button") &&
           driver.waitUntil("the gamer's card closed", [&] { return !driver.screen(kPlayerCard); });
}

}  // namespace

FreeAgentAsk askAFreeAgentToNegotiate(PlayDriver& driver, const FreeAgentWanted& wanted) {
    // A position must pass both tests; a wanted position of 0 leaves only the test for room.
    auto wants = [&](int position) {
        return roomFor(position) && (wanted.position == 0 || position == wanted.position);
    };
    if (!driver.waitUntil(
            "the HUD's market button", [&] { return driver.pressable(kHud, "Market Button"); },
            1200) ||
        !driver.click(kHud, "Market Button") ||
        !driver.waitUntil("the market's contract filter",
                          [&] { return driver.pressable(kMarket, kUnderContract); }))
        return FreeAgentAsk::Fault;
    // Runs when the search ends as Asked or NoneFound. The Fault returns before it leave the
    // screens as they stand.
    auto closeTheMarket = [&] {
        return driver.click(kMarket, "Close Button") &&
               driver.waitUntil("the market closed", [&] { return !driver.screen(kMarket); });
    };
    // Only the free agents listed (no release clause to pay for them), of the positions wanted.
    auto setFilter = [&](const std::string& name, bool on) {
        engine::GameObject* filter = driver.find(kMarket, name);
        auto* toggle = filter ? filter->getComponent<engine::ui::Toggle>() : nullptr;
        if (!toggle) return driver.fail("the market has no filter " + name);
        // A click flips the toggle, so a filter that already stands as asked must not be pressed.
        if (toggle->isOn() != on && !driver.click(*filter)) return false;
        driver.frames(3);
        return true;
    };
    if (!setFilter(kUnderContract, false)) return FreeAgentAsk::Fault;
    bool anyRoom = false;
    // Every position filter is set, on or off, so none left from an earlier visit stays. With
    // position 3 wanted and room for it, 3 ends on and 1, 2, 4 and 5 off.
    for (int position = 1; position <= 5; ++position) {
        anyRoom = anyRoom || wants(position);
        if (!setFilter("_ui_market_position_" + std::to_string(position), wants(position)))
            return FreeAgentAsk::Fault;
    }
    if (!anyRoom) return closeTheMarket() ? FreeAgentAsk::NoneFound : FreeAgentAsk::Fault;
    driver.frames(30);
    // Gamers already tried or ruled out, kept by id so that they are passed over whichever row
    // shows them after a scroll.
    std::set<int> seen;
    // A look either opens one card or scrolls once, so three cards without Hire leave nine of
    // twelve looks. A rating cap can rule out many rows, hence the larger allowance.
    const int looks = wanted.mostRating > 0 ? 40 : 12;
    for (int look = 0; look < looks && !driver.failed(); ++look) {
        // The best rated of the rows shown that fit.
        ui::UICEOMarket_PlayersBox* chosen = nullptr;
        // Starts below zero so that a gamer rated 0 can still be chosen.
        float chosenRating = -1;
        for (ui::UICEOMarket_PlayersBox* row : pressableRows(driver)) {
            // A row without its data yet is skipped but not marked, so a later look can still take
            // it.
            if (!row->gamerData || !row->teamMembership || seen.count(row->gamerId())) continue;
            const float rating =
                DB::CGamer_Data_CeoDAO::getGamerSkillAvg(row->gamerData.get(), true);
            // Both bounds are inclusive: with 50 to 60 wanted, 50 and 60 fit and 61 does not.
            const bool rated = (wanted.mostRating <= 0 || rating <= wanted.mostRating) &&
                               rating >= wanted.leastRating;
            if (row->teamMembership->id_team == 0 && wants(row->gamerData->natural_position) &&
                rated) {
                // A tie keeps the upper row. Fitting gamers who lose here stay unmarked: of 70, 75
                // and 75 the first 75 is tried, then the other, then 70.
                if (rating > chosenRating) {
                    chosen = row;
                    chosenRating = rating;
                }
            } else {
                seen.insert(row->gamerId());
            }
        }
        // Marked before his card opens; otherwise a gamer without Hire would be chosen again on
        // every look.
        if (chosen) seen.insert(chosen->gamerId());
        if (!chosen) {
            // Further down the list.
            const auto rows = pressableRows(driver);
            if (rows.empty()) break;
            // Nothing detects the end of the list; there, further scrolls just use up the
            // remaining looks.
            driver.scroll(PlayDriver::centreOf(rows.back()->gameObject()), -3);
            driver.frames(10);
            continue;
        }
        const int gamer = chosen->gamerId();
        if (!driver.click(chosen->gameObject()) || !driver.waitUntil("the gamer's card", [&] {
                return driver.pressable(kPlayerCard, "Close Button");
            }))
            return FreeAgentAsk::Fault;
        // Hire is tested once below, without a wait, so the card gets a few frames to settle
        // first.
        driver.frames(5);
        // A gamer the club has not the fame for shows no Hire.
        if (!driver.pressable(kPlayerCard, "Hire")) {
            if (!closeTheCard(driver)) return FreeAgentAsk::Fault;
            continue;
        }
        if (!driver.click(kPlayerCard, "Hire") ||
            !driver.waitUntil("the request's alert",
                              [&] { return driver.pressable(kCeoAlert, "Accept Button"); }) ||
            !driver.click(kCeoAlert, "Accept Button") ||
            !driver.waitUntil("the request's alert closed",
                              [&] { return !driver.screen(kCeoAlert); }) ||
            !closeTheCard(driver))
            return FreeAgentAsk::Fault;
        if (tracing())
            std::cerr << "negotiation asked of gamer " << gamer << " on " << PlayDriver::clock()
                      << "\n";
        return closeTheMarket() ? FreeAgentAsk::Asked : FreeAgentAsk::Fault;
    }
    // A failed driver also ends the loop, and must not be reported as an empty market.
    if (driver.failed()) return FreeAgentAsk::Fault;
    return closeTheMarket() ? FreeAgentAsk::NoneFound : FreeAgentAsk::Fault;
}

Action askAFreeAgentToNegotiate() {
    return [](PlayDriver& driver) {
        // The empty request means any position with room and no rating cap. NoneFound fails the
        // step here, while callers of the other overload can carry on from it.
        switch (askAFreeAgentToNegotiate(driver, {})) {
            case FreeAgentAsk::Asked:
                return true;
            case FreeAgentAsk::NoneFound:
                return driver.fail("the market lists no free agent the club has room for");
            case FreeAgentAsk::Fault:
                break;
        }
        return false;
    };
}

bool takeTheGamerIntoTheNegotiation(PlayDriver& driver) {
    // Tests the open menu without waiting, so nothing is pressed when it lacks the option.
    if (!theMenuOffers(kNegotiateOption)(driver)) return false;
    if (tracing())
        std::cerr << "the gamer at the door is taken in on " << PlayDriver::clock() << "\n";
    if (!chooseInTheMenu(kNegotiateOption)(driver)) return false;
    driver.frames(3);
    return !driver.failed();
}

bool negotiateTheSigning(PlayDriver& driver, const std::function<int()>& salary) {
    engine::GameObject* root = driver.screen(kNegotiation);
    auto* screen = root ? root->getComponentInChildren<ui::UICEONegotiation>() : nullptr;
    // False here means no negotiation is showing; the same value is returned when a later press or
    // wait fails.
    if (!screen || !screen->offeringContract) return false;
    // The gamer's opening demand stands once Accept shows.
    if (!driver.waitUntil("the gamer's opening demand", [&] {
            return driver.pressable(kNegotiation, "Accept") &&
                   driver.pressable(kNegotiation, "Offer/Salary/Up");
        }))
        return false;
    // Asked for once, after the opening demand stands, so the target stays fixed while the button
    // is held.
    const int wanted = salary();
    engine::GameObject* up = driver.find(kNegotiation, "Offer/Salary/Up");
    if (!up) return driver.fail("the negotiation has no salary up button");
    // Stops at the first salary at or above the target, so a step from 950 to 1050 offers 1050
    // when 1000 is wanted. With under 15 seconds left, whatever was reached is offered.
    if (!driver.holdDown(*up, 60 * 80, [&] {
            return screen->offeringContract->salary >= wanted ||
                   screen->remainingTime < kTimeKeptForTheAnswer;
        }))
        return false;
    if (tracing())
        std::cerr << "salary offered " << screen->offeringContract->salary << " of " << wanted
                  << "\n";
    if (!driver.click(kNegotiation, "Send Offer") || !driver.waitUntil("the gamer's answer", [&] {
            return driver.pressable(kNegotiation, "Close") ||
                   driver.pressable(kNegotiation, "Accept");
        }))
        return false;
    // A refusal: his own demand accepted.
    if (!driver.pressable(kNegotiation, "Close") && !driver.click(kNegotiation, "Accept"))
        return false;
    // Both outcomes meet here: after an agreed offer Close already shows, after a refusal it
    // follows the accepted demand.
    if (!driver.waitUntil("the negotiation's end",
                          [&] { return driver.pressable(kNegotiation, "Close"); }) ||
        !driver.click(kNegotiation, "Close") ||
        !driver.waitUntil("the negotiation closed", [&] { return !driver.screen(kNegotiation); }))
        return false;
    return true;
}

}  // namespace play_through
