#pragma once

// The two stages of a new game's world that the club mode's start-up runs once per save: the
// league world from the initial tables ("DINAMIC_TABLES_GENERATION"), and the league gamers'
// first skills, identities and tactics on the first start ("ceo_CheckFirstTime").

namespace club_flow {

class WorldGeneration {
  public:
    // Builds the league world when the saved variable reads 0, then sets it to 1. Tables that
    // cannot give a whole world are logged and leave the variable at 0. True when the world is
    // there (built now or before).
    static bool generateNewGameWorld();
    // Runs the league gamers', the club's and the tactics' first rolls when "ceo_CheckFirstTime"
    // is not above 0; the start-up sets the key once its other first-time steps are done. True
    // when the rolls ran.
    static bool prepareFirstStart();
};

}  // namespace club_flow
