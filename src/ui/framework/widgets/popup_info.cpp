/*
 * Fills the pop-up and registers its object with the console UI manager; closing takes the
 * registration back and then deactivates the object.
 */
#include "ui/framework/widgets/popup_info.h"

#include "ui/framework/console_ui_manager.h"

namespace ui {

void UICEOCommonPopupInfo::Init(std::shared_ptr<const engine::ui::Sprite> icon,
                                const std::string& title, const std::string& description) {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
    if (iconImage) iconImage->sprite = std::move(icon);
    if (nameText) nameText->setText(title);
    if (descriptionText) descriptionText->setText(description);
    if (engine::ui::Button* button = closeButton.get()) {
        // Init can run many times on one pop-up; clearing first leaves a single onClose per click.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOCommonPopupInfo::onClose);
    }
}

void UICEOCommonPopupInfo::onClose() {
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(&gameObject());
    gameObject().setActive(false);
}

}  // namespace ui
