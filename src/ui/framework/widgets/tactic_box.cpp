/*
 * Fills a tactic's card in one of four uses: training choice, preview with a caller's callback,
 * one gamer's mastery, or the result of a training. Each use stores the tactic before filling,
 * because the fill helpers and the click handlers read it from the member. A null tactic leaves
 * the card as it was. Clicks go to the training screen's port in the first use and to the stored
 * callback in the second.
 */
#include "ui/framework/widgets/tactic_box.h"

#include "core/localization/locale_manager.h"
#include "data/catalogs/tactic_catalogs.h"
#include "data/catalogs/tactics.h"
#include "data/hub/dao.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/small_components.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/team_training_port.h"
#include "ui/framework/widgets/widget_sprites.h"

namespace ui {

using DB::CCeo_Tactics_QorDAO;

// Needs `tactic` to be set, as it is read without a check.
void UICEOCommonTacticBox::fillName() {
    std::string type = core::LocaleManager::getLiteral(tactic->tactic_type_locale.str());
    if (nameText) nameText->setText(type);
    if (typeText) typeText->setText(type);
}

void UICEOCommonTacticBox::fillSkills() {
    // The order counts: the first id goes to the first image and box, the second to the second. A
    // layout with fewer places shows fewer skills.
    const int skillIds[] = {tactic->tactic_1_id, tactic->tactic_2_id};
    for (size_t i = 0; i < priorityImages.size() && i < std::size(skillIds); ++i)
        if (engine::ui::Image* image = priorityImages[i].get())
            image->sprite = ui::namedSprite(
                DB::CCeo_List_Tacticals_SkillsDAO::GetTacticalSkillSprite(skillIds[i]).path);
    for (size_t i = 0; i < tacticSkillBoxes.size() && i < std::size(skillIds); ++i) {
        UICEOCommonTacticSkillBox* box = tacticSkillBoxes[i].get();
        DB::CCeo_List_Tacticals_SkillsPtr skill =
            DB::DAO::Ceo_List_Tacticals_Skills->getByid(skillIds[i]);
        // A skill id without a catalog row leaves its box as it was.
        if (box && skill) box->Init(*skill, true);
    }
}

void UICEOCommonTacticBox::Init(const DB::CCeo_Tactics_QorPtr& shownTactic,
                                engine::Component* teamTraining) {
    if (!shownTactic) return;
    tactic = shownTactic;
    setShown(selectedImage.get(), false);
    uiTeamTraining = engine::Ref<engine::Component>(teamTraining);
    // Drops the callback that an earlier preview use may have left.
    OnTacticButtonSelected = nullptr;
    if (engine::ui::Button* button = tacticButton.get()) {
        button->setInteractable(true);
        // Without this, a second Init would make one click select the tactic twice.
        button->onClick.removeAllListeners();
        button->onClick.addListener([self = engine::Ref<UICEOCommonTacticBox>(this)] {
            if (!self || !self->uiTeamTraining || !self->tactic) return;
            // The mark is set after the call, so it holds even if the screen clears this box
            // through setNotSelected while selecting.
            base::port<TeamTrainingScreenPort>().selectTactic(*self->uiTeamTraining, *self->tactic);
            setShown(self->selectedImage.get(), true);
        });
    }
    fillName();
    fillSkills();
    setShown(levelUpText.get(), false);
    if (teamWorkSlider) teamWorkSlider->setInteractable(false);
    if (progressSlider) progressSlider->setInteractable(false);
}

// The current level is read back from teamWorkSlider, which Init does not fill, so it must hold
// the level before this call. At 3 with a level-up due the bar shows 4 of 5; otherwise it shows 0.
void UICEOCommonTacticBox::SetFutureLevel() {
    if (!levelUpSlider || !tactic) return;
    float next = CCeo_Tactics_QorDAO::tacticWillLevelUpInNextTrain(*tactic) && teamWorkSlider
                     ? teamWorkSlider->value() + 1
                     : 0;
    setSliderMaximum(levelUpSlider.get(), kMaxLevel, next);
}

void UICEOCommonTacticBox::setNotSelected() {
    setShown(selectedImage.get(), false);
}

void UICEOCommonTacticBox::InitAsPreview(const DB::CCeo_Tactics_QorPtr& shownTactic,
                                         OnTacticSelected onSelected, const std::vector<int>&) {
    if (!shownTactic) return;
    tactic = shownTactic;
    fillName();
    fillSkills();
    setShown(levelUpText.get(), false);
    setShown(teamWorkSlider.get(), false);
    setShown(progressSlider.get(), false);
    OnTacticButtonSelected = std::move(onSelected);
    if (engine::ui::Button* button = tacticButton.get()) {
        button->onClick.removeAllListeners();
        if (OnTacticButtonSelected)
            button->onClick.addListener([self = engine::Ref<UICEOCommonTacticBox>(this)] {
                // Calling an empty std::function throws, so the member is tested again at the time
                // of the click.
                if (self && self->OnTacticButtonSelected) self->OnTacticButtonSelected(*self);
            });
    }
}

void UICEOCommonTacticBox::InitAsIndividualPreview(const DB::CCeo_Tactics_QorPtr& shownTactic,
                                                   int gamerId) {
    if (!shownTactic) return;
    tactic = shownTactic;
    if (nameText)
        nameText->setText(core::LocaleManager::getLiteral(tactic->tactic_type_locale.str()));
    auto mastery = DB::CCeo_Gamer_Tactic_DomainDAO::getOrCreateTacticDomain(tactic->id, gamerId);
    // Without a mastery row the domain counts as 0.
    float domain = mastery ? mastery->domain : 0;
    int level = DB::CCeo_Gamer_Tactic_DomainDAO::calculateDomainLevel(domain);
    setSliderMaximum(teamWorkSlider.get(), kMaxLevel, static_cast<float>(level));
    // The same fraction feeds two bars: 0.25 shows as 25 of 100 here and as 0.25 of 1 on
    // progressSlider.
    setSliderMaximum(expSlider.get(), kExpScale,
                     kExpScale * DB::CCeo_Gamer_Tactic_DomainDAO::calculePercentageBar(domain));
    fillSkills();
    setShown(levelUpText.get(), false);
    // The gamer's own fraction of his next level: the club's average says nothing of him.
    setSliderMaximum(progressSlider.get(), 1,
                     DB::CCeo_Gamer_Tactic_DomainDAO::calculePercentageBar(domain));
}

void UICEOCommonTacticBox::InitAsResult(const DB::CCeo_Tactics_QorPtr& shownTactic, bool levelUp) {
    if (!shownTactic) return;
    tactic = shownTactic;
    setShown(selectedImage.get(), false);
    // A click handler left by Init stops at its check once this reference is empty.
    uiTeamTraining = {};
    if (tacticButton) tacticButton->setInteractable(false);
    fillName();
    int average = CCeo_Tactics_QorDAO::getMyTeamAvgDomain(*tactic);
    setSliderMaximum(teamWorkSlider.get(), kMaxLevel, static_cast<float>(average));
    fillSkills();
    setShown(levelUpText.get(), levelUp);
    if (levelUpSlider) {
        // The average already includes the new level. With average 3, a level-up shows 3 on
        // levelUpSlider over 2 on teamWorkSlider; without one, teamWorkSlider keeps 3 and
        // levelUpSlider shows 0.
        if (levelUp) {
            setSliderMaximum(levelUpSlider.get(), kMaxLevel, static_cast<float>(average));
            setSliderMaximum(teamWorkSlider.get(), kMaxLevel, static_cast<float>(average - 1));
        } else {
            setSliderMaximum(levelUpSlider.get(), kMaxLevel, 0);
        }
    }
    // Only the part beyond the whole level is shown: 3.4 against 3 fills the bar to 0.4.
    setSliderMaximum(
        progressSlider.get(), 1,
        CCeo_Tactics_QorDAO::getMyTeamAvgDomainFloat(*tactic) - static_cast<float>(average));
}

}  // namespace ui
