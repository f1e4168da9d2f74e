/*
 * Builds a ring of five task items, lets the right stick choose one by angle, and acts on the
 * choice when the menu is disabled. FillData creates the items through SetActiveTask. Stick input
 * goes through SetDirection to UpdateSelectedItem, which keeps the choice in _lastItem, moves the
 * focus and shows the repair control for a broken structure. onDisable reads _lastItem and
 * _isRepairing, so it must do that before ResetList destroys the items.
 */
#include "ui/club/hud/ui_common_radial_menu.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/localization/locale_manager.h"
#include "data/club/structures.h"
#include "data/club/team_tasks.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "ui/club/hud/club_screen_requests.h"
#include "ui/console/ui_console_pad_icon.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/locked_reason.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

namespace {

using club::CoreValues;
using Navigate = input::InputCallback<float, float, float, float>;
using Press = input::InputCallback<>;

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kItemRadius = 170.0f;

[[noreturn]] void notImplemented(CoreValues taskType) {
    throw std::logic_error(std::to_string(static_cast<int>(taskType)) + " is not implemented yet");
}

// Takes Scouting as the highest task value. A task numbered above it would be rejected here, and
// IsBrokenTask would throw, until this bound is moved.
bool validTask(CoreValues taskType) {
    int value = static_cast<int>(taskType);
    return value >= 0 && value <= static_cast<int>(CoreValues::Scouting);
}

// Maps a task to the structure that serves it; the names do not always match, as Initiative uses
// team_analisys and Training uses team_communication. A value with no case leaves the switch and
// throws.
DB::CCeo_List_Team_TasksPtr structureRow(CoreValues taskType) {
    auto& tasks = DB::DAO::Ceo_List_Team_Tasks;
    switch (taskType) {
        case CoreValues::Hype:
            return tasks->team_marketing.row();
        case CoreValues::Initiative:
            return tasks->team_analisys.row();
        case CoreValues::Relax:
            return tasks->team_rest.row();
        case CoreValues::Scouting:
            return tasks->team_scouting.row();
        case CoreValues::Training:
            return tasks->team_communication.row();
    }
    notImplemented(taskType);
}

// The input event a glyph's key presses, or none.
input::StaticEvent<>* eventOfKey(input::ButtonJoystick key) {
    using IEM = input::InputEventManager;
    using K = input::ButtonJoystick;
    // ButtonB and Back share OnBack. A key without a case gives null, which callers must test
    // before they add or remove a listener.
    switch (key) {
        case K::ButtonY:
            return &IEM::OnAction01;
        case K::ButtonB:
            return &IEM::OnBack;
        case K::ButtonA:
            return &IEM::OnAceptar;
        case K::ButtonX:
            return &IEM::OnContinue;
        case K::RB:
            return &IEM::OnTabBRight;
        case K::LStick:
            return &IEM::OnJoystickLButton;
        case K::RStick:
            return &IEM::OnJoystickRButton;
        case K::Back:
            return &IEM::OnBack;
        default:
            return nullptr;
    }
}

// The signed angle in degrees from `from` to `to`.
float signedAngle(engine::ui::Vec2 from, engine::ui::Vec2 to) {
    // Positive is counter-clockwise with y up. From (0, 1) to (1, 0) the cross product is -1 and
    // the dot product 0, which gives -90 degrees. Neither vector needs unit length, since atan2
    // depends on the ratio and the signs.
    float cross = from.x * to.y - from.y * to.x;
    float dot = from.x * to.x + from.y * to.y;
    return std::atan2(cross, dot) * kDegreesPerRadian;
}

}  // namespace

// The item's place around the anchor with y up, as the stick reports it (canvas y grows down).
static engine::ui::Vec2 planePosition(const UICommonRadialMenuItem& item) {
    // The first item sits at canvas (0, -170) and becomes (0, 170), which matches a stick pushed
    // up.
    engine::ui::Vec2 at = engine::ui::rectTransformOf(item.gameObject()).anchoredPosition;
    return {at.x, -at.y};
}

// --- Item ---

bool UICommonRadialMenuItem::IsInteractable() const {
    return _button && _button->isInteractable();
}

void UICommonRadialMenuItem::SetInteractable(bool value) {
    // A task the story has not opened yet says so under the pointer.
    setUsable(_button.get(), value, kLockReason);
}

void UICommonRadialMenuItem::Init(const std::string& img, const std::string& text) {
    widgets::setIcon(_mainIcon.get(), img);
    // No picture yet: no blank square.
    if (_mainIcon)
        _mainIcon->setEnabled(_mainIcon->sprite != nullptr && _mainIcon->sprite->texture);
    widgets::setLabel(_title.get(), text);
}

void UICommonRadialMenuItem::Remove() {
    if (_button) _button->onClick.removeAllListeners();
    engine::destroy(&gameObject());
}

// --- Repair control ---

bool UIRepair::IsActiveRepair() const {
    return gameObject().activeSelf();
}

// The object is toggled only when its state differs, but the action is replaced on every call. An
// empty action makes OnClickedButton do nothing.
void UIRepair::SetActive(bool active, std::function<void()> onAction) {
    if (gameObject().activeSelf() != active) gameObject().setActive(active);
    _onClick = std::move(onAction);
}

void UIRepair::OnClickedButton() {
    if (_onClick) _onClick();
}

void UIRepair::AddListeners() {
    // The flag keeps a second call from registering the callback twice, which would run the repair
    // action twice for one press.
    if (_isListening || !_icon) return;
    if (input::StaticEvent<>* event = eventOfKey(_icon->Key()))
        event->add(Press::of(this, &UIRepair::OnClickedButton));
    _isListening = true;
}

void UIRepair::RemoveListeners() {
    if (!_isListening || !_icon) return;
    // The callback is built anew instead of being stored, so removal relies on two callbacks for
    // the same object and method comparing equal.
    if (input::StaticEvent<>* event = eventOfKey(_icon->Key()))
        event->remove(Press::of(this, &UIRepair::OnClickedButton));
    _isListening = false;
}

void UIRepair::onEnable() {
    if (input::InputEventManager::IsGamePadControlled()) AddListeners();
}

void UIRepair::onDisable() {
    RemoveListeners();
}

// --- Menu ---

void UICommonRadialMenu::FillData() {
    if (_repair) {
        _repair->SetActive(false, {});
        // A pointer press on the control does what its pad key does.
        if (auto* press = _repair->gameObject().getComponent<engine::ui::Button>()) {
            // Clearing first keeps one listener on the control however often FillData runs.
            press->onClick.removeAllListeners();
            press->onClick.addListener([repair = _repair] {
                if (repair) repair->OnClickedButton();
            });
        }
    }
    if (_directionalSignal) _directionalSignal->setActive(false);
    UpdateSelectedItem(nullptr);
    // The order here sets the places on an empty ring: Scouting at the top, then clockwise Relax
    // at 72 degrees, Hype at 144, Training at 216 and Initiative at 288.
    for (CoreValues task : {CoreValues::Scouting, CoreValues::Relax, CoreValues::Hype,
                            CoreValues::Training, CoreValues::Initiative})
        SetActiveTask(task, true);
}

UICommonRadialMenuItem* UICommonRadialMenu::SetActiveTask(CoreValues taskType, bool active) {
    UICommonRadialMenuItem* item = nullptr;
    // The item is created on first use and reused afterwards, so later calls just change its
    // state. A task without a case throws before anything is added.
    if (!TryGetRadialItem(taskType, item)) {
        const RadialItemData* data = nullptr;
        switch (taskType) {
            case CoreValues::Hype:
                data = &_itemFame;
                break;
            case CoreValues::Initiative:
                data = &_itemIniciative;
                break;
            case CoreValues::Relax:
                data = &_itemRelax;
                break;
            case CoreValues::Scouting:
                data = &_itemScouting;
                break;
            case CoreValues::Training:
                data = &_itemTraining;
                break;
            default:
                notImplemented(taskType);
        }
        AddRadialItem(taskType, data->Icon, core::LocaleManager::getLiteral(data->Text));
        // AddRadialItem returns nothing, so the item is looked up again. It stays null if the
        // template gave no usable copy, and the caller then gets null.
        TryGetRadialItem(taskType, item);
    }
    if (!item) return nullptr;
    if (item->_repairIcon) item->_repairIcon->setEnabled(active && IsBrokenTask(taskType));
    item->SetInteractable(active);
    return item;
}

bool UICommonRadialMenu::TryGetRadialItem(CoreValues taskType,
                                          UICommonRadialMenuItem*& item) const {
    for (const UIRadialItem& entry : _list)
        if (entry.Type == taskType && entry.Item) {
            item = entry.Item.get();
            return true;
        }
    item = nullptr;
    return false;
}

bool UICommonRadialMenu::TryGetRadialTask(const UICommonRadialMenuItem* item,
                                          CoreValues& taskType) const {
    // The output is Initiative even on failure, so the return value must be checked before the
    // task is used.
    taskType = CoreValues::Initiative;
    if (!item) return false;
    for (const UIRadialItem& entry : _list)
        if (entry.Item.get() == item) {
            taskType = entry.Type;
            return true;
        }
    return false;
}

engine::ui::Vec2 UICommonRadialMenu::itemPosition(size_t index) const {
    // Five places around the anchor, the first straight up, going clockwise (canvas y down).
    float radians = static_cast<float>(index) * 72.0f / kDegreesPerRadian;
    // Index 1 is 72 degrees or about 1.257 radians, giving roughly (161.7, -52.5): to the right
    // and above the anchor. The 72-degree step fits exactly five items; a sixth would land on the
    // first.
    return {kItemRadius * std::sin(radians), -kItemRadius * std::cos(radians)};
}

void UICommonRadialMenu::AddRadialItem(CoreValues taskType, const std::string& sprite,
                                       const std::string& label) {
    engine::GameObject* parent = anchorTrans ? anchorTrans.get() : &gameObject();
    engine::GameObject* copy = menuitem.instantiate(parent->transform());
    UICommonRadialMenuItem* item = copy ? copy->getComponent<UICommonRadialMenuItem>() : nullptr;
    if (!item) return;
    // The list size is read before the push below, so it is the index of the new item. A failed
    // copy returns earlier and leaves no gap in the ring.
    engine::ui::rectTransformOf(*copy).anchoredPosition = itemPosition(_list.size());
    item->Init(sprite, label);
    _list.push_back({taskType, engine::Ref<UICommonRadialMenuItem>(item)});
}

bool UICommonRadialMenu::IsBrokenTask(CoreValues taskType) {
    if (!validTask(taskType)) notImplemented(taskType);
    DB::CCeo_List_Team_TasksPtr row = structureRow(taskType);
    return row && DB::CCeo_StructuresDAO::IsStructureBroken(*row);
}

bool UICommonRadialMenu::IsBrokenTask(const UICommonRadialMenuItem* item) const {
    CoreValues taskType;
    // An item that is null or not in the list counts as not broken, because the && stops before
    // the task is used.
    return TryGetRadialTask(item, taskType) && IsBrokenTask(taskType);
}

void UICommonRadialMenu::SetDirection(float x, float y) {
    if (_list.empty()) return;
    // This compares the squared length, so the stick must move about 0.71 from the centre. (0.6,
    // 0.3) gives 0.45 and clears the selection, which means that letting the stick return to the
    // centre before closing runs no task.
    if (x * x + y * y < 0.5f) {
        if (_directionalSignal && _directionalSignal->activeSelf())
            _directionalSignal->setActive(false);
        UpdateSelectedItem(nullptr);
        return;
    }
    if (_directionalSignal) _directionalSignal->setActive(true);
    float length = std::sqrt(x * x + y * y);
    engine::ui::Vec2 direction{x / length, y / length};
    // Up (0, 1) gives 0 degrees and right (1, 0) gives -90, so the signal has to point up when
    // unrotated.
    if (_directionalSignal)
        _directionalSignal->transform().localRotation = engine::Quat::angleAxis(
            std::atan2(-direction.x, direction.y) * kDegreesPerRadian, engine::Vec3{0, 0, 1});

    UICommonRadialMenuItem* best = nullptr;
    float bestAngle = 0;
    for (const UIRadialItem& entry : _list) {
        if (!entry.Item) continue;
        engine::ui::Vec2 position = planePosition(*entry.Item);
        float angle = std::fabs(signedAngle(position, direction));
        // The smallest angle wins, so with five items each one covers about 36 degrees to either
        // side. On an exact tie the earlier entry stays.
        if (!best || angle < bestAngle) {
            best = entry.Item.get();
            bestAngle = angle;
        }
    }
    // While the stick stays on the selected item, the focus and the repair control are left alone.
    if (best == _lastItem.get()) return;
    engine::Log::info("New selected task = " + (best ? best->gameObject().name() : "none"));
    // Pointing at a locked item clears the selection instead of keeping the previous one, so
    // closing there does not run a task the player has moved away from.
    UpdateSelectedItem(best && best->IsInteractable() ? best : nullptr);
}

void UICommonRadialMenu::OnNavigateRight(float up, float, float, float right) {
    // The callback delivers up first and right last, while SetDirection takes x and then y, hence
    // the swap.
    SetDirection(right, up);
}

void UICommonRadialMenu::UpdateSelectedItem(UICommonRadialMenuItem* item) {
    _lastItem = engine::Ref<UICommonRadialMenuItem>(item);
    if (_repair) _repair->SetActive(item && IsBrokenTask(item), [this] { OnClickedRepair(); });
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    if (item) {
        if (manager->GetFocus() != &item->gameObject()) manager->SetFocus(&item->gameObject());
    } else {
        manager->SetFocus(nullptr);
    }
}

void UICommonRadialMenu::OnClickedRepair() {
    engine::Log::error("Repair clicked!");
    // Must be set before the menu is disabled below, because onDisable reads it to open the
    // structures screen instead of clicking the selected task.
    _isRepairing = true;
    if (GameMode_GUIManager* manager = UI::Get()) {
        manager->ShowGUI(GUIType::CEO_STRUCTURES);
        manager->DisableGUI(GUIType::COMMON_RADIAL_MENU);
    }
}

void UICommonRadialMenu::ResetList() {
    for (UIRadialItem& entry : _list)
        if (entry.Item) entry.Item->Remove();
    _list.clear();
}

void UICommonRadialMenu::listenRightStick(bool on) {
    auto right = Navigate::of(this, &UICommonRadialMenu::OnNavigateRight);
    // Removing first means that turning the listener on twice still leaves one registration.
    input::InputEventManager::OnNavigateRight.remove(right);
    if (on) input::InputEventManager::OnNavigateRight.add(right);
}

void UICommonRadialMenu::onEnable() {
    UIScreenBase::onEnable();
    // The stick listener is not added here directly; the console manager gets one callback to
    // switch it on and one to switch it off.
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(
            &gameObject(), [this] { listenRightStick(true); }, [this] { listenRightStick(false); });
}

void UICommonRadialMenu::onDisable() {
    CoreValues taskType;
    // False when nothing is selected, and then closing the menu has no further effect. Otherwise
    // the item's own click listeners run the task, so they must still be attached at this point.
    if (TryGetRadialTask(_lastItem.get(), taskType)) {
        if (_isRepairing)
            openClubScreen(GUIType::CEO_STRUCTURES);
        else if (_lastItem->_button)
            _lastItem->_button->onClick.invoke();
    }
    ResetList();
    ConsoleUIManager* console = ConsoleUIManager::existing();
    // If this menu is the current console UI, the manager is told to deactivate it, which pairs
    // with the activation in onEnable. Otherwise the stick listener is removed directly, so that
    // it does not stay behind.
    if (console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    else
        listenRightStick(false);
    UIScreenBase::onDisable();
}

}  // namespace ui
