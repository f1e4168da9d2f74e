/*
 * Gives the shared tab choices their storage and starting values; the reset repeats the same four
 * values by hand, so a changed default has to be changed in both places.
 */
#include "ui/club/club_screen_tabs.h"

namespace ui {

InfoHouseTabType ClubScreenTabs::infoHouse = InfoHouseTabType::INFO;
PlayerInfoFullScreenTabs ClubScreenTabs::playerInfoFullScreen = PlayerInfoFullScreenTabs::Stats;
CEOPlayersTabs ClubScreenTabs::players = CEOPlayersTabs::ALINEACION;
CEOTeamTabs ClubScreenTabs::team = CEOTeamTabs::OVERVIEW;

void ClubScreenTabs::resetForTesting() {
    infoHouse = InfoHouseTabType::INFO;
    playerInfoFullScreen = PlayerInfoFullScreenTabs::Stats;
    players = CEOPlayersTabs::ALINEACION;
    team = CEOTeamTabs::OVERVIEW;
}

}  // namespace ui
