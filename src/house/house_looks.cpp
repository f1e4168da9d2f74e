/*
 * Gives a house and its structure models their visible shapes, built in code from coloured boxes,
 * cylinders and spheres. dressHouse works on a finished object tree: it covers the ground,
 * measures and walls each room, furnishes the props and seats, then adds a sun.
 * dressStructureModel does the same for one station and its state effects. Both collect solids in
 * a Look, whose attachTo merges them into one mesh on an existing object. Sizes are in the
 * object's own space with the floor at y = 0, and the objects dressed in one call share one
 * material.
 */
#include "house/house_looks.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "house/action_anchors.h"
#include "house/plain_props.h"
#include "house/service_areas.h"
#include "house/task_areas.h"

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
// Thickness of a room's floor slab. It lies on the ground, so its top is at 0.05 + 0.02 = 0.07.
constexpr float kRoomFloor = 0.02f;
constexpr float kWallHeight = 2.4f;
constexpr float kSkirtHeight = 0.35f;
constexpr float kWallThickness = 0.12f;
// Rooms are measured by the positions of their objects, not by their sizes; this margin leaves
// space for the furniture around the outermost ones.
constexpr float kRoomMargin = 1.5f;

namespace palette {
constexpr Color wood{0.58f, 0.4f, 0.24f};
constexpr Color darkWood{0.38f, 0.25f, 0.16f};
constexpr Color metal{0.3f, 0.31f, 0.35f};
constexpr Color screen{0.12f, 0.16f, 0.24f};
constexpr Color glow{0.35f, 0.85f, 0.95f};
constexpr Color fabric{0.28f, 0.4f, 0.68f};
constexpr Color cushion{0.82f, 0.36f, 0.3f};
constexpr Color linen{0.94f, 0.94f, 0.9f};
constexpr Color paper{0.97f, 0.97f, 0.95f};
constexpr Color smoke{0.25f, 0.25f, 0.25f};
constexpr Color tools{0.95f, 0.65f, 0.1f};
constexpr Color sparkle{1.0f, 0.9f, 0.3f};
// Room floors, picked in room order.
constexpr Color floors[] = {{0.72f, 0.62f, 0.48f}, {0.62f, 0.66f, 0.72f}, {0.74f, 0.56f, 0.52f},
                            {0.56f, 0.68f, 0.58f}, {0.7f, 0.68f, 0.56f},  {0.6f, 0.56f, 0.7f}};
}  // namespace palette

// What sets one house apart from the next: its ground and its walls.
struct HouseTheme {
    Color ground, wall;
};
// House numbers start at 1 and are clamped to the table: 0 gives the garage, 9 gives the last
// theme. A theme added at the end is picked up without changing the code below.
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
// the holders and areas keep the children they had).
class Look {
  public:
    // The shape calls take a full size and the position of the solid's centre, so a box of height
    // h stands on the floor when its y is h / 2. Each returns the Look itself so that calls can be
    // chained.
    Look& box(Vec3 size, Vec3 at, Color color) {
        builder_.add({PrimitiveShape::Box, size}, at, Quat::identity(), color);
        return *this;
    }
    Look& cylinder(Vec3 size, Vec3 at, Color color) {
        builder_.add({PrimitiveShape::Cylinder, size, 12}, at, Quat::identity(), color);
        return *this;
    }
    Look& sphere(Vec3 size, Vec3 at, Color color) {
        builder_.add({PrimitiveShape::Sphere, size, 10}, at, Quat::identity(), color);
        return *this;
    }
    // An empty Look adds nothing, which keeps objects without furniture free of an empty mesh.
    // Otherwise it adds a filter and a renderer on each call, so gather all solids of an object
    // first and attach once.
    void attachTo(GameObject& object, const std::shared_ptr<engine::Material>& material) {
        if (builder_.vertexCount() == 0) return;
        object.addComponent<engine::MeshFilter>()->mesh = builder_.build(object.name());
        object.addComponent<engine::MeshRenderer>()->materials = {material};
    }

  private:
    engine::MeshBuilder builder_;
};

// A plain lit material: the vertex colours give every solid its colour.
std::shared_ptr<engine::Material> houseMaterial() {
    // The caller makes one per dressing call and passes it on, so a change to that material shows
    // on everything dressed with it.
    return std::make_shared<engine::Material>("House");
}

// Furniture pieces, built on the floor at the object's origin (y up, the seat side +z).
Look& desk(Look& look, float width) {
    // The top spans y 0.71 to 0.77. monitor() relies on that height, so the two must be changed
    // together.
    look.box({width, 0.06f, 0.7f}, {0, 0.74f, 0}, palette::wood);
    // The legs are set in by 0.05 to stay under the top: a 1.2 wide desk has them at x = -0.55 and
    // 0.55. They reach y 0.72, slightly into the top, so no gap shows.
    for (float x : {-width / 2 + 0.05f, width / 2 - 0.05f})
        look.box({0.06f, 0.72f, 0.6f}, {x, 0.36f, 0}, palette::darkWood);
    return look;
}
// Meant for an object that also has a desk: the stand starts at y 0.74, inside the desk top, and
// runs up behind the screen. The negative z puts it on the side away from the seat.
Look& monitor(Look& look, float x) {
    look.box({0.55f, 0.34f, 0.04f}, {x, 1.02f, -0.2f}, palette::screen);
    return look.box({0.06f, 0.2f, 0.06f}, {x, 0.84f, -0.22f}, palette::metal);
}
Look& stool(Look& look) {
    // The seat spans y 0.43 to 0.49 and the leg ends at 0.44, so the two overlap slightly.
    look.cylinder({0.42f, 0.06f, 0.42f}, {0, 0.46f, 0}, palette::cushion);
    return look.cylinder({0.06f, 0.44f, 0.06f}, {0, 0.22f, 0}, palette::metal);
}
Look& sofa(Look& look, float width, Color color) {
    look.box({width, 0.42f, 0.8f}, {0, 0.21f, 0}, color);
    // The back rest starts at y 0.42, where the seat block ends, and is flush with the block's
    // rear edge at z = -0.4.
    return look.box({width, 0.5f, 0.2f}, {0, 0.67f, -0.3f}, color);
}
// Only x and z of the size count; the thickness is fixed at 0.02, so callers pass 0 for y.
Look& rug(Look& look, Vec3 size, Color color) {
    return look.box({size.x, 0.02f, size.z}, {0, 0.01f, 0}, color);
}
Look& board(Look& look, float width, Color face) {
    look.box({width, 1.0f, 0.06f}, {0, 1.4f, 0}, face);
    // The posts are centred on the face's side edges and end level with its top at y 1.9.
    for (float x : {-width / 2, width / 2})
        look.box({0.05f, 1.9f, 0.05f}, {x, 0.95f, 0}, palette::metal);
    return look;
}

// Colours repeat when there are more rooms than entries: with six entries, index 6 gets the first
// colour again.
Color roomFloorColor(size_t index) {
    constexpr size_t count = sizeof(palette::floors) / sizeof(palette::floors[0]);
    return palette::floors[index % count];
}

// The tint of a task area's rug.
Color taskColor(const GamePropBase& prop) {
    // The first matching type wins, and a task group not listed here gets the last colour. Dinner
    // areas do not come this far, because dressProp gives them a table instead of a rug.
    if (dynamic_cast<const CEOTaskGroup_Training*>(&prop)) return {0.3f, 0.5f, 0.85f};
    if (dynamic_cast<const CEOTaskGroup_Iniciative*>(&prop)) return {0.55f, 0.4f, 0.8f};
    if (dynamic_cast<const CEOTaskGroup_Hype*>(&prop)) return {0.9f, 0.45f, 0.6f};
    if (dynamic_cast<const CEOTaskGroup_Rest*>(&prop)) return {0.45f, 0.75f, 0.5f};
    if (dynamic_cast<const CEOTaskGroup_Scouting*>(&prop)) return {0.9f, 0.7f, 0.3f};
    if (dynamic_cast<const CEOTaskGroup_NightSleep*>(&prop)) return {0.35f, 0.35f, 0.6f};
    return {0.7f, 0.55f, 0.4f};
}

Color relaxColor(CEOMemberRelaxType type) {
    // Indexed by the numeric value of CEOMemberRelaxType, so the entries must stay in the order of
    // that enum.
    static const Color colors[] = {{0.95f, 0.8f, 0.85f}, {0.5f, 0.6f, 0.75f}, {0.8f, 0.3f, 0.25f},
                                   {0.3f, 0.3f, 0.4f},   {0.5f, 0.8f, 0.6f},  {0.6f, 0.2f, 0.2f},
                                   {0.9f, 0.6f, 0.2f}};
    // As an unsigned index a negative value becomes very large, so the single bound check below
    // covers both ends of the table.
    auto index = static_cast<size_t>(type);
    return index < std::size(colors) ? colors[index] : palette::fabric;
}

// The furniture of one prop, chosen by its kind; a prop of no known kind is a box of its click
// box's size.
void dressProp(GamePropBase& prop, const std::shared_ptr<engine::Material>& material) {
    // The casts are tried from top to bottom and the first match decides, so a derived kind has to
    // be tested before its base.
    Look look;
    // Tested ahead of the general task group, so that a dinner area gets its table even when it is
    // a CEOTaskGroup_Base as well.
    if (dynamic_cast<CEOTaskGroup_NightEat*>(&prop)) {
        // The places run along +x from the area; the table stands behind them.
        look.box({5.4f, 0.06f, 1.0f}, {2, 0.74f, -0.8f}, palette::wood)
            .box({5.0f, 0.7f, 0.1f}, {2, 0.37f, -0.8f}, palette::darkWood);
    } else if (dynamic_cast<CEOTaskGroup_Base*>(&prop)) {
        rug(look, {5.6f, 0, 3.6f}, taskColor(prop));
    } else if (dynamic_cast<GamePropBed_CEO*>(&prop)) {
        look.box({0.95f, 0.35f, 1.95f}, {0, 0.18f, 0}, palette::darkWood)
            .box({0.9f, 0.12f, 1.5f}, {0, 0.41f, 0.2f}, palette::fabric)
            .box({0.6f, 0.12f, 0.35f}, {0, 0.41f, -0.7f}, palette::linen);
    } else if (dynamic_cast<GamePropPC_CEO*>(&prop) || dynamic_cast<GamePropDeskInicial*>(&prop) ||
               dynamic_cast<GamePropComputer_Base*>(&prop)) {
        // desk() returns the same Look, so desk and screen end up in one mesh.
        monitor(desk(look, 1.2f), 0);
    } else if (dynamic_cast<GamePropTable_Base*>(&prop)) {
        desk(look, 1.6f).box({0.35f, 0.25f, 0.02f}, {0.3f, 0.78f, 0}, palette::paper);
    } else if (dynamic_cast<GamePropDoor*>(&prop) || dynamic_cast<GamePropDoorStudy*>(&prop)) {
        look.box({1.0f, 2.1f, 0.08f}, {0, 1.05f, 0}, palette::darkWood)
            .sphere({0.08f, 0.08f, 0.08f}, {0.38f, 1.0f, 0.06f}, palette::metal);
    } else if (dynamic_cast<GamePropStore*>(&prop)) {
        look.box({1.6f, 1.8f, 0.45f}, {0, 0.9f, 0}, palette::wood);
        for (float y : {0.5f, 1.0f, 1.5f})
            look.box({1.5f, 0.04f, 0.5f}, {0, y, 0.02f}, palette::darkWood);
    } else if (dynamic_cast<GamePropWardrove*>(&prop)) {
        look.box({1.2f, 2.0f, 0.6f}, {0, 1.0f, 0}, palette::linen)
            .box({0.02f, 1.9f, 0.02f}, {0, 1.0f, 0.31f}, palette::metal);
    } else if (dynamic_cast<GamePropPairings*>(&prop)) {
        board(look, 1.5f, palette::paper);
    } else if (dynamic_cast<GamePropActivities*>(&prop)) {
        board(look, 1.2f, {0.7f, 0.5f, 0.3f});
    } else if (dynamic_cast<GamePropIdleArea_CEO*>(&prop)) {
        sofa(look, 5.0f, palette::fabric);
    } else if (dynamic_cast<GamePropIndividualRestArea_CEO*>(&prop)) {
        // Five cushions in a row at x = -2 to 2, each 0.5 high and centred at 0.25 so that it
        // rests on the floor.
        for (int i = 0; i < 5; ++i)
            look.sphere({0.7f, 0.5f, 0.7f}, {static_cast<float>(i) - 2, 0.25f, 1},
                        palette::cushion);
    } else if (dynamic_cast<GamePropPartyArea_CEO*>(&prop)) {
        // The table top ends at y 0.925 and the ball's lowest point is 1.08 - 0.15 = 0.93, so the
        // ball sits on the table.
        look.cylinder({1.4f, 0.05f, 1.4f}, {0, 0.9f, 0}, palette::wood)
            .cylinder({0.1f, 0.88f, 0.1f}, {0, 0.44f, 0}, palette::metal)
            .sphere({0.3f, 0.3f, 0.3f}, {0, 1.08f, 0}, {0.9f, 0.3f, 0.6f});
    } else if (dynamic_cast<GamePropMettingOffice_CEO*>(&prop)) {
        desk(look, 2.2f);
    } else if (dynamic_cast<GamePropIndividualSpeech_CEO*>(&prop)) {
        look.cylinder({0.7f, 0.04f, 0.7f}, {0, 0.55f, 0}, palette::wood)
            .cylinder({0.08f, 0.53f, 0.08f}, {0, 0.27f, 0}, palette::metal);
    } else if (dynamic_cast<GamePropTeamBuildingArea_CEO*>(&prop)) {
        look.box({1.6f, 0.9f, 0.08f}, {-2, 1.2f, -1}, palette::screen)
            .box({1.2f, 0.5f, 0.4f}, {-2, 0.25f, -1}, palette::darkWood)
            .box({1.0f, 0.45f, 1.0f}, {2, 0.23f, 0}, palette::wood);
    } else if (auto* relax = dynamic_cast<GamePropRelaxArea_CEO*>(&prop)) {
        // The rug and the piece beside it share the colour of the area type, which tells the relax
        // areas apart.
        rug(look, {2.6f, 0, 2.6f}, relaxColor(relax->areaType))
            .box({0.5f, 0.7f, 0.5f}, {2, 0.35f, -0.8f}, relaxColor(relax->areaType));
    } else if (dynamic_cast<GamePropWaitingOutsideArea_CEO*>(&prop)) {
        // The bench is centred at x = 1 and runs from -0.7 to 2.7; its legs at -0.5 and 2.5 stand
        // 0.2 in from the ends.
        look.box({3.4f, 0.08f, 0.5f}, {1, 0.45f, 0}, palette::wood);
        for (float x : {-0.5f, 2.5f})
            look.box({0.1f, 0.42f, 0.4f}, {x, 0.21f, 0}, palette::metal);
    } else if (dynamic_cast<GamePropStaffLiveArea_CEO*>(&prop)) {
        look.cylinder({0.9f, 0.45f, 0.9f}, {0, 0.23f, 0.8f}, palette::wood);
    } else if (dynamic_cast<GamePropDiscussionArea_CEO*>(&prop) ||
               dynamic_cast<GamePropDisobeingArea_CEO*>(&prop)) {
        rug(look, {3.0f, 0, 2.0f}, {0.75f, 0.7f, 0.55f});
    } else {
        // Only the collider's size is used, not its centre. The box is raised by half its height
        // to stand on the floor, and a prop without a collider gets a cube of side 1.
        auto* box = prop.gameObject().getComponent<engine::BoxCollider>();
        Vec3 size = box ? box->size : Vec3::one();
        look.box(size, {0, size.y / 2, 0}, palette::wood);
    }
    look.attachTo(prop.gameObject(), material);
}

// A stool at every seat of a day task and every place at the dinner table.
template <class Seat>
void dressSeats(GameObject& house, const std::shared_ptr<engine::Material>& material) {
    // Each seat gets a mesh of its own on its own object, so the stool follows the seat if that
    // moves.
    for (Seat* seat : house.getComponentsInChildren<Seat>(true)) {
        Look look;
        stool(look).attachTo(seat->gameObject(), material);
    }
}

// Where a room's content lies on the ground: the corners of the box around it.
struct Extent {
    // Starts inside out so that the first point sets all four sides. Until a point is added, each
    // minimum is above its maximum and the extent has no usable size.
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
    const std::string& name = object.name();
    // "Camera" is matched anywhere in the name, "Canvas" only at its start: "MainCamera" and
    // "Canvas_Name" are left out, while "BigCanvas" counts.
    return name.find("Camera") == std::string::npos && name.rfind("Canvas", 0) != 0;
}

void addExtent(const engine::Transform& at, Extent& extent) {
    // Returning here skips the whole branch, so children of a camera place or label do not widen
    // the room either.
    if (!standsInRoom(at.gameObject())) return;
    extent.add(at.position());
    for (size_t i = 0; i < at.childCount(); ++i)
        addExtent(*at.child(i), extent);
}

// A floor over the room's content with a wall along the back and the left, and a low skirt
// along the right and the front (open in its middle), so the camera sees in.
void dressRoom(GameObject& room, Color floorColor, Color wall,
               const std::shared_ptr<engine::Material>& material) {
    Extent extent;
    // The walk begins with the room's own position, so a room without children still gets a floor:
    // one point plus 1.5 on each side makes 3 by 3.
    addExtent(room.transform(), extent);
    const Vec3 origin = room.transform().position();
    // The solids are placed relative to the room, so its position is taken off the measured
    // corners. With content from x = -2 to 4 and the room at 1, the floor runs from -4.5 to 4.5
    // and is 9 wide. Only the position is taken off, so this fits rooms that are neither turned
    // nor scaled.
    const float minX = extent.minX - kRoomMargin - origin.x;
    const float maxX = extent.maxX + kRoomMargin - origin.x;
    const float minZ = extent.minZ - kRoomMargin - origin.z;
    const float maxZ = extent.maxZ + kRoomMargin - origin.z;
    const float width = maxX - minX, depth = maxZ - minZ;
    const float midX = (minX + maxX) / 2, midZ = (minZ + maxZ) / 2;
    // Centre of the slab: half its thickness above the ground's top, which avoids two surfaces at
    // the same height.
    const float floorY = kGround + kRoomFloor / 2 - origin.y;
    Look look;
    look.box({width, kRoomFloor, depth}, {midX, floorY, midZ}, floorColor)
        .box({width, kWallHeight, kWallThickness}, {midX, kWallHeight / 2, maxZ}, wall)
        .box({kWallThickness, kWallHeight, depth}, {minX, kWallHeight / 2, midZ}, wall)
        .box({kWallThickness, kSkirtHeight, depth}, {maxX, kSkirtHeight / 2, midZ}, wall);
    // The opening is at most 1.6 wide and never more than a third of the front, so narrow rooms
    // keep a skirt on both sides. A width of 9 leaves two pieces of 3.7; a width of 3 gives an
    // opening of 1 and two pieces of 1.
    const float doorway = std::min(1.6f, width / 3);
    const float side = (width - doorway) / 2;
    look.box({side, kSkirtHeight, kWallThickness}, {minX + side / 2, kSkirtHeight / 2, minZ}, wall)
        .box({side, kSkirtHeight, kWallThickness}, {maxX - side / 2, kSkirtHeight / 2, minZ}, wall);
    look.attachTo(room, material);
}

// The name decides: any name starting with "Room_", or exactly "Outside". Only direct children of
// the house are tested, so a room nested deeper gets no floor or walls.
bool isRoom(const GameObject& object) {
    const std::string& name = object.name();
    return name.rfind("Room_", 0) == 0 || name == "Outside";
}

}  // namespace

// Call it once per house, after its rooms, props and seats exist: later objects stay bare, and
// every call creates another "Sun".
void dressHouse(GameObject& house, int number) {
    auto material = houseMaterial();
    const HouseTheme theme = houseTheme(number);
    if (engine::Transform* floor = house.transform().find("Floor")) {
        auto* box = floor->gameObject().getComponent<engine::BoxCollider>();
        Vec3 size = box ? box->size : Vec3{70, 0.1f, 70};
        Look ground;
        // The box hangs down from the ground's top: with the default thickness of 0.1 its centre
        // is at 0.05 - 0.05 = 0. A house without a "Floor" child skips this step and is still
        // dressed otherwise.
        ground.box(size, {0, kGround - size.y / 2, 0}, theme.ground);
        ground.attachTo(floor->gameObject(), material);
    }
    // Counts rooms only, so other children between them do not shift the floor colours.
    size_t roomIndex = 0;
    for (size_t i = 0; i < house.transform().childCount(); ++i) {
        GameObject& child = house.transform().child(i)->gameObject();
        if (isRoom(child)) dressRoom(child, roomFloorColor(roomIndex++), theme.wall, material);
    }
    for (GamePropBase* prop : house.getComponentsInChildren<GamePropBase>(true))
        dressProp(*prop, material);
    // Seat types are listed one by one; a new type stays without a stool until it gets a line
    // here.
    dressSeats<TaskGroupteamAnchor_Training>(house, material);
    dressSeats<TaskGroupteamAnchor_Iniciative>(house, material);
    dressSeats<TaskGroupteamAnchor_Hype>(house, material);
    dressSeats<TaskGroupteamAnchor_Scouting>(house, material);
    dressSeats<TaskNightAnchor_Eat>(house, material);
    // The rest area's seats are cushions on the floor.
    for (auto* seat : house.getComponentsInChildren<TaskGroupteamAnchor_Rest>(true)) {
        Look look;
        look.cylinder({0.6f, 0.16f, 0.6f}, {0, 0.08f, 0}, palette::cushion)
            .attachTo(seat->gameObject(), material);
    }

    GameObject* sun = GameObject::create("Sun");
    sun->transform().setParent(&house.transform(), false);
    sun->transform().localRotation = Quat::euler(55, -35, 0);
    sun->addComponent<engine::Light>()->intensity = 0.9f;
}

// The kind is compared by exact text, and anything unlisted gets the long desk with screens. Looks
// are attached to the model's state objects, but none of these is switched on or off here.
void dressStructureModel(GameObject& model, const std::string& kind, int level) {
    auto material = houseMaterial();
    // A higher level is a lighter, wider station.
    const float grow = 1.0f + 0.05f * static_cast<float>(std::clamp(level, 1, 6) - 1);
    // Only widths follow the level: level 1 gives a factor of 1.0, level 3 gives 1.1, and 6 or
    // more gives 1.25. The "sleep" station has one size for all levels.
    Look station;
    if (kind == "computers") {
        monitor(desk(station, 0.9f * grow), 0);
    } else if (kind == "sleep") {
        station.box({0.8f, 0.6f, 0.5f}, {0, 0.3f, 0}, palette::darkWood)
            .sphere({0.25f, 0.25f, 0.25f}, {0, 0.72f, 0}, palette::sparkle);
    } else if (kind == "rest") {
        sofa(station, 5.0f * grow, {0.45f, 0.65f, 0.5f});
    } else if (kind == "initiative") {
        board(desk(station, 4.6f * grow), 2.4f, palette::paper);
    } else {  // hype, scouting: a long desk with screens
        desk(station, 4.6f * grow);
        // Screens at x = -2 to 2 reach 2.275 to each side, just inside the level 1 desk, whose
        // half width is 2.3.
        for (int i = 0; i < 5; ++i)
            monitor(station, static_cast<float>(i) - 2);
    }
    // A path that the model does not have is skipped, so a model may lack some of the states.
    auto dress = [&](const char* path, Look& look) {
        if (engine::Transform* at = model.transform().find(path))
            look.attachTo(at->gameObject(), material);
    };
    dress("Working/Station", station);
    Look running, smoke, tools, sparkles;
    // Slightly smaller than the screen of a monitor at x = 0 and just in front of it: its rear
    // face is at z = -0.18, where the screen's front is.
    running.box({0.5f, 0.3f, 0.02f}, {0, 1.02f, -0.17f}, palette::glow);
    smoke.sphere({0.6f, 0.5f, 0.6f}, {0, 1.4f, 0}, palette::smoke);
    tools.box({0.5f, 0.2f, 0.25f}, {0.3f, 0.1f, 0.6f}, palette::tools);
    sparkles.sphere({0.35f, 0.35f, 0.35f}, {0, 1.6f, 0}, palette::sparkle);
    dress("Working/Task_Running", running);
    dress("Broken/Broken_Smoke", smoke);
    dress("Repairing/Repair_Tools", tools);
    dress("LevelUp/LevelUp_Sparkles", sparkles);
}

}  // namespace house
