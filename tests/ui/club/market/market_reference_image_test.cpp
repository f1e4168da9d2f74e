// The market's players tab over the fixture world of 30 gamers drawn headless against
// tests/ui/reference/market_players.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='MarketReferenceImage*'

#include <filesystem>

#include "../../../support/canvas_reference.h"
#include "core/localization/locale_manager.h"
#include "market_fixture.h"
#include "preview/club/market/market_preview.h"

namespace {

// Draws the players tab with 30 fixture gamers at 1280 by 720 and compares it with the stored
// image, setting up locale, club, gamers and market in that order inside the callback.
class MarketReferenceImage : public MarketTest {};

TEST_F(MarketReferenceImage, ThePlayersTabOfTheFixtureWorldLooksAsStored) {
    expectCanvasesLookAs(std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "market_players.png",
                         1280, 720, [&] {
                             // The locale and its flag are cleared together, so that texts set up
                             // by an earlier test do not carry over into the image.
                             core::LocaleManager::locale.reset();
                             core::LocaleManager::isInitialized = false;
                             core::LocaleManager::getLiteral("_ui_market_tab_players");
                             openWorld();
                             vantaro::addMarketFixtureWorld(30);
                             open();
                         });
}

}  // namespace
