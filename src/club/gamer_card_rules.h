#pragma once

// What the club may do with a gamer shown on his card or his sheet: sell, dismiss or renew an own
// gamer, hire or discover the progression of another; each refusal with its alert.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogs/gamer_data.h"

namespace club {

// An alert that turns an action down: title and message keys (an empty title shows none) and
// the placeholders of the message, the gamer's name already made plain text.
struct GamerCardRefusal {
    std::string title;
    std::string message;
    std::vector<std::pair<std::string, std::string>> labels;
};

class GamerCardRules {
  public:
    // Sell and dismiss need a squad larger than this.
    static constexpr int kSmallestSquad = 5;
    // Positions 1 to 5 are the line-up; above them the bench.
    static constexpr int kFirstBenchPosition = 6;
    // Renewal waits until the contract has fewer years left than this.
    static constexpr int kMostYearsToRenew = 2;

    // The club's team id; 0 without a club team.
    static int clubTeamId();
    // Gamers under contract with the club, starters and bench.
    static int squadSize();
    // The gamer's contract is with the club (no contract is a free agent).
    static bool isOwn(const DB::CGamer_Data_Ceo& gamer);
    // The team of the gamer's contract, 0 for a free agent or no contract.
    static int teamOf(const DB::CGamer_Data_Ceo& gamer);

    // Matches since the contract that a sale needs (the balance value, whole).
    static int matchesToSell();
    static std::optional<GamerCardRefusal> sellRefusal(const DB::CGamer_Data_CeoPtr& gamer);
    static std::optional<GamerCardRefusal> dismissRefusal(const DB::CGamer_Data_CeoPtr& gamer);
    // Half the contract's salary; 0 without a contract.
    static float firePrice(const DB::CGamer_Data_Ceo& gamer);
    // Only a line-up gamer's contract can be renewed from the card.
    static bool canRenewFromPosition(const DB::CGamer_Data_Ceo& gamer);
    // Low relation, too many years left, retiring: tested in that order.
    static std::optional<GamerCardRefusal> renewRefusal(const DB::CGamer_Data_CeoPtr& gamer);

    // The club's fame level unlocks the gamer's tier; a tier text of no tier reads as the
    // lowest.
    static bool canHire(const DB::CGamer_Data_Ceo& gamer);
    // The fame panel's text: the name of the lowest fame level unlocking the gamer's tier.
    static std::string requiredFameText(const DB::CGamer_Data_Ceo& gamer);
    // The progression is hidden from the club: not discovered and not an own gamer.
    static bool progressionHidden(const DB::CGamer_Data_Ceo& gamer);
    // By tier; 2000 for a tier text of no tier.
    static int discoverPrice(const DB::CGamer_Data_Ceo& gamer);

    // The gamer's name as plain text for the alerts' placeholders.
    static std::string plainName(const DB::CGamer_Data_Ceo& gamer);
};

}  // namespace club
