#pragma once

// The screens' side of the club story's tutorial port: the screen manager opens, closes and
// answers for screens; the tutorial screen and its tip objects are not in this build.

#include "club/story_ports.h"

class TutorialScreens : public club::TutorialScreenPort {
  public:
    bool IsScreenOpen(GUIType guiType) override;
    void ShowGUI(GUIType guiType) override;
    void DisableGUI(GUIType guiType) override;
    void InitTutorialScreen(CEOMissionTutorial tutorial, bool hasToStopTask) override;
    void InitTipObject(engine::GameObject& tip, const std::string& locale) override;
};
