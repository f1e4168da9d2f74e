/*
 * Checks that houses and structure models are built with something to draw, and that a house
 * really shows on screen. The first three tests work on the shared engine::Runtime directly: they
 * build scenes or instantiate models and inspect renderers, bounds and meshes without reading a
 * picture. The last one enters the first house through FirstHouseTest's own loading, then compares
 * a frame with the house's renderers on against one with them off.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/resets.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "first_house_fixture.h"
#include "house/house_scenes.h"
#include "house/service_areas.h"
#include "house/task_areas.h"
#include "support/headless_drawing.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;

// The house built in the scene of the house numbered `number`.
GameObject* houseRoot(int number = 1) {
    return GameObject::find("House_" + std::to_string(number));
}

// Only x and z are compared, edges included, so height plays no part. On a floor from x -2 to 3
// and z 0 to 4, the point (3, 9, 4) is inside and (3.1, 0, 1) is not.
bool onFloor(const engine::Bounds& floor, const engine::Vec3& at) {
    return at.x >= floor.min().x && at.x <= floor.max().x && at.z >= floor.min().z &&
           at.z <= floor.max().z;
}

// How many of the five seats of each area of that kind have a look of their own.
template <class Area>
int drawnSeats(const GameObject& house) {
    // The sum runs over all areas of the kind, so two fully drawn areas would give 10. The
    // renderer has to sit on the seat's own object, and each area must have five seats, as
    // GetSeat's result is used unchecked.
    int drawn = 0;
    for (Area* area : house.getComponentsInChildren<Area>(true))
        for (int i = 0; i < 5; ++i)
            drawn += area->GetSeat(i)->gameObject().template getComponent<MeshRenderer>() ? 1 : 0;
    return drawn;
}

// Every room of every house has a floor under all it holds and walls around it; every prop is
// drawn where its click box is, and every seat of a day task and of the dinner table has a
// stool under it.
TEST(HouseLooksTest, RoomsHaveFloorsAndWallsAndEveryPropAndSeatIsDrawnInPlace) {
    int number = 0;
    for (const std::string& scene : house::houseSceneNames()) {
        SCOPED_TRACE(scene);
        // Counted up before use, so the first scene name goes with House_1. The order of
        // houseSceneNames therefore has to follow the house numbers.
        ++number;
        // The test runner resets global state only before each test, so the loop does it between
        // houses. The scene is then registered anew in every round.
        engine::resetAll();
        // The builder captures the name by value and so keeps its own copy, independent of the
        // list being looped over.
        engine::Runtime::get().registerScene(
            scene, [scene](engine::Scene&) { house::buildHouseContent(scene); });
        engine::Runtime::get().loadScene(scene);
        engine::Runtime::get().frame();
        GameObject* house = houseRoot(number);
        ASSERT_NE(house, nullptr);
        EXPECT_EQ(house->getComponentsInChildren<engine::Light>().size(), 1u);

        int rooms = 0;
        for (size_t i = 0; i < house->transform().childCount(); ++i) {
            GameObject& room = house->transform().child(i)->gameObject();
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test: Room_A would count, Old_Room_A would not. Other direct children of the
            // house are skipped.
            if (room.name().rfind("Room_", 0) != 0 && room.name() != "Outside") continue;
            SCOPED_TRACE(room.name());
            ++rooms;
            auto* look = room.getComponent<MeshRenderer>();
            ASSERT_NE(look, nullptr);
            // The bounds come from the room object's own mesh. They serve both as the wall height
            // and as the floor area that props and seats must lie in.
            const engine::Bounds bounds = look->worldBounds();
            EXPECT_GT(bounds.max().y, 2.0f) << "a wall stands higher than a person";
            for (auto* prop : room.getComponentsInChildren<house::GamePropBase>(true))
                EXPECT_TRUE(onFloor(bounds, prop->transform().position()))
                    << prop->gameObject().name();
            for (auto* seat : room.getComponentsInChildren<house::ActionAnchorBase>(true))
                EXPECT_TRUE(onFloor(bounds, seat->transform().position()))
                    << seat->gameObject().name();
        }
        EXPECT_GE(rooms, 12);

        // Searched from the house this time, so props that hang under no room are checked as well.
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
            // Measured from the prop's origin to the centre of what is drawn, so half the height
            // of a prop standing on its origin already counts: one 2 units high is 1 away, well
            // within 3.5.
            EXPECT_LT((drawn.center - at).magnitude(), 3.5f) << "drawn near its click box";
            EXPECT_GE(drawn.min().y, 0.0f) << "stands on the ground";
        }

        // Five kinds with five seats each make 25. The match is exact, so one bare seat or a
        // second drawn area of a kind changes the result.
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

// Each state holder of a structure model draws something of its own, the working station most.
TEST(HouseLooksTest, StructureModelsDrawTheirStationAndEachStateHolder) {
    // The models have to be registered before instantiate can be asked for them by name, such as
    // House_Levels/sleep_1.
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
        // Starting from zero vertices and no colours, level 1 only has to draw something with at
        // least one colour. Each later level is held against the one just before it.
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
            // A set keeps each colour once, whatever the number of vertices using it, and alpha is
            // left out. One colour added, dropped or changed is enough to make two levels differ.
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
                // Gaming stations carry exactly two materials, and the second one is the unlit
                // one.
                ASSERT_EQ(look->materials.size(), 2u);
                EXPECT_EQ(look->materials[1]->shading, engine::ShadingModel::Unlit);
            }
            // The vertex count and the colours were copied out above, so nothing kept for the next
            // level refers to this model.
            engine::destroy(model);
        }
    }
}

// The first house of a new game, drawn headless.
class HouseDrawingTest : public FirstHouseTest {
  protected:
    // The game is set up first and the drawing attached to it afterwards. TearDown goes the other
    // way round.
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
            // Each channel divided by 64 gives 0 to 3, and the three are packed as base-4 digits:
            // (200, 130, 10) becomes 3 * 16 + 2 * 4 + 0 = 56. At most 64 values can come out.
            out.insert((p.r / 64) * 16 + (p.g / 64) * 4 + p.b / 64);
        }
    return out;
}
// The loops follow the size of the first image, so the second must be at least as large.
int differing(const engine::Texture& a, const engine::Texture& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            engine::Rgba8 p = a.pixel(x, y), q = b.pixel(x, y);
            // The channel differences are added up before the comparison, and its result counts as
            // 0 or 1. Grey 100 against grey 108 sums to 24 and is taken as equal, while 109 gives
            // 27 and counts.
            count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
        }
    return count;
}

TEST_F(HouseDrawingTest, TheFirstHouseOfANewGameShowsItsRoomsAndFurniture) {
    ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
    for (int i = 0; i < 30; ++i)
        rt().frame();

    GameObject* house = houseRoot();
    ASSERT_NE(house, nullptr);
    engine::Texture shown = frame();
    // A picture is written only when the variable names a path; a failed save then fails the test.
    if (const char* path = std::getenv("VANTARO_HOUSE_SCREENSHOT")) {
        EXPECT_TRUE(drawing.backend->saveScreenshot(path));
    }

    auto looks = house->getComponentsInChildren<MeshRenderer>();
    EXPECT_GE(looks.size(), 100u);
    // Switching the renderers off, and leaving the objects and the camera in place, makes the
    // house's own meshes what separates the two frames.
    for (MeshRenderer* look : looks)
        look->setEnabled(false);
    engine::Texture bare = frame();
    const int pixels = shown.width() * shown.height();
    // At 480 by 270 there are 129600 pixels, so more than 64800 have to change.
    EXPECT_GT(differing(shown, bare), pixels / 2) << "the house fills most of the view";
    // The bare view's colours are the baseline: if it shows 3 coarse colours, the furnished one
    // needs at least 9.
    EXPECT_GE(coarseColours(shown).size(), coarseColours(bare).size() + 6)
        << "floors, walls and furniture in colours of their own";
}

}  // namespace
