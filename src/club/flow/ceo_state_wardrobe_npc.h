#pragma once

// The manager's state in the NPC generator scene: a ready-made character is dressed on the
// scene's wardrobe spot with the creator (and, for the test creator, the NPC data editor), as
// the club's customiser state does; an eating animation that ends stops the task.

#include <string>

#include "club/flow/ceo_state_customizer.h"

namespace characters {
class AnimatorEvent;
}  // namespace characters

namespace club {

class CEOState_WardrobeNPC : public CEOState_Customizer {
  public:
    static inline const std::string Name = "CEO_WardrobeNPC";

    ~CEOState_WardrobeNPC() override;
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void OnExit() override;

    void OnAnimatorEvent(characters::AnimatorEvent& e);

  private:
    void listenAnimator(bool on);
    static void stopPlayerTask();

    bool listeningAnimator_ = false;
};

}  // namespace club
