#pragma once

// Switches a scene between its baked day lighting and a night set found beside it in the
// resources: lightmaps and reflection-probe textures, chosen from a dropdown.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/world/lightmaps.h"

namespace engine::ui {
class Dropdown;
}

namespace view {

class LightmapsSwap : public engine::Component {
  public:
    static constexpr int kDay = 0, kNight = 1;

    engine::Ref<engine::ui::Dropdown> dropdown;
    std::vector<engine::LightmapData> Daydata;
    std::vector<engine::LightmapData> Nightdata;
    std::vector<std::vector<engine::LightmapData>> allLightmaps;
    std::vector<engine::NamedTexture> DayReflections;
    std::vector<engine::NamedTexture> NightReflections;
    std::vector<std::vector<engine::NamedTexture>> allReflections;
    std::vector<engine::Ref<engine::ReflectionProbe>> allReflectionProbes;
    // The resource folder of the night textures; the active scene's name when empty.
    std::string nightpath;

    // Builds the night set from the day set's texture names and binds the dropdown.
    void start() override;
    // Installs the day (0) or night (1) lightmaps and probe textures.
    void SwapLightmaps(int option);
};

}  // namespace view
