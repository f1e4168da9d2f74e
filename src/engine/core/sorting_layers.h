#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The drawing-layer configuration: layers back to front, each with a fixed identifier.
// "Default" is always there with identifier 0.
class SortingLayers {
  public:
    struct Layer {
        std::string name;
        int id;
    };

    // Replaces the configuration by these layers, back to front. "Default" keeps identifier 0
    // wherever it stands (it is put first when missing); the others are numbered 1, 2, ...
    static void configure(const std::vector<std::string>& backToFront);
    // Only "Default".
    static void reset();
    static const std::vector<Layer>& layers();
    static std::optional<int> idOf(const std::string& name);
    static std::optional<std::string> nameOf(int id);
    // Drawing position of a layer (0 furthest back); none for an unknown identifier.
    static std::optional<int> positionOf(int id);
};

}  // namespace engine
