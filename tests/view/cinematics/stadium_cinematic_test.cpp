/*
 * Plays stadium cinematics against a noted curtain, a real camera holder and two event listeners,
 * and checks the order and rough timing of what they do. TorneoActions gets its characters and a
 * callback from the caller and raises events at the end; SuperInicialCinematicDirector uses the
 * characters in its own entries and raises neither event. The callback and the listeners write to
 * one list, so their order can be compared as a whole, while the curtain keeps its moves in a list
 * of its own. The checks in between fall at times away from the changes, not on them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "club/house/social_npc_fixture.h"
#include "core/camera/camera_holder.h"
#include "core/player/story_events.h"
#include "core/ports/core_ports.h"
#include "engine/core/log.h"
#include "view/cinematics/super_inicial_cinematic_director.h"
#include "view/cinematics/torneo_actions.h"

namespace {

// The curtain's moves, in order ("show", "hide").
class NotedCurtain : public core::ScreenPort {
  public:
    void LoadingShow() override {}
    void LoadingSetProgress(float, const std::string&) override {}
    void LoadingHide() override {}
    void CurtainHide() override { moves.push_back("hide"); }
    // The function passed in is dropped without being run, so the sequences tested here have to go
    // on by their own timing and not on a signal from the curtain.
    void CurtainShow(std::function<void()>) override { moves.push_back("show"); }
    ui::GameMode_GUIManager* FindScreenManager(engine::GameObject&) override { return nullptr; }
    engine::Routine InitScreenManager(ui::GameMode_GUIManager&) override { co_return; }
    std::vector<std::string> moves;
};

// The listeners are plain functions and carry no state, so they reach the running test's list
// through this pointer. It is valid from SetUp() to TearDown() only.
std::vector<std::string>* endings = nullptr;
void noteTorneoEnd(core::CinematicaTorneoEndEvent&) {
    endings->push_back("torneo end");
}
void noteFinished(core::EventFinishedEvent& e) {
    endings->push_back("finished " + e.name);
}

class StadiumCinematicTest : public SocialNPCTest {
  protected:
    void SetUp() override {
        SocialNPCTest::SetUp();
        curtain = standIn<core::ScreenPort>(std::make_shared<NotedCurtain>());
        auto* holder = engine::GameObject::create("Camera")->addComponent<core::CameraHolder>();
        // The holder is made the active camera, since that is the one a cinematic switches off and
        // on again; the tests read its active flag to tell whether one is playing.
        cameras->ChangeActiveCamera(holder);
        camera = holder;
        // Set before the listeners are added, because they write through the pointer without
        // checking it.
        endings = &noted;
        core::GameMode_EventManager::AddListener<core::CinematicaTorneoEndEvent>(&noteTorneoEnd);
        core::GameMode_EventManager::AddListener<core::EventFinishedEvent>(&noteFinished);
    }
    void TearDown() override {
        // The listeners go first, then the pointer, then the base fixture, so no event raised
        // during the teardown can reach a list that is no longer there.
        core::GameMode_EventManager::RemoveListener<core::CinematicaTorneoEndEvent>(&noteTorneoEnd);
        core::GameMode_EventManager::RemoveListener<core::EventFinishedEvent>(&noteFinished);
        endings = nullptr;
        SocialNPCTest::TearDown();
    }
    // The entries start without an actor; a test fills them through StartCinematica() or by hand.
    // The duration of 2 s is what the waiting times in the tests are built on.
    static view::Cinematica intro(int actorEntries) {
        view::Cinematica cinematic;
        cinematic.name = "Intro";
        cinematic.GlobalDuration = 2;
        cinematic.actors.resize(static_cast<size_t>(actorEntries));
        return cinematic;
    }

    NotedCurtain* curtain = nullptr;
    core::CameraHolder* camera = nullptr;
    std::vector<std::string> noted;
};

TEST_F(StadiumCinematicTest, PlaysUnderTheCurtainThenCallsBackAndRaisesBothEnds) {
    auto* stadium = engine::GameObject::create("Stadium")->addComponent<view::TorneoActions>();
    stadium->cinematicas = {intro(2)};
    engine::GameObject* character = engine::GameObject::create("Gamer");
    // Tells later whether the character was destroyed, which the raw pointer could not.
    const engine::Ref<engine::GameObject> cast(character);
    bool calledBack = false;
    stadium->StartCinematica("Intro", {character}, [&] {
        calledBack = true;
        noted.push_back("callback");
    });
    // One frame is enough for the start: the scene camera is off and the first entry holds the
    // character that was passed in.
    engine::Runtime::get().frame();
    EXPECT_FALSE(camera->gameObject().activeSelf());
    EXPECT_EQ(stadium->cinematicas[0].actors[0].actor.get(), character);
    // With one character the second entry stays unprepared.
    EXPECT_FALSE(stadium->cinematicas[0].actors[1].actor);
    // After these 2 s the callback is still due, because the curtain's share of the time comes on
    // top of the cinematic's 2 s. By about 4 s it has run, the camera is back and the character is
    // gone; the events are checked 1.5 s after that.
    runSeconds(2);
    EXPECT_FALSE(calledBack);
    runSeconds(2);
    EXPECT_TRUE(calledBack);
    EXPECT_TRUE(camera->gameObject().activeSelf());
    EXPECT_FALSE(cast);
    runSeconds(1.5f);
    // The callback comes before both events, so a caller can finish its own work before listeners
    // hear of the end. The second event's name is the cinematic's name followed by "CinematicEnd".
    EXPECT_EQ(noted,
              (std::vector<std::string>{"callback", "torneo end", "finished IntroCinematicEnd"}));
    EXPECT_EQ(curtain->moves, (std::vector<std::string>{"show", "hide", "show", "hide"}));
}

// Each of the two components is asked for a name it does not have, which makes the two errors. The
// five seconds give a sequence started by mistake time to show itself through the curtain, the
// camera or the callback.
TEST_F(StadiumCinematicTest, AnUnknownCinematicLogsAndTouchesNothing) {
    auto* stadium = engine::GameObject::create("Stadium")->addComponent<view::TorneoActions>();
    stadium->cinematicas = {intro(1)};
    auto* director = engine::GameObject::create("First start")
                         ->addComponent<view::SuperInicialCinematicDirector>();
    director->cinematicas = {intro(1)};
    engine::LogCapture log;
    bool calledBack = false;
    stadium->StartCinematica("Outro", {}, [&] { calledBack = true; });
    director->StartCinematica("Outro");
    runSeconds(5);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "StartCinematica: cinematica does not exist"));
    EXPECT_FALSE(calledBack);
    EXPECT_TRUE(noted.empty());
    EXPECT_TRUE(curtain->moves.empty());
    EXPECT_TRUE(camera->gameObject().activeSelf());
}

TEST_F(StadiumCinematicTest, TheFirstStartCinematicUsesItsOwnCharactersAndEndsSilently) {
    auto* director = engine::GameObject::create("First start")
                         ->addComponent<view::SuperInicialCinematicDirector>();
    view::Cinematica cinematic = intro(1);
    engine::GameObject* zoro = engine::GameObject::create("Zoro");
    zoro->transform().setPosition({3, 0, 0});
    // Here the cast is stored in the entry before the start, since this director's
    // StartCinematica() takes a name and no characters.
    cinematic.actors[0].actor = engine::Ref<engine::GameObject>(zoro);
    const engine::Ref<engine::GameObject> cast(zoro);
    director->cinematicas = {cinematic};
    director->StartCinematica("Intro");
    engine::Runtime::get().frame();
    EXPECT_FALSE(camera->gameObject().activeSelf());
    EXPECT_EQ(curtain->moves, (std::vector<std::string>{"show"}));
    // The curtain is shown by the first frame and hidden again by 2.5 s. By 5.25 s the camera is
    // back and the character destroyed, and by 6.25 s the closing show and hide are both done.
    runSeconds(2.5f);
    EXPECT_EQ(curtain->moves, (std::vector<std::string>{"show", "hide"}));
    runSeconds(2.75f);
    EXPECT_TRUE(camera->gameObject().activeSelf());
    // A plain scene character is gone; playing it again prepares nobody.
    EXPECT_FALSE(cast);
    runSeconds(1);
    EXPECT_EQ(curtain->moves, (std::vector<std::string>{"show", "hide", "show", "hide"}));
    EXPECT_TRUE(noted.empty());
}

}  // namespace
