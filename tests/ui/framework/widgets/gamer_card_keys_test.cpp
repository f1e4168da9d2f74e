/*
 * Shows the contextual info screen with a filled gamer card and checks that the keyboard and the
 * pad can both press the portrait. Each test brings the focus to the object named Avatar, presses,
 * and looks for the player info screen among the open ones.
 */
#include <string>

#include "../../../support/ui_input.h"
#include "../../console/pad_fixture.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/standalone_input_module.h"
#include "input/input_configuration.h"
#include "ui/framework/widgets/gamer_avatar_box.h"

namespace {

// A member's hover card, with its gamer card filled, driven by the keyboard and by the pads.
class GamerCardKeysTest : public PadTest {
  protected:
    void SetUp() override {
        PadTest::SetUp();
        if (HasFatalFailure()) return;
        events = ui_input::useKeyboard();
        ASSERT_NE(events, nullptr);
        // Has to be set before the card is filled, since the portrait gets its click action in
        // Init only when the club exists.
        DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("ceo_HasCreatedTeam")->Value = 1;
        gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = 8901;
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        manager->ShowGUI(ui::GUIType::CEO_CONTEXTUAL_INFO);
        // Gives the screen a frame to appear before the card is searched for in the scene.
        frames(1);
        card = engine::Runtime::get().findObjectOfType<ui::UICEOCommonGamerAvatarBox>();
        ASSERT_NE(card, nullptr);
        card->Init(gamer);
    }
    bool cardOpened() const {
        // Looks through all the open screens, so the position of the player info screen among them
        // does not matter.
        for (const auto& copy : manager->StackableOpenGUIs())
            if (copy && copy->screen && copy->screen->guiType == ui::GUIType::CEO_PLAYER_INFO)
                return true;
        return false;
    }

    engine::ui::EventSystem* events = nullptr;
    DB::CGamer_Data_CeoPtr gamer;
    ui::UICEOCommonGamerAvatarBox* card = nullptr;
};

TEST_F(GamerCardKeysTest, TabReachesThePortraitAndReturnOpensTheGamersCard) {
    // Stops at the portrait or after 12 presses, so a broken Tab order ends in the failed
    // assertion below and not in an endless loop.
    for (int i = 0; i < 12 && ui_input::focused() != "Avatar"; ++i)
        ui_input::press(engine::KeyCode::Tab);
    ASSERT_EQ(ui_input::focused(), "Avatar");
    ui_input::press(engine::KeyCode::Return);
    EXPECT_TRUE(cardOpened());
}

TEST_F(GamerCardKeysTest, WithGamepadControlThePadsPressThePortrait) {
    gamepad(true);
    // The focus is set directly here, so this test covers only the press and not how the pad walks
    // to the portrait.
    manager->SetFocus(&card->avatarImage->gameObject());
    frames(1);
    ASSERT_EQ(ui_input::focused(), "Avatar");
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_TRUE(cardOpened());
}

}  // namespace
