/*
 * Draws one list entry and turns a click or gamepad focus into opening its mail. A press goes
 * through onSelect to the parent's setMailSelected, which calls setSelected back on the entries.
 * The look follows from selected and from the mail's isNew and isCompleted flags, which the parent
 * changes.
 */
#include "ui/club/mail/ui_ceo_mail_box.h"

#include "engine/ui/event_system.h"
#include "input/input_event_manager.h"
#include "ui/club/mail/ui_ceo_mail.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"

namespace ui {

void UICEOMailBox::onEnable() {
    GameMode_GUIManager* manager = UI::Get();
    if (selected && manager && thisButton && input::InputEventManager::IsGamePadControlled())
        manager->SetFocus(&thisButton->gameObject());
}

// The parent reuses entries for other mails, so old listeners are removed and sprites are loaded
// only while unset.
void UICEOMailBox::Init(DB::Ckyn_mail_dataPtr _mail, UICEOMail* parent, int _index) {
    if (!newSprite) newSprite = namedSprite("NotificationIcons/_ui_notification_event");
    if (!pendingSprite) pendingSprite = namedSprite("StatusIcons/gamer_status_waiting_ceo_talk");
    if (!completedSprite) completedSprite = namedSprite("StatusIcons/gamer_status_skillsup");
    mail = std::move(_mail);
    uiParent = engine::Ref<UICEOMail>(parent);
    index = _index;
    setText(subjectText, mail ? mail->title_localized.str() : std::string());
    if (engine::ui::Button* button = thisButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOMailBox::onSelect);
    }
    setSelected(false);
}

void UICEOMailBox::onSelect() {
    if (uiParent) uiParent->setMailSelected(index);
}

void UICEOMailBox::setAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void UICEOMailBox::setMaterial(bool black) {
    if (subjectText) subjectText->color = black ? textBlackMaterial : textBlueMaterial;
}

// The look of an unselected entry by its mail's state; the sprite only when asked.
void UICEOMailBox::showLook(bool withSprite) {
    const bool isNew = mail && mail->isNew;
    const bool completed = mail && mail->isCompleted;
    // New wins over completed: a mail with both flags keeps full alpha, and only a completed one
    // that is no longer new fades to 0.3.
    setAlpha(!isNew && completed ? kCompletedAlpha : 1);
    if (withSprite && statusIcon)
        statusIcon->sprite = isNew ? newSprite : completed ? completedSprite : pendingSprite;
    if (animNewMessage) animNewMessage->setTrigger(isNew ? "isNew" : "isCompleted");
}

void UICEOMailBox::setSelected(bool value) {
    selected = value;
    if (thisButton) thisButton->setInteractable(!selected);
    setMaterial(selected);
    if (selected)
        setAlpha(1);
    else
        showLook(true);
}

void UICEOMailBox::onPointerEnter(engine::ui::PointerEventData&) {
    setAlpha(1);
    setMaterial(selected);
}

// Hovering changed only the alpha of an unselected entry, so the icon need not be set again.
void UICEOMailBox::onPointerExit(engine::ui::PointerEventData&) {
    if (selected) {
        setAlpha(1);
        setMaterial(true);
        return;
    }
    showLook(false);
}

// The selected check stops the presses: once the parent has marked this entry, later updates
// return early although the focus is still here.
void UICEOMailBox::update() {
    if (selected || !thisButton || !input::InputEventManager::IsGamePadControlled()) return;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (events && events->currentSelectedGameObject() == &thisButton->gameObject())
        thisButton->press();
}

}  // namespace ui
