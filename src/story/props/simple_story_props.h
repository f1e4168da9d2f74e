#pragma once

// The story home's eating place, arcade machine and walkable floor.

#include <memory>
#include <string>
#include <vector>

#include "base/house/game_prop_base.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace core {
class CameraAnchor;
}  // namespace core
namespace engine {
class TemplateAsset;
}  // namespace engine

namespace story {

class GamePropEat : public house::GamePropBase {
  public:
    engine::Ref<core::CameraAnchor> anchor;
    std::vector<engine::Transform*> allChildren;
};

class GamePropRecreative : public house::GamePropBase {
  public:
    std::string videogameId;
    engine::Ref<core::CameraAnchor> anchor_Play;

    // Titled first, then the plain prop click.
    void Click() override;
    void ShowContextual() override;
};

// A click on the floor walks the player there, with a marker and a sound.
class GamePropWalkable : public house::GamePropBase {
  public:
    static constexpr float kMarkerSeconds = 2.0f;

    std::shared_ptr<engine::TemplateAsset> effectPrefab;
    engine::Vec3 lastClickPosition{};

    void Init() override;
    void OnClicked(engine::Collider* collider, engine::Vec3 point,
                   engine::Vec3 pointerPosition) override;
    void Click() override;
};

}  // namespace story
