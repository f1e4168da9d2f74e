// The two alerts as the game shows them: a staff hiring to confirm, and a game saved.

#include "core/localization/locale_manager.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

// The layout type goes unused, since the manager's alert call opens the screen itself.
const ScreenPreview kCeoAlertPreview{
    ui::GUIType::CEO_ALERT, [](ui::GameMode_GUIManager& manager, const layout::ScreenType&) {
        using core::LocaleManager;
        // The named values fill the placeholders of the description. Both callbacks are empty, so
        // either answer hires nobody.
        manager.ShowCEOAlert(
            LocaleManager::getLiteral("ceo_hire_staff_confirmation_title"),
            LocaleManager::getLiteral("ceo_hire_staff_confirmation_desc",
                                      {{"staffName", "Marta Ibarra"},
                                       {"staffSalary", LocaleManager::formatMoney(42000, 0)}}),
            true, [](bool) {}, [](bool) {});
    }};

// Paired with its own screen type, so it is previewed apart from the club's alert.
const ScreenPreview kAlertPreview{
    ui::GUIType::ALERT, [](ui::GameMode_GUIManager& manager, const layout::ScreenType&) {
        // The literals' keys are passed as they are, while the alert above looks its texts up
        // first.
        manager.ShowAlert("_ui_alert_save_game_title", "_ui_alert_save_game_desc", false,
                          [](bool) {});
    }};

}  // namespace
}  // namespace vantaro
