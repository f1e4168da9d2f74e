/*
 * Lets the player set up a team training by choosing one tactic and a hero for each gamer of the
 * line-up. ShowData resets the choices and builds the gamer boxes and tactic cards. A box opens
 * the hero selection and reports the result to the screen's heroSelected, which keeps
 * heroesSelected in step with gamersBox and takes the hero away from any other box. Tactics arrive
 * through selectTactic. Both paths end in checkInteractableTrain, so heroes and tactic can be
 * chosen in either order.
 */
#include "ui/club/training/team_training.h"

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/localization/locale_manager.h"
#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/ceo_position.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "engine/ui/selectable.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/hero_boxes.h"
#include "ui/framework/widgets/tactic_box.h"
#include "ui/toolkit/scroll_list_rows.h"

namespace ui {

namespace {

constexpr int kLineUp = 5;

// Replaces the button's listeners instead of adding to them, so binding again on each show leaves
// one action per click. The owner is held through a Ref that is tested when the click comes.
template <class Owner>
void bindClick(const engine::Ref<engine::ui::Button>& button, Owner* owner,
               void (Owner::*action)()) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener([self = engine::Ref<Owner>(owner), action] {
        if (self) (self.get()->*action)();
    });
}

// Heroes are compared by id, so two objects for one hero match. Null matches nothing, not even
// null: two boxes without a hero don't count as sharing one.
bool sameHero(const DB::CCeo_List_HeroesPtr& a, const DB::CCeo_List_HeroesPtr& b) {
    return a && b && a->id == b->id;
}

}  // namespace

// ---------------------------------------------------------------- gamer box

void UICEOTeamTrainingGamerBox::InitGamer(const DB::CGamer_Data_CeoPtr& gamer,
                                          UICEOTeamTraining* screen) {
    gamerData = gamer;
    heroSelected = nullptr;
    uiTraining = engine::Ref<UICEOTeamTraining>(screen);
    if (gamerBox) gamerBox->Init(gamer);
    setShown(heroBox.get(), false);
    setShown(selectedHeroButton.get(), true);
    // Both buttons open the same selection: one serves the box while it is empty, the other lets a
    // chosen hero be replaced.
    bindClick(heroButton, this, &UICEOTeamTrainingGamerBox::onClickSelectHero);
    bindClick(selectedHeroButton, this, &UICEOTeamTrainingGamerBox::onClickSelectHero);
}

void UICEOTeamTrainingGamerBox::onClickSelectHero() {
    if (!gamerData) return;
    core::screens().open(core::HeroSelectRequest{
        gamerData, static_cast<DB::CEOPosition>(gamerData->current_position),
        [self = engine::Ref<UICEOTeamTrainingGamerBox>(this)](const DB::CCeo_List_HeroesPtr& hero) {
            // The choice comes back later through this callback, so the box is tested again before
            // it is used.
            if (self) self->onHeroChosen(hero);
        }});
}

void UICEOTeamTrainingGamerBox::onHeroChosen(const DB::CCeo_List_HeroesPtr& hero) {
    heroSelected = hero;
    refreshHeroStatus();
}

// Shows either the hero or the button that asks for one, then reports to the screen. A null hero
// is reported too, which clears the gamer's entry.
void UICEOTeamTrainingGamerBox::refreshHeroStatus() {
    setShown(heroBox.get(), heroSelected != nullptr);
    setShown(selectedHeroButton.get(), heroSelected == nullptr);
    if (heroSelected && heroBox) heroBox->Init(heroSelected, gamerData);
    // A box left without a hero no longer counts towards the training.
    if (uiTraining) uiTraining->heroSelected(gamerData, heroSelected);
}

bool UICEOTeamTrainingGamerBox::checkSameHeroSelected(const DB::CCeo_List_HeroesPtr& hero) const {
    return sameHero(heroSelected, hero);
}

// Called by the screen while it goes through its boxes. It changes only the box and doesn't report
// back, as that would start heroSelected again inside its own loop; the caller clears the entry
// itself.
void UICEOTeamTrainingGamerBox::dropHero() {
    setShown(heroBox.get(), false);
    setShown(selectedHeroButton.get(), true);
    heroSelected = nullptr;
}

// ---------------------------------------------------------------- screen

void UICEOTeamTraining::ShowData() {
    // The old tactic is cleared and the button locked, so a choice from an earlier showing can't
    // unlock the training.
    tactic = nullptr;
    InitGamers();
    InitTactics();
    if (trainingButton) trainingButton->setInteractable(false);
    bindClick(trainingButton, this, &UICEOTeamTraining::onClickTrain);
    bindClick(showTacticsButton, this, &UICEOTeamTraining::onShowTactics);
    setShown(selectedTacticBox.get(), false);
    setShown(choseATacticGO, true);
    // The balance gives the training's length in game minutes.
    constexpr float kMinutesPerDay = 24 * 60;
    const float minutes = DB::DAO::Ceo_GameBalance->gb_Team_Training_Time.value();
    // The formatter is given days: 360 minutes become 0.25.
    setText(durationText, core::LocaleManager::formatTimeLeft(minutes / kMinutesPerDay, true));
}

void UICEOTeamTraining::InitGamers() {
    gamers.clear();
    heroesSelected.clear();
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // Team members are numbered from 1 and the list from 0, so member 1 lands in gamers[0]. A
    // missing member keeps its place as null, so the others don't move up.
    for (int index = 1; index <= kLineUp; ++index) {
        house::CEOTeamMember* member = team ? team->GetTeamMemberByIndex(index) : nullptr;
        gamers.push_back(member ? member->GamerDataCEO : nullptr);
    }
    for (size_t i = 0; i < gamersBox.size(); ++i) {
        UICEOTeamTrainingGamerBox* box = gamersBox[i].get();
        if (!box) continue;
        // A missing gamer's box stays empty, and its entry keeps the training off.
        DB::CGamer_Data_CeoPtr gamer = i < gamers.size() ? gamers[i] : nullptr;
        box->gameObject().setActive(gamer != nullptr);
        heroesSelected.push_back(nullptr);
        if (gamer) box->InitGamer(gamer, this);
    }
}

void UICEOTeamTraining::InitTactics() {
    tactics = DB::CCeo_Tactics_QorDAO::getMyTeamTrainingTactics();
    listTacticBoxes.clear();
    if (!parentTactic) return;
    // In a scroll list the cards go into its content.
    engine::GameObject* parent = parentTactic.get();
    if (auto* list = parent->getComponent<toolkit::ScrollListRows>(); list && list->content)
        parent = list->content.get();
    // The children are copied into a list of their own first, so destroying them can't disturb the
    // loop.
    const std::vector<engine::Transform*> old = parent->transform().children();
    for (engine::Transform* child : old)
        engine::destroy(&child->gameObject());
    for (const DB::CCeo_Tactics_QorPtr& shown : tactics) {
        engine::GameObject* copy = tacticBox.instantiate(parent->transform());
        auto* box = copy ? copy->getComponentInChildren<UICEOCommonTacticBox>(true) : nullptr;
        if (!box) continue;
        copy->setActive(true);
        box->Init(shown, this);
        box->SetFutureLevel();
        listTacticBoxes.emplace_back(box);
    }
}

void UICEOTeamTraining::selectTactic(const DB::CCeo_Tactics_QorPtr& chosen) {
    if (!chosen) return;
    tactic = chosen;
    // Only the other cards are changed here: those with a different tactic id, or with none, lose
    // their selected look.
    for (const auto& box : listTacticBoxes)
        if (box && (!box->tactic || box->tactic->id != chosen->id)) box->setNotSelected();
    checkInteractableTrain();
    if (selectedTacticBox) {
        selectedTacticBox->InitAsPreview(chosen, nullptr);
        selectedTacticBox->gameObject().setActive(true);
    }
    setShown(choseATacticGO, false);
    setShown(tacticsGO, false);
}

void UICEOTeamTraining::heroSelected(const DB::CGamer_Data_CeoPtr& gamer,
                                     const DB::CCeo_List_HeroesPtr& hero) {
    if (!gamer) return;
    // Say box 0 holds hero 7 and the gamer of box 2 now chooses hero 7: entry 2 becomes hero 7,
    // box 0 is emptied and entry 0 becomes null, so training stays locked until box 0 gets another
    // hero. A null hero matches no other box and clears only the gamer's own entry.
    for (size_t i = 0; i < gamersBox.size() && i < heroesSelected.size(); ++i) {
        UICEOTeamTrainingGamerBox* box = gamersBox[i].get();
        if (!box || !box->gamerData) continue;
        if (box->gamerData->id == gamer->id) {
            heroesSelected[i] = hero;
        } else if (box->checkSameHeroSelected(hero)) {
            // A hero trains with one gamer only.
            box->dropHero();
            heroesSelected[i] = nullptr;
        }
    }
    checkInteractableTrain();
}

void UICEOTeamTraining::checkInteractableTrain() {
    // The test for an empty list is needed because the loop below would leave ready true when
    // there are no entries.
    bool ready = tactic != nullptr && !heroesSelected.empty();
    for (const auto& hero : heroesSelected)
        ready = ready && hero != nullptr;
    if (trainingButton) trainingButton->setInteractable(ready);
}

void UICEOTeamTraining::onClickTrain() {
    club::GameMode_CEO::OnCanNotExecuteTask();
    core::screens().close(GUIType::CEO_TEAM_TRAINING);
}

void UICEOTeamTraining::onShowTactics() {
    // Opens the tactics again after a choice has hidden them; the current tactic stays chosen
    // until another is picked.
    setShown(tacticsGO, true);
}

void TeamTrainingScreens::selectTactic(engine::Component& trainingScreen,
                                       const DB::CCeo_Tactics_Qor& chosen) {
    auto* screen = dynamic_cast<UICEOTeamTraining*>(&trainingScreen);
    if (!screen) return;
    // The caller has only a reference, while the screen keeps a shared pointer, so the entry with
    // the same id is looked up in the screen's list. A tactic that isn't listed changes nothing.
    for (const DB::CCeo_Tactics_QorPtr& listed : screen->tactics)
        if (listed && listed->id == chosen.id) return screen->selectTactic(listed);
}

}  // namespace ui
