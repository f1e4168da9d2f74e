/*
 * Runs sources, mixers and the audio output together on the dummy driver, with waves built in
 * memory. A test makes a source, plays it, steps the engine by frames and then compares the
 * playing time, the output channel and the audible volume with values worked out by hand. The
 * volume combines the source's own setting, the levels of its mixer groups and its distance from
 * the listener. The last test reads mixer data alone and needs no output.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine_fixture.h"

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioOutput;
using engine::AudioSource;

namespace {

// Writes the lowest byte first, as wave files expect: 48000 is 0xBB80, so a width of 4 gives 80 BB
// 00 00.
std::string le(uint32_t value, int width) {
    std::string out;
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return out;
}

// A mono 16-bit wave of that many seconds at 48 kHz.
std::shared_ptr<AudioClip> waveClip(const std::string& name, float seconds) {
    const uint32_t rate = 48000;
    uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::string fmt = le(1, 2) + le(1, 2) + le(rate, 4) + le(rate * 2, 4) + le(2, 2) + le(16, 2);
    std::string data;
    // A ramp from -15000 to 14700 that repeats every 100 samples. The subtraction wraps in
    // unsigned arithmetic, and the cast to int16_t brings the negative value back before its two
    // bytes are written.
    for (uint32_t i = 0; i < samples; ++i)
        data += le(static_cast<uint32_t>(static_cast<int16_t>((i % 100) * 300 - 15000)), 2);
    std::string body = "WAVE" + ("fmt " + le(16, 4) + fmt) +
                       ("data" + le(static_cast<uint32_t>(data.size()), 4) + data);
    auto file = std::make_shared<engine::FileAsset>(
        engine::AssetKind::AudioClip, "Test/" + name, name + ".wav",
        "RIFF" + le(static_cast<uint32_t>(body.size()), 4) + body);
    return std::make_shared<AudioClip>("Test/" + name, file);
}

// A mixer of Master > Music and Master > World, with a quiet and a silent snapshot.
std::shared_ptr<AudioMixer> houseMixer() {
    // Music and World have levels in two of the snapshots, while Silence names just Master and so
    // works through the parent. MusicVolume is the one parameter exposed from the start.
    return AudioMixer::fromJson(R"({
        "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"},
                   {"name": "World", "parent": "Master"}],
        "exposed": {"MusicVolume": "Music"},
        "snapshots": [{"name": "Default", "levels": {"Music": 0, "World": 0}},
                      {"name": "Quiet", "levels": {"Music": -20, "World": -6}},
                      {"name": "Silence", "levels": {"Master": -80}}]
    })",
                                "House");
}

}  // namespace

class AudioSourceTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(AudioOutput::get().ensureOpen()) << "the dummy driver opens without a card";
    }
    // The object is inactive while the source is set up, so the clip is in place and playOnAwake
    // is off before activation. Otherwise activation could start the sound before the test calls
    // Play.
    AudioSource* source(const std::shared_ptr<AudioClip>& clip) {
        auto* object = engine::GameObject::create("Speaker");
        object->setActive(false);
        auto* s = object->addComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = clip;
        object->setActive(true);
        return s;
    }
    // Rounds to whole frames at 60 per second: 0.5 s is 30 frames and 0.1 s is 6.
    void seconds(float s) { rt().runFrames(static_cast<int>(std::lround(s * 60))); }
};

TEST_F(AudioSourceTest, AOneShotEndsAfterItsLengthOfUnscaledTime) {
    // A stopped, a normal and a tripled time scale must all give the same length.
    for (float scale : {1.f, 0.f, 3.f}) {
        rt().setTimeScale(scale);
        AudioSource* s = source(waveClip("shot", 0.5f));
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        EXPECT_GE(s->outputChannel(), 0);
        EXPECT_TRUE(AudioOutput::get().playing(s->outputChannel()));
        // The clip lasts 30 frames. After 29 it is still playing at 0.4833 s, and one more frame
        // ends it.
        rt().runFrames(29);
        EXPECT_TRUE(s->isPlaying()) << scale;
        EXPECT_NEAR(s->time(), 29 / 60.f, 1e-4f);
        // Kept now because the source reports -1 once it ends, and the output must still be asked
        // about the old channel.
        int channel = s->outputChannel();
        rt().runFrames(1);
        EXPECT_FALSE(s->isPlaying()) << scale;
        EXPECT_EQ(s->outputChannel(), -1);
        EXPECT_FALSE(AudioOutput::get().playing(channel));
        EXPECT_FLOAT_EQ(s->time(), 0.f);
    }
}

TEST_F(AudioSourceTest, ADelayInSamplesStartsTheClipThatMuchLater) {
    AudioSource* s = source(waveClip("late", 0.5f));
    // 48000 samples are one second at 48 kHz. The source counts as playing during the wait but
    // holds no channel and makes no sound.
    s->Play(48000);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(s->isWaiting());
    EXPECT_EQ(s->outputChannel(), -1);
    EXPECT_FLOAT_EQ(s->audibleVolume(), 0.f);
    seconds(0.5f);
    EXPECT_TRUE(s->isWaiting());
    EXPECT_FLOAT_EQ(s->time(), 0.f);
    // Now 1.25 s have passed: one of delay and 0.25 of the clip.
    seconds(0.75f);
    EXPECT_FALSE(s->isWaiting());
    EXPECT_GE(s->outputChannel(), 0);
    EXPECT_NEAR(s->time(), 0.25f, 1e-3f);
    seconds(0.25f);
    EXPECT_FALSE(s->isPlaying()) << "1 s of delay and 0.5 s of clip";
}

TEST_F(AudioSourceTest, LoopsGoRoundUntilStoppedAndPitchSpeedsThemUp) {
    AudioSource* s = source(waveClip("loop", 0.5f));
    s->loop = true;
    s->pitch = 2;
    s->Play();
    seconds(0.5f);  // two passes at double speed
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.f, 1e-3f);
    // 0.1 s at pitch 2 moves 0.2 s through the clip. The time is the place within the current
    // pass, not a total.
    seconds(0.1f);
    EXPECT_NEAR(s->time(), 0.2f, 1e-3f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioOutput::get().channelsInUse(), 0);

    // Deactivating stops it; activating plays it again when it plays on activation.
    s->playOnAwake = true;
    s->gameObject().setActive(false);
    s->gameObject().setActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject().setActive(false);
    EXPECT_FALSE(s->isPlaying());
    engine::LogCapture log;
    // Play on an inactive source is refused and must not take a channel.
    s->Play();
    EXPECT_FALSE(s->isPlaying()) << "an inactive source would never stop";
    EXPECT_EQ(AudioOutput::get().channelsInUse(), 0);
}

TEST_F(AudioSourceTest, ASnapshotTransitionReachesItsLevelsAfterItsSeconds) {
    auto mixer = houseMixer();
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->snapshot(), "Default");
    auto quiet = mixer->findSnapshot("Quiet");
    ASSERT_TRUE(quiet);
    rt().setTimeScale(0);  // snapshots run on unscaled time
    quiet->TransitionTo(0.5f);
    // Half of the transition: the levels move evenly in decibels, so Music is at -10 on its way to
    // -20 and World at -3 on its way to -6.
    seconds(0.25f);
    EXPECT_NEAR(mixer->levelOf("Music"), -10, 0.1f);
    EXPECT_NEAR(mixer->levelOf("World"), -3, 0.1f);
    seconds(0.25f);
    EXPECT_FLOAT_EQ(mixer->levelOf("Music"), -20);
    EXPECT_FLOAT_EQ(mixer->levelOf("World"), -6);
    float exposed = 0;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", exposed));
    EXPECT_FLOAT_EQ(exposed, -20);

    // A set parameter outranks the snapshots until it is cleared.
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -3));
    // A transition of zero seconds takes effect without a frame. Default puts Music at 0, yet the
    // set parameter still holds it at -3.
    mixer->findSnapshot("Default")->TransitionTo(0);
    EXPECT_FLOAT_EQ(mixer->levelOf("Music"), -3);
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    // Clearing falls back to the level of the latest snapshot, 0 from Default, and not to the -20
    // from before.
    EXPECT_FLOAT_EQ(mixer->levelOf("Music"), 0);
    EXPECT_FALSE(mixer->SetFloat("Nothing", 1)) << "not exposed";
    EXPECT_FALSE(mixer->findSnapshot("Nowhere"));
}

TEST_F(AudioSourceTest, AGroupAtMinus80DecibelsIsSilentAndSoIsEverythingBelowIt) {
    auto mixer = houseMixer();
    AudioSource* s = source(waveClip("music", 2));
    s->outputAudioMixerGroup = mixer->findGroup("Music");
    ASSERT_TRUE(s->outputAudioMixerGroup);
    s->volume = 0.5f;
    s->Play();
    EXPECT_FLOAT_EQ(s->audibleVolume(), 0.5f);
    struct Case {
        const char* parameter;
        float decibels;
        float gain;
    };
    // The mixer data exposes no parameter for Master, so it is added here.
    mixer->exposeVolume("MasterVolume", "Master");
    // -6.0206 dB halves the gain, so a volume of 0.5 becomes 0.25. The fourth case puts Music back
    // to 0 dB, which leaves Master alone to silence the source in the fifth.
    for (Case c : {Case{"MusicVolume", -6.0206f, 0.25f}, Case{"MusicVolume", -80, 0},
                   Case{"MusicVolume", -200, 0}, Case{"MusicVolume", 0, 0.5f},
                   Case{"MasterVolume", -80, 0}}) {
        mixer->SetFloat(c.parameter, c.decibels);
        EXPECT_NEAR(s->audibleVolume(), c.gain, 1e-4f) << c.parameter << " " << c.decibels;
    }
    // Without this the parameter would keep Master at -80 and the check below would say nothing
    // about the snapshot.
    mixer->ClearFloat("MasterVolume");
    mixer->findSnapshot("Silence")->TransitionTo(0);
    // Exactly zero: the plain conversion of -80 dB would give 0.0001. World has no level in this
    // snapshot and is silent through its parent.
    EXPECT_FLOAT_EQ(mixer->gainOf("World"), 0.f);
}

TEST_F(AudioSourceTest, PlacedSoundsFadeWithDistanceFromTheListenerAndPanToItsSide) {
    auto* ear = engine::GameObject::create("Ear");
    ear->addComponent<engine::AudioListener>();
    AudioSource* s = source(waveClip("step", 2));
    s->spatialBlend = 1;
    s->minDistance = 2;
    s->maxDistance = 12;
    s->Play();
    struct Case {
        engine::AudioRolloffMode mode;
        float distance;
        float gain;
    };
    using Mode = engine::AudioRolloffMode;
    // Logarithmic gain is minDistance over distance, with the distance held between 2 and 12: 1
    // gives 1, 4 gives 2/4 and 100 gives 2/12. Linear falls from 1 at 2 to 0 at 12, so 7 gives
    // 5/10 and 30 gives 0.
    for (Case c : {Case{Mode::Logarithmic, 1, 1}, Case{Mode::Logarithmic, 4, 0.5f},
                   Case{Mode::Logarithmic, 100, 2 / 12.f}, Case{Mode::Linear, 7, 0.5f},
                   Case{Mode::Linear, 30, 0}}) {
        s->rolloffMode = c.mode;
        s->transform().setPosition({c.distance, 0, 0});
        EXPECT_NEAR(s->audibleVolume(), c.gain, 1e-4f) << c.distance;
    }
    s->transform().setPosition({4, 0, 0});
    EXPECT_NEAR(s->pan(), 1, 1e-4f) << "to the listener's right";
    // The source stays where it is; turning the listener half round puts it on the other side.
    ear->transform().localRotation = engine::Quat::euler(0, 180, 0);
    EXPECT_NEAR(s->pan(), -1, 1e-4f);
    s->spatialBlend = 0;
    EXPECT_FLOAT_EQ(s->audibleVolume(), 1.f) << "a flat sound ignores the distance";
    EXPECT_FLOAT_EQ(s->pan(), 0.f);
}

TEST_F(AudioSourceTest, WithoutAnyDeviceSoundsStillKeepTheirTime) {
    engine::LogCapture log;
    // SetUp had opened the output, and a failed open leaves it closed instead of keeping the
    // former driver.
    EXPECT_FALSE(AudioOutput::get().open("no_such_driver"));
    EXPECT_FALSE(AudioOutput::get().isOpen());
    AudioSource* s = source(waveClip("quiet", 0.25f));
    s->Play();
    EXPECT_EQ(s->outputChannel(), -1);
    EXPECT_TRUE(s->isPlaying());
    // With no channel to follow, the clip still ends after its 15 frames.
    seconds(0.25f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.containsPart("no_such_driver"));
    // The output is reached through get() and is not owned by this test, so it is put back on the
    // dummy driver.
    EXPECT_TRUE(AudioOutput::get().open("dummy"));
    EXPECT_EQ(AudioOutput::get().driver(), "dummy");
}

TEST(AudioMixerData, WrongEntriesAreSkippedWithAWarning) {
    engine::LogCapture log;
    // A root that is not an object and text that does not parse both give no mixer, while the
    // single wrong entries below are passed over.
    EXPECT_FALSE(AudioMixer::fromJson("[1, 2]", "Bad"));
    EXPECT_FALSE(AudioMixer::fromJson("{not json", "Bad"));
    auto mixer = AudioMixer::fromJson(R"({
        "groups": [{"name": "Master"}, {"parent": "Master"}, {"name": "Fx", "parent": "Gone"},
                   {"name": "Fx"}],
        "exposed": {"FxVolume": "Fx", "Lost": "Nowhere", "Odd": 3},
        "snapshots": [{"name": "Default", "levels": {"Fx": "loud", "Master": -3}}, {"levels": {}}]
    })",
                                      "Odd");
    ASSERT_TRUE(mixer);
    // The group without a name is left out, and Fx, given twice, is listed once.
    EXPECT_EQ(mixer->groupNames(), (std::vector<std::string>{"Master", "Fx"}));
    EXPECT_EQ(mixer->parentOf("Fx"), "Master") << "an unknown parent hangs it from the master";
    float value = 0;
    EXPECT_TRUE(mixer->GetFloat("FxVolume", value));
    EXPECT_FALSE(mixer->GetFloat("Lost", value));
    EXPECT_FLOAT_EQ(mixer->levelOf("Master"), -3);
    // The level given as text is ignored and Fx stays at 0, while Master in the same snapshot
    // still gets its -3.
    EXPECT_FLOAT_EQ(mixer->levelOf("Fx"), 0);
    EXPECT_TRUE(log.containsPart("without a name"));
    EXPECT_TRUE(log.containsPart("wrong level"));
}
