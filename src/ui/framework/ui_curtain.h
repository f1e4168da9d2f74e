#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace ui {

// The full-screen transition curtain: one live instance, kept across scenes, that counts the
// open requests so that nested users each show and hide it.
class UICurtain : public engine::Component {
  public:
    using OnCourtainClosed = std::function<void()>;

    static constexpr const char* kAsset = "Curtain/GUI_Curtain";
    static constexpr const char* kClosedState = "anim@cortina_closed";
    static constexpr const char* kClosingState = "anim@cortina_closing";
    static constexpr const char* kOpeningState = "anim@cortina_opening";
    static constexpr const char* kOpenState = "anim@cortina_open";
    // Seconds of game time between the hide trigger and the curtain counting as hidden.
    static constexpr float kHideSeconds = 1;
    // Seconds after which a Show with a callback calls it even when the curtain never closed.
    static constexpr float kCloseWaitSeconds = 3;

    engine::Ref<engine::ui::Animator> myAnimator;
    engine::Ref<engine::ui::Canvas> canvas;
    // Asset: the full-screen cover whose opacity follows the animator's state.
    engine::Ref<engine::ui::Image> cover;

    static void CreateInstance();
    static void Show();
    static void Show(OnCourtainClosed callback);
    // Matches one request; the curtain hides when none is left. A Hide while the curtain is not
    // showing changes nothing.
    static void Hide();
    static void ShowAuto();
    static bool IsOpen();

    static UICurtain* instance();
    int OpenRequests() const { return openRequests_; }
    bool isShown() const { return isShown_; }

    void awake() override;
    void onDestroy() override;
    void update() override;

    static void resetForTesting();

  private:
    engine::Routine showAndWait(OnCourtainClosed callback);
    engine::Routine hideLater();

    bool isShown_ = false;
    int openRequests_ = 0;
    bool hiding_ = false;
    // Each hide, and each Show that interrupts one, starts a new generation; only the hide of
    // the current generation may end the showing.
    int hideGeneration_ = 0;
};

}  // namespace ui
