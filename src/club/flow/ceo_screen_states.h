#pragma once

// Flow states that show a screen: the camera holds still from entry to exit, and closing the
// screen leads to a follow-up screen or back to the hub.

#include <string>

#include "base/club/ceo_types.h"
#include "base/ui/gui_type.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_base.h"
#include "data/catalogs/mission_types.h"

namespace club {

// Any screen, with the screen to show when it closes.
class CEOState_ShowGenericGUI : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_ShowGenericGUI";
    CEOState_ShowGenericGUI() : CEOState_Base(true, 1) { CEOState_ShowGenericGUI::Reset(); }
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

    ui::GUIType guiType = ui::GUIType::NONE;
    ui::GUIType returnGuiType = ui::GUIType::NONE;
    // What it opens: the typed request, or the plain screen.
    core::HeldScreenRequest request;
    DB::CEOMissionTutorial CEOMissionTutorial = DB::CEOMissionTutorial::NONE;
};

// A screen about one house member; the HUD flag comes from each event.
class CEOState_ShowTMGUI : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_ShowTMGUI";
    CEOState_ShowTMGUI() : CEOState_Base(true, 1) { CEOState_ShowTMGUI::Reset(); }
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

    ui::GUIType guiType = ui::GUIType::NONE;
    int gamerID = -1;
    ui::GUIType returnGuiType = ui::GUIType::NONE;
};

// The staff hiring screen.
class CEOState_ShowHireStaffGUI : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_ShowHireStaffGUI";
    CEOState_ShowHireStaffGUI() : CEOState_Base(false, 1) { CEOState_ShowHireStaffGUI::Reset(); }
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

    CEOStaffType staffType = CEOStaffType::None;
    // The marketing hire mission was in progress when the screen opened.
    bool missionHireMkt = false;
};

// A queued club alert; its answer runs the alert's callback and goes back to the hub.
class CEOState_ShowAlert : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_ShowAlert";
    CEOState_ShowAlert() : CEOState_Base(true, 1) { CEOState_ShowAlert::Reset(); }
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr&) override {}
    void OnExit() override;
    void OnAlertResponse(bool ok);

    CEOShowAlertEventPtr alertEvent;

  private:
    // Counts the alerts shown, so an answer to one already left is told apart.
    int shownAlert_ = 0;
    bool alertOpen_ = false;
};

// Talking to a character.
class CEOState_Prompter : public CEOState_Base {
  public:
    static inline const std::string Name = "CEOPrompter";
    CEOState_Prompter() : CEOState_Base(false, 10) { CEOState_Prompter::Reset(); }
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;
};

}  // namespace club
