#pragma once

// Signings as a player makes them: a free agent asked to negotiate from the HUD's market, and
// the negotiation at the door played on its screen, the offered salary raised by holding its
// up button.

#include <functional>

#include "play_through/harness/play_steps.h"
#include "play_through/harness/screen_names.h"

namespace engine {
class GameObject;
}

namespace play_through {

inline constexpr const char* kMarket = "CEO_MARKET";

// From the HUD's market with only the free agents listed: the best of them whose position the
// club has room for is asked to negotiate from his card (Hire, then the request's alert
// confirmed). The market is closed again. False (a fault) when no such free agent is found.
Action askAFreeAgentToNegotiate();

// The free agent a player looks for: of one natural position (0: any the club has room for),
// rated at most so much (0: any).
struct FreeAgentWanted {
    int position = 0;
    float mostRating = 0;
    float leastRating = 0;
};
enum class FreeAgentAsk { Asked, NoneFound, Fault };
// The best free agent of the market that fits `wanted` asked so; the market closed again either
// way.
FreeAgentAsk askAFreeAgentToNegotiate(PlayDriver& driver, const FreeAgentWanted& wanted);

// A gamer who came to negotiate, pressed in the house, is taken into the negotiation from his
// menu (not sent away). True when it chose the negotiation.
bool takeTheGamerIntoTheNegotiation(PlayDriver& driver);

// On the negotiation screen, when it shows: the offered salary held up until it reaches
// `salary()` (or the countdown runs short), the offer sent and the gamer's answer taken; a
// refusal is answered by accepting his own demand. The screen is closed on the signed
// contract. True when it played a negotiation.
bool negotiateTheSigning(PlayDriver& driver, const std::function<int()>& salary);

}  // namespace play_through
