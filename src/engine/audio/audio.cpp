#include "engine/audio/audio.h"

#include "engine/core/assets.h"

namespace engine {

namespace {

uint32_t readLittle(const std::string& bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

}  // namespace

AudioClip::AudioClip(std::string path, float length) : path_(std::move(path)), length_(length) {
    size_t slash = path_.find_last_of('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path) {
    if (path.empty()) return nullptr;
    auto asset = std::dynamic_pointer_cast<FileAsset>(AssetStore::load(AssetKind::AudioClip, path));
    if (!asset) return nullptr;
    return std::make_shared<AudioClip>(path, waveLength(asset->bytes()));
}

float AudioClip::waveLength(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return 0;
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string id = bytes.substr(at, 4);
        uint32_t size = readLittle(bytes, at + 4, 4);
        size_t body = at + 8;
        if (id == "fmt " && size >= 12 && body + 12 <= bytes.size())
            byteRate = readLittle(bytes, body + 8, 4);
        if (id == "data") {
            if (byteRate == 0) return 0;
            size_t available = bytes.size() - body;
            return static_cast<float>(size < available ? size : available) /
                   static_cast<float>(byteRate);
        }
        at = body + size + (size & 1u);
    }
    return 0;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    value = it->second;
    return true;
}

void AudioMixer::transitionTo(const std::string& snapshot, float seconds) {
    snapshot_ = snapshot;
    transitionTime_ = seconds;
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    if (audioMixer) audioMixer->transitionTo(name, seconds);
}

void AudioSource::Play(uint64_t delaySamples) {
    delay_ = delaySamples;
    playing_ = true;
}

void AudioSource::Stop() {
    playing_ = false;
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) Play(0);
}

void AudioSource::onDisable() {
    playing_ = false;
}

}  // namespace engine
