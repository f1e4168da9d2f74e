/*
 * Checks how options move from JSON text in the preferences into the static GameOptions record,
 * and from there to the mixer, the window back end, the locale and the scene loader. Tests seed
 * the text or edit the record, call a method that applies it, and read the result at the receiving
 * end. The record is loaded from the text on first use after a reset, so stored text needs a reset
 * before it is read. The state is static, so tests that set a scene or connect a window undo that
 * at their end.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/game_content.h"
#include "core/localization/locale_fixture.h"
#include "core/localization/locale_manager.h"
#include "core/options/game_options.h"
#include "core/scene/scene_loader.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/platform/sdl_backend.h"

using core::GameOptions;
using core::LocaleManager;
using core::SceneLoader;
using core::SceneType;
using core::SoundManager;

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Compared whole in one test, so member order and number format count. Another test searches it
// for "uiSize":0.2 and "Quality":3, so both pieces have to stay findable.
constexpr const char* kStored =
    "{\"sound\":{\"General\":1.0,\"Music\":0.5,\"FX\":1.0},\"graphics\":{\"Quality\":3,"
    "\"texture\":0,\"vsync\":0,\"resolution\":{\"width\":1920,\"height\":1080,\"refreshRate\":"
    "60},\"fullScreen\":true,\"uiSize\":0.2},\"general\":{\"language\":\"es\","
    "\"favouriteTeam\":12}}";

// Options over empty preferences.
class GameOptionsTest : public LocaleTest {
  protected:
    // A stored text read back as after a restart.
    void restartWith(const std::string& text) {
        engine::PlayerPrefs::SetString(GameOptions::kPreferenceKey, text);
        // Drops the record held in memory; without this the next getter would answer from the old
        // record and the new text would go unread.
        GameOptions::resetForTesting();
    }

    static SoundManager& mixer() { return *SoundManager::Instance(); }
    // A level parameter of the manager's mixer, in decibels; NaN when never set.
    static float level(const char* parameter) {
        // NaN compares unequal to every number, so a level that was never set fails its check
        // instead of passing as 0 dB.
        float value = std::nanf("");
        mixer().audioMixerGroups.front().audioMixer->audioMixer->GetFloat(parameter, value);
        return value;
    }
};

}  // namespace

TEST_F(GameOptionsTest, StoredFormMatchesTheRecordLayout) {
    // Three fields are set by hand; the rest of the expected text therefore pins the defaults,
    // such as Quality 3 and 1920x1080 at 60.
    GameOptions::OptionFile file;
    file.sound.Music = 0.5f;
    file.general.language = "es";
    file.general.favouriteTeam = 12;
    EXPECT_EQ(GameOptions::toJson(file), kStored);
}

TEST_F(GameOptionsTest, StoredRecordLoadsWithTheInterfaceSizeReset) {
    std::string text = kStored;
    // The counts 12 and 11 are the lengths of the searched pieces and must change with them.
    // Quality is altered too, to show that a stored 1 survives while the stored interface size of
    // 0.6 comes back as 0.2.
    text.replace(text.find("\"uiSize\":0.2"), 12, "\"uiSize\":0.6");
    text.replace(text.find("\"Quality\":3"), 11, "\"Quality\":1");
    restartWith(text);
    // Has to start before the first getter, because the load that logs the message happens there
    // and not in restartWith.
    LogCapture cap;
    auto& graphics = GameOptions::GetGraphicsOptions();
    EXPECT_FLOAT_EQ(graphics.uiSize, 0.2f);
    EXPECT_EQ(graphics.Quality, 1);
    EXPECT_FLOAT_EQ(GameOptions::GetSoundOptions().Music, 0.5f);
    EXPECT_EQ(GameOptions::GetGeneralOptions().language, "es");
    EXPECT_EQ(GameOptions::GetFavouriteTeam(), 12);
    EXPECT_TRUE(cap.contains(LogLevel::Info, "PONEMOS EL POR DEFECTO UI SIZE = 0.2"));
}

TEST_F(GameOptionsTest, MissingMembersKeepTheirDefaults) {
    restartWith("{\"sound\":{\"Music\":0.25},\"general\":{\"favouriteTeam\":4}}");
    const auto& graphics = GameOptions::GetGraphicsOptions();
    EXPECT_EQ(graphics.Quality, 3);
    EXPECT_TRUE(graphics.fullScreen);
    EXPECT_FLOAT_EQ(graphics.uiSize, 0.2f);
    EXPECT_EQ(graphics.resolution, (GameOptions::Resolution{1920, 1080, 60}));
    EXPECT_FLOAT_EQ(GameOptions::GetSoundOptions().General, 1.0f);
    EXPECT_FLOAT_EQ(GameOptions::GetSoundOptions().Music, 0.25f);
    EXPECT_EQ(GameOptions::GetGeneralOptions().language, "");
    EXPECT_EQ(GameOptions::GetFavouriteTeam(), 4);
}

TEST_F(GameOptionsTest, UnreadableTextGivesDefaultsWithAWarning) {
    // One text that does not parse and two that are valid JSON but not an object; all three take
    // the same fallback.
    for (const char* text : {"{not json", "null", "[1,2]"}) {
        restartWith(text);
        // Moves the mixer away from the defaults first, so the -3 dB found below must have been
        // set by SetInitialValues and cannot be left over.
        mixer().SetMusicVolume(0.3f);
        mixer().SetSoundFXVolume(0.3f);
        // A new capture per turn, so the count of one warning belongs to this text alone.
        LogCapture cap;
        GameOptions::SetInitialValues();
        EXPECT_EQ(cap.count(LogLevel::Warning), 1u) << text;
        EXPECT_FLOAT_EQ(level("MusicVolume"), -3.0f);
        EXPECT_FLOAT_EQ(level("GUIVolume"), -3.0f);
        EXPECT_FLOAT_EQ(level("WorldVolume"), -3.0f);
        // The stored text stays until something saves.
        EXPECT_EQ(engine::PlayerPrefs::GetString(GameOptions::kPreferenceKey), text);
    }
}

TEST_F(GameOptionsTest, SoundLevelsAreMultipliedByTheGeneralLevel) {
    // A reference into the live record: the edits below are what UpdateSoundValues reads, with no
    // setter call between.
    auto& sound = GameOptions::GetSoundOptions();
    sound.General = 0.5f;
    sound.Music = 0.8f;
    sound.FX = 1.0f;
    GameOptions::UpdateSoundValues();
    // Music is 0.5 * 0.8 = 0.4. FX is 0.5 * 1.0 = 0.5, which gives -31.5 dB and drives both the
    // GUI and the world level.
    EXPECT_FLOAT_EQ(level("MusicVolume"), SoundManager::PercentToVolume(0.4f));
    EXPECT_FLOAT_EQ(level("GUIVolume"), -31.5f);
    EXPECT_FLOAT_EQ(level("WorldVolume"), -31.5f);
}

TEST_F(GameOptionsTest, FavouriteTeamIsStoredAtOnce) {
    EXPECT_EQ(GameOptions::GetFavouriteTeam(), 0);
    GameOptions::SetFavouriteTeam(7);
    // Reads the preferences directly, with no save or update call before it, so the setter itself
    // must have written the text.
    auto stored =
        nlohmann::json::parse(engine::PlayerPrefs::GetString(GameOptions::kPreferenceKey));
    EXPECT_EQ(stored["general"]["favouriteTeam"], 7);

    engine::PlayerPrefs::reload();  // a restart reads the preferences file again
    // Both copies in memory have to go, the preferences' and the record's; only then does the 7
    // prove that it reached the file.
    GameOptions::resetForTesting();
    EXPECT_EQ(GameOptions::GetFavouriteTeam(), 7);
}

// A window back end without a window: a display of a given size, settings kept.
class FakeWindow : public engine::SdlBackendBase {
  public:
    explicit FakeWindow(std::optional<engine::DisplaySize> display) : display_(display) {}
    void pollEvents() override {}
    void present() override {}
    bool saveScreenshot(const std::string&) override { return false; }
    std::optional<engine::DisplaySize> displaySize() const override { return display_; }

  private:
    // Empty stands for a back end with no display, as in a headless run.
    std::optional<engine::DisplaySize> display_;
};

TEST_F(GameOptionsTest, SceneStartAppliesTheGraphicsToTheWindowBackEnd) {
    FakeWindow backend(engine::DisplaySize{2560, 1440, 144});
    // Settings applied from here on reach this local back end, so it is disconnected before it
    // goes out of scope.
    vantaro::connectDisplayOptions(backend);
    GameOptions::Graphics chosen;
    chosen.resolution = {1280, 720, 60};
    chosen.fullScreen = false;
    GameOptions::SetGraphicsOptions(chosen);
    GameOptions::SetSceneInitialValues();
    // The third value is full screen and the fourth is vsync. The chosen 1280x720 wins over the
    // display's own 2560x1440.
    EXPECT_EQ(backend.displaySettings(), (engine::DisplaySettings{1280, 720, false, false, 60}));
    vantaro::disconnectDisplayOptions();
}

TEST_F(GameOptionsTest, TheExecutableAppliesTheGraphicsToItsBackEnd) {
    struct Case {
        const char* name;
        std::optional<engine::DisplaySize> display;
        GameOptions::Resolution expectedDefault;
    };
    const Case cases[] = {
        {"headless", std::nullopt, {1920, 1080, 60}},
        {"a window on a 2560x1440 display",
         engine::DisplaySize{2560, 1440, 144},
         {2560, 1440, 144}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset makes the default be worked out again for this back end; without it the second
        // turn would still hold the 1280x720 chosen in the first.
        GameOptions::resetForTesting();
        FakeWindow backend(c.display);
        vantaro::connectDisplayOptions(backend);
        // Asked for after connecting, since the default follows the display's size and rate when
        // there is one and is 1920x1080 at 60 otherwise.
        EXPECT_EQ(GameOptions::GetGraphicsOptions().resolution, c.expectedDefault);
        GameOptions::Graphics chosen = GameOptions::GetGraphicsOptions();
        chosen.resolution = {1280, 720, 30};
        chosen.fullScreen = false;
        chosen.vsync = 1;
        GameOptions::SetGraphicsOptions(chosen);
        GameOptions::UpdateGraphicValues();
        // The integer vsync of 1 arrives as true, and the chosen 30 Hz is kept even on a 144 Hz
        // display.
        EXPECT_EQ(backend.displaySettings(), (engine::DisplaySettings{1280, 720, false, true, 30}));
        vantaro::disconnectDisplayOptions();
    }
}

TEST_F(GameOptionsTest, GeneralValuesReloadTheLanguageAndTheMainScene) {
    chooseLanguage("en");
    SceneLoader::setActualSceneForTesting(SceneType::MAIN);
    EXPECT_EQ(LocaleManager::getLiteral("hello"), "Hello");

    GameOptions::General general = GameOptions::GetGeneralOptions();
    general.language = "es";
    GameOptions::SetGeneralOptions(general);
    GameOptions::UpdateGeneralValues();
    EXPECT_EQ(LocaleManager::getLiteral("hello"), "Hola");
    // With MAIN as the actual scene, applying the values starts loading MAIN again, besides
    // switching the literals.
    EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::MAIN);
    // The actual scene is static, so it is put back for whatever test runs next.
    SceneLoader::setActualSceneForTesting(SceneType::NONE);
}

// Applied from a career's pause, the new language takes and the career is not dropped for the
// title.
TEST_F(GameOptionsTest, GeneralValuesAppliedInACareerKeepItsScene) {
    chooseLanguage("en");
    SceneLoader::setActualSceneForTesting(SceneType::HOUSE_CEO_1);
    GameOptions::General general = GameOptions::GetGeneralOptions();
    general.language = "es";
    GameOptions::SetGeneralOptions(general);
    GameOptions::UpdateGeneralValues();
    EXPECT_EQ(LocaleManager::getLiteral("hello"), "Hola");
    EXPECT_NE(SceneLoader::LoadingScene(), SceneType::MAIN);
    SceneLoader::setActualSceneForTesting(SceneType::NONE);
}
