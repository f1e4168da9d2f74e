#pragma once

// The tactics chooser embedded in the match screens: every tactic as a card (the first few
// unlocked by the coach), both sides' tactic, recommended heroes and lane chances, and the
// chosen tactic's skills and five team stats. Also its stat bar and priority box, which the live
// match's tactic-choice panel shares.

#include <functional>
#include <memory>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/ui/widget_template.h"

namespace DB {
class CCeo_Team_Data;
}

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerHeroChance;
class UICEOCommonHeroBox;
class UICEOCommonTacticBox;

// The club's own team row (its saved tactic); none without one.
std::shared_ptr<DB::CCeo_Team_Data> clubTeamData();
// Every tactic, by id.
std::vector<DB::CCeo_Tactics_QorPtr> tacticsById();
// Four, and one more per 20 points of the coach's quality, at most `tacticCount`.
int unlockedTactics(int tacticCount);
// The club's saved tactic, or the first one when none is saved.
DB::CCeo_Tactics_QorPtr savedOrFirstTactic(const std::vector<DB::CCeo_Tactics_QorPtr>& tactics);
// One card per tactic under `parent`, the first `unlocked` ones clickable; `onSelect` gets the
// clicked card and its tactic. The cards made are appended to `cards`.
void fillTacticCards(
    const engine::ui::WidgetTemplate& prefab, const engine::Ref<engine::GameObject>& parent,
    const std::vector<DB::CCeo_Tactics_QorPtr>& tactics, int unlocked,
    std::vector<engine::Ref<UICEOCommonTacticBox>>& cards,
    const std::function<void(UICEOCommonTacticBox&, DB::CCeo_Tactics_QorPtr)>& onSelect);

class UICEOTactics_StatsBar : public engine::Component {
  public:
    engine::Ref<engine::ui::Slider> valueSlider;
    engine::Ref<engine::ui::Text> valueText;

    void Init(float val, float max);
};

class UICEOTactics_PriorityBox : public engine::Component {
  public:
    using Hover = std::function<void(const DB::CCeo_List_Tactic_PrioritiesPtr&)>;
    engine::Ref<engine::ui::Image> priorityImages;
    engine::Ref<engine::ui::Text> priorityNamesText;
    engine::Ref<engine::ui::Text> priorityNumberText;

    DB::CCeo_List_Tactic_PrioritiesPtr priority;
    int number = 0;
    Hover OnPriorityHover;

    void Init(DB::CCeo_List_Tactic_PrioritiesPtr _priority, int _number, Hover hover);
    void OnPointerEnter();
};

// Shows the tactic's five stats on the bars (initiative, then hero and core attack and defence).
void showTacticStats(const DB::CCeo_Tactics_Qor& tactic,
                     const std::vector<engine::Ref<UICEOTactics_StatsBar>>& bars);

class UICEOTactics : public engine::Component {
  public:
    using Callback = std::function<void(DB::CCeo_Tactics_QorPtr)>;

    engine::Ref<engine::ui::Text> myteamName;
    engine::Ref<engine::ui::Text> rivalteamName;
    engine::Ref<engine::GameObject> rivalTacticVisible;
    engine::Ref<engine::GameObject> rivalTacticNotScouted;
    engine::Ref<engine::GameObject> parentTacticsTrans;
    // The card each tactic gets a copy of.
    engine::ui::WidgetTemplate tacticCard;
    engine::Ref<UICEOCommonTacticBox> rivalTacticBox;
    engine::Ref<engine::ui::Text> playerTacticNameText;
    engine::Ref<engine::ui::Text> rivalTacticNameText;
    engine::Ref<engine::ui::Text> playerTacticTypeText;
    engine::Ref<engine::ui::Text> rivalTacticTypeText;
    engine::Ref<engine::ui::Text> myTacticSkill1Text;
    engine::Ref<engine::ui::Text> myTacticSkill2Text;
    engine::Ref<engine::ui::Text> rivalTacticSkill1Text;
    engine::Ref<engine::ui::Text> rivalTacticSkill2Text;
    std::vector<engine::Ref<UICEOCommonHeroBox>> myHeroBoxes;
    std::vector<engine::Ref<UICEOCommonHeroBox>> rivalHeroBoxes;
    std::vector<engine::Ref<UICEOCommonGamerHeroChance>> myHeroChanceBoxes;
    std::vector<engine::Ref<UICEOCommonGamerHeroChance>> rivalHeroChanceBoxes;
    engine::Ref<engine::ui::Button> acceptButton;  // may be absent

    std::vector<engine::Ref<UICEOTactics_StatsBar>> statsBarBoxes;
    std::vector<DB::CCeo_Tactics_QorPtr> tactics;
    int maxTactics = 4;
    DB::CCeo_Tactics_QorPtr selectedTactic;
    std::vector<engine::Ref<UICEOCommonTacticBox>> boxList;
    Callback callback;
    bool isInitialized = false;

    void FillData();
    void SelectTactic(UICEOCommonTacticBox* card, const DB::CCeo_Tactics_QorPtr& tactic);
    void SetCallback(Callback _callback) { callback = std::move(_callback); }
    void Show();
    void Hide();

  private:
    void fillRival();
    void fillHeroes();
};

}  // namespace ui
