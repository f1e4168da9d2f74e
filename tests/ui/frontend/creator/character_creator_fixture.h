/*
 * Sets up a playable club mode from in-memory data and offers helpers to dress a character, open
 * its creator and step time. SetUp loads the catalogue, registers prefabs and a scene, and runs
 * frames until the mode reports itself loaded; tests then call dress before openCreator, so the
 * creator finds a player customizer. One character id ties the saved rows, the customizer and the
 * team extras together. Time moves only through explicit frames of 1/60 s, so frame counts in the
 * tests stand for durations.
 */
#pragma once

// The club mode with a screen manager, a manager's controller that records what it is told,
// a small piece catalogue and a dressed character as the player customizer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "characters/customizer.h"
#include "characters/looks_content.h"
#include "characters/wardrobe_events.h"
#include "club/flow/create_team_extras.h"
#include "club/game_mode_ceo.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/player/player_controller_base.h"
#include "core/scene/world_info_game_mode.h"
#include "core/time/schedule_manager.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/characters/cloth.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/world/animator.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/frontend/creator/ui_character_creator.h"
#include "ui/layouts/screen_layouts.h"

// Replaces the club mode's start-up with the bare search for its managers, and opens the player
// slot so that a test can put its own controller there.
class CreatorTestGameMode : public club::GameMode_CEO {
  public:
    // Finishes without waiting for a frame, so nothing beyond findManagers holds up loading.
    engine::Routine InitializeAll() override {
        findManagers();
        co_return;
    }
    void setPlayer(core::PlayerControllerBase* player) { m_player = player; }
};

// Stands in for the manager's controller and keeps, in order of arrival, the panel named by each
// menu change event; events of other types are ignored.
class CreatorRecordingPlayer : public core::PlayerControllerBase {
  public:
    void InitPlayer(int) override {}
    void ManageEvent(const core::BaseEventPtr& e) override {
        if (auto* menu = dynamic_cast<characters::ChangeCustomizeMenuEvent*>(e.get()))
            panels.push_back(menu->paneltype);
    }
    std::vector<characters::CharacterCreatorPanel> panels;
};

class CreatorTest : public ::testing::Test {
  protected:
    // The one character id of the fixture: biography, aspect, morph, extras and customizer must
    // share it to find each other.
    static constexpr int kBio = 7;

    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        engine::Runtime& rt = engine::Runtime::get();
        // A fixed step makes waits exact: 15 frames are 0.25 s, 60 frames one second.
        rt.setFixedDelta(1.0f / 60.0f);
        engine::ui::Screen::setSize(1920, 1080);
        DB::DAO::createEmpty();
        // The tables are filled before the scene loads, so whatever reads the catalogue during
        // start-up finds it there.
        DB::DAO::Load(DB::DAO::getDAOFromData(catalogue()));
        characters::registerLooksContent(rt);
        layout::registerScreenLayouts(rt);
        rt.registerPrefab(core::ScheduleManager::kPersistentObjectPrefab,
                          core::ScheduleManager::buildPersistentObject);
        rt.registerPrefab("CreatorTestMode", [](engine::GameObject& o) {
            o.addComponent<core::GameMode_DataManager>();
            o.addComponent<core::GameMode_EventManager>();
            o.addComponent<ui::GameMode_GUIManager>();
            o.addComponent<engine::ui::EventSystem>();
            o.addComponent<CreatorTestGameMode>();
        });
        rt.registerScene("CreatorTest", [](engine::Scene&) {
            auto* info =
                engine::GameObject::create("World_Info")->addComponent<core::World_Info_GameMode>();
            info->gameModeAsset = "CreatorTestMode";
        });
        rt.loadScene("CreatorTest");
        // Loading takes several frames. The limit of 600, ten seconds of game time, turns a mode
        // that never loads into a failure instead of an endless loop.
        for (int i = 0; i < 600 && !(core::GM::Get() && core::GM::Get()->GameLoaded()); ++i)
            rt.frame();
        // The cast gives access to setPlayer and yields null if another kind of mode is running.
        mode = dynamic_cast<CreatorTestGameMode*>(core::GM::Get());
        ASSERT_TRUE(mode);
        manager = ui::UI::Get();
        ASSERT_TRUE(manager);
        player = engine::GameObject::create("Manager")->addComponent<CreatorRecordingPlayer>();
        mode->setPlayer(player);
        // NONE is the plain case, the manager's own creation. A test for another return point
        // calls SetExtras again before it opens the creator.
        club::CEOState_CreateTeam_Extras::SetExtras(kBio, club::SpecialReturnPointType::NONE);
    }
    // The extras are static and would reach the next test unless reset. TearDown also runs after a
    // failed assertion in SetUp, hence the check on mode.
    void TearDown() override {
        club::CEOState_CreateTeam_Extras::resetStatics();
        if (mode) mode->setPlayer(nullptr);
    }

    // Writes the two tables as tab-separated text: a ### title, a row of column names, then the
    // rows. Cells are matched by position, so an empty one must still be passed; each is followed
    // by a tab, the last included.
    static std::string catalogue() {
        auto line = [](const std::vector<std::string>& cells) {
            std::string out;
            for (const auto& cell : cells)
                out += cell + "\t";
            return out + "\n";
        };
        std::string text =
            "###List_Skins\n" +
            line({"id", "part", "skin_material", "type", "template_morf", "hex_color", "tone_min",
                  "tone_max", "sex"}) +
            line({"skin_m_White", "skin", "skin_m_White", "Basic", "etnia_german", "F6DDC8",
                  "F6DDC8", "D3A682", "1"}) +
            line({"hair_red", "hair", "", "Basic", "", "FF0000", "800000", "", "0"}) +
            line({"hair_blue", "hair", "", "Basic", "", "0000FF", "000080", "", "0"}) +
            "\n###List_Cloth\n" +
            line({"id", "bodypart", "loco_key", "prefab", "material", "sex", "inicial"});
        // Sex is 1 for male, 2 for female and 0 for both; the last value is 1 for a starting
        // piece. For example, torso_m_suit_black has "1", "0": a man's piece that is not offered
        // at the start. Tests rely on this order of rows.
        for (const auto& [id, part, sex, start] :
             std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
                 {"hair_m_standard", "Hair", "1", "1"},
                 {"hair_f_standard", "Hair", "2", "1"},
                 {"torso_m_tshirt_shark", "Torso", "1", "1"},
                 {"torso_f_tshirt_alien", "Torso", "2", "1"},
                 {"torso_m_tshirt_punk", "Torso", "1", "1"},
                 {"torso_m_suit_black", "Torso", "1", "0"},
                 {"legs_m_jeans_blue", "Legs", "1", "1"},
                 {"shoes_m_sneakers_black", "Shoes", "1", "1"},
                 {"hat_empty", "Hat", "0", "1"},
                 {"hat_m_baseball", "Hat", "1", "1"},
                 {"hat_m_rasta", "Hat", "1", "0"},
                 {"glasses_empty", "Glasses", "0", "1"},
                 {"piercing_emty", "Piercing", "0", "1"},
                 {"neck_m_chain", "Necks", "1", "1"},
                 {"beard_m_basic", "FacialHair", "1", "1"},
                 {"mask_empty", "Mask", "0", "1"},
                 {"mask_ninja", "Mask", "0", "0"}})
            text += line({id, part, "_cloth_" + id, id, id, sex, start});
        return text + "\n";
    }

    // A man of id kBio wearing the given looks, dressed and made the player customizer.
    characters::Customizer* dress(const std::vector<std::pair<std::string, std::string>>& looks) {
        // Saves all three rows under kBio before the customizer is initialised, because Init
        // receives just the id. A later call replaces the look, so columns it does not name return
        // to the defaults set here.
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = kBio;
        bio->sex = 1;
        DB::DAO::Character_Bio->save(bio, false);
        auto aspect = std::make_shared<DB::CCharacter_Aspect>();
        aspect->id = kBio;
        aspect->skin = DB::DbString("skin_m_White");
        aspect->hair = DB::DbString("hair_m_standard");
        aspect->torso = DB::DbString("torso_m_tshirt_shark");
        // Understands hat, mask and hair_color; a look with another column name is dropped without
        // an error.
        for (const auto& [column, value] : looks) {
            if (column == "hat") aspect->hat = DB::DbString(value);
            if (column == "mask") aspect->mask = DB::DbString(value);
            if (column == "hair_color") aspect->hair_color = DB::DbString(value);
        }
        DB::DAO::Character_Aspect->save(aspect, false);
        auto morph = std::make_shared<DB::CCharacter_Aspect_Morph>();
        morph->id = kBio;
        DB::DAO::Character_Aspect_Morph->save(morph, false);
        engine::GameObject* character = engine::GameObject::create("Character");
        auto* animator = character->addComponent<engine::Animator>();
        characters::Customizer* customizer = characters::buildCharacterRig(*character);
        customizer->Init(kBio, animator, nullptr, nullptr);
        // The mode must know the customizer before a creator opens, since tests read the edited
        // look back through it.
        mode->SetPlayerCustomizer(customizer);
        return customizer;
    }

    // Waits up to 60 frames for the creator to show, then 20 more, about 0.33 s, for the first
    // panel to settle. Returns null if the screen is missing, so callers assert on the result.
    ui::UICharacterCreator* openCreator() {
        manager->ShowGUI(ui::GUIType::CHARACTER_CREATION);
        auto* creator = creatorScreen();
        for (int i = 0; i < 60 && creator && !creator->shown(); ++i)
            frames(1);
        frames(20);
        return creator;
    }
    // Null when the screen has no loader, or when its loader holds something other than a
    // character creator.
    ui::UICharacterCreator* creatorScreen() {
        ui::CanvasLoader* loader = manager->GetGUI(ui::GUIType::CHARACTER_CREATION, "");
        return loader ? dynamic_cast<ui::UICharacterCreator*>(loader->screen.get()) : nullptr;
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::get().frame();
    }
    // Fires the click handlers directly, without pointer input. A null button fails the test, but
    // the assertion returns from this helper alone and the caller goes on.
    static void press(const engine::Ref<engine::ui::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.invoke();
    }

    // Set by SetUp and not deleted here: these are components that belong to their game objects.
    CreatorTestGameMode* mode = nullptr;
    ui::GameMode_GUIManager* manager = nullptr;
    CreatorRecordingPlayer* player = nullptr;
};
