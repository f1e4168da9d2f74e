#pragma once

// The transfer market over a fixture world, for a person to look at it, for its reference
// picture and for its benchmark.

namespace vantaro {

// Adds `gamers` gamers of the league world with their bios and contracts: a third free agents,
// the rest spread over four fixture teams; positions, levels, countries and known progressions
// vary from gamer to gamer, and the first ones are the best of position 1.
void addMarketFixtureWorld(int gamers);

// Adds a fixture world of 30 gamers and opens the market on it.
void openMarketPreview();

}  // namespace vantaro
