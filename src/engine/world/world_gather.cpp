/*
 * Turns what one camera sees into a flat frame: camera settings, at most one light, then vertices,
 * indices and draws. gatherWorld picks the visible renderers and hands each to addRenderer, which
 * appends vertices, then indices offset to them, then a draw for each sub-mesh that has triangles.
 * A highlighted renderer also gets a shell from addOutline, which copies the indices just
 * appended. Draws refer to the shared arrays by index, so entries of earlier renderers must not
 * move during gathering.
 */
#include "engine/world/world_gather.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/post_process_profile.h"
#include "engine/world/camera.h"
#include "engine/world/highlighter.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/transform_matrix.h"

namespace engine {
namespace {

// The shell of a switched-on highlighter: the mesh pushed out along its normals.
void addOutline(const Renderer& renderer, render::WorldFrame& frame,
                const std::vector<Vec3>& positions, const std::vector<Vec3>& normals,
                std::uint32_t meshBase, std::size_t meshFirstIndex) {
    // Not checked for null: the caller must have passed outlined() first.
    const auto* highlighter = renderer.gameObject().getComponent<Highlighter>();
    const bool hasNormals = normals.size() == positions.size();
    const Vec3 centre = renderer.worldBounds().center;
    const auto base = static_cast<std::uint32_t>(frame.vertices.size());
    const Color c = highlighter->color();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Out along the normal, or away from the middle of a mesh without normals.
        const Vec3 out = hasNormals ? normals[i] : (positions[i] - centre).normalized();
        const Vec3 p = positions[i] + out * highlighter->width;
        // Same field order as in addRenderer: position, normal, colour, uv. The shell is unlit, so
        // a fixed up normal and white will do; its colour comes from the draw.
        frame.vertices.push_back({p.x, p.y, p.z, 0, 1, 0, 1, 1, 1, 1, 0, 0});
    }
    render::WorldDraw draw;
    draw.firstIndex = static_cast<std::uint32_t>(frame.indices.size());
    // The end is fixed before the loop, because the loop appends to the same array it reads.
    const std::size_t meshIndices = draw.firstIndex;
    for (std::size_t i = meshFirstIndex; i < meshIndices; ++i) {
        std::uint32_t index = frame.indices[i];
        // Moves an index from the mesh's vertices to the shell's. With meshBase 100 and 50
        // vertices, base is 150, so index 103 becomes 153.
        if (index >= meshBase && index < base) frame.indices.push_back(index - meshBase + base);
    }
    draw.indexCount = static_cast<std::uint32_t>(frame.indices.size()) - draw.firstIndex;
    draw.color = c;
    draw.lit = false;
    draw.outline = true;
    draw.seeThrough = highlighter->seeThrough;
    if (draw.indexCount > 0) frame.draws.push_back(std::move(draw));
}

bool outlined(const Highlighter* highlighter) {
    return highlighter && highlighter->isActiveAndEnabled() && highlighter->isOn();
}

void addRenderer(const Renderer& renderer, render::WorldFrame& frame, std::vector<Vec3>& positions,
                 std::vector<Vec3>& normals) {
    auto mesh = renderer.drawnMesh();
    if (!mesh || mesh->vertices.empty()) return;
    const auto* highlighter = renderer.gameObject().getComponent<Highlighter>();
    const auto base = static_cast<std::uint32_t>(frame.vertices.size());
    const std::size_t count = mesh->vertices.size();
    const auto* still = dynamic_cast<const MeshRenderer*>(&renderer);
    // The cached path leaves positions and normals untouched, still holding an earlier renderer's
    // data. An outlined renderer must therefore take the bake below, since addOutline reads both
    // arrays.
    if (still && !outlined(highlighter)) {
        // A mesh renderer's vertices stay baked while it stands still.
        const auto& baked = still->worldVertices(mesh, localToWorldMatrix(renderer.transform()));
        frame.vertices.insert(frame.vertices.end(), baked.begin(), baked.end());
    } else {
        renderer.bake(positions, normals);
        // Nothing has been appended yet, so leaving here keeps the frame intact.
        if (positions.size() != count) return;
        // An attribute array whose length differs from the vertex count is treated as absent and
        // replaced by a default: up, white or a default TexCoord.
        const bool hasNormals = normals.size() == count;
        const bool hasColors = mesh->colors.size() == count;
        const bool hasUv = mesh->uv.size() == count;
        frame.vertices.resize(base + count);
        for (std::size_t i = 0; i < count; ++i) {
            const Vec3& p = positions[i];
            const Vec3 n = hasNormals ? normals[i] : Vec3::up();
            const Color c = hasColors ? mesh->colors[i] : Color::white();
            const TexCoord t = hasUv ? mesh->uv[i] : TexCoord{};
            frame.vertices[base + i] = {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, t.u, t.v};
        }
    }
    const std::size_t meshFirstIndex = frame.indices.size();
    // A highlighter can make its object an occluder without being switched on itself, but it must
    // be active and enabled.
    const bool occluder = highlighter && highlighter->isActiveAndEnabled() &&
                          (highlighter->occluder || highlighter->isOn());
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        const auto& indices = mesh->subMeshes[static_cast<std::size_t>(s)];
        if (indices.empty()) continue;
        render::WorldDraw draw;
        draw.occluder = occluder;
        draw.firstIndex = static_cast<std::uint32_t>(frame.indices.size());
        for (std::uint32_t index : indices)
            if (index < count) frame.indices.push_back(base + index);
        draw.indexCount = static_cast<std::uint32_t>(frame.indices.size()) - draw.firstIndex;
        // Keeps whole triangles only: 8 indices are cut to 6, and the resize drops the other two
        // so the next draw starts right after this one.
        draw.indexCount -= draw.indexCount % 3;
        frame.indices.resize(draw.firstIndex + draw.indexCount);
        if (!renderer.materials.empty()) {
            // Sub-meshes beyond the material list share the last material: with 2 materials,
            // sub-mesh 3 uses slot 1. An empty slot leaves the draw's defaults.
            std::size_t slot = std::min(static_cast<std::size_t>(s), renderer.materials.size() - 1);
            if (const auto& material = renderer.materials[slot]) {
                draw.color = material->color();
                draw.lit = material->shading == ShadingModel::Lit;
                draw.texture = material->mainTexture;
                draw.renderTexture = material->mainRenderTexture;
            }
        }
        if (draw.indexCount > 0) frame.draws.push_back(std::move(draw));
    }
    // Runs after all sub-meshes, so the indices from meshFirstIndex to the end are exactly this
    // renderer's and one shell covers the whole mesh.
    if (outlined(highlighter))
        addOutline(renderer, frame, positions, normals, base, meshFirstIndex);
}

}  // namespace

void gatherWorld(const Camera& camera, render::WorldFrame& frame) {
    // Must come first, as everything below appends to the frame's arrays.
    frame.clearGeometry();
    frame.target = camera.targetTexture;
    frame.width = camera.pixelWidth();
    frame.height = camera.pixelHeight();
    frame.clearColor = camera.clearFlags == CameraClearFlags::SolidColor;
    // Depth is cleared for every flag but Nothing, while colour is cleared for SolidColor alone.
    frame.clearDepth = camera.clearFlags != CameraClearFlags::Nothing;
    frame.background = camera.backgroundColor;
    frame.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Color& ambient = RenderSettings::ambientLight;
    const float ambientScale = RenderSettings::ambientIntensity;
    // Intensity scales the colour channels; alpha passes through unscaled.
    frame.ambient = {ambient.r * ambientScale, ambient.g * ambientScale, ambient.b * ambientScale,
                     ambient.a};
    frame.hasLight = false;
    const auto* stack = camera.getComponent<PostProcessingBehaviour>();
    frame.grade = render::finalGradeOf(stack && stack->enabled() ? stack->profile.get() : nullptr);

    const Runtime& runtime = Runtime::get();
    // A camera's own directional light (one on its object or below) shines for that camera alone,
    // in place of the world's first light.
    const Light* shining = camera.gameObject().getComponentInChildren<Light>();
    // A camera's own light that is off or not directional counts as none, so the search below can
    // still find a world light.
    if (shining && (!shining->isActiveAndEnabled() || shining->type != LightType::Directional))
        shining = nullptr;
    if (!shining)
        for (Light* light : runtime.findObjectsOfType<Light>())
            if (light->type == LightType::Directional &&
                !light->gameObject().getComponentInParent<Camera>()) {
                shining = light;
                break;
            }
    if (shining) {
        // Negated because the light shines along its forward axis: a light facing (0, -1, 0) gives
        // (0, 1, 0), the direction from a surface to the light.
        const Vec3 towards = -shining->transform().forward();
        frame.hasLight = true;
        frame.towardsLight = {towards.x, towards.y, towards.z};
        frame.lightColor = {shining->color.r * shining->intensity,
                            shining->color.g * shining->intensity,
                            shining->color.b * shining->intensity, 1};
    }

    // Shared by all renderers so their storage can be reused from one bake to the next.
    std::vector<Vec3> positions, normals;
    for (Renderer* renderer : runtime.findObjectsOfType<Renderer>())
        if (camera.sees(renderer->worldBounds(), renderer->gameObject().layer))
            addRenderer(*renderer, frame, positions, normals);
}

}  // namespace engine
