/*
 * Fills and shows the result of a progression discovery, then closes without telling the screens
 * below. Init writes the icon, texts and level from one gamer record and wires the button; Open
 * and CloseScreen pair the base screen's work with taking and giving up gamepad focus. The record
 * is only read during Init, so a later change to the gamer needs another Init to show.
 */
#include "ui/club/gamer_card/ui_ceo_progression_alert_popup.h"

#include "assets/resource_handle.h"
#include "base/util/enum_util.h"
#include "core/localization/locale_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "league/careers/ceo_gamer_progression.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using core::LocaleManager;

using Popup = UICEOProgressionAlertPopup;

void Popup::Init(const DB::CGamer_Data_Ceo& gamer) {
    auto parsed = parseEnum<league::GamerProgressionType>(gamer.gamer_progression.str());
    // A name outside the three types reads as the first one, as the gamer boxes show it.
    const league::GamerProgressionType type = parsed.value_or(league::GamerProgressionType::BRONZE);
    // Goes with the type into the icon, title and description, so the three agree. The level below
    // is computed without it.
    const bool known = gamer.progression_known;
    if (engine::ui::Button* button = continueButton.get()) {
        // Cleared first so that repeated Init calls leave a single listener.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &Popup::onContinue);
    }
    if (progressionIcon)
        widgets::setIcon(progressionIcon.get(),
                         league::CEOGamerProgression::getProgressionIcon(type, known).Path());
    setText(progressionTitle, league::CEOGamerProgression::getProgressionTitle(type, known));
    setText(progressionDesc, league::CEOGamerProgression::getProgressionDesc(type, known));
    setText(levelText,
            LocaleManager::formatNumber(
                league::CEOGamerProgression::Instance().calculeGamerFinalAverage(gamer)));
}

void Popup::Open() {
    UIScreenBase::Open();
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
}

// The argument is ignored: CloseScreen() passes true, yet the base class gets false. Focus is
// given up before the base closes the screen, the reverse of the order in Open.
void Popup::CloseScreen(bool) {
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(false);
}

// Goes through the overload without arguments, which ends in the one above, so the button also
// closes without an event.
void Popup::onContinue() {
    CloseScreen();
}

}  // namespace ui
