/*
 * Runs two checks on the story's first start: which animator controllers and player ids the
 * cinematic director hands out, and what the game mode does with each press of the skip key. The
 * fixture brings up a running game before each test. The director works on small character
 * hierarchies built by hand, while the skip presses go through the engine's injected keys and pad
 * buttons. SceneLoader keeps its state in statics, so the skip test resets it wherever a new load
 * has to be told from an earlier one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/customizer.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/scene/scene_loader.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "engine/input/input.h"
#include "engine/world/animator.h"
#include "engine/world/animator_controller.h"
#include "input/input_configuration.h"
#include "story/game_mode_super_initial_scene.h"
#include "support/running_game.h"
#include "view/cinematics/super_inicial_cinematic_director.h"

using core::SceneLoader;
using core::SceneType;
using story::GameMode_SuperInitialScene;
using view::SuperInicialCinematicDirector;

namespace {

class FirstStartTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        ASSERT_NE(startRunningGame(), nullptr);
    }

    // A character root with its animator, and the customizer two levels below it.
    static characters::Customizer* character(const std::string& name, engine::Animator** root) {
        // The director is handed the customizer alone, so a controller found on the root
        // afterwards shows that Init reached the animator from two levels further down.
        engine::GameObject* top = engine::GameObject::create(name);
        *root = top->addComponent<engine::Animator>();
        engine::GameObject* body = engine::GameObject::create(name + " body");
        body->transform().setParent(&top->transform(), false);
        engine::GameObject* looks = engine::GameObject::create(name + " looks");
        looks->transform().setParent(&body->transform(), false);
        return looks->addComponent<characters::Customizer>();
    }
    static std::shared_ptr<engine::AnimatorController> controller(const std::string& name) {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = name;
        return made;
    }
};

TEST_F(FirstStartTest, TheTrophyFigureTakesTheControllerOfThePlayersSex) {
    struct Case {
        const char* label;
        int sex;  // 0: no biography
        const char* trophy;
    };
    const Case cases[] = {
        {"female", 2, "Trophy_f"}, {"male", 1, "Trophy"}, {"no bio", 0, "Trophy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The row is changed in place, and the case without a biography has to stay last: it
        // deletes row 1 and nothing in the loop puts it back.
        if (auto bio = DB::DAO::Character_Bio->getByid(1); bio && c.sex == 0)
            DB::DAO::Character_Bio->Delete(bio);
        else if (bio)
            bio->sex = c.sex;
        engine::Animator *playerRoot = nullptr, *zoroRoot = nullptr, *trophyRoot = nullptr;
        auto* director =
            engine::GameObject::create("Director")->addComponent<SuperInicialCinematicDirector>();
        director->playerCustomizer = character("Player", &playerRoot);
        director->zoroCustomizer = character("Zoro", &zoroRoot);
        director->playerTrophyCustomizer = character("Trophy", &trophyRoot);
        director->animatorMale = controller("Trophy");
        director->animatorFemale = controller("Trophy_f");
        director->ZoroAnimator = controller("Zoro");
        director->Init();
        ASSERT_NE(trophyRoot->controller(), nullptr);
        // Sex 2 gives Trophy_f; sex 1 and a missing biography both give Trophy, so the male
        // controller is also the fallback.
        EXPECT_EQ(trophyRoot->controller()->name, c.trophy);
        ASSERT_NE(zoroRoot->controller(), nullptr);
        EXPECT_EQ(zoroRoot->controller()->name, "Zoro");
        EXPECT_EQ(director->playerCustomizer->idPlayer, 1);
        EXPECT_EQ(director->zoroCustomizer->idPlayer, 2);
    }
}

// The skip key by keyboard and by pad: the first press does nothing, the second loads the
// home once, and later presses load nothing more.
TEST_F(FirstStartTest, TheSkipKeyLoadsTheHomeOnceFromTheSecondPress) {
    input::configureGameInput();
    for (bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "keyboard");
        SceneLoader::resetForTesting();
        auto* mode =
            engine::GameObject::create("First start")->addComponent<GameMode_SuperInitialScene>();
        auto press = [&] {
            if (pad)
                engine::inject::padButton(engine::PadButton::A, true);
            else
                engine::inject::key(engine::KeyCode::Space, true);
            // One frame runs with the key down so that the press is seen, and another after the
            // release, so that the next call counts as a new press.
            rt().frame();
            if (pad)
                engine::inject::padButton(engine::PadButton::A, false);
            else
                engine::inject::key(engine::KeyCode::Space, false);
            rt().frame();
        };
        press();
        EXPECT_EQ(mode->skipKey_ocurrences, 1);
        EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::NONE);
        press();
        EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::HOME);
        // Clearing the load of the second press makes a load started by the third one visible;
        // otherwise HOME would still stand there from before.
        SceneLoader::resetForTesting();
        press();
        // Presses go on being counted after the load, so the count alone does not start one.
        EXPECT_EQ(mode->skipKey_ocurrences, 3);
        EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::NONE);
        // The keyboard pass's mode has to be gone before the pad pass, or it would still be there
        // to answer the pad's presses; the frame lets the destruction take effect.
        engine::destroy(&mode->gameObject());
        rt().frame();
    }
}

}  // namespace
