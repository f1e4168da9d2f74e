/*
 * Wraps the pawn's animator and plays the sounds that go with its animations. Queries and forced
 * states use layer 0, and without an animator the calls do nothing or return an empty result. For
 * sounds, a clip name is turned into a cue, the cue into a sound name, and the loaded sound waits
 * in a member until a short routine plays it. Footsteps and prop events arrive by name from the
 * animation instead, and the visibility callbacks switch the watching of clip changes on and off.
 */
#include <string>
#include <vector>

#include "characters/animation/audio_cue.h"
#include "characters/customizer.h"
#include "characters/pawn/pawn_locomotion_controller.h"
#include "core/sound/sound_manager.h"
#include "data/characters/character_bio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/world/animator.h"

namespace core {

namespace {

constexpr double kSoundDelaySeconds = 0.2;

std::string animationPath(const std::string& name) {
    return std::string(SoundManager::AnimationSoundPathBase) +
           SoundManager::PlayerAnimationSoundPath + name;
}

}  // namespace

void PawnLocomotionController::SetTrigger(const std::string& name) {
    // Taken on the animator's next step, so a state can fire a trigger and then listen for the
    // state it leads to.
    if (engine::Animator* animator = m_animator.get()) animator->setTriggerForNextStep(name);
}

void PawnLocomotionController::ResetTrigger(const std::string& name) {
    if (engine::Animator* animator = m_animator.get()) animator->resetTrigger(name);
}

void PawnLocomotionController::ToIdle() {
    SetTrigger("ANY_TO_IDLE");
}

void PawnLocomotionController::ResetIdleTrigger() {
    ResetTrigger("ANY_TO_IDLE");
}

void PawnLocomotionController::ForceIdle() {
    // Plays the state directly, without a trigger or a transition condition. The state must exist
    // under this name in the first layer, which addPawnAnimatorParameters arranges.
    if (engine::Animator* animator = m_animator.get()) animator->play("Stand_idle", 0);
}

void PawnLocomotionController::ForcePlayState(const std::string& name) {
    startRoutine(playStateLater(name));
}

// The name is copied into the routine, which outlives the caller's string. Calls do not cancel one
// another: two within 0.3 s both play, the later one last.
engine::Routine PawnLocomotionController::playStateLater(std::string name) {
    co_await engine::seconds(0.3);
    if (engine::Animator* animator = m_animator.get()) animator->play(name, 0);
}

void PawnLocomotionController::SetVariable(const std::string& name, int value) {
    if (engine::Animator* animator = m_animator.get()) animator->setInteger(name, value);
}

void PawnLocomotionController::SetVariable(const std::string& name, bool value) {
    if (engine::Animator* animator = m_animator.get()) animator->setBool(name, value);
}

engine::AnimatorStateInfo PawnLocomotionController::GetAnimationState() const {
    engine::Animator* animator = m_animator.get();
    return animator ? animator->currentStateInfo(0) : engine::AnimatorStateInfo{};
}

bool PawnLocomotionController::IsAnimatorInTransition() const {
    engine::Animator* animator = m_animator.get();
    return animator && animator->IsInTransition(0);
}

// When several clips play at once, the last in the list gives the name. An empty name means no
// animator, no clips or a missing clip asset.
std::string PawnLocomotionController::GetCurrentAnimatorClipName() const {
    engine::Animator* animator = m_animator.get();
    if (!animator) return "";
    std::vector<engine::AnimatorClipInfo> clips = animator->currentClips(0);
    if (clips.empty() || !clips.back().clip) return "";
    return clips.back().clip->name;
}

void PawnLocomotionController::SetAnimatorController(
    std::shared_ptr<const engine::AnimatorController> controller) {
    if (engine::Animator* animator = m_animator.get())
        animator->setController(std::move(controller));
}

std::shared_ptr<const engine::AnimatorController> PawnLocomotionController::GetAnimatorController()
    const {
    engine::Animator* animator = m_animator.get();
    return animator ? animator->sharedController() : nullptr;
}

// For a clip named Dance the cue is sa_Dance. Without a cue, that name is also the sound; a cue
// without variations picks one of its random sounds; a cue with variations picks among those of
// the pawn's voice type. If there is no bio to give a voice, the name stays sa_Dance.
void PawnLocomotionController::PlayAnimationSound(const std::string& clipName) {
    if (clipName.empty()) return;
    std::string cueName = "sa_" + clipName;
    const characters::AudioCueScriptable* cue =
        characters::AudioCueScriptable::find(animationPath(cueName));
    const DB::CCharacter_Bio* bio = nullptr;
    if (characters::Customizer* customizer = m_customizer.get()) bio = customizer->BioData().get();

    std::string soundName = cueName;
    if (cue && cue->audioVariations.empty()) {
        soundName = cue->randomAudios.empty() ? std::string()
                                              : cue->randomAudios[engine::Random::Range(
                                                    0, static_cast<int>(cue->randomAudios.size()))];
    } else if (cue && bio) {
        std::vector<const characters::AudioCueScriptable::AudioVariation*> voiced;
        for (const auto& variation : cue->audioVariations)
            if (variation.voiceType == bio->voiceType.str()) voiced.push_back(&variation);
        // No variation for this voice: the pawn stays silent.
        soundName =
            voiced.empty()
                ? std::string()
                : voiced[engine::Random::Range(0, static_cast<int>(voiced.size()))]->audioName;
    }

    pendingAnimationAudioClip =
        soundName.empty() ? nullptr : engine::AudioClip::load(animationPath(soundName));
    bool found = pendingAnimationAudioClip != nullptr;
    if (engine::AudioSource* source = animatorAudioSource.get()) {
        // A sound still waiting is cancelled before the new one is scheduled; otherwise its
        // routine would wake early and play the new clip, which shares the same member.
        if (pendingSound_) stopRoutine(pendingSound_);
        pendingSound_ = 0;
        source->pitch = bio ? bio->voicePitch : 1.0f;
        source->clip = nullptr;
        if (found) pendingSound_ = startRoutine(playSoundLater());
    }
    SoundManager* manager = SoundManager::existing();
    if (manager && manager->debugCharacterAnimations)
        engine::Log::info("PlaySound: " + soundName + " ? " + (found ? "True" : "False"));
}

engine::Routine PawnLocomotionController::playSoundLater() {
    co_await engine::seconds(kSoundDelaySeconds);
    // Cleared before playing so that the next PlayAnimationSound does not stop a routine whose
    // wait has ended. The source is looked up again because it may have gone during the wait.
    pendingSound_ = 0;
    engine::AudioSource* source = animatorAudioSource.get();
    if (!source) co_return;
    source->Stop();
    source->clip = pendingAnimationAudioClip;
    source->Play();
}

void PawnLocomotionController::PlayFootstepSound() {
    engine::AudioSource* source = footstepAudioSource.get();
    if (!source) return;
    source->clip = SoundManager::Instance() ? SoundManager::Instance()->GetRandomStep() : nullptr;
    source->Play();
}

void PawnLocomotionController::PlayAnimationExtraSound(const std::string& audioName) {
    if (audioName.empty()) return;
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlaySound(std::string(SoundManager::PlayerAnimationSoundPath) + audioName,
                           SoundManager_SoundLayer::WorldPlayer, transform().position());
}

void PawnLocomotionController::OnBecameVisible() {
    IsCheckingAnimationState = true;
    // Records the clip already playing, so a pawn coming into view halfway through an animation
    // does not start its sound late.
    lastAnimationclipName = GetCurrentAnimatorClipName();
}

void PawnLocomotionController::OnBecameInvisible() {
    IsCheckingAnimationState = false;
}

// False tells the caller that the name is none of the three handled here.
bool PawnLocomotionController::receiveAnimationEvent(const std::string& operation) {
    if (operation == "PlayFootstepSound")
        PlayFootstepSound();
    else if (operation == "PlayerGrabPropAnimation")
        PlayerGrabPropAnimation();
    else if (operation == "PlayerReleasePropAnimation")
        PlayerReleasePropAnimation();
    else
        return false;
    return true;
}

}  // namespace core
