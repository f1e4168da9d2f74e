#include "club/flow/match_day_ports.h"

#include <string>

#include "data/catalogs/sponsor_catalogs.h"
namespace club {

void NotBuiltMatchDayPort::setPlayersComingFromMatch() {
    base::notBuilt("UICEOPlayers.setComingFromMatch");
}
void NotBuiltMatchDayPort::initMatchResultDirectToLeague() {
    base::notBuilt("UICEOMatchResult.InitDirectToLeague");
}
void NotBuiltMatchDayPort::initChallengePanel(const DB::CCeo_List_Sponsor_ChallengesPtr&) {
    base::notBuilt("UICEOMission.Init");
}
void NotBuiltMatchDayPort::showChallengeCompleted(int) {
    base::notBuilt("UICEOMission.showCompleted");
}
bool NotBuiltMatchDayPort::initLowMoneyAlert(float) {
    base::notBuilt("UICEOLowMoneyAlert.Init");
    return false;
}
void NotBuiltMatchDayPort::moveCameraTo(engine::GameObject&) {
    base::notBuilt("GameMode_CameraManager.MoveManCameraTo");
}

}  // namespace club
