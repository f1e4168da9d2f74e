#pragma once

#include <functional>
#include <string>

#include "base/house/game_prop_base.h"
#include "data/hub/table_fwd.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
}  // namespace engine

namespace house {

class NPCSpawnPoint;

// The clickable character of the house, base of the club's members, its staff and the visitors:
// it finds its animator and collider, dresses itself from its id, walks, turns and warps with a
// callback on arrival, and opens its menu when clicked.
class NPCController : public GamePropBase {
  public:
    using MoveToFinishedCallback = std::function<void(NPCController* interactingNPC)>;
    using MoveToFinishedCallbackNonParam = std::function<void()>;
    using FinishedRotatingCallback = std::function<void()>;

    engine::Ref<engine::Animator> animator;
    // The character's id (bio id; for members the gamer id).
    int idNPC = 0;
    engine::Ref<NPCSpawnPoint> spawnPoint;
    DB::CCharacter_BioPtr npcBio;

    engine::Animator* Animator() const { return animator.get(); }

    // Creation: the prop's parts, then the animator and the first box collider on the object or
    // below it.
    void awake() override;
    void Init() override { initialized = true; }
    void Click() override;
    void ShowContextual() override;
    // Dresses the character from `idNPC`.
    virtual void Customize();
    // As Customize, in the shirt of the gamer's team.
    virtual void CustomizeGamerWithTShirt();

    void MoveTo(engine::Transform* movementTarget, MoveToFinishedCallback callback);
    void MoveTo(engine::Vec3 destiny, MoveToFinishedCallback callback);
    void MoveTo(engine::Vec3 destiny, engine::Quat rotation);
    void LookAtMe(engine::Transform* player, FinishedRotatingCallback callback);
    void WarpTo(engine::Transform* dest);
    void WarpTo(engine::Vec3 pos);
    // The animation and walking speed of the character's locomotion.
    void SetAnimationSpeed(float speed);
    // The outline pulses for 3 seconds.
    void HiglightPulse();

  private:
    void customize(bool withTeamShirt);
};

}  // namespace house
