// The progression alert over the gamer card: what it shows for a discovered and an undiscovered
// progression, and its continue button, by mouse, keyboard and pad, closing only the alert.

#include <gtest/gtest.h>

#include <string>

#include "../../framework/widgets/card_controls.h"
#include "../../framework/widgets/club_cards_fixture.h"
#include "base/events/base_event.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "league/careers/ceo_gamer_progression.h"
#include "ui/club/gamer_card/ui_ceo_progression_alert_popup.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/toolkit/bind_check.h"

namespace {

using ui::GUIType;
using ui::UICEOProgressionAlertPopup;

// Lays the progression alert over another open screen, fills it from a gamer row with Init, and
// checks its texts, its icon and how it closes. One test refills a single open alert for each
// progression; the other opens the alert anew for each input device and leaves it by that device.
// Both get their gamer from gamer() and their alert from openOverCard(). closeEvents() counts over
// the whole recorded list, so the list has to be emptied before a count can speak for one pass.
class ProgressionAlertTest : public ClubCardsTest {
  protected:
    // Gamer 5: skills averaging 75, no biography, so his expected final level is 75.
    DB::CGamer_Data_CeoPtr gamer(const char* progression, bool known) {
        auto row = std::make_shared<DB::CGamer_Data_Ceo>();
        row->id = 5;
        // The four skills add up to 300, and 300 / 4 = 75, the level the alert is expected to
        // show.
        row->Skill1 = 60;
        row->Skill2 = 70;
        row->Skill3 = 80;
        row->Skill4 = 90;
        row->gamer_progression = DB::DbString(progression);
        row->progression_known = known;
        DB::DAO::Gamer_Data_Ceo->save(row, false);
        return row;
    }
    // The card, then the alert over it, as the card opens it after a discovery.
    UICEOProgressionAlertPopup* openOverCard(const DB::CGamer_Data_CeoPtr& shown) {
        gui->ShowGUI(GUIType::CEO_HUD_GAMER_INFO);
        gui->ShowGUI(GUIType::CEO_GAMER_PROGRESSION_INFO);
        ui::CanvasLoader* loader = gui->GetGUI(GUIType::CEO_GAMER_PROGRESSION_INFO);
        // A missing loader and a screen of another type both end as null, which the callers assert
        // on before they touch the popup.
        auto* popup =
            dynamic_cast<UICEOProgressionAlertPopup*>(loader ? loader->screen.get() : nullptr);
        // Init comes after ShowGUI because the popup is taken from the loader of the shown screen.
        // The frames run afterwards, so they already see the filled alert.
        if (popup) popup->Init(*shown);
        engine::Runtime::get().runFrames(2);
        return popup;
    }
    int closeEvents() const {
        int n = 0;
        // The cast gives null for other kinds of event, so the comparison adds 1 for a
        // ClickedCloseEvent and 0 for the rest.
        for (const auto& e : player->events)
            n += dynamic_cast<core::ClickedCloseEvent*>(e.get()) != nullptr;
        return n;
    }
};

TEST_F(ProgressionAlertTest, ShowsTheDiscoveredTypeOrTheUndiscoveredOneAndTheFinalLevel) {
    struct Case {
        const char* progression;
        bool known;
        const char* title;
        const char* desc;
        const char* icon;
    };
    // The last row pairs GOLDEN with an undiscovered progression: title, text and icon must then
    // be the unknown ones, so the alert does not give the real type away.
    const Case cases[] = {
        {"GOLDEN", true, "_ui_ceo_golden_progression_title", "_ui_ceo_golden_progression_desc",
         "golden"},
        {"SILVER", true, "_ui_ceo_silver_progression_title", "_ui_ceo_silver_progression_desc",
         "silver"},
        {"BRONZE", true, "_ui_ceo_bronze_progression_title", "_ui_ceo_bronze_progression_desc",
         "bronze"},
        {"GOLDEN", false, "_ui_ceo_unknown_progression_title", "_ui_ceo_unknown_progression_desc",
         "unknown"},
    };
    toolkit::BindCheck binds;
    UICEOProgressionAlertPopup* popup = openOverCard(gamer("BRONZE", true));
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(binds.size(), 0u);
    EXPECT_EQ(binds.unlanded(), std::vector<std::string>{});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.progression) + (c.known ? " known" : " unknown"));
        // The same open alert is filled again, so a title, text or icon left over from the case
        // before would fail this one.
        popup->Init(*gamer(c.progression, c.known));
        EXPECT_EQ(popup->progressionTitle->text(), core::LocaleManager::getLiteral(c.title));
        EXPECT_EQ(popup->progressionDesc->text(), core::LocaleManager::getLiteral(c.desc));
        // Has to be fatal, because the next check reads the name through this sprite.
        ASSERT_TRUE(popup->progressionIcon->sprite);
        EXPECT_EQ(popup->progressionIcon->sprite->name,
                  std::string("GamerTierIcons/sprite_") + c.icon + "_progression_icon");
        // The level is 75 in each case, the undiscovered one included: neither the type nor the
        // discovery changes it for this gamer.
        EXPECT_EQ(popup->levelText->text(), "75");
    }
}

TEST_F(ProgressionAlertTest, ContinueClosesOnlyTheAlertWithoutACloseEventByEveryDevice) {
    enum class Device { Mouse, Keyboard, Pad };
    for (Device device : {Device::Mouse, Device::Keyboard, Device::Pad}) {
        SCOPED_TRACE(static_cast<int>(device));
        // Set in each pass, so the mouse and keyboard passes run with the pad off and only the
        // last one has it on.
        cards::useGamepad(device == Device::Pad);
        if (device == Device::Keyboard) cards::useKeyboard();
        // Emptied before the alert opens, so the count at the end covers this device alone.
        player->events.clear();
        UICEOProgressionAlertPopup* popup = openOverCard(gamer("SILVER", true));
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(gui->IsScreenOpen(GUIType::CEO_GAMER_PROGRESSION_INFO));
        engine::GameObject& button = popup->continueButton->gameObject();
        switch (device) {
            case Device::Mouse:
                popup->continueButton->onClick.invoke();
                break;
            case Device::Keyboard:
                ASSERT_TRUE(ui_input::tabTo(button));
                ui_input::press(engine::KeyCode::Return);
                break;
            case Device::Pad:
                EXPECT_TRUE(
                    ui::ConsoleUIManager::Instance()->IsCurrentConsoleUI(&popup->gameObject()));
                // The button is selected by hand: this pass is about A pressing the selected
                // button, not about where the focus starts.
                engine::ui::EventSystem::current()->setSelectedGameObject(&button);
                ui_input::pressPad(engine::PadButton::A);
                break;
        }
        engine::Runtime::get().runFrames(2);
        EXPECT_FALSE(gui->IsScreenOpen(GUIType::CEO_GAMER_PROGRESSION_INFO));
        // The screen underneath has to survive. Together with the count of zero close events this
        // shows that continue takes down the alert alone and does not announce a close to the rest
        // of the game.
        EXPECT_TRUE(gui->IsScreenOpen(GUIType::CEO_HUD_GAMER_INFO));
        EXPECT_EQ(closeEvents(), 0);
        EXPECT_FALSE(ui::ConsoleUIManager::Instance()->IsCurrentConsoleUI(&popup->gameObject()));
    }
}

}  // namespace
