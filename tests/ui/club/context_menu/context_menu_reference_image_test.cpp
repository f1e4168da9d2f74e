// The menu of the fixture club's member at position 1 (three options, the office one disabled,
// the renewal with an info) drawn headless against tests/ui/reference/context_menu_member.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='ContextMenuReferenceImage*'

#include <filesystem>

#include "../../../support/canvas_reference.h"
#include "context_menu_fixture.h"
#include "core/localization/locale_manager.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"

namespace {

class ContextMenuReferenceImage : public ContextMenuTest {};

TEST_F(ContextMenuReferenceImage, TheMenuOfTheFirstMemberLooksAsStored) {
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "context_menu_member.png", 1280, 720,
        [&] {
            core::LocaleManager::locale.reset();
            core::LocaleManager::isInitialized = false;
            openClub();
            builder->OverrideOptions(
                {O::CEO_PLAYER_INFO, O::CEO_SEND_TO_OFFICE, O::CEO_RENEW_GAMER});
            builder->DisableOption(O::CEO_SEND_TO_OFFICE);
            builder->SetAditionalInfo(O::CEO_RENEW_GAMER,
                                      core::LocaleManager::getLiteral("_ui_ceo_preseason_renew"));
            builder->setTitle("Dani");
            builder->TeamMemberIndex = 1;
            core::screens().open(
                core::ContextMenuRequest{builder, &prop->transform(), {800, 260, 0}, -1});
            ASSERT_NE(menu(), nullptr);
        });
}

}  // namespace
