#pragma once

// The house areas that serve the members' and staff's own behaviours: each owns a fixed set of
// seats or anchors and hands them out by member index, first-come for a shared pair, or at
// random among the free ones.

#include <vector>

#include "base/club/ceo_types.h"
#include "base/house/house_types.h"
#include "characters/action_anchors.h"
#include "club/house/task_areas.h"

namespace club {
class CEONewDayEvent;
}  // namespace club

namespace house {

VANTARO_ENUM(TeambuildingType, int, Console = 0, BoardGame = 1);

// A plain prop click; each area below clicks like this.
class ServiceArea : public GamePropAreaBase_CEO {
  public:
    void Click() override { propClick(); }
    // Without a menu its click opens nothing.
    bool AnswersAClick() const override { return GetContextMenuBuilder() != nullptr; }
};

// The sofa where idle members sit.
class GamePropIdleArea_CEO : public ServiceArea, public FiveSeats<SofaActionsAnchor> {};

class GamePropIndividualRestArea_CEO : public ServiceArea, public FiveSeats<ActionsAnchorRelax> {};

class GamePropPartyArea_CEO : public ServiceArea {
  public:
    engine::Ref<engine::GameObject> Seat1, Seat2, Seat3, Seat4, Seat5;
    engine::Transform* GetSeat(int memberIndex) const;
};

// Where a staff member of one kind talks to a member alone.
class GamePropIndividualSpeech_CEO : public ServiceArea {
  public:
    engine::Ref<ActionsAnchorIndividualSpeech> gamerAnchor;
    engine::Ref<engine::GameObject> staffAnchor;
    club::CEOStaffType staffType = club::CEOStaffType::None;

    ActionsAnchorIndividualSpeech* GetPlayerSeat() const { return gamerAnchor.get(); }
    engine::Transform* GetSeatEmployee() const { return transformOf(staffAnchor); }
};

// The manager's office: the first member gets the first place until it is released, later ones
// the second.
class GamePropMettingOffice_CEO : public ServiceArea {
  public:
    engine::Ref<MettingOfficeActionAnchor> anchorA, anchorB, anchorSit, anchorCEO;
    engine::Ref<engine::GameObject> anchorCamera;
    bool isAnchorAFree = true;

    void Init() override;
    MettingOfficeActionAnchor* GetGamerAnchor();
    MettingOfficeActionAnchor* GetCEOAnchor() const { return anchorCEO.get(); }
    engine::Transform* getCameraAnchor() const { return transformOf(anchorCamera); }
    bool getAnchorAFree() const { return isAnchorAFree; }
    void releaseAnchorA() { isAnchorAFree = true; }
};

// Where two members quarrel; the first place is free again every new club day.
class GamePropDiscussionArea_CEO : public ServiceArea {
  public:
    engine::Ref<DiscussionActionAnchor> anchorA, anchorB;
    bool isAnchorAFree = true;

    void Init() override;
    void onDestroy() override;
    DiscussionActionAnchor* GetAnchor();
    bool getAnchorAFree() const { return isAnchorAFree; }
    void releaseAnchorA() { isAnchorAFree = true; }
    void onNewDay(club::CEONewDayEvent& e);
};

// Whether a seat of a pool is free.
struct SeatAvailability {
    SeatAvailability(int index, bool isAvailable) : seatIndex(index), available(isAvailable) {}
    int seatIndex;
    bool available;
};

// A pool of seats handed out at random among the free ones; a full pool gives any seat, with a
// warning.
template <class Seat>
class SeatPool {
  public:
    std::vector<SeatAvailability> seatsAvailability;

    // Sets every seat free and numbers the anchors.
    void resetPool(const std::vector<engine::Ref<Seat>>& seats);
    Seat* takeFreeSeat(const std::vector<engine::Ref<Seat>>& seats);
    void SetSeatAvailable(int index) {
        if (index >= 0 && index < static_cast<int>(seatsAvailability.size()))
            seatsAvailability[static_cast<size_t>(index)].available = true;
    }
};

// Where disobeying members sit out.
class GamePropDisobeingArea_CEO : public ServiceArea, public SeatPool<DisobeingActionAnchor> {
  public:
    std::vector<engine::Ref<DisobeingActionAnchor>> Seats;

    void Init() override;
    DisobeingActionAnchor* GetFreeSeat() { return takeFreeSeat(Seats); }
};

// The benches outside where visitors wait.
class GamePropWaitingOutsideArea_CEO : public ServiceArea,
                                       public SeatPool<WaitingOutsideActionAnchor> {
  public:
    std::vector<engine::Ref<WaitingOutsideActionAnchor>> anchors;
    engine::Ref<engine::GameObject> cameraAnchor;

    void Init() override;
    WaitingOutsideActionAnchor* GetFreeSeat() { return takeFreeSeat(anchors); }
    engine::Transform* getCameraAnchor() const { return transformOf(cameraAnchor); }
};

// Where a member goes for one kind of relax; seats counted from 1.
class GamePropRelaxArea_CEO : public ServiceArea {
  public:
    std::vector<engine::Ref<RelaxActionAnchor>> Seats;
    CEOMemberRelaxType areaType = CEOMemberRelaxType::IceCream;

    // None, with a warning, outside 1 to the number of seats.
    RelaxActionAnchor* getMemberSeat(int memberIndex) const;
};

// The staff's living places. Clicks like any prop.
class GamePropStaffLiveArea_CEO : public GamePropAreaBase_CEO {
  public:
    bool AnswersAClick() const override { return GetContextMenuBuilder() != nullptr; }
    engine::Ref<MettingOfficeActionAnchor> anchorCoach, anchorPsycho, anchorMarketing;
    MettingOfficeActionAnchor* GetAnchorCoach() const { return anchorCoach.get(); }
    MettingOfficeActionAnchor* GetAnchorPsycho() const { return anchorPsycho.get(); }
    MettingOfficeActionAnchor* GetAnchorMarketing() const { return anchorMarketing.get(); }
};

// Team building: a console game or a board game, drawn each time the team task starts.
class GamePropTeamBuildingArea_CEO : public ServiceArea {
  public:
    engine::Ref<engine::GameObject> ConsoleParent, BoardgameParent;
    std::vector<engine::Ref<ActionsAnchorConsoleGame>> consoleAnchors;
    std::vector<engine::Ref<ActionsAnchorBoardGame>> boardGameAnchors;
    TeambuildingType _type = TeambuildingType::Console;

    void Init() override;
    // The anchor of that index (from 0) of the current activity; none outside.
    engine::Transform* GetSeat(int memberIndex) const;
    TeambuildingType GetTeamBuildingType() const { return _type; }
    void ChangeteamBuildingType();
};

}  // namespace house
