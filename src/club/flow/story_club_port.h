#pragma once

// The club story's neighbours: the house structures it breaks and the manager's flow, which
// shows the screens the story asks for.

#include "club/story_ports.h"

namespace club {

class StoryClubFlow : public StoryClubPort {
  public:
    // Breaks the house structure of the team task; a task that does not exist is logged.
    void breakStructure(const std::string& teamTask) override;
    // The manager's controller receives CEOShowGenericGUIEvent; nothing without a controller.
    void showGenericGUI(ui::GUIType guiType, ui::GUIType returnGuiType) override;
};

}  // namespace club
