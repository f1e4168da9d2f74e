#pragma once

// What the club story needs of its neighbours: the house structures and the manager's flow
// events (the flow's, story_club_port.h), and the tutorial's tip objects.

#include <string>

#include "base/club/ceo_types.h"
#include "base/ports/port_slot.h"
#include "base/ui/gui_type_fwd.h"
#include "data/ports/club_story_port.h"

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
    virtual void showGenericGUI(ui::GUIType guiType, ui::GUIType returnGuiType) = 0;
};

// The tutorial's tip objects (its screens are the screen service's); the screen layer's.
class TutorialTipPort {
  public:
    virtual ~TutorialTipPort() = default;
    // UICEOTutorialObject.Init on a tip object made from its template.
    virtual void InitTipObject(engine::GameObject& tip, const std::string& locale) = 0;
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

}  // namespace club

namespace club {
// The installed ports.
inline StoryClubPort& storyClubPort() {
    return base::port<StoryClubPort>();
}
inline TutorialTipPort& tutorialTipPort() {
    return base::port<TutorialTipPort>();
}
}  // namespace club
