#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "club/house/house_scenes.h"
#include "club/house/plain_props.h"
#include "club/house/service_areas.h"
#include "club/house/task_areas.h"
#include "engine/core/resets.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "first_house_fixture.h"
#include "support/headless_drawing.h"
#include "view/lighting/light_map_switcher.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;

// The house built in the scene of the house numbered `number`.
GameObject* houseRoot(int number = 1) {
    return GameObject::find("House_" + std::to_string(number));
}

bool onFloor(const engine::Bounds& floor, const engine::Vec3& at) {
    return at.x >= floor.min().x && at.x <= floor.max().x && at.z >= floor.min().z &&
           at.z <= floor.max().z;
}

// Whether two rooms share floor, beyond walls that merely stand back to back.
bool overlapOnTheGround(const engine::Bounds& a, const engine::Bounds& b) {
    constexpr float kWalls = 0.15f;
    const float x = std::min(a.max().x, b.max().x) - std::max(a.min().x, b.min().x);
    const float z = std::min(a.max().z, b.max().z) - std::max(a.min().z, b.min().z);
    return x > kWalls && z > kWalls;
}

// How many of the five seats of each area of that kind have a look of their own.
template <class Area>
int drawnSeats(const GameObject& house) {
    int drawn = 0;
    for (Area* area : house.getComponentsInChildren<Area>(true))
        for (int i = 0; i < 5; ++i)
            drawn += area->GetSeat(i)->gameObject().template getComponent<MeshRenderer>() ? 1 : 0;
    return drawn;
}

// Every room of every house has a floor under all it holds and walls around it, apart from the
// other rooms, so no wall cuts furniture; every prop is drawn where its click box is, within its
// room, and every seat of a day task and of the dinner table has a stool under it.
TEST(HouseLooksTest, RoomsHaveFloorsAndWallsAndEveryPropAndSeatIsDrawnInPlace) {
    int number = 0;
    for (const std::string& scene : house::houseSceneNames()) {
        SCOPED_TRACE(scene);
        ++number;
        engine::resetAll();
        engine::Runtime::get().registerScene(
            scene, [scene](engine::Scene&) { house::buildHouseContent(scene); });
        engine::Runtime::get().loadScene(scene);
        engine::Runtime::get().frame();
        GameObject* house = houseRoot(number);
        ASSERT_NE(house, nullptr);
        EXPECT_EQ(house->getComponentsInChildren<engine::Light>().size(), 1u);

        std::vector<std::pair<std::string, engine::Bounds>> rooms;
        for (size_t i = 0; i < house->transform().childCount(); ++i) {
            GameObject& room = house->transform().child(i)->gameObject();
            if (room.name().rfind("Room_", 0) != 0 && room.name() != "Outside") continue;
            SCOPED_TRACE(room.name());
            auto* look = room.getComponent<MeshRenderer>();
            ASSERT_NE(look, nullptr);
            const engine::Bounds bounds = look->worldBounds();
            for (const auto& [other, otherBounds] : rooms)
                EXPECT_FALSE(overlapOnTheGround(bounds, otherBounds)) << "a wall cuts " << other;
            rooms.emplace_back(room.name(), bounds);
            EXPECT_GT(bounds.max().y, 2.0f) << "a wall stands higher than a person";
            for (auto* prop : room.getComponentsInChildren<house::GamePropBase>(true)) {
                EXPECT_TRUE(onFloor(bounds, prop->transform().position()))
                    << prop->gameObject().name();
                if (auto* drawn = prop->gameObject().getComponent<MeshRenderer>()) {
                    EXPECT_TRUE(onFloor(bounds, drawn->worldBounds().min()) &&
                                onFloor(bounds, drawn->worldBounds().max()))
                        << prop->gameObject().name() << " stands within its walls";
                }
            }
            for (auto* seat : room.getComponentsInChildren<house::ActionAnchorBase>(true))
                EXPECT_TRUE(onFloor(bounds, seat->transform().position()))
                    << seat->gameObject().name();
        }
        EXPECT_GE(rooms.size(), 12u);

        auto props = house->getComponentsInChildren<house::GamePropBase>(true);
        EXPECT_GE(props.size(), 30u);
        for (house::GamePropBase* prop : props) {
            SCOPED_TRACE(prop->gameObject().name());
            auto* look = prop->gameObject().getComponent<MeshRenderer>();
            auto* box = prop->gameObject().getComponent<engine::BoxCollider>();
            ASSERT_NE(look, nullptr);
            ASSERT_NE(box, nullptr);
            const engine::Vec3 at = prop->transform().position();
            const engine::Bounds drawn = look->worldBounds();
            EXPECT_LT((drawn.center - at).magnitude(), 3.5f) << "drawn near its click box";
            EXPECT_GE(drawn.min().y, 0.0f) << "stands on the ground";
        }

        const int stools = drawnSeats<house::CEOTaskGroup_Training>(*house) +
                           drawnSeats<house::CEOTaskGroup_Iniciative>(*house) +
                           drawnSeats<house::CEOTaskGroup_Hype>(*house) +
                           drawnSeats<house::CEOTaskGroup_Scouting>(*house) +
                           drawnSeats<house::CEOTaskGroup_Rest>(*house);
        EXPECT_EQ(stools, 25);
        auto* dinner = house->getComponentInChildren<house::CEOTaskGroup_NightEat>(true);
        ASSERT_NE(dinner, nullptr);
        for (int i = 0; i < 5; ++i)
            EXPECT_NE(dinner->GetStartPosition(i)->gameObject().getComponent<MeshRenderer>(),
                      nullptr);
    }
}

// A side of a wall: an upright face of a box of a room's look, in house coordinates.
struct WallFace {
    std::string room;
    int axis;                     // 0: the face looks along x, 2: along z
    float plane;                  // its x or its z
    float side;                   // the way it looks, +1 or -1
    float from, to, bottom, top;  // its extent along the other ground axis and in height
};

std::vector<WallFace> wallFaces(const GameObject& room) {
    std::vector<WallFace> faces;
    std::vector<engine::Vec3> positions, normals;
    room.getComponent<MeshRenderer>()->bake(positions, normals);
    // A room's look is boxes alone: four corners a face.
    for (size_t first = 0; first + 4 <= positions.size(); first += 4) {
        const engine::Vec3 n = normals[first];
        const int axis = std::abs(n.x) > 0.99f ? 0 : std::abs(n.z) > 0.99f ? 2 : -1;
        if (axis < 0) continue;
        WallFace face{room.name(),
                      axis,
                      axis == 0 ? positions[first].x : positions[first].z,
                      axis == 0 ? n.x : n.z,
                      1e9f,
                      -1e9f,
                      1e9f,
                      -1e9f};
        for (size_t i = first; i < first + 4; ++i) {
            const float along = axis == 0 ? positions[i].z : positions[i].x;
            face.from = std::min(face.from, along);
            face.to = std::max(face.to, along);
            face.bottom = std::min(face.bottom, positions[i].y);
            face.top = std::max(face.top, positions[i].y);
        }
        if (face.top - face.bottom > 0.1f) faces.push_back(face);  // a wall, not the floor's rim
    }
    return faces;
}

// Two faces on one plane, looking the same way, that share more than a sliver flicker as the
// depth test picks one or the other.
bool lieOnEachOther(const WallFace& a, const WallFace& b) {
    if (a.axis != b.axis || a.side != b.side || std::abs(a.plane - b.plane) > 1e-3f) return false;
    const float along = std::min(a.to, b.to) - std::max(a.from, b.from);
    const float up = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
    return along > 1e-3f && up > 1e-3f;
}

// Rooms that stand side by side build the wall between them once: in every house no two walls
// lie in one plane over a stretch they share, and the rooms keep their floors.
TEST(HouseLooksTest, NoTwoWallsOfAHouseLieOnEachOther) {
    int number = 0;
    for (const std::string& scene : house::houseSceneNames()) {
        SCOPED_TRACE(scene);
        ++number;
        engine::resetAll();
        engine::Runtime::get().registerScene(
            scene, [scene](engine::Scene&) { house::buildHouseContent(scene); });
        engine::Runtime::get().loadScene(scene);
        GameObject* house = houseRoot(number);
        ASSERT_NE(house, nullptr);
        std::vector<WallFace> faces;
        for (size_t i = 0; i < house->transform().childCount(); ++i) {
            GameObject& room = house->transform().child(i)->gameObject();
            if (room.name().rfind("Room_", 0) != 0 && room.name() != "Outside") continue;
            ASSERT_NE(room.getComponent<MeshRenderer>(), nullptr) << room.name();
            for (const WallFace& face : wallFaces(room))
                faces.push_back(face);
        }
        ASSERT_GT(faces.size(), 100u);
        int clashes = 0;
        for (size_t i = 0; i < faces.size(); ++i)
            for (size_t j = i + 1; j < faces.size(); ++j)
                if (lieOnEachOther(faces[i], faces[j]) && ++clashes <= 5)
                    ADD_FAILURE() << faces[i].room << " and " << faces[j].room << " at "
                                  << (faces[i].axis == 0 ? "x " : "z ") << faces[i].plane
                                  << " from " << std::max(faces[i].from, faces[j].from) << " to "
                                  << std::min(faces[i].to, faces[j].to);
        EXPECT_EQ(clashes, 0);
    }
}

// A member sits down at his computer at its start place: a chair stands there, seat high, in
// front of the desk (the desk at the click box, the place before it).
TEST(HouseLooksTest, EveryMembersComputerHasItsChairWhereTheMemberSits) {
    engine::resetAll();
    const std::string scene = house::houseSceneNames().front();
    engine::Runtime::get().registerScene(
        scene, [scene](engine::Scene&) { house::buildHouseContent(scene); });
    engine::Runtime::get().loadScene(scene);
    GameObject* house = houseRoot();
    ASSERT_NE(house, nullptr);
    auto computers = house->getComponentsInChildren<house::GamePropPC_CEO>(true);
    ASSERT_EQ(computers.size(), 5u);
    for (house::GamePropPC_CEO* computer : computers) {
        SCOPED_TRACE(computer->gameObject().name());
        ASSERT_TRUE(computer->StartAction);
        const engine::Vec3 seat = computer->StartAction->transform().position();
        const engine::Vec3 desk = computer->transform().position();
        std::vector<engine::Vec3> positions, normals;
        computer->gameObject().getComponent<MeshRenderer>()->bake(positions, normals);
        int atTheSeat = 0, besideTheDesk = 0;
        for (const engine::Vec3& p : positions) {
            const float fromSeat = std::hypot(p.x - seat.x, p.z - seat.z);
            if (fromSeat < 0.3f && p.y > 0.45f && p.y < 0.6f) ++atTheSeat;
            if (std::abs(p.x - desk.x) > 0.65f) ++besideTheDesk;
        }
        EXPECT_GT(atTheSeat, 0) << "no seat where the member sits";
        EXPECT_EQ(besideTheDesk, 0) << "nothing stands out beside the desk";
        EXPECT_LT(std::abs(seat.x - desk.x), 0.01f);
        EXPECT_LT(seat.z, desk.z - 0.5f) << "the place is in front of the desk";
    }
}

// Each state holder of a structure model draws something of its own, the working station most.
TEST(HouseLooksTest, StructureModelsDrawTheirStationAndEachStateHolder) {
    engine::Runtime& rt = engine::Runtime::get();
    house::registerStructureModels(rt);
    for (const char* kind : {"computers", "hype", "initiative", "sleep", "rest", "scouting"}) {
        SCOPED_TRACE(kind);
        GameObject* model = rt.instantiate(std::string("House_Levels/") + kind + "_1");
        ASSERT_NE(model, nullptr);
        for (const char* part : {"Working/Station", "Working/Task_Running", "Broken/Broken_Smoke",
                                 "Repairing/Repair_Tools", "LevelUp/LevelUp_Sparkles"}) {
            engine::Transform* at = model->transform().find(part);
            ASSERT_NE(at, nullptr) << part;
            EXPECT_NE(at->gameObject().getComponent<MeshRenderer>(), nullptr) << part;
        }
        EXPECT_EQ(model->transform().find("Working")->gameObject().getComponent<MeshRenderer>(),
                  nullptr)
            << "the holders themselves stay bare";
    }
}

// Every level of a structure draws more than the one before and in other colours, so an
// upgrade shows; the screens of the gaming stations shine unlit.
TEST(HouseLooksTest, EachStructureLevelLooksDifferentFromTheOneBefore) {
    engine::Runtime& rt = engine::Runtime::get();
    house::registerStructureModels(rt);
    for (const char* kind : {"computers", "hype", "initiative", "sleep", "rest", "scouting"}) {
        SCOPED_TRACE(kind);
        size_t before = 0;
        std::set<std::tuple<float, float, float>> colorsBefore;
        for (int level = 1; level <= 6; ++level) {
            SCOPED_TRACE(level);
            GameObject* model =
                rt.instantiate(std::string("House_Levels/") + kind + "_" + std::to_string(level));
            ASSERT_NE(model, nullptr);
            engine::Transform* station = model->transform().find("Working/Station");
            ASSERT_NE(station, nullptr);
            auto* filter = station->gameObject().getComponent<engine::MeshFilter>();
            ASSERT_TRUE(filter && filter->mesh);
            std::set<std::tuple<float, float, float>> colors;
            for (const engine::Color& c : filter->mesh->colors)
                colors.insert({c.r, c.g, c.b});
            EXPECT_GT(filter->mesh->vertices.size(), before) << "more pieces than the level before";
            EXPECT_NE(colors, colorsBefore) << "colours of its own";
            before = filter->mesh->vertices.size();
            colorsBefore = colors;
            if (std::string(kind) == "computers") {
                auto* look = station->gameObject().getComponent<MeshRenderer>();
                ASSERT_NE(look, nullptr);
                ASSERT_EQ(look->materials.size(), 2u);
                EXPECT_EQ(look->materials[1]->shading, engine::ShadingModel::Unlit);
            }
            engine::destroy(model);
        }
    }
}

// The first house of a new game, drawn headless.
class HouseDrawingTest : public FirstHouseTest {
  protected:
    void SetUp() override {
        FirstHouseTest::SetUp();
        // The world alone: the day hub's pop-ups would cover it.
        ASSERT_NO_FATAL_FAILURE(drawing.attach(480, 270));
    }
    void TearDown() override {
        drawing.detach();
        FirstHouseTest::TearDown();
    }
    engine::Texture frame() { return drawing.frame(); }

    HeadlessDrawing drawing;
};

// Coarse colours (4 levels a channel) and how many pixels differ between two frames.
std::set<int> coarseColours(const engine::Texture& image) {
    std::set<int> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            engine::Rgba8 p = image.pixel(x, y);
            out.insert((p.r / 64) * 16 + (p.g / 64) * 4 + p.b / 64);
        }
    return out;
}
int differing(const engine::Texture& a, const engine::Texture& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            engine::Rgba8 p = a.pixel(x, y), q = b.pixel(x, y);
            count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
        }
    return count;
}

// The house keeps its ambient light flat at its own colour: a change from elsewhere lasts no
// longer than the frame.
TEST_F(FirstHouseTest, TheHouseHoldsItsOwnFlatAmbientLight) {
    ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
    rt().frame();
    GameObject* cycle = GameObject::find("Day_Cycle");
    ASSERT_NE(cycle, nullptr);
    auto* ambient = cycle->getComponent<view::SetAmbientLight>();
    ASSERT_NE(ambient, nullptr);
    EXPECT_EQ(engine::RenderSettings::ambientMode, engine::AmbientMode::Flat);
    engine::RenderSettings::ambientLight = {1, 0, 0, 1};
    engine::RenderSettings::ambientIntensity = 3;
    rt().frame();
    EXPECT_EQ(engine::RenderSettings::ambientLight.r, ambient->colorAmbient.r);
    EXPECT_EQ(engine::RenderSettings::ambientLight.g, ambient->colorAmbient.g);
    EXPECT_EQ(engine::RenderSettings::ambientIntensity, ambient->ambientIntensity);
}

TEST_F(HouseDrawingTest, TheFirstHouseOfANewGameShowsItsRoomsAndFurniture) {
    ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
    for (int i = 0; i < 30; ++i)
        rt().frame();

    GameObject* house = houseRoot();
    ASSERT_NE(house, nullptr);
    engine::Texture shown = frame();
    if (const char* path = std::getenv("VANTARO_HOUSE_SCREENSHOT")) {
        EXPECT_TRUE(drawing.backend->saveScreenshot(path));
    }

    auto looks = house->getComponentsInChildren<MeshRenderer>();
    EXPECT_GE(looks.size(), 100u);
    for (MeshRenderer* look : looks)
        look->setEnabled(false);
    engine::Texture bare = frame();
    const int pixels = shown.width() * shown.height();
    EXPECT_GT(differing(shown, bare), pixels / 2) << "the house fills most of the view";
    EXPECT_GE(coarseColours(shown).size(), coarseColours(bare).size() + 6)
        << "floors, walls and furniture in colours of their own";
}

}  // namespace
