/*
 * Drives a spawned character through its locomotion controller: each method finds the controller
 * from the pawn's transform and forwards one request. Nothing is kept between calls, so the same
 * port serves different pawns, and the caller passes the pawn each time.
 */
#include "club/flow/new_game_pawn_port.h"

#include "characters/pawn/pawn_locomotion_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace club {
namespace {

// The controller may sit on the pawn or on one of its children. Without one the warning names the
// pawn and the result is null, which makes the calling method skip its request; the caller of the
// port gets no other sign of it.
core::PawnLocomotionController* pawnAt(engine::Transform& pawn) {
    auto* locomotion =
        pawn.gameObject().getComponentInChildren<core::PawnLocomotionController>(true);
    if (!locomotion) engine::Log::warning("No pawn locomotion on " + pawn.gameObject().name());
    return locomotion;
}

}  // namespace

void LocomotionNewGamePawn::disableNavMesh(engine::Transform& pawn) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->DisableNavMesh();
}
void LocomotionNewGamePawn::enableNavMesh(engine::Transform& pawn) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->EnableNavMesh();
}
void LocomotionNewGamePawn::warpTo(engine::Transform& pawn, engine::Transform* target) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->WarpTo(target);
}
void LocomotionNewGamePawn::stop(engine::Transform& pawn) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->Stop(true);
}
void LocomotionNewGamePawn::toIdle(engine::Transform& pawn) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->ToIdle();
}
void LocomotionNewGamePawn::rotateDelta(engine::Transform& pawn, float degrees) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->RotateDelta(degrees);
}
void LocomotionNewGamePawn::setTrigger(engine::Transform& pawn, const std::string& name) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->SetTrigger(name);
}
void LocomotionNewGamePawn::resetTrigger(engine::Transform& pawn, const std::string& name) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->ResetTrigger(name);
}

}  // namespace club
