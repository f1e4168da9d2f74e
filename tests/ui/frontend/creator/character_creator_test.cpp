/*
 * Exercises the full creator screen together with its colour picker and the wardrobe, from opening
 * to completion. Most tests dress a character, open a screen, fire button handlers and step
 * frames, then compare screens, panels, saved look and owned pieces. Several checks sit
 * deliberately between two frame steps, since what happens at once and what happens a few frames
 * later are both part of the behaviour. Tables, extras and the current scene are shared static
 * state, so a test sets what it needs before it opens a screen.
 */
#include <set>

#include "character_creator_fixture.h"
#include "characters/photocall.h"
#include "core/scene/scene_loader.h"
#include "core/screens/creator_requests.h"
#include "core/screens/screen_service.h"
#include "data/characters/owned_cloth.h"
#include "ui/frontend/creator/creator_cloth_panel.h"
#include "ui/frontend/creator/creator_hair_panels.h"

namespace {

using characters::CharacterCreatorPanel;
using ui::UICharacterCreatorPanelCloth;

// The set folds repeated rows together, so comparing its size with the table's row count reveals a
// piece granted twice.
std::set<std::string> owned() {
    std::set<std::string> ids;
    for (const auto& row : *DB::DAO::player_own_Cloth->fill())
        ids.insert(row->id.get().str());
    return ids;
}

// Lists pieces in box order and leaves out inactive boxes, because a panel also keeps boxes it
// does not offer to this character.
std::vector<std::string> shownPieces(const UICharacterCreatorPanelCloth& panel) {
    std::vector<std::string> ids;
    for (const auto& box : panel.spawnedBoxes)
        if (box && box->gameObject().activeSelf()) ids.push_back(box->cloth->id.str());
    return ids;
}

// Collects the slot of each customizer change. It is registered by address, so it must be removed
// as a listener before it goes out of scope.
struct Recorder {
    std::vector<DB::ClothType> slots;
    void onChange(characters::CustomizerChangeEvent& e) { slots.push_back(e.clothStyle); }
};

}  // namespace

TEST_F(CreatorTest, EditingAGamerHidesBackAndLoadsNothingBeforeThePortraits) {
    dress({});
    // Overrides the NONE set by SetUp, and must come before the creator opens because the back
    // button depends on it.
    club::CEOState_CreateTeam_Extras::SetExtras(
        kBio, club::SpecialReturnPointType::TEAM_PLAYERS_TUTORIAL);
    ui::UICharacterCreator* creator = openCreator();
    ASSERT_TRUE(creator);
    EXPECT_FALSE(creator->backButton->gameObject().activeSelf());
    press(creator->completedButton);
    // The portraits are taken in a later frame: the team's scene waits for all four.
    EXPECT_NE(core::SceneLoader::LoadingScene(), core::SceneType::CEO_CREATE_TEAM);
    frames(2);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CHARACTER_CREATOR_TALENTS));
    characters::Photocall* rig = characters::Photocall::Instance();
    ASSERT_TRUE(rig);
    // Completion fills four portrait caches, idle and pose, each with and without the T-shirt,
    // with exactly one entry for the character.
    for (const auto* cache : {&rig->photoIdleCache, &rig->photoTShirtIdleCache,
                              &rig->photoPoseCache, &rig->photoTShirtPoseCache})
        EXPECT_EQ(cache->count(kBio), 1u);
    // By now the portraits exist and the team scene is loading; the earlier check showed that the
    // click alone had not started it.
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::CEO_CREATE_TEAM);
    EXPECT_TRUE(owned().count("torso_m_tshirt_shark"));
}

TEST_F(CreatorTest, CompletingAsTheManagerOpensTheTalentsOnceAndOwnsTheWornPieces) {
    dress({{"hat", "hat_m_baseball"}, {"mask", "mask_ninja"}});
    ui::UICharacterCreator* creator = openCreator();
    ASSERT_TRUE(creator);
    EXPECT_TRUE(creator->backButton->gameObject().activeSelf());
    engine::ui::Button* complete = creator->completedButton.get();
    // Two clicks with no frame between them: the second must not grant the pieces again.
    complete->onClick.invoke();
    complete->onClick.invoke();
    // The talents screen is already open before any frame runs, whereas the creation screen is
    // checked for closing after two more.
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CHARACTER_CREATOR_TALENTS));
    std::set<std::string> pieces = owned();
    EXPECT_EQ(pieces.count("hat_m_baseball"), 1u);
    // The baseball hat becomes owned but the mask worn with it does not.
    EXPECT_EQ(pieces.count("mask_ninja"), 0u);
    // Equal sizes mean no piece has two rows, so the double click granted everything once.
    EXPECT_EQ(DB::DAO::player_own_Cloth->fill()->size(), pieces.size());
    frames(2);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CHARACTER_CREATION));
    EXPECT_NEAR(player->transform().forward().x, 1.0f, 1e-4f);
}

TEST_F(CreatorTest, PanelsAreBuiltBeforeMainShowsAndASwitchWaitsAQuarterSecond) {
    dress({});
    ui::UICharacterCreator* creator = openCreator();
    ASSERT_TRUE(creator);
    EXPECT_EQ(creator->actualPanel.get(), creator->genderPanel.get());
    EXPECT_FALSE(creator->torsoPanel->gameObject().activeSelf());
    // Building the other panels sends no menu event: Main is the one entry recorded so far.
    ASSERT_EQ(player->panels, std::vector{CharacterCreatorPanel::Main});
    // Every panel was built before Main showed.
    EXPECT_FALSE(
        dynamic_cast<UICharacterCreatorPanelCloth*>(creator->hatPanel.get())->spawnedBoxes.empty());

    press(creator->headButton);
    // Lets the switch to the head panel finish, so that the next one starts from a settled state.
    frames(20);
    press(creator->hairButton);
    // Five frames are about 0.08 s, short of the quarter second, so the head panel is still
    // current.
    frames(5);
    EXPECT_EQ(creator->actualPanel.get(), creator->headPanel.get());
    // The buttons change at the click, ahead of the panel: Hair is already disabled and all the
    // others can be pressed.
    for (CharacterCreatorPanel key : ui::creatorPanels())
        EXPECT_EQ(creator->buttonOf(key)->get()->isInteractable(),
                  key != CharacterCreatorPanel::Hair)
            << enumName(key);
    // With these, 20 frames or about 0.33 s have passed since the click, so the hair panel has
    // taken over.
    frames(15);
    EXPECT_EQ(creator->actualPanel.get(), creator->hairPanel.get());
    EXPECT_FALSE(creator->headPanel->gameObject().activeSelf());
    EXPECT_TRUE(creator->hairPanel->gameObject().activeSelf());
    EXPECT_EQ(player->panels.back(), CharacterCreatorPanel::Hair);
}

TEST_F(CreatorTest, TheBodyHairFaceHairAndTorsoButtonsCloseThePicker) {
    dress({});
    ui::UICharacterCreator* creator = openCreator();
    ASSERT_TRUE(creator);
    for (CharacterCreatorPanel key : ui::creatorPanels()) {
        // Each pass opens the picker anew, since some of the buttons close it.
        core::screens().open(core::ColorPickerRequest{engine::Color::white(), nullptr, nullptr});
        frames(1);
        ASSERT_TRUE(manager->IsScreenOpen(ui::GUIType::COLOR_PICKER));
        press(*creator->buttonOf(key));
        frames(2);
        EXPECT_EQ(manager->IsScreenOpen(ui::GUIType::COLOR_PICKER), !ui::closesColorPicker(key))
            << enumName(key);
        // Closes a picker the button left open, then waits long enough for the panel switch to end
        // before the next button is pressed.
        core::screens().open(core::ColorPickerCloseRequest{});
        frames(20);
    }
    // The loop takes its expectation from closesColorPicker itself and would agree with a wrong
    // answer, so one key of each kind is pinned here.
    EXPECT_TRUE(ui::closesColorPicker(CharacterCreatorPanel::Torso));
    EXPECT_FALSE(ui::closesColorPicker(CharacterCreatorPanel::Legs));
}

TEST_F(CreatorTest, ClothPanelsOfferTheStartingPiecesOfTheSlotAndTheCharactersSex) {
    dress({});
    ui::UICharacterCreator* creator = openCreator();
    ASSERT_TRUE(creator);
    auto* torso = dynamic_cast<UICharacterCreatorPanelCloth*>(creator->torsoPanel.get());
    auto* hats = dynamic_cast<UICharacterCreatorPanelCloth*>(creator->hatPanel.get());
    ASSERT_TRUE(torso && hats);
    // The catalogue has four torso pieces. The black suit is no starting piece and gets no box;
    // the alien shirt gets one but stays hidden from a man. That leaves three boxes, with the
    // shark shirt at 0 and the punk shirt at 2, and two of them shown.
    EXPECT_EQ(shownPieces(*torso),
              (std::vector<std::string>{"torso_m_tshirt_shark", "torso_m_tshirt_punk"}));
    EXPECT_EQ(torso->spawnedBoxes.size(), 3u);
    // hat_empty has sex 0 and so is offered to everyone, while hat_m_rasta is missing because it
    // is no starting piece.
    EXPECT_EQ(shownPieces(*hats), (std::vector<std::string>{"hat_empty", "hat_m_baseball"}));

    Recorder recorder;
    core::GameMode_EventManager::AddListener<characters::CustomizerChangeEvent>(
        &recorder, &Recorder::onChange);
    // Punk, punk again, then shark: choosing the worn piece a second time still sends a change,
    // which makes three events.
    torso->spawnedBoxes[2]->selectbutton->onClick.invoke();
    torso->spawnedBoxes[2]->selectbutton->onClick.invoke();
    torso->spawnedBoxes[0]->selectbutton->onClick.invoke();
    // The listener goes before the checks, while the recorder still exists.
    core::GameMode_EventManager::RemoveListener<characters::CustomizerChangeEvent>(
        &recorder, &Recorder::onChange);
    EXPECT_EQ(recorder.slots, std::vector<DB::ClothType>(3, DB::ClothType::Torso));
    EXPECT_EQ(mode->GetPlayerCustomizer()->AspectData()->torso.str(), "torso_m_tshirt_shark");
    // In the creator's panel the mark follows the choice, so the punk box has lost its own.
    EXPECT_TRUE(torso->spawnedBoxes[0]->equippedShown());
    EXPECT_FALSE(torso->spawnedBoxes[2]->equippedShown());
}

TEST_F(CreatorTest, FacialHairPreviewsStartFromTheHairColourOrYellow) {
    // The first case has a saved colour, 00FF00, which reads as pure green; the second has none
    // and must fall back to yellow.
    for (auto [hairColor, expected] :
         {std::pair{std::string("00FF00"), engine::Color{0, 1, 0, 1}},
          std::pair{std::string(), engine::Color{1, 0.92f, 0.016f, 1}}}) {
        SCOPED_TRACE(hairColor);
        if (hairColor.empty())
            dress({});
        else
            dress({{"hair_color", hairColor}});
        ui::UICharacterCreator* creator = openCreator();
        ASSERT_TRUE(creator);
        auto* facial =
            dynamic_cast<ui::UICharacterCreatorPanelFacialHair*>(creator->faceHairPanel.get());
        ASSERT_TRUE(facial);
        engine::Color eyebrows = facial->HairColorPreviewImagesCejas->color;
        EXPECT_NEAR(eyebrows.r, expected.r, 0.01f);
        EXPECT_NEAR(eyebrows.g, expected.g, 0.01f);
        EXPECT_NEAR(eyebrows.b, expected.b, 0.01f);
        // The creator is closed and given half a second, so the next pass opens it again for the
        // newly dressed character.
        manager->DisableGUI(ui::GUIType::CHARACTER_CREATION);
        frames(30);
    }
}

TEST_F(CreatorTest, ASwatchThenThePickerButtonPutsThePreviewColourBackAtOnce) {
    characters::Customizer* customizer = dress({{"hair_color", "00FF00"}});
    ui::UICharacterCreator* creator = openCreator();
    ASSERT_TRUE(creator);
    auto* hair = dynamic_cast<ui::UICharacterCreatorPanelHair*>(creator->hairPanel.get());
    ASSERT_TRUE(hair && !hair->colorBoxes.empty());
    // The first swatch is hair_red. Its tone_min, 800000, is what reaches the hair: 0x80 is 128,
    // and 128 / 255 is about 0.50 of red.
    hair->colorBoxes[0]->selectbutton->onClick.invoke();
    EXPECT_NEAR(customizer->GetHairColor().r, 0x80 / 255.0f, 0.01f);
    // The preview image keeps the saved green, so after a swatch the preview and the hair differ.
    EXPECT_NEAR(hair->HairColorPreviewImage->color.g, 1.0f, 0.01f);
    // Pressing the picker button puts the preview's green back on the hair. No frame is run, so
    // this must happen within the click.
    hair->HairColorPickButton->onClick.invoke();
    EXPECT_NEAR(customizer->GetHairColor().r, 0.0f, 0.01f);
    EXPECT_NEAR(customizer->GetHairColor().g, 1.0f, 0.01f);
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::COLOR_PICKER));
}

#include "ui/frontend/creator/ui_color_picker.h"
#include "ui/frontend/creator/ui_wardrobe.h"

TEST_F(CreatorTest, AStickHeldAtTheEdgeCrossesTheBoxInASecondAndStopsOnRelease) {
    int reports = 0, accepts = 0;
    core::screens().open(core::ColorPickerRequest{engine::Color{0, 0, 0, 1},
                                                  [&accepts](bool) { ++accepts; },
                                                  [&reports](engine::Color) { ++reports; }});
    frames(1);
    auto* picker = dynamic_cast<ui::UIColorPicker*>(
        manager->GetGUI(ui::GUIType::COLOR_PICKER, "")->screen.get());
    ASSERT_TRUE(picker);
    // Opening the picker reports no colour; reports begin with the first movement.
    EXPECT_EQ(reports, 0);
    EXPECT_FLOAT_EQ(picker->SliderXPosition, 0);
    // The fourth argument is the one that pushes the slider up. Thirty calls, one per 1/60 s
    // frame, cover half the box; the tolerance of 0.02 allows for a little more than one step of
    // 1/60.
    for (int i = 0; i < 30; ++i) {
        frames(1);
        picker->OnNavigateLeft(0, 0, 0, 1);
    }
    EXPECT_NEAR(picker->SliderXPosition, 0.5f, 0.02f);
    for (int i = 0; i < 30; ++i) {
        frames(1);
        picker->OnNavigateLeft(0, 0, 0, 1);
    }
    EXPECT_NEAR(picker->SliderXPosition, 1, 1e-5f);
    // One report for each of the 60 calls, the one that reaches the edge included.
    EXPECT_EQ(reports, 60);
    // Moves the slider off the edge, where a speed left over after release would show as movement.
    picker->SliderXPosition = 0.5f;
    frames(1);
    picker->OnNavigateLeft(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(picker->currentSpeedLeft, 0);
    EXPECT_FLOAT_EQ(picker->SliderXPosition, 0.5f);
    core::screens().open(core::ColorPickerCloseRequest{});
    frames(2);
    // A close request ends the picker without calling the accept callback.
    EXPECT_EQ(accepts, 0);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::COLOR_PICKER));
}

TEST_F(CreatorTest, ASecondShowReplacesThePickersCallbacks) {
    int first = 0, second = 0;
    // Both requests are made before any frame runs, so the second reaches a picker that has just
    // been asked for.
    core::screens().open(core::ColorPickerRequest{engine::Color::white(), nullptr,
                                                  [&first](engine::Color) { ++first; }});
    core::screens().open(core::ColorPickerRequest{engine::Color::white(), nullptr,
                                                  [&second](engine::Color) { ++second; }});
    frames(1);
    auto* picker = dynamic_cast<ui::UIColorPicker*>(
        manager->GetGUI(ui::GUIType::COLOR_PICKER, "")->screen.get());
    ASSERT_TRUE(picker);
    picker->colorPickerControl->setHue(0.5f);
    // The later request takes over completely: the first callback hears nothing and the second
    // hears the change once.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CreatorTest, TheWardrobeListsOwnedPiecesByScene) {
    // One row per situation: the scene, the pieces given in this order, the slot asked for and the
    // exact list expected.
    struct Case {
        const char* name;
        core::SceneType scene;
        std::vector<std::string> owned;
        DB::ClothType slot;
        std::vector<std::string> listed;
    };
    // The Hat slot also covers masks, which follow the hats whatever the order of giving. In the
    // creator scene the same three pieces shrink to hat_m_baseball, the one marked as a starting
    // piece. At home a man's and a woman's torso are both listed, so sex does not filter there.
    for (const Case& c : std::vector<Case>{
             {"hats then masks",
              core::SceneType::HOME,
              {"mask_ninja", "hat_m_rasta", "hat_m_baseball"},
              DB::ClothType::Hat,
              {"hat_m_baseball", "hat_m_rasta", "mask_ninja"}},
             {"starting pieces in the creator scene",
              core::SceneType::CUSTOMIZE_MENU,
              {"mask_ninja", "hat_m_rasta", "hat_m_baseball"},
              DB::ClothType::Hat,
              {"hat_m_baseball"}},
             {"both sexes",
              core::SceneType::HOME,
              {"torso_f_tshirt_alien", "torso_m_suit_black"},
              DB::ClothType::Torso,
              {"torso_f_tshirt_alien", "torso_m_suit_black"}},
             {"nothing owned", core::SceneType::HOME, {}, DB::ClothType::Legs, {}},
             // The fixture's own scene is none of the game's: only asked for when owned.
             {"nothing owned in a scene of no type",
              core::SceneType::NONE,
              {},
              DB::ClothType::Hat,
              {}},
         }) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps errors logged by one from counting against another.
        engine::LogCapture log;
        // The table is shared by all the cases, so pieces given earlier have to be removed first.
        DB::DAO::player_own_Cloth->clear();
        for (const std::string& id : c.owned)
            DB::Cplayer_own_ClothDAO::GiveCloth(id);
        core::SceneLoader::setActualSceneForTesting(c.scene);
        std::vector<std::string> listed;
        for (const auto& row : ui::ownedRowsOf(c.slot))
            listed.push_back(row->id.str());
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    }
    // The scene is static state; it is put back so that it does not carry over to later tests.
    core::SceneLoader::setActualSceneForTesting(core::SceneType::NONE);
}

TEST_F(CreatorTest, TwoWardrobeChoicesLeaveTwoMarks) {
    dress({});
    // The wardrobe lists owned pieces, so both have to be given before it opens. The suit is no
    // starting piece and still gets a box.
    DB::Cplayer_own_ClothDAO::GiveCloth("torso_m_tshirt_shark");
    DB::Cplayer_own_ClothDAO::GiveCloth("torso_m_suit_black");
    manager->ShowGUI(ui::GUIType::WARDROBE);
    frames(5);
    auto* wardrobe =
        dynamic_cast<ui::UIWardrobe*>(manager->GetGUI(ui::GUIType::WARDROBE, "")->screen.get());
    ASSERT_TRUE(wardrobe && wardrobe->torsoPanel);
    auto& boxes = wardrobe->torsoPanel->spawnedBoxes;
    ASSERT_EQ(boxes.size(), 2u);
    boxes[0]->selectbutton->onClick.invoke();
    boxes[1]->selectbutton->onClick.invoke();
    // Unlike the creator's panel, the wardrobe leaves the first mark in place; the saved look
    // holds just the last choice.
    EXPECT_TRUE(boxes[0]->equippedShown());
    EXPECT_TRUE(boxes[1]->equippedShown());
    EXPECT_EQ(mode->GetPlayerCustomizer()->AspectData()->torso.str(), "torso_m_suit_black");
    EXPECT_EQ(player->panels.back(), CharacterCreatorPanel::Torso);
}

#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hsv_color_picker.h"
#include "engine/ui/rect_transform.h"
#include "support/ui_input.h"

// The box shows white to the left and black below over its hue, the strip every hue from the
// top, and a press anywhere on the box, over its shades, picks the colour there.
TEST_F(CreatorTest, TheColourBoxShowsItsShadesAndAPressOnThemPicksTheColour) {
    engine::Color picked{};
    core::screens().open(core::ColorPickerRequest{
        engine::Color{1, 0, 0, 1}, nullptr, [&picked](engine::Color color) { picked = color; }});
    frames(3);
    auto* control = engine::Runtime::get().findObjectOfType<engine::ui::HsvColorPicker>();
    ASSERT_TRUE(control);
    // Returns -1 when there is no image or sprite, a value no real alpha of 0 to 255 can match.
    auto alphaAt = [](const engine::ui::Image* image, int x, int y) {
        return image && image->sprite ? image->sprite->texture->pixel(x, y).a : -1;
    };
    const auto* whites = control->whites.get();
    const auto* blacks = control->blacks.get();
    ASSERT_TRUE(whites && whites->sprite && blacks && blacks->sprite);
    // Pixel indexes start at 0, so the last column and row are one less than the size.
    const int across = whites->sprite->texture->width() - 1;
    const int down = blacks->sprite->texture->height() - 1;
    // The white layer fades from opaque at the left to clear at the right, and the black one from
    // clear in the top row to opaque in the bottom row; the hue below shows fully at the top
    // right.
    EXPECT_EQ(alphaAt(whites, 0, 0), 255);
    EXPECT_EQ(alphaAt(whites, across, 0), 0);
    EXPECT_EQ(alphaAt(blacks, 0, 0), 0);
    EXPECT_EQ(alphaAt(blacks, 0, down), 255);
    ASSERT_TRUE(control->hueStrip && control->hueStrip->sprite);
    // The top of the strip is hue 0, pure red.
    EXPECT_EQ(control->hueStrip->sprite->texture->pixel(0, 0), (engine::Rgba8{255, 0, 0, 255}));

    // Layout is forced here so that the box has its real pixel rectangle before the pointer
    // position is worked out from it.
    engine::ui::layoutCanvases(1920, 1080);
    const engine::ui::Rect box =
        engine::ui::rectTransformOf(control->box->gameObject()).pixelRect();
    ASSERT_GT(box.width, 0);
    ui_input::useKeyboard();  // the input module takes the pointer too
    // This fixture's scene load leaves its loading screen up; play closes it.
    if (auto* loading = engine::GameObject::find("Loading")) loading->setActive(false);
    // Move, press and release each get a frame of their own, so the input module sees them as
    // separate steps.
    engine::inject::mouseMove({box.x + box.width * 0.75f, box.y + box.height * 0.25f});
    frames(1);
    engine::inject::mouseButton(0, true);
    frames(1);
    engine::inject::mouseButton(0, false);
    frames(1);
    // Pixels count downwards but the box position counts upwards: a quarter of the way down gives
    // y = 1 - 0.25 = 0.75.
    EXPECT_NEAR(control->boxPosition().x, 0.75f, 0.02f);
    EXPECT_NEAR(control->boxPosition().y, 0.75f, 0.02f);
    // With hue 0, x is the saturation and y the brightness. Red equals the brightness, 0.75, and
    // green is 0.75 * (1 - 0.75), about 0.19.
    EXPECT_NEAR(picked.r, 0.75f, 0.02f);
    EXPECT_NEAR(picked.g, 0.75f * 0.25f, 0.02f);
    core::screens().open(core::ColorPickerCloseRequest{});
}
