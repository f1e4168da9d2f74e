// The creator's preset tool: a character's looks saved under a name and loaded back.

#include <filesystem>

#include "character_creator_fixture.h"
#include "characters/customizer.h"
#include "club/house/social_npc_controller.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_customizer_helper.h"
#include "engine/ui/input_field.h"
#include "ui/frontend/creator/ui_npc_data_loader.h"

namespace {

using Helper = DB::CharacterCustomizerHelper;

// The tests press the tool's real buttons and then read the hat from the dressed customizer.
// Saving and loading both go through a preset file on disk, so the two halves meet only there.
class NpcDataLoaderTest : public CreatorTest {
  protected:
    void SetUp() override {
        CreatorTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the dressing would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        looks = dress({{"hat", "hat_cap"}});
        ASSERT_TRUE(looks);
        manager->ShowGUI(ui::GUIType::NPC_DATA_EDITOR);
        frames(5);
        ui::CanvasLoader* loaded = manager->GetGUI(ui::GUIType::NPC_DATA_EDITOR, "");
        tool = loaded ? dynamic_cast<ui::UICharacterCreator_NPCDataLoader*>(loaded->screen.get())
                      : nullptr;
        ASSERT_TRUE(tool);
        // No spawner in the fixture: the dressed character stands in for the placed one.
        auto* character = engine::GameObject::create("Preset Character");
        looks->transform().setParent(&character->transform(), false);
        // The tool is handed only the controller. The customizer was parented below the
        // controller's object first, so the looks belong to the character the tool works on.
        tool->social = engine::Ref<house::SocialNPCController>(
            character->addComponent<house::SocialNPCController>());
    }
    void TearDown() override {
        // The error_code overload does not throw. That matters because this also runs after the
        // test that never writes a preset.
        std::error_code ignored;
        std::filesystem::remove(Helper::GetNPCDataPath("preset_test"), ignored);
        CreatorTest::TearDown();
    }

    // Borrowed pointers, null until SetUp has got that far.
    characters::Customizer* looks = nullptr;
    ui::UICharacterCreator_NPCDataLoader* tool = nullptr;
};

TEST_F(NpcDataLoaderTest, SavedLooksComeBackOnLoad) {
    tool->inputText->setText("preset_test");
    press(tool->Savebutton);
    ASSERT_TRUE(std::filesystem::exists(Helper::GetNPCDataPath("preset_test")));
    // The hat is changed between saving and loading. Otherwise hat_cap would still be there even
    // if the load did nothing.
    looks->AspectData()->hat = DB::DbString("hat_other");
    press(tool->Loadbutton);
    EXPECT_EQ(looks->AspectData()->hat.str(), "hat_cap");
}

TEST_F(NpcDataLoaderTest, ARefusedNameWritesNothingAndAMissingPresetChangesNothing) {
    tool->inputText->setText("../escape");
    press(tool->Savebutton);
    // The name climbs one level, so the file is looked for under the folder's parent path and not
    // in the folder itself.
    EXPECT_FALSE(std::filesystem::exists(
        std::filesystem::path(Helper::GetNPCDataFolder()).parent_path() / "escape.mlp"));
    for (const char* name : {"../escape", "no_such_preset"}) {
        SCOPED_TRACE(name);
        tool->inputText->setText(name);
        // Set afresh for each name, and different from the hat_cap the fixture dressed, so a load
        // that touched the looks would show.
        looks->AspectData()->hat = DB::DbString("hat_other");
        press(tool->Loadbutton);
        EXPECT_EQ(looks->AspectData()->hat.str(), "hat_other");
    }
}

}  // namespace
