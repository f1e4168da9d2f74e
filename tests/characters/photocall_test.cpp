/*
 * Drives the portrait rig through its requests: a photo asked for with Photocall::GetPhoto is
 * answered from a memory cache, from a file on disk or by a render that advances with engine
 * frames, and the sprite comes back through a callback. The fixture loads the tables and the save
 * game id; a render also needs the game mode and spawner that startGame creates. All tests reach
 * the one rig through rig(), step it with frame() or drain(), and then read its caches, queue and
 * child objects. The later tests cover stopping, deleting, regenerating and the bulk stages, whose
 * progress is kept in a sheet value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "characters/photocall.h"
#include "club/club_portraits.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/member_presence_ports.h"
#include "club/house/social_npc_controller.h"
#include "core/events/photocall_events.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "data/club/club_state_fixture.h"
#include "data/league/teams.h"
#include "data/ports/club_house_port.h"
#include "engine/core/background_files.h"
#include "engine/core/paths.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"

using characters::Photocall;
using characters::PhotocallParameters;
using characters::PhotocallPoseTypes;
using characters::PortraitSprite;

namespace {

// The id becomes a folder in each photo path, and FilesLieInAFolderPerPoseShirtAndSaveGame spells
// that folder out again in its expected paths, so the two have to change together.
constexpr const char* kGame = "7301";

// Portraits of save game 7301. Gamers 11 and 12 play in Bronze for team 1, 21 in Diamond for
// team 2 (the player's club), 31 is a free agent; 12 is a woman.
class PhotocallTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        DB::SaveGame::SetGameID(kGame);
        Photocall::registerContent(engine::Runtime::get());
        // The tables join by id: kyn_team_member ties a gamer to a team, with team 0 for gamer 31,
        // kyn_team_data gives the team's division, and Ceo_Team_Data names team 2 as the club. The
        // bulk stage lists, the female controller of gamer 12 and the separate target for gamer 21
        // all rest on these rows.
        load(
            tableSection(
                "Character_Bio", {"id", "Name", "sex"},
                {{"11", "Ana", "1"}, {"12", "Bea", "2"}, {"21", "Cai", "1"}, {"31", "Dan", "1"}}) +
            tableSection("kyn_team_data", {"id", "name", "current_division"},
                         {{"1", "Low", "LeagueBronze"}, {"2", "High", "LeagueDiamond"}}) +
            tableSection("Gamer_Data_Ceo", {"id"}, {{"11"}, {"12"}, {"21"}, {"31"}}) +
            tableSection("kyn_team_member", {"id", "id_gamer", "id_team"},
                         {{"1", "11", "1"}, {"2", "12", "1"}, {"3", "21", "2"}, {"4", "31", "0"}}) +
            tableSection("Ceo_Team_Data", {"id", "name"}, {{"2", "High"}}));
    }
    // Photo folders outlive the test's objects, and a file left behind would answer a later test's
    // request at once where that test expects a render. With the error code, a missing data folder
    // yields an empty iteration instead of an exception.
    void TearDown() override {
        std::error_code ignored;
        // Searching backwards from position 0 can only match at the start of the name, so this is
        // a prefix test that takes in the folders of every pose and shirt choice.
        for (const auto& entry :
             std::filesystem::directory_iterator(engine::Paths::persistentData(), ignored))
            if (entry.path().filename().string().rfind("gamerPhotos_", 0) == 0)
                std::filesystem::remove_all(entry.path(), ignored);
    }

    // A current game mode and a spawner whose visitors carry an animator.
    void startGame() {
        makeMode<core::GameMode_Base>();
        engine::Runtime& rt = engine::Runtime::get();
        rt.registerPrefab(house::GameMode_SpawnerManager::kTemplatePrefab,
                          [](engine::GameObject& o) {
                              // Both components are read by the tests: the animator for its
                              // controller and current state, the controller for the idNPC that
                              // tells which character is under the rig.
                              o.addComponent<engine::Animator>();
                              o.addComponent<house::SocialNPCController>();
                          });
        engine::GameObject::create("Spawner")->addComponent<house::GameMode_SpawnerManager>();
    }

    static Photocall& rig() {
        // Assure comes before each dereference, so a test may use rig() before it has made any
        // request.
        Photocall::Assure();
        return *Photocall::Instance();
    }
    // Steps frames until the rig is idle with nothing waiting; false when it never gets there.
    static bool drain(int maxFrames = 100) {
        // The check comes before the frame, so an idle rig returns true without a step. Both
        // conditions are needed because the request being rendered is no longer in waiting().
        for (int i = 0; i < maxFrames; ++i) {
            if (!rig().isWorking() && rig().waiting().empty()) return true;
            engine::Runtime::get().frame();
        }
        return false;
    }
    // The path depends on the save game id set at the moment of the call, so the same arguments
    // give another file after SetGameID.
    static std::string file(int id, PhotocallPoseTypes pose = PhotocallPoseTypes::IDLE,
                            bool shirt = false) {
        return Photocall::getPhotoFilename(id, pose, shirt);
    }
    // Photos are written by the file worker: what it still holds is waited for.
    static bool exists(const std::string& path) {
        engine::background_files::finishAll();
        return std::filesystem::exists(path);
    }
    // A callback that keeps what it is given.
    static characters::OnPhotoCallback keep(std::vector<PortraitSprite>& into) {
        // The vector is captured by reference and must outlive the request. A null sprite would be
        // stored too, which is why tests check the element as well as the size.
        return [&into](PortraitSprite sprite) { into.push_back(sprite); };
    }
};

TEST_F(PhotocallTest, FilesLieInAFolderPerPoseShirtAndSaveGame) {
    struct Case {
        int id;
        PhotocallPoseTypes pose;
        bool shirt;
        std::string tail;
    };
    const Case cases[] = {
        {42, PhotocallPoseTypes::IDLE, false, "/gamerPhotos_IDLE_no_shirt/7301/42.png"},
        {42, PhotocallPoseTypes::POSE, true, "/gamerPhotos_POSE_yes_shirt/7301/42.png"},
        {0, PhotocallPoseTypes::ANIMATED_POSE_3, false,
         "/gamerPhotos_ANIMATED_POSE_3_no_shirt/7301/0.png"}};
    for (const Case& c : cases) {
        const std::string path = file(c.id, c.pose, c.shirt);
        EXPECT_EQ(path, engine::Paths::persistentData().string() + c.tail);
        // The folder is expected as soon as the name has been asked for; no photo has been stored
        // at this point.
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(path).parent_path()));
    }
    // An animated pose without shirt shares the idle cache, not its file.
    PhotocallParameters animated;
    animated.poseType = PhotocallPoseTypes::ANIMATED_POSE_3;
    EXPECT_EQ(&rig().GetPhotoDictionary(animated), &rig().photoIdleCache);

    DB::SaveGame::SetGameID("");
    EXPECT_EQ(file(42),
              engine::Paths::persistentData().string() + "/gamerPhotos_IDLE_no_shirt//42.png");
}

TEST_F(PhotocallTest, EqualRequestsWhileBusyShareOneEntryAndOneSprite) {
    startGame();
    std::vector<PortraitSprite> first, second, third, again;
    // An idle rig takes the first request straight away, so 11 is being rendered and does not
    // count among the waiting ones.
    Photocall::GetPhoto(11, keep(first));
    ASSERT_TRUE(rig().isWorking());
    Photocall::GetPhoto(12, keep(second));
    Photocall::GetPhoto(12, keep(third));
    // Equal to the one being rendered: it waits on its own.
    Photocall::GetPhoto(11, keep(again));
    // Three requests arrived while 11 was rendering, but the two for 12 merged into one entry with
    // both callbacks. The entries are therefore 12, then the repeated 11, in order of arrival.
    ASSERT_EQ(rig().waiting().size(), 2u);
    EXPECT_EQ(rig().waiting()[0].parameters.callbackList.size(), 2u);
    EXPECT_TRUE(first.empty());

    ASSERT_TRUE(drain());
    ASSERT_EQ(second.size(), 1u);
    ASSERT_EQ(third.size(), 1u);
    ASSERT_TRUE(second[0]);
    // One render makes one sprite and hands it to both callbacks, and the cache keeps that same
    // sprite.
    EXPECT_EQ(second[0], third[0]);
    EXPECT_EQ(rig().photoIdleCache.at(12), second[0]);
    EXPECT_TRUE(exists(file(12)));
    // The later equal request answered from memory with the first render's sprite.
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], first[0]);
    // Cached now: answered at once.
    std::vector<PortraitSprite> cached;
    Photocall::GetPhoto(12, keep(cached));
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_EQ(cached[0], second[0]);
    EXPECT_FALSE(rig().isWorking());
}

TEST_F(PhotocallTest, WaitingRequestsAreTakenTogetherEachWithItsOwnCharacterAndPicture) {
    startGame();
    const std::vector<int> ids = {11, 12, 21, 31};
    std::map<int, PortraitSprite> got;
    // Which character stood under the rig when each picture arrived.
    std::map<int, int> photographed;
    engine::GameObject* holder = rig().avatarParent.get();
    for (int id : ids)
        Photocall::GetPhoto(id, [&, id](PortraitSprite sprite) {
            got[id] = sprite;
            // Several characters pass through the rig within one frame. Those already photographed
            // are marked for destruction but can still be listed as children, so they are skipped
            // to find the one now in front of the camera.
            for (engine::Transform* child : holder->transform().children())
                if (!child->gameObject().destroyRequested())
                    if (auto* npc = child->gameObject().getComponent<house::SocialNPCController>())
                        photographed[id] = npc->idNPC;
        });
    EXPECT_TRUE(got.empty());

    // A single frame is enough for all four requests, the one in progress and the three waiting
    // behind it.
    engine::Runtime::get().frame();
    ASSERT_EQ(got.size(), ids.size());
    std::set<const engine::Texture*> pictures;
    for (int id : ids) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(got[id]);
        pictures.insert(got[id]->texture.get());
        EXPECT_EQ(rig().photoIdleCache.at(id), got[id]);
        EXPECT_EQ(photographed[id], id);
    }
    // The set holds texture addresses, so it reaches four entries only if no two characters were
    // given the same picture.
    EXPECT_EQ(pictures.size(), ids.size());
    EXPECT_FALSE(rig().isWorking());
    // Only the last character is kept, switched off.
    ASSERT_EQ(holder->transform().childCount(), 1u);
    EXPECT_FALSE(holder->transform().child(0)->gameObject().activeSelf());

    // A long queue still lets frames be drawn before it is done.
    int delivered = 0;
    for (int id = 100; id < 140; ++id)
        Photocall::GetPhoto(id, [&delivered](PortraitSprite) { ++delivered; });
    engine::Runtime::get().frame();
    // Only the bounds are pinned: after one frame some of the 40 portraits have arrived, but not
    // all. How many fit into a frame is left open, and drain() collects the rest.
    EXPECT_GT(delivered, 0);
    EXPECT_LT(delivered, 40);
    ASSERT_TRUE(drain());
    EXPECT_EQ(delivered, 40);
}

TEST_F(PhotocallTest, AFileGivesEachCallbackItsOwnSpriteAndFillsNoCache) {
    engine::Texture stored(8, 4);
    // No game is started in this test, so a sprite can only come from the file stored here.
    Photocall::StorePhotoInDisk(file(21, PhotocallPoseTypes::POSE, true), stored);
    PhotocallParameters parameters;
    parameters.poseType = PhotocallPoseTypes::POSE;
    parameters.useTeamTShirt = true;
    std::vector<PortraitSprite> got;
    parameters.callbackList = {keep(got), keep(got)};
    Photocall::GetPhoto(21, parameters);

    // Both callbacks have run by the time GetPhoto returns, as no frame is stepped. Unlike a
    // render, which shares one sprite, the file gives each callback a sprite of its own.
    ASSERT_EQ(got.size(), 2u);
    ASSERT_TRUE(got[0] && got[1]);
    EXPECT_NE(got[0], got[1]);
    EXPECT_EQ(got[0]->texture->width(), 8);
    EXPECT_FALSE(rig().isWorking());
    EXPECT_TRUE(rig().photoTShirtPoseCache.empty());
    // A forced retake ignores the file and queues a render, which needs a game mode.
    parameters.forceRetakePhoto = true;
    parameters.callbackList = {keep(got)};
    Photocall::GetPhoto(21, parameters);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(PhotocallTest, AFileShownStillSharesItsPictureUntilItIsWrittenAgain) {
    const std::string path = file(22);
    Photocall::StorePhotoInDisk(path, engine::Texture(8, 4));
    std::vector<PortraitSprite> got;
    Photocall::GetPhoto(22, keep(got));
    Photocall::GetPhoto(22, keep(got));
    ASSERT_EQ(got.size(), 2u);
    ASSERT_TRUE(got[0] && got[1]);
    EXPECT_NE(got[0], got[1]);
    // The sprites are separate objects, but they point to one texture, so showing the same file
    // twice does not load its picture twice.
    EXPECT_EQ(got[0]->texture, got[1]->texture);
    // Closed and opened again (the next screen of a match day): the picture is not read again.
    const std::weak_ptr<const engine::Texture> shown = got[0]->texture;
    got.clear();
    Photocall::GetPhoto(22, keep(got));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->texture, shown.lock());
    Photocall::GetPhoto(22, keep(got));

    // A new photo in the file is read, though the old picture is still shown.
    Photocall::StorePhotoInDisk(path, engine::Texture(6, 2));
    Photocall::GetPhoto(22, keep(got));
    // After the clear above, got holds two sprites of the old picture, at 0 and 1, and the sprite
    // of the new file at 2.
    ASSERT_EQ(got.size(), 3u);
    ASSERT_TRUE(got[2]);
    EXPECT_EQ(got[2]->texture->width(), 6);
    EXPECT_EQ(got[0]->texture->width(), 8);
    EXPECT_TRUE(rig().photoIdleCache.empty());
}

TEST_F(PhotocallTest, ALiveCharacterIsPhotographedAsIdZeroWithAFileAndNoCache) {
    startGame();
    engine::GameObject* live = engine::GameObject::create("Player");
    std::vector<PortraitSprite> got;
    // The request carries an animator instead of a gamer id. Its photo is filed under id 0, so the
    // photo of another live character in the same save game, pose and shirt choice would go to the
    // same path.
    house::memberHands().GetPhoto(*live->addComponent<engine::Animator>(), keep(got));
    ASSERT_TRUE(drain());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0]);
    EXPECT_TRUE(exists(file(0)));
    EXPECT_TRUE(rig().photoIdleCache.empty());
    // The photographed copy stays under the rig, inactive, named as the character.
    engine::GameObject* holder = rig().avatarParent.get();
    ASSERT_EQ(holder->transform().childCount(), 1u);
    engine::GameObject& copy = holder->transform().child(0)->gameObject();
    EXPECT_EQ(copy.name(), "Player");
    EXPECT_FALSE(copy.activeSelf());
}

TEST_F(PhotocallTest, PosesPlayTheirControllerAndState) {
    startGame();
    struct Case {
        int id;
        PhotocallPoseTypes pose;
        int draw;
        std::string controller;
        std::string state;
    };
    const Case cases[] = {
        {11, PhotocallPoseTypes::IDLE, 0, Photocall::kController, "PHOTO_IDLE"},
        {12, PhotocallPoseTypes::IDLE, 0, Photocall::kControllerFemale, "PHOTO_IDLE"},
        {11, PhotocallPoseTypes::POSE, 3, Photocall::kController, "PHOTO_POSE_04"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Only POSE uses a draw to choose its state, and the state number is one above the draw: 3
        // gives PHOTO_POSE_04. Queueing a draw for an idle case would leave it over for a later
        // one.
        if (c.pose == PhotocallPoseTypes::POSE) random->pushInt(c.draw);
        std::vector<PortraitSprite> got;
        Photocall::GetPhoto(c.id, keep(got), true, false, c.pose);
        engine::Runtime::get().frame();
        engine::Runtime::get().frame();
        engine::GameObject* holder = rig().avatarParent.get();
        ASSERT_GE(holder->transform().childCount(), 1u);
        // The character of the previous case may still hang under the rig, so the last child is
        // read, the one added most recently.
        auto* animator =
            holder->transform().children().back()->gameObject().getComponent<engine::Animator>();
        ASSERT_TRUE(animator && animator->controller());
        EXPECT_EQ(animator->controller()->name, c.controller);
        EXPECT_EQ(animator->currentState(0), c.state);
        ASSERT_TRUE(drain());
        EXPECT_EQ(got.size(), 1u);
    }
}

TEST_F(PhotocallTest, ThePlayersClubIsFilmedIntoItsOwnTarget) {
    startGame();
    // Gamer 21 belongs to team 2, the row in Ceo_Team_Data, while 11 belongs to team 1. The first
    // is therefore filmed into myteamRenderTexture and the second into baseRenderTexture.
    const std::pair<int, bool> cases[] = {{21, true}, {11, false}};
    for (const auto& [id, myTeam] : cases) {
        SCOPED_TRACE(id);
        // The capture is made anew for each case, so the line logged for gamer 21 cannot be found
        // while 11 is checked. Comparing with myTeam tests both that the line appears and that it
        // stays away.
        engine::LogCapture log;
        Photocall::GetPhoto(id, nullptr);
        engine::Runtime::get().frame();
        EXPECT_EQ(rig().photoCamera->targetTexture,
                  myTeam ? rig().myteamRenderTexture : rig().baseRenderTexture);
        EXPECT_EQ(log.contains("MYTEAM-----" + std::to_string(id)), myTeam);
        ASSERT_TRUE(drain());
    }
}

TEST_F(PhotocallTest, WithoutAGameModeARequestEndsUncalledAndTheRigGoesOn) {
    startGame();
    std::vector<PortraitSprite> rendering, waiting, later;
    Photocall::GetPhoto(11, keep(rendering));
    Photocall::GetPhoto(12, keep(waiting));
    Photocall::GetPhoto(21, keep(waiting));
    // The mode goes away while 11 is being rendered and 12 and 21 wait. The render under way still
    // delivers; the waiting ones leave the queue without a callback or a file, so drain() does not
    // hang on them.
    core::GameMode_Base::resetForTesting();
    ASSERT_TRUE(drain());
    EXPECT_EQ(rendering.size(), 1u);
    EXPECT_TRUE(waiting.empty());
    EXPECT_FALSE(exists(file(12)));

    makeMode<core::GameMode_Base>();
    // No file or cached sprite exists for 12, so an answer here means that the rig can render
    // again after the dropped requests.
    Photocall::GetPhoto(12, keep(later));
    ASSERT_TRUE(drain());
    EXPECT_EQ(later.size(), 1u);
}

TEST_F(PhotocallTest, StoppingDropsTheWaitingCallbacksAndResetForgetsTheCaches) {
    startGame();
    std::vector<PortraitSprite> got;
    Photocall::GetPhoto(11, keep(got));
    ASSERT_TRUE(drain());
    Photocall::GetPhoto(12, keep(got));
    Photocall::GetPhoto(21, keep(got));
    // At this moment 12 is being rendered and 21 is waiting. Stopping drops both and takes effect
    // within the call, before another frame runs.
    Photocall::StopProcesses();
    EXPECT_FALSE(rig().isWorking());
    EXPECT_TRUE(rig().waiting().empty());
    // Ten more frames give a render left over from before the stop the chance to call back, which
    // would raise the count above 1.
    for (int i = 0; i < 10; ++i)
        engine::Runtime::get().frame();
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(rig().avatarParent->transform().childCount(), 0u);
    // Stopping drops the work but not the results: the sprite of 11 stays cached until Reset.
    EXPECT_EQ(rig().photoIdleCache.count(11), 1u);

    Photocall::Reset();
    EXPECT_TRUE(rig().photoIdleCache.empty());
    // The file is still there: the next request reads it.
    Photocall::GetPhoto(11, keep(got));
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(PhotocallTest, ARigStoppedByACallbackServesOnlyWhatIsAskedAfter) {
    startGame();
    std::vector<PortraitSprite> dropped, later;
    Photocall::GetPhoto(11, [&](PortraitSprite) {
        // As a stage's last portrait does when its scene is left for the house.
        Photocall::StopProcesses();
        Photocall::GetPhoto(12, keep(later));
    });
    Photocall::GetPhoto(21, keep(dropped));
    engine::Runtime::get().frame();
    // The request for 12 was made after the stop, so it is under way but not yet delivered in this
    // frame. The one for 21 was queued before the stop and is gone for good.
    EXPECT_TRUE(rig().isWorking());
    EXPECT_TRUE(later.empty());
    ASSERT_TRUE(drain());
    EXPECT_EQ(later.size(), 1u);
    EXPECT_TRUE(dropped.empty());
}

TEST_F(PhotocallTest, LeavingForAnotherSceneStopsTheRig) {
    startGame();
    std::vector<PortraitSprite> got;
    Photocall::GetPhoto(11, keep(got));
    Photocall::GetPhoto(12, keep(got));
    // No frame is stepped after the load, so the call itself has to stop the rig.
    core::SceneLoader::LoadScene(core::SceneType::HOUSE_CEO_2);
    EXPECT_FALSE(rig().isWorking());
    EXPECT_TRUE(rig().waiting().empty());
}

TEST_F(PhotocallTest, DeletingOneShirtChoiceLeavesTheOther) {
    startGame();
    // Two shirt choices times two poses give four photos of gamer 11, each with a file and a cache
    // of its own.
    for (bool shirt : {false, true})
        for (PhotocallPoseTypes pose : {PhotocallPoseTypes::IDLE, PhotocallPoseTypes::POSE})
            Photocall::GetPhoto(11, nullptr, false, shirt, pose);
    ASSERT_TRUE(drain(200));
    // Through the club's departure port, which drops the shirt portraits.
    club::clubHousePort().DeletePhotosForGamer(11);
    EXPECT_FALSE(exists(file(11, PhotocallPoseTypes::IDLE, true)));
    EXPECT_FALSE(exists(file(11, PhotocallPoseTypes::POSE, true)));
    // Gamer 11 was the only one photographed, so an empty cache here means that his entry was
    // removed. The counts of 1 below show that the caches without shirt were left alone.
    EXPECT_TRUE(rig().photoTShirtIdleCache.empty());
    EXPECT_TRUE(rig().photoTShirtPoseCache.empty());
    EXPECT_TRUE(exists(file(11, PhotocallPoseTypes::IDLE, false)));
    EXPECT_TRUE(exists(file(11, PhotocallPoseTypes::POSE, false)));
    EXPECT_EQ(rig().photoIdleCache.count(11), 1u);
    EXPECT_EQ(rig().photoPoseCache.count(11), 1u);
}

TEST_F(PhotocallTest, RegeneratingCallsBackOnceAllFourAreRenderedAnew) {
    startGame();
    Photocall::GetPhoto(11, nullptr);
    ASSERT_TRUE(drain());
    // Only the idle portrait without shirt exists so far. Its sprite is kept to tell a new render
    // from an answer out of the cache.
    const PortraitSprite old = rig().photoIdleCache.at(11);
    int finished = 0;
    Photocall::RegeneratePhotos(11, [&] { ++finished; });
    ASSERT_TRUE(drain(200));
    // The callback belongs to the whole set: it runs once, not after each of the four renders.
    EXPECT_EQ(finished, 1);
    EXPECT_NE(rig().photoIdleCache.at(11), old);
    // This portrait had never been asked for, so its presence shows that regenerating also renders
    // variants that did not exist before.
    EXPECT_EQ(rig().photoTShirtPoseCache.count(11), 1u);
}

// --- Bulk stages ---

TEST_F(PhotocallTest, BulkStagesCountEveryPortraitAndMoveTheStageOn) {
    startGame();
    struct Case {
        int stage;
        std::vector<int> gamers;
    };
    // Stage 0 takes the gamers of lower-league teams, here 11 and 12 in Bronze. Stage 1 takes the
    // others, 21 in Diamond and the free agent 31. The comparison below also fixes their order.
    const Case cases[] = {{0, {11, 12}}, {1, {21, 31}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        sheet(Photocall::ALL_PHOTOS_KEY)->Value = static_cast<float>(c.stage);
        std::vector<int> ids;
        for (const auto& gamer : Photocall::getGamersToGenerate())
            ids.push_back(gamer->id.get());
        EXPECT_EQ(ids, c.gamers);

        // Events are recorded per stage, so the counter has to start again at 1 and run up to max,
        // which is 2 in both cases.
        EventRecorder<core::PhotocallGamerFinishedEvent> progress;
        EventRecorder<core::PhotocallFinishedEvent> finished;
        engine::LogCapture log;
        club::clubPortraits().generateAllTeamsPhotos();
        ASSERT_TRUE(drain(200));
        ASSERT_EQ(progress.events.size(), 2u);
        EXPECT_EQ(progress.events[0].counter, 1);
        EXPECT_EQ(progress.events[1].counter, 2);
        EXPECT_EQ(progress.events[1].max, 2);
        EXPECT_EQ(finished.events.size(), 1u);
        EXPECT_TRUE(log.contains("FINISHHHH"));
        // One call handles one stage and then moves the value on by one, from 0 to 1 or from 1 to
        // 2. The next stage needs another call.
        EXPECT_EQ(sheet(Photocall::ALL_PHOTOS_KEY)->Value, c.stage + 1.0f);
    }
}

TEST_F(PhotocallTest, AnEmptyStageEndsAtOnce) {
    struct Case {
        int stage;
        float after;
    };
    // Stage 0 without lower-league teams; stage 2 has nothing left and stays.
    const Case cases[] = {{0, 1}, {2, 2}};
    DB::DAO::kyn_team_data->clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        sheet(Photocall::ALL_PHOTOS_KEY)->Value = static_cast<float>(c.stage);
        EventRecorder<core::PhotocallFinishedEvent> finished;
        // Neither a game mode nor a frame is needed: with nobody to photograph, the finished event
        // is sent before the call returns.
        Photocall::generateAllTeamsPhotos();
        EXPECT_EQ(finished.events.size(), 1u);
        EXPECT_EQ(sheet(Photocall::ALL_PHOTOS_KEY)->Value, c.after);
    }
}

TEST_F(PhotocallTest, OnlyTheFirstTwoHousesRunTheStagesDue) {
    struct Case {
        const char* scene;
        float stage;
        bool due;
    };
    // The garage is due only at stage 0, while Novatos is due at any value below 2, so 1.5 still
    // counts. The third scene is not due even at stage 0.
    const Case cases[] = {{"House_Team_Garage", 0, true},   {"House_Team_Garage", 1, false},
                          {"House_Team_Novatos", 0, true},  {"House_Team_Novatos", 1.5f, true},
                          {"House_Team_Novatos", 2, false}, {"House_team_building", 0, false}};
    engine::Runtime& rt = engine::Runtime::get();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.stage));
        rt.registerScene(c.scene, [](engine::Scene&) {});
        rt.loadScene(c.scene, engine::LoadSceneMode::Additive);
        rt.setActiveScene(rt.sceneByName(c.scene));
        // Resetting the loader after the active scene has changed keeps the state of the previous
        // case out of this answer.
        core::SceneLoader::resetForTesting();
        sheet(Photocall::ALL_PHOTOS_KEY)->Value = c.stage;
        EXPECT_EQ(club::clubPortraits().hasToGenerateAllPhotos(), c.due);
    }
}

}  // namespace
