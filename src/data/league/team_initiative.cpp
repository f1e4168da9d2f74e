// The initiative shown for a team before a match and its icons.

#include "base/game_type.h"
#include "data/league/league_context.h"
#include "data/league/league_ports.h"
#include "data/league/teams.h"
#include "data/ports/league_port.h"

using core::CurrentGameType;
using core::GameType;

namespace DB {
namespace {

base::TSResourceEntry initiativeIcon(const char* name) {
    return {std::string("TeamIniciativa_Icons/") + name};
}

}  // namespace

// The game type is tested first: in a CEO_MATCH even the club's own team gets the rival figure.
// That figure comes from a call that takes no team, so it does not depend on which other team is
// passed.
float Ckyn_team_dataDAO::getIniciative(const Ckyn_team_data& team) {
    if (CurrentGameType::get() != GameType::CEO_MATCH &&
        team.id.get() == league_context::clubTeamStateId())
        return base::port<DB::LeagueClubPort>().iniciative();
    return static_cast<float>(base::port<DB::LeaguePort>().getCeoRivalIniciative());
}

base::TSResourceEntry Ckyn_team_dataDAO::GetInitiativeIcon(bool isRival) {
    // The chance is the club's, and the rival is shown its mirror image: 65 is High for the club
    // and Low for the rival, 45 the reverse. Bands are tested from the top and include their lower
    // bound, so exactly 60 is already High. From 50 up to 60 both sides share the middle icon.
    float chance = base::port<DB::LeagueClubPort>().relativeIniciativeAttackChance();
    if (chance >= 70)
        return initiativeIcon(isRival ? "icon_iniciative_Very_Low" : "icon_iniciative_VeryHigh");
    if (chance >= 60)
        return initiativeIcon(isRival ? "con_iniciative_Low" : "icon_iniciative_High");
    if (chance >= 50) return initiativeIcon("con_iniciative_Mid");
    if (chance >= 40)
        return initiativeIcon(isRival ? "icon_iniciative_High" : "con_iniciative_Low");
    return initiativeIcon(isRival ? "icon_iniciative_VeryHigh" : "icon_iniciative_Very_Low");
}

base::TSResourceEntry Ckyn_team_dataDAO::GetHiddenInitiativeIcon() {
    return initiativeIcon("icon_iniciative_hidden");
}

}  // namespace DB
