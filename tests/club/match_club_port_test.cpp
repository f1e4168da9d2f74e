/*
 * Starts a one-team club and reads it through the match engine's port, expecting the same figures
 * the team object gives. An unknown mission name answers false, and the match id set through the
 * port lands in a static field.
 */
#include <gtest/gtest.h>

#include "club/club_team_fixture.h"
#include "club/flow/ceo_state_tournament_idle.h"
#include "match/match_ports.h"

namespace {

class MatchClubPortTest : public ClubTeamTest {};

TEST_F(MatchClubPortTest, TheMatchEngineReadsTheRunningClub) {
    loadClub({{1, kClub, 1}});
    startClub();
    match::MatchClubPort& port = base::port<match::MatchClubPort>();
    EXPECT_EQ(port.teamId(), kClub);
    EXPECT_TRUE(port.hasClubGameMode());
    EXPECT_EQ(port.trainingLevel(), team->GetTrainingLevel());
    EXPECT_FLOAT_EQ(port.relativeIniciativeAttackChance(), team->RelativeIniciativeAttackChance());
    EXPECT_FALSE(port.isMissionCompleted("NOT_A_MISSION"));
    port.setTournamentLastMatchId(12);
    EXPECT_EQ(club::CEOState_TournamentIdle::lastMatchId, 12);
}

}  // namespace
