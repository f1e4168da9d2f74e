/*
 * Builds materials from JSON text and shares the loaded ones by path. load() looks in a cache of
 * weak pointers first, then fetches the asset and passes its bytes to parse(), which tolerates
 * wrong entries and fails only when the text is not a JSON object.
 */
#include "engine/render/material.h"

#include <nlohmann/json.hpp>

#include <unordered_map>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/texture_files.h"

namespace engine {
namespace {

// Loaded materials by path, shared while anyone holds them.
std::unordered_map<std::string, std::weak_ptr<Material>>& loaded() {
    // Weak pointers, so the cache keeps no material alive; an expired entry stays until its path
    // is loaded again and overwrites it.
    static std::unordered_map<std::string, std::weak_ptr<Material>> materials;
    return materials;
}

bool readColor(const nlohmann::json& value, Color& out) {
    if (value.is_string()) return tryParseHtmlColor(value.get<std::string>(), out);
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
    // Alpha starts at 1 for arrays of three: [1, 0.5, 0] gives (1, 0.5, 0, 1). Values are not
    // clamped, and `out` is written only once every element has proved to be a number.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        channels[i] = value[i].get<float>();
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

Material::Material(std::string materialName, ShadingModel shadingModel)
    : name(std::move(materialName)), shading(shadingModel) {}

Color Material::getColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

void Material::setColor(std::string_view property, const Color& value) {
    colors_.insert_or_assign(std::string(property), value);
}

bool Material::hasColor(std::string_view property) const {
    return colors_.find(property) != colors_.end();
}

std::shared_ptr<const Texture> Material::getTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::setTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
    textures_.insert_or_assign(std::string(property), std::move(texture));
}

std::shared_ptr<Material> Material::copy() const {
    // Colours are duplicated while textures stay shared through their pointers. The copy is not
    // entered in the cache, so changing it leaves the loaded material alone.
    auto instance = std::make_shared<Material>(*this);
    instance->name = name + " (Instance)";
    return instance;
}

std::shared_ptr<Material> Material::load(const std::string& path) {
    auto& cache = loaded();
    if (auto it = cache.find(path); it != cache.end())
        if (auto material = it->second.lock()) return material;
    // An asset that is not a FileAsset also becomes null here and gets the same warning.
    auto asset = std::dynamic_pointer_cast<FileAsset>(AssetStore::load(AssetKind::Material, path));
    if (!asset) {
        Log::warning("Material " + path + " does not exist");
        return nullptr;
    }
    auto slash = path.rfind('/');
    // The name is the last part of the path, extension included: "props/crate.material" gives
    // "crate.material".
    auto material =
        parse(slash == std::string::npos ? path : path.substr(slash + 1), asset->bytes());
    if (!material) return nullptr;
    // Only successes are stored, so a path that failed is read again at the next load.
    cache[path] = material;
    return material;
}

std::shared_ptr<Material> Material::parse(std::string materialName, std::string_view text) {
    // The false turns exceptions off: malformed text comes back as a discarded value.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::warning("Material " + materialName + " is not a JSON object");
        return nullptr;
    }
    auto material = std::make_shared<Material>(std::move(materialName));
    for (const auto& [key, value] : document.items()) {
        if (key == "shader") {
            std::string shader = value.is_string() ? value.get<std::string>() : std::string();
            if (shader == "lit")
                material->shading = ShadingModel::Lit;
            else if (shader == "unlit")
                material->shading = ShadingModel::Unlit;
            else
                Log::warning("Material " + material->name + ": unknown shader, lit is used");
        } else if (key == "mainTexture") {
            if (value.is_string())
                material->mainTexture = loadTextureAsset(value.get<std::string>());
            // Catches both a value that is not a string and a file that did not load.
            if (!material->mainTexture)
                Log::warning("Material " + material->name + ": main texture " + value.dump() +
                             " cannot be loaded");
        } else {
            // Every other key is taken for a colour property, so a misspelt "shader" ends in the
            // colour warning.
            Color color;
            if (readColor(value, color))
                material->setColor(key, color);
            else
                Log::warning("Material " + material->name + ": " + key + " is not a colour");
        }
    }
    return material;
}

}  // namespace engine
