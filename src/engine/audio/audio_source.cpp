/*
 * Runs a clock for each source and lets an AudioOutput channel follow it when there is one. Play
 * starts the clock, update moves it on from the next frame, and advance handles the delay, pitch,
 * looping and the end. Because the clock and not the device decides when a sound ends, sources
 * behave the same without sound. Volume and pan are computed from the mixer group and the current
 * listener whenever levels are sent.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

// The listeners in the order they were enabled; the last one hears.
std::vector<AudioListener*>& listeners() {
    static std::vector<AudioListener*> enabled;
    return enabled;
}

void forget(AudioListener* listener) {
    auto& all = listeners();
    all.erase(std::remove(all.begin(), all.end(), listener), all.end());
}

// A clip's end within this much counts as reached, so sums of frame times do not miss it.
constexpr double kEndSlack = 1e-5;

}  // namespace

// Without this a destroyed listener could still be returned by current.
AudioListener::~AudioListener() {
    forget(this);
}

void AudioListener::onEnable() {
    // Removing first keeps a listener from being listed twice and moves it to the end, where it
    // becomes the one that hears.
    forget(this);
    listeners().push_back(this);
}

void AudioListener::onDisable() {
    forget(this);
}

AudioListener* AudioListener::current() {
    // When the last listener is disabled, the one enabled before it takes over again.
    return listeners().empty() ? nullptr : listeners().back();
}

AudioSource::~AudioSource() {
    releaseOutput();
}

void AudioSource::Play(uint64_t delaySamples) {
    // Has to come first: startOutput does nothing while a channel is still held.
    releaseOutput();
    // An inactive source never advances: its sound would never be stopped.
    if (!isActiveAndEnabled()) {
        Log::warning("Audio source " + gameObject().name() + " is not active and cannot play");
        playing_ = false;
        return;
    }
    Runtime& runtime = Runtime::get();
    delay_ = delaySamples;
    delayLeft_ = static_cast<double>(delaySamples) / static_cast<double>(kSampleRate);
    time_ = 0;
    playing_ = true;
    // Outside a frame -1 is stored, so the next update already counts its time.
    playFrame_ = runtime.inFrame() ? runtime.frameCount() : -1;
    if (delayLeft_ <= 0) startOutput();
}

void AudioSource::Stop() {
    playing_ = false;
    delayLeft_ = 0;
    time_ = 0;
    releaseOutput();
}

// A channel takes its offset only at its start, so a sounding source is restarted. During a delay
// the time is just kept and used when the delay ends.
void AudioSource::setTime(float seconds) {
    float length = clip ? clip->length() : 0.f;
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.f, std::max(length, 0.f)) : 0.f;
    if (playing_ && delayLeft_ <= 0) {
        releaseOutput();
        startOutput();
    }
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) Play(0);
}

void AudioSource::onDisable() {
    Stop();
}

void AudioSource::update() {
    Runtime& runtime = Runtime::get();
    if (!playing_) return;
    // Time counts from the frame after the one that started the sound.
    if (playFrame_ == runtime.frameCount()) return;
    advance(runtime.unscaledDeltaTime());
}

void AudioSource::advance(double seconds) {
    // The negated test rejects NaN as well as negative steps.
    if (!playing_ || !(seconds >= 0)) return;
    if (delayLeft_ > 0) {
        delayLeft_ -= seconds;
        if (delayLeft_ > kEndSlack) return;
        // The part of the step beyond the delay goes to the clip: with 0.010 s left, a 0.016 s
        // frame moves the clock on by 0.006. Within the slack the delay may still be slightly
        // positive, hence the max.
        seconds = std::max(0.0, -delayLeft_);
        delayLeft_ = 0;
        startOutput();
    }
    double length = clip ? clip->length() : 0.0;
    // A negative pitch holds the clock still, and one that is not finite counts as 1.
    float speed = std::isfinite(pitch) ? std::max(pitch, 0.f) : 1.f;
    time_ += seconds * speed;
    // With no clip or an empty one, a looping source stays playing until it is stopped.
    if (length <= 0) {
        if (!loop) finish();
        return;
    }
    if (time_ >= length - kEndSlack) {
        if (!loop) {
            finish();
            return;
        }
        // Keeps the overshoot, even over several rounds: 2.3 s into a 2 s clip gives 0.3. A
        // remainder within the slack of the end becomes 0, or the next step would wrap again.
        time_ = std::fmod(time_, length);
        if (time_ >= length - kEndSlack) time_ = 0;
    }
    if (channel_ >= 0) AudioOutput::get().setLevels(channel_, audibleVolume(), pan());
}

void AudioSource::finish() {
    playing_ = false;
    time_ = 0;
    releaseOutput();
}

void AudioSource::startOutput() {
    if (!clip || channel_ >= 0) return;
    AudioOutput& output = AudioOutput::get();
    channel_ = output.start(*clip, static_cast<float>(time_), loop);
    // Sent at once, since a mixer channel keeps the volume of its previous sound.
    if (channel_ >= 0) output.setLevels(channel_, audibleVolume(), pan());
}

void AudioSource::releaseOutput() {
    if (channel_ < 0) return;
    AudioOutput::get().stop(channel_);
    channel_ = -1;
}

// With distances 1 and 11, a source 6 away gets 0.5 in linear mode and 1/6 otherwise. Beyond 11
// linear stays at 0 and the other at 1/11.
float AudioSource::distanceGain() const {
    AudioListener* listener = AudioListener::current();
    if (!listener) return 1.f;
    float distance = Vec3::distance(transform().position(), listener->transform().position());
    float nearest = std::max(minDistance, 0.0001f);
    float farthest = std::max(maxDistance, nearest);
    distance = std::min(distance, farthest);
    if (distance <= nearest) return 1.f;
    if (rolloffMode == AudioRolloffMode::Linear)
        return farthest > nearest ? 1.f - (distance - nearest) / (farthest - nearest) : 1.f;
    return nearest / distance;
}

float AudioSource::audibleVolume() const {
    if (!playing_ || delayLeft_ > 0 || mute) return 0.f;
    float level = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
    if (const AudioMixerGroup* group = outputAudioMixerGroup.get())
        level *= group->audioMixer ? group->audioMixer->gainOf(group->name) : 1.f;
    float blend = std::isfinite(spatialBlend) ? std::clamp(spatialBlend, 0.f, 1.f) : 0.f;
    // Blends between flat and distance gain: a gain of 0.25 at blend 0.5 gives 0.625. Group gains
    // may lift the result above 1, which setLevels clamps.
    if (blend > 0) level *= 1.f + (distanceGain() - 1.f) * blend;
    return level;
}

float AudioSource::pan() const {
    float blend = std::isfinite(spatialBlend) ? std::clamp(spatialBlend, 0.f, 1.f) : 0.f;
    AudioListener* listener = AudioListener::current();
    if (blend <= 0 || !listener) return 0.f;
    Vec3 toSource = transform().position() - listener->transform().position();
    float distance = toSource.magnitude();
    if (distance <= 0.0001f) return 0.f;
    Vec3 right = listener->transform().rotation() * Vec3{1, 0, 0};
    // The share of the direction along the listener's right: 1 straight right, 0 ahead or behind,
    // about 0.71 at 45 degrees.
    float side = Vec3::dot(toSource, right) / distance;
    return std::clamp(side, -1.f, 1.f) * blend;
}

}  // namespace engine
