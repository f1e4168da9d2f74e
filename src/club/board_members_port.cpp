#include "club/board_members_port.h"

#include "engine/core/log.h"

namespace club {
namespace {

std::shared_ptr<BoardMembersPort>& installed() {
    static std::shared_ptr<BoardMembersPort> port = std::make_shared<NotBuiltBoardMembersPort>();
    return port;
}

}  // namespace

void NotBuiltBoardMembersPort::ShowEchelon(int, engine::Transform*, bool, float) {
    engine::Log::error("NOT BUILT: GameMode_SpawnerManager.SpawnEcheleon");
}

void NotBuiltBoardMembersPort::RemoveEcheleonNPCs() {
    engine::Log::error("NOT BUILT: GameMode_SpawnerManager.RemoveEcheleonNPCs");
}

BoardMembersPort& boardMembersPort() {
    return *installed();
}

void installBoardMembersPort(std::shared_ptr<BoardMembersPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltBoardMembersPort>();
}

}  // namespace club
