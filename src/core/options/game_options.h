#pragma once

#include <functional>
#include <optional>
#include <string>

namespace core {

// The player's options for the whole process (sound, graphics, language, favourite team),
// kept as one JSON record under the preference key "optionFile". Class-wide, no instances.
class GameOptions {
  public:
    static constexpr const char* kPreferenceKey = "optionFile";

    struct Sound {
        float General = 1.0f;  // multiplies the two others
        float Music = 1.0f;
        float FX = 1.0f;
    };

    struct Resolution {
        int width = 1920;
        int height = 1080;
        int refreshRate = 60;
        bool operator==(const Resolution&) const = default;
    };

    struct Graphics {
        Graphics();  // the resolution default comes from the default-resolution source
        int Quality = 3;
        int texture = 0;  // texture limit; 0 is full size
        int vsync = 0;    // vertical-sync count
        Resolution resolution;
        bool fullScreen = true;
        float uiSize = 0.2f;
    };

    struct General {
        std::string language;   // empty: none chosen
        int favouriteTeam = 0;  // 0: none chosen
    };

    struct OptionFile {
        Sound sound;
        Graphics graphics;
        General general;
    };

    static void Load();
    static void Save();
    static Sound& GetSoundOptions();
    static Graphics& GetGraphicsOptions();
    static General& GetGeneralOptions();
    static void SetGraphicsOptions(const Graphics& options);
    static void SetGeneralOptions(const General& options);
    static int GetFavouriteTeam();
    static void SetFavouriteTeam(int teamId);

    static void SetInitialValues();
    static void SetSceneInitialValues();
    static void UpdateSoundValues();
    static void UpdateGraphicValues();
    static void UpdateGeneralValues();

    static bool isLoaded() { return data.has_value(); }
    // The record as stored (one line of JSON).
    static std::string toJson(const OptionFile& file);
    // None when the text is not a JSON object.
    static std::optional<OptionFile> fromJson(const std::string& text, std::string* error);

    // Forgets the record and the hooks (tests).
    static void resetForTesting();

  private:
    static OptionFile& record();
    static inline std::optional<OptionFile> data;
};

}  // namespace core
