#pragma once

#include <memory>

#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/world/animator_controller.h"

namespace characters {

// A prepared body waiting to be mounted on a house character: the body, its eleven hooks and
// the animator controller it runs.
class SocialNPC_MainTransformCopy : public engine::Component {
  public:
    std::shared_ptr<const engine::AnimatorController> baseAnimatorController;
    engine::Ref<engine::GameObject> mainchar;
    engine::Ref<engine::GameObject> HookExtern1, HookExtern2, HookExtern3, HookExtern4, HookExtern5,
        HookExterHandLeft, HookExterHandRight, HookExternHeadphones, HookExternSkillUp,
        HookExternBodyCollider;

    // Gives the body the skin family of `playerSkin` tinted with `skinTone`, and the player
    // character's ethnic shapes; nothing when the skin material is missing.
    void SetMotherSkin(const DB::CList_SkinsPtr& playerSkin, engine::Color skinTone);
};

}  // namespace characters
