/*
 * Chooses the order in which three scouting facts about the next rival are uncovered and writes
 * their names into the reveal columns of the row it is given. The row is changed in memory only;
 * no save is called here.
 */
#include "data/league/next_match_info.h"

namespace DB {

std::array<ScoutRevealType, 3> CCeo_Next_Match_InfoDAO::RevealOrder(bool scouting2Completed,
                                                                    bool scouting3Completed) {
    // Tactics come first only while the second flag is set and the third is not; with both set or
    // neither, they come last.
    if (scouting2Completed && !scouting3Completed)
        return {ScoutRevealType::TACTICS, ScoutRevealType::INICIATIVE, ScoutRevealType::TRAINING};
    return {ScoutRevealType::INICIATIVE, ScoutRevealType::TRAINING, ScoutRevealType::TACTICS};
}

void CCeo_Next_Match_InfoDAO::SetRevealOrder(CCeo_Next_Match_Info& row, bool scouting2Completed,
                                             bool scouting3Completed) {
    auto order = RevealOrder(scouting2Completed, scouting3Completed);
    row.first_reveal = DbString(enumName(order[0]));
    row.second_reveal = DbString(enumName(order[1]));
    row.third_reveal = DbString(enumName(order[2]));
}

}  // namespace DB
