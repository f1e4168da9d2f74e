/*
 * Sorts and pairs baked lightmaps into a day and a night set that two on-screen buttons install,
 * and writes a flat ambient light into the render settings.
 */
#include "view/lighting/light_map_switcher.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/immediate_gui.h"
#include "engine/world/light.h"
#include "view/lighting/natural_sort_comparer.h"

namespace view {

namespace {

// Names that tie keep their list order. The comparer comes by reference, so the four lists share
// its cache of split names.
void sortByName(TextureList& list, NaturalSortComparer& comparer) {
    std::stable_sort(list.begin(), list.end(), [&comparer](const auto& a, const auto& b) {
        return comparer.Compare(a.name, b.name) < 0;
    });
}

// Reads far at near's indexes, so the lists must be equally long, which start checks first. The
// colour map goes first in LightmapData.
std::vector<engine::LightmapData> pair(const TextureList& near, const TextureList& far) {
    std::vector<engine::LightmapData> set;
    for (size_t i = 0; i < near.size(); ++i)
        set.push_back({far[i], near[i]});
    return set;
}

}  // namespace

void LightMapSwitcher::start() {
    if (DayFar.size() != DayNear.size() || NightFar.size() != NightNear.size()) {
        engine::Log::error(
            "In order for LightMapSwitcher to work, the Near and Far LightMap lists must be of "
            "equal length");
        return;
    }
    NaturalSortComparer comparer(true);
    for (TextureList* list : {&DayNear, &DayFar, &NightNear, &NightFar})
        sortByName(*list, comparer);
    dayLightMaps = pair(DayNear, DayFar);
    nightLightMaps = pair(NightNear, NightFar);
}

void LightMapSwitcher::update() {
    if (engine::ImmediateGui::Button({10, 70, 80, 40}, "night")) SetToNight();
    if (engine::ImmediateGui::Button({10, 120, 80, 40}, "day")) SetToDay();
}

void SetAmbientLight::start() {
    engine::RenderSettings::ambientMode = engine::AmbientMode::Flat;
}

// Written again on each update, so a value set elsewhere lasts until the next one.
void SetAmbientLight::update() {
    engine::RenderSettings::ambientLight = colorAmbient;
    engine::RenderSettings::ambientIntensity = ambientIntensity;
}

}  // namespace view
