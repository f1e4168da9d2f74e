#pragma once

// The tutorial in progress: a panel, then one tip after another placed on tagged objects of the
// screen or the house. One tutorial at a time, so all state is class-wide; one asked for while
// another shows waits for it to finish.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogs/mission_types.h"
#include "data/hub/table_fwd.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"

namespace club {

class CEOTutorialManager : public engine::Component {
  public:
    static constexpr const char* kTipTag = "TUTORIAL_OBJECT";
    static constexpr const char* kCompletedKeyPrefix = "ceo_tutorial_last_step_completed__";

    // The scene's tutorial manager, made on first use.
    static CEOTutorialManager* Instance();

    // Starts the tutorial, or lets it wait while another one is in progress.
    static void Init(DB::CEOMissionTutorial tutorial, bool hasTutorialPanel);
    // The tutorial is not recorded as done.
    static bool hasToShowTutorial(DB::CEOMissionTutorial tutorial);
    static void setTutorialData(DB::CEOMissionTutorial tutorial);
    static void nextStep();
    static bool hasMoreSteps();
    static int getAmountOfSteps(DB::CEOMissionTutorial tutorial);
    // The panel texts of the coming step.
    static std::string getTutorialTitle(DB::CEOMissionTutorial tutorial);
    static std::string getTutorialDescription(DB::CEOMissionTutorial tutorial);
    static void finishTutorial();
    // The tutorial's popup was closed by another screen before its end: the tutorial waits to be
    // shown again from its first step, and the missions count meanwhile.
    static void setAside();
    // Starts a tutorial that waits, when none is in progress; true when one started.
    static bool resumeWaiting();
    // Records the tutorial as done; no tutorial is in progress afterwards.
    static void completeTutorial(DB::CEOMissionTutorial tutorial);
    // Completes an auto-complete mission.
    static void tutorialEnded(const DB::CCeo_List_MissionsPtr& mission);
    // Destroys every tip object.
    static void clearTutorialObjects();
    static void clearTutorialData();
    static std::shared_ptr<engine::TemplateAsset> getSpawnableTutorialObject(
        const std::string& name);
    // Gives the tips' anchors their clicks back and their canvases their own sorting.
    static void restoreTipsLayerOrder();
    // The blocks the tutorial's tips unlock in order; NONE alone for a tutorial without tips.
    static std::vector<DB::CEOHistoryBlock> getTutorialBlocks(DB::CEOMissionTutorial tutorial);

    static std::string completedKey(DB::CEOMissionTutorial tutorial);
    // Back to no tutorial in progress.
    static void resetForTesting();

    static inline DB::CEOMissionTutorial currentTutorial = DB::CEOMissionTutorial::NONE;
    static inline int stepCounter = 0;
    static inline std::vector<DB::CCeo_List_Tutorial_TipsPtr> tipsList;
    static inline bool tutorialHasTips = false;
    static inline int tipsAmount = 0;
    static inline bool hasToStopTask = false;
    static inline bool currentHasPanel = true;
    static inline DB::CCeo_List_MissionsPtr currentMission;

    struct WaitingTutorial {
        DB::CEOMissionTutorial tutorial;
        bool hasTutorialPanel;
    };
    // Tutorials asked for while another was in progress, in the order asked; each starts when
    // the one before it finishes.
    static inline std::deque<WaitingTutorial> waitingTutorials;

  private:
    static void showTip(const DB::CCeo_List_Tutorial_Tips& tip);
    static void endTutorial();
    static void startWaitingTutorial();
};

}  // namespace club
