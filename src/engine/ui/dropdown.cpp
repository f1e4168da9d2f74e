/*
 * Keeps a chosen index into a list of options and builds the open list from scratch on every
 * opening, as child objects with their own canvas. A click on an item goes through setValue to the
 * caption and the listeners, then through hide, which destroys the list. The reference to the list
 * object doubles as the open state, so show and hide can be called in either state. Opening moves
 * the focus into the list and closing hands it back through the current event system.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

// Cancel on an item of the open list closes the list.
class DropdownItem : public Component, public CancelHandler {
  public:
    // A Ref, not a plain pointer, so a cancel that arrives after the dropdown is gone does
    // nothing.
    Ref<Dropdown> owner;
    void onCancel() override {
        if (Dropdown* dropdown = owner.get()) dropdown->hide();
    }
};

// Climbs the parent chain, so the root itself counts as within; a null object gives false.
bool isWithin(const GameObject* object, const GameObject& root) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

}  // namespace

// The chosen index stays as it is, so filling an empty dropdown shows option 0 without telling the
// listeners.
void Dropdown::addOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        options_.push_back({text, nullptr});
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options_.clear();
    // Back to 0 without a notification, even when another option was chosen before.
    value_ = 0;
    refreshShownValue();
}

void Dropdown::setValue(int value) {
    set(value, true);
}

void Dropdown::setValueWithoutNotify(int value) {
    set(value, false);
}

void Dropdown::set(int value, bool notify) {
    // The size is made signed before 1 is taken off, so an empty list gives -1 and then 0 instead
    // of a huge number. With three options a value of 7 becomes 2 and -1 becomes 0.
    int last = std::max(0, static_cast<int>(options_.size()) - 1);
    value = std::clamp(value, 0, last);
    bool changed = value != value_;
    value_ = value;
    // Refreshed before the listeners run, so they find the caption already showing the new option.
    refreshShownValue();
    if (changed && notify) onValueChanged.invoke(value_);
}

void Dropdown::refreshShownValue() {
    // With no options the index is still 0, so this test is what keeps the lookup inside the
    // vector.
    const OptionData* option = value_ < static_cast<int>(options_.size())
                                   ? &options_[static_cast<size_t>(value_)]
                                   : nullptr;
    if (Text* caption = captionText.get()) caption->setText(option ? option->text : "");
    if (Image* icon = captionImage.get()) {
        icon->sprite = option ? option->image : nullptr;
        // An option without an icon switches the image off; the next one that has an icon switches
        // it on again.
        icon->setEnabled(icon->sprite != nullptr);
    }
}

void Dropdown::show() {
    if (list_ || !isInteractable()) return;
    GameObject* list = GameObject::create("Dropdown List", gameObject().scene());
    list->transform().setParent(&transform(), false);
    // The list hangs under the dropdown: a layout the dropdown's own parts follow never places it.
    list->addComponent<LayoutElement>()->ignoreLayout = true;
    // The list draws above the rest of the screen.
    auto* canvas = list->addComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 30000;
    // Canvases sort by layer before order, so the high order above counts only within a layer; the
    // list takes the layer of the canvas around the dropdown.
    if (Canvas* own = gameObject().getComponentInParent<Canvas>())
        canvas->setSortingLayerID(own->sortingLayerID());
    RectTransform& rect = rectTransformOf(*list);
    // Anchored to the dropdown's bottom edge over its full width, so only the height needs a size:
    // three options of 48 units give 144.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, itemHeight * static_cast<float>(options_.size())};
    list->addComponent<Image>()->color = {0.1f, 0.1f, 0.12f, 0.95f};
    list->addComponent<VerticalLayoutGroup>();
    std::vector<Button*> buttons;
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = GameObject::create("Item " + std::to_string(i), gameObject().scene());
        item->transform().setParent(&list->transform(), false);
        rectTransformOf(*item).sizeDelta = {0, itemHeight};
        auto* background = item->addComponent<Image>();
        background->color = static_cast<int>(i) == value_ ? Color{0.25f, 0.25f, 0.3f, 1}
                                                          : Color{0.15f, 0.15f, 0.18f, 1};
        auto* button = item->addComponent<Button>();
        button->targetGraphic = Ref<Graphic>(background);
        item->addComponent<DropdownItem>()->owner = Ref<Dropdown>(this);
        // Up and down walk the list and stay in it.
        button->navigation.mode = Navigation::Mode::Explicit;
        // Links neighbours both ways. The first item gets no link up and the last none down, which
        // is where the walk ends.
        if (!buttons.empty()) {
            buttons.back()->navigation.selectOnDown = Ref<Selectable>(button);
            button->navigation.selectOnUp = Ref<Selectable>(buttons.back());
        }
        buttons.push_back(button);
        int index = static_cast<int>(i);
        // The index is captured by value for each item. The value is set before the list closes,
        // so listeners run while isExpanded is still true; picking the current option again closes
        // the list without notifying.
        button->onClick.addListener([self = Ref<Dropdown>(this), index] {
            if (!self) return;
            self->setValue(index);
            self->hide();
        });
        GameObject* label = GameObject::create("Item Label", gameObject().scene());
        label->transform().setParent(&item->transform(), false);
        rectTransformOf(*label).stretch(12, 0, 12, 0);
        auto* text = label->addComponent<Text>();
        text->setText(options_[i].text);
        text->fontSize = itemHeight * 0.5f;
    }
    list_ = Ref<GameObject>(list);
    // The keys go on from the chosen option.
    if (value_ < static_cast<int>(buttons.size())) buttons[static_cast<size_t>(value_)]->select();
}

void Dropdown::hide() {
    GameObject* list = list_.get();
    // Cleared before anything else happens, so handlers run by the focus change below see the
    // dropdown as closed, and a nested hide returns at once.
    list_.reset();
    if (!list) return;
    // The focus in the list comes back to the dropdown.
    EventSystem* system = EventSystem::current();
    // Asked before the list is destroyed, because the answer needs the parent chain of the focused
    // item.
    bool focusInList = system && isWithin(system->currentSelectedGameObject(), *list);
    destroy(list);
    // A dropdown that is being disabled must not take the focus, so the selection is cleared
    // instead.
    if (focusInList) system->setSelectedGameObject(isActiveAndEnabled() ? &gameObject() : nullptr);
}

std::vector<GameObject*> Dropdown::items() const {
    std::vector<GameObject*> out;
    if (GameObject* list = list_.get())
        for (Transform* child : list->transform().children())
            out.push_back(&child->gameObject());
    return out;
}

void Dropdown::onPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    if (isExpanded())
        hide();
    else
        show();
}

void Dropdown::onSubmit() {
    show();
}

void Dropdown::onCancel() {
    hide();
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    hide();
}

}  // namespace engine::ui
