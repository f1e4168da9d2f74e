/*
 * Drives the sheet without a mouse: Tab and Return on the keyboard, then focus and the A button on
 * the pad. The set-up brings the gamer into a state where the controls under test are on offer,
 * opens the sheet and switches to the keyboard. The tests change tabs through showTab(), then ask
 * either whether Tab can reach a control or which object the pad has focused. The last test holds
 * the pad back with a running tutorial.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../support/ui_input.h"
#include "../../framework/widgets/card_controls.h"
#include "club/game_mode_ceo_history.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "gamer_sheet_fixture.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/console_ui_manager.h"

namespace {

using Tabs = ui::PlayerInfoFullScreenTabs;

// An off-position top gamer with points to spend, salaries unlocked, three mid heroes and a
// top one.
class GamerSheetKeysTest : public GamerSheetTest {
  protected:
    void SetUp() override {
        GamerSheetTest::SetUp();
        if (HasFatalFailure()) return;
        engine::ui::Screen::setSize(1920, 1080);
        // Tab and pad focus go through the current event system, so one is created only if there
        // is none yet.
        if (!engine::ui::EventSystem::current())
            engine::GameObject::create("EventSystem")->addComponent<engine::ui::EventSystem>();
        // The history row is loaded before the component that works with it is added to the mode.
        load(tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}}));
        mode->gameObject().addComponent<club::GameMode_CEOHistory>();
        load(tableSection("Ceo_List_Heroes", {"id", "loca_name", "Top", "Mid", "skill1Id"},
                          {{"9", "_hero_name_9", "0", "1", "1"},
                           {"7", "_hero_name_7", "0", "1", "1"},
                           {"8", "_hero_name_8", "0", "1", "1"},
                           {"4", "_hero_name_4", "1", "0", "1"}}));
        // His natural position stays 2, so he is out of place and the overview has a position to
        // heal.
        gamer->current_position = 1;
        // Without points to spend the up buttons are hidden, and Tab could not reach them.
        gamer->unspent_skill_points = 2;
        screen = open();
        // A fatal failure here makes the test framework skip the test body, so the tests use
        // screen without checking it again.
        ASSERT_NE(screen, nullptr);
        cards::useKeyboard();
    }
    void showTab(Tabs tab) {
        screen->toggleOf(tab)->setIsOn(true);
        engine::Runtime::get().runFrames(1);
    }
    // A null control ends only this helper, not the calling test; the trace names the control that
    // Tab did not reach.
    static void expectReached(const std::vector<engine::GameObject*>& controls) {
        for (engine::GameObject* control : controls) {
            ASSERT_NE(control, nullptr);
            SCOPED_TRACE(control->name());
            EXPECT_TRUE(ui_input::tabTo(*control));
        }
    }
    // Turns an unset reference into null, which expectReached reports as a failure.
    template <class Widget>
    static engine::GameObject* of(const engine::Ref<Widget>& widget) {
        return widget ? &widget->gameObject() : nullptr;
    }

    ui::UICEOPlayerInfoFullScreen* screen = nullptr;
};

TEST_F(GamerSheetKeysTest, TabReachesEveryControlOfEachTab) {
    expectReached({of(screen->statsToggle), of(screen->overviewToggle), of(screen->heroesToggle),
                   of(screen->contractToggle)});
    const auto& skills = *screen->skillsPanel;
    expectReached({of(skills.attackInfoButton), of(skills.attackUpButton),
                   of(skills.defenseInfoButton), of(skills.defenseUpButton),
                   of(skills.buildingDamageInfoButton), of(skills.buildingDamageUpButton),
                   of(skills.buildingDefenseInfoButton), of(skills.buildingDefenseUpButton)});
    // The close button can be reached only while the popup is open, so the popup is opened first.
    // Tab leaves the focus on that button, and Return then has to press it.
    skills.attackInfoButton->press();
    expectReached({of(skills.popup->closeButton)});
    cards::press(engine::KeyCode::Return);
    EXPECT_FALSE(shown(skills.popup->popup.get()));

    showTab(Tabs::Heroes);
    const auto& heroes = *screen->heroesPanel;
    expectReached({of(heroes.topToggle), of(heroes.jungleToggle), of(heroes.midToggle),
                   of(heroes.supportToggle), of(heroes.botToggle)});
    // Tabbing over the lane toggles is no choice of lane, so mid is switched on here; its three
    // heroes fill cards 0 to 2.
    heroes.midToggle->setIsOn(true);
    for (size_t k = 0; k < 3; ++k)
        expectReached({of(heroes.heroItems[k]->toggle), of(heroes.heroItems[k]->moreInfoButton)});
    // Card 1 holds hero 7, the second mid row, so Return on its toggle must store 7.
    ASSERT_TRUE(ui_input::tabTo(*of(heroes.heroItems[1]->toggle)));
    cards::press(engine::KeyCode::Return);
    EXPECT_EQ(gamer->pre_selected_hero, 7);

    showTab(Tabs::Overview);
    expectReached({of(screen->overviewPanel->healPositionButton)});

    showTab(Tabs::Contract);
    const auto& contract = *screen->contractPanel;
    expectReached({of(contract.sellButton), of(contract.fireButton), of(contract.renewButton)});
}

TEST_F(GamerSheetKeysTest, UnderThePadEachTabFocusesItsFirstControl) {
    cards::useGamepad(true);
    struct Case {
        Tabs tab;
        engine::GameObject* first;
    };
    // On the statistics tab the pad starts at the up button, not at the info button that the
    // keyboard test reaches first.
    const Case cases[] = {
        {Tabs::Stats, of(screen->skillsPanel->attackUpButton)},
        {Tabs::Heroes, of(screen->heroesPanel->heroItems[0]->toggle)},
        {Tabs::Overview, of(screen->overviewPanel->healPositionButton)},
        {Tabs::Contract, of(screen->contractPanel->sellButton)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        showTab(c.tab);
        // These frames come on top of the one in showTab(), so the pad has three to become active
        // and set its focus.
        engine::Runtime::get().runFrames(2);
        EXPECT_TRUE(screen->padOf(c.tab)->IsConsolePadActive());
        EXPECT_EQ(ui_input::selectedObject(), c.first);
    }
    // The overview lights the box of the wrong position only.
    EXPECT_TRUE(screen->overviewPanel->_panelPosition->activeSelf());
    EXPECT_FALSE(screen->overviewPanel->_panelBan->activeSelf());
    // A on the focused sell button acts as a click would: the squad is too small to sell.
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_NE(alert(), nullptr);
    // The loop ended on the contract tab, so that pad is the active one, and losing the sheet's
    // focus has to switch it off.
    screen->FocusOut();
    EXPECT_FALSE(screen->padOf(Tabs::Contract)->IsConsolePadActive());
    cards::useGamepad(false);
}

TEST_F(GamerSheetKeysTest, TheStatusPadWaitsForARunningTutorialToEnd) {
    ui::ConsoleUIManager* console = ui::ConsoleUIManager::Instance();
    ASSERT_NE(console, nullptr);
    // The tutorial must be running before the tab is shown, or the pad could become active first.
    console->ActivateTutorial();
    showTab(Tabs::Status);
    // Together with showTab() this makes four frames, more than the two that suffice once the
    // tutorial is over, so an inactive pad is really waiting and not just late.
    engine::Runtime::get().runFrames(3);
    ui::ConsolePadNavigation* pad = screen->padOf(Tabs::Status);
    ASSERT_NE(pad, nullptr);
    EXPECT_FALSE(pad->IsConsolePadActive());
    console->DeactivateTutorial();
    engine::Runtime::get().runFrames(2);
    EXPECT_TRUE(pad->IsConsolePadActive());
}

}  // namespace
