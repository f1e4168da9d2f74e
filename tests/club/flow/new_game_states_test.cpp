#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/game_scenes.h"
#include "characters/change_cloth_start_point.h"
#include "characters/wardrobe_events.h"
#include "club/club_mode_startup.h"
#include "club/flow/ceo_flow_states.h"
#include "club/flow/create_team_extras.h"
#include "club/flow/flow_ports.h"
#include "club/flow/new_game_pawn_port.h"
#include "club/flow/new_game_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/screens_under_test.h"
#include "club/game_mode_ceo_history.h"
#include "core/events/save_events.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/missions.h"
#include "data/club/club_state_fixture.h"
#include "data/league/fixtures.h"
#include "engine/input/input_axes.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_simulator.h"
#include "support/stand_in.h"
#include "ui/frontend/loading.h"

using club::CEOCinematicType;
using club::CEONewGame_NextStep;
using club::CEONewGame_PreviousStep;
using club::CEOState_CeoMatch;
using club::CEOState_CreateTeam;
using club::CEOState_CreateTeam_Extras;
using club::CEOState_Customizer;
using club::CEOState_GenerateGamers;
using club::CEOState_Idle;
using club::CEOState_ManagerStart;
using club::CEOState_Presentacion;
using club::CEOState_SelectTeam;
using club::ClubCreationExtrasReset;
using club::findClubManagers;
using club::GameMode_CEO;
using club::GameMode_CEOHistory;
using club::PlayerControllerCEO;
using club::SpecialReturnPointType;

using namespace club;
using Step = CEOState_CreateTeam::CreationStep;
using StartStep = CEOState_ManagerStart::CreationStep;

namespace {

class Screens : public QuietFlowPort, public ScreensUnderTest {
  public:
    bool isScreenOpen(ui::GUIType guiType) override { return open.count(guiType) > 0; }
    void showScreen(ui::GUIType guiType) override { open.insert(guiType); }
    void closeScreen(ui::GUIType guiType) override { open.erase(guiType); }
    bool isOpen(ui::GUIType guiType) const { return open.count(guiType) > 0; }
    // The two requests are told apart by type, and the order of the entries is the order of the
    // set-ups. A test can therefore check both which kind was sent and that it was sent once.
    void fill(const core::ScreenRequest& request) override {
        if (request.is<core::ClubCreationRequest>()) creatorInits.push_back(false);
        if (request.is<core::TutorialClubCreationRequest>()) creatorInits.push_back(true);
    }
    std::set<ui::GUIType> open;
    // What the club creation screens were set up with, creating the CEO or not.
    std::vector<bool> creatorInits;
};

// The new-game scenes' neighbours, recording what the states ask of them.
class SceneRecord : public NewGamePort, public CinematicPort, public NewGamePawnPort {
  public:
    void setCinematicType(CEOCinematicType type) override { cinematic = type; }
    bool hasMainCamera() override { return true; }
    void moveCameraTo(engine::Transform* anchor, bool lerp) override {
        cameraMoves.emplace_back(anchor, lerp);
    }
    void cameraDefaultLocation(bool isInstant) override { cameraToDefault = isInstant; }
    // Makes a new pawn object on each call and keeps the last id it was asked for, so a test can
    // check whose looks are being edited.
    engine::Transform* spawnGenericCustomizer(int bioId, engine::Transform&) override {
        spawnedBio = bioId;
        return &engine::GameObject::create("Pawn")->transform();
    }
    engine::Transform* playerSpawnPoint() override { return spawnPoint; }
    // The recorder has no customizer to hand out, so the states under test have to cope with a
    // pawn that has none.
    characters::Customizer* customizerOf(engine::Transform&) override { return nullptr; }
    void disableNavMesh(engine::Transform&) override { navigation = false; }
    void enableNavMesh(engine::Transform&) override { navigation = true; }
    void warpTo(engine::Transform&, engine::Transform* target) override { warpedTo = target; }
    void stop(engine::Transform&) override {}
    void toIdle(engine::Transform&) override {}
    // Adds up the turns; a test that wants the turn of a single update has to zero the sum first.
    void rotateDelta(engine::Transform&, float degrees) override { rotation += degrees; }
    void setTrigger(engine::Transform&, const std::string& trigger) override {
        triggersSet.push_back(trigger);
    }
    void resetTrigger(engine::Transform&, const std::string& trigger) override {
        triggersReset.push_back(trigger);
    }
    std::vector<engine::GameObject*> findMirrors() override { return mirrorObjects; }
    void prepareMirror(engine::GameObject&) override { ++mirrorsPrepared; }
    void releaseMirror(engine::GameObject&) override { ++mirrorsReleased; }

    std::optional<CEOCinematicType> cinematic;
    std::vector<std::pair<engine::Transform*, bool>> cameraMoves;
    std::optional<bool> cameraToDefault;
    int spawnedBio = 0;
    engine::Transform* spawnPoint = nullptr;
    bool navigation = true;
    engine::Transform* warpedTo = nullptr;
    float rotation = 0;
    std::vector<std::string> triggersSet;
    std::vector<std::string> triggersReset;
    std::vector<engine::GameObject*> mirrorObjects;
    int mirrorsPrepared = 0;
    int mirrorsReleased = 0;
};

// Replaces the mode's start-up with just the two manager lookups. The co_return makes the body a
// coroutine, which the Routine return type needs.
class NewGameMode : public GameMode_CEO {
  public:
    engine::Routine InitializeAll() override {
        findManagers();
        findClubManagers();
        co_return;
    }
};

class NewGameStatesTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        screens = std::make_shared<Screens>();
        installScreens(screens);
        scene = std::make_shared<SceneRecord>();
        // The same recorder goes in under each interface, because the states ask for the ports
        // separately.
        standIn<club::NewGamePort>(scene);
        standIn<club::CinematicPort>(scene);
        standIn<club::NewGamePawnPort>(scene);
    }
    void TearDown() override { uninstallScreens(); }

    // The club mode (with its story manager when asked) and a new manager's controller.
    void build(bool withStory = true) {
        auto* object = engine::GameObject::create("GameMode");
        object->addComponent<core::GameMode_DataManager>()->LoadDBReferences();
        if (withStory) object->addComponent<GameMode_CEOHistory>();
        auto* mode = object->addComponent<NewGameMode>();
        mode->startRoutine(mode->Init(nullptr));
        controller = engine::GameObject::create("Manager")->addComponent<PlayerControllerCEO>();
        controller->InitPlayer(1);
    }
    // Forced, so it also gets out of a state that holds its lock. The optional event is handed to
    // the state being entered.
    void startIn(const std::string& state, const core::BaseEventPtr& with = nullptr) {
        controller->stateMachine()->ChangeState(state, core::StateChangeReason::ACTION, true, with);
    }
    void send(const core::BaseEventPtr& e) { controller->ManageEvent(e); }
    void next() { send(std::make_shared<CEONewGame_NextStep>()); }
    void back() { send(std::make_shared<CEONewGame_PreviousStep>()); }
    template <class State>
    State* state() {
        return static_cast<State*>(controller->stateMachine()->GetState(State::Name));
    }
    // Reads back the scene that was last asked for. Call resetForTesting() before a step if NONE
    // has to mean that this step loaded nothing.
    static core::SceneType loading() { return core::SceneLoader::LoadingScene(); }
    // Goes straight to the table by the block's enum name, so it needs no story manager and may
    // run before build().
    static void unlock(DB::CEOHistoryBlock block) {
        DB::CCeo_HistoryBlocksDAO::unlockHistoryBlock(enumNameView(block));
    }
    static float proMode() {
        return DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("_ceo_is_pro_team_mode")->Value;
    }

    std::shared_ptr<Screens> screens;
    std::shared_ptr<SceneRecord> scene;
    PlayerControllerCEO* controller = nullptr;
};

// Each row sets the step by hand, so the rows do not depend on one another. With the leagues
// unlocked the news step is passed over in both directions: forward from the creator lands on
// creation, and back from creation reaches the news and bounces to creation again.
TEST_F(NewGameStatesTest, CreationWizardStepsForwardAndBack) {
    struct Case {
        const char* name;
        bool leaguesUnlocked;
        Step from;
        bool forward;
        Step to;
        ui::GUIType openAfter;  // NONE: no screen to check
        core::SceneType sceneLoaded;
    };
    using core::SceneType;
    const std::vector<Case> cases = {
        {"news to creation", false, Step::ShowNews, true, Step::CreateTeam,
         ui::GUIType::CEO_CREATE_TEAM, SceneType::NONE},
        {"creation to players", false, Step::CreateTeam, true, Step::CreateTeamPlayers,
         ui::GUIType::CEO_CREATE_TEAM_PLAYERS, SceneType::NONE},
        {"players to the presentation", false, Step::CreateTeamPlayers, true, Step::ExitCreate,
         ui::GUIType::NONE, SceneType::CEO_CINEMATICS},
        {"nothing after the exit", false, Step::ExitCreate, true, Step::ExitCreate,
         ui::GUIType::NONE, SceneType::NONE},
        {"news back to the creator", false, Step::ShowNews, false, Step::PawnCreation,
         ui::GUIType::NONE, SceneType::CEO_CUSTOMIZE_MENU},
        {"creation back to the news", false, Step::CreateTeam, false, Step::ShowNews,
         ui::GUIType::CEO_CEO_HIRED, SceneType::NONE},
        {"players back to creation", false, Step::CreateTeamPlayers, false, Step::CreateTeam,
         ui::GUIType::CEO_CREATE_TEAM, SceneType::NONE},
        {"exit back to players", false, Step::ExitCreate, false, Step::CreateTeamPlayers,
         ui::GUIType::CEO_CREATE_TEAM_PLAYERS, SceneType::NONE},
        {"nothing before the creator", false, Step::PawnCreation, false, Step::PawnCreation,
         ui::GUIType::NONE, SceneType::NONE},
        {"leagues open: the news is skipped", true, Step::PawnCreation, true, Step::CreateTeam,
         ui::GUIType::CEO_CREATE_TEAM, SceneType::NONE},
        {"leagues open: back lands on creation again", true, Step::CreateTeam, false,
         Step::CreateTeam, ui::GUIType::CEO_CREATE_TEAM, SceneType::NONE},
        {"leagues open: the creator is not reloaded", true, Step::ShowNews, false,
         Step::PawnCreation, ui::GUIType::NONE, SceneType::NONE},
    };
    unlock(DB::CEOHistoryBlock::TEAM_CREATION);  // outside the tutorial
    build();
    startIn(CEOState_CreateTeam::Name);
    auto* wizard = state<CEOState_CreateTeam>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A league block unlocked by an earlier row would make the following rows skip the news.
        // Clearing the table also drops TEAM_CREATION, so it has to be unlocked again.
        DB::DAO::Ceo_HistoryBlocks->clear();
        unlock(DB::CEOHistoryBlock::TEAM_CREATION);
        if (c.leaguesUnlocked) unlock(DB::CEOHistoryBlock::LEAGUES);
        wizard->currentStep = c.from;
        // Emptied along with the loader's scene so that the checks below see the effect of this
        // step alone.
        screens->open.clear();
        core::SceneLoader::resetForTesting();
        c.forward ? next() : back();
        EXPECT_EQ(wizard->currentStep, c.to);
        if (c.openAfter != ui::GUIType::NONE) {
            EXPECT_TRUE(screens->isOpen(c.openAfter));
        }
        EXPECT_EQ(loading(), c.sceneLoaded);
        EXPECT_FALSE(c.leaguesUnlocked && screens->isOpen(ui::GUIType::CEO_CEO_HIRED));
    }
    // The recorder keeps the last type it was given, so one check after the loop is enough for the
    // row that leaves for the presentation.
    EXPECT_EQ(scene->cinematic, CEOCinematicType::PresentacionEquipo);
}

// The return point in the extras decides where the wizard starts. Both players return points skip
// the news and the creation screen and open the players step directly.
TEST_F(NewGameStatesTest, CreationEntryStartsWithTheNewsOrResumesAtThePlayers) {
    struct Case {
        SpecialReturnPointType returnPoint;
        Step entered;
        ui::GUIType open;
    };
    for (const Case& c :
         {Case{SpecialReturnPointType::NONE, Step::ShowNews, ui::GUIType::CEO_CEO_HIRED},
          Case{SpecialReturnPointType::TEAM_PLAYERS_TUTORIAL, Step::CreateTeamPlayers,
               ui::GUIType::CEO_CREATE_TEAM_PLAYERS},
          Case{SpecialReturnPointType::TEAM_PLAYERS_POST_TUTORIAL, Step::CreateTeamPlayers,
               ui::GUIType::CEO_CREATE_TEAM_PLAYERS}}) {
        SCOPED_TRACE(enumName(c.returnPoint));
        build();
        // Must come before startIn(), because the state reads the return point on entry.
        CEOState_CreateTeam_Extras::SetExtras(7, c.returnPoint);
        screens->open.clear();
        startIn(CEOState_CreateTeam::Name);
        auto* wizard = state<CEOState_CreateTeam>();
        EXPECT_EQ(wizard->currentStep, c.entered);
        EXPECT_TRUE(screens->isOpen(c.open));
        EXPECT_TRUE(wizard->Locked());
        // Only the resumed cases go on. Finishing the players step uses up the return point, so a
        // later entry starts with the news again, while the edited gamer's id of 7 stays as it
        // was.
        if (c.entered != Step::CreateTeamPlayers) continue;
        next();
        EXPECT_EQ(wizard->currentStep, Step::ExitCreate);
        EXPECT_EQ(CEOState_CreateTeam_Extras::specialReturnPointType, SpecialReturnPointType::NONE);
        EXPECT_EQ(CEOState_CreateTeam_Extras::editingGamerId, 7);
    }
}

// The tutorial needs both a story manager and a team creation block that is still locked. The case
// without a story manager has the block locked as well, yet counts as no tutorial.
TEST_F(NewGameStatesTest, TutorialCreationEndsInTheHouseAndOpensTheTeamCreationBlock) {
    struct Case {
        const char* name;
        bool withStory;
        bool teamCreationUnlocked;
        bool tutorial;
    };
    for (const Case& c :
         {Case{"first club", true, false, true}, Case{"creation already done", true, true, false},
          Case{"no story manager", false, false, false}}) {
        SCOPED_TRACE(c.name);
        // The unlock made by the first case would otherwise still be in the table for the third
        // one, which expects the block to be locked.
        DB::DAO::Ceo_HistoryBlocks->clear();
        if (c.teamCreationUnlocked) unlock(DB::CEOHistoryBlock::TEAM_CREATION);
        screens->creatorInits.clear();
        build(c.withStory);
        startIn(CEOState_CreateTeam::Name);
        auto* wizard = state<CEOState_CreateTeam>();
        EXPECT_EQ(wizard->isInTutorial, c.tutorial);
        next();  // the creation screen
        EXPECT_EQ(screens->isOpen(ui::GUIType::CEO_CREATE_TEAM_TUTORIAL), c.tutorial);
        // Outside the tutorial the news screen is still open after this step; in the tutorial the
        // creation screen takes its place.
        EXPECT_EQ(screens->isOpen(ui::GUIType::CEO_CEO_HIRED), !c.tutorial);
        // Exactly one entry is expected, so a wizard that set the screen up twice, or already on
        // entry, would fail here.
        EXPECT_EQ(screens->creatorInits, std::vector<bool>{c.tutorial});
        // Forgets earlier loads, so the scene checked below comes from the last two steps.
        core::SceneLoader::resetForTesting();
        next();
        next();  // players, then out
        EXPECT_EQ(loading(),
                  c.tutorial ? core::SceneType::HOUSE_CEO_1 : core::SceneType::CEO_CINEMATICS);
        // Finishing the tutorial opens the block. For the three cases the expected value is true,
        // true and false: the run without a story manager finishes the wizard but unlocks nothing.
        EXPECT_TRUE(
            GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::TEAM_CREATION) ==
            (c.tutorial || c.teamCreationUnlocked));
    }
}

// Two steps bring the wizard to the players, so several of its screens have had their turn by the
// time it is left.
TEST_F(NewGameStatesTest, LeavingTheCreationClosesItsScreensAndUnlocks) {
    build();
    startIn(CEOState_CreateTeam::Name);
    next();
    next();
    ASSERT_FALSE(screens->open.empty());
    // An unforced change is refused while the lock is held, so the wizard must still be current.
    // The forced change after it is the one that runs the exit.
    controller->stateMachine()->ChangeState(CEOState_Idle::Name, core::StateChangeReason::ACTION,
                                            false);
    EXPECT_EQ(controller->CurrentStateName(), CEOState_CreateTeam::Name);
    startIn(CEOState_Idle::Name);
    // Covers both forms of the creation screen, so the check does not depend on whether the wizard
    // ran as a tutorial.
    for (ui::GUIType screen :
         {ui::GUIType::CEO_CEO_HIRED, ui::GUIType::CEO_CREATE_TEAM,
          ui::GUIType::CEO_CREATE_TEAM_TUTORIAL, ui::GUIType::CEO_CREATE_TEAM_PLAYERS})
        EXPECT_FALSE(screens->isOpen(screen)) << enumName(screen);
    EXPECT_FALSE(state<CEOState_CreateTeam>()->Locked());
}

// Entry goes directly to the sponsors and switches the professional team mode on. The table still
// covers the competitions and objectives steps, which are reached here by setting the step by
// hand.
TEST_F(NewGameStatesTest, ManagerStartGoesFromTheSponsorsToThePresentationOrBack) {
    struct Case {
        const char* name;
        StartStep from;
        bool forward;
        StartStep to;
        core::SceneType sceneLoaded;
    };
    using core::SceneType;
    const std::vector<Case> cases = {
        {"sponsors on to the cinematic", StartStep::Sponsors, true, StartStep::Cinematic,
         SceneType::CEO_CINEMATICS},
        {"sponsors back to the creator", StartStep::Sponsors, false, StartStep::PawnCreation,
         SceneType::CEO_CUSTOMIZE_MENU},
        {"competitions on to the cinematic", StartStep::Competitons, true, StartStep::Cinematic,
         SceneType::CEO_CINEMATICS},
        {"competitions back to the sponsors", StartStep::Competitons, false, StartStep::Sponsors,
         SceneType::NONE},
        {"objectives on to the sponsors", StartStep::Objectives, true, StartStep::Sponsors,
         SceneType::NONE},
        {"objectives back to the creator", StartStep::Objectives, false, StartStep::PawnCreation,
         SceneType::CEO_CUSTOMIZE_MENU},
        {"nothing after the cinematic", StartStep::Cinematic, true, StartStep::Cinematic,
         SceneType::NONE},
        {"nothing before the creator", StartStep::PawnCreation, false, StartStep::PawnCreation,
         SceneType::NONE},
    };
    build();
    startIn(CEOState_ManagerStart::Name);
    auto* start = state<CEOState_ManagerStart>();
    EXPECT_EQ(start->currentStep, StartStep::Sponsors);
    EXPECT_TRUE(screens->isOpen(ui::GUIType::CEO_SPONSORS));
    EXPECT_EQ(proMode(), 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start->currentStep = c.from;
        core::SceneLoader::resetForTesting();
        // Odd values on purpose: after a return to the creator the id must read 1, which shows
        // that the step reset the extras and did not merely find them that way.
        CEOState_CreateTeam_Extras::SetExtras(9, SpecialReturnPointType::TEAM_PLAYERS_TUTORIAL);
        c.forward ? next() : back();
        EXPECT_EQ(start->currentStep, c.to);
        EXPECT_EQ(loading(), c.sceneLoaded);
        // A step that stays on the creator loads nothing, so the reset of the extras is checked
        // only when the creator scene is really asked for.
        if (c.to == StartStep::PawnCreation && c.sceneLoaded != SceneType::NONE) {
            EXPECT_EQ(CEOState_CreateTeam_Extras::editingGamerId, 1);
        }
        if (c.to == StartStep::Sponsors) {
            EXPECT_TRUE(screens->isOpen(ui::GUIType::CEO_SPONSORS));
        }
    }
    EXPECT_EQ(scene->cinematic, CEOCinematicType::PresentacionEquipo);
    EXPECT_TRUE(ui::Loading::IsOpen());
    EXPECT_FALSE(screens->isOpen(ui::GUIType::CEO_SPONSORS) &&
                 start->currentStep == StartStep::Cinematic);
}

TEST_F(NewGameStatesTest, SelectTeamBackReturnsToTheCreatorWithFreshExtras) {
    build();
    startIn(CEOState_SelectTeam::Name);
    EXPECT_TRUE(screens->isOpen(ui::GUIType::CEO_SELECT_TEAM));
    EXPECT_EQ(proMode(), 1.0f);
    // The next event must be ignored here, so no scene may have been asked for after it.
    next();  // the selection screen moves on by itself
    EXPECT_EQ(loading(), core::SceneType::NONE);
    // Filled with values that differ from the defaults, so the checks after going back prove a
    // reset from 9 to 1 and from a return point to NONE.
    CEOState_CreateTeam_Extras::SetExtras(9, SpecialReturnPointType::TEAM_PLAYERS_POST_TUTORIAL);
    back();
    EXPECT_EQ(loading(), core::SceneType::CEO_CUSTOMIZE_MENU);
    EXPECT_EQ(CEOState_CreateTeam_Extras::editingGamerId, 1);
    EXPECT_EQ(CEOState_CreateTeam_Extras::specialReturnPointType, SpecialReturnPointType::NONE);
    startIn(CEOState_Idle::Name);
    EXPECT_FALSE(screens->isOpen(ui::GUIType::CEO_SELECT_TEAM));
}

// Runs one controller through all the states, going back to idle after each. The customizer is
// entered without any dressing spot in this fixture and must still take its lock and give it back.
TEST_F(NewGameStatesTest, EveryNewGameStateHoldsItsLockUntilLeft) {
    build();
    for (const std::string& name :
         {CEOState_CreateTeam::Name, CEOState_ManagerStart::Name, CEOState_SelectTeam::Name,
          CEOState_Customizer::Name, CEOState_CeoMatch::Name, CEOState_Presentacion::Name,
          CEOState_GenerateGamers::Name}) {
        SCOPED_TRACE(name);
        startIn(name);
        controller->stateMachine()->ChangeState(CEOState_Idle::Name,
                                                core::StateChangeReason::ACTION, false);
        EXPECT_EQ(controller->CurrentStateName(), name);
        // Fetched before leaving, while the state is still current. The machine keeps its states
        // after they are left, so the pointer can be asked about the lock afterwards.
        auto* left = controller->stateMachine()->GetCurrentState();
        startIn(CEOState_Idle::Name);
        EXPECT_FALSE(left->Locked());
    }
}

// The match data is static and outlives the state, so the exit has to clear it or the next match
// would begin with the old one.
TEST_F(NewGameStatesTest, QuickMatchOpensTheSelectorAndClearsTheMatchOnExit) {
    build();
    startIn(CEOState_CeoMatch::Name);
    EXPECT_TRUE(screens->isOpen(ui::GUIType::MATCH_MODE_TEAM_SELECTOR));
    // Set after entry, so finding it null at the end can only come from leaving the state. The
    // match row itself is an empty pointer, which is enough here.
    match::KYNMatchSimulator::matchData = std::make_shared<match::CEOMatchData>(
        DB::Ckyn_league_match_dataPtr(), match::CEOMatchType::LEAGUE_MATCH);
    startIn(CEOState_Idle::Name);
    EXPECT_FALSE(screens->isOpen(ui::GUIType::MATCH_MODE_TEAM_SELECTOR));
    EXPECT_EQ(match::KYNMatchSimulator::matchData, nullptr);
}

// Needs no game mode or controller: the reset component sits on an object of its own and reacts to
// the event alone.
TEST_F(NewGameStatesTest, ANewClubGameResetsTheCreationExtras) {
    auto* object = engine::GameObject::create("Menu");
    object->addComponent<core::GameMode_EventManager>();
    object->addComponent<ClubCreationExtrasReset>();
    CEOState_CreateTeam_Extras::SetExtras(12, SpecialReturnPointType::TEAM_PLAYERS_TUTORIAL);
    core::GameMode_EventManager::Notify(core::ClubCreationStartedEvent());
    EXPECT_EQ(CEOState_CreateTeam_Extras::editingGamerId, 1);
    EXPECT_EQ(CEOState_CreateTeam_Extras::specialReturnPointType, SpecialReturnPointType::NONE);
}

// A creator scene with two dressing spots, each with its own anchors, and a mirror.
class CustomizerTest : public NewGameStatesTest {
  protected:
    // The spots, the mirror and the spawn point are all in place before build(), and the tests
    // enter the customizer only after that.
    void SetUp() override {
        NewGameStatesTest::SetUp();
        creator = makeSpot("CreatorSpot", ui::GUIType::CHARACTER_CREATION);
        wardrobe = makeSpot("WardrobeSpot", ui::GUIType::WARDROBE);
        scene->mirrorObjects = {engine::GameObject::create("Mirror")};
        scene->spawnPoint = &engine::GameObject::create("SpawnPoint")->transform();
        build();
    }
    static engine::Transform* anchor(const char* name) {
        return &engine::GameObject::create(name)->transform();
    }
    // Gives every camera slot an anchor object of its own. The anchors share a name but differ in
    // address, so a state that picked the wrong slot would be caught by the pointer comparison.
    static characters::ChangeClothStartPoint* makeSpot(const char* name, ui::GUIType screen) {
        auto* spot =
            engine::GameObject::create(name)->addComponent<characters::ChangeClothStartPoint>();
        spot->customizeScreen = screen;
        spot->StartAction = anchor("StartAction");
        for (engine::Transform** slot :
             {&spot->CameraPositionBase, &spot->CameraPositionHead, &spot->CameraPositionBody,
              &spot->CameraPositionHair, &spot->CameraPositionFaceHair, &spot->CameraPositionTorso,
              &spot->CameraPositionLegs, &spot->CameraPositionShoes, &spot->CameraPositionHat,
              &spot->CameraPositionPiercing, &spot->CameraPositionGlasses,
              &spot->CameraPositionTalents})
            *slot = anchor("CameraAnchor");
        return spot;
    }
    // Goes through the event manager and not through the controller, so it reaches the state only
    // while the state is listening.
    void change(DB::ClothType style) {
        core::GameMode_EventManager::TriggerEvent(characters::CustomizerChangeEvent(style));
    }
    // Counts on one frame lasting a quarter of a second. The step is exact in a float, so 7.5
    // seconds are 30 frames and 0.75 are 3; other lengths round up to the next whole frame.
    void waitSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.25f)
            engine::Runtime::get().frame();
    }
    // Looks the state up on the current controller each time, so it stays right after another
    // build().
    CEOState_Customizer* customizer() { return state<CEOState_Customizer>(); }

    characters::ChangeClothStartPoint* creator = nullptr;
    characters::ChangeClothStartPoint* wardrobe = nullptr;
};

// Without an event the state uses the spot meant for character creation. A clicked change event
// names another screen, and the spot whose customizeScreen matches is taken instead; the wardrobe
// also brings up the shop money.
TEST_F(CustomizerTest, EntryDressesOnTheSpotOfTheScreenAndExitPutsEverythingBack) {
    struct Case {
        const char* name;
        ui::GUIType injected;
        bool onWardrobeSpot;
        ui::GUIType opened;
        bool shop;
    };
    for (const Case& c :
         {Case{"creator scene", ui::GUIType::NONE, false, ui::GUIType::CHARACTER_CREATION, false},
          Case{"wardrobe option", ui::GUIType::WARDROBE, true, ui::GUIType::WARDROBE, true}}) {
        SCOPED_TRACE(c.name);
        build();
        // Replaces the whole set, leaving just the HUD open. Entry must hide it and the exit must
        // bring it back.
        screens->open = {ui::GUIType::HUD_EP1};
        scene->cameraMoves.clear();
        // The recorder counts across cases, so both mirror counters start from zero for the single
        // call expected of each.
        scene->mirrorsPrepared = scene->mirrorsReleased = 0;
        // Chooses whose looks the pawn gets: the same 4 has to arrive as the id in the spawn call.
        CEOState_CreateTeam_Extras::editingGamerId = 4;
        startIn(CEOState_Customizer::Name,
                c.injected == ui::GUIType::NONE
                    ? nullptr
                    : std::make_shared<characters::ClickedChangeClothEvent>(c.injected));
        characters::ChangeClothStartPoint* spot = c.onWardrobeSpot ? wardrobe : creator;
        EXPECT_EQ(customizer()->startSpotAction.get(), spot);
        EXPECT_EQ(scene->spawnedBio, 4);
        EXPECT_EQ(scene->warpedTo, spot->StartAction);
        EXPECT_FALSE(scene->navigation);
        ASSERT_EQ(scene->cameraMoves.size(), 1u);
        // False means the camera cuts to the anchor. Later moves between panels are smooth.
        EXPECT_EQ(scene->cameraMoves[0], std::make_pair(spot->CameraPositionBase, false));
        EXPECT_TRUE(screens->isOpen(c.opened));
        EXPECT_EQ(screens->isOpen(ui::GUIType::SHOP_MONEY), c.shop);
        EXPECT_FALSE(screens->isOpen(ui::GUIType::HUD_EP1));
        EXPECT_EQ(scene->mirrorsPrepared, 1);

        startIn(CEOState_Idle::Name);
        EXPECT_FALSE(screens->isOpen(c.opened));
        EXPECT_FALSE(screens->isOpen(ui::GUIType::SHOP_MONEY));
        EXPECT_TRUE(screens->isOpen(ui::GUIType::HUD_EP1));
        // The exit undoes the entry: the pawn goes back to the spawn point, can navigate again,
        // and the camera returns to its default place at once.
        EXPECT_EQ(scene->warpedTo, scene->spawnPoint);
        EXPECT_TRUE(scene->navigation);
        EXPECT_EQ(scene->cameraToDefault, true);
        EXPECT_EQ(scene->mirrorsReleased, 1);
    }
}

// With no spot there is no anchor to warp to or film from. Entry logs an error and opens nothing,
// and later clothing and panel events must be ignored as well.
TEST_F(CustomizerTest, WithoutADressingSpotNothingIsOpenedOrAnimated) {
    engine::destroyImmediate(&creator->gameObject());
    engine::destroyImmediate(&wardrobe->gameObject());
    engine::LogCapture log;
    startIn(CEOState_Customizer::Name);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "NO ChangeClothStartPoint spot was found. Not doing action"));
    EXPECT_TRUE(scene->cameraMoves.empty());
    EXPECT_TRUE(screens->open.empty());
    EXPECT_EQ(scene->mirrorsPrepared, 0);
    change(DB::ClothType::Torso);
    send(std::make_shared<characters::ChangeCustomizeMenuEvent>(
        characters::CharacterCreatorPanel::Hair));
    EXPECT_TRUE(scene->triggersSet.empty());
    EXPECT_TRUE(scene->cameraMoves.empty());
}

// Removes the fixture's two spots first, so any spot the state finds has to come from the loaded
// scene.
TEST_F(CustomizerTest, TheCreatorSceneHasTheDressingSpotOfTheCreator) {
    engine::destroyImmediate(&creator->gameObject());
    engine::destroyImmediate(&wardrobe->gameObject());
    engine::Runtime& rt = engine::Runtime::get();
    core::GameScenes::registerScenes(rt);
    // Additive, so the mode and the controller made by the fixture survive the load.
    rt.loadScene("CEO_Customize_Menu_Cosmetc_mobile", engine::LoadSceneMode::Additive);
    rt.frame();
    engine::LogCapture log;
    startIn(CEOState_Customizer::Name);
    EXPECT_FALSE(log.containsPart("NO ChangeClothStartPoint"));
    characters::ChangeClothStartPoint* spot = customizer()->startSpotAction.get();
    ASSERT_TRUE(spot);
    EXPECT_EQ(scene->warpedTo, spot->StartAction);
    EXPECT_TRUE(screens->isOpen(ui::GUIType::CHARACTER_CREATION));
    // Walks the enum itself, so a panel added later is checked without touching this test. None is
    // passed over because it has no anchor.
    for (const auto& panel : enumEntries<characters::CharacterCreatorPanel>()) {
        if (panel.value == characters::CharacterCreatorPanel::None) continue;
        EXPECT_TRUE(CEOState_Customizer::anchorForPanel(*spot, panel.value)) << panel.name;
    }
    // Checked apart from the loop because the talents view is reached by the next-step event and
    // is not a panel.
    EXPECT_TRUE(spot->CameraPositionTalents);
}

// The table holds pointers to members, which are resolved on the creator spot. Entry without an
// event picks that spot, so its anchors are the expected targets.
TEST_F(CustomizerTest, PanelsMoveTheCameraSmoothlyToTheirAnchors) {
    startIn(CEOState_Customizer::Name);
    struct Case {
        characters::CharacterCreatorPanel panel;
        engine::Transform* characters::ChangeClothStartPoint::*anchor;
    };
    using P = characters::ChangeClothStartPoint;
    const std::vector<Case> cases = {
        {characters::CharacterCreatorPanel::Main, &P::CameraPositionBase},
        {characters::CharacterCreatorPanel::Head, &P::CameraPositionHead},
        {characters::CharacterCreatorPanel::Body, &P::CameraPositionBody},
        {characters::CharacterCreatorPanel::Hair, &P::CameraPositionHair},
        {characters::CharacterCreatorPanel::FaceHair, &P::CameraPositionFaceHair},
        {characters::CharacterCreatorPanel::Torso, &P::CameraPositionTorso},
        {characters::CharacterCreatorPanel::Legs, &P::CameraPositionLegs},
        {characters::CharacterCreatorPanel::Shoes, &P::CameraPositionShoes},
        {characters::CharacterCreatorPanel::Glasses, &P::CameraPositionGlasses},
        {characters::CharacterCreatorPanel::Piercings, &P::CameraPositionPiercing},
        {characters::CharacterCreatorPanel::Hat, &P::CameraPositionHat}};
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.panel));
        // Entry has already recorded one move, and each panel adds another; clearing keeps the
        // count at one per event.
        scene->cameraMoves.clear();
        send(std::make_shared<characters::ChangeCustomizeMenuEvent>(c.panel));
        ASSERT_EQ(scene->cameraMoves.size(), 1u);
        EXPECT_EQ(scene->cameraMoves[0], std::make_pair(creator->*c.anchor, true));
    }
    // The None panel must leave the camera where it is. Since nothing is recorded for it, the
    // single move checked afterwards belongs to the next-step event.
    scene->cameraMoves.clear();
    send(std::make_shared<characters::ChangeCustomizeMenuEvent>(
        characters::CharacterCreatorPanel::None));
    EXPECT_TRUE(scene->cameraMoves.empty());
    send(std::make_shared<characters::NextStepCustomizeMenuEvent>());
    ASSERT_EQ(scene->cameraMoves.size(), 1u);
    EXPECT_EQ(scene->cameraMoves[0], std::make_pair(creator->CameraPositionTalents, true));
}

// A repeat of the last piece is ignored for eight seconds, while a different piece plays at once.
// Each animation first resets the triggers of the other three, so that an older one cannot fire
// late.
TEST_F(CustomizerTest, TheSamePieceAnimatesAgainOnlyAfterEightSeconds) {
    startIn(CEOState_Customizer::Name);
    change(DB::ClothType::Torso);
    change(DB::ClothType::Torso);
    EXPECT_EQ(scene->triggersSet, std::vector<std::string>{"IDLE_TO_TORSO"});
    // Three entries, not six: the ignored repeat resets nothing either.
    EXPECT_EQ(scene->triggersReset,
              (std::vector<std::string>{"IDLE_TO_HAIR", "IDLE_TO_LEGS", "IDLE_TO_SHOES"}));
    change(DB::ClothType::Legs);
    // The hat shares the hair animation, which is why IDLE_TO_HAIR comes out third in the list.
    change(DB::ClothType::Hat);
    change(DB::ClothType::Glasses);  // no animation of its own, but it is the last piece now
    change(DB::ClothType::Glasses);
    EXPECT_EQ(scene->triggersSet,
              (std::vector<std::string>{"IDLE_TO_TORSO", "IDLE_TO_LEGS", "IDLE_TO_HAIR"}));
    // Plays as the fourth trigger, because the glasses were the last piece even though they have
    // no animation.
    change(DB::ClothType::Hat);
    waitSeconds(7.5f);
    // Still within the eight seconds, so the count stays at 4. The ignored repeat does not restart
    // the wait: 7.5 + 0.75 = 8.25 seconds after the last animation the hat plays again, though
    // only 0.75 after this call.
    change(DB::ClothType::Hat);
    EXPECT_EQ(scene->triggersSet.size(), 4u);
    waitSeconds(0.75f);
    change(DB::ClothType::Hat);
    EXPECT_EQ(scene->triggersSet.size(), 5u);

    startIn(CEOState_Idle::Name);
    change(DB::ClothType::Shoes);
    EXPECT_EQ(scene->triggersSet.size(), 5u);  // no longer listening
}

// For the quarter-second update used here, one unit of axis turns the pawn by 10 degrees: the
// mouse at 0.5 gives 5 and the keys at -1 give -10. The mouse wins over the keys, since adding
// both in the first row would give 15. A button value of 0.05 is too small to count as held.
TEST_F(CustomizerTest, TheCharacterTurnsWithTheMouseOrKeysWhileTheRotationButtonIsHeld) {
    struct Case {
        const char* name;
        float held, mouse, keys;
        bool canRotate;
        float turned;
    };
    const std::vector<Case> cases = {{"mouse", 1, 0.5f, 1, true, 5},
                                     {"keys when the mouse is still", 1, 0, -1, true, -10},
                                     {"button not held", 0.05f, 0.5f, 1, true, 0},
                                     {"rotation switched off", 1, 0.5f, 1, false, 0}};
    startIn(CEOState_Customizer::Name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::InputAxes::setValue("Customizer_CharacterRotation", c.held);
        engine::InputAxes::setValue("Customize Camera Mouse Horizontal Rotation", c.mouse);
        engine::InputAxes::setValue("Customize_Camera_Keyboard_Horizontal_Rotation", c.keys);
        customizer()->canRotatePlayer = c.canRotate;
        // The recorder sums the turns, so each row starts from zero.
        scene->rotation = 0;
        // Called directly with a fixed time step, so the expected angles do not depend on the
        // runtime's frame length.
        customizer()->OnUpdate(0.25f);
        EXPECT_FLOAT_EQ(scene->rotation, c.turned);
    }
}

}  // namespace
