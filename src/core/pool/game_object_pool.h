#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {

// Marks a pooled object with its family and, when asked, sends it back after some seconds.
class GameObjectPool_Item : public engine::Component {
  public:
    float timeCount = 0;
    std::string poolFamily;
    // 0 or less: no timed return.
    float ReturnToPoolAfterSeconds = 0;

    void Init();
    engine::Routine ReturnToPool();
};

// Idle copies of assets for reuse, grouped by the asset they were cloned from. One for the
// whole run, kept across scene loads at (0, -1000, 0).
class GameObjectPool : public engine::Component {
  public:
    static constexpr const char* kObjectName = "Code_GameObjectPool";

    static GameObjectPool* Instance();
    // An idle object of the asset's family, or a new clone; none without an asset.
    static engine::GameObject* Get(const std::shared_ptr<engine::TemplateAsset>& asset,
                                   engine::Vec3 position, float timeToreturn);
    // By the asset's path.
    static engine::GameObject* Get(const std::string& assetPath, engine::Vec3 position,
                                   float timeToreturn);
    static void Return(engine::GameObject* object);
    static void Return(GameObjectPool_Item* item);

    // The asset's name with the blanks around it removed.
    static std::string familyOf(std::string_view assetName);
    // An object's family: its name without any "(Clone)", trimmed.
    static std::string familyOfObject(std::string_view objectName);

    std::vector<engine::Ref<GameObjectPool_Item>> gameObjectPool;

    void onDestroy() override;

  private:
    static inline engine::Ref<GameObjectPool> _instance;
};

}  // namespace core
