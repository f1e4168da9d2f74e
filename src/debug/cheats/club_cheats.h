#pragma once

// The commands of the club cheat screen. Each goes through the game's own operations, events
// and table queries, so their consequences follow as in play; a command whose member, gamer,
// house, match or standings are missing does nothing.

#include <string>

#include "data/catalogs/mission_types.h"
#include "data/hub/table_fwd.h"
#include "data/league/kyn_league_type.h"
#include "data/ports/club_port.h"
#include "engine/core/routine.h"

namespace debug {

class ClubCheats {
  public:
    // --- Money and time ---
    // A ledger movement of that amount (type All).
    static void changeMoney(float amount);
    static void addHour();
    // Decides every undecided league match dated up to now + days (the club wins its own),
    // then runs the clock through the days; -1 only decides the overdue ones.
    static engine::Routine addDayAuto(int remainingDays, DB::KYNLeagueType type);

    // --- Team bars: 1 energy, 2 followers hype, 3 training, 4 initiative, 5 scouting ---
    static void fillBar(int bar);
    static void emptyBar(int bar);

    // --- Club values and market ---
    static void changeTeamConfidence(int difference);
    static void changeSponsorRelations(float difference);
    static void increaseFame();
    static void signFreeGamer();
    static void sellFirstGamer();
    static void oneYearContracts();
    static void askGiftDay();
    static void addCEOExperience();

    // --- Gamers, moods and conflicts ---
    static void injureFirstGamer();
    static void banFirstGamer();
    static void sicken();
    static void sadden();
    static void specialMood(DB::ClubMember::MoodState state, const std::string& caption);
    static void generateConflict();

    // --- House and visitors ---
    static void breakRandomStructure();
    static void moveToNextHouse();
    static void randomSpecialCharacter();
    // Only a whole number above 0 calls that character.
    static void specialCharacter(const std::string& idText);

    // --- Season, matches and levels ---
    static void showStartSeason();
    static void showEndSeason();
    static void openTravel();
    static void playEqualRival();
    static void addHeroLevels();
    static void addSkillLevels();
    static void modifyRelations(int amount);
    static void changeLeague(DB::KYNLeagueType newLeague);

    // --- Story and tutorial ---
    static void autocompleteHistory();
    static void goToTeamCreation();
    // Jumps the story to the mission: the earlier ones done; none jumps to nothing.
    static void startHistoryAt(const DB::CCeo_List_MissionsPtr& mission);
    static void showHistoryInvitation();

    // --- Achievements ---
    static void unlockAchievement(const std::string& id);
    static void clearAchievement(const std::string& id);

    // Marks the saved game as one in which cheats were used.
    static void markCheatsUsed();
};

}  // namespace debug
