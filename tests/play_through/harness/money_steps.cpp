#include "play_through/harness/money_steps.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

#include "base/view/context_option_type.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/houses.h"
#include "data/club/salaries.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/ui/text.h"
#include "play_through/harness/club_reads.h"
#include "play_through/harness/house_steps.h"
#include "play_through/harness/line_up_steps.h"
#include "play_through/harness/renewal_steps.h"
#include "play_through/harness/screen_names.h"
#include "play_through/harness/signing_steps.h"
#include "ui/club/negotiation/ui_ceo_negotiation.h"
#include "ui/club/team/ui_ceo_hire_staff.h"
#include "ui/framework/widgets/staff_card.h"

namespace play_through {

namespace {

constexpr const char* kGameOver = "CEO_GAMEOVER";
constexpr const char* kOffers = "CEO_TEAM_OFFER";
constexpr const char* kOfferChoose = "UICEOTeamOffersTeamBox/Choose";
constexpr const char* kLowMoney = "CEO_FINANCES_ADVISE";
constexpr const char* kSheet = "CEO_PLAYER_INFO_FULLSCREEN";
constexpr const char* kSponsors = "CEO_SPONSORS";
constexpr const char* kNegotiateOption = "_ceo_contextual_gamer_negotiate";
constexpr const char* kTeam = "CEO_TEAM";
constexpr const char* kHireStaff = "CEO_STAFF_MARKET";
// The club's staff posts on the team screen's staff tab.
constexpr const char* kStaffPosts[] = {"_ui_ceo_infohouse_coach", "_ui_ceo_infohouse_marketing",
                                       "_ui_ceo_infohouse_psychologist"};
// The lowest rating a replacement is looked for at, however little the sponsors pay; a starter
// rated within a few points of it is kept.
constexpr float kLowestRating = 55;
constexpr float kKeptRating = kLowestRating + 5;
// A staff candidate is taken when he costs at most this share of the post's salary now.
constexpr float kStaffSaving = 0.7f;
// Days between two looks at the staff's salaries.
constexpr int kDaysBetweenStaffLooks = 30;
// Days a free agent asked is waited for before the wages are weighed again.
constexpr int kDaysToWait = 12;
// A season pays its wages on three weekly days (8, 15 and 22 of the league's month) and its
// sponsors in four quarters, the first at its start.
constexpr float kPaydaysASeason = 3;
constexpr float kQuartersASeason = 4;
// A gamer of the bench takes a starter's place only when he plays within this of him.
constexpr float kBenchRatingGap = 10;
// A starter gives way to a free agent who plays at least this much better.
constexpr float kClearlyBetter = 10;

MoneyCount& counted() {
    static MoneyCount count;
    return count;
}

// What the player has in hand towards a cheaper team.
struct Plan {
    int club = 0;
    // The day the wages were last weighed.
    std::string weighedOn;
    // The starter a free agent was asked to replace, and the days waited for him since.
    int replacing = 0;
    bool asked = false;
    int daysWaited = 0;
    // Days left before the market is looked at again, after it had no replacement.
    int quietDays = 0;
    // Days left before the staff's salaries are looked at again.
    int staffQuietDays = 0;
};

Plan& plan() {
    static Plan now;
    return now;
}

float salaryOf(int gamer) {
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer);
    return contract ? contract->salary : 0;
}

float gamersMonthly() {
    float sum = 0;
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(clubTeamId()))
        sum += contract->salary;
    return sum;
}

float staffMonthly() {
    float sum = 0;
    for (const auto& staff : DB::DAO::Ceo_Staff_State->fillByid_team(clubTeamId()))
        sum += staff->salary;
    return sum;
}

float weeklyRent() {
    auto house = club::GameMode_CEO::GetHouseData();
    return house ? static_cast<float>(house->Rent_week) : 0.0f;
}

// What the sponsors pay a week: those of the latest season signed for (the coming one in the
// pre-season).
float weeklySponsorPay() {
    std::map<int, float> bySeason;
    for (const auto& sponsor : DB::DAO::Ceo_Sponsor_State->fillByactive(1))
        if (sponsor->season >= currentSeason())
            bySeason[sponsor->season] += static_cast<float>(sponsor->season_money) * 0.25f;
    return bySeason.empty() ? 0.0f : bySeason.rbegin()->second;
}

// A week pays three of the monthly salaries' thirds and the rent.
float weeklyCost() {
    return (gamersMonthly() + staffMonthly()) / 3.0f + weeklyRent();
}

// The highest rating whose salary band stays within `salary` a month; 0 when none does.
float bandRatingWithin(float salary) {
    float rating = 0;
    for (const auto& band : *DB::DAO::Ceo_List_Player_Salaries->fill())
        if (band && band->max_salary <= salary)
            rating = std::max(rating, static_cast<float>(band->max_level));
    return rating;
}

float ratingWithin(float salary) {
    return std::max(bandRatingWithin(salary), kLowestRating);
}

float ratingOf(const DB::CGamer_Data_Ceo& gamer) {
    return DB::CGamer_Data_CeoDAO::getGamerSkillAvg(&gamer, true);
}

// The starter whose contract costs most.
DB::CGamer_Data_CeoPtr dearestStarter() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!team) return nullptr;
    DB::CGamer_Data_CeoPtr dearest;
    for (int position = 1; position <= 5; ++position) {
        house::CEOTeamMember* member = team->GetTeamMemberByCurrentPosition(position);
        if (!member || !member->GamerDataCEO) continue;
        if (!dearest || salaryOf(member->GamerDataCEO->id.get()) > salaryOf(dearest->id.get()))
            dearest = member->GamerDataCEO;
    }
    return dearest;
}

std::string money(float amount) {
    return std::to_string(static_cast<long long>(amount));
}

bool leftTheClub(int gamer) {
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer);
    return !contract || contract->id_team != clubTeamId();
}

// On the sheet's contract page: Sell, the first team of the list, Send Proposal, and the sale
// confirmed when the team takes him. False when no team took him (the sheet stays open).
bool sell(PlayDriver& driver, int gamer) {
    if (!driver.pressable(kSheet, "My Player/Sell")) return false;
    const float before = clubMoney();
    if (!driver.click(kSheet, "My Player/Sell") ||
        !driver.waitUntil("the sell panel or its refusal", [&] {
            return driver.shows(kSheet, "Send Proposal") ||
                   driver.pressable(kCeoAlert, "Accept Button");
        }))
        return false;
    driver.frames(10);
    if (!driver.pressable(kCeoAlert, "Accept Button")) {
        // No team on the list: the panel closed again.
        if (!driver.pressable(kSheet, "Select")) {
            std::cout << "money: no team bids for him\n";
            if (!driver.click(kSheet, "Sell Panel/Close")) return false;
            driver.frames(5);
            return false;
        }
        if (!driver.click(kSheet, "Select")) return false;
        driver.frames(3);
        if (!driver.click(kSheet, "Send Proposal") ||
            !driver.waitUntil("the proposal's answer",
                              [&] { return driver.pressable(kCeoAlert, "Accept Button"); }))
            return false;
    }
    // The sale's confirmation, or the refusal read.
    if (!driver.click(kCeoAlert, "Accept Button")) return false;
    driver.frames(10);
    if (driver.pressable(kCeoAlert, "Accept Button")) {
        driver.click(kCeoAlert, "Accept Button");
        driver.frames(10);
    }
    if (!leftTheClub(gamer)) {
        if (driver.pressable(kSheet, "Sell Panel/Close")) driver.click(kSheet, "Sell Panel/Close");
        driver.frames(5);
        return false;
    }
    ++counted().sold;
    std::cout << "money: he is sold for " << money(clubMoney() - before) << "\n";
    return true;
}

// The starter let go from his sheet: his box on the HUD and the sheet's contract tab, then sold
// when a team takes him, else Fire and the question confirmed.
bool dismiss(PlayDriver& driver, const DB::CGamer_Data_Ceo& gamer) {
    const int id = gamer.id.get();
    const std::string box = "Member " + std::to_string(gamer.current_position) + "/Gamer";
    std::cout << "money: " << DB::CGamer_Data_CeoDAO::GetName(gamer) << " (rating "
              << static_cast<int>(ratingOf(gamer)) << ", salary " << money(salaryOf(id))
              << ") is let go on " << PlayDriver::clock() << "\n";
    if (!driver.click(kHud, box) ||
        !driver.waitUntil("the gamer's sheet's contract tab",
                          [&] { return driver.pressable(kSheet, "Contract Tab"); }) ||
        !driver.click(kSheet, "Contract Tab") || !driver.waitUntil("the sheet's Fire", [&] {
            return driver.pressable(kSheet, "My Player/Fire");
        }))
        return false;
    noteALetGoGamer(id);
    if (sell(driver, id))
        return driver.waitUntil("the sheet closed", [&] { return !driver.screen(kSheet); });
    if (driver.failed() ||
        !driver.waitUntil("the sheet's Fire again",
                          [&] { return driver.pressable(kSheet, "My Player/Fire"); }) ||
        !driver.click(kSheet, "My Player/Fire") ||
        !driver.waitUntil("the dismissal's question",
                          [&] { return driver.pressable(kCeoAlert, "Accept Button"); }))
        return false;
    if (!driver.click(kCeoAlert, "Accept Button") || !driver.waitUntil("the dismissal done", [&] {
            auto contract = DB::DAO::kyn_team_member->getByid_gamer(id);
            return !driver.screen(kCeoAlert) && (!contract || contract->id_team != clubTeamId());
        }))
        return false;
    ++counted().dismissed;
    driver.frames(10);
    if (driver.pressable(kSheet, "Close Button")) driver.click(kSheet, "Close Button");
    return driver.waitUntil("the sheet closed", [&] { return !driver.screen(kSheet); });
}

float digitsIn(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits.empty() ? -1.0f : std::stof(digits);
}

// From the team screen's staff tab, each post whose hiring screen offers a candidate for well
// under the post's salary is given the cheapest of them (the fired one's severance paid).
bool replaceTheDearStaff(PlayDriver& driver) {
    auto staffTab = [&]() -> engine::GameObject* {
        engine::GameObject* tabs = driver.find(kTeam, "Tabs");
        if (!tabs || tabs->transform().children().size() < 3) return nullptr;
        return &tabs->transform().children()[2]->gameObject();
    };
    auto openTheStaffTab = [&] {
        if (!driver.screen(kTeam) && !driver.click(kHud, "Team Button")) return false;
        if (!driver.waitUntil("the team screen's staff tab", [&] {
                engine::GameObject* tab = staffTab();
                return tab && PlayDriver::pressPointOf(*tab).has_value();
            }))
            return false;
        if (!driver.click(*staffTab())) return false;
        driver.frames(3);
        return true;
    };
    auto cheapestCandidate = [&](float& salary) -> engine::GameObject* {
        engine::GameObject* root = driver.screen(kHireStaff);
        auto* hiring = root ? root->getComponentInChildren<ui::UICEOHireStaff>() : nullptr;
        if (!hiring) return nullptr;
        engine::GameObject* cheapest = nullptr;
        salary = -1;
        for (size_t i = 0; i < hiring->staffsBox.size() && i < hiring->candidates.size(); ++i) {
            ui::UICEOCommonStaff* box = hiring->staffsBox[i].get();
            if (!box || !hiring->candidates[i] || !PlayDriver::pressPointOf(box->gameObject()) ||
                (salary >= 0 && hiring->candidates[i]->salary >= salary))
                continue;
            salary = hiring->candidates[i]->salary;
            cheapest = &box->gameObject();
        }
        return cheapest;
    };
    if (!driver.pressable(kHud, "Team Button")) return false;
    for (const char* post : kStaffPosts) {
        if (!openTheStaffTab()) return false;
        const std::string replace = std::string(post) + "/Replace";
        if (!driver.pressable(kTeam, replace)) continue;
        const float now = digitsIn(textAt(driver, kTeam, std::string(post) + "/Salary"));
        if (now <= 0) continue;
        if (!driver.click(kTeam, replace) || !driver.waitUntil("the hiring screen", [&] {
                return driver.pressable(kHireStaff, "Close Button");
            }))
            return false;
        float salary = -1;
        for (int frame = 0; frame < 120 && !cheapestCandidate(salary); ++frame)
            driver.frame();
        engine::GameObject* candidate = cheapestCandidate(salary);
        if (!candidate || salary > kStaffSaving * now) {
            if (!driver.click(kHireStaff, "Close Button") ||
                !driver.waitUntil("the hiring screen closed",
                                  [&] { return !driver.screen(kHireStaff); }))
                return false;
            driver.frames(3);
            continue;
        }
        std::cout << "money: the " << post << " post earning " << money(now)
                  << " is given a candidate asking " << money(salary) << " on "
                  << PlayDriver::clock() << "\n";
        if (!driver.click(*candidate) ||
            !driver.waitUntil("the hiring's confirmation",
                              [&] { return driver.pressable(kCeoAlert, "Accept Button"); }) ||
            !driver.click(kCeoAlert, "Accept Button") ||
            !driver.waitUntil("the team screen after the hiring", [&] {
                return !driver.screen(kHireStaff) && !driver.screen(kCeoAlert) &&
                       driver.screen(kTeam);
            }))
            return false;
        ++counted().staffReplaced;
        driver.frames(3);
    }
    if (driver.screen(kTeam) && !driver.click(kTeam, "Close Button")) return false;
    return driver.waitUntil(
        "the team screen closed", [&] { return !driver.screen(kTeam); }, 1200);
}

// The starter who plays his place worst.
DB::CGamer_Data_CeoPtr weakestStarter() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!team) return nullptr;
    DB::CGamer_Data_CeoPtr weakest;
    for (int position = 1; position <= 5; ++position) {
        house::CEOTeamMember* member = team->GetTeamMemberByCurrentPosition(position);
        if (!member || !member->GamerDataCEO) continue;
        if (!weakest || ratingOf(*member->GamerDataCEO) < ratingOf(*weakest))
            weakest = member->GamerDataCEO;
    }
    return weakest;
}

// What an ask to a free agent leaves the plan with: a wait for his answer, or quiet days when
// the market has none. True: the ask pressed or looked.
bool noteTheAsk(FreeAgentAsk asked, int replacing) {
    if (asked == FreeAgentAsk::Fault) return true;
    Plan& now = plan();
    if (asked == FreeAgentAsk::NoneFound) {
        std::cout << "money: the market has no such free agent\n";
        now.quietDays = kDaysToWait;
        return true;
    }
    now.asked = true;
    now.daysWaited = 0;
    now.replacing = replacing;
    return true;
}

// With a season's sponsors to spare, the weakest starter gives way to a free agent of his place
// who plays clearly better and whose salary they carry. True when it pressed.
bool strengthenTheWeakest(PlayDriver& driver, float income, float cost) {
    auto weakest = weakestStarter();
    if (!weakest || clubMoney() <= 2.0f * cost) return false;
    // The monthly salary a season's sponsors carry for a newcomer beyond the wages now: the money
    // in hand is kept for the seasons in lower divisions.
    const float spare = kQuartersASeason * income - kPaydaysASeason * cost;
    const float least = ratingOf(*weakest) + kClearlyBetter;
    const float most = bandRatingWithin(spare);
    if (spare <= 0 || most < least) return false;
    std::cout << "money: " << DB::CGamer_Data_CeoDAO::GetName(*weakest) << " (rating "
              << static_cast<int>(ratingOf(*weakest)) << ") is to give way to a free agent rated "
              << static_cast<int>(least) << " to " << static_cast<int>(most) << " (money "
              << money(clubMoney()) << ")\n";
    const FreeAgentAsk asked =
        askAFreeAgentToNegotiate(driver, {weakest->current_position, most, least});
    return noteTheAsk(asked, weakest->id.get());
}

// Once a day in the house's free time: a replacement signed lets his starter go; a short team
// gets a free agent; wages above what the sponsors pay get the dearest starter replaced.
bool weighTheWages(PlayDriver& driver) {
    Plan& now = plan();
    if (PlayDriver::flowState() != "CEO_Idle" || !driver.pressable(kHud, "Market Button"))
        return false;
    for (const char* covering : {kNegotiation, kContextMenu, kCeoAlert, kVisitorBanner})
        if (driver.screen(covering)) return false;
    const std::string day = PlayDriver::clock().substr(0, 10);
    if (day == now.weighedOn) return false;
    now.weighedOn = day;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    club::GameMode_CEOMarket* market = club::GameMode_CEOMarket::Get();
    if (!team || !market) return false;
    if (now.asked) {
        if (++now.daysWaited < kDaysToWait && !market->getPendingNegotiations().empty())
            return false;
        now.asked = false;
    }
    const auto squad = team->getAllGamerDataCeo();
    if (now.replacing) {
        auto gone = DB::DAO::Gamer_Data_Ceo->getByid(now.replacing);
        auto contract = DB::DAO::kyn_team_member->getByid_gamer(now.replacing);
        const bool stillOurs = gone && contract && contract->id_team == clubTeamId();
        if (stillOurs && squad.size() > 5 && gone->current_position <= 5) {
            now.replacing = 0;
            return dismiss(driver, *gone) || driver.failed();
        }
        if (!stillOurs || squad.size() <= 5) now.replacing = 0;
    }
    if (squad.size() < 5) {
        const FreeAgentAsk asked = askAFreeAgentToNegotiate(driver, {});
        now.asked = asked == FreeAgentAsk::Asked;
        now.daysWaited = 0;
        return true;
    }
    const float income = weeklySponsorPay();
    const float cost = weeklyCost();
    if (now.quietDays > 0) {
        --now.quietDays;
        return false;
    }
    if (strengthenTheWeakest(driver, income, cost)) return true;
    if (kPaydaysASeason * cost <= kQuartersASeason * income) return false;
    if (now.staffQuietDays > 0) {
        --now.staffQuietDays;
    } else {
        now.staffQuietDays = kDaysBetweenStaffLooks;
        return replaceTheDearStaff(driver) || driver.failed();
    }
    // While the money in hand carries the gap for a season, the starters are kept.
    if (clubMoney() + kQuartersASeason * income - kPaydaysASeason * cost > cost) return false;
    auto dearest = dearestStarter();
    if (!dearest) return false;
    // Each of the five within the sponsors' season less the staff and the rent.
    const float carried =
        (kQuartersASeason * income - kPaydaysASeason * weeklyRent() - staffMonthly()) / 5.0f;
    const float salary = salaryOf(dearest->id.get());
    if (salary <= 1.2f * carried || ratingOf(*dearest) <= kKeptRating) return false;
    // A cheaper gamer on the bench who plays nearly as well takes the dearest starter's place;
    // else a free agent is looked for.
    bool benchTakesHisPlace = false;
    for (const auto& gamer : squad)
        if (gamer && gamer->current_position > 5 && salaryOf(gamer->id.get()) < salary &&
            ratingOf(*gamer) >= ratingOf(*dearest) - kBenchRatingGap)
            benchTakesHisPlace = true;
    if (benchTakesHisPlace) {
        std::cout << "money: on " << day << " the wages cost " << money(cost)
                  << " a week and the sponsors pay " << money(income)
                  << "; a gamer of the bench takes the dearest starter's place\n";
        return dismiss(driver, *dearest) || driver.failed();
    }
    const float rating = std::min(ratingWithin(carried), ratingOf(*dearest) - 5);
    std::cout << "money: on " << day << " the wages cost " << money(cost)
              << " a week and the sponsors pay " << money(income) << "; "
              << DB::CGamer_Data_CeoDAO::GetName(*dearest) << " (rating "
              << static_cast<int>(ratingOf(*dearest)) << ", salary " << money(salary)
              << ") is to be replaced by a free agent rated at most " << static_cast<int>(rating)
              << " (money " << money(clubMoney()) << ")\n";
    FreeAgentAsk asked = askAFreeAgentToNegotiate(driver, {dearest->natural_position, rating});
    if (asked == FreeAgentAsk::NoneFound) asked = askAFreeAgentToNegotiate(driver, {0, rating});
    return noteTheAsk(asked, dearest->id.get());
}

}  // namespace

bool mindTheMoney(PlayDriver& driver) {
    // VANTARO_PLAY_CAREFREE plays the seasons without minding the money (to reach a game over).
    static const bool carefree = std::getenv("VANTARO_PLAY_CAREFREE") != nullptr;
    if (carefree) return false;
    Plan& now = plan();
    if (now.club != clubTeamId()) now = Plan{clubTeamId()};
    if (now.asked) {
        engine::GameObject* root = driver.screen(kNegotiation);
        auto* screen = root ? root->getComponentInChildren<ui::UICEONegotiation>() : nullptr;
        if (screen && !screen->isRenewing && screen->offeringContract) {
            const size_t before = DB::DAO::kyn_team_member->fillByid_team(clubTeamId()).size();
            if (!negotiateTheSigning(driver, [] { return 0; })) return driver.failed();
            const size_t after = DB::DAO::kyn_team_member->fillByid_team(clubTeamId()).size();
            now.asked = false;
            if (after > before) ++counted().signed_;
            std::cout << "money: the free agent's negotiation closed "
                      << (after > before ? "signed" : "without a signing") << " on "
                      << PlayDriver::clock() << "\n";
            return true;
        }
        if (driver.screen(kContextMenu) && theMenuOffers(kNegotiateOption)(driver))
            return takeTheGamerIntoTheNegotiation(driver);
        if (driver.screen(kVisitorBanner) &&
            PlayDriver::flowState() == "CEO_PeopleWaitingOutside" &&
            pressAVisitor(driver, view::ContextOptionType::CEO_NEGOTIATE)) {
            driver.frames(3);
            return true;
        }
    }
    // The line-up is seen to after the wages, so that a starter being replaced leaves from his
    // place.
    return weighTheWages(driver) || putTheBestInTheLineUp(driver);
}

bool takeAnOfferAfterTheGameOver(PlayDriver& driver) {
    if (driver.pressable(kLowMoney, "Continue")) {
        std::cout << "money: the board warns on " << PlayDriver::clock() << " (money "
                  << money(clubMoney()) << ")\n";
        driver.click(kLowMoney, "Continue");
        driver.frames(3);
        return true;
    }
    if (driver.pressable(kGameOver, "Team Offers")) {
        ++counted().gameOvers;
        std::cout << "money: the game is lost on " << PlayDriver::clock() << " (money "
                  << money(clubMoney()) << "); the manager looks at the team offers\n";
        driver.click(kGameOver, "Team Offers");
        driver.frames(3);
        return true;
    }
    static bool chosen = false;
    if (!driver.screen(kOffers)) {
        chosen = false;
        return false;
    }
    // The first offer chosen, then Next takes it.
    if (!chosen && driver.pressable(kOffers, kOfferChoose)) {
        if (!choose(kOffers, "Offers", 0)(driver)) return driver.failed();
        chosen = true;
        driver.frames(3);
        return true;
    }
    if (chosen && driver.pressable(kOffers, "Next")) {
        std::cout << "money: an offer is taken on " << PlayDriver::clock() << "\n";
        driver.click(kOffers, "Next");
        driver.frames(30);
        return true;
    }
    return false;
}

Action pickTheBestPayingMainSponsor() {
    return [](PlayDriver& driver) {
        int best = 1;
        long long bestPay = -1;
        for (int box = 1; box <= 4; ++box) {
            const std::string name = "Main " + std::to_string(box);
            if (!driver.pressable(kSponsors, name + "/Pick")) continue;
            engine::GameObject* prize = driver.find(kSponsors, name + "/Season Prize");
            auto* text = prize ? prize->getComponent<engine::ui::Text>() : nullptr;
            if (!text) continue;
            // The season's money, before the week's share in brackets.
            const std::string shown = text->text().substr(0, text->text().find('('));
            std::string digits;
            for (char c : shown)
                if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
            if (digits.empty()) continue;
            const long long pay = std::stoll(digits);
            if (pay > bestPay) {
                bestPay = pay;
                best = box;
            }
        }
        std::cout << "money: main sponsor " << best << " of the offers pays most (" << bestPay
                  << ")\n";
        return driver.click(kSponsors, "Main " + std::to_string(best) + "/Pick");
    };
}

const MoneyCount& moneySoFar() {
    return counted();
}

}  // namespace play_through
