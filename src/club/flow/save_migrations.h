#pragma once

// The steps that bring an older save up to date, rung by rung of "DATABASE_VERSION" (the ladder
// is GameMode_CEO::RunSaveMigrations). Each step changes saved rows in place; a step that lacks
// the rows it relies on logs a warning naming it and changes nothing.

#include <string>

namespace club {

class SaveMigrations {
  public:
    // The team that joins the world in Silver, the club's default team and the player's slot.
    static constexpr int kSilverNewcomerId = 129;
    static constexpr int kDefaultClubTeamId = 1;
    static constexpr int kPlayerSlotTeamId = 127;

    // Rung 1: the club's followers up to half the next division's minimum (house-capped), and
    // every contract priced anew.
    static void AdaptSaveGameToFollowersLeagueProgress();
    static void recalculeGamerSalariesClausules();
    // Rung 2: the club's gamers may be sold at once.
    static void setMyGamersWithFiveMatchesPlayed();
    // Rung 3: careers for every gamer, expired special-character effects gone, computer rosters
    // with one starter per position.
    static void adaptSaveGameToCharacterProgress();
    static void cleanOldBuffsDebuffs();
    static void checkAllTeamsHaveGamers();
    // Rung 4: contract years for the gamers outside the club.
    static void setGamersWithRenewingYears();
    // Rung 5: staff biographies clashing with the newcomer's gamers, and team looks without a
    // shirt.
    static void solveDuplicateStaffIDs();
    static void solveWhiteTeamIcons();
    // Rung 6: team 129 into Silver with freshly generated gamers.
    static void prepareQuorvaneSilver();

    // The warning of a step that cannot run: "Save migration <step> skipped: <missing>".
    static void skipped(const std::string& step, const std::string& missing);
};

}  // namespace club
