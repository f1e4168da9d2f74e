#pragma once

// What the club story needs of neighbours that are not built yet: the house structures, the
// manager's flow events and the tutorial screens.

#include <memory>
#include <string>

#include "base/club/ceo_types.h"
#include "base/ui/gui_type.h"
#include "club/club_story_port.h"
#include "data/catalogs/mission_types.h"

namespace engine {
class GameObject;
}

namespace club {

class StoryClubPort {
  public:
    virtual ~StoryClubPort() = default;
    // Breaks the house structure of that team task (a task row's id).
    virtual void breakStructure(const std::string& teamTask) = 0;
    // The manager's flow receives CEOShowGenericGUIEvent.
    virtual void showGenericGUI(GUIType guiType, GUIType returnGuiType, int extraId) = 0;
};

class NotBuiltStoryClubPort : public StoryClubPort {
  public:
    void breakStructure(const std::string& teamTask) override;
    void showGenericGUI(GUIType guiType, GUIType returnGuiType, int extraId) override;
};

// The screen manager and the tutorial's screens.
class TutorialScreenPort {
  public:
    virtual ~TutorialScreenPort() = default;
    virtual bool IsScreenOpen(GUIType guiType) = 0;
    virtual void ShowGUI(GUIType guiType) = 0;
    virtual void DisableGUI(GUIType guiType) = 0;
    // UICEOTutorial.Init on the open tutorial screen.
    virtual void InitTutorialScreen(CEOMissionTutorial tutorial, bool hasToStopTask) = 0;
    // UICEOTutorialObject.Init on a tip object made from its template.
    virtual void InitTipObject(engine::GameObject& tip, const std::string& locale) = 0;
};

class NotBuiltTutorialScreenPort : public TutorialScreenPort {
  public:
    bool IsScreenOpen(GUIType guiType) override;
    void ShowGUI(GUIType guiType) override;
    void DisableGUI(GUIType guiType) override;
    void InitTutorialScreen(CEOMissionTutorial tutorial, bool hasToStopTask) override;
    void InitTipObject(engine::GameObject& tip, const std::string& locale) override;
};

// The story as the club team reaches it: mission state, actions and task blocks on the bus.
class StoryMissionsForTeam : public ClubStoryPort {
  public:
    // False without a club mode's story or for a name that is no mission.
    bool isInProgress(std::string_view mission) override;
    // An objective name that is no objective is logged and dropped.
    void historyAction(std::string_view objective, float amount, bool increment,
                       bool advanceTutorial) override;
    void blockTasks(CEOTimerTask task) override;
};

// The installed ports, or the NotBuilt ones; never none. None puts NotBuilt back.
StoryClubPort& storyClubPort();
void installStoryClubPort(std::shared_ptr<StoryClubPort> port);
TutorialScreenPort& tutorialScreenPort();
void installTutorialScreenPort(std::shared_ptr<TutorialScreenPort> port);

}  // namespace club
