#pragma once

// The visitor that can sit down and play at a computer: the gamers who come to negotiate and the
// players of a tournament. It chats with other gamers only, can go for a drink, and offers no
// menu while it plays or walks.

#include "club/house/social_npc_controller.h"

namespace house {

class GamerNPCController : public SocialNPCController {
  public:
    static constexpr const char* kController = "NPCs/AC_NPC_Gamer";
    static constexpr const char* kControllerFemale = "NPCs/AC_NPC_Gamer_f_Override";
    // A gamer waiting at the door to negotiate.
    static constexpr const char* kDoorbellController = "Gamers/AC_NPC_Negotiate_doorbell";
    static constexpr const char* kDoorbellControllerFemale =
        "Gamers/AC_NPC_Negotiate_doorbell_f_Override";

    // A character with id 0 stays uninitialised; else the gamer animator controller is set.
    void Init() override;
    void update() override;
    void ShowContextual() override;

    // Sends the character to play at the computer, seated at `startPoint`.
    void StartGaming(engine::Transform* startPoint, bool win, GamePropComputer_Base* computer);
    void GoToDrink();
    void SetPlayPCBreak(int playBreak);

  protected:
    // The visitor's states, then Game and Drink.
    void CreateStates() override;
};

}  // namespace house
