// The developer test tools: the blend-shape slider column, piece cycling with the trousers'
// materials, the breaking prop's timing and hook, the save renamer, the switch logger and the
// dropped warnings.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/customizer.h"
#include "core/save/save_data_manager.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/club/club_state_fixture.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "debug/tools/blend_shape_slider.h"
#include "debug/tools/developer_test_set.h"
#include "debug/tools/prop_attach_test.h"
#include "debug/tools/save_game_manipuler.h"
#include "debug/tools/small_test_components.h"
#include "debug/tools/test_customizer_debug_print.h"
#include "debug/tools/test_piezas_pj.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/ui/immediate_gui.h"
#include "engine/world/animator.h"
#include "engine/world/mesh_renderer.h"

namespace {

using debug::test_piezas_pj;

// Drives the developer tools as a scene would: a test builds an object with the component, steps
// the runtime by frames, and clicks with an injected mouse or calls the tool directly. The results
// are read from the component's fields, from the controls the immediate GUI has drawn and from the
// captured log. Most tools need a frame before they can be checked, since they set themselves up
// or draw in it. The save renamer also works on the DAO tables and on files in the documents
// folder.
class DeveloperToolsTest : public ClubStateTest {
  protected:
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Runtime::get().frame();
    }
    // Press and release get a frame each; injected into the same frame, they would leave no frame
    // in which the button is down.
    static void click(engine::Vec2 at) {
        engine::inject::mouseMove(at);
        engine::inject::mouseButton(0, true);
        frames(1);
        engine::inject::mouseButton(0, false);
        frames(1);
    }
    // With a count of 0 the object gets no pieza component at all, which is how the heads are
    // built; otherwise the list holds that many distinct materials.
    static engine::GameObject* piece(const std::string& name, int materials = 0) {
        auto* object = engine::GameObject::create(name);
        object->addComponent<engine::MeshRenderer>();
        if (materials > 0) {
            auto* list = object->addComponent<debug::pieza>();
            for (int i = 0; i < materials; ++i)
                list->materialList.push_back(std::make_shared<engine::Material>(
                    name + " " + std::to_string(i), engine::ShadingModel::Lit));
        }
        return object;
    }
    // A piece is shown or hidden by its renderer's enabled flag, so that flag is read and not the
    // active state of the object.
    static bool shown(const engine::Ref<engine::GameObject>& object) {
        return object->getComponent<engine::MeshRenderer>()->enabled();
    }
    // Gives the shared pointer itself, so the comparisons check for the same material object and
    // not for an equal name.
    static std::shared_ptr<engine::Material> worn(const engine::Ref<engine::GameObject>& object) {
        return object->getComponent<engine::MeshRenderer>()->material();
    }
};

TEST_F(DeveloperToolsTest, TheBlendShapeSlidersStandInOneColumnMovedByTheOffset) {
    auto* object = engine::GameObject::create("Face");
    object->addComponent<debug::BlendShapeSlider>()->offsetBotones = 100;
    frames(2);
    const auto& sliders = engine::ImmediateGui::sliders();
    ASSERT_EQ(sliders.size(), 22u);
    for (size_t i = 0; i < sliders.size(); ++i) {
        // The x is the same for the whole column and includes the offset of 100. The y grows by 25
        // per slider, from 25 for the first to 550 for the last.
        EXPECT_EQ(sliders[i].rect,
                  (engine::render::Rect{1025, 25 + 25 * static_cast<float>(i), 100, 30}))
            << i;
    }
}

TEST_F(DeveloperToolsTest, PieceButtonsCycleTheirListsAndTheTrousersTheirMaterials) {
    auto* pieces = engine::GameObject::create("Test Character")->addComponent<test_piezas_pj>();
    // The character at index 5 is the letter after "Legs ", so A gets one material and B three.
    for (const char* name : {"Legs A", "Legs B"})
        pieces->listPiernas.emplace_back(piece(name, name[5] == 'B' ? 3 : 1));
    for (const char* name : {"Head A", "Head B", "Head C"})
        pieces->listCabezas.emplace_back(piece(name));
    // The first frame takes the list lengths and shows the first piece of each list; a click
    // before it would work on lengths not yet read.
    frames(1);
    EXPECT_EQ(pieces->maxCabezas, 3);
    EXPECT_TRUE(shown(pieces->listCabezas[0]));
    EXPECT_FALSE(shown(pieces->listCabezas[1]));

    engine::LogCapture log;
    click({20, 190});  // "cambiar cabezas"
    EXPECT_EQ(pieces->iCabezas, 1);
    EXPECT_TRUE(shown(pieces->listCabezas[1]));
    EXPECT_FALSE(shown(pieces->listCabezas[0]));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Clicked the button with an image"));

    click({20, 330});  // "cambiar piernas": the three-material legs
    // Changing the legs also takes the material count of the new piece and starts again at its
    // first material.
    EXPECT_EQ(pieces->legsMaterialsLenght, 3);
    auto materials = pieces->listPiernas[1]->getComponent<debug::pieza>()->materialList;
    EXPECT_EQ(worn(pieces->listPiernas[1]), materials[0]);
    // Four clicks over three materials wrap around once: 0, 1, 2, 0, 1.
    for (int i = 0; i < 4; ++i)
        click({20, 590});  // "cambiar material pantalones"
    EXPECT_EQ(worn(pieces->listPiernas[1]), materials[1]);

    click({20, 330});  // back to the one-material legs, which ignore the material button
    auto single = worn(pieces->listPiernas[0]);
    click({20, 590});
    EXPECT_EQ(worn(pieces->listPiernas[0]), single);
    // With a single material there is nothing to step to, so the index stays at 0 and the renderer
    // keeps what it wore.
    EXPECT_EQ(pieces->currentlegsMaterial, 0);
}

TEST_F(DeveloperToolsTest, TheMaterialButtonCyclesTheFirstTrousersBeforeAnyLegsChange) {
    auto* pieces = engine::GameObject::create("Test Character")->addComponent<test_piezas_pj>();
    pieces->listPiernas.emplace_back(piece("Legs", 2));
    frames(1);
    // No legs button has been clicked yet, so the material count must already have been taken from
    // the first trousers at the start; otherwise this click would have nothing to cycle.
    click({20, 590});
    EXPECT_EQ(pieces->currentlegsMaterial, 1);
    EXPECT_EQ(worn(pieces->listPiernas[0]),
              pieces->listPiernas[0]->getComponent<debug::pieza>()->materialList[1]);
}

TEST_F(DeveloperToolsTest, EmptyListsDrawTheControlsAndChangeNothing) {
    auto* pieces = engine::GameObject::create("Test Character")->addComponent<test_piezas_pj>();
    frames(1);
    // Clicks the seven buttons one after the other. An empty list has no piece to show and no
    // length to wrap at, so the indices must stay at 0.
    for (float y : {120.0f, 190.0f, 260.0f, 330.0f, 400.0f, 510.0f, 590.0f})
        click({20, y});
    EXPECT_EQ(engine::ImmediateGui::buttons().size(), 7u);
    // The 31 sliders are drawn even though there are no pieces for them to act on.
    EXPECT_EQ(engine::ImmediateGui::sliders().size(), 22u + 4u + 5u);
    EXPECT_EQ(pieces->iPiernas + pieces->iCabezas + pieces->iSkinColor, 0);
}

TEST_F(DeveloperToolsTest, ThePropBreaksFirstAfterTenSecondsThenAfterFiveToTen) {
    // The draw for the second period: 5 plus 2.5 gives the 7.5 expected below. The first period is
    // a fixed 10 and does not use it.
    random->pushFloat(2.5f);
    auto* object = engine::GameObject::create("Prop");
    object->addComponent<engine::Animator>();
    auto* prop = object->addComponent<debug::PropAttachTest>();
    frames(1);
    EXPECT_FLOAT_EQ(prop->timePeriod, 10.0f);
    engine::LogCapture log;
    // Together with the frame above this makes 39 frames, 9.75 s, one frame short of the period. A
    // quarter second is exact in binary, so the sum has no rounding error.
    frames(38);  // 0.25 s frames: 9.75 s in all
    EXPECT_FALSE(log.containsPart("7.5"));
    // Frame 40 reaches 10 s: the prop breaks, the time goes back to 0 and the new period is set
    // and logged.
    frames(1);
    EXPECT_FLOAT_EQ(prop->timePeriod, 7.5f);
    EXPECT_FLOAT_EQ(prop->time, 0.0f);
    EXPECT_TRUE(log.containsPart("7.5"));
}

TEST_F(DeveloperToolsTest, AttachedAndGrabbedPropsSitOnTheHookAndReleasedOnesStayPut) {
    engine::Runtime::get().registerPrefab("Test Cup", [](engine::GameObject&) {});
    auto* object = engine::GameObject::create("Prop");
    auto* prop = object->addComponent<debug::PropAttachTest>();
    engine::LogCapture log;
    // With no hook set the call only logs the missing field; the prefab name is looked at once
    // there is a hook, as the next call shows.
    prop->DoInstanciateObject();
    EXPECT_TRUE(log.containsPart("Hook"));
    auto* hook = engine::GameObject::create("Hook");
    // A hook away from the origin, so that a prop sitting on it differs from one left at zero.
    hook->transform().localPosition = engine::Vec3(1, 2, 3);
    prop->Hook = &hook->transform();
    prop->DoInstanciateObject();
    EXPECT_TRUE(log.containsPart("prefabToInstanciate"));
    prop->prefabToInstanciate = "Test Cup";
    prop->DoInstanciateObject();
    ASSERT_TRUE(prop->reference_instance);
    EXPECT_EQ(prop->reference_instance->transform().parent(), &hook->transform());

    auto* cup = engine::GameObject::create("Grabbed");
    prop->objectToGrab = engine::Ref<engine::GameObject>(cup);
    prop->GrabObject();
    EXPECT_EQ(cup->transform().parent(), &hook->transform());
    // Taken before the release, to show that losing the parent keeps the place in the world and
    // does not drop the prop back to its local position.
    const engine::Vec3 atHook = cup->transform().position();
    prop->ReleaseGrabbedObject();
    EXPECT_EQ(cup->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(cup->transform().position().y, atHook.y);
    prop->DeleteInstanciatedObject();
    // The reference is read after one more frame; it tests false once the instance is gone.
    frames(1);
    EXPECT_FALSE(prop->reference_instance);
}

TEST_F(DeveloperToolsTest, TheSaveToolRenamesTheManagerAndTheClubAndWritesTheCopy) {
    // The tool finds the manager and the club through the tables, so both need a row before the
    // source save is written.
    auto bio = std::make_shared<DB::CCharacter_Bio>();
    bio->id = 1;
    bio->Name = DB::DbString("Ana");
    DB::DAO::Character_Bio->save(bio, false);
    auto club = std::make_shared<DB::CCeo_Team_Data>();
    club->id = 127;
    club->name = DB::DbString("Old Club");
    DB::DAO::Ceo_Team_Data->save(club, false);
    const std::string output =
        (std::filesystem::path(engine::Paths::documents()) / "renamed.ksv").string();
    // The folder must exist before the first save, as both the source and the copy go there.
    std::filesystem::create_directories(engine::Paths::documents());
    DB::SaveDataManager::Instance()->SaveGame(
        (std::filesystem::path(engine::Paths::documents()) / "source.ksv").string());

    auto* tool = engine::GameObject::create("Save Tool")->addComponent<debug::SaveGameManipuler>();
    tool->filenameInput =
        (std::filesystem::path(engine::Paths::documents()) / "source.ksv").string();
    tool->filenameOutput = output;
    engine::LogCapture log;
    // The tool needs no click: load, renaming and writing all happen within these two frames.
    frames(2);
    // The old names are logged after the load and the new team name after the change, so the lines
    // show that the source was read before it was renamed.
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "loaded ok Ana"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "loaded ok Old Club"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info,
                             std::string("loaded ok ") + debug::SaveGameManipuler::kTeamName));
    EXPECT_TRUE(std::filesystem::exists(output));
    // The new name is also in the loaded table, not only in the written copy.
    EXPECT_EQ(DB::DAO::Character_Bio->getByid(1)->Name.str(),
              debug::SaveGameManipuler::kManagerName);
}

TEST_F(DeveloperToolsTest, TheSwitchLoggerNamesEachSwitchAndWarningsThroughUDebugAreDropped) {
    auto* object = engine::GameObject::create("Logger");
    // Switched off before the component is added, so that the first OnEnable falls inside the
    // capture opened below.
    object->setActive(false);
    object->addComponent<debug::TestEnable>();
    engine::LogCapture log;
    object->setActive(true);
    object->setActive(false);
    // Both switches are logged at the error level, so a check for information lines would miss
    // them.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "TestEnable: Logger OnEnable"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "TestEnable: Logger OnDisable"));
    debug::UDebug::LogWarning("no anchor");
    EXPECT_FALSE(log.containsPart("no anchor"));
}

TEST_F(DeveloperToolsTest, TheCustomizerDumpWritesEachRowByColumnAndNullForNone) {
    DB::CCharacter_Aspect aspect;
    const std::string json = debug::TestCustomizerDebugPrint::rowJson(&aspect);
    const std::string header = aspect.getColumnNames();
    // The name is taken from the table's own header, so the test still holds when the columns
    // change.
    const std::string first = header.substr(0, header.find('\t'));
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(json.rfind("{\"" + first + "\":", 0), 0u) << json;
    EXPECT_EQ(json.find('\t'), std::string::npos) << json;
    EXPECT_EQ(debug::TestCustomizerDebugPrint::rowJson(nullptr), "null");
    auto* customizer = engine::GameObject::create("Looks")->addComponent<characters::Customizer>();
    // A new customizer has neither aspect nor morph, and both keys are still written, with null as
    // their value.
    EXPECT_EQ(debug::TestCustomizerDebugPrint::customizerJson(*customizer),
              "{\"characterAspect\":null,\"characterMorph\":null}");
}

TEST_F(DeveloperToolsTest, TheTestSceneSetCarriesEveryTool) {
    debug::buildDeveloperToolsTestSet();
    frames(2);
    engine::Runtime& rt = engine::Runtime::get();
    auto* pieces = rt.findObjectOfType<test_piezas_pj>();
    ASSERT_TRUE(pieces);
    // More than one torso is needed for the torso button to have something to change to.
    EXPECT_GT(pieces->maxTorsos, 1);
    EXPECT_TRUE(rt.findObjectOfType<debug::BlendShapeSlider>());
    EXPECT_TRUE(rt.findObjectOfType<debug::PropAttachTest>());
    EXPECT_TRUE(rt.findObjectOfType<debug::ObjectNote>());
}

}  // namespace
