/*
 * Seats eight gamers at the test stadium's two rows of computers, checks where they stand and
 * which way they face, and compares the drawn picture with a stored one. SetUp() supplies what the
 * line-up needs: prefabs, animator controllers, looks, character rows and a loaded mode with a
 * player. Walking is replaced by instant arrival, so the seating settles in few frames. The
 * positions are checked before the picture, so a seating mistake is reported in numbers and not
 * just as a differing image.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "../../characters/looks_fixture.h"
#include "characters/looks_content.h"
#include "club/house/gamer_animator_controllers.h"
#include "club/house/gamer_npc_controller.h"
#include "club/house/npc_states.h"
#include "club/house/plain_props.h"
#include "club/house/spawner_content.h"
#include "club/house/spawner_fixture.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/player/player_controller_base.h"
#include "engine/world/camera.h"
#include "support/headless_drawing.h"
#include "support/reference_image.h"
#include "view/cinematics/test_stadium.h"
#include "view/cinematics/torneo_actions.h"

// The test stadium with both rows seated, against tests/ui/reference/stadium_rows.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='StadiumReferenceImage*'
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;

class PlayerMode : public core::GameMode_Base {
  public:
    // Writes the base class's m_player directly, so the test can supply a player without going
    // through the game's own way of creating one.
    void setPlayer(core::PlayerControllerBase* player) { m_player = player; }
};

class StadiumPlayer : public core::PlayerControllerBase {
  public:
    void InitPlayer(int) override {}
    void ManageEvent(const core::BaseEventPtr&) override {}
};

// Walks arrive at once, turned as asked.
class InstantWalks : public PlacingParts {
  public:
    // Places the character and runs arrived before returning, so the next step of the caller
    // starts inside this same call. The rotation is applied first, so that step already sees the
    // final facing; with no rotation given, the character keeps the one it had.
    void moveTo(house::NPCController& npc, engine::Vec3 destination, const engine::Quat* rotation,
                std::function<void()> arrived) override {
        npc.transform().setPosition(destination);
        if (rotation) npc.transform().setRotation(*rotation);
        if (arrived) arrived();
    }
};

// The looks tests' small catalogue, so that the gamers are dressed and drawn.
struct LooksCatalogue : LooksTest {
    using LooksTest::catalogue;
};

class StadiumReferenceImage : public SpawnerTest {
  protected:
    void SetUp() override {
        SpawnerTest::SetUp();
        house::registerSpawnerContent(engine::Runtime::get());
        characters::registerLooksContent(engine::Runtime::get());
        house::registerGamerAnimatorControllers();
        // Adds ids 8 to 11, the second line-up of the test. The catalogue comes from another
        // fixture that this class does not derive from; the small struct above makes it reachable
        // by name.
        load(tableSection(
                 "Character_Bio", {"id", "Name", "sex"},
                 {{"8", "Fa", "2"}, {"9", "Gus", "1"}, {"10", "Hal", "1"}, {"11", "Ivo", "2"}}) +
             LooksCatalogue::catalogue());
        standIn<house::CharacterPartsPort>(std::make_shared<InstantWalks>());
        auto* player = engine::GameObject::create("Player")->addComponent<StadiumPlayer>();
        auto* playing = makeMode<PlayerMode>();
        playing->setPlayer(player);
        playing->setGameLoaded(true);
    }
    // A failed assertion leaves the test before drawing.detach(), and the local drawing no longer
    // exists by this point, so the runtime's backend is cleared here in either case.
    void TearDown() override { engine::Runtime::get().setBackend(nullptr); }
};

TEST_F(StadiumReferenceImage, TheTwoRowsOfComputersWithTheirGamersSeated) {
    HeadlessDrawing drawing;
    // A fatal failure inside attach() would return from attach() alone; the wrapper makes it stop
    // this test as well.
    ASSERT_NO_FATAL_FAILURE(drawing.attach(kWidth, kHeight));
    view::TorneoActions* stadium = view::buildTestStadium();
    engine::GameObject* eye = engine::GameObject::create("Main Camera");
    eye->setTag("MainCamera");
    // The eye's place, its angles and the picture size all shape the stored image, so a change to
    // any of them needs a new reference.
    eye->transform().setPosition({5.0f, 4.5f, 6.0f});
    eye->transform().setRotation(engine::Quat::euler(35, 220, 0));
    eye->addComponent<engine::Camera>()->setPixelSize(kWidth, kHeight);

    stadium->PrepareStartMatchCosmetic({2, 3, 4, 5}, {8, 9, 10, 11});
    engine::Runtime& rt = engine::Runtime::get();
    // Counts the gamers whose current state is Game. A gamer with no state yet adds 0.
    auto seated = [] {
        int playing = 0;
        for (auto* gamer : engine::Runtime::get().findObjectsOfType<house::GamerNPCController>())
            playing +=
                gamer->CurrentState() && gamer->CurrentState()->id == house::NPCState::Type::Game;
        return playing;
    };
    // Stops as soon as four gamers a side are seated. The limit of 200 frames keeps a gamer who
    // does not sit down from hanging the test; the assertion after the loop then reports the count
    // reached.
    for (int frame = 0; frame < 200 && seated() < 8; ++frame)
        rt.frame();
    ASSERT_EQ(seated(), 8);
    // Each gamer stands at his seat's start point, facing the screen of the nearest computer.
    std::vector<house::GamePropComputer_Base*> computers = stadium->TeamAComputers;
    // Both rows are joined so that the nearest computer is searched among all of them, whichever
    // side the gamer belongs to.
    computers.insert(computers.end(), stadium->TeamBComputers.begin(),
                     stadium->TeamBComputers.end());
    for (auto* gamer : engine::Runtime::get().findObjectsOfType<house::GamerNPCController>()) {
        SCOPED_TRACE(gamer->idNPC);
        const engine::Vec3 at = gamer->transform().position();
        // The start points of the two rows mirror each other at z = 1.95 and z = -1.95, so the
        // absolute value covers both.
        EXPECT_NEAR(std::abs(at.z), 1.95f, 1e-4);
        engine::Vec3 nearest = computers.front()->transform().position();
        for (auto* computer : computers)
            if ((computer->transform().position() - at).magnitude() < (nearest - at).magnitude())
                nearest = computer->transform().position();
        // For unit vectors the dot product is the cosine of the angle between them: 1 is straight
        // at the computer, and 0.8 allows for about 36 degrees to either side.
        EXPECT_GT(engine::Vec3::dot(gamer->transform().forward(), (nearest - at).normalized()),
                  0.8f);
    }
    // The picture is taken a fixed eight frames after the last gamer sat down. Another count can
    // catch the animations in a different pose and no longer match the reference.
    for (int frame = 0; frame < 8; ++frame)
        rt.frame();
    expectMatchesReference(drawing.frame(),
                           std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "stadium_rows.png");
    drawing.detach();
}

}  // namespace
