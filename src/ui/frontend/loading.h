#pragma once

// The two persistent loading overlays: the general one, driven by percentages, and the one
// shown while the gamers' portraits are rendered, driven by one event per finished portrait.
// Both rotate the same tips and fade their backdrop out when hidden.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace core {
class PhotocallGamerFinishedEvent;
}  // namespace core

namespace ui {

class TextZanth;

// What both overlays share: the panel and its parts, the tip rotation and the hide routine.
class LoadingScreenBase : public engine::Component {
  public:
    static constexpr int kTipCount = 23;
    static constexpr float kHideWait = 0.2f;
    static constexpr float kFadeTime = 0.5f;

    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::ui::Image> globalChild_Image;
    std::vector<engine::Ref<engine::GameObject>> globalChild_children;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<TextZanth> descriptionText;
    engine::Ref<TextZanth> tipsText;
    float tipduration = 5;
    std::vector<std::string> tipsLiterals = tipKeys();
    bool isOpen = false;

    // "_ui_loading_ceo_tips_01" to "_ui_loading_ceo_tips_23".
    static std::vector<std::string> tipKeys();

    // The creation steps once the parts are bound: the panel's backdrop and children are taken
    // and the panel hidden.
    void setUp();

  protected:
    // Activates the object and the parts, restarts the tips; the subclass has reset its own.
    void showParts();
    void startHide();
    engine::Routine tipRoutine();
    engine::Routine hideRoutine();
};

// The general loading screen. Created from "Loading/GUI_Loading" on first use, or bare (the
// same rules, nothing drawn) when the asset is not registered.
class Loading : public LoadingScreenBase {
  public:
    static constexpr const char* kAsset = "Loading/GUI_Loading";

    float loadProgress = 0;
    float showLoadProgress = 0;

    static Loading* Instance();
    // Never creates the instance.
    static bool IsOpen();
    static void Show();
    // 0 restarts the progress; another value counts only above the last one. 100 or more
    // hides the screen, a lower value opens it when closed.
    static void SetProgress(float percent, const std::string& descText);
    static void Hide();

    // The instance's last accepted progress and description key (0 and empty without one).
    static float progress();
    static std::string textKey();

    void awake() override;
    void onDestroy() override;
    void update() override;

    static void resetForTesting();

  private:
    void show();
    std::string descKey_;
};

// The overlay of the portraits' rendering. Created from "LoadingPhotocall/
// GUI_Loading_Photocall", or bare without the asset.
class LoadingPhotocall : public LoadingScreenBase {
  public:
    static constexpr const char* kAsset = "LoadingPhotocall/GUI_Loading_Photocall";
    static constexpr const char* kPlayersKey = "_ui_ceo_loading_photocall_players";

    static LoadingPhotocall* Instance();
    static bool IsOpen();
    static void Show();
    static void Hide();

    void OnPhotoFinished(core::PhotocallGamerFinishedEvent& e);

    void awake() override;
    void onDestroy() override;

    static void resetForTesting();

  private:
    void show();
    void stopListening();
    bool listening_ = false;
};

}  // namespace ui
