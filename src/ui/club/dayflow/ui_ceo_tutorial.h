#pragma once

#include <string>
#include <vector>

#include "data/catalogs/mission_types.h"
#include "data/hub/table_fwd.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
}
namespace input {
class InputDeviceChangedEvent;
}

namespace ui {

// The tutorial popup (CEO_TUTORIAL): pages of title and text in a panel, or only a next button
// while the driver's tips point at the interface.
class UICEOTutorial : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Image> tutorialImage;
    engine::Ref<engine::ui::Text> titleText, descriptionText;
    engine::Ref<engine::ui::Button> nextButton, nextButtonForTips;
    engine::Ref<engine::GameObject> contentGO;
    DB::CEOMissionTutorial tutorial = DB::CEOMissionTutorial::NONE;
    bool hasToStopTask = false;
    int tipsAmount = 0;
    DB::CCeo_List_MissionsPtr currentMission;

    void Init(DB::CEOMissionTutorial _tutorial, bool _hasToStopTask);
    void onNextButton();
    void showData();
    void GetFocus();
    void FocusOut();
    void SetActiveContentPopup(bool active);
    void FillData() override {}
    void ShowData() override {}
    // Back (Escape) turns the page as the next button does, so it never closes what lies
    // beneath while the tutorial holds the screen.
    void CloseScreen() override;
    using UIScreenBase::CloseScreen;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void bindNextButtons();
    void clearNextButtons();
    // The next button on show takes the focus, so Return and the pad's accept press it.
    void focusNextButton();
};

// The dark layer behind the tips (CEO_TUTORIAL_BLACK).
class UICEOTutorialBlack : public UIScreenBase {
  public:
    // Below the popup and the tips' anchors, which share its layer at orders 1 and up.
    UICEOTutorialBlack() { orderInLayer = 0; }
    void FillData() override {}
    void ShowData() override {}
    void onEnable() override;
    void onDisable() override;
};

// A tip next to the element it explains; a 3D tip swings the camera to its room.
class UICEOTutorialObject : public engine::Component {
  public:
    enum class TaskType {
        RELAX = 0,
        SCOUTING = 1,
        TRAINING = 2,
        HYPE = 3,
        INITIATIVE = 4,
        MODD_DISCUSION = 5
    };

    engine::Ref<engine::ui::Text> description;
    bool is3D = false;
    TaskType selectedType = TaskType::RELAX;
    bool hasToDisableBlackTutorial = false;
    std::string _lastTip;

    void Init(const std::string& tip);
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);
    void LocateAnchor();
    void awake() override;
    void onDestroy() override;

  private:
    void showText();
};

}  // namespace ui
