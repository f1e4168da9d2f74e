/*
 * Covers the clip side of audio: finding a sound's file, measuring its length from the wave
 * header, and decoding it on first use. The length is known without the mixer, while the decoded
 * chunk is cached in the clip and freed with it.
 */
#include "engine/audio/audio.h"

#include <SDL.h>

#include <SDL_mixer.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer_library.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/platform/sdl_library.h"

namespace engine {

namespace {

// The caller checks that the bytes exist. 0x80, 0xBB, 0, 0 reads as 0x80 + 0xBB00 = 48000; the
// cast to unsigned char keeps high bytes from sign-extending.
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

AudioClip::AudioClip(std::string path, std::shared_ptr<const FileAsset> file)
    : AudioClip(std::move(path), file ? waveLength(file->bytes()) : 0.f) {
    file_ = std::move(file);
}

AudioClip::~AudioClip() {
    // A decoded chunk means the mixer is open.
    if (chunk_) MixerLibrary::get()->freeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path) {
    if (path.empty()) return nullptr;
    auto asset = std::dynamic_pointer_cast<FileAsset>(AssetStore::load(AssetKind::AudioClip, path));
    if (!asset) return nullptr;
    return std::make_shared<AudioClip>(path, std::shared_ptr<const FileAsset>(asset));
}

Mix_Chunk* AudioClip::chunk() const {
    if (chunk_ || decodeFailed_ || !file_) return chunk_;
    AudioOutput& output = AudioOutput::get();
    // A closed output is not recorded as a failure, so a later call tries again.
    if (!output.isOpen()) return nullptr;
    const std::string& bytes = file_->bytes();
    SDL_RWops* stream = sdl().rwFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the loader close the stream, even when decoding fails.
    chunk_ = stream ? MixerLibrary::get()->loadWavRw(stream, 1) : nullptr;
    if (!chunk_) {
        decodeFailed_ = true;
        Log::warning("Sound " + path_ + " cannot be decoded: " + sdl().getError());
    }
    return chunk_;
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
            // A declared size beyond the end of the file is cut to the bytes present. At 192000
            // bytes per second, 384000 bytes give 2 seconds.
            size_t available = bytes.size() - body;
            return static_cast<float>(size < available ? size : available) /
                   static_cast<float>(byteRate);
        }
        // Chunks are padded to an even length, so a body of 5 bytes takes up 6.
        at = body + size + (size & 1u);
    }
    return 0;
}

}  // namespace engine
