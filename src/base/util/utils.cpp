/*
 * Converts positions and rotations to JSON text and back, hashes text, makes weighted draws and
 * runs delayed callbacks. The to_json and from_json overloads are the hooks the JSON library calls
 * when Utils converts a value, and a type error thrown in them reaches GetFromJson as an exception
 * that it turns into an empty result. The other functions stand alone and keep no state of their
 * own between calls.
 */
#include "base/util/utils.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/crypto_library.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {

// The overloads sit in the namespace of Vec3 and Quat because the library finds them by
// argument-dependent lookup.
void to_json(core::CompactJson& j, const Vec3& v) {
    j = core::CompactJson{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

void to_json(core::CompactJson& j, const Quat& q) {
    j = core::CompactJson{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
}

namespace {
// A missing member keeps its default; a member that is not a number is an error.
void readMember(const core::CompactJson& j, const char* name, float& out) {
    if (auto it = j.find(name); it != j.end()) out = it->get<float>();
}
}  // namespace

void from_json(const core::CompactJson& j, Vec3& v) {
    // On a non-object, find just returns end(), so without this check the text "[1,2]" would read
    // as a value of defaults.
    if (!j.is_object()) throw core::CompactJson::type_error::create(302, "not an object", &j);
    readMember(j, "x", v.x);
    readMember(j, "y", v.y);
    readMember(j, "z", v.z);
}

void from_json(const core::CompactJson& j, Quat& q) {
    if (!j.is_object()) throw core::CompactJson::type_error::create(302, "not an object", &j);
    readMember(j, "x", q.x);
    readMember(j, "y", q.y);
    readMember(j, "z", q.z);
    readMember(j, "w", q.w);
}

}  // namespace engine

namespace core {

std::string Utils::GetJsonFromClass(const engine::Vec3& value) {
    return CompactJson(value).dump();
}

std::string Utils::GetJsonFromClass(const engine::Quat& value) {
    return CompactJson(value).dump();
}

void Utils::warnBadJson(std::string_view text) {
    engine::Log::warning("Utils.GetFromJson: not readable: " + std::string(text.substr(0, 200)));
}

std::string Utils::Md5Sum(std::string_view strToEncrypt) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const engine::CryptoLibrary* crypto = engine::CryptoLibrary::get();
    if (!crypto || crypto->digest(strToEncrypt.data(), strToEncrypt.size(), digest, &length,
                                  crypto->md5(), nullptr) != 1) {
        engine::Log::error("Utils.Md5Sum: the digest failed");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3F becomes "3f".
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xF]);
    }
    return out;
}

int Utils::GetOneIndexRandom(std::span<const float> probs) {
    if (probs.empty()) {
        engine::Log::warning("Utils.GetOneIndexRandom: no weights");
        return -1;
    }
    float sum = 0;
    for (float p : probs)
        sum += p;
    // Weights 1 and 3 sum to 4; a draw of 2.5 is not below 1 but is below 4, so index 1 wins. The
    // strict comparison makes the loop pass over a zero weight even for a draw of 0.
    float draw = engine::Random::Range(0.0f, sum);
    float total = 0;
    for (size_t i = 0; i < probs.size(); ++i) {
        total += probs[i];
        if (draw < total) return static_cast<int>(i);
    }
    return static_cast<int>(probs.size()) - 1;
}

// Both parameters are taken by value so that they live in the coroutine's frame across the wait.
engine::Routine Utils::DelayedFunction(std::function<void()> callback, float delay) {
    if (delay > 0)
        co_await engine::realSeconds(delay);
    else
        co_await engine::endOfFrame();
    if (callback) callback();
}

}  // namespace core
