/*
 * Plays contract renewals one press at a time and checks afterwards that the starting five are
 * still at the club. answerTheRenewal is meant to be called again and again: each call looks at
 * which screen is up and makes at most one move, so progress within a negotiation has to be
 * remembered between calls. That memory, the tallies, the noted starters and the gamers let go
 * live in function-local statics shared by the whole process. noteTheStarters has to run before
 * checkTheStartersStayed, which compares against what it stored.
 */
#include "play_through/harness/renewal_steps.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "base/view/context_option_type.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "engine/ui/text.h"
#include "play_through/harness/house_steps.h"
#include "play_through/harness/screen_names.h"
#include "ui/club/negotiation/ui_ceo_negotiation.h"

namespace play_through {

namespace {

constexpr const char* kRenewOption = "_ceo_contextual_renew_gamer";
constexpr const char* kSalaryDown = "Offer/Salary/Down";
constexpr const char* kOfferSalary = "Offer/Salary/Value";
// Long enough for the held button to start repeating (0.6 s at 1/60 s a frame) and step once.
constexpr int kHoldFrames = 45;

// Counts over the whole process: nothing here sets it back, so a second career played in the same
// run adds to the first.
RenewalCount& counted() {
    static RenewalCount count;
    return count;
}

// What the player remembers of the negotiation in front of him.
struct Haggle {
    bool open = false;
    // Set once the salary has been held down, so the offer is lowered only once per negotiation.
    bool held = false;
    // Set once the offer has gone out. From then on a pressable Accept means the gamer's answer
    // and no longer his opening terms.
    bool sent = false;
};

Haggle& haggle() {
    static Haggle now;
    return now;
}

bool negotiationAccepted(const PlayDriver& driver) {
    engine::GameObject* root = driver.screen(kNegotiation);
    auto* screen = root ? root->getComponentInChildren<ui::UICEONegotiation>() : nullptr;
    return screen && screen->negotiationAccepted;
}

// One press on the negotiation screen: the salary held down a notch once the gamer has named
// his terms, that offer sent, the gamer's answer accepted, and the screen closed at its end.
bool haggleOnTheScreen(PlayDriver& driver) {
    Haggle& now = haggle();
    // No negotiation on screen means the remembered progress is stale. Clearing it lets the next
    // gamer's talks start from the first move.
    if (!driver.screen(kNegotiation)) {
        now = Haggle{};
        return false;
    }
    now.open = true;
    if (driver.pressable(kNegotiation, "Close")) {
        // Read before the click, because closing may take away the screen that holds the flag.
        const bool agreed = negotiationAccepted(driver);
        if (!driver.click(kNegotiation, "Close")) return false;
        ++counted().closed;
        if (agreed) ++counted().agreed;
        std::cerr << "a renewal negotiation closed " << (agreed ? "agreed" : "without agreement")
                  << "\n";
        now = Haggle{};
        driver.frames(3);
        return true;
    }
    // The gamer has named his terms when his asking terms can be accepted.
    if (!now.held && driver.pressable(kNegotiation, "Accept") &&
        driver.pressable(kNegotiation, kSalaryDown)) {
        // The offer as shown before the hold, kept to prove that the button had an effect.
        const std::string before = textAt(driver, kNegotiation, kOfferSalary);
        engine::GameObject* down = driver.find(kNegotiation, kSalaryDown);
        if (!down) return driver.fail("the negotiation has no salary down button");
        if (!driver.holdDown(*down, kHoldFrames)) return false;
        now.held = true;
        // Compares the displayed text, so a hold that changes nothing the player can see is a
        // fault.
        if (textAt(driver, kNegotiation, kOfferSalary) == before)
            return driver.fail("holding the salary's - for " + std::to_string(kHoldFrames) +
                               " frames left the offered salary at " + before);
        return true;
    }
    if (now.held && !now.sent && driver.pressable(kNegotiation, "Send Offer")) {
        if (!driver.click(kNegotiation, "Send Offer")) return false;
        now.sent = true;
        driver.frames(3);
        return true;
    }
    // The gamer answered and did not take the offer: his countered terms are taken.
    if (now.sent && driver.pressable(kNegotiation, "Accept")) {
        if (!driver.click(kNegotiation, "Accept")) return false;
        driver.frames(3);
        return true;
    }
    // Nothing can be pressed at the moment, for example while the gamer has yet to answer. This is
    // no failure, and a later call tries again.
    return false;
}

// Values copied when the starters are noted, so the later check does not depend on records that
// may change or vanish over the pre-season.
struct Starter {
    int gamer = 0;
    std::string name;
    bool retiring = false;
};

std::vector<Starter>& starters() {
    static std::vector<Starter> noted;
    return noted;
}

// The club the starters were noted at.
int& startersClub() {
    static int club = 0;
    return club;
}

std::set<int>& letGo() {
    static std::set<int> gamers;
    return gamers;
}

}  // namespace

// Looks at the stages from last to first: negotiation, menu, door. An open negotiation or menu is
// thus dealt with before another visitor is pressed.
bool answerTheRenewal(PlayDriver& driver) {
    if (haggleOnTheScreen(driver)) return true;
    // haggleOnTheScreen returns false both for a failure and for nothing to press. Only the second
    // may go on to the menu and the door.
    if (driver.failed()) return false;
    if (driver.screen(kContextMenu)) {
        // A menu without the renew option was opened for something else and is left alone.
        if (!theMenuOffers(kRenewOption)(driver)) return false;
        if (!chooseInTheMenu(kRenewOption)(driver)) return false;
        driver.frames(3);
        return true;
    }
    if (driver.screen(kVisitorBanner) && PlayDriver::flowState() == "CEO_PeopleWaitingOutside" &&
        pressAVisitor(driver, view::ContextOptionType::CEO_RENEW_GAMER)) {
        driver.frames(3);
        return true;
    }
    return false;
}

// The gamer stays excused for every later check, as the set is not emptied here. Noting him twice
// changes nothing.
void noteALetGoGamer(int gamer) {
    letGo().insert(gamer);
}

const RenewalCount& renewalsSoFar() {
    return counted();
}

Action noteTheStarters() {
    return [](PlayDriver& driver) {
        club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
        if (!team) return driver.fail("no club team");
        // Noting again replaces the earlier list and club, so the check always refers to the
        // latest noting.
        starters().clear();
        startersClub() = team->TeamId();
        for (int position = 1; position <= 5; ++position) {
            house::CEOTeamMember* member = team->GetTeamMemberByCurrentPosition(position);
            if (!member || !member->GamerDataCEO)
                return driver.fail("the club's position " + std::to_string(position) + " is empty");
            const DB::CGamer_Data_Ceo& gamer = *member->GamerDataCEO;
            starters().push_back(
                {gamer.id.get(), DB::CGamer_Data_CeoDAO::GetName(gamer), gamer.is_retiring});
        }
        return true;
    };
}

Action checkTheStartersStayed() {
    return [](PlayDriver& driver) {
        club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
        auto club = team ? team->KynTeam() : nullptr;
        if (!club) return driver.fail("no club team");
        // Another club's line-up says nothing about these starters, so the check passes without
        // comparing.
        if (club->id.get() != startersClub()) {
            std::cout << "pre-season: the manager runs another club than the starters'\n";
            return true;
        }
        std::string gone;
        int kept = 0;
        for (const Starter& starter : starters()) {
            auto contract = DB::DAO::kyn_team_member->getByid_gamer(starter.gamer);
            // Tested before the excuses, so a retiring starter who still has his contract counts
            // as kept. With five noted, three under contract, one retired and one now at team 12,
            // the output says 3 of 5 kept and the fault names only the last, with "(team 12)".
            if (contract && contract->id_team == club->id.get()) {
                ++kept;
                continue;
            }
            if (starter.retiring || letGo().count(starter.gamer)) continue;
            gone += (gone.empty() ? "" : ", ") + starter.name + " (" +
                    (contract ? "team " + std::to_string(contract->id_team) : "no contract") + ")";
        }
        std::cout << "pre-season: " << renewalsSoFar().agreed << " of " << renewalsSoFar().closed
                  << " renewal talks agreed so far; " << kept << " of " << starters().size()
                  << " starters kept\n";
        if (!gone.empty())
            return driver.fail("starters left the club over the pre-season: " + gone);
        return true;
    };
}

}  // namespace play_through
