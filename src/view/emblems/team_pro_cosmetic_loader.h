#pragma once

// Dresses a scene in the favourite team's colours: shirt props, the eagle and team 3D emblems on
// their holders, and the two flat emblems.

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Renderer;
class Runtime;
class Texture;
}  // namespace engine

namespace view {

class TeamProCosmeticLoader : public engine::Component {
  public:
    // The team shown when no favourite team was chosen.
    static constexpr int kDefaultTeam = 6;

    std::vector<engine::Ref<engine::Renderer>> part2TShirts;
    std::vector<engine::Ref<engine::Renderer>> part3TShirts;
    std::vector<engine::Ref<engine::GameObject>> leftLogosTransform;
    std::vector<engine::Ref<engine::GameObject>> rightLogosTransform;
    engine::Ref<engine::GameObject> leftHUDLogo;
    engine::Ref<engine::GameObject> rightHUDLogo;

    void Init();
    // Every loader of the loaded scenes.
    static void InitAll();

    // The team whose colours the scene wears.
    static int ShownTeamId();
    // The league's 3D emblems: each a disc plate carrying its team's flat icon (the eagle's
    // plate is gold).
    static void registerContent(engine::Runtime& runtime);
    // A flat emblem under the holder: a quad showing the image (none leaves it blank).
    static engine::GameObject* AddFlatLogo(engine::GameObject& holder,
                                           std::shared_ptr<const engine::Texture> image);
};

}  // namespace view
