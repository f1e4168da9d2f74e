// The gamer sheet's overview of a banned, injured gamer off his position, drawn headless against
// tests/ui/reference/gamer_sheet_overview.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='GamerSheetReferenceImage*'

#include <filesystem>

#include "../../../support/canvas_reference.h"
#include "core/localization/locale_manager.h"
#include "gamer_sheet_fixture.h"

namespace {

class GamerSheetReferenceImage : public GamerSheetTest {};

TEST_F(GamerSheetReferenceImage, TheOverviewOfATroubledGamerLooksAsStored) {
    // The lambda builds the scene that is drawn at 1280 by 720 and compared with the stored
    // picture.
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "gamer_sheet_overview.png", 1280, 720,
        [&] {
            core::LocaleManager::locale.reset();
            core::LocaleManager::isInitialized = false;
            // The result is dropped on purpose: with the locale reset and the flag cleared, this
            // lookup makes the manager set itself up again before the sheet asks for its texts.
            core::LocaleManager::getLiteral("_ui_player_sheet_tab_overview");
            load(tableSection("Ceo_List_Bans", {"id", "icon", "ban_time", "Chance", "locale"},
                              {{"Ban_Insult_Light", "_ui_sprite_insult_light", "2", "40",
                                "_ceo_ban_insult_light"}}) +
                 tableSection("Ceo_List_Injurys", {"id", "locale", "player_media_debuff"},
                              {{"Tendinitis", "_ceo_injury_tendinitis", "0.85"}}));
            // Natural position 2 against 1 adds the third trouble.
            gamer->current_position = 1;
            auto state = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(kGamer);
            state->ban_id = DB::DbString("Ban_Insult_Light");
            // The end lies ahead, so the ban stays; an expired one, such as -1, would be cleared
            // as the overview fills.
            state->ban_end_date = 3.0f;
            state->injury_id = DB::DbString("Tendinitis");
            state->injury_end_date = 5.0f;
            ui::UICEOPlayerInfoFullScreen::initialTab() = ui::PlayerInfoFullScreenTabs::Overview;
            // A failed assertion leaves only this lambda, not the test.
            ASSERT_NE(open(), nullptr);
        });
}

}  // namespace
