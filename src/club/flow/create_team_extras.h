#pragma once

// The club creation's settings that last across scene loads: the character the creator dresses
// and the step the creation resumes at. A new club game puts them back to (1, NONE).

#include "base/util/enum_util.h"
#include "engine/core/object.h"

namespace core {
class ClubCreationStartedEvent;
}

namespace club {

VANTARO_ENUM(SpecialReturnPointType, int, NONE = 0, TEAM_PLAYERS_TUTORIAL = 1,
             TEAM_PLAYERS_POST_TUTORIAL = 2);

class CEOState_CreateTeam_Extras {
  public:
    // Biography id of the character the creator dresses (1 = the manager).
    static inline int editingGamerId = 1;
    static inline SpecialReturnPointType specialReturnPointType = SpecialReturnPointType::NONE;

    static void SetExtras(int gamerId, SpecialReturnPointType returnPoint) {
        editingGamerId = gamerId;
        specialReturnPointType = returnPoint;
    }
    static void resetStatics() { SetExtras(1, SpecialReturnPointType::NONE); }
};

// On a game-mode object: a new club game started on its bus resets the creation's settings.
class ClubCreationExtrasReset : public engine::Component {
  public:
    void onEnable() override;
    // A bus added to the object after this component is found here.
    void start() override;
    void onDisable() override;

  private:
    void listen();
    void onClubCreationStarted(core::ClubCreationStartedEvent& e);
    bool listening_ = false;
};

}  // namespace club
