/*
 * Keeps one process-wide list of drawing layers, where the place in the vector is the drawing
 * order and the identifier is a separate number. configure() and reset() replace the whole list,
 * and the lookups scan it, answering nullopt for an unknown name or identifier.
 */
#include "engine/core/sorting_layers.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kDefault = "Default";

// A function static, so it is ready even when first used while other files' statics are being
// built.
std::vector<SortingLayers::Layer>& config() {
    static std::vector<SortingLayers::Layer> layers{{kDefault, 0}};
    return layers;
}

}  // namespace

void SortingLayers::configure(const std::vector<std::string>& backToFront) {
    std::vector<Layer> layers;
    if (std::find(backToFront.begin(), backToFront.end(), kDefault) == backToFront.end())
        layers.push_back({kDefault, 0});
    int next = 1;
    for (const auto& name : backToFront) {
        bool seen = std::any_of(layers.begin(), layers.end(),
                                [&](const Layer& layer) { return layer.name == name; });
        // A skipped name uses up no number.
        if (seen || name.empty()) {
            Log::warning("Sorting layer '" + name + "' skipped: empty or given twice");
            continue;
        }
        // Identifiers follow the given order around "Default": Back, Default, Front get 1, 0, 2,
        // while their positions are 0, 1, 2.
        layers.push_back({name, name == kDefault ? 0 : next++});
    }
    config() = std::move(layers);
}

void SortingLayers::reset() {
    config() = {{kDefault, 0}};
}

const std::vector<SortingLayers::Layer>& SortingLayers::layers() {
    return config();
}

std::optional<int> SortingLayers::idOf(const std::string& name) {
    for (const auto& layer : config())
        if (layer.name == name) return layer.id;
    return std::nullopt;
}

std::optional<std::string> SortingLayers::nameOf(int id) {
    for (const auto& layer : config())
        if (layer.id == id) return layer.name;
    return std::nullopt;
}

std::optional<int> SortingLayers::positionOf(int id) {
    const auto& layers = config();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == id) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace engine
