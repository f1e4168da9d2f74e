// The hero draft's controls by keyboard and, with gamepad control on, by pad: the grid items and
// the skip button are reached and pressed, and the pad's focus on a grid item hovers it.

#include "../../../console/pad_keys_fixture.h"
#include "base/ui/gui_type.h"
#include "data/catalogs/heroes.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_simulator.h"
#include "ui/club/match/bans/ban_heroes.h"
#include "ui/club/match/bans/ban_heroes_widgets.h"

namespace {

// Opens the draft through the GUI manager, where BanHeroesTest instantiates the layout itself. A
// test body starts with the screen found, its grid filled and the bans not yet begun.
class BanHeroesKeysTest : public PadKeysTest {
  protected:
    void SetUp() override {
        PadKeysTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // The match data is in place before the screen is shown and initialised. Its fixture is
        // null, so these tests run without a league match behind the draft.
        match::KYNMatchSimulator::matchData =
            std::make_shared<match::CEOMatchData>(nullptr, match::CEOMatchType::LEAGUE_MATCH);
        manager->ShowGUI(ui::GUIType::CEO_MATCH_BANS);
        frames(3);
        screen = dynamic_cast<ui::UICEOBanHeroes*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_MATCH_BANS)));
        // The cast gives null when the manager holds another kind of screen; stopping here keeps
        // the lines below from using it.
        ASSERT_NE(screen, nullptr);
        screen->Init();
        frames(1);
        ASSERT_FALSE(screen->heroBoxes.empty());
    }
    void TearDown() override {
        // The match data is static and outlives the test. BanHeroesTest builds its world only
        // while this pointer is null, so a leftover here would make it skip that.
        match::KYNMatchSimulator::matchData = nullptr;
        PadKeysTest::TearDown();
    }

    ui::UICEOBanHeroes* screen = nullptr;
};

TEST_F(BanHeroesKeysTest, TabReachesAHeroAndTheDraftButtonsAndReturnPressesThem) {
    // Expectations, not assertions, so one button that Tab misses is named and the others are
    // still tried.
    for (engine::ui::Button* button :
         {screen->heroBoxes[0]->thisButton.get(), screen->backButton.get(),
          screen->changeTacticButton.get(), screen->automaticButton.get()})
        EXPECT_TRUE(tabTo(*button)) << button->gameObject().name();

    // The loop above ended on the skip button, so the focus is brought back to the grid before
    // Return is pressed.
    ASSERT_TRUE(tabTo(*screen->heroBoxes[0]->thisButton));
    press(engine::KeyCode::Return);
    EXPECT_EQ(screen->bannedHeroes.size(), 1u);
    ASSERT_TRUE(tabTo(*screen->automaticButton));
    press(engine::KeyCode::Return);
    // One ban came from the grid; the skip adds the other five and moves straight on to the picks.
    EXPECT_EQ(screen->bannedHeroes.size(), 6u);
    EXPECT_EQ(screen->phase, ui::UICEOBanHeroes::MapPhase::Pick);
}

TEST_F(BanHeroesKeysTest, WithGamepadControlThePadBansTheFocusedHeroAndItsFocusHoversIt) {
    gamepad(true);
    frames(1);
    auto& item = *screen->heroBoxes[1];
    manager->SetFocus(&item.thisButton->gameObject());
    frames(1);
    // The focused item is hovered: the previews show.
    EXPECT_EQ(screen->previewState, "Show");
    // Press and release get a frame each, so the button is seen going down and then up. The single
    // ban asserted below also shows that one press does not act twice.
    engine::inject::padButton(engine::PadButton::A, true);
    frames(1);
    engine::inject::padButton(engine::PadButton::A, false);
    frames(1);
    ASSERT_EQ(screen->bannedHeroes.size(), 1u);
    EXPECT_EQ(screen->bannedHeroes[0]->id, item.hero->id);
}

}  // namespace
