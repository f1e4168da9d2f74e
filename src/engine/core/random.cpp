/*
 * Sends every Random draw through one replaceable source, created on first use with a seed from
 * the system's random device. Random::seed() installs a new generator and records the seed;
 * setSource() swaps the source and leaves that record alone. Nothing here locks.
 */
#include "engine/core/random.h"

#include <algorithm>

namespace engine {
namespace {

std::unique_ptr<RandomSource>& current() {
    static std::unique_ptr<RandomSource> source =
        std::make_unique<SeededRandomSource>(std::random_device{}());
    return source;
}

}  // namespace

int SeededRandomSource::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: range(1, 7) draws 1 to 6.
    std::uniform_int_distribution<int64_t> dist(minInclusive, int64_t(maxExclusive) - 1);
    return static_cast<int>(dist(generator_));
}

float SeededRandomSource::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw on a grid that includes both ends.
    constexpr uint32_t steps = 1u << 24;
    // A float holds every whole number up to 2^24 exactly, so t reaches both 0 and 1. In range(2,
    // 4), a draw of 4194304 gives t = 0.25 and 2.5. The clamp catches rounding past an end.
    std::uniform_int_distribution<uint32_t> dist(0, steps);
    float t = static_cast<float>(dist(generator_)) / static_cast<float>(steps);
    return std::clamp(minInclusive + (maxInclusive - minInclusive) * t, minInclusive, maxInclusive);
}

int ScriptedRandomSource::range(int minInclusive, int /*maxExclusive*/) {
    if (ints_.empty()) return minInclusive;
    // Queued values are returned as pushed, even outside the range asked for.
    int v = ints_.front();
    ints_.pop_front();
    return v;
}

float ScriptedRandomSource::range(float minInclusive, float maxInclusive) {
    (void)maxInclusive;
    if (floats_.empty()) return minInclusive;
    float v = floats_.front();
    floats_.pop_front();
    return v;
}

int Random::Range(int minInclusive, int maxExclusive) {
    return current()->range(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return current()->range(minInclusive, maxInclusive);
}

float Random::value() {
    return current()->range(0.0f, 1.0f);
}

namespace {

// The count shows a reseed that `last` cannot: seeding twice with 5 leaves `last` at 5 but raises
// the count by two.
struct SeedRecord {
    std::optional<uint32_t> last;
    uint32_t count = 0;
};

SeedRecord& seeds() {
    static SeedRecord record;
    return record;
}

}  // namespace

void Random::seed(uint32_t seed) {
    current() = std::make_unique<SeededRandomSource>(seed);
    seeds().last = seed;
    ++seeds().count;
}

std::optional<uint32_t> Random::lastSeed() {
    return seeds().last;
}

uint32_t Random::seedCount() {
    return seeds().count;
}

void Random::setSource(std::unique_ptr<RandomSource> source) {
    // A null source is ignored, so current() can always be dereferenced. Replacing the source ends
    // any reference taken from source().
    if (source) current() = std::move(source);
}

RandomSource& Random::source() {
    return *current();
}

}  // namespace engine
