#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/final_grade.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace engine::render {

// A vertex in world space as the world pass draws it.
struct WorldVertex {
    float x, y, z;
    float nx, ny, nz;
    float r, g, b, a;
    float u, v;
};

// A run of triangles drawn with one material.
struct WorldDraw {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Color color = Color::white();
    bool lit = true;
    std::shared_ptr<const Texture> texture;
    std::shared_ptr<const RenderTexture> renderTexture;
    // A highlighter's shell: drawn after the meshes, back faces only, blended and without
    // writing depth, so only its rim shows around the mesh.
    bool outline = false;
    // A shell tested only against the meshes marked `occluder`, so it shows through the rest.
    bool seeThrough = false;
    // A mesh that hides see-through shells behind it.
    bool occluder = false;
};

// One camera's view, worked out on the CPU: where it draws, what it clears, its lights and the
// triangles it sees in a fixed order.
struct WorldFrame {
    std::shared_ptr<RenderTexture> target;  // none: the window
    int width = 0, height = 0;
    bool clearColor = true, clearDepth = true;
    Color background = Color::black();
    glm::mat4 viewProjection{1};
    Color ambient{0.2f, 0.2f, 0.2f, 1};
    bool hasLight = false;
    glm::vec3 towardsLight{0, 1, 0};
    Color lightColor = Color::white();
    FinalGrade grade;
    std::vector<WorldVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<WorldDraw> draws;
    // Window pixels that the interface covers with opaque colour: the view's clear leaves them
    // nearer than anything, so nothing of the world is shaded there.
    std::vector<Rect> covered;

    void clearGeometry() {
        vertices.clear();
        indices.clear();
        draws.clear();
    }
};

}  // namespace engine::render
