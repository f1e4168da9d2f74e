#pragma once

// What a player does to keep his own gamers whose contracts end: in the pre-season they come to
// the door, he takes the renew option of each one's menu and haggles on the negotiation screen
// (the salary held down a moment, the offer sent, the gamer's answer taken), then closes it.

#include <string>

#include "play_through/harness/play_steps.h"
#include "play_through/harness/screen_names.h"

namespace play_through {

// One press towards a renewal, when one is under way: a club gamer at the door pressed, the
// renew option of his menu chosen, or a press on the negotiation screen. True when it pressed
// (or held) something.
bool answerTheRenewal(PlayDriver& driver);

// The negotiations closed so far, and how many of them ended in an agreement.
struct RenewalCount {
    int closed = 0;
    int agreed = 0;
};
const RenewalCount& renewalsSoFar();

// A gamer the player let go of on purpose (dismissed to save his wages): his leaving is no fault.
void noteALetGoGamer(int gamer);

// The gamers in the five line-up slots noted as they are now, and whether each is retiring.
Action noteTheStarters();
// Every noted starter but the retiring ones and those let go still has his contract with the
// club; a fault naming those who left. Nothing to check once the manager runs another club.
Action checkTheStartersStayed();

}  // namespace play_through
