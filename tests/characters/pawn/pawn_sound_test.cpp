/*
 * Checks which sound file a pawn plays for an animation clip and when, using silent wave files
 * written to a temporary folder. A request goes through PlayAnimationSound, waits 0.2 s, or 12
 * frames, and then shows up as the clip of the pawn's audio source, which playingClip reads.
 */
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "characters/animation/audio_cue.h"
#include "characters/pawn/pawn_fixture.h"
#include "engine/audio/audio.h"
#include "engine/core/resources.h"
#include "engine/render/primitives.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"

namespace {

// A short silent mono wave file.
std::string silentWave() {
    // Writes the low byte first, as RIFF files require: 48000 in four bytes becomes 80 BB 00 00.
    auto word = [](uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return out;
    };
    // One second of sound, so a clip that has started is still playing when the tests look a few
    // frames later.
    const uint32_t samples = 48000, rate = 48000;
    std::string data(samples * 2, '\0');
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 96000 of
    // data make 96036.
    return "RIFF" + word(36 + static_cast<uint32_t>(data.size()), 4) + "WAVE" + "fmt " +
           word(16, 4) + word(1, 2) + word(1, 2) + word(rate, 4) + word(rate * 2, 4) + word(2, 2) +
           word(16, 2) + "data" + word(static_cast<uint32_t>(data.size()), 4) + data;
}

// Pawns whose animation sounds come from a resources folder of their own.
class PawnSoundTest : public PawnTest {
  protected:
    void SetUp() override {
        PawnTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root_ = std::filesystem::temp_directory_path() /
                ("vantaro-pawn-sounds-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Audio/CharacterAnimation");
        for (const char* name : {"sa_Wave", "sa_Jump", "wave_alt"})
            std::ofstream(root_ / "Audio/CharacterAnimation" / (std::string(name) + ".wav"),
                          std::ios::binary)
                << silentWave();
        engine::Resources::setRoot(root_);
        pawn_ = spawnPawn();
        auto* voice = engine::GameObject::create("Voice");
        voice->transform().setParent(&pawn_->transform());
        source_ = voice->addComponent<engine::AudioSource>();
        source_->playOnAwake = false;
        pawn_->animatorAudioSource = source_;
    }
    void TearDown() override {
        // Cues are held statically and outlast a test; one left behind would change what "Wave"
        // plays in the next.
        characters::AudioCueScriptable::clear();
        engine::Runtime::reset();
        engine::Resources::setRoot({});
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing out of TearDown.
        std::filesystem::remove_all(root_, ec);
    }
    // Gives an empty name both when there is no clip and when the clip is not playing.
    std::string playingClip() const {
        return source_->clip && source_->isPlaying() ? source_->clip->name() : "";
    }

    std::filesystem::path root_;
    CountingPawn* pawn_ = nullptr;
    engine::AudioSource* source_ = nullptr;
};

}  // namespace

TEST_F(PawnSoundTest, AClipWithoutACuePlaysTheSoundOfItsNameAFifthOfASecondLater) {
    pawn_->PlayAnimationSound("Wave");
    frames(10);
    EXPECT_EQ(playingClip(), "") << "before 0.2 s";
    frames(4);
    EXPECT_EQ(playingClip(), "sa_Wave");
}

TEST_F(PawnSoundTest, ACueWithoutVariationsPicksOneOfItsSounds) {
    characters::AudioCueScriptable cue;
    // With a single entry, the random pick has just one possible result.
    cue.randomAudios = {"wave_alt"};
    characters::AudioCueScriptable::add("Audio/CharacterAnimation/sa_Wave", cue);
    pawn_->PlayAnimationSound("Wave");
    frames(14);
    EXPECT_EQ(playingClip(), "wave_alt");
}

TEST_F(PawnSoundTest, ANewSoundWithinAFifthOfASecondCancelsTheLast) {
    pawn_->PlayAnimationSound("Wave");
    frames(5);
    pawn_->PlayAnimationSound("Jump");
    // The first sound was due at frame 12 and the second is due at 5 + 12 = 17. These 30 frames
    // cover both moments.
    for (int frame = 0; frame < 30; ++frame) {
        frames(1);
        EXPECT_NE(playingClip(), "sa_Wave") << "frame " << frame;
    }
    EXPECT_EQ(playingClip(), "sa_Jump");
}

TEST_F(PawnSoundTest, AMissingSoundIsSilent) {
    pawn_->PlayAnimationSound("Wave");
    frames(14);
    pawn_->PlayAnimationSound("Nothing");
    // Checked without a frame in between: the request itself drops the old clip, without waiting
    // out the delay.
    EXPECT_EQ(source_->clip, nullptr);
    frames(14);
    EXPECT_EQ(playingClip(), "");
}

TEST_F(PawnSoundTest, ClipChangesAreWatchedOnlyWhileACameraSeesThePawn) {
    // The pawn needs a mesh and a renderer before a camera can see it.
    pawn_->gameObject().addComponent<engine::MeshFilter>()->mesh =
        engine::createPrimitiveMesh({engine::PrimitiveShape::Box, {0.5f, 1.8f, 0.5f}}, "body");
    pawn_->gameObject().addComponent<engine::MeshRenderer>();
    auto* eye = engine::GameObject::create("Camera");
    eye->transform().localPosition = {0, 1, -5};
    auto* camera = eye->addComponent<engine::Camera>();
    frames(1);
    ASSERT_TRUE(pawn_->IsCheckingAnimationState);

    camera->setEnabled(false);
    frames(1);
    EXPECT_FALSE(pawn_->IsCheckingAnimationState);

    // A name no clip has, so the match below proves that it was refreshed when the pawn came back
    // into view.
    pawn_->lastAnimationclipName = "before";
    camera->setEnabled(true);
    frames(1);
    EXPECT_TRUE(pawn_->IsCheckingAnimationState);
    EXPECT_EQ(pawn_->lastAnimationclipName, pawn_->GetCurrentAnimatorClipName())
        << "the clip playing when it comes into view makes no sound";
}
