// The negotiation with a rivals' gamer after one rejected offer, drawn headless against
// tests/ui/reference/negotiation_rejected.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='NegotiationReferenceImage*'

#include <filesystem>

#include "../../../support/canvas_reference.h"
#include "negotiation_fixture.h"

namespace {

// Drives the shared negotiation fixture to one refused offer and compares the rendered canvases at
// 1280 by 720 with a stored picture; the lambda must leave the screen in exactly the state to be
// drawn.
class NegotiationReferenceImage : public NegotiationScreenTest {};

TEST_F(NegotiationReferenceImage, ARejectedOfferLooksAsStored) {
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "negotiation_rejected.png", 1280, 720,
        [&] {
            // Locale state left by an earlier test would change the drawn texts, so it is cleared
            // before the screen opens.
            core::LocaleManager::locale.reset();
            core::LocaleManager::isInitialized = false;
            core::LocaleManager::getLiteral("_ui_ceo_negotiation_offer");
            contractWith(kOtherClub);
            openedWithDemand(false);
            // Far more than 10% under the 19,000 ask, so the salary misses its full points.
            screen->offeringContract->salary = 12000;
            screen->offeringContract->duration = 1;
            screen->sendOfferButton->press();
            ASSERT_TRUE(untilReaction());
        });
}

}  // namespace
