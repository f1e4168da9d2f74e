/*
 * Drives a gamer character: it picks the animator, takes a small decision whenever a countdown
 * runs out and switches to playing or drinking on request. Work that lasts is done by the state
 * objects, which update only forwards to.
 */
#include "club/house/gamer_npc_controller.h"

#include <memory>

#include "club/house/gamer_npc_ports.h"
#include "club/house/plain_props.h"
#include "data/characters/character_bio.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace house {
namespace {

// Share of idle decisions that become a walk; the rest look for a chat partner.
constexpr float kWalkChance = 0.3f;

}  // namespace

void GamerNPCController::CreateStates() {
    SocialNPCController::CreateStates();
    addState(std::make_unique<NPCStateGame>());
    addState(std::make_unique<NPCStateDrink>());
}

void GamerNPCController::Init() {
    if (idNPC == 0) return;
    NPCController::Init();
    SetAnimatorController(npcBio && npcBio->sex == 2 ? kControllerFemale : kController);
}

void GamerNPCController::update() {
    if (destroyRequested()) return;
    // The countdown restarts even when the character was busy or found nobody, so a missed
    // decision waits a full interval.
    if (RemainingChangeTime <= 0) {
        if (!currentState || currentState->id == NPCState::Type::Idle) {
            if (engine::Random::Range(0.0f, 1.0f) <= kWalkChance) {
                GoToRandom();
            } else {
                SocialNPCController* other = gamerNPCPort().GetRandomGamerNPC(idNPC);
                if (other && other != this) RandomSocialAction(other);
            }
        }
        RemainingChangeTime = nextDecisionSeconds();
    }
    // Read again here because the decision above may have changed the state.
    if (currentState) currentState->Update();
    RemainingChangeTime -= engine::Time::deltaTime();
}

void GamerNPCController::StartGaming(engine::Transform* startPoint, bool win,
                                     GamePropComputer_Base* computer) {
    SetGamerWalkableAreaMask();
    auto record = std::make_shared<NPCStateGame::GameData>();
    // Without a start point the record keeps its default position and rotation, and the game state
    // is still entered.
    if (startPoint) {
        record->destinyPosition = startPoint->position();
        record->destinyRotation = startPoint->rotation();
    }
    record->computer = computer;
    record->win = win;
    ChangeNPCState(NPCState::Type::Game, record);
}

void GamerNPCController::GoToDrink() {
    ChangeNPCState(NPCState::Type::Drink);
}

void GamerNPCController::SetPlayPCBreak(int playBreak) {
    gamerNPCPort().SetPlayPCBreak(*this, playBreak);
}

void GamerNPCController::ShowContextual() {
    if (currentState &&
        (currentState->id == NPCState::Type::Game || currentState->id == NPCState::Type::GoTo))
        return;
    SocialNPCController::ShowContextual();
}

}  // namespace house
