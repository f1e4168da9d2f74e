#include "club/flow/match_day_ports.h"

#include <string>

#include "data/catalogs/sponsor_catalogs.h"
#include "engine/core/log.h"

namespace club {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<MatchDayPort>& installed() {
    static std::shared_ptr<MatchDayPort> port = std::make_shared<NotBuiltMatchDayPort>();
    return port;
}

}  // namespace

void NotBuiltMatchDayPort::setPlayersComingFromMatch() {
    notBuilt("UICEOPlayers.setComingFromMatch");
}
void NotBuiltMatchDayPort::initMatchResultDirectToLeague() {
    notBuilt("UICEOMatchResult.InitDirectToLeague");
}
void NotBuiltMatchDayPort::initChallengePanel(const DB::CCeo_List_Sponsor_ChallengesPtr&) {
    notBuilt("UICEOMission.Init");
}
void NotBuiltMatchDayPort::showChallengeCompleted(int) {
    notBuilt("UICEOMission.showCompleted");
}
bool NotBuiltMatchDayPort::initLowMoneyAlert(float) {
    notBuilt("UICEOLowMoneyAlert.Init");
    return false;
}
void NotBuiltMatchDayPort::moveCameraTo(engine::GameObject&) {
    notBuilt("GameMode_CameraManager.MoveManCameraTo");
}

MatchDayPort& matchDayPort() {
    return *installed();
}

void installMatchDayPort(std::shared_ptr<MatchDayPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltMatchDayPort>();
}

}  // namespace club
