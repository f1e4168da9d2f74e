/*
 * Holds the board members port in use, which is the house spawner's until another is installed.
 */
#include "club/board_members_port.h"

#include "house/spawner_board_members.h"

namespace club {
namespace {

std::shared_ptr<BoardMembersPort>& installed() {
    // Created on first use, so callers need no set-up step.
    static std::shared_ptr<BoardMembersPort> port =
        std::make_shared<house::SpawnerBoardMembersPort>();
    return port;
}

}  // namespace

BoardMembersPort& boardMembersPort() {
    return *installed();
}

// Null restores the default port. A reference taken earlier from boardMembersPort() does not
// follow the change.
void installBoardMembersPort(std::shared_ptr<BoardMembersPort> port) {
    installed() = port ? std::move(port) : std::make_shared<house::SpawnerBoardMembersPort>();
}

}  // namespace club
