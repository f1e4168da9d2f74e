#pragma once

// The news page that opens a career: the new CEO's title, text and photo, the league's staircase
// with its shields shown one by one and the club's place, then Next into the club creation.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace ui {

class UICEOCommonNewsBox;

// The photo the house view's camera shot leaves for the news, in the persistent data folder.
inline constexpr const char* kCeoHiredPhotoName = "screen_presentacion_CEO.png";
std::string ceoHiredPhotoPath();

// The staircase, shields and marker revealed each time the screen is shown, and the timed Next.
class UICEOCEOHiredEffects : public engine::Component {
  public:
    static constexpr double kStairsDelay = 1.0;
    static constexpr double kShieldsDelay = 0.2;
    static constexpr double kShieldStep = 0.1;
    static constexpr double kPositionDelay = 0.3;
    static constexpr double kHideWait = 0.7;

    engine::Ref<engine::GameObject> buttonGo;
    engine::Ref<engine::GameObject> leagueStairs;
    std::vector<engine::Ref<engine::GameObject>> leagueShields;
    engine::Ref<engine::GameObject> yourPosition;

    void onEnable() override;
    void OnNextButton();
    // "Hide", 0.7 s, the photo deleted, the flow's next step; once per screen.
    void DelayOnNextButton();
    bool nextSent() const { return nextStarted_; }

  private:
    engine::Routine Animation();
    engine::Routine NextRoutine();
    bool nextStarted_ = false;
};

class UICEOCEOHired : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<UICEOCommonNewsBox> newsBox;

    void FillData() override;
    void ShowData() override {}
    void OnNextButton();
};

}  // namespace ui
