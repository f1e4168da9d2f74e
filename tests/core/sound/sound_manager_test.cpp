/*
 * Drives the sound manager through its calls and fields and checks what reaches the audio sources,
 * the mixer and the log. Tests play short made-up clips and step whole frames, since one-shot
 * sources come back as game time passes. Sources move between the scene's sound parent, a list of
 * running loops and two pools, one for flat and one for placed sounds. Volume levels and
 * environments act on the mixer instead, so those tests read its parameters or a source's audible
 * volume.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_mode/game_core_fixture.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_source_object.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"

using core::SoundManager;
using core::SoundManager_Environment;
using core::SoundManager_SoundLayer;
using engine::AudioClip;
using engine::AudioSource;

namespace {

class SoundManagerTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        core::GameScenes::registerAll(rt());
        sound = SoundManager::Instance();
    }

    // Only a name and a length are given, enough for the countdown that ends a one-shot. The
    // prefix becomes part of the name, so a clip called click is reported as Test/click.
    static std::shared_ptr<AudioClip> clip(const std::string& name, float seconds) {
        return std::make_shared<AudioClip>("Test/" + name, seconds);
    }
    // The third argument is the loop flag; false makes a one-shot whose source goes back to
    // soundPool2D by itself. The returned pointer is borrowed, and a later sound may reuse the
    // same source.
    AudioSource* playOnce(const std::shared_ptr<AudioClip>& c) {
        return sound->PlaySound2D(c, SoundManager_SoundLayer::GuiFx, false, 0, true, true);
    }
    AudioSource* playLoop(const std::shared_ptr<AudioClip>& c) {
        return sound->PlaySound2D(c, SoundManager_SoundLayer::WorldFx, true, 0, true, true);
    }
    // At normal time scale one frame is a sixtieth of a second, so 30 frames are half a second.
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            rt().frame();
    }

    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, LevelsBecomeDecibelsBetweenTheLimits) {
    struct Case {
        float level;
        float decibels;
    };
    // The level follows a straight line from the minimum at 0 to the maximum at 1: with -60 and
    // -3, a level of 0.5 gives -60 + 0.5 * 57 = -31.5. At 0 and 0.01 the result is -80 instead of
    // a point on that line. Nothing clamps the top, so 2 gives -60 + 2 * 57 = 54.
    for (Case c : {Case{0, -80}, Case{0.01f, -80}, Case{0.5f, -31.5f}, Case{1, -3}, Case{2, 54}})
        EXPECT_FLOAT_EQ(SoundManager::PercentToVolume(c.level), c.decibels) << c.level;
    // New limits take effect on the next call: -40 + 0.5 * 40 = -20.
    sound->MaxVolumeAllowed = 0;
    sound->MinVolumeAllowed = -40;
    EXPECT_FLOAT_EQ(SoundManager::PercentToVolume(0.5f), -20);
}

TEST_F(SoundManagerTest, VolumesGoToTheMixerOfTheirLayersGroup) {
    sound->SetMusicVolume(1);
    // One effects level drives two mixer parameters, GUIVolume and WorldVolume; music has its own.
    sound->SetSoundFXVolume(0.5f);
    // The mixer is reached through the first group pair, so it has to be fetched before the pairs
    // are cleared below.
    auto mixer = sound->audioMixerGroups.front().audioMixer->audioMixer;
    float music = 0, gui = 0, world = 0;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", music));
    ASSERT_TRUE(mixer->GetFloat("GUIVolume", gui));
    ASSERT_TRUE(mixer->GetFloat("WorldVolume", world));
    EXPECT_FLOAT_EQ(music, -3);
    EXPECT_FLOAT_EQ(gui, -31.5f);
    EXPECT_FLOAT_EQ(world, -31.5f);
    // Without pairs the levels are skipped, not failed.
    sound->audioMixerGroups.clear();
    // A level of 0.2 would write -60 + 0.2 * 57 = -48.6, so a music value still at -3 shows that
    // nothing was written.
    sound->SetMusicVolume(0.2f);
    sound->SetSoundFXVolume(0.2f);
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", music));
    EXPECT_FLOAT_EQ(music, -3);
}

TEST_F(SoundManagerTest, TheMixerSilencesQuitsAndScalesTheLayersByTheOptions) {
    AudioSource* click = playOnce(clip("click", 5));
    AudioSource* music =
        sound->PlaySound2D(clip("song", 5), SoundManager_SoundLayer::Music, true, 0, true, true);
    ASSERT_TRUE(click && music);
    EXPECT_FLOAT_EQ(click->audibleVolume(), 1.f);
    sound->SetSoundFXVolume(0.01f);
    EXPECT_FLOAT_EQ(click->audibleVolume(), 0.f) << "the effects level at its bottom is silent";
    EXPECT_FLOAT_EQ(music->audibleVolume(), 1.f) << "and leaves the music alone";
    sound->SetSoundFXVolume(1);
    // Decibels turn into a factor of 10 to the power of dB / 20, and 10^(-0.15) is about 0.708, so
    // even a level of 1 lowers the effects a little.
    EXPECT_NEAR(click->audibleVolume(), 0.708f, 1e-3f) << "-3 dB";

    sound->TransitionToEnvironment(SoundManager_Environment::MusicSecondary, 0);
    EXPECT_FLOAT_EQ(music->audibleVolume(), 0.f);
    EXPECT_GT(click->audibleVolume(), 0.f);
    // Quitting silences the mixer with no fade, so the click is inaudible before another frame
    // runs.
    rt().applicationQuit();
    EXPECT_FLOAT_EQ(click->audibleVolume(), 0.f);
    sound->TransitionToEnvironment(SoundManager_Environment::Default, 1);
    // The return takes 1 second and 30 frames are half of it: Master has climbed from -80 to about
    // -40 dB on its way to 0.
    frames(30);
    auto mixer = sound->audioMixerGroups.front().audioMixer->audioMixer;
    EXPECT_NEAR(mixer->levelOf("Master"), -40, 0.5f) << "half way back from silence";
    frames(30);
    EXPECT_FLOAT_EQ(music->audibleVolume(), 1.f);
}

TEST_F(SoundManagerTest, EnvironmentsSwitchOnlyToAKnownSnapshot) {
    EXPECT_EQ(sound->Getactualenvironment(), SoundManager_Environment::None);
    sound->TransitionToEnvironment(SoundManager_Environment::Match, 0.5f);
    EXPECT_EQ(sound->Getactualenvironment(), SoundManager_Environment::Match);
    // The mixer is taken from a snapshot before the loop below empties one of them.
    auto mixer = sound->environmentSnapshots.front().snapshot->audioMixer;
    EXPECT_EQ(mixer->snapshot(), "Match");
    EXPECT_FLOAT_EQ(mixer->transitionTime(), 0.5f);

    for (auto& pair : sound->environmentSnapshots)
        if (pair.environment == SoundManager_Environment::Garage) pair.snapshot.reset();
    // With its snapshot gone, Garage cannot be entered. The call leaves both the recorded
    // environment and the mixer at Match, so the two stay in step.
    sound->TransitionToEnvironment(SoundManager_Environment::Garage, 1);
    EXPECT_EQ(sound->Getactualenvironment(), SoundManager_Environment::Match);
    EXPECT_EQ(mixer->snapshot(), "Match");

    rt().applicationQuit();
    EXPECT_EQ(sound->Getactualenvironment(), SoundManager_Environment::Silence);
    EXPECT_FLOAT_EQ(mixer->transitionTime(), 0);
}

TEST_F(SoundManagerTest, OneShotsComeBackToThePoolWhenTheirClipHasPlayed) {
    AudioSource* shorter = playOnce(clip("short", 0.04f));
    AudioSource* longer = playOnce(clip("long", 0.1f));
    ASSERT_TRUE(shorter && longer);
    EXPECT_NE(shorter, longer) << "an empty pool clones a source per sound";
    // Playback starts inside the call, before a frame has run.
    EXPECT_TRUE(shorter->isPlaying());
    EXPECT_EQ(&shorter->transform().parent()->gameObject(), sound->currentParent.get());
    ASSERT_TRUE(shorter->outputAudioMixerGroup);
    EXPECT_EQ(shorter->outputAudioMixerGroup->name, "GuiFx");

    // 0.04 s at 60 frames a second: still positive after three frames, back in the fourth.
    frames(3);
    EXPECT_TRUE(sound->soundPool2D.empty());
    frames(1);
    ASSERT_EQ(sound->soundPool2D.size(), 1u);
    EXPECT_FALSE(shorter->gameObject().activeSelf());
    EXPECT_FALSE(shorter->isPlaying());
    // 0.1 s is six frames, so the longer clip ends well inside these ten. Returned sources join
    // the back of the pool, which keeps them in the order they finished.
    frames(10);
    ASSERT_EQ(sound->soundPool2D.size(), 2u);
    EXPECT_EQ(sound->soundPool2D.front().get(), shorter);
    EXPECT_EQ(sound->soundPool2D.back().get(), longer);
    // The next sound takes the front source again.
    EXPECT_EQ(playOnce(clip("again", 1)), shorter);
}

TEST_F(SoundManagerTest, PausedTimeHoldsAOneShot) {
    rt().setTimeScale(0);
    playOnce(clip("short", 0.04f));
    // At normal speed 30 frames would be 0.5 s, over ten times the clip's length, but the
    // countdown follows scaled time and stands still.
    frames(30);
    EXPECT_TRUE(sound->soundPool2D.empty());
    rt().setTimeScale(1);
    frames(4);
    EXPECT_EQ(sound->soundPool2D.size(), 1u);
}

TEST_F(SoundManagerTest, LoopsPlayUntilStoppedOneAtATime) {
    const std::string chill = "Players/marvek_audio_fx_players_chill";
    // Two loops of one clip get a source each, so the test can see which of them a stop by name
    // picks.
    AudioSource* first = sound->PlaySound2D(chill, SoundManager_SoundLayer::WorldFx, true);
    AudioSource* second = sound->PlaySound2D(chill, SoundManager_SoundLayer::WorldFx, true);
    AudioSource* other = sound->PlaySound2D("Players/marvek_audio_fx_players_train",
                                            SoundManager_SoundLayer::WorldFx, true);
    ASSERT_TRUE(first && second && other);
    frames(120);
    EXPECT_TRUE(sound->soundPool2D.empty()) << "a countdown never returns a loop";
    EXPECT_EQ(sound->loopSoundPool.size(), 3u);

    // A name that matches no running loop leaves the list as it is.
    sound->StopLoopSound("GUI/marvek_audio_fx_notification");
    sound->StopLoopSound("Nowhere/missing");
    EXPECT_EQ(sound->loopSoundPool.size(), 3u);

    // One call stops one loop, the one started first, and its source is in the pool without
    // waiting for a frame. The second needs a call of its own.
    sound->StopLoopSound(chill);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(other->isPlaying());
    ASSERT_EQ(sound->soundPool2D.size(), 1u);
    EXPECT_EQ(sound->soundPool2D.front().get(), first);
    EXPECT_TRUE(sound->isLooping(chill));
    sound->StopLoopSound(chill);
    EXPECT_FALSE(sound->isLooping(chill));
}

TEST_F(SoundManagerTest, ClipsThatAreMissingPlayNothing) {
    engine::LogCapture log;
    EXPECT_EQ(sound->PlaySound("x", SoundManager_SoundLayer::WorldPlayer, {}), nullptr);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "(SoundManager) Audio not found: Resources/Audio/x"));
    // No source is spent on a clip that is not there: it could never come back.
    EXPECT_EQ(sound->PlaySound2D("GUI/none", SoundManager_SoundLayer::GuiFx, true), nullptr);
    EXPECT_TRUE(sound->loopSoundPool.empty());
    // An interface sound the build lacks is a developer's note, once, not a player's warning.
    EXPECT_EQ(sound->PlaySound2D("GUI/none", SoundManager_SoundLayer::GuiFx, false), nullptr);
    // The count covers both lookups of GUI/none, the looped one and the one-shot.
    EXPECT_EQ(log.count(engine::LogLevel::Debug), 1u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "(SoundManager) Audio not found: GUI/none"));
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
    sound->LoadDialogueSecondaryMusic("nobody");
    EXPECT_TRUE(sound->loopSoundPool.empty());
}

TEST_F(SoundManagerTest, ClicksPlayButGiveNoSource) {
    // The caller gets null although the click plays, so the source has to be found as the one
    // child of the sound parent.
    EXPECT_EQ(sound->PlayGuiButton(clip("click", 0.1f)), nullptr);
    EXPECT_EQ(sound->lastSound2D(), "Test/click");
    ASSERT_EQ(sound->currentParent->transform().children().size(), 1u);
    auto* source =
        sound->currentParent->transform().children()[0]->gameObject().getComponent<AudioSource>();
    ASSERT_TRUE(source && source->outputAudioMixerGroup);
    EXPECT_EQ(source->outputAudioMixerGroup->name, "GUI");
}

TEST_F(SoundManagerTest, PlacedSoundsStandAtTheirPointAndReturnToTheirOwnPool) {
    AudioSource* source =
        sound->PlaySound(clip("step", 0.04f), SoundManager_SoundLayer::WorldPlayer, {1, 2, 3}, 0);
    ASSERT_TRUE(source);
    EXPECT_FLOAT_EQ(source->transform().position().y, 2);
    frames(5);
    EXPECT_TRUE(sound->soundPool2D.empty());
    ASSERT_EQ(sound->soundPool.size(), 1u);
    // Going back to the pool also resets the position: x is 0 again, not the 1 it was played at.
    EXPECT_FLOAT_EQ(source->transform().position().x, 0);
}

TEST_F(SoundManagerTest, TheFootstepsAreTheFourStepClips) {
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(sound->locomotionSteps[i]) << i;
        EXPECT_GT(sound->locomotionSteps[i]->length(), 0) << i;
    }
    for (int i = 0; i < 20; ++i) {
        // Searching backwards from index 0 can match only at the beginning, so this is a prefix
        // test. The draws are not scripted; the check holds for whichever step comes up.
        std::string name = sound->GetRandomStep()->name();
        EXPECT_EQ(name.rfind("Audio_Footstep0", 0), 0u) << name;
    }
}

TEST_F(SoundManagerTest, ASecondManagerDestroysItself) {
    engine::GameObject* copy = rt().instantiate("Code_SoundManager");
    ASSERT_TRUE(copy);
    // A Ref empties when its object is destroyed, while the raw pointer would dangle. The frame
    // lets the newcomer's removal take place.
    engine::Ref<engine::GameObject> newcomer(copy);
    frames(1);
    EXPECT_FALSE(newcomer);
    EXPECT_EQ(SoundManager::Instance(), sound);
}

}  // namespace
