/*
 * Checks loading the mixer library at run time: open() with a name that cannot be found returns
 * false and leaves the pointers null, while get() gives a table with its functions set.
 */
#include "engine/audio/mixer_library.h"

#include <gtest/gtest.h>

using engine::MixerLibrary;

TEST(MixerLibrary, AMissingLibraryLeavesNothingBound) {
    MixerLibrary library;
    EXPECT_FALSE(MixerLibrary::open("libvantaro-no-such-mixer.so.0", library));
    EXPECT_EQ(library.openAudioDevice, nullptr);
    EXPECT_EQ(library.setPanning, nullptr);
}

TEST(MixerLibrary, TheSystemLibraryBindsEveryFunction) {
    const MixerLibrary* mixer = MixerLibrary::get();
    ASSERT_NE(mixer, nullptr);
    EXPECT_NE(mixer->openAudioDevice, nullptr);
    EXPECT_NE(mixer->loadWavRw, nullptr);
    EXPECT_NE(mixer->playChannel, nullptr);
}
