#pragma once

// The first-start scene's staging: it dresses the player's character, the second character and
// the player's trophy figure, and gives the last two their animator controllers.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "view/cinematics/cinematica.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine
namespace characters {
class Customizer;
}  // namespace characters

namespace view {

class SuperInicialCinematicDirector : public engine::Component {
  public:
    engine::Ref<characters::Customizer> playerCustomizer;
    engine::Ref<characters::Customizer> zoroCustomizer;
    engine::Ref<characters::Customizer> playerTrophyCustomizer;
    std::shared_ptr<const engine::AnimatorController> animatorMale;
    std::shared_ptr<const engine::AnimatorController> animatorFemale;
    std::shared_ptr<const engine::AnimatorController> ZoroAnimator;
    std::vector<Cinematica> cinematicas;

    void Init();
    // Shows the named cinematic on the scene's own characters, with the controllers they have.
    void StartCinematica(const std::string& title);

    // The animator on the root of the customizer's character (two levels up), or none.
    static engine::Animator* rootAnimatorOf(characters::Customizer* customizer);

  private:
    engine::Routine cinematic(std::string title);
};

}  // namespace view
