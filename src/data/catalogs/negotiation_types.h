#pragma once

// The terms passed between the negotiation screen and the negotiation arithmetic.

#include <memory>

#include "base/util/enum_util.h"

namespace DB {

// A gamer's role in his team; a smaller number is the higher role. Contracts hold it by name.
VANTARO_ENUM(TeamRoleType, int, CAPTAIN = 0, STARTER = 1, BENCH = 2);

VANTARO_ENUM(NegotiationReactionType, int, TOTALLY_REJECTED = 0, REJECTED = 1, BARELY_REJECTED = 2,
             ACCEPTED = 3);

// The terms of one contract in a negotiation.
class ContractInfo {
  public:
    // Yearly salary; in an asking contract the gamer's starting ask, kept all along.
    int salary = 0;
    // Release clause; in an asking contract the gamer's current ask.
    int clause = 0;
    // Length in years.
    int duration = 0;
    TeamRoleType role = TeamRoleType::CAPTAIN;
    // In an asking contract the gamer's current salary ask, moved by each counter-offer.
    int negotiatedSalary = 0;
};

// The gamer's reply to one offer.
class NegotiationResponse {
  public:
    // The asking contract as countered by the offer (the caller's own object).
    std::shared_ptr<ContractInfo> askingContract;
    NegotiationReactionType negotiationReaction = NegotiationReactionType::TOTALLY_REJECTED;
};

}  // namespace DB
