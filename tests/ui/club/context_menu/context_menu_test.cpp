/*
 * Looks at the open menu itself: its title, labels, place on the screen, effect on the clock and
 * handling by keyboard and pad. Most tests open it with show; those that set prices, infos or
 * disabled options prepare the builder and then send the request themselves. Two coordinate
 * systems meet here: the pointer is in pixels from the top left, while the box is placed in units
 * from the centre with y pointing up.
 */
#include <memory>
#include <string>
#include <vector>

#include "../../../support/ui_input.h"
#include "../../framework/widgets/card_controls.h"
#include "context_menu_fixture.h"
#include "core/localization/locale_manager.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "data/story/npc_relation.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace {

using ui::UIContextMenu;

class ContextMenuScreenTest : public ContextMenuTest {
  protected:
    void SetUp() override {
        ContextMenuTest::SetUp();
        openClub();
    }
    static std::string title(UIContextMenu& screen) {
        return screen.contextObjectText ? screen.contextObjectText->text() : std::string();
    }
    // A missing widget counts as hidden, and so does one whose parent is inactive.
    static bool shown(engine::Component* widget) {
        return widget && widget->gameObject().activeInHierarchy();
    }
};

TEST_F(ContextMenuScreenTest, TheTitleNamesOnlyMembersAndKnownGamersAtTheDoor) {
    struct Case {
        const char* what;
        int memberIndex;
        bool relation;
        int idNpc;
        std::string title;
        bool icons;
    };
    const std::vector<Case> cases{
        {"prop", 0, false, 2, "???", false},
        {"visitor without id", 0, true, 0, "?", false},
        {"gamer at the door", 0, true, 2, "Mirra", false},
        {"unknown gamer", 0, true, 77, "?", false},
        {"member", 1, true, -1, "Dani", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        builder->setTitle("Dani");
        // One builder serves all the rows, so the index and the relation are set again each time,
        // including back to 0 and null.
        builder->TeamMemberIndex = c.memberIndex;
        builder->npcRelation = c.relation ? DB::CNPC_RelationDAO::GetRelation(40) : nullptr;
        UIContextMenu* screen = show({O::CEO_PLAYER_INFO}, {960, 540, 0}, c.idNpc);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(title(*screen), c.title);
        EXPECT_EQ(shown(screen->contextNPCRelationImage.get()), c.icons);
        EXPECT_EQ(shown(screen->contextNPCRomanceImage.get()), c.icons);
        // No portrait: no frame either.
        EXPECT_FALSE(shown(screen->avatarImage.get()));
        screen->CloseScreen();
        frames(1);
    }
}

TEST_F(ContextMenuScreenTest, EachButtonShowsItsLabelThenItsPriceAndInfo) {
    builder->TeamMemberIndex = 1;
    builder->OverrideOptions({O::CEO_PLAYER_INFO, O::CEO_RENEW_GAMER, O::CEO_SEND_TO_OFFICE});
    // Prices are matched to options by place in the list. The first entry is {false, 0} and adds
    // nothing to its label; the second is {true, 1500} and adds the amount.
    builder->optionListPrices = std::make_shared<std::vector<view::PriceElement>>(
        std::vector<view::PriceElement>{{false, 0}, {true, 1500}});
    // Infos, unlike prices, are attached to the option itself and not to its place.
    builder->SetAditionalInfo(O::CEO_RENEW_GAMER, "Last year");
    builder->SetAditionalInfo(O::CEO_SEND_TO_OFFICE, "Busy");
    builder->DisableOption(O::CEO_SEND_TO_OFFICE);
    // Sent directly because show would call OverrideOptions once more, after the prices, infos and
    // disabled option have been set.
    core::screens().open(core::ContextMenuRequest{builder, &prop->transform(), {960, 540, 0}, -1});
    UIContextMenu* screen = menu();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->optionButtonsList.size(), 3u);
    using core::LocaleManager;
    EXPECT_EQ(labelOf(*screen->optionButtonsList[0]),
              LocaleManager::getLiteral("_ceo_contextual_player_info"));
    EXPECT_EQ(labelOf(*screen->optionButtonsList[1]),
              LocaleManager::getLiteral("_ceo_contextual_renew_gamer") + " - " +
                  LocaleManager::formatMoney(1500, 0) + " - Last year");
    // The comparison above uses formatMoney on both sides and would hold even if it returned no
    // figure. This makes sure that digits of 1500 really appear.
    EXPECT_NE(labelOf(*screen->optionButtonsList[1]).find("1"), std::string::npos);
    // The list of prices is shorter than the options: the third has none.
    EXPECT_EQ(labelOf(*screen->optionButtonsList[2]),
              LocaleManager::getLiteral("_ceo_contextual_send_to_office_metting") + " - Busy");

    // The disabled option cannot be chosen; the others can.
    engine::ui::Button* office = screen->optionButtonsList[2]->optionButton.get();
    ASSERT_NE(office, nullptr);
    EXPECT_FALSE(office->isInteractable());
    // The disabled button is pressed first, while the menu is still open; a press on an enabled
    // one closes it.
    office->press();
    EXPECT_TRUE(menuOpen());
    EXPECT_TRUE(clicked.empty());
    screen->optionButtonsList[0]->optionButton->press();
    EXPECT_FALSE(menuOpen());
    EXPECT_EQ(clicked, std::vector<O>{O::CEO_PLAYER_INFO});
}

TEST_F(ContextMenuScreenTest, EveryOptionLabelHasItsText) {
    // Covers the values 0 to 86, both included. An option added after 86 needs a higher bound to
    // be tested.
    for (int value = 0; value <= 86; ++value) {
        auto option = static_cast<O>(value);
        std::string key = view::contextOptionLabelKey(option);
        SCOPED_TRACE(key);
        // A key that comes back unchanged is taken as a missing text.
        EXPECT_NE(core::LocaleManager::getLiteral(key), key);
    }
}

TEST_F(ContextMenuScreenTest, AMenuWithoutOptionsOpensWithItsTitleOnly) {
    engine::LogCapture log;
    builder->setTitle("Dani");
    builder->TeamMemberIndex = 1;
    // An empty list is logged as an error, but the menu still opens and has to be closed like any
    // other.
    UIContextMenu* screen = show({});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "ERROR: Contextual menu without options"));
    EXPECT_TRUE(menuOpen());
    EXPECT_TRUE(screen->optionButtonsList.empty());
    EXPECT_EQ(title(*screen), "Dani");
}

TEST_F(ContextMenuScreenTest, TheBoxStaysInsideTheLeftRightAndBottomEdges) {
    // A 400 x 300 box on the reference screen of 1920 x 1080, in units from the centre, y up.
    struct Case {
        const char* where;
        engine::Vec3 wanted;
        engine::Vec3 placed;
    };
    // The x given is the middle of the box and y its top edge. At the right the limit is 960 - 200
    // = 760, so 900 becomes 760. At the bottom the box needs its full height, -540 + 300 = -240,
    // so -400 becomes -240. The top is not limited: 600 stays 600 although the screen ends at 540.
    const std::vector<Case> cases{
        {"centre", {0, 0, 0}, {0, 0, 0}},
        {"right edge", {900, 0, 0}, {760, 0, 0}},
        {"left edge", {-900, 100, 0}, {-760, 100, 0}},
        {"bottom edge", {0, -400, 0}, {0, -240, 0}},
        {"top edge", {0, 600, 0}, {0, 600, 0}},
        {"bottom right corner", {950, -500, 0}, {760, -240, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        engine::Vec3 placed = UIContextMenu::ClampedPosition(c.wanted, 400, 300, 1920, 1080);
        EXPECT_FLOAT_EQ(placed.x, c.placed.x);
        EXPECT_FLOAT_EQ(placed.y, c.placed.y);
        EXPECT_FLOAT_EQ(placed.z, 0);
    }
}

TEST_F(ContextMenuScreenTest, TheBoxOpensAtThePointerOnceItHasItsSize) {
    builder->TeamMemberIndex = 1;
    UIContextMenu* screen = show({O::CEO_PLAYER_INFO, O::CEO_RENEW_GAMER});
    ASSERT_NE(screen, nullptr);
    engine::ui::RectTransform* box = screen->menuBoxTransform.get();
    ASSERT_NE(box, nullptr);
    // Directly after opening the box has no size yet and waits off screen, so it is not seen
    // jumping into place.
    EXPECT_FLOAT_EQ(box->anchoredPosition.x, UIContextMenu::kOffScreen);
    // The frames let the layout give the box its size. The default pointer {960, 540} is the
    // centre of the screen, hence 0 and 0 below.
    frames(2);
    EXPECT_FLOAT_EQ(screen->menuBoxVector.x, 0);
    EXPECT_FLOAT_EQ(screen->menuBoxVector.y, 0);
    EXPECT_FLOAT_EQ(box->anchoredPosition.x, 0);
    screen->CloseScreen();
    frames(1);

    // Near the bottom right corner the whole box stays on screen.
    screen = show({O::CEO_PLAYER_INFO, O::CEO_RENEW_GAMER}, {1910, 1070, 0});
    frames(2);
    // The pointer is 10 pixels from both edges, so the box can only fit by being moved. In this
    // rectangle y grows downwards, which makes y plus height the bottom edge.
    engine::ui::Rect placed = screen->menuBoxTransform->worldRect();
    // A box without a size could sit on the corner and satisfy the two checks that follow.
    EXPECT_GT(placed.width, 0);
    EXPECT_NEAR(placed.x + placed.width, 1920, 1);
    EXPECT_NEAR(placed.y + placed.height, 1080, 1);
}

TEST_F(ContextMenuScreenTest, TheClockStopsWhileTheMenuIsOpen) {
    struct Case {
        const char* closing;
        // A plain function pointer, so the lambdas can capture nothing and work only with the menu
        // they are given or with static calls.
        void (*close)(UIContextMenu&);
    };
    // The first way falls back to CloseScreen when the menu has no close button. The camera case
    // never touches the menu: the event alone has to close it.
    const std::vector<Case> cases{
        {"close button",
         [](UIContextMenu& m) { m.closeButton ? m.closeButton->press() : m.CloseScreen(); }},
        {"camera moved",
         [](UIContextMenu&) {
             core::GameMode_EventManager::TriggerEvent(core::UpdatedCameraEvent());
         }},
        {"an option", [](UIContextMenu& m) { m.optionButtonsList.front()->optionButton->press(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closing);
        // Each case starts from a running clock, whatever the previous one left behind.
        core::GameMode_EventManager::TriggerEvent(core::TimeStartEvent());
        ASSERT_TRUE(clock->IsCOuntingTime());
        builder->TeamMemberIndex = 1;
        UIContextMenu* screen = show({O::CEO_FREE_DAY});
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(clock->IsCOuntingTime());
        c.close(*screen);
        EXPECT_FALSE(menuOpen());
        EXPECT_TRUE(clock->IsCOuntingTime());
        frames(1);
    }
    // A second prop clicked while the menu is open: the clock still runs again at the close.
    core::GameMode_EventManager::TriggerEvent(core::TimeStartEvent());
    show({O::CEO_FREE_DAY});
    // The second menu opens while the clock is already stopped by the first. If it took that as
    // the state to go back to, the clock would stay stopped after closing.
    show({O::CEO_RELAX})->CloseScreen();
    EXPECT_TRUE(clock->IsCOuntingTime());
    frames(1);
    // A clock that was stopped stays stopped.
    core::GameMode_EventManager::TriggerEvent(core::TimeStopEvent());
    UIContextMenu* screen = show({O::CEO_FREE_DAY});
    // Closing goes back to the state found at opening; it does not simply start the clock.
    screen->CloseScreen();
    EXPECT_FALSE(clock->IsCOuntingTime());
}

TEST_F(ContextMenuScreenTest, ClosingSendsNoCloseEventToTheManager) {
    builder->TeamMemberIndex = 1;
    UIContextMenu* screen = show({O::CEO_PLAYER_INFO});
    screen->CloseScreen(true);
    EXPECT_FALSE(menuOpen());
    // The list has not been cleared since the club was opened, so this also shows that opening the
    // menu sent nothing.
    EXPECT_TRUE(player->events.empty());
}

TEST_F(ContextMenuScreenTest, KeyboardAndPadGoRoundTheButtonsAndChoose) {
    ui_input::useKeyboard();
    builder->TeamMemberIndex = 1;
    builder->OverrideOptions({O::CEO_FREE_DAY, O::CEO_RELAX, O::CEO_GO_TO_FISIO});
    core::screens().open(core::ContextMenuRequest{builder, &prop->transform(), {960, 540, 0}, -1});
    UIContextMenu* screen = menu();
    ASSERT_NE(screen, nullptr);
    frames(2);
    std::vector<engine::GameObject*> buttons;
    for (const auto& option : screen->optionButtonsList)
        buttons.push_back(&option->optionButton->gameObject());
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(ui_input::selectedObject(), buttons[0]);
    // From the first button up wraps round to the last, and from there down returns to the first.
    ui_input::press(engine::KeyCode::UpArrow);
    EXPECT_EQ(ui_input::selectedObject(), buttons[2]);
    ui_input::press(engine::KeyCode::DownArrow);
    EXPECT_EQ(ui_input::selectedObject(), buttons[0]);
    ui_input::press(engine::KeyCode::DownArrow);
    EXPECT_EQ(ui_input::selectedObject(), buttons[1]);
    // The focus is on the second button by now, so Return chooses CEO_RELAX.
    ui_input::press(engine::KeyCode::Return);
    EXPECT_FALSE(menuOpen());
    EXPECT_EQ(clicked, std::vector<O>{O::CEO_RELAX});

    // With a pad the first button is focused again and A chooses it.
    cards::useGamepad(true);
    // The builder still holds the three options, so the same request opens the same menu again.
    core::screens().open(core::ContextMenuRequest{builder, &prop->transform(), {960, 540, 0}, -1});
    frames(2);
    screen = menu();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ui_input::selectedObject(),
              &screen->optionButtonsList[0]->optionButton->gameObject());
    ui_input::pressPad(engine::PadButton::DPadUp);
    EXPECT_EQ(ui_input::selectedObject(),
              &screen->optionButtonsList[2]->optionButton->gameObject());
    ui_input::pressPad(engine::PadButton::A);
    // The list was not cleared between the two halves: the first entry is the keyboard's choice,
    // the second the pad's, reached by going up from the first button to the third.
    EXPECT_EQ(clicked, (std::vector<O>{O::CEO_RELAX, O::CEO_GO_TO_FISIO}));
    // Pad mode was switched on for this part only and is switched off again before the test ends.
    cards::useGamepad(false);
}

// A disabled option says why beside its label, and the arrows and the pad step over it both
// ways.
TEST_F(ContextMenuScreenTest, TheArrowsStepOverADisabledOptionThatShowsWhy) {
    builder->TeamMemberIndex = 1;
    builder->OverrideOptions({O::CEO_FREE_DAY, O::CEO_RELAX, O::CEO_GO_TO_FISIO});
    builder->DisableOption(O::CEO_RELAX);
    builder->SetAditionalInfo(O::CEO_RELAX, "Resting already");
    for (bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "keyboard");
        if (pad)
            cards::useGamepad(true);
        else
            ui_input::useKeyboard();
        clicked.clear();
        core::screens().open(
            core::ContextMenuRequest{builder, &prop->transform(), {960, 540, 0}, -1});
        UIContextMenu* screen = menu();
        ASSERT_NE(screen, nullptr);
        frames(2);
        ASSERT_EQ(screen->optionButtonsList.size(), 3u);
        // Looks the button up in the menu of the current pass; each pass opens a new one.
        auto button = [&](size_t i) {
            return &screen->optionButtonsList[i]->optionButton->gameObject();
        };
        EXPECT_EQ(
            labelOf(*screen->optionButtonsList[1]),
            core::LocaleManager::getLiteral("_ceo_contextual_gamer_relax") + " - Resting already");
        auto down = [&] {
            if (pad)
                ui_input::pressPad(engine::PadButton::DPadDown);
            else
                ui_input::press(engine::KeyCode::DownArrow);
        };
        auto up = [&] {
            if (pad)
                ui_input::pressPad(engine::PadButton::DPadUp);
            else
                ui_input::press(engine::KeyCode::UpArrow);
        };
        EXPECT_EQ(ui_input::selectedObject(), button(0));
        // Button 1 is disabled, so the path is 0, down to 2, up to 0, then up again round the end
        // to 2. Confirming there chooses CEO_GO_TO_FISIO.
        down();
        EXPECT_EQ(ui_input::selectedObject(), button(2));
        up();
        EXPECT_EQ(ui_input::selectedObject(), button(0));
        up();
        EXPECT_EQ(ui_input::selectedObject(), button(2));
        if (pad)
            ui_input::pressPad(engine::PadButton::A);
        else
            ui_input::press(engine::KeyCode::Return);
        EXPECT_EQ(clicked, std::vector<O>{O::CEO_GO_TO_FISIO});
    }
    cards::useGamepad(false);
}

}  // namespace
