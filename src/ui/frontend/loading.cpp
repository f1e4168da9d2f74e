/*
 * Runs two overlays that each keep one live instance, created on first use and kept across scene
 * loads. Creation goes through create, but it is awake that registers the instance, and setUp then
 * leaves it hidden. Showing stops the running routines, resets the subclass's own parts and calls
 * showParts, which starts the tips; hiding runs a routine that waits, fades the backdrop and stops
 * the tips. The general overlay eases towards a percentage in update, while the photocall one
 * moves with each finished portrait.
 */
#include "ui/frontend/loading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "assets/resource_catalog.h"
#include "assets/resource_handle.h"
#include "base/events/event_manager.h"
#include "core/events/photocall_events.h"
#include "core/localization/locale_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/framework/locale_text.h"

namespace ui {

namespace {

using engine::GameObject;

Loading*& liveLoading() {
    static Loading* instance = nullptr;
    return instance;
}

LoadingPhotocall*& livePhotocall() {
    static LoadingPhotocall* instance = nullptr;
    return instance;
}

// The tips draw from a source of their own: how long a load shows its tips must not change
// the draws of the game. A seeded run seeds it too, so the run repeats its tips.
int drawTip(int count) {
    static std::mt19937 own{std::random_device{}()};
    static uint32_t seedsSeen = 0;
    // Compares the count of seedings rather than the seed, so seeding again with the same value
    // also restarts the tips.
    if (seedsSeen != engine::Random::seedCount()) {
        seedsSeen = engine::Random::seedCount();
        if (auto seed = engine::Random::lastSeed()) own.seed(*seed ^ 0x54495053u);
    }
    // Both bounds are inclusive: 23 tips give 0 to 22. The count must be at least 1, which
    // tipRoutine ensures by checking for an empty list.
    return std::uniform_int_distribution<int>(0, count - 1)(own);
}

// A copy of the asset's template, or a bare object named `name` when the template is missing;
// the copy's component is set up and kept across scene loads.
template <class Screen>
Screen* create(const char* assetPath, const char* name) {
    GameObject* copy = nullptr;
    auto* handle = dynamic_cast<assets::TemplateHandle*>(assets::findByPath(assetPath));
    std::shared_ptr<engine::TemplateAsset> asset = handle ? handle->Load() : nullptr;
    if (asset && !asset->isEmpty() && engine::Runtime::get().hasPrefab(asset->prefab()))
        copy = asset->instantiate(nullptr);
    Screen* screen = copy ? copy->getComponentInChildren<Screen>(true) : nullptr;
    if (!screen) {
        // The template lacks the component, so its copy is thrown away before the bare object
        // replaces it.
        if (copy) engine::destroyImmediate(copy);
        copy = GameObject::create(name);
        screen = copy->addComponent<Screen>();
    }
    copy->setName(name);
    engine::dontDestroyOnLoad(copy);
    // Runs after awake has registered the instance, and before any caller can show the screen.
    screen->setUp();
    return screen;
}

}  // namespace

std::vector<std::string> LoadingScreenBase::tipKeys() {
    std::vector<std::string> keys;
    for (int i = 1; i <= kTipCount; ++i) {
        char key[40];
        std::snprintf(key, sizeof key, "_ui_loading_ceo_tips_%02d", i);
        keys.emplace_back(key);
    }
    return keys;
}

void LoadingScreenBase::setUp() {
    if (GameObject* panel = loadingPanel.get()) {
        if (!globalChild_Image)
            globalChild_Image =
                engine::Ref<engine::ui::Image>(panel->getComponent<engine::ui::Image>());
        // The children are held apart from the panel so that hideRoutine can switch them off at
        // once while the backdrop on the panel still fades.
        globalChild_children.clear();
        for (engine::Transform* child : panel->transform().children())
            globalChild_children.emplace_back(&child->gameObject());
        panel->setActive(false);
    }
    // At least a second per tip; a zero duration would have tipRoutine change the tip without a
    // real pause.
    tipduration = std::max(1.0f, tipduration);
    if (TextZanth* description = descriptionText.get()) description->gameObject().setActive(false);
    isOpen = false;
}

void LoadingScreenBase::showParts() {
    // Set before the tips start, because tipRoutine ends as soon as it finds this false.
    isOpen = true;
    gameObject().setActive(true);
    // The last hide faded the backdrop out, so its alpha has to be restored.
    if (engine::ui::Image* backdrop = globalChild_Image.get()) backdrop->color.a = 1;
    startRoutine(tipRoutine());
    for (const auto& child : globalChild_children)
        if (child) child->setActive(true);
    if (loadingPanel) loadingPanel->setActive(true);
}

void LoadingScreenBase::startHide() {
    if (isOpen) startRoutine(hideRoutine());
}

engine::Routine LoadingScreenBase::tipRoutine() {
    while (isOpen && tipsText && !tipsLiterals.empty()) {
        int pick = drawTip(static_cast<int>(tipsLiterals.size()));
        tipsText->SetKeyLabel(tipsLiterals[static_cast<size_t>(pick)]);
        co_await engine::seconds(tipduration);
    }
}

engine::Routine LoadingScreenBase::hideRoutine() {
    // The overlay still counts as open during this wait; a show() in that time stops this routine
    // and the overlay simply stays.
    co_await engine::seconds(kHideWait);
    isOpen = false;
    for (const auto& child : globalChild_children)
        if (child) child->setActive(false);
    if (globalChild_Image) {
        for (float left = kFadeTime; left > 0; left -= engine::Time::deltaTime()) {
            // Checked again after every frame, since the image may be gone by the time the routine
            // resumes.
            if (!globalChild_Image) break;
            // The factor belongs to kFadeTime: with 0.5 s left the alpha is 1, with 0.25 s it is
            // 0.5. Change one and the other must follow.
            globalChild_Image->color.a = 2 * left;
            co_await engine::nextFrame();
        }
    }
    if (loadingPanel) loadingPanel->setActive(false);
    // Also ends a tip routine that is still sleeping through its tipduration.
    stopAllRoutines();
}

// --- Loading ---

Loading* Loading::Instance() {
    if (!liveLoading()) create<Loading>(kAsset, "Loading");
    // Returns what awake registered, not the pointer from create.
    return liveLoading();
}

bool Loading::IsOpen() {
    return liveLoading() && liveLoading()->isOpen;
}

void Loading::awake() {
    // The first instance wins; a later one destroys its own object.
    if (liveLoading() && liveLoading() != this) {
        engine::destroyImmediate(&gameObject());
        return;
    }
    liveLoading() = this;
}

void Loading::onDestroy() {
    // A duplicate being destroyed must not unregister the live instance.
    if (liveLoading() == this) liveLoading() = nullptr;
}

void Loading::Show() {
    if (Loading* screen = Instance()) screen->show();
}

void Loading::show() {
    // Cancels a hide under way, which would otherwise go on to switch the reopened panel off.
    stopAllRoutines();
    // The progress is kept: a load after one that reached 100 must report 0 first.
    if (progressSlider) {
        progressSlider->gameObject().setActive(false);
        showLoadProgress = 0;
        progressSlider->setValueWithoutNotify(0);
    }
    if (progressText) progressText->setText("");
    showParts();
}

void Loading::SetProgress(float percent, const std::string& descText) {
    Loading* screen = Instance();
    if (!screen) return;
    // With 40 reached, 30 and 40 are ignored together with their text, 55 is accepted, and 0
    // starts over.
    if (percent != 0 && percent <= screen->loadProgress) return;
    screen->loadProgress = percent;
    screen->descKey_ = descText;
    if (screen->descriptionText) screen->descriptionText->SetKeyLabel(descText);
    char text[32];
    std::snprintf(text, sizeof text, "%g", percent);
    engine::Log::info(std::string("Loading ") + text + " " + descText);
    if (screen->loadProgress >= 100)
        Hide();
    else if (!screen->isOpen)
        screen->show();
}

void Loading::Hide() {
    if (Loading* screen = liveLoading()) screen->startHide();
}

void Loading::update() {
    if (!progressSlider) return;
    if (std::fabs(showLoadProgress - loadProgress) > 0.01f) {
        // Covers a share of the remaining gap: a frame of 0.02 s gives 0.1, so from 0 towards 50
        // the bar shows 5, then 9.5. The clamp makes a frame longer than 0.2 s land on the target
        // instead of passing it.
        float t = engine::Time::deltaTime() * 5;
        showLoadProgress += (loadProgress - showLoadProgress) * std::clamp(t, 0.0f, 1.0f);
    }
    // Exactly 0, as show() sets it, keeps the bar and its text out of sight until there is
    // progress to show.
    if (showLoadProgress != 0) {
        if (progressText)
            progressText->setText(core::LocaleManager::formatNumber(showLoadProgress, 0) + "%");
        progressSlider->gameObject().setActive(true);
        progressSlider->setValueWithoutNotify(showLoadProgress);
    } else {
        if (progressText) progressText->setText("");
        progressSlider->gameObject().setActive(false);
    }
}

float Loading::progress() {
    return liveLoading() ? liveLoading()->loadProgress : 0;
}

std::string Loading::textKey() {
    return liveLoading() ? liveLoading()->descKey_ : std::string();
}

// Only forgets the pointer; the object is not destroyed, and the next Instance() creates another.
void Loading::resetForTesting() {
    liveLoading() = nullptr;
}

// --- LoadingPhotocall ---

LoadingPhotocall* LoadingPhotocall::Instance() {
    if (!livePhotocall()) create<LoadingPhotocall>(kAsset, "LoadingPhotocall");
    return livePhotocall();
}

bool LoadingPhotocall::IsOpen() {
    return livePhotocall() && livePhotocall()->isOpen;
}

void LoadingPhotocall::awake() {
    if (livePhotocall() && livePhotocall() != this) {
        engine::destroyImmediate(&gameObject());
        return;
    }
    livePhotocall() = this;
}

void LoadingPhotocall::onDestroy() {
    // The event manager was given this object as the listener, so it has to be removed before the
    // object goes.
    stopListening();
    if (livePhotocall() == this) livePhotocall() = nullptr;
}

void LoadingPhotocall::Show() {
    if (LoadingPhotocall* screen = Instance()) screen->show();
}

void LoadingPhotocall::show() {
    stopAllRoutines();
    if (progressSlider) {
        // OnPhotoFinished sets a fraction, so the range has to be 0 to 1.
        progressSlider->setRange(0, 1);
        progressSlider->setValueWithoutNotify(0);
    }
    if (progressText) progressText->setText("");
    // Show may be called while the overlay is open; the flag keeps one listener, so each portrait
    // is handled once.
    if (!listening_) {
        core::GameMode_EventManager::AddListener<core::PhotocallGamerFinishedEvent>(
            this, &LoadingPhotocall::OnPhotoFinished);
        listening_ = true;
    }
    showParts();
}

void LoadingPhotocall::Hide() {
    LoadingPhotocall* screen = livePhotocall();
    if (!screen) return;
    screen->startHide();
    // Stops at once rather than after the fade, so late portraits no longer move the bar.
    screen->stopListening();
}

void LoadingPhotocall::stopListening() {
    if (!listening_) return;
    core::GameMode_EventManager::RemoveListener<core::PhotocallGamerFinishedEvent>(
        this, &LoadingPhotocall::OnPhotoFinished);
    listening_ = false;
}

void LoadingPhotocall::OnPhotoFinished(core::PhotocallGamerFinishedEvent& e) {
    // A total of 0 leaves the bar alone and avoids the division; 3 of 12 gives 0.25, where integer
    // division would give 0.
    if (progressSlider && e.max != 0)
        progressSlider->setValueWithoutNotify(static_cast<float>(e.counter) /
                                              static_cast<float>(e.max));
    if (progressText)
        progressText->setText(core::LocaleManager::getLiteral(
            kPlayersKey, {{"current_number", std::to_string(e.counter)},
                          {"total_number", std::to_string(e.max)}}));
}

void LoadingPhotocall::resetForTesting() {
    livePhotocall() = nullptr;
}

}  // namespace ui
