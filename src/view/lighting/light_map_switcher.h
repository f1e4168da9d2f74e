#pragma once

// Scene lighting components: a day and a night set of baked lightmaps to switch between, and
// a flat ambient light kept at a set colour.

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/world/lightmaps.h"

namespace view {

using TextureList = std::vector<engine::NamedTexture>;

class LightMapSwitcher : public engine::Component {
  public:
    TextureList DayNear;
    TextureList DayFar;
    TextureList NightNear;
    TextureList NightFar;
    std::vector<engine::LightmapData> dayLightMaps;
    std::vector<engine::LightmapData> nightLightMaps;

    // Pairs each Near (direction) map with the Far (colour) map at its place in name order.
    void start() override;
    // Draws the "night" and "day" buttons.
    void update() override;

    void SetToDay() { engine::LightmapSettings::lightmaps = dayLightMaps; }
    void SetToNight() { engine::LightmapSettings::lightmaps = nightLightMaps; }
    void Debug00() { SetToNight(); }
    void Debug01() { SetToDay(); }
};

class SetAmbientLight : public engine::Component {
  public:
    engine::Color colorAmbient = engine::Color::white();
    float ambientIntensity = 1;

    void start() override;
    void update() override;
};

}  // namespace view
