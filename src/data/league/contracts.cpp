/*
 * Gives contract roles their icons and localised names, moves contracts between teams and grades
 * gamers into tiers. The row's team and the index behind fillByid_team have to agree, which is why
 * setTeam handles both.
 */
#include "data/league/contracts.h"

#include "data/ports/text_port.h"

namespace DB {

const std::map<TeamRoleType, base::TSResourceEntry>& Ckyn_team_memberDAO::RoleTypeIcons() {
    static const std::map<TeamRoleType, base::TSResourceEntry> icons{
        {TeamRoleType::BENCH, {"TeamRoles/sprite_role_bench"}},
        {TeamRoleType::STARTER, {"TeamRoles/sprite_role_starter"}},
        {TeamRoleType::CAPTAIN, {"TeamRoles/sprite_role_captain"}}};
    return icons;
}

std::string Ckyn_team_memberDAO::getRoleTypeName(TeamRoleType role) {
    switch (role) {
        case TeamRoleType::CAPTAIN:
            return base::port<DB::TextPort>().getLiteral("_ui_captain_role");
        case TeamRoleType::STARTER:
            return base::port<DB::TextPort>().getLiteral("_ui_starter_role");
        default:
            return base::port<DB::TextPort>().getLiteral("_ui_bench_role");
    }
}

void Ckyn_team_memberDAO::setTeam(const Ckyn_team_memberPtr& contract, int teamId) {
    if (!contract) return;
    contract->id_team = teamId;
    // The comparison is by pointer, so a detached contract that merely shares an id changes only
    // itself. The held row is stored again so that the team index follows its new id_team.
    if (getByid(contract->id) == contract) store(contract, false);
}

CEOGamerTier Ckyn_team_memberDAO::getGamerTier(const CGamer_Data_Ceo& gamer) {
    float average = CGamer_Data_CeoDAO::getGamerSkillAvg(&gamer, true);
    // Each bound belongs to the tier above it: with bounds of 50 and 70, say, 50 gives MidTier and
    // 70 gives TopTier.
    if (average < static_cast<float>(CGamer_Data_CeoDAO::midtierMinLevel()))
        return CEOGamerTier::LowTier;
    if (average < static_cast<float>(CGamer_Data_CeoDAO::toptierMinLevel()))
        return CEOGamerTier::MidTier;
    return CEOGamerTier::TopTier;
}

}  // namespace DB
