/*
 * Fills the tactics chooser and supplies the tactic helpers, stat bars and priority boxes it is
 * made of. FillData runs once: it loads the tactics, makes a card for each, selects the saved one
 * and shows the rival's. A card click leads to SelectTactic, which stores the choice in the club's
 * row at once and refreshes the texts, heroes, lane chances and stats. Hide hands the selected
 * tactic to the callback, so the callback has to be set before the chooser closes. The cards and
 * the tactics are parallel lists, matched by index.
 */
#include "ui/club/match/match_tactics.h"

#include <algorithm>
#include <cmath>

#include "base/club/ceo_types.h"
#include "base/events/event_manager.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/mission_types.h"
#include "data/catalogs/tactic_catalogs.h"
#include "data/catalogs/tactics.h"
#include "data/club/ceo_history_events.h"
#include "data/club/staff_state.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/kyn_match_simulator.h"
#include "match/match_ports.h"
#include "ui/framework/interface_colors.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/small_components.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_hero_chance.h"
#include "ui/framework/widgets/hero_boxes.h"
#include "ui/framework/widgets/tactic_box.h"

namespace ui {

using core::LocaleManager;
using StatsBar = UICEOTactics_StatsBar;
using PriorityBox = UICEOTactics_PriorityBox;
using Chooser = UICEOTactics;

namespace {

// White stands in when the colour asset is not available, so text stays readable without it.
engine::Color interfaceColor(std::string_view key) {
    auto colors = ColorHolderAsset::interfaceColors();
    return colors ? colors->GetColor(key) : engine::Color::white();
}

std::string tacticName(const DB::CCeo_Tactics_Qor& tactic) {
    return LocaleManager::getLiteral(tactic.tactic_type_locale.str());
}

// The first hero of the list that plays the position.
DB::CCeo_List_HeroesPtr firstFor(const match::HeroList& heroes, DB::CEOPosition position) {
    // List order decides between several heroes who play the position, and a hero who plays two
    // positions can be returned for both.
    for (const auto& hero : heroes) {
        if (!hero) continue;
        bool plays = false;
        switch (position) {
            case DB::CEOPosition::Top:
                plays = hero->Top;
                break;
            case DB::CEOPosition::Mid:
                plays = hero->Mid;
                break;
            case DB::CEOPosition::Bot_Carry:
                plays = hero->Bot_Carry;
                break;
            case DB::CEOPosition::Jungler:
                plays = hero->Jungler;
                break;
            case DB::CEOPosition::Bot_Support:
                plays = hero->Bot_Support;
                break;
            // Any other position matches no hero, so the search ends with null.
            default:
                break;
        }
        if (plays) return hero;
    }
    return nullptr;
}

// Null entries are skipped, the first gamer wins if two hold the position, and a vacant position
// gives null.
DB::CGamer_Data_CeoPtr atPosition(const std::vector<DB::CGamer_Data_CeoPtr>& gamers, int position) {
    for (const auto& gamer : gamers)
        if (gamer && gamer->current_position == position) return gamer;
    return nullptr;
}

// Without a club team the list is empty, which the lookups by position then treat as vacant
// positions.
std::vector<DB::CGamer_Data_CeoPtr> clubStarters() {
    auto team = base::port<match::MatchClubPort>().kynTeam();
    return team ? DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true)
                : std::vector<DB::CGamer_Data_CeoPtr>{};
}

// The rival is that of the club's next league match; if its row cannot be found the list is empty.
std::vector<DB::CGamer_Data_CeoPtr> rivalStarters() {
    auto rival = DB::DAO::kyn_team_data->getByid(DB::Ckyn_league_dataDAO::getMyNextMatchRivalId());
    return rival ? DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*rival, true)
                 : std::vector<DB::CGamer_Data_CeoPtr>{};
}

}  // namespace

// The running game mode's row comes first, and the stored row is looked up only when the mode or
// its row is absent. Callers write to the row they get, as SelectTactic does with tacticId, and
// must allow for null.
std::shared_ptr<DB::CCeo_Team_Data> clubTeamData() {
    if (auto* team = club::GameMode_CEOTeam::Get())
        if (auto row = team->CEOTeamData()) return row;
    return DB::DAO::Ceo_Team_Data->getByid(base::port<match::MatchClubPort>().teamId());
}

// The list is copied before sorting, so the source keeps its own order while the rows themselves
// are shared. The order matters beyond display: it decides which tactics fall within the unlocked
// count.
std::vector<DB::CCeo_Tactics_QorPtr> tacticsById() {
    std::vector<DB::CCeo_Tactics_QorPtr> tactics;
    if (auto all = DB::DAO::Ceo_Tactics_Qor->fill()) tactics = *all;
    std::stable_sort(tactics.begin(), tactics.end(),
                     [](const auto& a, const auto& b) { return a->id < b->id; });
    return tactics;
}

int unlockedTactics(int tacticCount) {
    // A quality of 59 gives floor(2.95) = 2 extra tactics, so 6 in all; without a coach the bonus
    // is 0 and 4 remain. The smaller of that and tacticCount is returned, so a short catalogue is
    // never overrun.
    auto coach = DB::CCeo_Staff_StateDAO::GetStaffFromTeam(
        base::port<match::MatchClubPort>().teamId(), club::CEOStaffType::Coach);
    int bonus = coach ? static_cast<int>(std::floor(coach->quality / 20.0f)) : 0;
    return std::min(tacticCount, bonus + 4);
}

// An id of 0 counts as nothing saved. A saved id that is not in the list gives null, not the first
// tactic, and so does an empty list.
DB::CCeo_Tactics_QorPtr savedOrFirstTactic(const std::vector<DB::CCeo_Tactics_QorPtr>& tactics) {
    auto club = clubTeamData();
    int id = club ? club->tacticId : 0;
    if (id == 0 && !tactics.empty()) id = tactics.front()->id;
    for (const auto& tactic : tactics)
        if (tactic->id == id) return tactic;
    return nullptr;
}

// Cards are appended, so a caller that refills has to clear its list first. A copy without a card
// component is skipped, and cards[i] belongs to tactics[i] only as long as no copy is skipped.
void fillTacticCards(
    const engine::ui::WidgetTemplate& prefab, const engine::Ref<engine::GameObject>& parent,
    const std::vector<DB::CCeo_Tactics_QorPtr>& tactics, int unlocked,
    std::vector<engine::Ref<UICEOCommonTacticBox>>& cards,
    const std::function<void(UICEOCommonTacticBox&, DB::CCeo_Tactics_QorPtr)>& onSelect) {
    if (!prefab || !parent) return;
    for (size_t i = 0; i < tactics.size(); ++i) {
        engine::GameObject* copy = prefab.instantiate(parent->transform());
        auto* card = copy ? copy->getComponentInChildren<UICEOCommonTacticBox>(true) : nullptr;
        if (!card) continue;
        cards.emplace_back(card);
        copy->setActive(true);
        // With 6 unlocked, indexes 0 to 5 are open and index 6 is the first locked card.
        bool open = static_cast<int>(i) < unlocked;
        setShown(card->unlockedPanel, open);
        setShown(card->lockedPanel, !open);
        // The handler outlives this loop, so it captures its own copies of the tactic pointer and
        // of onSelect, not references to them.
        DB::CCeo_Tactics_QorPtr tactic = tactics[i];
        card->InitAsPreview(
            tactic, [onSelect, tactic](UICEOCommonTacticBox& box) { onSelect(box, tactic); });
        // This comes after InitAsPreview, so the lock has the last word on whether the card can be
        // clicked.
        if (card->tacticButton) card->tacticButton->setInteractable(open);
    }
}

// --- Stat bar and priority box ---

void StatsBar::Init(float val, float max) {
    // The slider and the text are independent: a bar lacking one still shows the other. The range
    // is set first so that the value is placed on this stat's own scale.
    if (valueSlider) {
        valueSlider->setRange(0, max);
        valueSlider->setValue(val);
    }
    if (!valueText) return;
    std::string number = LocaleManager::formatNumber(val, 0);
    // Gains get an explicit plus and the positive colour. A negative number brings its own minus
    // sign, and zero stays white and unsigned.
    if (val > 0) {
        valueText->setPlainText("+" + number);
        valueText->color = interfaceColor("positive_result");
    } else {
        valueText->setPlainText(number);
        valueText->color = val < 0 ? interfaceColor("negative_result") : engine::Color::white();
    }
}

// The three fields are stored before the null check, so a null priority leaves the old icon and
// texts on show while the new hover handler is already in place.
void PriorityBox::Init(DB::CCeo_List_Tactic_PrioritiesPtr _priority, int _number, Hover hover) {
    priority = std::move(_priority);
    number = _number;
    OnPriorityHover = std::move(hover);
    if (!priority) return;
    if (priorityImages)
        priorityImages->sprite = namedSprite(
            DB::CCeo_List_Tacticals_SkillsDAO::GetTacticalSkillSprite(priority->id).path);
    setText(priorityNamesText, LocaleManager::getLiteral(priority->loca_name.str()));
    if (priorityNumberText) priorityNumberText->setPlainText(std::to_string(number));
}

// The handler may receive null, as Init accepts a box without a priority.
void PriorityBox::OnPointerEnter() {
    if (OnPriorityHover) OnPriorityHover(priority);
}

void showTacticStats(const DB::CCeo_Tactics_Qor& tactic,
                     const std::vector<engine::Ref<StatsBar>>& bars) {
    auto stats = DB::CCeo_List_Tactic_PrioritiesDAO::GetTacticStats(tactic);
    // Each pair is a value and its bar's maximum: initiative is measured against 20 and the other
    // four against 50. The order must match the order of the bars, since they are paired by index;
    // bars beyond the fifth are left alone.
    const std::pair<float, float> values[] = {{stats.iniciative, 20},
                                              {stats.hero_attack, 50},
                                              {stats.hero_defense, 50},
                                              {stats.core_attack, 50},
                                              {stats.core_defense, 50}};
    for (size_t i = 0; i < bars.size() && i < std::size(values); ++i)
        if (bars[i]) bars[i]->Init(values[i].first, values[i].second);
}

// --- The chooser ---

void Chooser::FillData() {
    // Later calls return here, so team names, scouting state and the rival's tactic stay as the
    // first call found them.
    if (isInitialized) return;
    isInitialized = true;
    tactics = tacticsById();
    maxTactics = unlockedTactics(static_cast<int>(tactics.size()));
    statsBarBoxes.clear();
    // The bars are gathered from the children, inactive ones included, and their order there
    // decides which stat each one shows. They must be in the list before SelectTactic fills them.
    for (StatsBar* bar : gameObject().getComponentsInChildren<StatsBar>(true))
        statsBarBoxes.emplace_back(bar);

    // Outside a prepared match there is no match data, and the names keep the text they had.
    if (const auto& data = match::KYNMatchSimulator::matchData) {
        if (data->myTeam && myteamName)
            myteamName->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*data->myTeam));
        if (data->rivalTeam && rivalteamName)
            rivalteamName->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*data->rivalTeam));
    }
    bool seen = base::port<match::MatchClubPort>().canSeeRivalTactic();
    setShown(rivalTacticVisible, seen);
    setShown(rivalTacticNotScouted, !seen);

    boxList.clear();
    // The card and button handlers can outlast this call, so they hold a Ref and test it before
    // use.
    engine::Ref<Chooser> self(this);
    fillTacticCards(tacticCard, parentTacticsTrans, tactics, maxTactics, boxList,
                    [self](UICEOCommonTacticBox& box, DB::CCeo_Tactics_QorPtr tactic) {
                        if (self) self->SelectTactic(&box, tactic);
                    });

    // The first selection waits until the cards exist, because SelectTactic marks the chosen one
    // in boxList. If no card is found for the tactic, the selection still goes ahead with a null
    // card.
    DB::CCeo_Tactics_QorPtr current = savedOrFirstTactic(tactics);
    UICEOCommonTacticBox* currentCard = nullptr;
    for (size_t i = 0; i < tactics.size() && i < boxList.size(); ++i)
        if (tactics[i] == current) currentCard = boxList[i].get();
    if (current) SelectTactic(currentCard, current);
    fillRival();

    if (acceptButton) {
        // Clearing first leaves closing the chooser as the button's single action, with no
        // listener doubled.
        acceptButton->onClick.removeAllListeners();
        acceptButton->onClick.addListener([self] {
            if (self) self->Hide();
        });
    }
}

// An unknown rival tactic id leaves the rival's texts and box untouched. The box is given no
// select handler, as the rival's tactic is only shown.
void Chooser::fillRival() {
    auto rival = DB::DAO::Ceo_Tactics_Qor->getByid(
        base::port<match::MatchPreparationPort>().rivalTacticId());
    if (!rival) return;
    setText(rivalTacticNameText, tacticName(*rival));
    setText(rivalTacticTypeText, tacticName(*rival));
    setText(rivalTacticSkill1Text,
            DB::CCeo_List_Tacticals_SkillsDAO::GetSkillDesc(rival->tactic_1_id));
    setText(rivalTacticSkill2Text,
            DB::CCeo_List_Tacticals_SkillsDAO::GetSkillDesc(rival->tactic_2_id));
    if (rivalTacticBox) rivalTacticBox->InitAsPreview(rival, nullptr);
}

// The card may be null, in which case only its skill boxes are skipped. A null tactic changes
// nothing, so the previous selection stands.
void Chooser::SelectTactic(UICEOCommonTacticBox* card, const DB::CCeo_Tactics_QorPtr& tactic) {
    if (!tactic) return;
    selectedTactic = tactic;
    setText(playerTacticNameText, tacticName(*tactic));
    setText(playerTacticTypeText, tacticName(*tactic));
    setText(myTacticSkill1Text,
            DB::CCeo_List_Tacticals_SkillsDAO::GetSkillDesc(tactic->tactic_1_id));
    setText(myTacticSkill2Text,
            DB::CCeo_List_Tacticals_SkillsDAO::GetSkillDesc(tactic->tactic_2_id));
    // The choice is stored on the click, not on Accept; closing the chooser does not undo it.
    if (auto club = clubTeamData()) club->tacticId = tactic->id;
    if (card) {
        // The first skill box takes tactic_1_id and the second tactic_2_id; an id without a skill
        // row leaves its box as it was.
        const int skills[] = {tactic->tactic_1_id, tactic->tactic_2_id};
        for (size_t i = 0; i < card->tacticSkillBoxes.size() && i < 2; ++i)
            if (auto skill = DB::DAO::Ceo_List_Tacticals_Skills->getByid(skills[i]))
                if (card->tacticSkillBoxes[i]) card->tacticSkillBoxes[i]->Init(*skill, true);
    }
    fillHeroes();
    showTacticStats(*tactic, statsBarBoxes);
    // The highlight compares pointers, not ids, so the tactic passed in has to be one of the rows
    // held in tactics.
    for (size_t i = 0; i < boxList.size() && i < tactics.size(); ++i)
        if (boxList[i] && boxList[i]->selectedImage)
            boxList[i]->selectedImage->gameObject().setActive(tactics[i] == tactic);
}

void Chooser::fillHeroes() {
    match::HeroList mine = DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(true);
    match::HeroList theirs = DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(false);
    auto myGamers = clubStarters();
    auto rivalGamers = rivalStarters();
    for (size_t i = 0; i < myHeroBoxes.size() && i < rivalHeroBoxes.size(); ++i) {
        // Positions count from 1 and boxes from 0, so box 0 shows the gamer at position 1. A
        // vacant position leaves its box unchanged.
        auto gamer = atPosition(myGamers, static_cast<int>(i) + 1);
        if (gamer && i < mine.size() && myHeroBoxes[i]) myHeroBoxes[i]->Init(mine[i], gamer);
        if (i < rivalGamers.size() && i < theirs.size() && rivalHeroBoxes[i])
            rivalHeroBoxes[i]->Init(theirs[i], rivalGamers[i]);
    }

    using P = DB::CEOPosition;
    struct Lane {
        std::vector<int> positions;
        std::vector<P> heroes;
    };
    // The order here is the order of the chance boxes: top, jungle, mid, bottom. Position numbers
    // do not follow it: the jungler is position 4 but lane 1, and the bottom lane joins positions
    // 3 and 5 with the carry and support heroes.
    const Lane lanes[] = {{{1}, {P::Top}},
                          {{4}, {P::Jungler}},
                          {{2}, {P::Mid}},
                          {{3, 5}, {P::Bot_Carry, P::Bot_Support}}};
    // Vacant positions are left out, so the bottom lane can yield two gamers, one or none.
    auto gamersOf = [](const std::vector<DB::CGamer_Data_CeoPtr>& gamers, const Lane& lane) {
        std::vector<DB::CGamer_Data_CeoPtr> list;
        for (int position : lane.positions)
            if (auto gamer = atPosition(gamers, position)) list.push_back(gamer);
        return list;
    };
    auto heroesOf = [](const match::HeroList& heroes, const Lane& lane) {
        std::vector<DB::CCeo_List_HeroesPtr> list;
        for (P position : lane.heroes)
            if (auto hero = firstFor(heroes, position)) list.push_back(hero);
        return list;
    };
    // Both boxes of a lane get the same four lists, with the box's own side first; the fifth
    // argument is true for the club's box and false for the rival's.
    for (size_t i = 0; i < std::size(lanes); ++i) {
        if (i < myHeroChanceBoxes.size() && myHeroChanceBoxes[i])
            myHeroChanceBoxes[i]->Init(gamersOf(myGamers, lanes[i]), heroesOf(mine, lanes[i]),
                                       gamersOf(rivalGamers, lanes[i]), heroesOf(theirs, lanes[i]),
                                       true, true, false, false);
        if (i < rivalHeroChanceBoxes.size() && rivalHeroChanceBoxes[i])
            rivalHeroChanceBoxes[i]->Init(gamersOf(rivalGamers, lanes[i]),
                                          heroesOf(theirs, lanes[i]), gamersOf(myGamers, lanes[i]),
                                          heroesOf(mine, lanes[i]), false, true, false, false);
    }
}

// Showing does not fill anything, so FillData has to have run. The mission event is sent on
// opening, and only while the select-tactic task is in progress.
void Chooser::Show() {
    gameObject().setActive(true);
    auto* history = club::GameMode_CEOHistory::Get();
    if (history && history->isInProgress(DB::CEOMissions::TASK_SELECT_TACTIC))
        core::GameMode_EventManager::TriggerEvent(club::CEOHistoryActionEvent(
            DB::CEOMissionObjective::EVENT_TACTIC_SELECTED, 1, true, false));
}

// The callback runs while the chooser is still active, and gets null if nothing was ever selected.
void Chooser::Hide() {
    if (callback) callback(selectedTactic);
    gameObject().setActive(false);
}

}  // namespace ui
