#pragma once

// The house's area props that the game mode finds among its registered props: the task areas
// (with the objects they switch on while their task runs) and the places members and staff go.

#include <vector>

#include "club/ceo_types.h"
#include "engine/core/object.h"
#include "house/game_prop_base.h"
#include "house/house_types.h"

namespace house {

// An area with cosmetic objects shown while it is entered and others shown while it is left.
class GamePropAreaBase_CEO : public GamePropBase {
  public:
    std::vector<engine::Ref<engine::GameObject>> CosmeticOnEnterGOList;
    std::vector<engine::Ref<engine::GameObject>> CosmeticOnExitGOList;
};

// A task area: the objects its task works with.
class CEOTaskGroup_Base : public GamePropAreaBase_CEO {
  public:
    std::vector<engine::Ref<engine::GameObject>> WorkingGOList;
};

class CEOTaskGroup_NightSleep : public CEOTaskGroup_Base {};
class CEOTaskGroup_NightEat : public CEOTaskGroup_Base {};
class CEOTaskGroup_Training : public CEOTaskGroup_Base {};
class CEOTaskGroup_Scouting : public CEOTaskGroup_Base {};
class CEOTaskGroup_Iniciative : public CEOTaskGroup_Base {};
class CEOTaskGroup_Hype : public CEOTaskGroup_Base {};
class CEOTaskGroup_Rest : public CEOTaskGroup_Base {};

class GamePropIdleArea_CEO : public GamePropAreaBase_CEO {};
class GamePropMettingOffice_CEO : public GamePropAreaBase_CEO {};
class GamePropDiscussionArea_CEO : public GamePropAreaBase_CEO {};
class GamePropDisobeingArea_CEO : public GamePropAreaBase_CEO {};
class GamePropStaffLiveArea_CEO : public GamePropAreaBase_CEO {};
class GamePropWaitingOutsideArea_CEO : public GamePropAreaBase_CEO {};
class GamePropTeamBuildingArea_CEO : public GamePropAreaBase_CEO {};
class GamePropPartyArea_CEO : public GamePropAreaBase_CEO {};
class GamePropIndividualRestArea_CEO : public GamePropAreaBase_CEO {};

// Where a member goes for one kind of relax.
class GamePropRelaxArea_CEO : public GamePropAreaBase_CEO {
  public:
    CEOMemberRelaxType areaType = CEOMemberRelaxType::IceCream;
};

// Where a staff member of one kind talks to a member alone.
class GamePropIndividualSpeech_CEO : public GamePropAreaBase_CEO {
  public:
    club::CEOStaffType staffType = club::CEOStaffType::None;
};

// A member's computer.
class GamePropPC_CEO : public GamePropBase {
  public:
    int TeamMemberID = 0;
};

}  // namespace house
