// A member's floating status widget and task panel, the icons of his individual tasks, the
// computer parts and phone he holds and the punch-bag sound of one relax activity.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "assets/resource_handle.h"
#include "assets/ts_resources_catalog.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_presence_ports.h"
#include "club/house/member_task_kinds.h"
#include "core/pool/game_object_pool.h"
#include "core/sound/sound_manager.h"
#include "core/state/base_state.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace house {

namespace {

// This name is also the key by which AnchorNPCInfo finds the anchor again, so another child with
// the same name would be taken for it.
constexpr const char* kAnchorName = "AnchorNPCInfo";
// Over a standing member's head.
constexpr float kAnchorHeight = 2.2f;
constexpr double kPunchBagSeconds = 2.46;

using Widgets = assets::TSResources::CEOMode::UICEOCommon;
using Icons = assets::TSResources::Gamer_Individual_Tasks;

// Once, on the world effects layer, with the clip's duration limits and a pooled source.
engine::Routine punchBagLoop(std::shared_ptr<engine::AudioClip> clip) {
    // The loop has no end of its own and runs until the routine is stopped. The clip is held by
    // value, which keeps it alive across the waits, and the sound manager is fetched anew each
    // round, so a missing one costs just that beat.
    while (true) {
        if (core::SoundManager* sounds = core::SoundManager::Instance())
            sounds->PlaySound2D(clip, core::SoundManager_SoundLayer::WorldFx, false, 0, true, true);
        co_await engine::realSeconds(kPunchBagSeconds);
    }
}

}  // namespace

// ---------------------------------------------------------------- the widgets' anchor

engine::Transform* CEOTeamMember::AnchorNPCInfo() {
    // Looks for the anchor among the direct children before creating it, so repeated calls share
    // one anchor.
    engine::Transform& own = transform();
    for (engine::Transform* child : own.children())
        if (child && child->gameObject().name() == kAnchorName) return child;
    engine::GameObject* anchor = engine::GameObject::create(kAnchorName);
    anchor->transform().setParent(&own, false);
    // Set after parenting, so the 2.2 is measured from the member's own origin and moves along
    // with him.
    anchor->transform().localPosition = engine::Vec3(0, kAnchorHeight, 0);
    return &anchor->transform();
}

// Takes a widget from the pool and hangs it on the member's anchor. Returns null, with a warning,
// when the pool has none, so callers must test the result.
engine::GameObject* CEOTeamMember::widgetFromPool(const std::string& assetPath) {
    engine::GameObject* widget = core::GameObjectPool::Get(assetPath, engine::Vec3(), 0);
    if (!widget) {
        engine::Log::warning("CEOTeamMember: no widget " + assetPath);
        return nullptr;
    }
    engine::Transform& placed = widget->transform();
    placed.setParent(AnchorNPCInfo(), false);
    // A pooled object may still carry the placement of its last use, so position, rotation and
    // scale are all reset under the new parent.
    placed.localPosition = engine::Vec3();
    placed.localRotation = engine::Quat();
    placed.localScale = engine::Vec3::one();
    return widget;
}

// ---------------------------------------------------------------- status bubbles

void CEOTeamMember::ShowWorldStatusInfo(GamerStatusInfo info) {
    // The widget is fetched on first need and reused afterwards. If the pool gave none, the
    // reference stays empty and the next call tries again.
    if (!worldGamerStatus)
        worldGamerStatus = widgetFromPool(Widgets::GUI_CEO_Common_World_GamerStatus().Path());
    if (engine::GameObject* widget = worldGamerStatus.get())
        memberWidgets().AddStatusInfo(*widget, info);
}

void CEOTeamMember::RemoveStatusInfo(GamerStatusInfo info) {
    // Without a widget there is nothing to remove, so none is fetched for it.
    if (engine::GameObject* widget = worldGamerStatus.get())
        memberWidgets().RemoveStatusInfo(*widget, info);
}

void CEOTeamMember::setParentStatusInfoVisibility(bool active) {
    // Acts on a widget already shown; a call before the first status does not carry over to a
    // widget fetched later.
    if (engine::GameObject* widget = worldGamerStatus.get())
        memberWidgets().setParentStatusInfoVisibility(*widget, active);
}

// ---------------------------------------------------------------- task panel

void CEOTeamMember::ShowWorldTaskInfo(float startTime, float endTime) {
    // A panel already showing is kept and filled with the new times, so a repeated call does not
    // take a second one from the pool.
    if (!worldTaskInfo)
        worldTaskInfo = widgetFromPool(Widgets::GUI_CEO_Common_World_Task_Info().Path());
    engine::GameObject* panel = worldTaskInfo.get();
    if (!panel) return;
    // The icon follows the state the machine is in now, so the task's state has to be current
    // before this is called. Without a state machine the fallback icon is used.
    const core::BaseState* current = m_stateMachine ? m_stateMachine->GetCurrentState() : nullptr;
    memberWidgets().SetData(*panel, getIndividualTaskIcon(current), startTime, endTime);
}

void CEOTeamMember::HideWorldTaskInfo() {
    engine::GameObject* panel = worldTaskInfo.get();
    if (!panel) return;
    // The content is cleared before the panel goes back, so its next user does not receive it.
    // Emptying the reference afterwards makes a second hide return early instead of handing the
    // same panel back twice.
    memberWidgets().ClearInside(*panel);
    core::GameObjectPool::Return(panel);
    worldTaskInfo = nullptr;
}

// ---------------------------------------------------------------- task icons

const std::map<std::string, assets::ResourceHandle*>& CEOTeamMember::IndividualTaskIcons() {
    // Built once, on the first call. The keys must equal the strings individualTaskKind returns,
    // odd spellings such as "PuchSack" included, or the lookup ends in the fallback.
    static const std::map<std::string, assets::ResourceHandle*> icons{
        {"Cry", &Icons::sprite_ico_Gamer_Task_Relax_Cry()},
        {"IceCream", &Icons::sprite_ico_Gamer_Task_Relax_IceCream()},
        {"Loud", &Icons::sprite_ico_Gamer_Task_Relax_Loud()},
        {"Music", &Icons::sprite_ico_Gamer_Task_Relax_Music()},
        {"PuchSack", &Icons::sprite_ico_Gamer_Task_Relax_PuchSack()},
        {"Pushups", &Icons::sprite_ico_Gamer_Task_Relax_Pushups()},
        {"Yoga", &Icons::sprite_ico_Gamer_Task_Relax_Yoga()},
        {"Family", &Icons::sprite_ico_Gamer_Task_OutHouse_Family()},
        {"FreeDay", &Icons::sprite_ico_Gamer_Task_OutHouse_FreeDay()},
        {"Gym", &Icons::sprite_ico_Gamer_Task_OutHouse_Gym()},
        {"Massage", &Icons::sprite_ico_Gamer_Task_OutHouse_Massage()},
        {"Pizza", &Icons::sprite_ico_Gamer_Task_OutHouse_Pizza()},
        {"CEO", &Icons::sprite_ico_Gamer_Task_TalkCEO()},
        {"Coach", &Icons::sprite_ico_Gamer_Task_SpeechCoach()},
        {"Shrink", &Icons::sprite_ico_Gamer_Task_SpeechPsycologist()},
    };
    return icons;
}

// Always yields an icon. No state, or a state without an individual task kind, gives the fallback
// quietly; a kind absent from the map gives it with a warning. "Yoga" finds its own icon, while a
// new kind not yet added would show the Cry icon.
assets::ResourceHandle& CEOTeamMember::getIndividualTaskIcon(const core::BaseState* baseState) {
    assets::ResourceHandle& fallback = Icons::sprite_ico_Gamer_Task_Relax_Cry();
    std::optional<std::string> kind = baseState ? individualTaskKind(*baseState) : std::nullopt;
    if (!kind) return fallback;
    const auto& icons = IndividualTaskIcons();
    auto found = icons.find(*kind);
    if (found == icons.end() || !found->second) {
        engine::Log::warning("No existe icono para: " + *kind);
        return fallback;
    }
    return *found->second;
}

// ---------------------------------------------------------------- hand props and sounds

void CEOTeamMember::AttachPCParts(GamePropComputer_Base& computer) {
    // Both halves run back to back in the same call, with no wait for an animation between them;
    // the Post half relies on the Pre half having gone first.
    memberHands().AttachPCPartsPre(*this, computer);
    memberHands().AttachPCPartsPost(*this);
}

void CEOTeamMember::DetachPCParts() {
    memberHands().DetachPCPartsPre(*this);
    memberHands().DetachPCPartsPost(*this);
}

void CEOTeamMember::AttachMobile() {
    memberHands().AttachMobile(*this);
}

void CEOTeamMember::DetachMobile() {
    memberHands().DetachMobile(*this);
}

void CEOTeamMember::PlayPuchSack(std::shared_ptr<engine::AudioClip> clip) {
    // The loop runs as a routine of this member, which is what lets StopPuchSack end it. Each call
    // starts a further loop, so a running one should be stopped first.
    startRoutine(punchBagLoop(std::move(clip)));
}

void CEOTeamMember::StopPuchSack() {
    // Ends every routine started on this member, not just the punch-bag loop, which matters to
    // anyone who starts another routine on him.
    stopAllRoutines();
}

}  // namespace house
