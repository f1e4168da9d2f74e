/*
 * Drives a dropdown from setup to choice. Either Init gathers the items below the dropdown and
 * points the item, header and close buttons at its handlers, so it has to run before clicks do
 * anything. A click then travels from the item through its parent reference to SetItemActive,
 * which stores the choice, refreshes the header, raises the change event and flips the list.
 * ToggleList also owns the keyboard focus: it moves it into the list on opening and back to the
 * header button on closing.
 */
#include "ui/framework/ui_ceo_dropdown.h"

#include "core/localization/locale_manager.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "ui/framework/widget_setters.h"

namespace ui {

using core::LocaleManager;

void UICEODropdownItem::Init(UICEODropdown& owner) {
    parent = engine::Ref<UICEODropdown>(&owner);
    mybutton = engine::Ref<engine::ui::Button>(gameObject().getComponent<engine::ui::Button>());
    if (engine::ui::Button* button = mybutton.get()) {
        // Items are initialised again whenever the dropdown is, so the old listeners go first;
        // otherwise one click would select several times.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEODropdownItem::OnClicked);
    }
    if (engine::GameObject* background = selectedBackground.get())
        background->setActive(owner.itemActive.get() == this);
}

void UICEODropdownItem::Init(UICEODropdown& owner, const std::string& value,
                             std::shared_ptr<const engine::ui::Sprite> optionsprite,
                             const std::string& optionName) {
    // The shared Init comes first to set the parent and click handler; the icon and name widgets
    // are optional, while the value is stored regardless.
    Init(owner);
    itemValue = value;
    if (itemIcon) itemIcon->sprite = std::move(optionsprite);
    if (itemNameText) itemNameText->setText(optionName);
}

void UICEODropdownItem::OnClicked() {
    if (UICEODropdown* owner = parent.get()) owner->SetItemActive(this);
}

void UICEODropdownItem::onCancel() {
    // ToggleList flips the state, so without the isListOpen check a cancel on a closed list would
    // open it.
    if (UICEODropdown* owner = parent.get(); owner && owner->isListOpen()) owner->ToggleList();
}

bool UICEODropdownItem::takesCancel() const {
    const UICEODropdown* owner = parent.get();
    return owner && owner->isListOpen();
}

void UICEODropdown::collectItems() {
    allItems.clear();
    // Inactive items are wanted too, because the list is normally hidden at this point. Items
    // already marked for destruction can still be found among the children and are left out.
    for (UICEODropdownItem* item : gameObject().getComponentsInChildren<UICEODropdownItem>(true))
        if (!item->gameObject().destroyRequested()) allItems.emplace_back(item);
}

void UICEODropdown::adoptOwnButton() {
    // A dropdown that is itself a button opens with it; else with the button its layout gave.
    if (auto* own = gameObject().getComponent<engine::ui::Button>())
        mybutton = engine::Ref<engine::ui::Button>(own);
}

void UICEODropdown::bindToggle() {
    for (engine::ui::Button* button : {listCloseButton.get(), mybutton.get()}) {
        if (!button) continue;
        // Clears every click listener on both buttons, including those added elsewhere, so other
        // code has to add its own after Init.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEODropdown::ToggleList);
    }
}

void UICEODropdown::Init() {
    onDropdownChanged = std::make_shared<OnDropdownChanged>();
    adoptOwnButton();
    datas.clear();
    hasDatas = false;
    if (!listObject) {
        engine::Log::error("Missing dropdown list references 1");
        return;
    }
    collectItems();
    for (auto& item : allItems)
        item->Init(*this);
    bindToggle();
    UpdateActiveValues();
    listObject->setActive(false);
}

// Reuses the items already present and only makes or removes the difference. The items are
// collected three times because each step needs a current list: before counting, after copying the
// template, and after destroying the surplus.
void UICEODropdown::Init(const std::vector<DataOption>& options) {
    onDropdownChanged = std::make_shared<OnDropdownChanged>();
    adoptOwnButton();
    datas = options;
    hasDatas = true;
    if (!listObject || !listItemContainer) {
        engine::Log::error("Missing dropdown list references 2");
        return;
    }
    collectItems();
    size_t wanted = options.size();
    // With 2 items and 5 options, n runs 2, 3, 4 and three copies are made; with enough items the
    // loop does not run.
    for (size_t n = allItems.size(); n < wanted; ++n) {
        engine::GameObject* copy =
            itemTemplate ? itemTemplate.instantiate(listItemContainer->transform()) : nullptr;
        if (!copy || !copy->getComponentInChildren<UICEODropdownItem>(true)) {
            engine::Log::warning("The dropdown " + gameObject().name() +
                                 " has no item template: it shows fewer options");
            // A further pass would meet the same template, so the loop stops here and the later
            // steps work with the items there are.
            break;
        }
        copy->setActive(true);
    }
    collectItems();
    // The surplus go from the end; the first stays as the look of later items.
    for (size_t k = allItems.size(); k > std::max<size_t>(wanted, 1); --k)
        engine::destroy(&allItems[k - 1]->gameObject());
    if (wanted == 0 && !allItems.empty()) allItems.front()->gameObject().setActive(false);
    // A surplus item may have been the active one; dropping the reference keeps UpdateActiveValues
    // from reading an item that is about to go.
    if (itemActive && itemActive->gameObject().destroyRequested()) itemActive = {};
    collectItems();
    for (size_t i = 0; i < wanted && i < allItems.size(); ++i) {
        allItems[i]->gameObject().setActive(true);
        allItems[i]->Init(*this, options[i].value, options[i].sprite, options[i].name);
    }
    // Only matters when there are no options: the one kept item stays in the scene but leaves
    // allItems, so setSelectedValue finds the list empty and returns.
    if (wanted < allItems.size()) allItems.resize(wanted);
    bindToggle();
    UpdateActiveValues();
    listObject->setActive(false);
}

// The active item and header are updated before the event, so listeners already see the new
// choice, and the list flips after they have run. A null item clears the choice without raising
// the event and leaves the header as it was.
void UICEODropdown::SetItemActive(UICEODropdownItem* item) {
    itemActive = engine::Ref<UICEODropdownItem>(item);
    UpdateActiveValues();
    if (onDropdownChanged && item) onDropdownChanged->invoke(item->itemValue);
    ToggleList();
}

void UICEODropdown::UpdateActiveValues() {
    UICEODropdownItem* active = itemActive.get();
    if (!active) return;
    if (selectedImage) {
        // An item without an icon (the "all" of a filter) leaves no empty picture beside its name.
        std::shared_ptr<const engine::ui::Sprite> icon =
            active->itemIcon ? active->itemIcon->sprite : nullptr;
        selectedImage->sprite = icon;
        setShown(selectedImage.get(), icon != nullptr);
    }
    // The header takes its text from the item's name widget, passed through getLiteral, not from
    // the option data.
    if (selectedText && active->itemNameText)
        selectedText->setText(LocaleManager::getLiteral(active->itemNameText->text()));
}

// Goes through SetItemActive, so a selection made by code raises the change event just as a click
// does, even when the value was already active.
void UICEODropdown::setSelectedValue(const std::string& val) {
    if (allItems.empty()) return;
    UICEODropdownItem* chosen = allItems.front().get();
    for (auto& item : allItems)
        if (item && item->itemValue == val) {
            chosen = item.get();
            break;
        }
    SetItemActive(chosen);
    // SetItemActive has just flipped the list, which opens one that was closed; this leaves it
    // closed in both cases.
    if (listObject) listObject->setActive(false);
}

void UICEODropdown::ToggleList() {
    engine::GameObject* list = listObject.get();
    if (!list) return;
    const bool opening = !list->activeSelf();
    // Must come before the navigation is built: the items count as active in the hierarchy only
    // once the list itself is.
    list->setActive(opening);
    // The keys go on in the list from its active item, and come back to the dropdown after it.
    engine::ui::EventSystem* system = engine::ui::EventSystem::current();
    if (!system) return;
    if (opening) {
        // Up and down walk the shown items and stay in the list.
        engine::ui::Button* above = nullptr;
        for (const auto& item : allItems) {
            engine::ui::Button* button = item ? item->mybutton.get() : nullptr;
            // Hidden items are passed over without touching above, so the shown items on either
            // side of one are linked directly to each other.
            if (!button || !item->gameObject().activeInHierarchy()) continue;
            // Starts from empty links so none remain from an earlier opening. For shown items A,
            // B, C the result is A down to B, B up to A and down to C, C up to B; A has no up link
            // and C no down link.
            button->navigation = {};
            button->navigation.mode = engine::ui::Navigation::Mode::Explicit;
            if (above) {
                above->navigation.selectOnDown = engine::Ref<engine::ui::Selectable>(button);
                button->navigation.selectOnUp = engine::Ref<engine::ui::Selectable>(above);
            }
            above = button;
        }
        UICEODropdownItem* start = itemActive.get();
        // With no active item, or a hidden one, the focus starts on the first shown item.
        if (!start || !start->gameObject().activeInHierarchy())
            for (const auto& item : allItems)
                if (item && item->gameObject().activeInHierarchy()) {
                    start = item.get();
                    break;
                }
        if (start) system->setSelectedGameObject(&start->gameObject());
        return;
    }
    // Focus is moved back only when it sits inside the list being closed; focus elsewhere on the
    // screen is left alone.
    engine::GameObject* focused = system->currentSelectedGameObject();
    if (focused && focused->transform().isChildOf(list->transform()) && mybutton)
        system->setSelectedGameObject(&mybutton->gameObject());
}

bool UICEODropdown::isListOpen() const {
    const engine::GameObject* list = listObject.get();
    return list && list->activeSelf();
}

}  // namespace ui
