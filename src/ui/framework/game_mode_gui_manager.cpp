/*
 * Loads screens by type, each on its own canvas, and shows, closes and disposes of them. The show
 * methods obtain a canvas from GetGUI, which returns a loaded one or builds canvas and screen
 * together. Ordinary screens live in LoadedScreens_ and LoadedScreensOrder_, which must be changed
 * together; stackable types live in _stackableOpenGUIS and draw their order numbers from
 * stackableGUICount. The close methods dispose of the canvas, drop its bookkeeping and start a
 * routine that releases unused assets.
 */
#include "ui/framework/game_mode_gui_manager.h"

#include <algorithm>

#include "assets/resource_catalog.h"
#include "base/events/event_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/ports/core_ports.h"
#include "core/state/state_events.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/dialogue_screen.h"
#include "ui/framework/screen_registry.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

using core::DisableScreenEvent;
using core::GameMode_Base;
using core::GameMode_DataManager;
using core::GameMode_EventManager;
using core::GM;
using core::GMCEO;
using core::StateLockedEvent;
using core::TalkGUISpawnedEvent;
using core::UnlockCameraEvent;

namespace {

constexpr const char* kPeopleWaitingState = "CEO_PeopleWaitingOutside";

// A copy of the template at the top level of the scene and its component T (on the root, else
// the first among its children).
template <class T>
T* spawn(assets::TemplateHandle* handle, const std::string& name) {
    engine::Log::info("Loading esta cosa:" + name);
    if (!handle) return nullptr;
    engine::GameObject* copy = handle->Instantiate();
    if (!copy) return nullptr;
    // The root wins over its children; among the children the first one with a match anywhere
    // below it wins, inactive objects included.
    if (T* own = copy->getComponent<T>()) return own;
    for (auto* child : copy->transform().children())
        if (T* found = child->gameObject().getComponentInChildren<T>(true)) return found;
    engine::Log::error(handle->Path() + " has no " + name);
    // A copy without the component is of no use to the caller, who gets null and could not destroy
    // it, so it must go here.
    engine::destroyImmediate(copy);
    return nullptr;
}

}  // namespace

engine::Color guiColor(const std::string& key) {
    GameMode_GUIManager* manager = UI::Get();
    return manager ? manager->GetGUIColor(key) : engine::Color::white();
}

GameMode_GUIManager* UI::Get() {
    GameMode_Base* mode = GM::Get();
    GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
    if (!manager) engine::Log::error("Failed to access GUIManager");
    return manager;
}

GameMode_GUIManager::GameMode_GUIManager()
    : ScreenResources_(ScreenRegistry::build()),
      _stackableGuitypes(ScreenRegistry::stackableTypes()) {}

engine::Routine GameMode_GUIManager::Init() {
    // Pairs with the removal in onDisable, which has to name the same object and method.
    GameMode_EventManager::AddListener<StateLockedEvent>(this, &GameMode_GUIManager::OnStateLocked);
    co_await engine::nextFrame();
}

void GameMode_GUIManager::onDisable() {
    GameMode_EventManager::RemoveListener<StateLockedEvent>(this,
                                                            &GameMode_GUIManager::OnStateLocked);
}

void GameMode_GUIManager::OnStateLocked(StateLockedEvent& e) {
    // Only the locking half of the event matters. If the contextual screen is loaded, closing it
    // also goes through the camera unlock decision in DisableGUI.
    if (e.locked) DisableGUI(GUIType::CONTEXTUAL);
}

UIScreenBase* GameMode_GUIManager::screenOf(CanvasLoader* loader) const {
    return loader ? loader->screen.get() : nullptr;
}

// Finds or builds the canvas for a type. Null means the type has no asset or one of the two
// templates could not be spawned; in those cases nothing new is recorded.
CanvasLoader* GameMode_GUIManager::GetGUI(GUIType guiType, const std::string& extra_stack_id) {
    bool stackable = IsStackableGUI(guiType);
    if (!stackable) {
        auto loaded = LoadedScreens_.find(guiType);
        if (loaded != LoadedScreens_.end()) {
            if (loaded->second) return loaded->second.get();
            // Its canvas was destroyed behind the manager's back: forget it and load anew.
            LoadedScreens_.erase(loaded);
            // The type is pushed again once the new canvas is ready, so leaving the old entry
            // would list it twice.
            RemoveFromLoadedScreenOrder(guiType);
        }
    } else {
        for (const auto& copy : _stackableOpenGUIS) {
            // A copy whose screen carries no stack id never matches, so a further request builds
            // another copy next to it.
            auto* screen = dynamic_cast<UIStackableScreenBase*>(screenOf(copy.get()));
            if (screen && screen->hasStackableID() && screen->StackableID() == extra_stack_id)
                return copy.get();
        }
    }
    // Checked before anything is spawned, so a type without an asset leaves no empty canvas
    // behind.
    auto entry = ScreenResources_.find(guiType);
    if (entry == ScreenResources_.end() || !entry->second) return nullptr;

    std::string name = enumName(guiType);
    auto* canvasAsset = dynamic_cast<assets::TemplateHandle*>(assets::findByPath(kGenericCanvas));
    auto* loader = spawn<CanvasLoader>(canvasAsset, "canvas loader for " + name);
    if (!loader) return nullptr;
    engine::GameObject& canvasObject = loader->gameObject();
    // The canvas stays off while it is named, initialized and given its screen, and is switched on
    // only when it is complete and recorded.
    canvasObject.setActive(false);
    canvasObject.setName("GUI_Canvas_" + name);
    loader->Initialize();

    auto* screen = spawn<UIScreenBase>(entry->second, "screen " + name);
    if (!screen) {
        // The canvas already exists at this point and is in no list yet, so it has to be destroyed
        // here or it would stay in the scene.
        engine::destroyImmediate(&canvasObject);
        return nullptr;
    }
    screen->SetSortingLayer();
    screen->guiType = guiType;
    // Switching the canvas on at the end does not show the screen; that is left to Open, called by
    // the show and alert methods.
    screen->gameObject().setActive(false);
    loader->SetScreenCanvasData(*screen);

    if (stackable) {
        _stackableOpenGUIS.emplace_back(loader);
    } else {
        LoadedScreens_[guiType] = engine::Ref<CanvasLoader>(loader);
        LoadedScreensOrder_.push_back(guiType);
    }
    canvasObject.setActive(true);
    return loader;
}

void GameMode_GUIManager::ShowGUI(GUIType guiType) {
    if (IsStackableGUI(guiType)) {
        ShowStackableGUI(guiType);
        return;
    }
    CanvasLoader* gui = GetGUI(guiType, "");
    // An ordinary screen that is already open is not opened a second time, but OnShown below still
    // runs on every call.
    if (UIScreenBase* screen = screenOf(gui); screen && !screen->IsOpen()) screen->Open();
    if (guiType == GUIType::CONVERSATION_NEXT_BUTTON) {
        // The next button belongs to the dialogue screen held in m_DialogueNPC, so showing it
        // means enabling it there; OnShown is skipped.
        if (DialogueScreen* dialogue = m_DialogueNPC.get()) dialogue->EnableNextButton();
        return;
    }
    if (UIScreenBase* screen = screenOf(gui)) screen->OnShown(*this);
    if (guiType == GUIType::TALK_NPC) {
        // This block runs on each request for TALK_NPC, even if the screen was already open, so
        // boxes from an earlier conversation do not stay in the lists.
        GameMode_EventManager::TriggerEvent(TalkGUISpawnedEvent());
        m_DialogueRightList.clear();
        m_DialogueLeftList.clear();
    }
}

void GameMode_GUIManager::ShowGUI(const std::vector<GUIType>& types) {
    for (GUIType type : types)
        ShowGUI(type);
}

void GameMode_GUIManager::DisableGUI(GUIType guiType) {
    // Stacked copies are not in this map. They are closed by screen pointer, through
    // DisableStackableGUI.
    auto loaded = LoadedScreens_.find(guiType);
    if (loaded != LoadedScreens_.end()) {
        CanvasLoader* canvas = loaded->second.get();
        // Must come before Dispose, while the screen still exists.
        if (UIScreenBase* screen = screenOf(canvas)) screen->AnimationOut();
        Dispose(canvas);
        LoadedScreens_.erase(loaded);
        RemoveFromLoadedScreenOrder(guiType);
        if (guiType == GUIType::CONTEXTUAL || guiType == GUIType::FAMILY_RELATIONS) {
            bool keepLocked = false;
            if (GMCEO::Get()) {
                GameMode_DataManager* data = GM::Get() ? GM::Get()->DataManager() : nullptr;
                // The camera stays locked only in club mode, in the people-waiting state, with no
                // active season. A missing data manager counts as no active season, so the lock is
                // then kept; with an active season the camera is unlocked even in that state.
                keepLocked =
                    base::port<core::ClubStatePort>().managerStateName() == kPeopleWaitingState &&
                    !(data && data->isSeasonActive());
            }
            if (!keepLocked) GameMode_EventManager::TriggerEvent(UnlockCameraEvent());
        }
        // Sent after the map and the order list have dropped the type, so a listener that asks
        // IsGUILoaded no longer finds the closed screen.
        GameMode_EventManager::TriggerEvent(DisableScreenEvent(guiType));
    } else if (guiType == GUIType::CONVERSATION_NEXT_BUTTON) {
        if (DialogueScreen* dialogue = m_DialogueNPC.get()) dialogue->DisableNextButton();
    }
    startRoutine(cUnloader());
}

void GameMode_GUIManager::DisableGUI(UIScreenBase* screen) {
    if (!screen) return;
    if (IsStackableGUI(screen->guiType))
        DisableStackableGUI(screen);
    else
        DisableGUI(screen->guiType);
}

void GameMode_GUIManager::DisableGUI(const std::vector<GUIType>& types) {
    for (GUIType type : types)
        DisableGUI(type);
}

bool GameMode_GUIManager::IsStackableGUI(GUIType guiType) const {
    return std::find(_stackableGuitypes.begin(), _stackableGuitypes.end(), guiType) !=
           _stackableGuitypes.end();
}

void GameMode_GUIManager::ShowStackableGUI(GUIType guiType) {
    ShowStackableGUI(GetGUI(guiType, ""));
}

void GameMode_GUIManager::ShowStackableGUI(CanvasLoader* canvasLoader) {
    if (!canvasLoader) return;
    if (UIScreenBase* screen = screenOf(canvasLoader)) screen->Open();
    // Numbers start above kStackBase: the first copy shown gets 101, the next 102. Showing the
    // same copy again gives it a new, higher number.
    ++stackableGUICount;
    canvasLoader->IncreaseCanvasOrderInLayer(stackableGUICount);
}

void GameMode_GUIManager::DisableStackableGUI(UIScreenBase* screen) {
    auto it = std::find_if(_stackableOpenGUIS.begin(), _stackableOpenGUIS.end(),
                           [this, screen](const engine::Ref<CanvasLoader>& copy) {
                               return copy && screenOf(copy.get()) == screen;
                           });
    if (it != _stackableOpenGUIS.end()) {
        if (UIScreenBase* held = screenOf(it->get())) held->AnimationOut();
        Dispose(it->get());
        _stackableOpenGUIS.erase(it);
    }
    // Also drops copies whose canvas was destroyed elsewhere; otherwise they would keep the list
    // from becoming empty and the counter from being reset.
    std::erase_if(_stackableOpenGUIS, [](const engine::Ref<CanvasLoader>& copy) { return !copy; });
    // Closing any copy frees one number, not necessarily its own. With copies at 101 and 102,
    // closing the first leaves the counter at 101, so the next copy gets 102 again;
    // TopStackedScreen settles such ties by list position.
    --stackableGUICount;
    if (_stackableOpenGUIS.empty()) stackableGUICount = kStackBase;
    startRoutine(cUnloader());
}

std::string GameMode_GUIManager::GetStackableScreenId(GUIType guiType, const std::string& info) {
    return enumName(guiType) + "__" + info;
}

void GameMode_GUIManager::RemoveFromLoadedScreenOrder(GUIType guiType) {
    auto it = std::find(LoadedScreensOrder_.rbegin(), LoadedScreensOrder_.rend(), guiType);
    // Removes only the latest entry of the type. A reverse iterator's base is one element further
    // on, so it is advanced first: for A, B, A the search stops at the last A and the erase hits
    // exactly that one.
    if (it != LoadedScreensOrder_.rend()) LoadedScreensOrder_.erase(std::next(it).base());
}

void GameMode_GUIManager::Dispose(engine::Component* component) {
    // Null and already destroyed components are skipped. Otherwise the whole game object goes, not
    // just the component.
    if (!component || !component->alive()) return;
    engine::destroy(&component->gameObject());
}

engine::Routine GameMode_GUIManager::cUnloader() {
    engine::AsyncOperationPtr release = engine::Runtime::get().unloadUnusedAssets();
    // Waits frame by frame until the release is done; without an operation the routine ends at
    // once.
    while (release && !release->isDone())
        co_await engine::nextFrame();
}

void GameMode_GUIManager::CloseLastOpenedGUIRequest() {
    // Screens that cannot be closed are set aside while searching downwards and put back
    // afterwards in their old order. With A, B, C loaded and only C not closable, C is held, B is
    // asked to close, and C returns to the back.
    std::vector<GUIType> held;
    while (!LoadedScreensOrder_.empty()) {
        GUIType top = LoadedScreensOrder_.back();
        auto loaded = LoadedScreens_.find(top);
        UIScreenBase* screen =
            loaded != LoadedScreens_.end() ? screenOf(loaded->second.get()) : nullptr;
        // The entry is not popped here, because DisableGUI removes it when the screen is really
        // disposed of.
        if (screen && screen->UserCanCloseIt) {
            screen->CloseScreen();
            break;
        }
        LoadedScreensOrder_.pop_back();
        held.push_back(top);
    }
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        LoadedScreensOrder_.push_back(*it);
}

UIScreenBase* GameMode_GUIManager::TopStackedScreen() const {
    UIScreenBase* top = nullptr;
    int topOrder = 0;
    for (const auto& copy : _stackableOpenGUIS) {
        UIScreenBase* screen = screenOf(copy.get());
        if (!screen || !screen->IsOpen()) continue;
        engine::ui::Canvas* canvas = copy->canvas.get();
        // A copy without a canvas counts as order 0. The first open copy is taken whatever its
        // order, so negative orders work too.
        const int order = canvas ? canvas->sortingOrder : 0;
        // Later copies win ties: they were shown after.
        if (!top || order >= topOrder) {
            top = screen;
            topOrder = order;
        }
    }
    return top;
}

void GameMode_GUIManager::CloseTopScreenRequest() {
    if (UIScreenBase* stacked = TopStackedScreen()) {
        // A card over a screen takes Back for itself, closable or not: the screen below stays.
        if (stacked->UserCanCloseIt) stacked->CloseScreen();
        return;
    }
    CloseLastOpenedGUIRequest();
}

bool GameMode_GUIManager::IsScreenOpen(GUIType guiType) const {
    auto loaded = LoadedScreens_.find(guiType);
    if (loaded == LoadedScreens_.end()) return false;
    UIScreenBase* screen = screenOf(loaded->second.get());
    return screen && screen->IsOpen();
}

bool GameMode_GUIManager::IsGUILoaded(GUIType guiType) const {
    return LoadedScreens_.count(guiType) > 0;
}

bool GameMode_GUIManager::IsAnyScreenOpen(const std::vector<GUIType>& types) const {
    return std::any_of(types.begin(), types.end(),
                       [this](GUIType type) { return IsScreenOpen(type); });
}

bool GameMode_GUIManager::IsAnyScreenOpenBut(const std::vector<GUIType>* types) const {
    bool anyOpen = false;
    for (const auto& [type, canvas] : LoadedScreens_) {
        if (!IsScreenOpen(type)) continue;
        anyOpen = true;
        // With A and B open and only A listed, B makes this true. With just A open, the loop runs
        // out and the non-empty list makes the result false. Without a list, any open screen is
        // enough.
        if (types && std::find(types->begin(), types->end(), type) == types->end()) return true;
    }
    return anyOpen && (!types || types->empty());
}

bool GameMode_GUIManager::IsAutoInputGUIOpen() const {
    if (!GM::Get()) return false;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) return false;
    // SetFocus and SetFirstFocus fill the first selected object and ClearFirstFocus empties it;
    // ClearFocus leaves it as it is. STOP_TASK counts as soon as it is loaded, open or not.
    return events->firstSelectedGameObject || IsGUILoaded(GUIType::STOP_TASK);
}

std::vector<GUIType> GameMode_GUIManager::LoadedScreensOrder() const {
    return LoadedScreensOrder_;
}

}  // namespace ui
