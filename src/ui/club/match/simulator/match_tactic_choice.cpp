/*
 * Runs the tactic choice before a round. Init rebuilds the cards and preselects a tactic,
 * SelectTactic refreshes the details for each choice, and onContinue hands the last choice to the
 * match screen. The tactics and their cards are parallel lists, matched by index.
 */
#include "ui/club/match/simulator/match_tactic_choice.h"

#include "core/localization/locale_manager.h"
#include "data/catalogs/tactic_catalogs.h"
#include "data/catalogs/tactics.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "match/match_ports.h"
#include "ui/club/match/match_tactics.h"
#include "ui/club/match/simulator/match_simulator.h"
#include "ui/framework/small_components.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/tactic_box.h"

namespace ui {

using Panel = UICEOMatchSimulatorChooseTacticPanel;

// Can be called again on the same panel: old listeners are removed first, or one click would
// continue several times. The callbacks hold a checked reference, since they may outlive the
// panel.
void Panel::Init(UICEOMatchSimulator* _uiParent) {
    uiParent = engine::Ref<UICEOMatchSimulator>(_uiParent);
    engine::Ref<Panel> self(this);
    if (continueButton) {
        continueButton->onClick.removeAllListeners();
        continueButton->onClick.addListener([self] {
            if (self) self->onContinue();
        });
    }
    tactics = tacticsById();
    maxTactics = unlockedTactics(static_cast<int>(tactics.size()));
    // A fresh set of cards each time the panel opens.
    for (const auto& card : boxList)
        if (card) engine::destroy(&card->gameObject());
    // Emptied before refilling, so that card i again stands for tactic i.
    boxList.clear();
    fillTacticCards(tacticCard, parentTacticsTrans, tactics, maxTactics, boxList,
                    [self](UICEOCommonTacticBox& box, DB::CCeo_Tactics_QorPtr tactic) {
                        if (self) self->SelectTactic(&box, tactic);
                    });
    // The preselection goes through SelectTactic like a click, so the details are filled at once.
    // A tactic without a card is still selected, with a null card.
    DB::CCeo_Tactics_QorPtr current = savedOrFirstTactic(tactics);
    for (size_t i = 0; i < tactics.size(); ++i)
        if (tactics[i] == current)
            SelectTactic(i < boxList.size() ? boxList[i].get() : nullptr, current);
    if (!current && !tactics.empty()) SelectTactic(nullptr, tactics.front());

    auto rival = DB::DAO::Ceo_Tactics_Qor->getByid(
        base::port<match::MatchPreparationPort>().rivalTacticId());
    if (rivalTacticBox && rival) rivalTacticBox->InitAsPreview(rival, nullptr);
    setShown(rivalTacticLocked, !base::port<match::MatchClubPort>().canSeeRivalTactic());
}

// The choice is written to the club's data immediately, not on Continue. A null card skips only
// the skill boxes.
void Panel::SelectTactic(UICEOCommonTacticBox* card, const DB::CCeo_Tactics_QorPtr& _tactic) {
    if (!_tactic) return;
    selectedTactic = _tactic;
    if (auto club = clubTeamData()) club->tacticId = _tactic->id;
    if (card) {
        const int skills[] = {_tactic->tactic_1_id, _tactic->tactic_2_id};
        for (size_t i = 0; i < card->tacticSkillBoxes.size() && i < 2; ++i)
            if (auto skill = DB::DAO::Ceo_List_Tacticals_Skills->getByid(skills[i]))
                if (card->tacticSkillBoxes[i]) card->tacticSkillBoxes[i]->Init(*skill, true);
    }
    if (priorityDescriptionText)
        priorityDescriptionText->setText(
            core::LocaleManager::getLiteral(_tactic->tactic_type_locale.str() + "_desc"));
    const int priorities[] = {_tactic->priority_01, _tactic->priority_02, _tactic->priority_03,
                              _tactic->priority_04};
    engine::Ref<Panel> self(this);
    // Ranks count from 1 while the boxes count from 0: box 2 shows priority_03 with rank 3.
    for (size_t i = 0; i < priorityboxes.size() && i < 4; ++i)
        if (priorityboxes[i])
            priorityboxes[i]->Init(DB::DAO::Ceo_List_Tactic_Priorities->getByid(priorities[i]),
                                   static_cast<int>(i) + 1,
                                   [self](const DB::CCeo_List_Tactic_PrioritiesPtr& priority) {
                                       if (self) self->OnPriorityHover(priority);
                                   });
    showTacticStats(*_tactic, statsBarBoxes);
    // Goes through every card, so the previous card loses its mark as the new one gains it.
    for (size_t i = 0; i < boxList.size() && i < tactics.size(); ++i)
        if (boxList[i] && boxList[i]->selectedImage)
            boxList[i]->selectedImage->gameObject().setActive(tactics[i] == _tactic);
}

// The panel does not hide itself here; what follows is up to the match screen.
void Panel::onContinue() {
    if (uiParent) uiParent->onTacticSelected(selectedTactic);
}

}  // namespace ui
