#pragma once

// The start-up steps that the club game mode shares with the venue, wardrobe and portrait modes.

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ui {
class GameMode_GUIManager;
}  // namespace ui

namespace core {
class GameMode_CameraManager;
class GameMode_Challenges;
class SpawnerManagerBase;
}  // namespace core

namespace club {

class GameMode_CEOTeam;
class GameMode_CEOHistory;
class GameMode_Finances;
class GameMode_CEOMarket;
class GameMode_CEOTimer;

// The five club managers found on a mode's object; none for an absent one.
struct ClubManagers {
    GameMode_CEOTeam* team = nullptr;
    GameMode_CEOHistory* history = nullptr;
    GameMode_Finances* finances = nullptr;
    GameMode_CEOMarket* market = nullptr;
    GameMode_CEOTimer* timer = nullptr;
};

ClubManagers findClubManagers(const engine::GameObject& object);

// A stored CEO_MATCH stays (with an error); any type but CEO_MODE and PRO_MODE becomes CEO_MODE.
void correctClubGameType();

// Spawns and starts the game clock, or re-subscribes the one that exists, then sets its base
// tick to the balance's time step.
engine::Routine startClubClock();

// The cameras, the screen manager, the spawner and the challenges, then the club managers
// present, in the club order: team, story, finances, market, day timer.
engine::Routine startClubManagers(core::GameMode_CameraManager* cameras,
                                  ui::GameMode_GUIManager* screens,
                                  core::SpawnerManagerBase* spawner,
                                  core::GameMode_Challenges* challenges,
                                  const ClubManagers& managers);

}  // namespace club
