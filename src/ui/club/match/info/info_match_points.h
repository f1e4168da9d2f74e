/*
 * Declares the bonus point panel and its rows: the panel hands out the cap and a pointer to
 * itself, and a row holds its own count, buttons and texts.
 */
#pragma once

// Five bonus counters (attack, defence, nexus damage, nexus defence, initiative), each from 0 to
// the balance's most points per attribute. The counts stay on screen.

#include <vector>

#include "engine/core/object.h"
#include "match/match_records.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOInfoMatch;
class UICEOInfoMatchAssignPoints;

// The values start at 1 and serve twice: as keys of the icon table and as the row's slot plus one.
// Renumbering them changes both.
enum class MatchBonusPointCategory {
    Attack = 1,
    Defense = 2,
    NexusDamage = 3,
    NexusDefense = 4,
    Iniciative = 5
};

class UICEOInfoMatchAssignPointsCategory : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> bonusText;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Button> lessButton;
    engine::Ref<engine::ui::Button> addButton;

    int maxLevel = 0;
    // Kept from 0 to maxLevel by onAdd and onLess, which return early at the ends.
    int currentLevel = 0;
    // Plain pointer without ownership, null until Init sets it.
    UICEOInfoMatchAssignPoints* uiParent = nullptr;
    MatchBonusPointCategory category = MatchBonusPointCategory::Attack;

    void Init(int _maxLevel, UICEOInfoMatchAssignPoints* _uiParent,
              MatchBonusPointCategory _category);
    void setAddInteractable(bool interactable);
    void onAdd();
    void onLess();

  private:
    void writeTexts();
};

class UICEOInfoMatchAssignPoints : public engine::Component {
  public:
    // The order decides the category, so the rows must follow the enum.
    std::vector<engine::Ref<UICEOInfoMatchAssignPointsCategory>> categories;
    engine::Ref<engine::ui::Text> remainingPointsText;
    engine::Ref<UICEOInfoMatch> uiMatch;  // not used
    match::MatchBonusPoints bonusPoints;
    int remainingPoints = 0;
    int maxLevel = 0;

    void Init();
    int getRemainingPoints() const { return remainingPoints; }
    void onSkillUp(MatchBonusPointCategory) {}
    void onSkillDown(MatchBonusPointCategory) {}
};

}  // namespace ui
