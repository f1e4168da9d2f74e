/*
 * Presses a gamer's card and checks which of two ways it opens the player sheet. With
 * showPlayerInfoFullOnClick left as it is, the card sends an event to the player controller; with
 * the flag off, it asks the screens for the stacked sheet. Both receivers are replaced by
 * recorders, so each press can be traced to one of them and the other shown to be untouched.
 */
#include <gtest/gtest.h>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "core/screens/gamer_requests.h"
#include "engine/ui/selectable.h"
#include "players_fixture.h"
#include "ui/club/players/players_member.h"

namespace {

// Keeps the gamer ids in call order, so a press handled twice would show up as the id listed
// twice.
class SheetScreens : public RecordingScreens {
  public:
    void showPlayerInfoStackable(int gamerId) override { stacked.push_back(gamerId); }
    std::vector<int> stacked;
};

// The override stores the event and does not pass it on to the base class, so no screen is opened
// by it.
class KeptEvents : public club::PlayerControllerCEO {
  public:
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

class PlayersMemberTest : public PlayersTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, since the lines below use the club and the mode it
        // prepares.
        PlayersTest::SetUp();
        sheets = std::make_shared<SheetScreens>();
        installScreens(sheets);
        loadSeven();
        controller = mode->gameObject().addComponent<KeptEvents>();
        mode->setPlayer(controller);
        auto* object = engine::GameObject::create("Member Card");
        card = object->addComponent<ui::UICEOPlayersMember>();
        // The card is built by hand and not from a layout, so its button has to be made and
        // assigned before Init can bind it.
        auto* button = engine::GameObject::create("Button");
        button->transform().setParent(&object->transform(), false);
        card->ButtonBox = engine::Ref(button->addComponent<engine::ui::Button>());
    }
    std::shared_ptr<SheetScreens> sheets;
    KeptEvents* controller = nullptr;
    ui::UICEOPlayersMember* card = nullptr;
};

TEST_F(PlayersMemberTest, TheCardOpensTheFullSheetOrTheStackedOne) {
    card->Init(nullptr, gamer(3), false);
    card->ButtonBox->press();
    ASSERT_EQ(controller->events.size(), 1u);
    // The event arrives as a base pointer; a failed cast gives null and stops the test before its
    // fields are read.
    auto open = std::dynamic_pointer_cast<club::CEOShowGenericGUIEvent>(controller->events[0]);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->guiType, ui::GUIType::CEO_PLAYER_INFO_FULLSCREEN);
    ASSERT_NE(open->request.as<core::GamerSheetRequest>(), nullptr);
    EXPECT_EQ(open->request.as<core::GamerSheetRequest>()->gamerId, 3);
    card->showPlayerInfoFullOnClick = false;
    // A second fill keeps one binding of the button.
    card->Init(nullptr, gamer(3), false);
    card->ButtonBox->press();
    // With two bindings left on the button, one press would have recorded {3, 3}.
    EXPECT_EQ(sheets->stacked, std::vector<int>{3});
    EXPECT_EQ(controller->events.size(), 1u);
}

TEST_F(PlayersMemberTest, ACardWithoutGamerHidesAndOpensNothing) {
    card->Init(nullptr, nullptr, false);
    EXPECT_FALSE(card->gameObject().activeSelf());
    // Called directly, so the missing gamer has to be handled by the click itself and not just by
    // hiding the card.
    card->ButtonClick();
    EXPECT_TRUE(controller->events.empty());
    EXPECT_TRUE(sheets->stacked.empty());
}

}  // namespace
