/*
 * Runs the opening and closing that screens share. Open wires the close button, lets the derived
 * screen fill and show its data, activates the object, then announces the screen through events,
 * analytics, sound and music before focus and AfterOpen. Closing does not hide the object here:
 * CloseScreen optionally tells the player controller and then asks the GUI manager to disable the
 * screen's type. Stackable screens change both ends, clearing old button listeners before opening
 * and closing by instance. The remaining helpers cover sorting layers, pixel scaling, button
 * navigation and named animation events.
 */
#include "ui/framework/ui_screen_base.h"

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/util/utils.h"
#include "core/analytics/my_analytics.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/sound/sound_manager.h"
#include "data/store/table_access.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "input/input_events.h"
#include "input/input_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using club::CEOScreenOpenedCheckTutorial;
using core::AnalyticsActionTags;
using core::ClickedCloseEvent;
using core::GameMode_Base;
using core::GameMode_EventManager;
using core::GM;
using core::MyAnalytics;
using core::ShowScreenEvent;
using core::SoundManager;
using core::Utils;

namespace {

// The drawing layer of each sorting-layer value; none for the _FX values.
const assets::SortingLayerHandle* layerFor(UIScreenBase::ESortingLayer value) {
    using L = UIScreenBase::ESortingLayer;
    using T = assets::TSSortingLayers;
    switch (value) {
        case L::Default:
            return &T::Default();
        case L::GUI_World:
            return &T::GUI_World();
        case L::GUI_HUD:
            return &T::GUI_HUD();
        case L::GUI_contextual_Menu:
            return &T::GUI_Contextual_Menu();
        case L::GUI_Popups:
            return &T::GUI_Popups();
        case L::GUI_Screens:
            return &T::GUI_Screens();
        case L::GUI_Alerts:
            return &T::GUI_Alerts();
        case L::GUI_Tooltips:
            return &T::GUI_Tooltips();
        case L::GUI_Loading:
            return &T::GUI_Loading();
        default:
            // No layer makes SetSortingLayer log an error and leave sortingLayer at its previous
            // value.
            return nullptr;
    }
}

}  // namespace

void UIScreenBase::Open() {
    animator = engine::Ref<engine::ui::Animator>(
        gameObject().getComponentInChildren<engine::ui::Animator>(true));
    if (engine::ui::Button* close = closeButton.get()) {
        close->onClick.removeAllListeners();
        // The click goes through a checked reference, so it does nothing once the screen is gone.
        // It calls the CloseScreen without arguments, which is virtual, so a derived screen's own
        // closing runs.
        close->onClick.addListener([self = engine::Ref<UIScreenBase>(this)] {
            if (self) self->CloseScreen();
        });
    }
    // FillData comes before ShowData, and both run before AnimationIn activates the object, so
    // neither may count on the screen being active yet.
    FillData();
    ShowData();
    // Registered with the base method, which is virtual, so overrides receive the event. onDestroy
    // removes this same pair.
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &UIScreenBase::OnInputDeviceChanged);
    AnimationIn();
    GameMode_EventManager::TriggerEvent(ShowScreenEvent(guiType));
    MyAnalytics::LogActionEvent(AnalyticsActionTags::OPEN_GUI, enumName(guiType));
    // The override clip replaces the default sound only when it is set, and neither plays without
    // hasOnOpenSound.
    if (hasOnOpenSound)
        SoundManager::Instance()->PlaySound2D(
            openClipOverride.empty() ? kOpenSound : openClipOverride, "GuiFx");
    if (hasSceneSpecialMusic) SoundManager::Instance()->ChangeDefaultMusic(screenSecondaryMusic);
    LocalAfterOpen();
    // Under gamepad control, opening a screen disables the contextual one. The contextual screen
    // itself is excluded, or it would close itself as it opens; PAUSE leaves it in place.
    if (input::InputEventManager::IsGamePadControlled() && guiType != GUIType::CONTEXTUAL &&
        guiType != GUIType::PAUSE)
        if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::CONTEXTUAL);
}

void UIScreenBase::LocalAfterOpen() {
    DefaultFocusSelection();
    AfterOpen();
    // The type is copied so the delayed function does not need the screen when it runs.
    GUIType type = guiType;
    startRoutine(Utils::DelayedFunction(
        [type] { GameMode_EventManager::TriggerEvent(CEOScreenOpenedCheckTutorial(type)); }, 0));
}

bool UIScreenBase::IsOpen() const {
    return gameObject().activeSelf();
}

// A derived screen that overrides onDestroy has to call this one, or its listener stays registered
// after the screen is gone.
void UIScreenBase::onDestroy() {
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &UIScreenBase::OnInputDeviceChanged);
}

void UIScreenBase::CloseScreen(bool raiseCloseEvent) {
    // The event goes out before the manager disables the screen. A missing game mode or player
    // skips only the event; the screen is still closed.
    if (raiseCloseEvent)
        if (GameMode_Base* mode = GM::Get(); mode && mode->Player())
            mode->Player()->ManageEvent(std::make_shared<ClickedCloseEvent>(false));
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(guiType);
}

void UIScreenBase::AnimationIn() {
    gameObject().setActive(true);
    if (engine::ui::Animator* a = animator.get()) a->setTrigger("screen_in");
}

void UIScreenBase::AnimationOut() {
    // Counterpart of the music change in Open, under the same flag, so screens without special
    // music leave the current music alone.
    if (hasSceneSpecialMusic) SoundManager::Instance()->SetDefaultMusic();
    if (engine::ui::Animator* a = animator.get()) a->setTrigger("screen_out");
}

void UIScreenBase::OnInputDeviceChanged(input::InputDeviceChangedEvent&) {}

void UIScreenBase::DefaultFocusSelection() {
    // Only looks: screens that want a first focus override this.
    if (input::InputEventManager::IsGamePadControlled())
        SearchButtonInChild(defaultFocusRoot.get());
}

void UIScreenBase::SetSortingLayer() {
    if (const assets::SortingLayerHandle* layer = layerFor(sortingLayerEnum))
        sortingLayer = *layer;
    else
        engine::Log::error("WE ARE MISSING A SORTING LAYER ENUM!!!!!");
}

// Scales each axis on its own and drops z. With a 1920x1080 reference on a 1280x720 screen, pixel
// (640, 360) becomes (960, 540, 0). Without a parent scaler the reference is 1920x1080.
engine::Vec3 UIScreenBase::ScalePixelPosition(const engine::Vec3& pixelPosition) const {
    auto* scaler = gameObject().getComponentInParent<engine::ui::CanvasScaler>();
    engine::ui::Vec2 reference =
        scaler ? scaler->referenceResolution : engine::ui::Vec2{1920, 1080};
    engine::ui::Vec2 screen = engine::ui::Screen::size();
    return {reference.x * pixelPosition.x / screen.x, reference.y * pixelPosition.y / screen.y, 0};
}

// Up and left go to the previous entry, down and right to the next. For three buttons, 0 links
// back to 2 and on to 1, and 2 links on to 0; a single button links to itself. Entries without a
// button are skipped, and a neighbour's link towards one is empty.
void UIScreenBase::SetCyclicNavigation(const std::vector<engine::GameObject*>& buttonList) {
    size_t n = buttonList.size();
    auto buttonOf = [&](size_t i) -> engine::ui::Button* {
        return buttonList[i] ? buttonList[i]->getComponent<engine::ui::Button>() : nullptr;
    };
    for (size_t i = 0; i < n; ++i) {
        engine::ui::Button* button = buttonOf(i);
        if (!button) continue;
        // The index is unsigned, so the first entry needs its own case: 0 - 1 would become a huge
        // index instead of the last one.
        engine::ui::Button* previous = buttonOf(i == 0 ? n - 1 : i - 1);
        engine::ui::Button* next = buttonOf(i + 1 == n ? 0 : i + 1);
        engine::ui::Navigation& nav = button->navigation;
        nav.mode = engine::ui::Navigation::Mode::Explicit;
        nav.selectOnUp = nav.selectOnLeft = engine::Ref<engine::ui::Selectable>(previous);
        nav.selectOnDown = nav.selectOnRight = engine::Ref<engine::ui::Selectable>(next);
    }
}

engine::ui::Button* UIScreenBase::SearchButtonInChild(engine::GameObject* target) const {
    // Searches inactive children as well, so the button found may not be visible.
    return target ? target->getComponentInChildren<engine::ui::Button>(true) : nullptr;
}

bool UIScreenBase::receiveAnimationEvent(const std::string& operation) {
    auto it = animationEvents_.find(operation);
    if (it == animationEvents_.end()) return false;
    // Runs a copy, because the action may bind its own name again, which would replace the stored
    // function while it is running.
    auto action = it->second;
    action();
    return true;
}

void UIScreenBase::bindAnimationEvent(const std::string& operation, std::function<void()> action) {
    // One action per name: binding a name again replaces the earlier action.
    animationEvents_[operation] = std::move(action);
}

void UIStackableScreenBase::Open() {
    // Has to precede the base Open, which adds the close button's listener and calls FillData;
    // clearing afterwards would remove what they had wired. Buttons that are inactive now keep
    // their listeners.
    for (auto* button : gameObject().getComponentsInChildren<engine::ui::Button>(false))
        button->onClick.removeAllListeners();
    UIScreenBase::Open();
}

void UIStackableScreenBase::CloseScreen(bool) {
    // Passes the instance instead of the type, since several copies can share one type and only
    // this one should close. No close event reaches the player controller.
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(this);
}

}  // namespace ui
