#pragma once

// What a careful player does for the club's money over many seasons: while a season's wages (three
// weekly paydays) come to more than its sponsors pay (four quarters) and the money in hand does
// not carry the gap, the dearest starter is replaced by the best free agent of his position rated
// within the wages the sponsors carry (asked from the market, signed at the door, then the starter
// sold or dismissed from his sheet), and a staff post whose hiring screen offers someone far
// cheaper is given him; with money to spare, the weakest starter gives way to a clearly better
// free agent; the line-up is kept with each position's best; the main sponsor that pays most is
// signed; and a game lost for money is left for a club among the offers.

#include "play_through/harness/play_steps.h"

namespace play_through {

// One press towards a cheaper team, when one is under way or the wages call for it. True when
// it pressed something. VANTARO_PLAY_CAREFREE set: never (the money runs out as it will).
bool mindTheMoney(PlayDriver& driver);

// On the game over and its offers: Team Offers, the first offer chosen, Next. The board's
// warning before it is read. True when it pressed one.
bool takeAnOfferAfterTheGameOver(PlayDriver& driver);

// The main sponsor whose box shows the largest season prize is picked.
Action pickTheBestPayingMainSponsor();

// How often the game was lost and another club taken, and how many gamers were replaced.
struct MoneyCount {
    int gameOvers = 0;
    int signed_ = 0;
    int dismissed = 0;
    int sold = 0;
    int staffReplaced = 0;
};
const MoneyCount& moneySoFar();

}  // namespace play_through
