#pragma once

// The live match's tactic-choice panel: every tactic as a card, the rival's tactic, and the
// chosen tactic's priorities and five team stats; continue plays on with the chosen tactic.

#include <functional>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/ui/widget_template.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCommonTacticBox;
class UICEOMatchSimulator;
class UICEOTactics_PriorityBox;
class UICEOTactics_StatsBar;

class UICEOMatchSimulatorChooseTacticPanel : public engine::Component {
  public:
    engine::Ref<engine::GameObject> parentTacticsTrans;
    // The card each tactic gets a copy of.
    engine::ui::WidgetTemplate tacticCard;
    engine::Ref<UICEOCommonTacticBox> rivalTacticBox;
    engine::Ref<engine::GameObject> rivalTacticLocked;
    std::vector<engine::Ref<UICEOTactics_PriorityBox>> priorityboxes;
    engine::Ref<engine::ui::Text> priorityDescriptionText;
    std::vector<engine::Ref<UICEOTactics_StatsBar>> statsBarBoxes;
    engine::Ref<engine::ui::Button> continueButton;

    std::vector<DB::CCeo_Tactics_QorPtr> tactics;
    int maxTactics = 4;
    DB::CCeo_Tactics_QorPtr selectedTactic;
    std::vector<engine::Ref<UICEOCommonTacticBox>> boxList;
    engine::Ref<UICEOMatchSimulator> uiParent;
    std::function<void(DB::CCeo_Tactics_QorPtr)> callback;

    void Init(UICEOMatchSimulator* _uiParent);
    void SelectTactic(UICEOCommonTacticBox* card, const DB::CCeo_Tactics_QorPtr& _tactic);
    // Kept; nothing calls it.
    void SetCallback(std::function<void(DB::CCeo_Tactics_QorPtr)> _callback) {
        callback = std::move(_callback);
    }
    void onContinue();
    void OnPriorityHover(const DB::CCeo_List_Tactic_PrioritiesPtr&) {}
};

}  // namespace ui
