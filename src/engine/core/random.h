#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>

namespace engine {

// A source of random draws; tests replace the default one with a seeded or scripted source.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is
    // empty.
    virtual int range(int minInclusive, int maxExclusive) = 0;
    // Uniform float in [minInclusive, maxInclusive].
    virtual float range(float minInclusive, float maxInclusive) = 0;
};

class SeededRandomSource : public RandomSource {
  public:
    explicit SeededRandomSource(uint32_t seed) : generator_(seed) {}
    int range(int minInclusive, int maxExclusive) override;
    float range(float minInclusive, float maxInclusive) override;

  private:
    std::mt19937 generator_;
};

// Returns queued values in order; falls back to the bottom of the range when the queue runs dry.
class ScriptedRandomSource : public RandomSource {
  public:
    void pushInt(int value) { ints_.push_back(value); }
    void pushFloat(float value) { floats_.push_back(value); }
    int range(int minInclusive, int maxExclusive) override;
    float range(float minInclusive, float maxInclusive) override;
    size_t pendingInts() const { return ints_.size(); }
    size_t pendingFloats() const { return floats_.size(); }

  private:
    std::deque<int> ints_;
    std::deque<float> floats_;
};

// The one random source of the run.
class Random {
  public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float value();
    static void seed(uint32_t seed);
    // The last seed given to seed(), if any, and how many times seed() was called: a source of
    // its own can follow a seeded run.
    static std::optional<uint32_t> lastSeed();
    static uint32_t seedCount();
    static void setSource(std::unique_ptr<RandomSource> source);
    static RandomSource& source();
};

}  // namespace engine
