/*
 * Builds a small creator by hand and checks how it starts, switches panels and completes for the
 * manager. Both tests run on the shared club-mode fixture: they build the creator, call Init with
 * an animator and a biography, then advance frames, because the results appear later than the
 * call. What the creator tells the rest of the game is read from the recording player, the screen
 * manager and the owned-pieces table.
 */
#include <set>
#include <string>

#include "character_creator_fixture.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "data/characters/owned_cloth.h"
#include "data/hub/player_history_sheet.h"
#include "engine/world/animator_controller.h"
#include "ui/frontend/creator/ui_ceo_character_creator.h"

namespace {

// The manager's own creator on an object of its own: three section buttons and panels, Done.
class CEOCreatorTest : public CreatorTest {
  protected:
    ui::UICEOCharacterCreator* build() {
        engine::GameObject* root = engine::GameObject::create("CEO Creator");
        // The object stays inactive while its references are filled in, so the creator is not
        // activated with empty buttons and panels.
        root->setActive(false);
        auto* creator = root->addComponent<ui::UICEOCharacterCreator>();
        auto child = [root](const std::string& name) {
            engine::GameObject* o = engine::GameObject::create(name);
            o->transform().setParent(&root->transform(), false);
            return o;
        };
        auto button = [&child](const std::string& name) {
            return engine::Ref<engine::ui::Button>(child(name)->addComponent<engine::ui::Button>());
        };
        auto panel = [&child](const std::string& name) {
            return engine::Ref<ui::UICharacterCreatorPanelBase>(
                child(name)->addComponent<ui::UICharacterCreatorPanelBase>());
        };
        creator->genderButton = button("Gender");
        creator->headButton = button("Head");
        creator->hairButton = button("Hair");
        creator->completedButton = button("Done");
        creator->genderPanel = panel("Gender Panel");
        creator->headPanel = panel("Head Panel");
        creator->hairPanel = panel("Hair Panel");
        root->setActive(true);
        return creator;
    }
    engine::Animator* animator() {
        return engine::GameObject::create("Figure")->addComponent<engine::Animator>();
    }
};

}  // namespace

TEST_F(CEOCreatorTest, InitGivesTheFiguresControllerBySexAndShowsMainAfterEveryPanel) {
    for (const char* path : {"Character/AC_Player_creator", "Character/AC_Player_creator_f"})
        engine::AnimatorController::registerController(path, [path] {
            // Naming the controller after its path lets the test tell later which one the figure
            // was given.
            engine::AnimatorController controller;
            controller.name = path;
            return controller;
        });
    // Sex 2 takes the "_f" controller; 1 and 0 both take the plain one, so an unset sex falls back
    // to it.
    for (auto [sex, controller] : {std::pair{2, "Character/AC_Player_creator_f"},
                                   std::pair{1, "Character/AC_Player_creator"},
                                   std::pair{0, "Character/AC_Player_creator"}}) {
        SCOPED_TRACE(sex);
        // The recording player outlives each pass, so the panels of the previous creator must be
        // dropped before the exact comparison with Main below.
        player->panels.clear();
        ui::UICEOCharacterCreator* creator = build();
        engine::Animator* figure = animator();
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->sex = sex;
        creator->Init(figure, bio);
        // Init itself selects no panel; the gender panel becomes current during the frames that
        // follow.
        EXPECT_EQ(creator->actualPanel.get(), nullptr);
        frames(30);
        ASSERT_TRUE(figure->controller());
        EXPECT_EQ(figure->controller()->name, controller);
        EXPECT_EQ(creator->actualPanel.get(), creator->genderPanel.get());
        EXPECT_FALSE(creator->headPanel->gameObject().activeSelf());
        EXPECT_EQ(player->panels, std::vector{characters::CharacterCreatorPanel::Main});

        press(creator->hairButton);
        // Twenty frames at 1/60 s are about 0.33 s, longer than the quarter second a panel switch
        // waits.
        frames(20);
        EXPECT_EQ(creator->actualPanel.get(), creator->hairPanel.get());
        EXPECT_FALSE(creator->hairButton->isInteractable());
        EXPECT_TRUE(creator->genderButton->isInteractable());
        EXPECT_EQ(player->panels.back(), characters::CharacterCreatorPanel::Hair);
        // The creator goes before the next pass builds its own, and the extra frame lets the
        // destruction take effect.
        engine::destroy(&creator->gameObject());
        frames(1);
    }
}

TEST_F(CEOCreatorTest, CompletingWithoutALookGivesNothingOpensTheTalentsAndClosesTheCreator) {
    dress({{"hat", ""}, {"mask", "mask_ninja"}});
    // The fixture's data manager holds no "character_bio_id" row: there is no look to give.
    ASSERT_FALSE(mode->DataManager()->GetBioId());
    // The creation screen is opened first so that its closing can be observed at the end.
    manager->ShowGUI(ui::GUIType::CHARACTER_CREATION);
    frames(2);
    ui::UICEOCharacterCreator* creator = build();
    creator->Init(animator(), DB::DAO::Character_Bio->getByid(kBio));
    frames(30);
    press(creator->completedButton);
    frames(2);
    std::set<std::string> owned;
    for (const auto& row : *DB::DAO::player_own_Cloth->fill())
        owned.insert(row->id.get().str());
    // The character wears mask_ninja and a shirt, yet nothing becomes owned, since the pieces come
    // from a look that was not found.
    EXPECT_TRUE(owned.empty());
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CHARACTER_CREATOR_TALENTS));
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CHARACTER_CREATION));
    // Completing also leaves the player facing along +x.
    EXPECT_NEAR(player->transform().forward().x, 1.0f, 1e-4f);
}
