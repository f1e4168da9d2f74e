/*
 * Builds a day and a night set of lightmaps and probe textures, then installs one of them by
 * index. The lightmaps in use when start runs become the day set, so it must run before anything
 * installs others. The dropdown's value goes to SwapLightmaps, which replaces the lightmaps and
 * the probes' custom textures.
 */
#include "view/lighting/lightmaps_swap.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/texture_files.h"
#include "engine/ui/dropdown.h"

namespace view {

namespace {

// The night texture of the same name under the folder; none when it is missing.
engine::NamedTexture nightTexture(const std::string& folder, const engine::NamedTexture& day) {
    // An unnamed texture gives an empty entry, so the night entries keep the same indexes as the
    // day ones.
    if (day.name.empty()) return {};
    const std::string path = folder + "/" + day.name;
    return {day.name, engine::loadTextureAsset(path)};
}

}  // namespace

void LightmapsSwap::start() {
    engine::Runtime& runtime = engine::Runtime::get();
    if (nightpath.empty() && runtime.activeScene()) nightpath = runtime.activeScene()->name();
    Daydata = engine::LightmapSettings::lightmaps;
    Nightdata.clear();
    for (const engine::LightmapData& day : Daydata)
        Nightdata.push_back(
            {nightTexture(nightpath, day.lightmapColor), nightTexture(nightpath, day.lightmapDir)});

    allReflectionProbes.clear();
    DayReflections.clear();
    NightReflections.clear();
    for (engine::ReflectionProbe* probe : runtime.findObjectsOfType<engine::ReflectionProbe>()) {
        allReflectionProbes.emplace_back(probe);
        DayReflections.push_back(probe->bakedTexture);
        NightReflections.push_back(nightTexture(nightpath, probe->bakedTexture));
        // In Custom mode a probe shows customBakedTexture, the field SwapLightmaps writes;
        // starting it at the baked texture keeps the day look.
        probe->mode = engine::ReflectionProbeMode::Custom;
        probe->customBakedTexture = probe->bakedTexture;
    }
    // The order must match kDay = 0 and kNight = 1, since the option is used as an index.
    allLightmaps = {Daydata, Nightdata};
    allReflections = {DayReflections, NightReflections};
    if (engine::ui::Dropdown* choice = dropdown.get())
        choice->onValueChanged.addListener(this, &LightmapsSwap::SwapLightmaps);
}

void LightmapsSwap::SwapLightmaps(int option) {
    if (option < 0 || option >= static_cast<int>(allLightmaps.size())) {
        engine::Log::warning("LightmapsSwap: no lighting set " + std::to_string(option));
        return;
    }
    const auto at = static_cast<size_t>(option);
    engine::LightmapSettings::lightmaps = allLightmaps[at];
    const std::vector<engine::NamedTexture>& textures = allReflections[at];
    // A probe that is gone is skipped but keeps its place, so the others still get their own
    // texture.
    for (size_t i = 0; i < allReflectionProbes.size() && i < textures.size(); ++i)
        if (engine::ReflectionProbe* probe = allReflectionProbes[i].get())
            probe->customBakedTexture = textures[i];
}

}  // namespace view
