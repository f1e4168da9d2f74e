#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/world/skeleton.h"

namespace engine {

// A figure or a prop in words: bones by name and primitives placed on them. Parts without a bone
// make a plain mesh; with bones, every part names its bone.
struct BodyDescription {
    std::vector<BoneSpec> bones;
    std::vector<BodyPartSpec> parts;
};

// Reads a description from JSON:
//   {"bones": [{"name": "Hips", "parent": "", "position": [0, 1, 0]}, ...],
//    "parts": [{"shape": "capsule", "size": [0.2, 0.6, 0.2], "segments": 12, "bone": "Hips",
//               "offset": [0, 0, 0], "rotation": [0, 90, 0], "color": "#RRGGBB",
//               "subMesh": 0}, ...]}
// Shapes are "box", "cylinder", "sphere", "capsule" and "quad"; rotations are Euler degrees.
// A wrong entry is warned about and left at its default (a part of unknown shape is skipped);
// none when the text is not a JSON object.
std::optional<BodyDescription> parseBodyDescription(std::string_view text, const std::string& name);

// Builds the description under `parent` as an object named `name`: with bones, a skeleton and a
// skinned mesh renderer; without, a mesh filter and mesh renderer.
GameObject* buildBody(const BodyDescription& description, const std::string& name,
                      std::vector<std::shared_ptr<Material>> materials,
                      Transform* parent = nullptr);

}  // namespace engine
