/*
 * Generates simple solids as vertex and index lists and merges them into a mesh. generate() picks
 * a builder by shape, and each builder appends to a Shape whose indices count from that shape's
 * own first vertex. Round shapes share revolve(), which sweeps a profile of rings around y.
 * MeshBuilder::add() then places the shape, shifts its indices past the vertices already in the
 * mesh and files them under a sub-mesh, and build() hands out a copy with bounds.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

struct Shape {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<TexCoord> uv;
    std::vector<std::uint32_t> indices;

    // Keeps the three vertex arrays the same length and returns the new vertex's index. The normal
    // may come in at any length, since it is normalised here.
    std::uint32_t vertex(const Vec3& position, const Vec3& normal, float u, float v) {
        positions.push_back(position);
        normals.push_back(normal.normalized());
        uv.push_back({u, v});
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    // Corners go around the edge in order; both triangles share the diagonal from a to c.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
};

constexpr float kPi = std::numbers::pi_v<float>;

void box(Shape& s, const Vec3& size) {
    const Vec3 h = size * 0.5f;
    // Each face: normal, then two axes spanning it.
    const Vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    for (const auto& face : faces) {
        const Vec3 &n = face[0], &a = face[1], &b = face[2];
        auto corner = [&](float ua, float ub) {
            // A corner of the cube from -1 to 1, scaled by the half size: size (2, 4, 6) puts
            // corner (1, 1, 1) at (1, 2, 3). Faces share no vertices, because each needs its own
            // normal.
            Vec3 p = n + a * ua + b * ub;
            return s.vertex(Vec3::scale(p, h), n, (ua + 1) / 2, (ub + 1) / 2);
        };
        // The order in which these arguments are evaluated is open, but each call returns its own
        // index, so the corners still land in their places.
        s.quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
    }
}

void quadShape(Shape& s, const Vec3& size) {
    const float w = size.x / 2, h = size.y / 2;
    const Vec3 n{0, 0, -1};
    s.quad(s.vertex({-w, -h, 0}, n, 0, 0), s.vertex({w, -h, 0}, n, 1, 0),
           s.vertex({w, h, 0}, n, 1, 1), s.vertex({-w, h, 0}, n, 0, 1));
}

// A surface of revolution around y from the profile points (radius, height, normal radius,
// normal height), bottom to top.
struct ProfilePoint {
    float radius, height, normalRadius, normalHeight;
};

void revolve(Shape& s, const std::vector<ProfilePoint>& profile, int segments, float rx, float rz) {
    const auto first = static_cast<std::uint32_t>(s.positions.size());
    // The seam has two columns at the same place, one with u 0 and one with u 1; with a single
    // column the last segment would run the texture backwards.
    const int columns = segments + 1;
    for (std::size_t ring = 0; ring < profile.size(); ++ring) {
        const ProfilePoint& p = profile[ring];
        for (int i = 0; i <= segments; ++i) {
            float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
            float c = std::cos(angle), sn = std::sin(angle);
            Vec3 position{c * p.radius * rx, p.height, sn * p.radius * rz};
            // Dividing by the radii turns the normal as an ellipse needs: at 45 degrees with rx 2
            // and rz 1 it leans twice as far along z as along x. The floor keeps a radius of zero
            // from dividing by zero.
            Vec3 normal{c * p.normalRadius / std::max(rx, 1e-4f), p.normalHeight,
                        sn * p.normalRadius / std::max(rz, 1e-4f)};
            // v divides by the ring count less one, so a profile needs at least two points.
            s.vertex(position, normal, static_cast<float>(i) / static_cast<float>(segments),
                     static_cast<float>(ring) / static_cast<float>(profile.size() - 1));
        }
    }
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring)
        for (int i = 0; i < segments; ++i) {
            // With 12 segments a ring has 13 columns, so ring 1, column 2 is vertex first + 15.
            auto at = [&](std::size_t r, int c) {
                return first + static_cast<std::uint32_t>(r * columns + c);
            };
            s.quad(at(ring, i), at(ring + 1, i), at(ring + 1, i + 1), at(ring, i + 1));
        }
}

void disc(Shape& s, float height, float ny, int segments, float rx, float rz) {
    std::uint32_t centre = s.vertex({0, height, 0}, {0, ny, 0}, 0.5f, 0.5f);
    std::vector<std::uint32_t> rim;
    for (int i = 0; i <= segments; ++i) {
        float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        float c = std::cos(angle), sn = std::sin(angle);
        rim.push_back(s.vertex({c * rx, height, sn * rz}, {0, ny, 0}, (c + 1) / 2, (sn + 1) / 2));
    }
    for (int i = 0; i < segments; ++i)
        s.triangle(centre, rim[i], rim[i + 1]);
}

void cylinder(Shape& s, const Vec3& size, int segments) {
    const float rx = size.x / 2, rz = size.z / 2, h = size.y / 2;
    revolve(s, {{1, -h, 1, 0}, {1, h, 1, 0}}, segments, rx, rz);
    disc(s, -h, -1, segments, rx, rz);
    disc(s, h, 1, segments, rx, rz);
}

// Rings of a half sphere of radius `cap` from its rim to its pole, centred at `centreHeight`.
void hemisphere(std::vector<ProfilePoint>& out, float cap, float centreHeight, bool upper,
                int rings) {
    for (int r = 0; r <= rings; ++r) {
        // The lower half runs its steps backwards, from pole to rim, so that the profile keeps
        // going from bottom to top.
        int step = upper ? r : rings - r;
        float angle = kPi / 2 * static_cast<float>(step) / static_cast<float>(rings);
        float radius = std::cos(angle), up = std::sin(angle) * (upper ? 1.0f : -1.0f);
        // The radius stays between 0 and 1, because revolve() multiplies it by rx and rz; `cap`
        // scales the height alone.
        out.push_back({radius, centreHeight + up * cap, radius, up});
    }
}

void sphere(Shape& s, const Vec3& size, int segments) {
    const int rings = std::max(2, segments / 2);
    std::vector<ProfilePoint> profile;
    hemisphere(profile, 1, 0, false, rings);
    // The lower half ends on the equator, where the upper half starts; keeping both would add a
    // band of no height. Twelve segments give 7 - 1 + 7 = 13 rings.
    profile.pop_back();
    hemisphere(profile, 1, 0, true, rings);
    for (auto& p : profile)
        p.height *= size.y / 2;
    revolve(s, profile, segments, size.x / 2, size.z / 2);
}

void capsule(Shape& s, const Vec3& size, int segments) {
    const float rx = size.x / 2, rz = size.z / 2;
    // Caps may take at most half the height. Size (1, 3, 1) gives cap 0.5 and middle 1: a straight
    // wall from -1 to 1 and a total height of 3.
    const float cap = std::min(std::min(rx, rz), size.y / 2);
    const float middle = size.y / 2 - cap;
    const int rings = std::max(2, segments / 4);
    std::vector<ProfilePoint> profile;
    hemisphere(profile, cap, -middle, false, rings);
    // Both rims are kept here, since the band between them is the straight wall.
    hemisphere(profile, cap, middle, true, rings);
    revolve(s, profile, segments, rx, rz);
}

Shape generate(const Primitive& primitive) {
    Shape s;
    const int segments = std::clamp(primitive.segments, 3, 128);
    const Vec3 size{std::abs(primitive.size.x), std::abs(primitive.size.y),
                    std::abs(primitive.size.z)};
    switch (primitive.shape) {
        case PrimitiveShape::Box:
            box(s, size);
            break;
        case PrimitiveShape::Cylinder:
            cylinder(s, size, segments);
            break;
        case PrimitiveShape::Sphere:
            sphere(s, size, segments);
            break;
        case PrimitiveShape::Capsule:
            capsule(s, size, segments);
            break;
        case PrimitiveShape::Quad:
            quadShape(s, size);
            break;
    }
    return s;
}

}  // namespace

void MeshBuilder::add(const Primitive& primitive, const Vec3& position, const Quat& rotation,
                      const Color& color, int subMesh, int bone) {
    Shape shape = generate(primitive);
    // Taken before the vertices are added: after a box of 24 vertices, index 0 of the next shape
    // becomes 24.
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (std::size_t i = 0; i < shape.positions.size(); ++i) {
        mesh_.vertices.push_back(rotation * shape.positions[i] + position);
        mesh_.normals.push_back(rotation * shape.normals[i]);
        mesh_.colors.push_back(color);
        mesh_.uv.push_back(shape.uv[i]);
        BoneWeight weight;
        if (bone >= 0) {
            weight.boneIndex[0] = bone;
            weight.weight[0] = 1;
        }
        // Pushed for unbound primitives too, so that weights stay parallel to the vertices.
        mesh_.boneWeights.push_back(weight);
    }
    skinned_ = skinned_ || bone >= 0;
    const auto slot = static_cast<std::size_t>(std::max(subMesh, 0));
    // Slots skipped over are left as empty sub-meshes: a first add into slot 2 also creates 0 and
    // 1.
    if (mesh_.subMeshes.size() <= slot) mesh_.subMeshes.resize(slot + 1);
    for (std::uint32_t index : shape.indices)
        mesh_.subMeshes[slot].push_back(base + index);
}

std::shared_ptr<Mesh> MeshBuilder::build(std::string name) {
    // A copy, so the builder can take more primitives and build again without changing meshes
    // already handed out.
    auto mesh = std::make_shared<Mesh>(mesh_);
    mesh->name = std::move(name);
    if (!skinned_) mesh->boneWeights.clear();
    mesh->recalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> createPrimitiveMesh(const Primitive& primitive, std::string name) {
    MeshBuilder builder;
    builder.add(primitive);
    return builder.build(std::move(name));
}

}  // namespace engine
