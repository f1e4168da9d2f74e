/*
 * Checks that a clip's length is read from its wave bytes and its name from its path. The helpers
 * build small files in memory, lowest byte first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"

namespace {

std::string le(uint32_t value, int width) {
    std::string out;
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return out;
}

// A mono 8-bit wave of that rate and sample count, with an extra chunk before the data.
std::string wave(uint32_t rate, uint32_t samples) {
    std::string fmt = le(1, 2) + le(1, 2) + le(rate, 4) + le(rate, 4) + le(1, 2) + le(8, 2);
    std::string body = "WAVE";
    body += "fmt " + le(static_cast<uint32_t>(fmt.size()), 4) + fmt;
    // The odd size of 3 needs a padding byte, which a reader must skip to find the data chunk.
    body += "LIST" + le(3, 4) + "abc" + std::string(1, '\0');
    body += "data" + le(samples, 4) + std::string(samples, '\x80');
    return "RIFF" + le(static_cast<uint32_t>(body.size()), 4) + body;
}

TEST(AudioClip, LengthComesFromTheWaveHeader) {
    EXPECT_FLOAT_EQ(engine::AudioClip::waveLength(wave(8000, 4000)), 0.5f);
    // A cut file counts what is there.
    std::string cut = wave(8000, 4000).substr(0, 2000 + 60);
    // The headers take 56 bytes, so 2004 of the 2060 are samples: about 0.25 s at 8000 per second.
    EXPECT_GT(engine::AudioClip::waveLength(cut), 0.2f);
    EXPECT_LT(engine::AudioClip::waveLength(cut), 0.26f);
    for (std::string bad : {std::string(), std::string("RIFF"), std::string(40, 'x')})
        EXPECT_EQ(engine::AudioClip::waveLength(bad), 0);
}

TEST(AudioClip, NameIsTheLastPartOfThePath) {
    EXPECT_EQ(engine::AudioClip("GUI/click", 1).name(), "click");
    EXPECT_EQ(engine::AudioClip("click", 1).name(), "click");
}

}  // namespace
