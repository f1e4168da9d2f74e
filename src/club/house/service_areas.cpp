/*
 * Hands out the seats and anchors of the house areas in three ways: by member index, by a single
 * flag that guards the first of two anchors, or at random from a pool of availability records.
 * Init sets the flags, pools and anchor lists to their starting state, so it has to run before
 * pooled seats or team-building anchors are requested. Callers give a place back through the
 * release methods, apart from the discussion pair, which a new club day also resets.
 */
#include "club/house/service_areas.h"

#include "base/events/event_manager.h"
#include "club/flow/ceo_flow_state_events.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace house {

engine::Transform* GamePropPartyArea_CEO::GetSeat(int memberIndex) const {
    switch (memberIndex) {
        case 1:
            return transformOf(Seat2);
        case 2:
            return transformOf(Seat3);
        case 3:
            return transformOf(Seat4);
        case 4:
            return transformOf(Seat5);
        default:
            // Index 0 lands here, and so does any index outside 1 to 4, so an unknown member
            // shares the first seat.
            return transformOf(Seat1);
    }
}

// --- shared pairs ---

void GamePropMettingOffice_CEO::Init() {
    GamePropAreaBase_CEO::Init();
    isAnchorAFree = true;
}

// Asking claims the first anchor. Until it is released every further caller gets the second, whose
// use is not tracked.
MettingOfficeActionAnchor* GamePropMettingOffice_CEO::GetGamerAnchor() {
    if (isAnchorAFree) {
        isAnchorAFree = false;
        return anchorA.get();
    }
    return anchorB.get();
}

void GamePropDiscussionArea_CEO::Init() {
    GamePropAreaBase_CEO::Init();
    isAnchorAFree = true;
    using Bus = core::GameMode_EventManager;
    // Removing first keeps a repeated Init from registering the handler twice.
    Bus::RemoveListener<club::CEONewDayEvent>(this, &GamePropDiscussionArea_CEO::onNewDay);
    Bus::AddListener<club::CEONewDayEvent>(this, &GamePropDiscussionArea_CEO::onNewDay);
}

void GamePropDiscussionArea_CEO::onDestroy() {
    core::GameMode_EventManager::RemoveListener<club::CEONewDayEvent>(
        this, &GamePropDiscussionArea_CEO::onNewDay);
}

DiscussionActionAnchor* GamePropDiscussionArea_CEO::GetAnchor() {
    if (isAnchorAFree) {
        isAnchorAFree = false;
        return anchorA.get();
    }
    return anchorB.get();
}

void GamePropDiscussionArea_CEO::onNewDay(club::CEONewDayEvent&) {
    isAnchorAFree = true;
}

// --- seat pools ---

template <class Seat>
void SeatPool<Seat>::resetPool(const std::vector<engine::Ref<Seat>>& seats) {
    seatsAvailability.clear();
    for (size_t i = 0; i < seats.size(); ++i) {
        // An empty reference still gets a record, so a record's position, its seatIndex and the
        // position in `seats` stay equal. SetSeatAvailable relies on this.
        seatsAvailability.emplace_back(static_cast<int>(i), true);
        if (Seat* seat = seats[i].get()) seat->index = static_cast<int>(i);
    }
}

template <class Seat>
Seat* SeatPool<Seat>::takeFreeSeat(const std::vector<engine::Ref<Seat>>& seats) {
    // Pointers into the records, so that marking the chosen one changes the pool itself; the
    // records must not be resized while they are in use.
    std::vector<SeatAvailability*> free;
    for (SeatAvailability& record : seatsAvailability)
        if (record.available) free.push_back(&record);
    int index = 0;
    if (!free.empty()) {
        SeatAvailability* chosen =
            free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
        chosen->available = false;
        index = chosen->seatIndex;
    } else {
        engine::Log::warning("NO HAY ASIENTOS LIBRES, DAMOS UNO RANDOM");
        if (seatsAvailability.empty()) return nullptr;
        // A seat given from a full pool changes no record, as all of them are already unavailable.
        index = engine::Random::Range(0, static_cast<int>(seatsAvailability.size()));
    }
    // Covers a seat list that became shorter than the records since the last reset.
    if (index < 0 || index >= static_cast<int>(seats.size())) return nullptr;
    return seats[static_cast<size_t>(index)].get();
}

// The template bodies live in this source file, so the seat types used elsewhere have to be
// instantiated here.
template class SeatPool<DisobeingActionAnchor>;
template class SeatPool<WaitingOutsideActionAnchor>;

void GamePropDisobeingArea_CEO::Init() {
    GamePropAreaBase_CEO::Init();
    resetPool(Seats);
}

void GamePropWaitingOutsideArea_CEO::Init() {
    GamePropAreaBase_CEO::Init();
    resetPool(anchors);
}

// --- relax and team building ---

RelaxActionAnchor* GamePropRelaxArea_CEO::getMemberSeat(int memberIndex) const {
    if (memberIndex < 1 || memberIndex > static_cast<int>(Seats.size())) {
        engine::Log::warning("No relax seat " + std::to_string(memberIndex) + " in " +
                             gameObject().name());
        return nullptr;
    }
    return Seats[static_cast<size_t>(memberIndex - 1)].get();
}

void GamePropTeamBuildingArea_CEO::Init() {
    GamePropAreaBase_CEO::Init();
    // Cleared first, so a second Init does not list the same anchors twice.
    consoleAnchors.clear();
    boardGameAnchors.clear();
    for (auto* anchor : gameObject().getComponentsInChildren<ActionsAnchorConsoleGame>(true))
        consoleAnchors.emplace_back(anchor);
    for (auto* anchor : gameObject().getComponentsInChildren<ActionsAnchorBoardGame>(true))
        boardGameAnchors.emplace_back(anchor);
}

engine::Transform* GamePropTeamBuildingArea_CEO::GetSeat(int memberIndex) const {
    // One generic lambda serves both lists, whose anchor types differ; an empty reference gives
    // null like an index out of range.
    auto pick = [memberIndex](const auto& list) -> engine::Transform* {
        if (memberIndex < 0 || memberIndex >= static_cast<int>(list.size())) return nullptr;
        auto* anchor = list[static_cast<size_t>(memberIndex)].get();
        return anchor ? &anchor->transform() : nullptr;
    };
    return _type == TeambuildingType::BoardGame ? pick(boardGameAnchors) : pick(consoleAnchors);
}

void GamePropTeamBuildingArea_CEO::ChangeteamBuildingType() {
    _type = engine::Random::Range(0.f, 1.f) <= 0.5f ? TeambuildingType::BoardGame
                                                    : TeambuildingType::Console;
}

}  // namespace house
