/*
 * Runs the timed cycle of the status icon and the progress bar of the task panel. The first
 * AddStatusInfo sets the overlay up and starts the cycle: waitAndShow brings up an icon after a
 * random delay, update counts its time, hideCurrent begins the cooldown, and the end of the
 * cooldown calls showStatus again. Later additions and removals edit the list that showIndex walks
 * through. Time events freeze and resume the counters through isTimeActive. The panel needs
 * SetData before its update has any effect.
 */
#include "ui/club/overlays/world_overlays.h"

#include <algorithm>
#include <cmath>

#include "assets/ts_resources_catalog.h"
#include "base/events/event_manager.h"
#include "characters/pawn/pawn_rotation_math.h"
#include "core/camera/camera_holder.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/pool/game_object_pool.h"
#include "core/time/schedule_manager.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

using house::GamerStatusInfo;
using Events = core::GameMode_EventManager;
using R = assets::TSResources;

namespace {

core::GameMode_CameraManager* cameras() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->CameraManager() : nullptr;
}

// Any missing link gives null, and face then leaves the overlay's rotation alone.
engine::Transform* activeCameraTransform() {
    core::GameMode_CameraManager* manager = cameras();
    core::CameraHolder* holder = manager ? manager->ActiveCamera() : nullptr;
    engine::Camera* camera = holder ? holder->myCamera.get() : nullptr;
    return camera ? &camera->transform() : nullptr;
}

// The overlay's canvas is drawn by the interface camera.
void useGuiCamera(engine::GameObject& overlay) {
    auto* canvas = overlay.getComponentInChildren<engine::ui::Canvas>(true);
    core::GameMode_CameraManager* manager = cameras();
    core::CameraHolder* gui = manager ? manager->GUICamera() : nullptr;
    // If either side is missing, the canvas keeps the camera it already has.
    if (canvas && gui && gui->myCamera)
        canvas->worldCamera = engine::Ref<engine::Component>(gui->myCamera.get());
}

// The local values are reset after the parenting because they are relative to the new parent.
// Without an anchor the object stays under its present parent and is only reset.
void placeUnder(const engine::Ref<engine::GameObject>& object,
                const engine::Ref<engine::GameObject>& anchor) {
    if (!object) return;
    engine::Transform& placed = object->transform();
    if (anchor) placed.setParent(&anchor->transform(), false);
    placed.localPosition = engine::Vec3();
    placed.localRotation = engine::Quat();
    placed.localScale = engine::Vec3::one();
}

// Copies the camera's viewing direction instead of aiming at the camera's position, so overlays
// stay parallel to the screen wherever they stand in view.
void face(engine::Transform* self, engine::Transform* camera) {
    if (self && camera) self->setRotation(core::lookRotation(camera->forward()));
}

// These two are dropped from the list after one showing; the other statuses keep taking turns
// until RemoveStatusInfo takes them out.
bool oneShot(GamerStatusInfo info) {
    return info == GamerStatusInfo::Mood_Normal || info == GamerStatusInfo::Mood_Good;
}

}  // namespace

// ---------------------------------------------------------------- status icons

assets::ResourceHandle& UICEOWorld_GamerStatus::GetStatusSprite(GamerStatusInfo info) {
    // A status without a case of its own falls through to the default icon, so a new one needs a
    // case here to get its own picture.
    switch (info) {
        case GamerStatusInfo::Mood_Angry:
            return R::MoodIcons::sprite_mood_icon_angry();
        case GamerStatusInfo::Mood_Depressed:
            return R::MoodIcons::sprite_mood_icon_depressed();
        case GamerStatusInfo::Mood_Sick:
            return R::MoodIcons::sprite_mood_icon_sick();
        case GamerStatusInfo::Mood_Stressed:
            return R::MoodIcons::sprite_mood_icon_stressed();
        case GamerStatusInfo::Mood_Tired:
            return R::MoodIcons::sprite_mood_icon_tired();
        case GamerStatusInfo::Mood_Sad:
            return R::MoodIcons::sprite_mood_icon_sad();
        case GamerStatusInfo::Mood_Nervous:
            return R::MoodIcons::sprite_mood_icon_nervous();
        case GamerStatusInfo::Mood_Bored:
            return R::MoodIcons::sprite_mood_icon_bored();
        case GamerStatusInfo::Level_Skills:
            return R::StatusIcons::gamer_status_skillsup();
        case GamerStatusInfo::Level_Heroes:
            return R::StatusIcons::gamer_status_heroup();
        case GamerStatusInfo::Injuried:
            return R::StatusIcons::gamer_status_injuried();
        case GamerStatusInfo::Banned:
            return R::StatusIcons::gamer_status_ban();
        default:
            return R::StatusIcons::gamer_status_waiting_ceo_talk();
    }
}

void UICEOWorld_GamerStatus::AddStatusInfo(GamerStatusInfo info) {
    // An engaged optional means the setup below has been done, even if the list has since become
    // empty. Later calls therefore only append, and a status already listed is ignored.
    if (infos) {
        if (std::find(infos->begin(), infos->end(), info) == infos->end()) infos->push_back(info);
        return;
    }
    if (statusGO) statusGO->setActive(false);
    myTrans = &transform();
    cameraTrans = activeCameraTransform();
    useGuiCamera(gameObject());
    placeUnder(workIconObject, goIconAnchor);
    face(myTrans, cameraTrans);
    infos.emplace(std::vector<GamerStatusInfo>{info});
    showIndex = 0;
    showStatus();
    // The events report only changes, so the starting value has to come from the clock. Otherwise
    // an overlay set up while time runs would stand still until the next start event.
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    isTimeActive = clock && clock->IsCOuntingTime();
}

void UICEOWorld_GamerStatus::RemoveStatusInfo(GamerStatusInfo info) {
    if (!infos) return;
    auto found = std::find(infos->begin(), infos->end(), info);
    if (found == infos->end()) return;
    int position = static_cast<int>(found - infos->begin());
    infos->erase(found);
    // Removing an entry behind the shown one moves nothing before it, so the index still fits.
    if (showIndex < position) return;
    bool wasShown = showIndex == position;
    // Entries after the removed one slide down by one. With A, B, C and C shown at 2, removing A
    // leaves C at 1. If B at 1 is the shown one, the index drops to 0 and checkNext moves it to 1,
    // where C now is.
    --showIndex;
    if (wasShown) {
        hideCurrent();
        checkNext();
    }
}

// Switches the parent, not statusGO itself, so the flag that the show and hide cycle works with is
// left untouched.
void UICEOWorld_GamerStatus::setParentStatusInfoVisibility(bool active) {
    engine::Transform* parent = statusGO ? statusGO->transform().parent() : nullptr;
    if (parent) parent->gameObject().setActive(active);
}

void UICEOWorld_GamerStatus::showStatus() {
    startRoutine(waitAndShow());
}

engine::Routine UICEOWorld_GamerStatus::waitAndShow() {
    // The random wait keeps overlays that start together from showing their icons in step.
    co_await engine::seconds(engine::Random::Range(0.0f, 3.0f));
    // The list may have changed or emptied during the wait, so it is checked again before it is
    // indexed.
    if (!infos || infos->empty()) co_return;
    const int size = static_cast<int>(infos->size());
    if (showIndex >= size) showIndex %= size;
    // Removing the only entry leaves the index at -1, since checkNext does nothing on an empty
    // list. A status added later is then found at 0.
    if (showIndex < 0) showIndex = 0;
    // A copy, because the list can change while the icon is up; hideCurrent relies on it to know
    // what was shown.
    current = (*infos)[static_cast<size_t>(showIndex)];
    if (statusImage) statusImage->sprite = namedSprite(GetStatusSprite(current).Path());
    if (statusGO && !statusGO->activeSelf()) statusGO->setActive(true);
    counting = true;
}

void UICEOWorld_GamerStatus::hideCurrent() {
    if (statusGO) statusGO->setActive(false);
    if (oneShot(current) && infos) {
        auto found = std::find(infos->begin(), infos->end(), current);
        if (found != infos->end()) infos->erase(found);
    }
    timeCounter = 0;
    counting = false;
    countingCooldown = true;
}

void UICEOWorld_GamerStatus::checkNext() {
    if (infos && !infos->empty()) showIndex = (showIndex + 1) % static_cast<int>(infos->size());
}

void UICEOWorld_GamerStatus::update() {
    // An empty list or stopped time freezes both counters where they are, and they go on from
    // there afterwards.
    if (!infos || infos->empty() || !isTimeActive) return;
    const float delta = engine::Runtime::get().deltaTime();
    if (counting) {
        timeCounter += delta;
        if (timeCounter >= MAX_TIME) {
            hideCurrent();
            checkNext();
        }
    }
    if (countingCooldown) {
        timeCounterCooldown += delta;
        if (timeCounterCooldown >= TIME_COOLDOWN) {
            countingCooldown = false;
            // The next cooldown starts partly spent. With TIME_COOLDOWN at 14 it begins between 0
            // and 7, so it lasts 7 to 14 seconds, while the first one runs the full 14.
            timeCounterCooldown = engine::Random::Range(0.0f, TIME_COOLDOWN * 0.5f);
            showStatus();
        }
    }
    if (statusGO && statusGO->activeSelf()) faceCamera();
}

void UICEOWorld_GamerStatus::faceCamera() {
    face(myTrans, cameraTrans);
}

void UICEOWorld_GamerStatus::OnTimeStart(core::TimeStartEvent&) {
    isTimeActive = true;
}

void UICEOWorld_GamerStatus::OnTimeStop(core::TimeStopEvent&) {
    isTimeActive = false;
}

void UICEOWorld_GamerStatus::onEnable() {
    Events::AddListener<core::TimeStartEvent>(this, &UICEOWorld_GamerStatus::OnTimeStart);
    Events::AddListener<core::TimeStopEvent>(this, &UICEOWorld_GamerStatus::OnTimeStop);
}

// Has to mirror onEnable pair for pair, so that the event manager stops calling a disabled
// overlay.
void UICEOWorld_GamerStatus::onDisable() {
    Events::RemoveListener<core::TimeStartEvent>(this, &UICEOWorld_GamerStatus::OnTimeStart);
    Events::RemoveListener<core::TimeStopEvent>(this, &UICEOWorld_GamerStatus::OnTimeStop);
}

// ---------------------------------------------------------------- task panel

void UICEOWorld_TaskInfo::SetData(std::shared_ptr<const engine::ui::Sprite> icon, float _starttime,
                                  float _endtime) {
    myTrans = &transform();
    if (taskIconSprite) taskIconSprite->sprite = std::move(icon);
    cameraTrans = activeCameraTransform();
    useGuiCamera(gameObject());
    starttime = _starttime;
    endtime = _endtime;
    totaltime = endtime - starttime;
    // The range matches the 0 to 1 share that progressAt returns.
    if (progressSlider) progressSlider->setRange(0, 1);
    if (endDateText)
        endDateText->setText(
            core::LocaleManager::formatHour(core::ScheduleManager::GetTimeToDate(endtime)));
    placeUnder(workIconObject, goIconAnchor);
    faceCamera();
    set_ = true;
}

float UICEOWorld_TaskInfo::progressAt(float time) const {
    // A task that ends where it starts (a sleep of no minutes) is done.
    if (!(totaltime > 0)) return 1;
    // A task from 10 to 14 stands at 0.25 when the time is 11; at 16 the raw share of 1.5 is held
    // at 1. The division is reached only with a positive length.
    return std::clamp((time - starttime) / totaltime, 0.0f, 1.0f);
}

// The icon goes back to the pool instead of being destroyed. Dropping the reference afterwards
// keeps a second call from returning it twice.
void UICEOWorld_TaskInfo::ClearInside() {
    if (workIconObject) core::GameObjectPool::Return(workIconObject.get());
    workIconObject = nullptr;
}

void UICEOWorld_TaskInfo::update() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    if (!set_ || !clock) return;
    // The share is worked out from the game clock each frame, not added up, so the bar follows any
    // jump in time.
    if (progressSlider) progressSlider->setValue(progressAt(clock->GetTime()));
    faceCamera();
}

void UICEOWorld_TaskInfo::faceCamera() {
    face(myTrans, cameraTrans);
}

}  // namespace ui
