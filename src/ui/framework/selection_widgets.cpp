/*
 * Drives drop-downs, toggle looks and focus helpers. DropDownZanth clones one item per key; a
 * click on an item goes back to its owner, which stores the index, notifies OnValueChanged and
 * closes the panel. CustomDropdown instead fills buttons that already exist: Init() must run
 * before show(), whose routine links the buttons that Init() collected. The smaller components
 * react to being enabled, selected or toggled by changing a look, moving the focus or sending
 * selection events.
 */
#include "ui/framework/selection_widgets.h"

#include "base/events/event_manager.h"
#include "club/house/plain_props.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GM;

void DropDownZanthItem::Init(DropDownZanth& owner, int itemIndex, const std::string& key) {
    valueText = engine::Ref<TextZanth>(gameObject().getComponentInChildren<TextZanth>(true));
    clickButton = engine::Ref<engine::ui::Button>(
        gameObject().getComponentInChildren<engine::ui::Button>(true));
    index = itemIndex;
    value = key;
    parent = engine::Ref<DropDownZanth>(&owner);
    if (valueText) valueText->SetKeyLabel(key);
    if (clickButton) clickButton->onClick.addListener(this, &DropDownZanthItem::OnClick);
}

void DropDownZanthItem::OnClick() {
    if (DropDownZanth* owner = parent.get()) {
        owner->setValue(index);
        owner->HidePanel();
    }
}

void DropDownZanth::Init(const std::vector<std::string>& keys) {
    valueList = keys;
    if (baseItem) baseItem->gameObject().setActive(false);
    engine::GameObject* content = contentParent.get();
    for (size_t i = 0; i < valueList.size() && content && itemTemplate; ++i) {
        engine::GameObject* copy = itemTemplate.instantiate(content->transform());
        auto* item = copy ? copy->getComponentInChildren<DropDownZanthItem>(true) : nullptr;
        // A copy without an item component is passed over; later items still use their own
        // position in valueList as index.
        if (!item) continue;
        item->Init(*this, static_cast<int>(i), valueList[i]);
        copy->setActive(true);
    }
    if (engine::ui::Button* button = dropdownButton.get()) {
        button->onClick.addListener(this, &DropDownZanth::OnClick);
        titleText =
            engine::Ref<TextZanth>(button->gameObject().getComponentInChildren<TextZanth>(true));
    }
}

// OnValueChanged fires on each call, even for an unchanged or out-of-range number, and before the
// title changes. With 3 keys, 3 or -1 is stored and reported while the title keeps its text.
void DropDownZanth::setValue(int v) {
    _value = v;
    if (OnValueChanged) OnValueChanged(v);
    if (titleText && v >= 0 && v < static_cast<int>(valueList.size()))
        titleText->SetKeyLabel(valueList[static_cast<size_t>(v)]);
}

void DropDownZanth::OnClick() {
    engine::GameObject* panel = optionsPanel.get();
    if (!panel) return;
    if (panel->activeSelf()) {
        HidePanel();
        return;
    }
    // Opened before the search below, since buttons inside a closed panel would not count as
    // active and enabled.
    panel->setActive(true);
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events || !contentParent) return;
    for (engine::ui::Button* button : contentParent->getComponentsInChildren<engine::ui::Button>())
        if (button->isActiveAndEnabled()) {
            events->setSelectedGameObject(&button->gameObject());
            break;
        }
}

void DropDownZanth::HidePanel() {
    if (optionsPanel) optionsPanel->setActive(false);
    // The focus returns to the drop-down's own button, so it does not remain on an item that has
    // just been hidden.
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->setSelectedGameObject(dropdownButton ? &dropdownButton->gameObject() : nullptr);
}

// Options and buttons pair by index up to the shorter list: 5 options on 3 buttons show the first
// 3, while 2 options on 4 buttons hide buttons 2 and 3. Null buttons are left out of navButtons,
// so the links made later skip the gaps.
void CustomDropdown::Init(const std::vector<std::string>& options) {
    navButtons.clear();
    for (size_t i = 0; i < options.size() && i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        buttons[i]->gameObject().setActive(true);
        if (i < titleText.size() && titleText[i]) titleText[i]->setText(options[i]);
        navButtons.push_back(buttons[i]);
    }
    for (size_t k = options.size(); k < buttons.size(); ++k)
        if (buttons[k]) buttons[k]->gameObject().setActive(false);
}

void CustomDropdown::show() {
    gameObject().setActive(true);
    startRoutine(linkButtons());
}

engine::Routine CustomDropdown::linkButtons() {
    // navButtons is read only after this wait, so the links follow what Init() has collected by
    // then.
    co_await engine::nextFrame();
    for (size_t i = 0; i < navButtons.size(); ++i) {
        engine::ui::Button* button = navButtons[i].get();
        if (!button) continue;
        engine::ui::Navigation links;
        links.mode = engine::ui::Navigation::Mode::Explicit;
        // Of 3 buttons, the middle one links up to 0 and down to 2; the first is given no up link
        // and the last no down link, so the focus does not wrap round.
        if (i > 0) links.selectOnUp = engine::Ref<engine::ui::Selectable>(navButtons[i - 1].get());
        if (i + 1 < navButtons.size())
            links.selectOnDown = engine::Ref<engine::ui::Selectable>(navButtons[i + 1].get());
        button->navigation = links;
    }
    if (!navButtons.empty() && navButtons.front())
        if (GameMode_GUIManager* manager = GM::Get() ? GM::Get()->GUIManager() : nullptr)
            manager->SetFocus(&navButtons.front()->gameObject());
}

void UICEOCommonToggleExtension::onEnable() {
    if (thisToggle)
        thisToggle->onValueChanged.addListener(this, &UICEOCommonToggleExtension::onToggleChanged);
}

void UICEOCommonToggleExtension::onDisable() {
    if (thisToggle)
        thisToggle->onValueChanged.removeListener(this,
                                                  &UICEOCommonToggleExtension::onToggleChanged);
}

// The argument is ignored; isSelected() reads the toggle itself.
void UICEOCommonToggleExtension::onToggleChanged(bool) {
    isSelected();
}

// Despite its name it returns nothing and applies the look; a missing toggle takes the unselected
// one.
void UICEOCommonToggleExtension::isSelected() {
    if (thisToggle && thisToggle->isOn())
        setSelected();
    else
        setNotSelected();
}

void UICEOCommonToggleExtension::setSelected() {
    if (selectedGo) selectedGo->setActive(true);
    if (text) {
        text->color = selectedTextMat.color;
        text->bold = selectedTextMat.bold;
    }
}

void UICEOCommonToggleExtension::setNotSelected() {
    if (selectedGo) selectedGo->setActive(false);
    if (text) {
        text->color = normalTextMat.color;
        text->bold = normalTextMat.bold;
    }
}

void OnSelectListener::onSelect() {
    core::GameMode_EventManager::TriggerEvent(house::GameObjectSelectedEvent(&gameObject()));
    engine::Log::info(gameObject().name() + " Selected");
}

void OnSelectListener::onDeselect() {
    core::GameMode_EventManager::TriggerEvent(house::GameObjectDeselected(&gameObject()));
    engine::Log::info(gameObject().name() + " Deselected");
}

void FirstSelected::onEnable() {
    if (GameMode_GUIManager* manager = GM::Get() ? GM::Get()->GUIManager() : nullptr)
        manager->SetFocus(&gameObject());
    // Runs even without a manager, and calls onSelect() directly on the selectable.
    if (auto* selectable = gameObject().getComponent<engine::ui::Selectable>())
        selectable->onSelect();
}

void BoxSliderHandle::onEnable() {
    image = engine::Ref<engine::ui::Image>(gameObject().getComponent<engine::ui::Image>());
    // Taken anew at each enable, so onDisable() undoes only colour changes made since then.
    if (image) originalColor = image->color;
}

void BoxSliderHandle::onDisable() {
    if (image) image->color = originalColor;
}

}  // namespace ui
