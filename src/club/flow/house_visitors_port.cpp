/*
 * Stages visitors for the club: it picks a seat, an anchor or the desk, has the scene's spawner
 * create the character there, holds it in place and points the manager camera at it. Mode, spawner
 * and anchors are looked up on each call, and a missing one ends the call with a neutral result.
 * Two things are remembered between calls: which gamer sits on which bench seat, and the special
 * visitor spawned last with its handle. A visitor must be spawned before it can be set up or
 * removed by id.
 */
#include "club/flow/house_visitors_port.h"

#include <string>
#include <vector>

#include "characters/action_anchors.h"
#include "characters/npc/npc_locomotion_controller.h"
#include "characters/pawn/pawn_locomotion_controller.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/gamer_npc_controller.h"
#include "club/house/plain_props.h"
#include "club/house/service_areas.h"
#include "club/house/social_npc_controller.h"
#include "core/camera/camera_setup.h"
#include "core/camera/game_mode_camera_manager.h"
#include "data/catalogs/special_characters.h"
#include "data/ports/social_npc_ports.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace club {
namespace {

GameMode_CEO* clubMode() {
    return core::GMCEO::Get();
}

house::GameMode_SpawnerManager* spawner() {
    return house::GameMode_SpawnerManager::Current();
}

// A null anchor or a missing camera manager leaves the camera where it is, so callers may pass on
// an anchor lookup untested. They are not told whether the camera moved.
void moveCamera(engine::Transform* anchor) {
    GameMode_CEO* mode = clubMode();
    core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr;
    if (cameras && anchor) cameras->MoveManCameraTo(anchor, true);
}

house::GamePropWaitingOutsideArea_CEO* benches() {
    GameMode_CEO* mode = clubMode();
    return mode ? mode->getWaitOutsideArea() : nullptr;
}

house::AnchorsSpecialCharacters* specialAnchors() {
    return engine::Runtime::get().findObjectOfType<house::AnchorsSpecialCharacters>();
}

// The door takes precedence over the random index. Otherwise the index must lie within the list:
// with three random anchors, 0 to 2 are accepted, while -1 and 3 give null. The entry itself may
// also be empty, so callers test the result in every case.
house::AnchorsSpecialCharacter* placeOf(const VisitorPlace& place) {
    house::AnchorsSpecialCharacters* anchors = specialAnchors();
    if (!anchors) return nullptr;
    if (place.atDoor) return anchors->doorCameraAnchor.get();
    if (place.randomIndex < 0 ||
        place.randomIndex >= static_cast<int>(anchors->randomAnchorList.size()))
        return nullptr;
    return anchors->randomAnchorList[static_cast<size_t>(place.randomIndex)].get();
}

// Turns an unset object reference into a null transform, which lets the callers chain their anchor
// lookups without testing each step.
engine::Transform* transformOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o ? &o->transform() : nullptr;
}

house::SocialNPCController* visitorOn(engine::Transform* node) {
    return house::GameMode_SpawnerManager::SocialNPCOn(node);
}

void setAnimatorSpeed(house::SocialNPCController& npc, float speed) {
    if (auto* locomotion =
            npc.gameObject().getComponentInChildren<core::PawnLocomotionController>(true))
        locomotion->SetAnimatorSpeed(speed);
}

view::ContextOptionType optionType(VisitorOption option) {
    switch (option) {
        case VisitorOption::CEO_NEGOTIATE:
            return view::ContextOptionType::CEO_NEGOTIATE;
        case VisitorOption::CEO_RENEW_GAMER:
            return view::ContextOptionType::CEO_RENEW_GAMER;
        case VisitorOption::CEO_NEGOTIATE_KICK:
            return view::ContextOptionType::CEO_NEGOTIATE_KICK;
        case VisitorOption::CEO_SPECIAL_CHARACTER_TALK:
            return view::ContextOptionType::CEO_SPECIAL_CHARACTER_TALK;
    }
    // Reached only by a value outside the listed options. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point out a newly added one.
    return view::ContextOptionType::CEO_NEGOTIATE;
}

}  // namespace

void HouseVisitorsPort::moveCameraToWaitingArea() {
    if (house::GamePropWaitingOutsideArea_CEO* area = benches())
        moveCamera(area->getCameraAnchor());
}

// Gives the index of a free seat, or -1 when the scene has no benches or they are full. The index
// is what spawnGamerOnSeat expects back.
int HouseVisitorsPort::takeFreeSeat() {
    house::GamePropWaitingOutsideArea_CEO* area = benches();
    if (!area) return -1;
    // The benches are set up once per scene, and a day's visit ends with its seats still taken.
    releaseLeftSeats(*area);
    // Asked only after the seats of departed gamers were given back; in the other order benches
    // that are full on paper would turn a new visitor away.
    house::WaitingOutsideActionAnchor* seat = area->GetFreeSeat();
    return seat ? seat->index : -1;
}

// Checks the seats this port filled, not the whole bench. With seats 0 and 1 held by gamers 12 and
// 15 and only 15 still on screen, seat 0 becomes available and loses its entry while seat 1 stays.
// Without a spawner nobody counts as on screen, so all the recorded seats are released.
void HouseVisitorsPort::releaseLeftSeats(house::GamePropWaitingOutsideArea_CEO& area) {
    house::GameMode_SpawnerManager* manager = spawner();
    for (auto it = seatedGamers_.begin(); it != seatedGamers_.end();) {
        if (manager && manager->NPCOnScreen(it->second)) {
            ++it;
            continue;
        }
        area.SetSeatAvailable(it->first);
        // Erasing invalidates the current iterator, so the loop goes on from the one erase returns
        // and has no increment in its header.
        it = seatedGamers_.erase(it);
    }
}

bool HouseVisitorsPort::spawnGamerOnSeat(int gamerId, int seat) {
    house::GamePropWaitingOutsideArea_CEO* area = benches();
    house::GameMode_SpawnerManager* manager = spawner();
    if (!area || !manager) return false;
    engine::Transform* anchor = nullptr;
    // The seat number is matched against each anchor's own index, not its position in the list,
    // and empty entries are skipped.
    for (const auto& candidate : area->anchors)
        if (candidate && candidate->index == seat) anchor = &candidate->transform();
    if (!anchor) {
        engine::Log::warning("No waiting seat " + std::to_string(seat) + " for gamer " +
                             std::to_string(gamerId));
        return false;
    }
    house::GamerNPCController* gamer = manager->SpawnNPCGamer(gamerId, anchor);
    if (!gamer) return false;
    // Held on the seat for the player: an idle gamer would wander off and refuse its menu.
    gamer->SetSlave(true, nullptr);
    // Recorded only once the gamer exists, since releaseLeftSeats decides by this id whether the
    // seat can be given back. A new gamer on the same seat replaces the old entry.
    seatedGamers_[seat] = gamerId;
    return true;
}

// The visitor must have been spawned already: an id that visitorById cannot resolve makes the
// whole call a no-op. For a special visitor the id is the handle returned by
// spawnSpecialCharacter.
void HouseVisitorsPort::setUpVisitor(int characterId, const std::vector<VisitorOption>& options,
                                     float animatorSpeed, const std::string& animatorController) {
    house::SocialNPCController* npc = visitorById(characterId);
    if (!npc) return;
    std::vector<view::ContextOptionType> types;
    for (VisitorOption option : options)
        types.push_back(optionType(option));
    npc->SetUniqueContextualOptions(types);
    npc->ShowBubble();
    setAnimatorSpeed(*npc, animatorSpeed);
    // An empty name means the visitor keeps the animator controller it has.
    if (!animatorController.empty())
        house::socialNPCBody().SetAnimatorController(*npc, animatorController);
}

bool HouseVisitorsPort::hasSpecialCharacterAnchors() {
    return specialAnchors() != nullptr;
}

int HouseVisitorsPort::randomAnchorCount() {
    house::AnchorsSpecialCharacters* anchors = specialAnchors();
    return anchors ? static_cast<int>(anchors->randomAnchorList.size()) : 0;
}

// True says that the place has a camera anchor. False covers a missing place as well as a place
// without that anchor, and the camera is then left alone.
bool HouseVisitorsPort::moveCameraToPlace(const VisitorPlace& place) {
    house::AnchorsSpecialCharacter* at = placeOf(place);
    engine::Transform* camera = at ? transformOf(at->cameraAnchor) : nullptr;
    if (!camera) return false;
    moveCamera(camera);
    return true;
}

// Returns the handle that setUpVisitor and removeNPC accept, or 0 when nothing was spawned. A
// place that cannot be resolved does not end the call: the spawner is then given a null anchor.
int HouseVisitorsPort::spawnSpecialCharacter(const DB::CCeo_List_Special_Characters& character,
                                             const VisitorPlace& place, int storyId) {
    house::GameMode_SpawnerManager* manager = spawner();
    house::AnchorsSpecialCharacter* at = placeOf(place);
    if (!manager) return 0;
    engine::Transform* spawned = manager->SpawnSpecialCharacter(
        character, at ? transformOf(at->characterAnchor) : nullptr, storyId);
    house::SocialNPCController* npc = visitorOn(spawned);
    if (!npc) return 0;
    // Held at its place for the player, as the gamers on the benches are: left idle it would
    // walk off from where the camera shows it and hide its bubble.
    npc->SetSlave(true, nullptr);
    // Each successful spawn replaces the visitor remembered before, so an earlier anonymous one
    // can no longer be reached through its handle.
    specialVisitor_ = npc;
    // An id of 42 is its own handle, while an id of 0 or below becomes -1. That keeps 0 free to
    // mean failure and still lets visitorById find an anonymous visitor.
    specialHandle_ = npc->idNPC > 0 ? npc->idNPC : -1;
    return specialHandle_;
}

VisitorInfo HouseVisitorsPort::describe(SocialNPCController* npc) {
    if (!npc) return {};
    return {npc->idNPC, npc->isSpecialCharacter, npc->specialCharacterStoryId};
}

void HouseVisitorsPort::moveCameraToOffice() {
    GameMode_CEO* mode = clubMode();
    if (house::GamePropMettingOffice_CEO* office = mode ? mode->GetMettingOfficeArea() : nullptr)
        moveCamera(office->getCameraAnchor());
}

// Visitor and gamer anchor are both required before anything changes. The anchor supplies the
// position and also the timing of the breaks, which is set only if the visitor has a locomotion
// controller.
void HouseVisitorsPort::seatVisitorInOffice(SocialNPCController* npc) {
    GameMode_CEO* mode = clubMode();
    house::GamePropMettingOffice_CEO* office = mode ? mode->GetMettingOfficeArea() : nullptr;
    house::MettingOfficeActionAnchor* anchor = office ? office->GetGamerAnchor() : nullptr;
    if (!npc || !anchor) return;
    npc->WarpTo(&anchor->transform());
    if (auto* locomotion =
            npc->gameObject().getComponentInChildren<characters::NPCLocomotionController>(true))
        locomotion->SetCEOBreaks(anchor->timeBetweenBreaks, anchor->timeBetweenBreaks_Variation);
}

void HouseVisitorsPort::defaultLocationAtOnce() {
    GameMode_CEO* mode = clubMode();
    if (core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr)
        cameras->DefaultLocationManager(true);
}

void HouseVisitorsPort::moveCameraToDaysleepAnchor() {
    engine::GameObject* anchor = engine::GameObject::findWithTag("LD_Daysleep_Anchor");
    if (!anchor) return;
    engine::Transform* target = &anchor->transform();
    // A camera anchor on or below the tagged object is preferred, as it gives the exact view;
    // otherwise the object's own transform is the target.
    if (auto* camera = anchor->getComponentInChildren<core::CameraAnchor>(true))
        target = &camera->transform();
    moveCamera(target);
}

engine::Transform* managerDeskAnchor() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    house::CEOStaffMember* manager =
        team ? team->GetStaffByType(CEOStaffType::CEO, false) : nullptr;
    // A staff member may sit at another kind of table; the cast then gives null and there is no
    // desk anchor.
    auto* desk =
        manager ? dynamic_cast<house::GamePropDirectorTable_CEO*>(manager->GetMyTable()) : nullptr;
    if (!desk) return nullptr;
    engine::Transform* anchor = transformOf(desk->negotiationWaitAnchor);
    return anchor ? anchor : transformOf(desk->StartAction);
}

bool HouseVisitorsPort::spawnAtManagerDesk(int gamerId, float animatorSpeed) {
    engine::Transform* anchor = managerDeskAnchor();
    house::GameMode_SpawnerManager* characters = spawner();
    if (!anchor || !characters) return false;
    house::SocialNPCController* npc = visitorOn(characters->SpawnNPC(gamerId, anchor, true));
    if (!npc) return false;
    // The desk anchor is handed over along with the hold, whereas visitors on benches and at
    // special places are held with a null one.
    npc->SetSlave(true, anchor);
    setAnimatorSpeed(*npc, animatorSpeed);
    return true;
}

// Resolves the id as setUpVisitor does, so the handle of an anonymous special visitor works here
// too. An unknown id is ignored.
void HouseVisitorsPort::removeNPC(int gamerId) {
    house::GameMode_SpawnerManager* manager = spawner();
    if (!manager) return;
    if (house::SocialNPCController* npc = visitorById(gamerId)) manager->RemoveNPC(npc);
}

SocialNPCController* HouseVisitorsPort::visitorById(int characterId) const {
    // Zero is refused first because it is also the initial value of specialHandle_ and the failure
    // result of spawnSpecialCharacter.
    if (characterId == 0) return nullptr;
    // The special visitor is tried before the spawner's register. If its reference is empty, a
    // positive handle such as 42 is still looked up there, while -1 ends in null because the
    // register is asked for positive ids only.
    if (characterId == specialHandle_)
        if (SocialNPCController* special = specialVisitor_.get()) return special;
    house::GameMode_SpawnerManager* manager = spawner();
    return manager && characterId > 0 ? visitorOn(manager->GetNPCByID(characterId)) : nullptr;
}

}  // namespace club
