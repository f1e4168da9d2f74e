/*
 * Runs the bonus point rows. The parent reads the cap per attribute from the balance table and
 * hands it to its rows, and a row then keeps its own count through its two buttons. A row must be
 * initialised before use: its cap starts at 0, and at that cap an add does nothing.
 */
#include "ui/club/match/info/info_match_points.h"

#include "core/localization/locale_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "match/ceo_game_info.h"
#include "match/match_tables.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

using Row = UICEOInfoMatchAssignPointsCategory;
using Points = UICEOInfoMatchAssignPoints;

void Row::Init(int _maxLevel, Points* _uiParent, MatchBonusPointCategory _category) {
    // The old listeners are removed first, so that a second Init does not make one click count
    // twice.
    engine::Ref<Row> self(this);
    if (lessButton) {
        lessButton->onClick.removeAllListeners();
        lessButton->onClick.addListener([self] {
            if (self) self->onLess();
        });
    }
    if (addButton) {
        addButton->onClick.removeAllListeners();
        addButton->onClick.addListener([self] {
            if (self) self->onAdd();
        });
    }
    maxLevel = _maxLevel;
    uiParent = _uiParent;
    category = _category;
    if (icon) {
        const auto& icons = match::CEOGameInfo::PriorityIcons();
        // The category's number is the key of the icon table; with no entry the picture stays as
        // it was.
        auto it = icons.find(static_cast<int>(category));
        if (it != icons.end()) icon->sprite = namedSprite(it->second.path);
    }
    writeTexts();
    if (lessButton) lessButton->setInteractable(false);
}

void Row::writeTexts() {
    if (levelText)
        levelText->setText(std::to_string(currentLevel) + "/" + std::to_string(maxLevel));
    if (bonusText) bonusText->setText("+" + std::to_string(currentLevel) + "%");
}

// With a cap of 3, the step from 0 to 1 enables the less button, and the step from 2 to 3 shows
// "3/3" and "+3%" and disables the add button.
void Row::onAdd() {
    if (currentLevel >= maxLevel) return;
    ++currentLevel;
    writeTexts();
    if (currentLevel == 1 && lessButton) lessButton->setInteractable(true);
    if (currentLevel >= maxLevel && addButton) addButton->setInteractable(false);
}

void Row::onLess() {
    if (currentLevel <= 0) return;
    --currentLevel;
    writeTexts();
    if (currentLevel == 0 && lessButton) lessButton->setInteractable(false);
    if (currentLevel < maxLevel && addButton) addButton->setInteractable(true);
}

void Row::setAddInteractable(bool interactable) {
    // A row at its cap stays disabled even when asked to enable.
    if (addButton) addButton->setInteractable(interactable && currentLevel < maxLevel);
}

void Points::Init() {
    bonusPoints = match::MatchBonusPoints{};
    if (remainingPointsText) remainingPointsText->setText(std::to_string(remainingPoints));
    maxLevel = static_cast<int>(
        match_tables::value(&DB::CCeo_GameBalance_MatchDAO::gb_Max_bonus_points_per_attribute));
    // Slot 0 becomes category 1 (Attack) and slot 4 category 5. An empty slot is skipped but still
    // uses up its number.
    for (size_t k = 0; k < categories.size(); ++k)
        if (categories[k])
            categories[k]->Init(maxLevel, this, static_cast<MatchBonusPointCategory>(k + 1));
    if (remainingPoints == 0)
        for (const auto& row : categories)
            if (row) row->setAddInteractable(false);
}

}  // namespace ui
