/*
 * Checks how the screen manager stacks copies of a screen, and how value-change effects and
 * tooltips appear and vanish over time. Stack tests save a gamer or team in the data store, open
 * it with a request through core::screens(), then read the manager's copies, loaded screens and
 * counter. Saving has to come first, because a request for an unknown id opens nothing. Timed
 * tests advance the engine with runSeconds and look just before and just after the expected
 * moment.
 */
#include "core/localization/locale_manager.h"
#include "core/screens/creator_requests.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/ui/rect_transform.h"
#include "screen_fixture.h"
#include "ui/club/gamer_card/ui_ceo_player_info.h"
#include "ui/framework/ui_tooltip.h"
#include "ui/framework/ui_value_change.h"

using core::LocaleManager;

namespace {

using VC = ui::GameMode_GUIManager::ValueChangetype;

class StacksAndPopupsTest : public ScreenTest {
  protected:
    static void addGamer(int id) {
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = id;
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
    }
    static void addTeam(int id) {
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = id;
        DB::DAO::kyn_team_data->save(team, false);
    }
    // Assumes 60 frames a second. Adding 0.5 rounds to the nearest frame, so that 1.9 seconds
    // gives 114 frames even if the float product falls slightly below that.
    static void runSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i)
            engine::Runtime::get().frame();
    }
};

// Three valid requests for two gamers leave two copies. The counter still rises from 100 to 103,
// as raising an existing copy takes a new number too, while the unknown gamer takes none.
TEST_F(StacksAndPopupsTest, EachGamerHasOneCopyRaisedWhenAskedAgain) {
    addGamer(99005);
    addGamer(99008);
    core::screens().open(core::StackedGamerCardRequest{99005});
    core::screens().open(core::StackedGamerCardRequest{99008});
    core::screens().open(core::StackedGamerCardRequest{99005});
    core::screens().open(core::StackedGamerCardRequest{424242});  // no such gamer: nothing
    const auto& copies = manager->StackableOpenGUIs();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(manager->StackableGUICount(), 103);
    // The cast result is used unchecked, so this works only for copies whose screen is a
    // UIStackableScreenBase.
    auto idOf = [](const engine::Ref<ui::CanvasLoader>& copy) {
        return dynamic_cast<ui::UIStackableScreenBase*>(copy->screen.get())->StackableID();
    };
    EXPECT_EQ(idOf(copies[0]), "CEO_PLAYER_INFO__99005");
    // Raising changes the drawing order, not the place in the list: the copy for 99005 stays at
    // index 0 but lies above the one for 99008.
    EXPECT_GT(orderOf(copies[0].get()), orderOf(copies[1].get()));
}

// Unlike the stacked request, this one does not look for an existing copy: asking twice for the
// same gamer gives two, and the counter stays at 100.
TEST_F(StacksAndPopupsTest, PlainGamerInfoOpensANewCopyWithoutRaisingTheCounter) {
    addGamer(99005);
    engine::LogCapture log;
    core::screens().open(core::GamerCardCopyRequest{99005});
    core::screens().open(core::GamerCardCopyRequest{99005});
    EXPECT_EQ(manager->StackableOpenGUIs().size(), 2u);
    EXPECT_EQ(manager->StackableGUICount(), 100);
    for (const auto& copy : manager->StackableOpenGUIs()) {
        auto* card = dynamic_cast<ui::UICEOPlayerInfo*>(copy->screen.get());
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->gamerDataCeo, nullptr);
        EXPECT_EQ(card->gamerDataCeo->id.get(), 99005);
    }
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "NOT BUILT"));
}

// A close request must not create the screen just to hide it, so both the manager's record and the
// scene are checked for a leftover canvas.
TEST_F(StacksAndPopupsTest, HidingAColourPickerThatIsNotThereLeavesNone) {
    core::screens().open(core::ColorPickerCloseRequest{});
    engine::Runtime::get().frame();
    EXPECT_FALSE(manager->IsGUILoaded(ui::GUIType::COLOR_PICKER));
    EXPECT_EQ(objectsNamed("GUI_Canvas_COLOR_PICKER"), 0);
}

// This screen is held once per type in LoadedScreens, so the second request refills it with team
// 99004 instead of adding a copy. Each request still raises the counter, from 100 to 102, and
// disabling the screen does not lower it again.
TEST_F(StacksAndPopupsTest, OneRivalTeamScreenShowsTheLastTeam) {
    addTeam(99003);
    addTeam(99004);
    core::screens().open(core::StackedRivalTeamRequest{99003});
    core::screens().open(core::StackedRivalTeamRequest{99004});
    auto loaded = manager->LoadedScreens().find(ui::GUIType::CEO_NPC_TEAM);
    ASSERT_NE(loaded, manager->LoadedScreens().end());
    auto* screen = dynamic_cast<ui::UIStackableScreenBase*>(loaded->second->screen.get());
    EXPECT_EQ(screen->StackableID(), "CEO_NPC_TEAM__99004");
    EXPECT_EQ(manager->StackableGUICount(), 102);
    manager->DisableGUI(ui::GUIType::CEO_NPC_TEAM);
    EXPECT_EQ(manager->StackableGUICount(), 102);
}

TEST_F(StacksAndPopupsTest, ValueChangeShowsASignedNumberForTwoSeconds) {
    engine::GameObject* positioner = engine::GameObject::create("Money Box");
    struct Case {
        VC type;
        float amount;
        std::string text;
        bool up;
    };
    // Fractions are rounded away from zero, so a small change never reads as 0: 0.3 shows as 1 and
    // -0.5 as -1. Only HUDMoney among these three uses the money format, and the sign picks the
    // colour.
    for (const Case& c :
         {Case{VC::HUDMoney, 0.3f, LocaleManager::formatMoney(1, 0), true},
          Case{VC::HUDRelation, -0.5f, LocaleManager::formatNumber(-1.0f, 0), false},
          Case{VC::GenericMoney, 250, LocaleManager::formatNumber(250.0f, 0), true}}) {
        SCOPED_TRACE(c.text);
        manager->ShowValueChange(c.type, &positioner->transform(), c.amount);
        auto* effect = positioner->getComponentInChildren<ui::UIValueChangeEffect>();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->numberText->text(), c.text);
        EXPECT_EQ(effect->numberText->color, c.up ? effect->up_color : effect->down_color);
        // The effect is still there after 114 frames and gone after 12 more, which places its end
        // around frame 120, or two seconds.
        runSeconds(1.9f);
        EXPECT_NE(positioner->getComponentInChildren<ui::UIValueChangeEffect>(), nullptr);
        runSeconds(0.2f);
        EXPECT_EQ(positioner->getComponentInChildren<ui::UIValueChangeEffect>(), nullptr);
    }
    // A zero amount and a missing parent are both ignored without creating an effect.
    manager->ShowValueChange(VC::HUDMoney, &positioner->transform(), 0);
    manager->ShowValueChange(VC::HUDMoney, nullptr, 5);
    EXPECT_EQ(positioner->getComponentInChildren<ui::UIValueChangeEffect>(), nullptr);
}

TEST_F(StacksAndPopupsTest, TooltipShowsItsDataAfterTheDelayAndHidesOnLeave) {
    auto* owner = engine::GameObject::create("Widget")->addComponent<ui::UIAddTooltip>();
    owner->tooltipData.titleKeyString = "_ui_accept";
    owner->tooltipData.posX = 40;
    owner->tooltipData.posY = -12;
    engine::GameObject* panel = engine::GameObject::create("Tooltip");
    auto* tooltip = panel->addComponent<ui::UITooltip>();
    tooltip->titleText = engine::Ref(panel->addComponent<ui::TextZanth>());
    auto* image = engine::GameObject::create("Title Image")->addComponent<engine::ui::Image>();
    tooltip->titleImage = engine::Ref(image);
    // The panel starts hidden, so that finding it active later can only come from the tooltip's
    // delay running out.
    panel->setActive(false);
    owner->tooltipObject = engine::Ref(panel);

    engine::ui::PointerEventData pointer;
    owner->onPointerEnter(pointer);
    // The two waits bracket the delay: nothing shows after 0.4 seconds, and the panel is up by
    // 0.6.
    runSeconds(0.4f);
    EXPECT_FALSE(panel->activeSelf());
    runSeconds(0.2f);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(tooltip->titleText->text(), LocaleManager::getLiteral("_ui_accept"));
    // The tooltip data names no image, so the title image's object is switched off instead of
    // showing empty.
    EXPECT_FALSE(image->gameObject().activeSelf());
    // Beside its widget, the offset away from it.
    EXPECT_EQ(engine::ui::rectTransformOf(*panel).anchoredPosition.x, 40);
    owner->onPointerExit(pointer);
    EXPECT_FALSE(panel->activeSelf());

    // Leaving before the delay shows nothing.
    owner->onPointerEnter(pointer);
    // The waits add up to 0.7 seconds, longer than the delay seen above, so a panel that stays
    // hidden proves that leaving cancelled the pending show.
    runSeconds(0.2f);
    owner->onPointerExit(pointer);
    runSeconds(0.5f);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
