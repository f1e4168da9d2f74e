/*
 * Shows the options of a clicked object in a box near the pointer and runs the chosen one. SetData
 * stores the builder, the object and the pointer's place; Open then fills the head, makes the
 * buttons, places the box and stops the clock. A button reports its option to
 * ContextOptionClicked, which restarts the clock, disables the screen and calls runOption.
 * CloseScreen ends the menu without an action, as a camera update does. Both ways out use
 * wasCountingTime, so that only a clock the menu found running is started again.
 */
#include "ui/club/context_menu/ui_context_menu.h"

#include <memory>

#include "base/events/event_manager.h"
#include "base/view/context_menu_builder.h"
#include "base/view/context_option_clicked_event.h"
#include "core/camera/camera_holder.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/events/screen_events.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "ui/console/console_focus.h"
#include "ui/framework/camera_pixels.h"
#include "ui/framework/console_pad.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using Events = core::GameMode_EventManager;

namespace {

// Skips the call when the object already has the wanted state, so setActive is called just for
// real changes.
void setShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->setActive(shown);
}

// Works on the widget's whole object, not on the widget alone, so its children go with it. An
// empty reference is ignored.
template <class Widget>
void setShown(const engine::Ref<Widget>& widget, bool shown) {
    if (Widget* w = widget.get()) setShown(&w->gameObject(), shown);
}

}  // namespace

// ---------------------------------------------------------------- option button

void UIContextOptionButton::Initialize(UIContextMenu* menu, view::ContextOptionType option) {
    // The option has to be stored before ShowData, which looks up its label. The button comes out
    // enabled and with the bare label, so disabling, price and info must follow this call.
    parent = menu;
    contextOptionType = option;
    DefaultUI();
    ShowData();
}

void UIContextOptionButton::DefaultUI() {
    gameObject().setActive(true);
    // References that are already set are kept; otherwise the first button and text found in the
    // object's children are used.
    if (!optionButton)
        optionButton = engine::Ref<engine::ui::Button>(
            gameObject().getComponentInChildren<engine::ui::Button>(true));
    if (!optionText)
        optionText = engine::Ref<engine::ui::Text>(
            gameObject().getComponentInChildren<engine::ui::Text>(true));
    if (engine::ui::Button* button = optionButton.get()) {
        button->setInteractable(true);
        // Clearing first keeps one listener per button: a second Initialize would otherwise make a
        // single click run the option twice. The listener holds a reference and tests it, as the
        // button can be destroyed before the click arrives.
        button->onClick.removeAllListeners();
        button->onClick.addListener([self = engine::Ref<UIContextOptionButton>(this)] {
            if (self) self->Clicked();
        });
    }
}

void UIContextOptionButton::ShowData() {
    if (engine::ui::Text* text = optionText.get())
        text->setText(
            core::LocaleManager::getLiteral(view::contextOptionLabelKey(contextOptionType)));
}

void UIContextOptionButton::Clicked() {
    if (parent) parent->ContextOptionClicked(contextOptionType);
}

void UIContextOptionButton::DisableButton() {
    if (engine::ui::Button* button = optionButton.get()) button->setInteractable(false);
}

// Adds to the text that is there, so it must run after ShowData and once per label; a second call
// would append a second price. The money is formatted with 0 as its second argument.
void UIContextOptionButton::SetPrice(float price) {
    if (engine::ui::Text* text = optionText.get())
        text->setText(text->text() + " - " + core::LocaleManager::formatMoney(price, 0));
}

// Appends like SetPrice and is called after it, so the order is label, price, info. Label "Eat"
// with info "new" and no price reads "Eat - new"; empty info leaves the label without a dangling
// dash.
void UIContextOptionButton::SetInfo(const std::string& info) {
    if (info.empty()) return;
    if (engine::ui::Text* text = optionText.get()) text->setText(text->text() + " - " + info);
}

// ---------------------------------------------------------------- menu

void UIContextMenu::SetData(view::ContextMenuBuilder& builder, engine::Transform* objTransform,
                            engine::Vec3 pointerPosition, int npcId) {
    // Kept apart from the builder's own idNpc: Open uses this one to look up the name for the
    // title.
    idNpc = npcId;
    clickedObject =
        engine::Ref<engine::GameObject>(objTransform ? &objTransform->gameObject() : nullptr);
    contextMenuBuilder = engine::Ref<view::ContextMenuBuilder>(&builder);
    engine::ui::Vec2 pixels = activeCameraPixels();
    const int width = static_cast<int>(pixels.x);
    const int height = static_cast<int>(pixels.y);
    // Without a usable screen size the box goes to the centre, and the divisions below are never
    // made by zero.
    if (width <= 0 || height <= 0) {
        menuBoxVector = {};
        return;
    }
    auto* scaler = gameObject().getComponentInParent<engine::ui::CanvasScaler>();
    engine::ui::Vec2 reference =
        scaler ? scaler->referenceResolution : engine::ui::Vec2{1920, 1080};
    // Pointer pixels run down from the top; the box's place runs up from the centre.
    const float dx = pointerPosition.x - static_cast<float>(width / 2);
    // Scales pixels to canvas units around the centre. On 1280 x 720 pixels with a 1920 x 1080
    // reference, a pointer at (960, 540) is 320 right of and 180 below the centre, which gives
    // (480, -270).
    const float dy = pointerPosition.y - static_cast<float>(height / 2);
    menuBoxVector = {dx * reference.x / static_cast<float>(width),
                     -dy * reference.y / static_cast<float>(height), 0};
}

void UIContextMenu::Open() {
    // A menu opened over an open one keeps the clock it stopped, to start it again at the close.
    const bool heldClock = IsOpen() && wasCountingTime;
    GameMode_GUIManager* manager = UI::Get();
    // A hover card left open would cover the menu opened at the same point.
    if (manager)
        manager->DisableGUI({GUIType::CEO_CONTEXTUAL_INFO, GUIType::CEO_CONTEXTUAL_STAFF_INFO});
    gameObject().setActive(true);
    view::ContextMenuBuilder* builder = contextMenuBuilder.get();

    std::string title = core::LocaleManager::getLiteral(builder ? builder->menuTitle : "");
    const bool hasPortrait = builder && builder->menuSprite;
    setShown(avatarImage, hasPortrait);
    setShown(contextMenuImage.get(), hasPortrait);
    if (engine::ui::Image* portrait = hasPortrait ? avatarImage.get() : nullptr) {
        portrait->sprite = builder->menuSprite;
        portrait->setEnabled(true);
    }
    if (!builder || builder->TeamMemberIndex == 0) {
        setShown(contextNPCRelationImage, false);
        setShown(contextNPCRomanceImage, false);
        if (!builder || !builder->npcRelation) {
            title = "???";
        } else if (idNpc < 1) {
            title = "?";
        } else {
            DB::CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(idNpc);
            title = gamer ? DB::CGamer_Data_CeoDAO::GetName(*gamer) : "?";
        }
    }
    if (engine::ui::Text* text = contextObjectText.get()) text->setPlainText(title);

    fillButtons();
    placeBox();

    // Open can run many times on the same screen, so the flag keeps the listener from being added
    // twice. onDestroy removes it.
    if (!listening_) {
        Events::AddListener<core::UpdatedCameraEvent>(this, &UIContextMenu::OnUpdatedCameraEvent);
        listening_ = true;
    }
    Events::TriggerEvent(core::LockCameraEvent());

    // When the menu is opened again over itself the clock already stands still, so asking it would
    // give false and the close would never restart it. The earlier answer is therefore carried
    // over, and the clock is asked only if there is none.
    wasCountingTime = heldClock;
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    if (!heldClock && clock && clock->IsCOuntingTime()) {
        wasCountingTime = true;
        if (core::GMCEO::Get()) Events::TriggerEvent(core::TimeStopEvent());
    }
    UIScreenBase::Open();
}

void UIContextMenu::fillButtons() {
    // The buttons of the previous opening go first, even if the new builder turns out to have no
    // options.
    for (const engine::Ref<UIContextOptionButton>& old : optionButtonsList)
        if (old) engine::destroy(&old->gameObject());
    optionButtonsList.clear();
    buttonObject = {};
    view::ContextMenuBuilder* builder = contextMenuBuilder.get();
    if (!builder || builder->OptionCount() == 0) {
        engine::Log::error("ERROR: Contextual menu without options");
        return;
    }
    engine::GameObject* container = parentObject.get();
    if (!container || !contextOptionButton) return;
    std::vector<engine::GameObject*> buttons;
    for (int i = 0; i < builder->OptionCount(); ++i) {
        engine::GameObject* copy = contextOptionButton.instantiate(container->transform());
        if (!copy) continue;
        auto* option = copy->getComponent<UIContextOptionButton>();
        if (!option) option = copy->addComponent<UIContextOptionButton>();
        buttonObject = engine::Ref<engine::GameObject>(copy);
        // Initialize enables the button and writes the label, so everything below builds on it.
        option->Initialize(this, builder->optionTypeList[static_cast<size_t>(i)]);
        optionButtonsList.emplace_back(option);
        if (builder->IsDisabled(i)) option->DisableButton();
        // The price list may be missing or shorter than the option list, and an entry can say that
        // it has no price; in each of these cases the label stays without one.
        const auto& prices = builder->optionListPrices;
        if (prices && i < static_cast<int>(prices->size()) &&
            (*prices)[static_cast<size_t>(i)].hasPrice)
            option->SetPrice((*prices)[static_cast<size_t>(i)].price);
        option->SetInfo(builder->InfoAt(i));
        // Navigation and focus need the object that holds the button itself, which may be a child
        // of the copy.
        buttons.push_back(option->optionButton ? &option->optionButton->gameObject() : copy);
    }
    // Links the buttons in a ring, in option order. The first one is then selected, also when it
    // is disabled.
    SetCyclicNavigation(buttons);
    if (buttons.empty()) return;
    if (engine::ui::EventSystem* system = engine::ui::EventSystem::current())
        system->setSelectedGameObject(buttons.front());
    if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(buttons.front());
}

// Works in canvas units from the centre, y upwards, with the box centred on x and hanging down
// from y. On a 1920 x 1080 screen a box of 420 x 300 wanted at (900, -400) would reach x 1110 and
// y -700, so it moves to (750, -240) and touches the right and bottom edges.
engine::Vec3 UIContextMenu::ClampedPosition(engine::Vec3 wanted, float boxWidth, float boxHeight,
                                            float screenWidth, float screenHeight) {
    float x = wanted.x;
    float y = wanted.y;
    if (x + boxWidth / 2 > screenWidth / 2)
        x = screenWidth / 2 - boxWidth / 2;
    else if (x - boxWidth / 2 < -screenWidth / 2)
        x = -screenWidth / 2 + boxWidth / 2;
    if (y - boxHeight < -screenHeight / 2) y = -screenHeight / 2 + boxHeight;
    return {x, y, 0};
}

void UIContextMenu::placeBox() {
    if (engine::ui::RectTransform* box = menuBoxTransform.get()) {
        // Centred on its place horizontally, hanging down from it.
        box->anchorMin = box->anchorMax = {0.5f, 0.5f};
        box->pivot = {0.5f, 0};
        // The box waits off the screen until its size is known; otherwise it would show for a
        // moment at its old or unclamped place.
        box->anchoredPosition = {kOffScreen, 0};
    }
    startRoutine(placeAtEndOfFrame());
    Events::TriggerEvent(core::LockCameraEvent());
}

engine::Routine UIContextMenu::placeAtEndOfFrame() {
    co_await engine::endOfFrame();
    // Read after the wait, because the box may have gone by then.
    engine::ui::RectTransform* box = menuBoxTransform.get();
    if (!box) co_return;
    auto* scaler = gameObject().getComponentInParent<engine::ui::CanvasScaler>();
    engine::ui::Vec2 screen = scaler ? scaler->referenceResolution : engine::ui::Vec2{1920, 1080};
    // The box takes its size from its content: a fresh layout gives it, in canvas units.
    engine::ui::layoutCanvases(engine::ui::Screen::width(), engine::ui::Screen::height());
    engine::ui::Vec2 size = box->size();
    menuBoxVector = ClampedPosition(menuBoxVector, size.x, size.y, screen.x, screen.y);
    // The sign of y is turned back here: menuBoxVector counts upwards, while the anchored position
    // is given the distance below the centre.
    box->anchoredPosition = {menuBoxVector.x, -menuBoxVector.y};
}

// The flag is cleared before the event, so a close reached while the event is handled can't start
// the clock a second time. The argument is ignored and the base class is always given false.
void UIContextMenu::CloseScreen(bool) {
    if (wasCountingTime && core::GMCEO::Get()) {
        wasCountingTime = false;
        Events::TriggerEvent(core::TimeStartEvent());
    }
    UIScreenBase::CloseScreen(false);
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::CONTEXTUAL);
}

// Doesn't go through CloseScreen, but does the clock and DisableGUI steps itself, in that order,
// before the action.
void UIContextMenu::ContextOptionClicked(view::ContextOptionType option) {
    // The screen goes before the action runs: keep what the action needs.
    engine::GameObject* clicked = clickedObject.get();
    engine::Transform* transform = clicked ? &clicked->transform() : nullptr;
    view::ContextMenuBuilder* builder = contextMenuBuilder.get();
    house::CEOTeamMember* member = nullptr;
    if (builder) member = memberOf(builder->TeamMemberIndex);
    // The house runs again before the action, as after a close: an action that wants it
    // stopped stops it itself.
    if (wasCountingTime && core::GMCEO::Get()) {
        wasCountingTime = false;
        Events::TriggerEvent(core::TimeStartEvent());
    }
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::CONTEXTUAL);
    // The event follows the action, so its listeners see the state that the action left behind.
    if (runOption(option, transform, member, builder))
        Events::TriggerEvent(view::ContextOptionClickedEvent(transform, option));
}

// The box is placed for one view of the scene, so a camera update closes the menu instead of
// moving it.
void UIContextMenu::OnUpdatedCameraEvent(core::UpdatedCameraEvent&) {
    CloseScreen();
}

// Returns the focus to the first option, not to the one that had it before. With no buttons just
// the pad is switched on.
void UIContextMenu::GetFocus() {
    if (ConsolePad* pad = navigationPad.get()) pad->SetConsolePadActive(true);
    if (optionButtonsList.empty() || !optionButtonsList.front()) return;
    UIContextOptionButton* first = optionButtonsList.front().get();
    if (GameMode_GUIManager* manager = UI::Get())
        manager->SetFocus(first->optionButton ? &first->optionButton->gameObject()
                                              : &first->gameObject());
}

void UIContextMenu::FocusOut() {
    if (ConsolePad* pad = navigationPad.get()) pad->SetConsolePadActive(false);
}

void UIContextMenu::onEnable() {
    UIScreenBase::onEnable();
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        activateConsoleFocus(*console, *this);
}

// Undoes the console focus taken in onEnable, before the base class handles the disabling.
void UIContextMenu::onDisable() {
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::onDisable();
}

void UIContextMenu::onDestroy() {
    UIScreenBase::onDestroy();
    core::GameMode_Base* mode = core::GM::Get();
    // Drops the prop the player still had pending when the menu goes away for good.
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ClearPendingProp();
    if (listening_) {
        Events::RemoveListener<core::UpdatedCameraEvent>(this,
                                                         &UIContextMenu::OnUpdatedCameraEvent);
        listening_ = false;
    }
}

}  // namespace ui
