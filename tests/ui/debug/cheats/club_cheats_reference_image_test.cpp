// The club cheat screen of the fixture club, drawn headless against
// tests/ui/reference/cheats_club.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='ClubCheatsReferenceImage*'

#include <filesystem>

#include "../../../support/canvas_reference.h"
#include "cheats_fixture.h"
#include "core/localization/locale_manager.h"

namespace {

// Adds nothing to the fixture; the separate name lets the test filter pick out the image test.
class ClubCheatsReferenceImage : public CheatsTest {};

TEST_F(ClubCheatsReferenceImage, TheFixtureClubsCheatScreenLooksAsStored) {
    expectCanvasesLookAs(std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "cheats_club.png",
                         1280, 720, [&] {
                             // Drops the locale and asks for one literal before the screen opens,
                             // so its texts come from a fresh start and not from the locale state
                             // the fixture left. The literal itself is not used.
                             core::LocaleManager::locale.reset();
                             core::LocaleManager::isInitialized = false;
                             core::LocaleManager::getLiteral("_ui_cheats_add_money");
                             gui->ShowGUI(ui::GUIType::CHEATS_CEO);
                         });
}

}  // namespace
