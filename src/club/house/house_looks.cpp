/*
 * Gives the house's objects a visible shape, built from coloured boxes, cylinders and spheres.
 * dressHouse handles the ground, rooms, props and seats of a house, while dressStructureModel
 * handles one structure model by its kind and level. Both collect pieces in a Look through
 * furniture helpers that append to it, then attach the Look to the object as one mesh with the two
 * shared materials. All room floors have to be measured before the walls can be worked out,
 * because the walls depend on the whole set.
 */
#include "club/house/house_looks.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "characters/action_anchors.h"
#include "club/house/plain_props.h"
#include "club/house/room_walls.h"
#include "club/house/service_areas.h"
#include "club/house/task_areas.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"

namespace house {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Primitive;
using engine::PrimitiveShape;
using engine::Quat;
using engine::Vec3;

// The ground's top; room floors and furniture stand on it.
constexpr float kGround = 0.05f;
// Thickness of a room's floor slab. It lies on the ground, so its upper face is at 0.05 + 0.02 =
// 0.07, the height rugs start from.
constexpr float kRoomFloor = 0.02f;
constexpr float kWallHeight = 2.4f;
constexpr float kSkirtHeight = 0.35f;
constexpr float kWallThickness = 0.12f;
// Added on each of the four sides, so a room ends up 3 wider and 3 deeper than the span of its
// content.
constexpr float kRoomMargin = 1.5f;

namespace palette {
constexpr Color wood{0.58f, 0.4f, 0.24f};
constexpr Color darkWood{0.38f, 0.25f, 0.16f};
constexpr Color lightWood{0.78f, 0.64f, 0.46f};
constexpr Color metal{0.3f, 0.31f, 0.35f};
constexpr Color steel{0.7f, 0.72f, 0.75f};
constexpr Color black{0.08f, 0.08f, 0.1f};
constexpr Color plastic{0.18f, 0.18f, 0.2f};
constexpr Color screen{0.12f, 0.16f, 0.24f};
// The lit screen colour. Structure models lay a panel of it just in front of a dimScreen face, so
// the screen looks switched on while the panel is shown.
constexpr Color glow{0.35f, 0.85f, 0.95f};
constexpr Color dimScreen{0.16f, 0.32f, 0.55f};
constexpr Color fabric{0.28f, 0.4f, 0.68f};
constexpr Color cushion{0.82f, 0.36f, 0.3f};
constexpr Color linen{0.94f, 0.94f, 0.9f};
constexpr Color paper{0.97f, 0.97f, 0.95f};
constexpr Color porcelain{0.96f, 0.97f, 0.98f};
constexpr Color counter{0.86f, 0.84f, 0.8f};
constexpr Color cabinet{0.45f, 0.6f, 0.7f};
constexpr Color leaf{0.25f, 0.6f, 0.3f};
constexpr Color pot{0.7f, 0.38f, 0.25f};
constexpr Color smoke{0.25f, 0.25f, 0.25f};
constexpr Color tools{0.95f, 0.65f, 0.1f};
constexpr Color sparkle{1.0f, 0.9f, 0.3f};
constexpr Color lamp{1.0f, 0.88f, 0.6f};
// Room floors, picked in room order.
constexpr Color floors[] = {{0.72f, 0.62f, 0.48f}, {0.62f, 0.66f, 0.72f}, {0.74f, 0.56f, 0.52f},
                            {0.56f, 0.68f, 0.58f}, {0.7f, 0.68f, 0.56f},  {0.6f, 0.56f, 0.7f}};
// Blankets, one per bed.
constexpr Color blankets[] = {{0.85f, 0.3f, 0.3f}, {0.3f, 0.5f, 0.85f}, {0.35f, 0.7f, 0.4f},
                              {0.9f, 0.7f, 0.25f}, {0.6f, 0.4f, 0.8f},  {0.9f, 0.5f, 0.2f}};
// A structure's accent at each level, from a plain start to gold.
constexpr Color levels[] = {{0.62f, 0.6f, 0.56f}, {0.3f, 0.5f, 0.85f}, {0.85f, 0.25f, 0.25f},
                            {0.25f, 0.7f, 0.4f},  {0.6f, 0.3f, 0.85f}, {0.95f, 0.75f, 0.2f}};
}  // namespace palette

// What sets one house apart from the next: its ground and its walls.
struct HouseTheme {
    Color ground, wall;
};
// House numbers count from 1 and are clamped to the table: 0 gives the first theme and 9 the last,
// so a house beyond the list still gets a look.
HouseTheme houseTheme(int number) {
    static const HouseTheme themes[] = {
        {{0.42f, 0.42f, 0.4f}, {0.7f, 0.68f, 0.64f}},    // a garage: concrete
        {{0.36f, 0.42f, 0.34f}, {0.86f, 0.84f, 0.78f}},  // a first flat
        {{0.4f, 0.38f, 0.44f}, {0.8f, 0.82f, 0.88f}},    // an office building
        {{0.3f, 0.45f, 0.3f}, {0.95f, 0.92f, 0.84f}},    // a mansion with a lawn
        {{0.2f, 0.24f, 0.3f}, {0.72f, 0.86f, 0.92f}},    // the future
    };
    const int count = static_cast<int>(std::size(themes));
    return themes[std::clamp(number, 1, count) - 1];
}

// Solids merged into one mesh, drawn by a renderer on the object itself (no new children, so
// the holders and areas keep the children they had). Glowing solids (screens, lamps) go to a
// second sub-mesh drawn unlit, so they shine at night too.
class Look {
  public:
    // For this and the other shapes `at` is the centre of the piece and `size` its full extent. A
    // box 0.72 high that stands on the floor therefore goes to y 0.36.
    Look& box(Vec3 size, Vec3 at, Color color) {
        return add({PrimitiveShape::Box, size}, at, color);
    }
    Look& turnedBox(Vec3 size, Vec3 at, float yawDegrees, Color color) {
        return add({PrimitiveShape::Box, size}, at, color, false, Quat::euler(0, yawDegrees, 0));
    }
    Look& tiltedBox(Vec3 size, Vec3 at, float pitchDegrees, Color color) {
        return add({PrimitiveShape::Box, size}, at, color, false, Quat::euler(pitchDegrees, 0, 0));
    }
    Look& cylinder(Vec3 size, Vec3 at, Color color) {
        return add({PrimitiveShape::Cylinder, size, 10}, at, color);
    }
    // A cylinder lying along x.
    Look& bar(Vec3 size, Vec3 at, Color color) {
        // The quarter turn about z lays the cylinder's height along x, so size.y is the bar's
        // length: a bar with y 2.0 centred at x 0 runs from -1 to 1.
        return add({PrimitiveShape::Cylinder, size, 8}, at, color, false, Quat::euler(0, 0, 90));
    }
    Look& sphere(Vec3 size, Vec3 at, Color color) {
        return add({PrimitiveShape::Sphere, size, 8}, at, color);
    }
    Look& glowBox(Vec3 size, Vec3 at, Color color) {
        return add({PrimitiveShape::Box, size}, at, color, true);
    }
    Look& glowCylinder(Vec3 size, Vec3 at, Color color) {
        return add({PrimitiveShape::Cylinder, size, 10}, at, color, true);
    }
    // Moves the pieces added from now on by `offset`.
    Look& movedBy(Vec3 offset) {
        // Replaces the earlier offset and does not add to it, so movedBy({}) ends a shift. Pieces
        // already stored keep their place, because add applies the offset at the moment a piece
        // comes in.
        offset_ = offset;
        return *this;
    }
    // Turns the collected pieces into one mesh and puts a filter and a renderer on the object. It
    // adds components without looking for earlier ones, which is why callers gather everything for
    // an object in one Look first. An empty Look leaves the object as it was.
    void attachTo(GameObject& object, const std::shared_ptr<engine::Material>& lit,
                  const std::shared_ptr<engine::Material>& glowing) {
        if (pieces_.empty()) return;
        const bool anyLit = std::any_of(pieces_.begin(), pieces_.end(),
                                        [](const Piece& piece) { return !piece.glows; });
        const bool anyGlow = std::any_of(pieces_.begin(), pieces_.end(),
                                         [](const Piece& piece) { return piece.glows; });
        engine::MeshBuilder builder;
        // Sub-mesh numbers must agree with the order of the material list below. Glowing pieces
        // take number 1 only when lit ones fill number 0; a Look made of glowing pieces alone uses
        // number 0 and a list with just the glowing material.
        for (const Piece& piece : pieces_)
            builder.add(piece.primitive, piece.at, piece.rotation, piece.color,
                        piece.glows && anyLit ? 1 : 0);
        object.addComponent<engine::MeshFilter>()->mesh = builder.build(object.name());
        auto* renderer = object.addComponent<engine::MeshRenderer>();
        if (!anyLit)
            renderer->materials = {glowing};
        else if (anyGlow)
            renderer->materials = {lit, glowing};
        else
            renderer->materials = {lit};
    }

  private:
    // One solid as it will enter the mesh; `at` already includes the offset that was in force when
    // it was added.
    struct Piece {
        Primitive primitive;
        Vec3 at;
        Quat rotation;
        Color color;
        bool glows;
    };
    Look& add(Primitive primitive, Vec3 at, Color color, bool glows = false,
              Quat rotation = Quat::identity()) {
        pieces_.push_back({primitive, at + offset_, rotation, color, glows});
        return *this;
    }
    std::vector<Piece> pieces_;
    Vec3 offset_{};
};

// The house's two materials: lit, and unlit for what shines; the vertex colours give every
// solid its colour.
struct Materials {
    // One Materials is made per dressHouse or dressStructureModel call, so all objects dressed in
    // that call share these two and differ only in their vertex colours.
    std::shared_ptr<engine::Material> lit = std::make_shared<engine::Material>("House");
    std::shared_ptr<engine::Material> glowing =
        std::make_shared<engine::Material>("House Glow", engine::ShadingModel::Unlit);
    void attach(Look& look, GameObject& object) const { look.attachTo(object, lit, glowing); }
};

// Blends from a to b: t 0 gives a, t 1 gives b, and t is not clamped. Mixing darkWood with black
// at 0.3 takes red from 0.38 to 0.38 + (0.08 - 0.38) * 0.3 = 0.29.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Levels count from 1 to 6 and anything outside is clamped, so level 0 looks like level 1 and
// level 9 like level 6.
Color levelAccent(int level) {
    return palette::levels[std::clamp(level, 1, 6) - 1];
}

// Furniture pieces, built on the floor at `at` (y up). A seated member faces +z, so seats put
// their backs at -z and desks stand at +z of their seats, screens facing -z.
Look& desk(Look& look, Vec3 at, float width, float depth, Color top, Color legs) {
    // The surface of the top lies at 0.74 + 0.025 = 0.765. The monitor, keyboard and papers
    // helpers ignore at.y and use fixed heights that rest on this surface, so moving the top means
    // moving their numbers as well.
    look.box({width, 0.05f, depth}, {at.x, 0.74f, at.z}, top);
    // One panel at each end in place of four legs. At 0.72 high they reach slightly into the top,
    // whose underside is at 0.715, so no gap shows.
    for (float x : {-width / 2 + 0.04f, width / 2 - 0.04f})
        look.box({0.05f, 0.72f, depth - 0.06f}, {at.x + x, 0.36f, at.z}, legs);
    return look;
}
// A monitor on a desk at `at` whose screen, `width` wide, faces -z and shines.
Look& monitor(Look& look, Vec3 at, float width, Color frame = palette::black,
              Color face = palette::dimScreen) {
    // The height follows from the width, and the lower edge of the screen stays at 0.92 for any
    // size. A width of 0.5 gives a height of 0.29 and a centre at y 1.065. The station functions
    // repeat this sum for their lit panels, so both must change together.
    const float height = width * 0.58f;
    look.box({0.06f, 0.16f, 0.05f}, {at.x, 0.84f, at.z + 0.02f}, frame)
        .box({0.22f, 0.02f, 0.16f}, {at.x, 0.775f, at.z}, frame)
        .box({width + 0.04f, height + 0.04f, 0.04f}, {at.x, 0.92f + height / 2, at.z}, frame);
    // The frame's front is 0.02 before its centre and this face reaches 0.026, so it stands
    // slightly proud of the frame and does not flicker against it.
    return look.glowBox({width, height, 0.01f}, {at.x, 0.92f + height / 2, at.z - 0.021f}, face);
}
Look& keyboard(Look& look, Vec3 at, Color keys = palette::plastic) {
    look.box({0.44f, 0.025f, 0.15f}, {at.x, 0.775f, at.z}, palette::black)
        .box({0.4f, 0.01f, 0.11f}, {at.x, 0.79f, at.z}, keys);
    return look.box({0.06f, 0.025f, 0.1f}, {at.x + 0.32f, 0.775f, at.z}, palette::black);
}
Look& papers(Look& look, Vec3 at, Color folder) {
    // The second sheet lies exactly one thickness higher, 0.784 against 0.772, so the two sheets
    // touch without cutting through each other even though they are turned opposite ways.
    look.turnedBox({0.21f, 0.012f, 0.3f}, {at.x, 0.772f, at.z}, 8, palette::paper)
        .turnedBox({0.21f, 0.012f, 0.3f}, {at.x + 0.05f, 0.784f, at.z + 0.02f}, -10,
                   palette::paper);
    return look.box({0.24f, 0.03f, 0.32f}, {at.x - 0.32f, 0.78f, at.z}, folder);
}
// `height` is the total with the pot. The leaves fill what is left above the pot's 0.3, so a
// height of 0.9 gives a ball 0.6 high centred at 0.6, and the value has to be greater than 0.3.
Look& plant(Look& look, Vec3 at, float height = 0.9f) {
    look.cylinder({0.3f, 0.3f, 0.3f}, {at.x, 0.15f, at.z}, palette::pot);
    return look.sphere({0.5f, height - 0.3f, 0.5f}, {at.x, 0.3f + (height - 0.3f) / 2, at.z},
                       palette::leaf);
}
// A chair at a seat: the member sits facing +z, its back at -z.
Look& chair(Look& look, Color seat, Color frame) {
    // Built around the origin, because the mesh goes on the seat's own object and uses its local
    // space. The legs end at 0.42, right at the underside of the seat.
    look.box({0.44f, 0.08f, 0.42f}, {0, 0.46f, 0}, seat)
        .box({0.44f, 0.5f, 0.06f}, {0, 0.75f, -0.2f}, seat);
    for (float x : {-0.19f, 0.19f})
        for (float z : {-0.17f, 0.17f})
            look.box({0.04f, 0.42f, 0.04f}, {x, 0.21f, z}, frame);
    return look;
}
// A gaming chair: a tall, winged back, arm rests and a five-star foot.
Look& gamingChair(Look& look, Color accent) {
    // Also built around the origin; to place it elsewhere, wrap the call in movedBy. The thin
    // accent panels lie 0.05 in front of and behind the centre of the black back, which is 0.09
    // thick, so the colour shows on both faces.
    look.box({0.5f, 0.1f, 0.48f}, {0, 0.5f, 0}, palette::black)
        .box({0.3f, 0.11f, 0.4f}, {0, 0.51f, 0.01f}, accent)
        .tiltedBox({0.52f, 0.85f, 0.09f}, {0, 0.97f, -0.25f}, -8, palette::black)
        .tiltedBox({0.28f, 0.7f, 0.02f}, {0, 0.97f, -0.3f}, -8, accent)
        .tiltedBox({0.28f, 0.7f, 0.02f}, {0, 0.97f, -0.2f}, -8, accent)
        .box({0.34f, 0.12f, 0.1f}, {0, 1.32f, -0.28f}, palette::black);
    for (float x : {-0.27f, 0.27f})
        look.box({0.06f, 0.2f, 0.34f}, {x, 0.64f, 0}, palette::plastic);
    look.cylinder({0.06f, 0.36f, 0.06f}, {0, 0.27f, 0}, palette::metal);
    for (float yaw : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f})
        look.turnedBox({0.06f, 0.05f, 0.34f}, {0, 0.06f, 0}, yaw, palette::plastic);
    return look;
}
Look& sofa(Look& look, Vec3 at, float width, Color color, Color cushions) {
    // The seat faces +z; arm rests at both ends, a cushion per place.
    look.box({width, 0.3f, 0.8f}, {at.x, 0.2f, at.z}, color)
        .box({width, 0.5f, 0.2f}, {at.x, 0.55f, at.z - 0.3f}, color);
    for (float x : {-width / 2 + 0.1f, width / 2 - 0.1f})
        look.box({0.2f, 0.58f, 0.8f}, {at.x + x, 0.29f, at.z}, mix(color, palette::black, 0.2f));
    // Arm rests take 0.4 of the width and each place needs about 0.9. A width of 5.0 gives 4.6 /
    // 0.9, cut to 5 places of 0.92; 4.6 gives 4 places of 1.05. An armchair of 1.1 would come to
    // 0, and the minimum of 1 keeps the next line from dividing by zero.
    const int places = std::max(1, static_cast<int>((width - 0.4f) / 0.9f));
    const float cushionWidth = (width - 0.4f) / static_cast<float>(places);
    for (int i = 0; i < places; ++i) {
        // The half step puts each cushion in the middle of its share, counted from the inner side
        // of the left arm rest. For a sofa 5.0 wide at x 0 the first one lands at -2.5 + 0.2 +
        // 0.46 = -1.84.
        const float x = at.x - width / 2 + 0.2f + cushionWidth * (static_cast<float>(i) + 0.5f);
        look.box({cushionWidth - 0.05f, 0.12f, 0.56f}, {x, 0.41f, at.z + 0.08f}, cushions)
            .tiltedBox({cushionWidth - 0.12f, 0.34f, 0.1f}, {x, 0.62f, at.z - 0.16f}, -10,
                       cushions);
    }
    return look;
}
// A TV facing -z on a low stand.
Look& tv(Look& look, Vec3 at, float width, Color stand = palette::darkWood) {
    // The screen starts at y 0.62 whatever its size, so a width of 1.6 gives a height of 0.896 and
    // an upper edge at 1.516. restStation repeats the 0.56 and the 0.62 to lay its lit panel over
    // this screen.
    const float height = width * 0.56f;
    look.box({width + 0.3f, 0.45f, 0.42f}, {at.x, 0.225f, at.z}, stand)
        .box({0.3f, 0.04f, 0.2f}, {at.x, 0.47f, at.z}, palette::black)
        .box({0.08f, 0.16f, 0.04f}, {at.x, 0.55f, at.z + 0.03f}, palette::black)
        .box({width + 0.05f, height + 0.05f, 0.05f}, {at.x, 0.62f + height / 2, at.z},
             palette::black);
    return look.glowBox({width, height, 0.01f}, {at.x, 0.62f + height / 2, at.z - 0.026f},
                        palette::dimScreen);
}
Look& lowTable(Look& look, Vec3 at, Vec3 size, Color color) {
    // size.y is the height of the top's centre and not a thickness; the top is 0.05 thick in any
    // case. With size.y 0.38 the surface is at 0.405, which is what things placed on the table
    // have to reckon with. at.y is ignored.
    look.box({size.x, 0.05f, size.z}, {at.x, size.y, at.z}, color);
    for (float x : {-size.x / 2 + 0.05f, size.x / 2 - 0.05f})
        for (float z : {-size.z / 2 + 0.05f, size.z / 2 - 0.05f})
            look.box({0.05f, size.y, 0.05f}, {at.x + x, size.y / 2, at.z + z}, color);
    return look;
}
// A rug lies on the room's floor, which stands on the ground.
Look& rug(Look& look, Vec3 size, Color color, Vec3 at = {}) {
    // The y of both `size` and `at` is ignored. The rug's centre is at 0.05 + 0.02 + 0.01 = 0.08,
    // so it covers 0.07 to 0.09 and rests on the room's floor as long as its object stands at y 0.
    return look.box({size.x, 0.02f, size.z}, {at.x, kGround + kRoomFloor + 0.01f, at.z}, color);
}
// A board on two posts, its face towards -z with a few pinned notes.
Look& board(Look& look, Vec3 at, float width, Color face, int notes = 4) {
    look.box({width, 1.0f, 0.06f}, {at.x, 1.4f, at.z}, face)
        .box({width + 0.08f, 0.06f, 0.08f}, {at.x, 1.9f, at.z}, palette::metal);
    for (float x : {-width / 2, width / 2})
        look.box({0.05f, 1.9f, 0.05f}, {at.x + x, 0.95f, at.z}, palette::metal);
    static const Color noteColors[] = {
        {0.98f, 0.9f, 0.4f}, {0.55f, 0.85f, 0.95f}, {0.95f, 0.6f, 0.7f}, {0.6f, 0.9f, 0.55f}};
    // Each note gets an equal share of the width and sits in its middle, and the rows alternate
    // between y 1.25 and 1.55. Six notes on a board 1.5 wide have 0.25 each, the first at -0.625.
    // The colours repeat after four, and with no notes the loop, and so the division, is skipped.
    for (int i = 0; i < notes; ++i) {
        const float x =
            at.x - width / 2 + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(notes);
        const float y = 1.25f + 0.3f * static_cast<float>(i % 2);
        look.box({0.2f, 0.2f, 0.01f}, {x, y, at.z - 0.035f}, noteColors[i % 4]);
    }
    return look;
}
Look& lamp(Look& look, Vec3 at, float height, Color shade = palette::lamp) {
    // The foot's underside is 0.3 below `height`, so a lamp on a piece of furniture needs the
    // surface height plus 0.3: the night table's top at 0.55 takes 0.85. at.y is ignored.
    look.cylinder({0.22f, 0.03f, 0.22f}, {at.x, height - 0.3f + 0.015f, at.z}, palette::metal)
        .cylinder({0.03f, 0.3f, 0.03f}, {at.x, height - 0.15f, at.z}, palette::metal);
    return look.glowCylinder({0.26f, 0.2f, 0.26f}, {at.x, height + 0.08f, at.z}, shade);
}

Color roomFloorColor(size_t index) {
    // Six colours are reused in a circle, so the seventh room has the same floor colour as the
    // first.
    constexpr size_t count = sizeof(palette::floors) / sizeof(palette::floors[0]);
    return palette::floors[index % count];
}

// The tint of a task area's rug.
Color taskColor(const GamePropBase& prop) {
    // The first type that matches decides, so a kind derived from another one listed here has to
    // be tested before it.
    if (dynamic_cast<const CEOTaskGroup_Training*>(&prop)) return {0.3f, 0.5f, 0.85f};
    if (dynamic_cast<const CEOTaskGroup_Iniciative*>(&prop)) return {0.55f, 0.4f, 0.8f};
    if (dynamic_cast<const CEOTaskGroup_Hype*>(&prop)) return {0.9f, 0.45f, 0.6f};
    if (dynamic_cast<const CEOTaskGroup_Rest*>(&prop)) return {0.45f, 0.75f, 0.5f};
    if (dynamic_cast<const CEOTaskGroup_Scouting*>(&prop)) return {0.9f, 0.7f, 0.3f};
    if (dynamic_cast<const CEOTaskGroup_NightSleep*>(&prop)) return {0.35f, 0.35f, 0.6f};
    // Task groups without a colour of their own end up here. The dinner area does not, since
    // dressProp gives it the kitchen in place of a rug.
    return {0.7f, 0.55f, 0.4f};
}

Color relaxColor(CEOMemberRelaxType type) {
    // Indexed by the enum's numeric value, so the order of the colours has to follow the order of
    // CEOMemberRelaxType. A value past the end gets the fabric colour.
    static const Color colors[] = {{0.95f, 0.8f, 0.85f}, {0.5f, 0.6f, 0.75f}, {0.8f, 0.3f, 0.25f},
                                   {0.3f, 0.3f, 0.4f},   {0.5f, 0.8f, 0.6f},  {0.6f, 0.2f, 0.2f},
                                   {0.9f, 0.6f, 0.2f}};
    auto index = static_cast<size_t>(type);
    return index < std::size(colors) ? colors[index] : palette::fabric;
}

// A bed with its head at +z: frame, head and foot boards, mattress, pillow and blanket.
Look& bed(Look& look, Color blanket) {
    // The blanket is wider than the mattress, 0.9 against 0.86, so it covers the sides. The paler
    // strip at its upper end is 0.01 thicker than the blanket and therefore shows on top like a
    // turned-over edge.
    look.box({0.94f, 0.2f, 1.96f}, {0, 0.2f, 0}, palette::darkWood)
        .box({0.98f, 0.8f, 0.07f}, {0, 0.4f, 0.98f}, palette::darkWood)
        .box({0.98f, 0.45f, 0.06f}, {0, 0.225f, -0.98f}, palette::darkWood)
        .box({0.86f, 0.16f, 1.86f}, {0, 0.38f, 0}, palette::linen)
        .box({0.62f, 0.1f, 0.32f}, {0, 0.51f, 0.7f}, palette::paper)
        .box({0.9f, 0.2f, 1.25f}, {0, 0.4f, -0.3f}, blanket)
        .box({0.9f, 0.21f, 0.14f}, {0, 0.405f, 0.33f}, mix(blanket, palette::linen, 0.5f));
    return look;
}

// The kitchen and the dinner table of the dinner area: its places run along +x facing +z,
// the table in front of them, counters with a sink and a stove along the left wall and a
// fridge in the corner.
Look& kitchen(Look& look) {
    // The table and a plate at each place.
    look.box({4.7f, 0.05f, 0.8f}, {2, 0.74f, 0.65f}, palette::lightWood);
    // Three pairs of legs. The table is centred at x 2 and 4.7 long, so it runs from -0.35 to 4.35
    // and the outer pairs stand 0.1 in from its ends.
    for (float x : {-0.25f, 2.0f, 4.25f})
        for (float z : {0.35f, 0.95f})
            look.box({0.06f, 0.72f, 0.06f}, {x, 0.36f, z}, palette::darkWood);
    // The five places are 1 apart, at x 0 to 4, which centres them on the table.
    for (int i = 0; i < 5; ++i) {
        const float x = static_cast<float>(i);
        look.cylinder({0.26f, 0.02f, 0.26f}, {x, 0.775f, 0.45f}, palette::porcelain)
            .cylinder({0.06f, 0.12f, 0.06f}, {x + 0.2f, 0.83f, 0.6f}, {0.7f, 0.85f, 0.95f});
    }
    // The counter run: cupboards, a top, a sink and a stove with four rings.
    const float x = -1.12f;
    // The worktop's surface is at 0.865 + 0.025 = 0.89. The sink, its basin, the stove and the
    // rings are set from that height, each layer a little above the one below so that no two faces
    // share a plane.
    look.box({0.6f, 0.84f, 2.1f}, {x, 0.42f, -0.4f}, palette::cabinet)
        .box({0.66f, 0.05f, 2.14f}, {x, 0.865f, -0.4f}, palette::counter);
    // Four cupboard doors, 0.54 apart and 0.48 wide, which leaves gaps of 0.06. Each is centred on
    // the cupboard's front face, so half of its 0.01 thickness stands out and is seen.
    for (float z : {-1.2f, -0.66f, -0.12f, 0.42f})
        look.box({0.01f, 0.68f, 0.48f}, {x + 0.3f, 0.44f, z},
                 mix(palette::cabinet, palette::linen, 0.3f))
            .box({0.03f, 0.12f, 0.03f}, {x + 0.32f, 0.68f, z + 0.17f}, palette::steel);
    look.box({0.46f, 0.02f, 0.56f}, {x + 0.02f, 0.892f, 0.15f}, palette::steel)
        .box({0.38f, 0.01f, 0.46f}, {x + 0.02f, 0.902f, 0.15f}, palette::metal)
        .cylinder({0.04f, 0.26f, 0.04f}, {x - 0.22f, 1.02f, 0.15f}, palette::steel)
        .box({0.2f, 0.03f, 0.03f}, {x - 0.13f, 1.15f, 0.15f}, palette::steel);
    look.box({0.56f, 0.02f, 0.62f}, {x + 0.02f, 0.9f, -0.95f}, palette::black);
    // Each ring is a wide grey disc with a narrower black one that ends 0.003 higher, so the grey
    // remains visible as a rim.
    for (float dx : {-0.13f, 0.15f})
        for (float dz : {-0.15f, 0.15f})
            look.cylinder({0.19f, 0.008f, 0.19f}, {x + 0.02f + dx, 0.912f, -0.95f + dz},
                          {0.55f, 0.55f, 0.58f})
                .cylinder({0.12f, 0.01f, 0.12f}, {x + 0.02f + dx, 0.914f, -0.95f + dz},
                          palette::black);
    // The wall cupboards hang over the whole counter run, while the steel box below them shares
    // the stove's z of -0.95 and so hangs right above it.
    look.box({0.4f, 0.6f, 2.1f}, {-1.24f, 1.75f, -0.4f}, palette::cabinet)
        .box({0.5f, 0.12f, 0.7f}, {-1.2f, 1.4f, -0.95f}, palette::steel);
    // The fridge, its doors facing the room.
    look.box({0.7f, 1.85f, 0.7f}, {-1.08f, 0.925f, 1.05f}, {0.9f, 0.92f, 0.95f})
        .box({0.02f, 0.03f, 0.66f}, {-0.72f, 1.3f, 1.05f}, palette::metal)
        .box({0.04f, 0.4f, 0.04f}, {-0.71f, 0.95f, 0.78f}, palette::steel)
        .box({0.04f, 0.25f, 0.04f}, {-0.71f, 1.5f, 0.78f}, palette::steel);
    return look;
}

// What a relax area holds, after its activity.
Look& relaxCorner(Look& look, CEOMemberRelaxType type) {
    // Used by the armchair, the hanging bag and the speakers; the other activities have fixed
    // colours. dressProp lays a rug in the same colour underneath.
    const Color color = relaxColor(type);
    switch (type) {
        case CEOMemberRelaxType::IceCream:  // a cart with an awning and three scoops
            look.box({1.0f, 0.7f, 0.5f}, {0, 0.45f, 0.9f}, palette::porcelain)
                .box({1.0f, 0.1f, 0.5f}, {0, 0.15f, 0.9f}, {0.9f, 0.45f, 0.6f})
                .box({1.2f, 0.05f, 0.7f}, {0, 1.55f, 0.9f}, {0.9f, 0.45f, 0.6f});
            for (float dx : {-0.55f, 0.55f})
                look.box({0.04f, 0.75f, 0.04f}, {dx, 1.17f, 1.1f}, palette::steel);
            // The cart's top is at 0.8 and the scoops reach down to 0.88 - 0.09 = 0.79, so they
            // sit slightly sunk in it and do not hover.
            look.sphere({0.18f, 0.18f, 0.18f}, {-0.25f, 0.88f, 0.85f}, {0.98f, 0.7f, 0.8f})
                .sphere({0.18f, 0.18f, 0.18f}, {0, 0.88f, 0.85f}, {0.5f, 0.3f, 0.2f})
                .sphere({0.18f, 0.18f, 0.18f}, {0.25f, 0.88f, 0.85f}, {0.98f, 0.95f, 0.8f});
            break;
        case CEOMemberRelaxType::Cry:  // an armchair and a box of tissues
            sofa(look, {0, 0, 0.8f}, 1.1f, color, mix(color, palette::linen, 0.4f));
            lowTable(look, {0.9f, 0, 0.9f}, {0.45f, 0.5f, 0.45f}, palette::wood)
                .box({0.2f, 0.1f, 0.12f}, {0.9f, 0.57f, 0.9f}, palette::paper);
            break;
        case CEOMemberRelaxType::Pushups:  // a weight bench and a barbell on its rack
            look.box({0.3f, 0.08f, 1.1f}, {0, 0.45f, 0.6f}, palette::black)
                .box({0.08f, 0.41f, 0.08f}, {0, 0.205f, 0.2f}, palette::metal)
                .box({0.08f, 0.41f, 0.08f}, {0, 0.205f, 1.0f}, palette::metal);
            // The factor puts the discs at 0.6 * 1.35 = 0.81 from the middle, outside the uprights
            // at 0.6 and inside the ends of the bar at 1.0.
            for (float dx : {-0.6f, 0.6f})
                look.box({0.06f, 1.4f, 0.06f}, {dx, 0.7f, 1.15f}, palette::metal)
                    .box({0.4f, 0.04f, 0.4f}, {dx, 0.02f, 1.15f}, palette::metal)
                    .bar({0.36f, 0.08f, 0.36f}, {dx * 1.35f, 1.15f, 1.1f}, palette::black);
            look.bar({0.035f, 2.0f, 0.035f}, {0, 1.15f, 1.1f}, palette::steel);
            for (float dz : {0.1f, 0.3f})
                look.bar({0.03f, 0.3f, 0.03f}, {-0.9f, 0.06f, dz}, palette::steel)
                    .box({0.08f, 0.12f, 0.12f}, {-1.05f, 0.06f, dz}, palette::black)
                    .box({0.08f, 0.12f, 0.12f}, {-0.75f, 0.06f, dz}, palette::black);
            break;
        case CEOMemberRelaxType::Music:  // two speakers and a keyboard on a stand
            for (float dx : {-0.9f, 0.9f})
                look.box({0.4f, 1.0f, 0.35f}, {dx, 0.5f, 1.0f}, palette::black)
                    .box({0.26f, 0.26f, 0.02f}, {dx, 0.4f, 0.82f}, palette::metal)
                    .box({0.14f, 0.14f, 0.02f}, {dx, 0.78f, 0.82f}, palette::metal);
            look.box({1.1f, 0.06f, 0.32f}, {0, 0.8f, 0.9f}, palette::black)
                .box({1.0f, 0.02f, 0.14f}, {0, 0.835f, 0.83f}, palette::porcelain)
                .box({0.05f, 0.77f, 0.05f}, {-0.4f, 0.385f, 0.9f}, palette::metal)
                .box({0.05f, 0.77f, 0.05f}, {0.4f, 0.385f, 0.9f}, palette::metal);
            break;
        case CEOMemberRelaxType::Yoga:  // mats and a plant
            look.box({0.6f, 0.02f, 1.6f}, {-0.45f, 0.03f, 0.2f}, {0.55f, 0.35f, 0.75f})
                .box({0.6f, 0.02f, 1.6f}, {0.45f, 0.03f, 0.2f}, {0.35f, 0.7f, 0.6f})
                .bar({0.14f, 0.6f, 0.14f}, {0.6f, 0.07f, 1.1f}, {0.35f, 0.7f, 0.6f});
            plant(look, {-1.0f, 0, 1.1f});
            break;
        case CEOMemberRelaxType::PuchSack:  // a hanging bag and a treadmill
            look.box({0.08f, 2.1f, 0.08f}, {-0.9f, 1.05f, 1.1f}, palette::metal)
                .box({0.7f, 0.06f, 0.06f}, {-0.6f, 2.08f, 1.1f}, palette::metal)
                .cylinder({0.4f, 0.95f, 0.4f}, {-0.35f, 1.25f, 1.1f}, color)
                .box({0.5f, 0.05f, 0.5f}, {-0.9f, 0.025f, 1.1f}, palette::metal);
            look.box({0.7f, 0.16f, 1.5f}, {0.7f, 0.08f, 0.5f}, palette::plastic)
                .box({0.56f, 0.01f, 1.4f}, {0.7f, 0.165f, 0.48f}, palette::black);
            for (float dx : {0.38f, 1.02f})
                look.tiltedBox({0.05f, 1.1f, 0.05f}, {dx, 0.7f, 1.2f}, 10, palette::metal);
            look.box({0.7f, 0.1f, 0.25f}, {0.7f, 1.25f, 1.28f}, palette::plastic)
                .glowBox({0.3f, 0.02f, 0.12f}, {0.7f, 1.31f, 1.28f}, palette::glow);
            break;
        case CEOMemberRelaxType::Loud:  // a DJ desk between tall speakers
        // An activity without a case above gets the DJ desk too, so a relax area is not left empty
        // when the enum grows.
        default:
            for (float dx : {-1.0f, 1.0f})
                look.box({0.5f, 1.4f, 0.45f}, {dx, 0.7f, 1.0f}, palette::black)
                    .box({0.34f, 0.34f, 0.02f}, {dx, 0.5f, 0.77f}, color)
                    .box({0.2f, 0.2f, 0.02f}, {dx, 1.05f, 0.77f}, color);
            look.box({1.2f, 0.9f, 0.5f}, {0, 0.45f, 1.05f}, palette::plastic)
                .glowBox({1.1f, 0.04f, 0.02f}, {0, 0.7f, 0.79f}, color)
                .cylinder({0.28f, 0.03f, 0.28f}, {-0.3f, 0.915f, 1.05f}, palette::black)
                .cylinder({0.28f, 0.03f, 0.28f}, {0.3f, 0.915f, 1.05f}, palette::black);
            break;
    }
    return look;
}

// A work table of the staff: papers, a laptop facing -z and a lamp.
Look& workTable(Look& look, float width, Color top, Color folder) {
    // The things on the table are placed by its width. At 1.6 the papers lie at x -0.4, the laptop
    // at 0.32 and the lamp at 0.65, so a wider table spreads them out and does not leave one end
    // bare.
    desk(look, {}, width, 0.75f, top, palette::darkWood);
    papers(look, {-width / 4, 0, -0.1f}, folder);
    look.box({0.34f, 0.02f, 0.24f}, {width / 5, 0.775f, -0.1f}, palette::metal)
        .tiltedBox({0.34f, 0.22f, 0.015f}, {width / 5, 0.89f, 0.03f}, -12, palette::metal)
        .glowBox({0.3f, 0.18f, 0.005f}, {width / 5, 0.89f, 0.02f}, palette::dimScreen);
    return lamp(look, {width / 2 - 0.15f, 0, 0.2f}, 1.05f);
}

// The furniture of one prop, chosen by its kind; a prop of no known kind is a box of its click
// box's size.
void dressProp(GamePropBase& prop, const Materials& materials) {
    Look look;
    // A prop takes the first branch that fits and no other, so the specific kinds have to come
    // before the more general ones. That is why the dinner area is tested ahead of
    // CEOTaskGroup_Base and the director's, coach's and marketing tables ahead of
    // GamePropTable_Base.
    if (dynamic_cast<CEOTaskGroup_NightEat*>(&prop)) {
        kitchen(look);
    } else if (dynamic_cast<CEOTaskGroup_Base*>(&prop)) {
        rug(look, {5.6f, 0, 3.6f}, taskColor(prop));
    } else if (auto* bedProp = dynamic_cast<GamePropBed_CEO*>(&prop)) {
        const auto count = static_cast<int>(std::size(palette::blankets));
        // Adding the count before the second remainder keeps the index valid for negative ids: -1
        // gives -1, then 5, then 5, while 8 gives 2. The colour depends on the id alone, so a
        // member keeps the same blanket each time the house is dressed.
        bed(look, palette::blankets[((bedProp->TeamMemberID % count) + count) % count]);
    } else if (dynamic_cast<GamePropPC_CEO*>(&prop) || dynamic_cast<GamePropDeskInicial*>(&prop) ||
               dynamic_cast<GamePropComputer_Base*>(&prop)) {
        // A desk at the click box, its screen facing -z and the case under it; a member's
        // computer has its chair in front, where the member sits down.
        desk(look, {}, 1.2f, 0.65f, palette::wood, palette::darkWood);
        monitor(look, {0, 0, 0.15f}, 0.5f);
        keyboard(look, {0, 0, -0.12f});
        look.box({0.2f, 0.42f, 0.42f}, {0.42f, 0.21f, 0.02f}, palette::black);
        if (dynamic_cast<GamePropPC_CEO*>(&prop) && prop.StartAction) {
            // localPosition is relative to the parent, so this relies on StartAction being a
            // direct child of the prop. The height is dropped to keep the chair's foot on the
            // floor, and the closing movedBy({}) clears the shift.
            const Vec3 seat = prop.StartAction->transform().localPosition;
            gamingChair(look.movedBy({seat.x, 0, seat.z}), palette::fabric).movedBy({});
        }
    } else if (dynamic_cast<GamePropDirectorTable_CEO*>(&prop)) {
        workTable(look, 1.8f, palette::darkWood, {0.7f, 0.2f, 0.2f});
        look.box({0.3f, 0.08f, 0.05f}, {0, 0.8f, -0.3f}, palette::sparkle)
            .box({1.9f, 0.05f, 0.8f}, {0, 0.695f, 0}, mix(palette::darkWood, palette::black, 0.3f));
    } else if (dynamic_cast<GamePropCoachTable_CEO*>(&prop)) {
        workTable(look, 1.6f, palette::wood, {0.2f, 0.5f, 0.85f});
    } else if (dynamic_cast<GamePropMarquetingTable_CEO*>(&prop)) {
        workTable(look, 1.6f, palette::wood, {0.9f, 0.45f, 0.6f});
    } else if (dynamic_cast<GamePropTable_Base*>(&prop)) {
        workTable(look, 1.6f, palette::wood, {0.35f, 0.7f, 0.45f});
    } else if (dynamic_cast<GamePropDoor*>(&prop) || dynamic_cast<GamePropDoorStudy*>(&prop)) {
        const bool study = dynamic_cast<GamePropDoorStudy*>(&prop) != nullptr;
        const Color leafColor = study ? palette::lightWood : palette::darkWood;
        look.box({1.0f, 2.1f, 0.06f}, {0, 1.05f, 0}, leafColor)
            .box({1.24f, 0.12f, 0.12f}, {0, 2.16f, 0}, palette::linen)
            .box({0.12f, 2.2f, 0.12f}, {-0.56f, 1.1f, 0}, palette::linen)
            .box({0.12f, 2.2f, 0.12f}, {0.56f, 1.1f, 0}, palette::linen)
            .box({0.7f, 0.7f, 0.02f}, {0, 1.55f, -0.035f}, mix(leafColor, palette::black, 0.25f))
            .box({0.7f, 0.7f, 0.02f}, {0, 0.6f, -0.035f}, mix(leafColor, palette::black, 0.25f))
            .box({0.14f, 0.03f, 0.05f}, {0.36f, 1.0f, -0.06f}, palette::steel)
            .box({0.9f, 0.02f, 0.5f}, {0, 0.01f, -0.45f}, {0.55f, 0.35f, 0.3f});
        // The pane is centred at z -0.05 and the dark upper panel behind it at -0.035, so on a
        // study door the pane covers the middle of that panel.
        if (study) look.glowBox({0.5f, 0.45f, 0.02f}, {0, 1.55f, -0.05f}, {0.75f, 0.9f, 1.0f});
    } else if (dynamic_cast<GamePropStore*>(&prop)) {
        look.box({1.6f, 1.8f, 0.45f}, {0, 0.9f, 0.02f}, palette::darkWood);
        static const Color goods[] = {
            {0.85f, 0.3f, 0.3f}, {0.3f, 0.5f, 0.85f}, {0.95f, 0.75f, 0.2f}, {0.35f, 0.7f, 0.4f}};
        int n = 0;
        for (float y : {0.1f, 0.6f, 1.1f, 1.6f}) {
            look.box({1.5f, 0.04f, 0.42f}, {0, y, -0.02f}, palette::wood);
            if (y > 1.5f) continue;
            for (float x : {-0.5f, -0.1f, 0.35f})
                look.box({0.28f, 0.3f, 0.28f}, {x, y + 0.17f, -0.05f}, goods[n++ % 4]);
        }
    } else if (dynamic_cast<GamePropWardrove*>(&prop)) {
        look.box({1.2f, 2.0f, 0.6f}, {0, 1.0f, 0}, palette::lightWood)
            .box({1.26f, 0.06f, 0.64f}, {0, 2.03f, 0}, palette::wood)
            .box({0.02f, 1.9f, 0.02f}, {0, 1.0f, -0.305f}, palette::darkWood)
            .box({0.03f, 0.3f, 0.03f}, {-0.06f, 1.1f, -0.32f}, palette::steel)
            .box({0.03f, 0.3f, 0.03f}, {0.06f, 1.1f, -0.32f}, palette::steel);
    } else if (dynamic_cast<GamePropPairings*>(&prop)) {
        board(look, {}, 1.5f, palette::paper, 6);
    } else if (dynamic_cast<GamePropActivities*>(&prop)) {
        board(look, {}, 1.2f, {0.7f, 0.5f, 0.3f}, 4);
    } else if (dynamic_cast<GamePropIdleArea_CEO*>(&prop)) {
        // The living room: the sofa under its five seats, a low table and a TV facing them.
        sofa(look, {0, 0, 1.0f}, 5.0f, palette::fabric, {0.45f, 0.58f, 0.85f});
        lowTable(look, {0, 0, 1.78f}, {1.6f, 0.38f, 0.42f}, palette::wood)
            .box({0.3f, 0.02f, 0.2f}, {0.3f, 0.42f, 1.78f}, palette::black);
        tv(look, {0, 0, 2.25f}, 1.6f);
    } else if (dynamic_cast<GamePropIndividualRestArea_CEO*>(&prop)) {
        static const Color bags[] = {{0.82f, 0.36f, 0.3f},
                                     {0.3f, 0.6f, 0.8f},
                                     {0.9f, 0.7f, 0.25f},
                                     {0.45f, 0.7f, 0.4f},
                                     {0.6f, 0.4f, 0.75f}};
        // One bag at each x from -2 to 2. The bound must not exceed the size of `bags`, which is
        // indexed without a check.
        for (int i = 0; i < 5; ++i)
            look.sphere({0.75f, 0.5f, 0.75f}, {static_cast<float>(i) - 2, 0.25f, 1}, bags[i])
                .sphere({0.6f, 0.5f, 0.25f}, {static_cast<float>(i) - 2, 0.5f, 0.72f}, bags[i]);
    } else if (dynamic_cast<GamePropPartyArea_CEO*>(&prop)) {
        look.cylinder({1.4f, 0.05f, 1.4f}, {0, 0.9f, 0}, palette::wood)
            .cylinder({0.1f, 0.88f, 0.1f}, {0, 0.44f, 0}, palette::metal)
            .cylinder({0.6f, 0.03f, 0.6f}, {0, 0.015f, 0}, palette::metal)
            .box({0.4f, 0.04f, 0.4f}, {-0.2f, 0.945f, 0.1f}, {0.85f, 0.6f, 0.3f})
            .cylinder({0.08f, 0.2f, 0.08f}, {0.3f, 1.02f, -0.1f}, {0.3f, 0.6f, 0.3f})
            .cylinder({0.08f, 0.2f, 0.08f}, {0.4f, 1.02f, 0.15f}, {0.6f, 0.3f, 0.2f});
    } else if (dynamic_cast<GamePropMettingOffice_CEO*>(&prop)) {
        desk(look, {}, 2.2f, 0.9f, palette::darkWood, palette::darkWood);
        papers(look, {-0.4f, 0, 0}, {0.2f, 0.5f, 0.85f});
        plant(look, {1.5f, 0, 0.3f}, 1.1f);
    } else if (dynamic_cast<GamePropIndividualSpeech_CEO*>(&prop)) {
        look.cylinder({0.7f, 0.04f, 0.7f}, {0, 0.55f, 0}, palette::wood)
            .cylinder({0.08f, 0.53f, 0.08f}, {0, 0.27f, 0}, palette::metal)
            .cylinder({0.09f, 0.1f, 0.09f}, {0.15f, 0.62f, 0}, palette::porcelain)
            .cylinder({0.09f, 0.1f, 0.09f}, {-0.15f, 0.62f, 0}, palette::porcelain);
    } else if (dynamic_cast<GamePropTeamBuildingArea_CEO*>(&prop)) {
        // A console on a TV before the console players, a board game on a table by the others.
        tv(look, {0, 0, 1.05f}, 1.5f);
        look.box({0.3f, 0.06f, 0.22f}, {0.5f, 0.48f, 1.0f}, palette::porcelain);
        lowTable(look, {4, 0, 0.75f}, {2.0f, 0.7f, 0.6f}, palette::wood);
        // Draws eight squares of 0.16 as two rows of four. i / 2 picks the left or right half of
        // the board and i % 2 swaps the dark and the light square within it. The centres run from
        // x 3.76 to 4.24 and lie at z 0.67 and 0.83, so the board is centred on its table at x 4,
        // z 0.75.
        for (int i = 0; i < 4; ++i)
            look.box({0.16f, 0.01f, 0.16f},
                     {3.76f + 0.16f * static_cast<float>(i % 2) + 0.32f * static_cast<float>(i / 2),
                      0.73f, 0.67f + 0.16f * static_cast<float>((i / 2 + i) % 2)},
                     palette::black)
                .box({0.16f, 0.01f, 0.16f},
                     {3.92f - 0.16f * static_cast<float>(i % 2) + 0.32f * static_cast<float>(i / 2),
                      0.73f, 0.67f + 0.16f * static_cast<float>((i / 2 + i) % 2)},
                     palette::paper);
    } else if (auto* relax = dynamic_cast<GamePropRelaxArea_CEO*>(&prop)) {
        rug(look, {2.6f, 0, 2.6f}, relaxColor(relax->areaType));
        relaxCorner(look, relax->areaType);
    } else if (dynamic_cast<GamePropWaitingOutsideArea_CEO*>(&prop)) {
        look.box({3.4f, 0.08f, 0.5f}, {1, 0.45f, 0}, palette::wood)
            .box({3.4f, 0.35f, 0.06f}, {1, 0.7f, -0.24f}, palette::wood);
        for (float x : {-0.5f, 2.5f})
            look.box({0.1f, 0.42f, 0.4f}, {x, 0.21f, 0}, palette::metal);
        plant(look, {-1.1f, 0, 0}, 1.0f);
    } else if (dynamic_cast<GamePropStaffLiveArea_CEO*>(&prop)) {
        look.cylinder({0.9f, 0.04f, 0.9f}, {0, 0.74f, 0.8f}, palette::wood)
            .cylinder({0.08f, 0.72f, 0.08f}, {0, 0.36f, 0.8f}, palette::metal)
            .cylinder({0.09f, 0.1f, 0.09f}, {0.2f, 0.81f, 0.8f}, palette::porcelain)
            .box({0.35f, 0.5f, 0.35f}, {1.3f, 1.12f, 1.0f}, palette::black)
            .box({0.5f, 0.87f, 0.5f}, {1.3f, 0.435f, 1.0f}, palette::lightWood)
            .glowBox({0.08f, 0.04f, 0.01f}, {1.3f, 1.25f, 0.82f}, {0.3f, 0.95f, 0.4f});
    } else if (dynamic_cast<GamePropDiscussionArea_CEO*>(&prop) ||
               dynamic_cast<GamePropDisobeingArea_CEO*>(&prop)) {
        rug(look, {3.0f, 0, 2.0f}, {0.75f, 0.7f, 0.55f});
    } else {
        // Without a collider the box is a unit cube. Raising it by half its height makes it stand
        // on the floor whatever its size.
        auto* box = prop.gameObject().getComponent<engine::BoxCollider>();
        Vec3 size = box ? box->size : Vec3::one();
        look.box(size, {0, size.y / 2, 0}, palette::wood);
    }
    materials.attach(look, prop.gameObject());
}

// A seat of that kind at every seat of that anchor.
template <class Seat, class Dress>
void dressSeats(GameObject& house, const Materials& materials, Dress dress) {
    for (Seat* seat : house.getComponentsInChildren<Seat>(true)) {
        // A new Look per seat, because each mesh is attached to its own anchor and built in that
        // anchor's local space.
        Look look;
        dress(look);
        materials.attach(look, seat->gameObject());
    }
}

// The structure models. Their seats stand at z 1 of the model (of its area for one model per
// area), the members facing +z, so the furniture stands beyond them. `running` gets what
// shines only while the task runs: the screens lit up.
constexpr float kDeskZ = 1.55f;
// Screens stand towards the back of the desk, which is 0.6 deep and so covers z 1.25 to 1.85. That
// leaves room for the keyboards at 1.4, on the member's side.
constexpr float kScreenZ = 1.72f;

Color deskTop(int level) {
    // One colour per level, first to sixth, with the level clamped in the same way as in
    // levelAccent.
    static const Color tops[] = {palette::lightWood,   palette::wood,      palette::black,
                                 {0.2f, 0.22f, 0.28f}, palette::porcelain, palette::black};
    return tops[std::clamp(level, 1, 6) - 1];
}

// A gaming station of one member: the better the level, the more and the bigger its screens
// and the more it has around them.
void computerStation(Look& station, Look& running, int level) {
    // The level tests below add up: a station keeps what lower levels brought and gains more. Only
    // the screens are replaced, when two take over from one at level 5.
    const Color accent = levelAccent(level);
    desk(station, {0, 0, kDeskZ}, 0.94f, 0.6f, deskTop(level),
         level >= 3 ? palette::black : palette::metal);
    std::vector<std::pair<float, float>> screens;  // x and width
    // A single screen grows from 0.44 at level 1 to 0.62 at level 4. From level 5 there are two of
    // 0.42; each frame is 0.04 wider than its screen, so at 0.23 from the middle the frames meet
    // exactly at x 0.
    if (level >= 5)
        screens = {{-0.23f, 0.42f}, {0.23f, 0.42f}};
    else
        screens = {{0, 0.38f + 0.06f * static_cast<float>(level)}};
    for (auto [x, width] : screens) {
        monitor(station, {x, 0, kScreenZ}, width, level >= 3 ? palette::black : palette::plastic);
        // Must match the sum in monitor, or the lit panel no longer covers the screen. The panel
        // is centred 0.028 before the monitor and the dim face 0.021, so the lit one hides the dim
        // one when it is shown.
        const float height = width * 0.58f;
        running.glowBox({width, height, 0.01f}, {x, 0.92f + height / 2, kScreenZ - 0.028f},
                        palette::glow);
    }
    keyboard(station, {-0.05f, 0, 1.4f}, level >= 4 ? accent : palette::plastic);
    if (level >= 2) station.box({0.2f, 0.44f, 0.44f}, {0.33f, 0.22f, 1.6f}, palette::black);
    if (level >= 3)
        station.box({0.94f, 0.03f, 0.02f}, {0, 0.735f, kDeskZ - 0.31f}, accent)
            .box({0.16f, 0.18f, 0.06f}, {-0.36f, 0.86f, 1.5f}, accent);
    if (level >= 4) station.glowBox({0.88f, 0.015f, 0.01f}, {0, 0.7f, kDeskZ - 0.3f}, accent);
    // The computer case has its left side at 0.33 - 0.1 = 0.23; the panel is centred at 0.229 and
    // stands out of that side by a few thousandths.
    if (level >= 5) station.glowBox({0.005f, 0.3f, 0.3f}, {0.229f, 0.22f, 1.6f}, accent);
    if (level >= 6)
        station.cylinder({0.1f, 0.2f, 0.1f}, {0.4f, 0.87f, 1.75f}, palette::sparkle)
            .sphere({0.14f, 0.14f, 0.14f}, {0.4f, 1.02f, 1.75f}, palette::sparkle);
}

// A long desk before the five seats, a screen per seat; the back wall gets a board of the
// kind's own from the third level.
void longDeskStation(Look& station, Look& running, const std::string& kind, int level) {
    // Serves three kinds that differ in what lies on the desk and what hangs behind it. A name
    // other than hype or scouting gets the whiteboard and lamp, while the papers on the desk need
    // the exact name initiative.
    const Color accent = levelAccent(level);
    desk(station, {0, 0, kDeskZ}, 4.8f, 0.6f, deskTop(level),
         level >= 3 ? palette::black : palette::metal);
    station.box({0.05f, 0.72f, 0.5f}, {0, 0.36f, kDeskZ},
                level >= 3 ? palette::black : palette::metal);
    // The places are at x -2 to 2, one for each seat.
    for (int i = 0; i < 5; ++i) {
        const float x = static_cast<float>(i) - 2;
        float width = 0.0f;
        // Initiative lags behind the others: papers at levels 1 and 2, laptops at 3, monitors from
        // 4. The other kinds have laptops at level 1 and monitors from level 2.
        if (kind == "initiative" && level < 3) {
            papers(station, {x, 0, 1.45f}, accent);
        } else if (level == 1 || (kind == "initiative" && level == 3)) {
            // A laptop.
            station.box({0.36f, 0.02f, 0.25f}, {x, 0.775f, 1.45f}, palette::metal)
                .tiltedBox({0.36f, 0.24f, 0.015f}, {x, 0.89f, 1.59f}, -12, palette::metal)
                .glowBox({0.32f, 0.2f, 0.005f}, {x, 0.89f, 1.58f}, palette::dimScreen);
            // Placed 0.005 nearer to the member than the laptop's own dim screen, so that it
            // covers it while the task runs.
            running.glowBox({0.32f, 0.2f, 0.005f}, {x, 0.89f, 1.575f}, palette::glow);
        } else {
            // The width grows from 0.48 at level 2 to 0.56 at level 4 and then stays, which keeps
            // neighbouring screens well apart at a spacing of 1.
            width = 0.4f + 0.04f * static_cast<float>(std::min(level, 4));
            monitor(station, {x, 0, kScreenZ}, width);
            keyboard(station, {x - 0.05f, 0, 1.4f}, level >= 4 ? accent : palette::plastic);
            const float height = width * 0.58f;
            running.glowBox({width, height, 0.01f}, {x, 0.92f + height / 2, kScreenZ - 0.028f},
                            palette::glow);
        }
        if (kind == "hype" && level >= 2)  // a microphone on a stand
            station.cylinder({0.04f, 0.3f, 0.04f}, {x + 0.32f, 0.92f, 1.45f}, palette::metal)
                .sphere({0.08f, 0.12f, 0.08f}, {x + 0.32f, 1.1f, 1.45f}, accent);
    }
    // Depth of everything that hangs behind the desk. Each further layer is given a slightly
    // smaller z, which brings it nearer to the members and in front of what it lies on.
    const float wallZ = 2.25f;
    if (kind == "hype") {
        if (level >= 3)  // ring lights at both ends
            for (float x : {-2.75f, 2.75f})
                station.cylinder({0.04f, 1.5f, 0.04f}, {x, 0.75f, 1.3f}, palette::metal)
                    .glowBox({0.45f, 0.45f, 0.03f}, {x, 1.6f, 1.3f}, palette::linen);
        if (level >= 4)  // the club's neon sign
            station.box({2.0f, 0.7f, 0.05f}, {0, 1.75f, wallZ}, palette::black)
                .glowBox({1.7f, 0.12f, 0.02f}, {0, 1.9f, wallZ - 0.035f}, accent)
                .glowBox({1.2f, 0.12f, 0.02f}, {0, 1.62f, wallZ - 0.035f}, palette::linen);
        if (level >= 5)
            for (float x : {-1.8f, 1.8f})
                station.box({0.6f, 0.8f, 0.02f}, {x, 1.6f, wallZ}, accent)
                    .box({0.4f, 0.3f, 0.01f}, {x, 1.7f, wallZ - 0.015f}, palette::paper);
    } else if (kind == "scouting") {
        if (level >= 3) {  // a world map with pins
            station.box({2.4f, 1.2f, 0.05f}, {0, 1.55f, wallZ}, {0.55f, 0.75f, 0.9f});
            // Only x and y are read; the depth comes from wallZ, so the zeros merely fill the
            // vector.
            const Vec3 land[] = {{-0.7f, 1.7f, 0},
                                 {-0.5f, 1.3f, 0},
                                 {0.2f, 1.65f, 0},
                                 {0.3f, 1.3f, 0},
                                 {0.8f, 1.6f, 0}};
            // Three layers: the map's front is 0.025 before wallZ, the land is centred at 0.03 and
            // the pins at 0.04, so each one shows on the one behind it.
            for (const Vec3& at : land)
                station.box({0.45f, 0.3f, 0.01f}, {at.x, at.y, wallZ - 0.03f}, {0.4f, 0.7f, 0.35f})
                    .box({0.05f, 0.05f, 0.02f}, {at.x + 0.1f, at.y + 0.05f, wallZ - 0.04f},
                         {0.9f, 0.2f, 0.2f});
        }
        if (level >= 4)
            for (float x : {-2.0f, 2.0f})
                station.box({1.1f, 0.66f, 0.05f}, {x, 1.75f, wallZ}, palette::black)
                    .glowBox({1.0f, 0.56f, 0.01f}, {x, 1.75f, wallZ - 0.03f}, accent);
        if (level >= 5)
            station.cylinder({0.12f, 0.06f, 0.12f}, {1.9f, 0.8f, 1.45f}, palette::darkWood)
                .sphere({0.3f, 0.3f, 0.3f}, {1.9f, 0.98f, 1.45f}, {0.3f, 0.5f, 0.85f});
    } else {  // initiative: a whiteboard from the second level, a projection from the fourth
        lamp(station, {2.2f, 0, 1.7f}, 1.1f);
        // Slightly larger than the lamp's shade and centred at the same height, 1.1 + 0.08 = 1.18,
        // so it encloses the shade. At levels 1 and 2, which have no screens, this is all that
        // lights up for initiative.
        running.glowCylinder({0.3f, 0.22f, 0.3f}, {2.2f, 1.18f, 1.7f}, palette::sparkle);
        // The number of notes follows the level, from 4 at level 2 to 8 at level 6. Eight notes
        // share 1.6, which is 0.2 each and exactly one note's width, so more would begin to
        // overlap in x.
        if (level >= 2) board(station, {-1.4f, 0, wallZ}, 1.6f, palette::paper, 2 + level);
        // The projection covers x 0.25 to 2.15 and the whiteboard ends at -0.6, so the two can
        // hang side by side at the same depth.
        if (level >= 4)
            station.box({1.9f, 1.1f, 0.03f}, {1.2f, 1.5f, wallZ}, palette::metal)
                .glowBox({1.8f, 1.0f, 0.01f}, {1.2f, 1.5f, wallZ - 0.02f},
                         mix(accent, palette::linen, 0.6f));
        if (level >= 5) plant(station, {-2.7f, 0, 1.9f}, 1.2f);
    }
    if (level >= 6)
        station.cylinder({0.12f, 0.25f, 0.12f}, {-2.2f, 0.89f, 1.7f}, palette::sparkle)
            .sphere({0.18f, 0.18f, 0.18f}, {-2.2f, 1.08f, 1.7f}, palette::sparkle);
}

// The rest room: floor cushions (the seats) facing a low table, a sofa behind them from the
// second level, a TV from the third, plants and lamps after.
void restStation(Look& station, Look& running, int level) {
    const Color accent = levelAccent(level);
    lowTable(station, {0, 0, 1.65f}, {1.8f, 0.35f, 0.4f}, mix(accent, palette::wood, 0.5f));
    station.box({0.3f, 0.16f, 0.12f}, {-0.5f, 0.46f, 1.65f}, accent);
    // Lies on the front of the small box on the table, whose face is at 1.65 - 0.06 = 1.59. Below
    // level 3 there is no TV, and this is the only sign that the task is running.
    running.glowBox({0.12f, 0.06f, 0.01f}, {-0.5f, 0.48f, 1.585f}, palette::glow);
    if (level >= 2) sofa(station, {0, 0, 0.05f}, 4.6f, accent, mix(accent, palette::linen, 0.4f));
    if (level >= 3) {
        const float width = level >= 5 ? 1.9f : 1.3f;
        tv(station, {0, 0, 2.2f}, width);
        // Repeats the height and the 0.62 lower edge used by tv, so the panel fits the screen: a
        // width of 1.3 gives a height of 0.728 centred at 0.984. Its z is the TV's 2.2 less 0.033,
        // just in front of the dim face.
        const float height = width * 0.56f;
        running.glowBox({width, height, 0.01f}, {0, 0.62f + height / 2, 2.167f}, palette::glow);
    }
    if (level >= 4)
        for (float x : {-2.7f, 2.7f})
            plant(station, {x, 0, 2.2f}, 1.2f);
    if (level >= 5)
        for (float x : {-2.9f, 2.9f})
            lamp(station, {x, 0, 0.3f}, 1.5f);
    if (level >= 6)  // an aquarium
        station.box({1.2f, 0.6f, 0.4f}, {2.0f, 0.3f, 2.2f}, palette::darkWood)
            .glowBox({1.1f, 0.55f, 0.35f}, {2.0f, 0.9f, 2.2f}, {0.3f, 0.65f, 0.9f});
}

// What stands at the foot of each bed: a box at first, then a night table that gets a lamp,
// a book, a rug and more.
void sleepStation(Look& station, int level) {
    static const Color bodies[] = {{0.72f, 0.58f, 0.4f}, palette::lightWood, palette::wood,
                                   palette::porcelain,   palette::darkWood,  palette::black};
    const Color body = bodies[std::clamp(level, 1, 6) - 1];
    const Color accent = levelAccent(level);
    const float z = 0.62f;
    // Level 1 is a box and nothing else, so it returns before the night table is built. The test
    // is for exactly 1 and relies on the caller having clamped the level; a 0 would get the table.
    if (level == 1) {
        station.box({0.5f, 0.4f, 0.36f}, {0, 0.2f, z}, body)
            .box({0.5f, 0.01f, 0.06f}, {0, 0.405f, z}, {0.85f, 0.8f, 0.6f});
        return;
    }
    station.box({0.52f, 0.5f, 0.38f}, {0, 0.27f, z}, body)
        .box({0.56f, 0.03f, 0.42f}, {0, 0.535f, z}, mix(body, palette::black, 0.2f))
        .box({0.44f, 0.16f, 0.01f}, {0, 0.34f, z - 0.195f}, mix(body, accent, 0.4f))
        .box({0.1f, 0.03f, 0.03f}, {0, 0.34f, z - 0.21f}, palette::steel);
    // The table's surface is at 0.535 + 0.015 = 0.55. The lamp's foot is 0.3 below its height of
    // 0.85 and the book's centre is half its thickness above the surface, so both rest on it.
    if (level >= 3) lamp(station, {0.12f, 0, z}, 0.85f, level >= 5 ? accent : palette::lamp);
    if (level >= 4) station.box({0.18f, 0.05f, 0.24f}, {-0.12f, 0.575f, z}, accent);
    if (level >= 5) rug(station, {0.9f, 0, 0.5f}, accent, {0, 0, 0.1f});
    if (level >= 6)
        station.box({0.56f, 0.02f, 0.42f}, {0, 0.04f, z}, palette::sparkle)
            .cylinder({0.05f, 0.14f, 0.05f}, {-0.15f, 0.62f, z - 0.1f}, palette::sparkle);
}

// Where a room's content lies on the ground: the corners of the box around it.
struct Extent {
    // Starts inside out, with the minimum above the maximum, so that the first point added sets
    // all four sides.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    void add(const Vec3& at) {
        minX = std::min(minX, at.x);
        maxX = std::max(maxX, at.x);
        minZ = std::min(minZ, at.z);
        maxZ = std::max(maxZ, at.z);
    }
};
// Camera places and labels float above a room; they do not widen it.
bool standsInRoom(const GameObject& object) {
    // Camera may appear anywhere in the name, whereas Canvas has to be its beginning: rfind with
    // position 0 finds a match only at the start.
    const std::string& name = object.name();
    return name.find("Camera") == std::string::npos && name.rfind("Canvas", 0) != 0;
}

// Takes in the positions of an object and of everything below it, in world coordinates. Only the
// points count, not the size of what stands there, which is what the room's margin allows for. An
// object that does not stand in the room is skipped along with its children.
void addExtent(const engine::Transform& at, Extent& extent) {
    if (!standsInRoom(at.gameObject())) return;
    extent.add(at.position());
    for (size_t i = 0; i < at.childCount(); ++i)
        addExtent(*at.child(i), extent);
}

// The floor of a room on the ground: over its content, with a margin all round.
RoomFloor floorOf(const GameObject& room) {
    // The room's own position counts as well, so a room without children still gets a floor of 3
    // by 3. Content from x -2 to 3 gives a floor from -3.5 to 4.5.
    Extent extent;
    addExtent(room.transform(), extent);
    return {extent.minX - kRoomMargin, extent.maxX + kRoomMargin, extent.minZ - kRoomMargin,
            extent.maxZ + kRoomMargin};
}

// A room's floor and its walls (in house coordinates).
void dressRoom(GameObject& room, const RoomFloor& floor, const std::vector<RoomWall>& walls,
               Color floorColor, Color wallColor, const Materials& materials) {
    // The floor and walls come in house coordinates but the mesh sits on the room object, so the
    // room's position is taken off again. Only the position is undone, so this holds for rooms
    // that are neither turned nor scaled. A floor from -3.5 to 4.5 in a room at x 2 is centred at
    // 0.5 - 2 = -1.5.
    const Vec3 origin = room.transform().position();
    const float width = floor.maxX - floor.minX, depth = floor.maxZ - floor.minZ;
    const float midX = (floor.minX + floor.maxX) / 2 - origin.x;
    const float midZ = (floor.minZ + floor.maxZ) / 2 - origin.z;
    const float floorY = kGround + kRoomFloor / 2 - origin.y;
    Look look;
    look.box({width, kRoomFloor, depth}, {midX, floorY, midZ}, floorColor);
    for (const RoomWall& wall : walls) {
        const float length = wall.to - wall.from, middle = (wall.from + wall.to) / 2;
        // For a wall along x, from and to are x values and `at` is its z. For the other direction
        // the two swap roles, and so do the box's length and thickness.
        if (wall.alongX)
            look.box({length, wall.height, kWallThickness},
                     {middle - origin.x, wall.height / 2, wall.at - origin.z}, wallColor);
        else
            look.box({kWallThickness, wall.height, length},
                     {wall.at - origin.x, wall.height / 2, middle - origin.z}, wallColor);
    }
    materials.attach(look, room);
}

bool isRoom(const GameObject& object) {
    // Rooms are recognised by name: a prefix Room_ or exactly Outside. A new room object under
    // another name would get neither floor nor walls.
    const std::string& name = object.name();
    return name.rfind("Room_", 0) == 0 || name == "Outside";
}

}  // namespace

// Dresses a whole house, with `number` choosing the colours of the ground and walls. It is meant
// to run once per house, since each run adds mesh components to the objects and another Sun under
// the house.
void dressHouse(GameObject& house, int number) {
    const Materials materials;
    const HouseTheme theme = houseTheme(number);
    if (engine::Transform* floor = house.transform().find("Floor")) {
        auto* box = floor->gameObject().getComponent<engine::BoxCollider>();
        // With no collider a flat default is used. The box is lowered by half its thickness so
        // that its upper face is at kGround whatever that thickness: at 0.1 the centre comes to
        // 0.05 - 0.05 = 0.
        Vec3 size = box ? box->size : Vec3{70, 0.1f, 70};
        Look ground;
        ground.box(size, {0, kGround - size.y / 2, 0}, theme.ground);
        materials.attach(ground, floor->gameObject());
    }
    std::vector<GameObject*> rooms;
    std::vector<RoomFloor> floors;
    // Only direct children of the house are looked at. rooms and floors are filled side by side,
    // so the same index means the same room in both.
    for (size_t i = 0; i < house.transform().childCount(); ++i) {
        GameObject& child = house.transform().child(i)->gameObject();
        if (!isRoom(child)) continue;
        rooms.push_back(&child);
        floors.push_back(floorOf(child));
    }
    // Called after the loop because it needs the floors of all the rooms together. walls[i] is
    // then used as the walls of rooms[i], so the order must not change in between.
    const auto walls = roomWalls(floors, kWallHeight, kSkirtHeight);
    for (size_t i = 0; i < rooms.size(); ++i)
        dressRoom(*rooms[i], floors[i], walls[i], roomFloorColor(i), theme.wall, materials);
    for (GamePropBase* prop : house.getComponentsInChildren<GamePropBase>(true))
        dressProp(*prop, materials);
    // dressProp gives a task area no more than a rug, or the kitchen, so the chairs are added here
    // at the seat anchors, one chair style per kind of anchor.
    dressSeats<TaskGroupteamAnchor_Training>(
        house, materials, [](Look& look) { gamingChair(look, palette::cushion); });
    auto officeChair = [](Look& look) { chair(look, palette::fabric, palette::metal); };
    dressSeats<TaskGroupteamAnchor_Iniciative>(house, materials, officeChair);
    dressSeats<TaskGroupteamAnchor_Hype>(house, materials, officeChair);
    dressSeats<TaskGroupteamAnchor_Scouting>(house, materials, officeChair);
    dressSeats<TaskNightAnchor_Eat>(
        house, materials, [](Look& look) { chair(look, palette::wood, palette::darkWood); });
    // The rest area's seats are cushions on the floor.
    dressSeats<TaskGroupteamAnchor_Rest>(house, materials, [](Look& look) {
        look.box({0.6f, 0.14f, 0.6f}, {0, 0.07f, 0}, palette::cushion)
            .box({0.5f, 0.02f, 0.5f}, {0, 0.15f, 0}, mix(palette::cushion, palette::linen, 0.3f));
    });

    // Created under the house so that the light belongs to it and turns with it; the rotation set
    // below is relative to the house.
    GameObject* sun = GameObject::create("Sun");
    sun->transform().setParent(&house.transform(), false);
    sun->transform().localRotation = Quat::euler(55, -35, 0);
    sun->addComponent<engine::Light>()->intensity = 0.9f;
}

// Dresses one structure model by looking up its parts by path. `station` holds what is there
// whenever the working model is shown, and `running` what shines only during a task, so the two go
// on separate objects.
void dressStructureModel(GameObject& model, const std::string& kind, int level) {
    const Materials materials;
    // Clamped once for all the helpers. Those that clamp again do no harm, but sleepStation's test
    // for level 1 depends on it.
    level = std::clamp(level, 1, 6);
    Look station, running;
    if (kind == "computers")
        computerStation(station, running, level);
    else if (kind == "sleep")
        sleepStation(station, level);
    else if (kind == "rest")
        restStation(station, running, level);
    else
        longDeskStation(station, running, kind, level);  // hype, scouting, initiative
    // A path that the model does not have is passed over without a word, so a model may lack any
    // of the parts dressed below.
    auto dress = [&](const char* path, Look& look) {
        if (engine::Transform* at = model.transform().find(path))
            materials.attach(look, at->gameObject());
    };
    // A sleeping bedroom shows a lamp's glow on each night table.
    if (kind == "sleep")
        running.glowCylinder({0.3f, 0.02f, 0.3f}, {0, 0.56f, 0.62f}, palette::lamp);
    dress("Working/Station", station);
    // The effects of the broken, repairing and level-up parts are the same for all kinds and
    // levels. Each goes on an object of its own, apart from the working furniture.
    Look smoke, tools, sparkles;
    smoke.sphere({0.6f, 0.5f, 0.6f}, {0, 1.4f, 0}, palette::smoke);
    tools.box({0.5f, 0.2f, 0.25f}, {0.3f, 0.1f, 0.6f}, palette::tools);
    sparkles.sphere({0.35f, 0.35f, 0.35f}, {0, 1.6f, 0}, palette::sparkle);
    dress("Working/Task_Running", running);
    dress("Broken/Broken_Smoke", smoke);
    dress("Repairing/Repair_Tools", tools);
    dress("LevelUp/LevelUp_Sparkles", sparkles);
}

}  // namespace house
