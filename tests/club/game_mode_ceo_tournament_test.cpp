/*
 * Runs the CEO tournament mode's cut-scenes on a fixture object and judges them by the spawned
 * copies, the events the player receives and the sound manager's state. The fixture puts the mode
 * and a recording player on one object and gives the mode a fresh half-second intro. A test first
 * edits that intro, then starts it with PlayCinematic or IntroCinematic, and then steps engine
 * frames, because the copies, events and sounds are looked at as time passes. The camera search is
 * the exception: it fills the list of copies by hand and plays nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_flow_events.h"
#include "club/game_mode_ceo_tournament.h"
#include "core/sound/sound_manager.h"
#include "data/club/club_state_fixture.h"
#include "engine/world/camera.h"

using club::GameMode_CEOTournament;
using CinematicType = GameMode_CEOTournament::CEOTournamentCinematicType;

namespace {

// Deriving from the mode gives the fixture a way to set m_player, so that what the mode sends to
// its player lands in the recorder's events list.
class VenueMode : public GameMode_CEOTournament {
  public:
    void setPlayer(core::PlayerControllerBase* player) { m_player = player; }
};

constexpr const char* kProp = "VenueProp";

// The venue's mode on a fixture object: its cut-scene plays one prop for half a second.
class VenueCinematicTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        // The prefab needs no content: the empty builder gives a bare object, which is enough to
        // check that a copy exists and where it stands.
        engine::Runtime::get().registerPrefab(kProp, [](engine::GameObject&) {});
        auto* object = engine::GameObject::create("Venue");
        mode = object->addComponent<VenueMode>();
        player = object->addComponent<RecordingPlayer>();
        mode->setPlayer(player);
        mode->cinematicIntro = std::make_shared<GameMode_CEOTournament::CinematicIntro>();
        intro().cinematicDuration = 0.5f;
        intro().items = {{kProp, nullptr, nullptr}};
    }

    GameMode_CEOTournament::CinematicIntro& intro() { return *mode->cinematicIntro; }

    // The tests count on 3 frames staying inside the half-second cut-scene and on 10 more carrying
    // it past the end; a change to the frame step or to the duration has to keep both true.
    static void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::get().frame();
    }

    // The index is checked first, so a missing event gives false instead of a read past the end of
    // the list.
    template <class T>
    bool playerGot(size_t index) const {
        return index < player->events.size() &&
               dynamic_cast<T*>(player->events[index].get()) != nullptr;
    }

    VenueMode* mode = nullptr;
    RecordingPlayer* player = nullptr;
};

TEST_F(VenueCinematicTest, EveryRequestPlaysTheIntroAndEndsIt) {
    for (CinematicType type :
         {CinematicType::CinematicPreMatch, CinematicType::CinematicAfterMatch}) {
        SCOPED_TRACE(enumName(type));
        // Both requests share one fixture, so the events of the first pass must go before the
        // second is counted.
        player->events.clear();
        // A counter rather than a flag, so that a callback run twice would also fail the test.
        int ended = 0;
        engine::LogCapture log;
        mode->PlayCinematic(type, [&ended] { ++ended; });
        EXPECT_TRUE(log.contains(
            engine::LogLevel::Warning,
            "hace falta crear otras cinematicas de momento vamos a reproducir la intro"));
        frames(3);
        ASSERT_EQ(intro().spawnedObjects.size(), 1u);
        EXPECT_NE(intro().spawnedObjects[0].get(), nullptr);
        frames(10);
        EXPECT_EQ(ended, 1);
        // The entry stays in the list after the copy is destroyed and then reads as null, so users
        // of spawnedObjects must check each entry.
        EXPECT_EQ(intro().spawnedObjects[0].get(), nullptr);
        ASSERT_EQ(player->events.size(), 2u);
        EXPECT_TRUE(playerGot<club::PrompterCinematicEvent>(0));
        EXPECT_TRUE(playerGot<core::StopTaskEvent>(1));
    }
}

TEST_F(VenueCinematicTest, ACopyGoesToItsStartPositionOrToTheOrigin) {
    auto* start = engine::GameObject::create("Start");
    start->transform().setPosition({3, 0, -2});
    start->transform().setRotation({0, 0.7071068f, 0, 0.7071068f});
    auto* moved = engine::GameObject::create("Moved");
    moved->transform().setPosition({9, 9, 9});
    intro().items = {{kProp, start, nullptr}, {"", nullptr, nullptr}, {kProp, nullptr, nullptr}};
    mode->IntroCinematic();
    frames(1);
    // The item without a prefab is skipped.
    ASSERT_EQ(intro().spawnedObjects.size(), 2u);
    const engine::Transform& placed = intro().spawnedObjects[0]->transform();
    EXPECT_EQ(placed.position(), (engine::Vec3{3, 0, -2}));
    EXPECT_EQ(placed.rotation(), (engine::Quat{0, 0.7071068f, 0, 0.7071068f}));
    // Copies are numbered by what was spawned, not by item: index 1 belongs to the third item,
    // which has no start object.
    const engine::Transform& origin = intro().spawnedObjects[1]->transform();
    EXPECT_EQ(origin.position(), engine::Vec3());
    EXPECT_EQ(origin.rotation(), engine::Quat::identity());
}

TEST_F(VenueCinematicTest, ACutSceneWithNothingToShowDoesNotStart) {
    struct Case {
        const char* name;
        bool items;
        float duration;
    };
    for (const Case& c : {Case{"no items", false, 4}, Case{"no duration", true, 0}}) {
        SCOPED_TRACE(c.name);
        if (!c.items) intro().items.clear();
        intro().cinematicDuration = c.duration;
        bool ended = false;
        mode->PlayCinematic(CinematicType::CinematicIntro, [&ended] { ended = true; });
        frames(20);
        EXPECT_TRUE(player->events.empty());
        // A cut-scene that does not start never runs its callback, so a caller cannot rely on it
        // to carry on.
        EXPECT_FALSE(ended);
    }
    // From here on intro() must not be used, as it would dereference the empty pointer; the mode
    // itself has to cope with having no intro and with an empty callback.
    mode->cinematicIntro.reset();
    mode->IntroCinematic();
    mode->PlayCinematic(CinematicType::CinematicIntro, {});
    frames(5);
    EXPECT_TRUE(player->events.empty());
}

TEST_F(VenueCinematicTest, TheCutScenesOwnMusicPlaysOnlyWhenItOverridesTheScenes) {
    for (bool override : {false, true}) {
        SCOPED_TRACE(override);
        core::SoundManager* sound = core::SoundManager::Instance();
        const std::string venue = "Players/marvek_audio_fx_players_chill";
        const std::string music = "Players/marvek_audio_fx_players_train";
        const std::string hall = "Players/marvek_audio_fx_players_scouting_working";
        sound->SetDefaultAmbient(venue);
        // The special music and hall sound are filled in for both passes, so only this flag
        // decides whether they are used.
        intro().overrideSceneMusic = override;
        intro().cinematicSpecialMusic = music;
        intro().cinematicSpecialAmbient = hall;
        mode->IntroCinematic();
        frames(3);
        EXPECT_EQ(sound->isLooping(music), override);
        EXPECT_EQ(sound->defaultAmbient(), override ? hall : venue);
        frames(10);
        // The ambient in force before the cut-scene is back once it ends, whether or not it was
        // replaced.
        EXPECT_EQ(sound->defaultAmbient(), venue);
        // The sound manager is a shared instance, so the loop is stopped here to keep it from
        // playing on into other tests.
        if (override) sound->StopLoopSound(music);
    }
}

TEST_F(VenueCinematicTest, TheCameraSearchLooksIntoTheChildrenOfEachCopy) {
    auto* rig = engine::GameObject::create("Rig");
    auto* first = engine::GameObject::create("First");
    first->transform().setParent(&rig->transform());
    first->addComponent<engine::Camera>()->setEnabled(false);
    auto* second = engine::GameObject::create("Second");
    second->transform().setParent(&rig->transform());
    auto* active = second->addComponent<engine::Camera>();
    // The first entry has no camera and the rig's first child has a disabled one, so the search
    // must go past both to reach the second child.
    intro().spawnedObjects = {engine::GameObject::create("Plain"), rig};
    EXPECT_EQ(intro().GetSpawnedActiveCamera(), active);
    active->setEnabled(false);
    EXPECT_EQ(intro().GetSpawnedActiveCamera(), nullptr);
}

}  // namespace
