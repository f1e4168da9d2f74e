/*
 * Fills the tactic card of one side. Init serves the club's card and InitRival the rival's; both
 * store the teams, tactics and phase first, because the texts and lanes are then drawn from those
 * fields. Scouting decides whether a rival's tactic appears or is replaced by question marks and
 * hidden pictures. The attack flag set by the two entry points is kept, so that a later phase
 * change can redraw the map lanes for the same side. Picking a new tactic in the tactics list runs
 * Init again.
 */
#include "ui/club/match/info_match_tactic.h"

#include "core/localization/locale_manager.h"
#include "data/catalogs/ceo_position.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactic_catalogs.h"
#include "data/catalogs/tactics.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "match/kyn_match_heroes_pre_selection.h"
#include "match/match_ports.h"
#include "ui/club/match/ban_heroes_map_lane.h"
#include "ui/club/match/draft_lists.h"
#include "ui/club/match/match_tactics.h"
#include "ui/club/match/rival_scouting.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/gamer_hero_chance.h"
#include "ui/framework/widgets/hero_boxes.h"

namespace ui {

using Panel = UICEOInfoMatchTactic;

namespace {

// The positions of the four map lanes: top, mid, bottom (carry, then support), jungle.
const std::vector<int>& lanePositions(size_t lane) {
    // Lane 2 gives {3, 5}, so the bottom lane gets two gamers and two heroes a side. The index is
    // not checked: callers must keep it below 4.
    static const std::vector<std::vector<int>> positions{{1}, {2}, {3, 5}, {4}};
    return positions[lane];
}

// Takes the first hero in list order who plays the position, so one hero can be returned for two
// positions. Null entries are passed over, and null comes back when nobody fits.
DB::CCeo_List_HeroesPtr heroOfPosition(const match::HeroList& heroes, int position) {
    for (const auto& hero : heroes)
        if (hero && DB::CCeo_List_HeroesDAO::playsPosition(*hero, DB::CEOPosition(position)))
            return hero;
    return nullptr;
}

// Four lists that run in parallel: the same index in each stands for the same position.
struct LaneLists {
    std::vector<DB::CGamer_Data_CeoPtr> attackingGamers;
    match::HeroList attackingHeroes;
    std::vector<DB::CGamer_Data_CeoPtr> defendingGamers;
    match::HeroList defendingHeroes;
};

LaneLists laneLists(size_t lane, const std::vector<DB::CGamer_Data_CeoPtr>& attackers,
                    const match::HeroList& attackingHeroes,
                    const std::vector<DB::CGamer_Data_CeoPtr>& defenders,
                    const match::HeroList& defendingHeroes) {
    LaneLists lists;
    for (int position : lanePositions(lane)) {
        // Results are added even when no hero was found, which keeps the four lists equally long
        // and their indices matched.
        lists.attackingGamers.push_back(draft::starterAt(attackers, position));
        lists.attackingHeroes.push_back(heroOfPosition(attackingHeroes, position));
        lists.defendingGamers.push_back(draft::starterAt(defenders, position));
        lists.defendingHeroes.push_back(heroOfPosition(defendingHeroes, position));
    }
    return lists;
}

void setText(const engine::Ref<engine::ui::Text>& label, const std::string& value) {
    if (label) label->setText(value);
}

std::string tacticType(const DB::CCeo_Tactics_QorPtr& tactic) {
    return tactic ? core::LocaleManager::getLiteral(tactic->tactic_type_locale.str()) : "";
}

std::string skillText(int skillId) {
    return DB::CCeo_List_Tacticals_SkillsDAO::GetSkillShortDesc(skillId);
}

void showInitiativeIcon(const engine::Ref<engine::ui::Image>& image,
                        const base::TSResourceEntry& icon) {
    if (image) image->sprite = namedSprite(icon.path);
}

}  // namespace

// Ownership is judged by team id, not by the attack flag. Without team data the side counts as not
// the club's, and scouting alone decides.
bool Panel::showsTactic() const {
    int clubTeam = base::port<match::MatchClubPort>().teamId();
    bool ownTeam = myTeamData && myTeamData->id.get() == clubTeam;
    return ownTeam || scouting::seesRivalTactic();
}

// Reads myTeamData and myTactic, so both must be stored before the call. A visible side without a
// tactic gets empty texts, while a hidden one gets question marks.
void Panel::writeTexts() {
    if (!showsTactic()) {
        for (const auto* label :
             {&tacticName, &tacticTypeText, &tacticSkill1Text, &tacticSkill2Text})
            setText(*label, kHidden);
        return;
    }
    setText(tacticName, tacticType(myTactic));
    setText(tacticTypeText, tacticType(myTactic));
    setText(tacticSkill1Text, myTactic ? skillText(myTactic->tactic_1_id) : "");
    setText(tacticSkill2Text, myTactic ? skillText(myTactic->tactic_2_id) : "");
}

// The pointers come in by value, so OnChangedTactics can pass this panel's own team fields: they
// are copied before the fields are moved into.
void Panel::Init(DB::CCeo_Tactics_QorPtr _myTactic, DB::CCeo_Tactics_QorPtr _rivalTactic,
                 DB::Ckyn_team_dataPtr _myTeamData, DB::Ckyn_team_dataPtr _rivalTeamData,
                 MapPhase _phase) {
    myTeamData = std::move(_myTeamData);
    rivalTeamData = std::move(_rivalTeamData);
    phase = _phase;
    myTactic = std::move(_myTactic);
    rivalTactic = std::move(_rivalTactic);
    myTeamAttack = true;

    writeTexts();
    fillLanes(myTeamAttack);
    if (uiTactics) uiTactics->FillData();
    if (initiativeSlider)
        initiativeSlider->setValue(
            base::port<match::MatchClubPort>().relativeIniciativeAttackChance());
    // The club's own skills are drawn as unlocked and visible. Without a tactic the skill pictures
    // keep what they showed before.
    if (myTactic) {
        SetTactic(myTactic->tactic_1_id, 0, true, true);
        SetTactic(myTactic->tactic_2_id, 1, true, true);
    }
    bindToggles();
}

void Panel::InitRival(DB::CCeo_Tactics_QorPtr _myTactic, DB::CCeo_Tactics_QorPtr _rivalTactic,
                      DB::Ckyn_team_dataPtr _myTeamData, DB::Ckyn_team_dataPtr _rivalTeamData,
                      MapPhase _phase) {
    phase = _phase;
    myTeamData = std::move(_myTeamData);
    rivalTeamData = std::move(_rivalTeamData);
    myTactic = std::move(_myTactic);
    rivalTactic = std::move(_rivalTactic);
    float chance = base::port<match::MatchClubPort>().relativeIniciativeAttackChance();
    // Must be set for changePhase, which redraws the lanes from this flag.
    myTeamAttack = false;

    fillLanes(myTeamAttack);
    writeTexts();

    // Initiative and tactic are scouted separately, so one can be shown while the other is hidden.
    if (scouting::seesRivalInitiative()) {
        setText(initiativeText, core::LocaleManager::formatNumber(chance, 0) + "%");
        if (initiativeBarsHolder) initiativeBarsHolder->setActive(true);
        showInitiativeIcon(initiativeImage, DB::Ckyn_team_dataDAO::GetInitiativeIcon(true));
        showInitiativeIcon(topbarInitiativeImage, DB::Ckyn_team_dataDAO::GetInitiativeIcon(true));
    } else {
        setText(initiativeText, kHidden);
        if (initiativeBarsHolder) initiativeBarsHolder->setActive(false);
        showInitiativeIcon(initiativeImage, DB::Ckyn_team_dataDAO::GetHiddenInitiativeIcon());
        showInitiativeIcon(topbarInitiativeImage, DB::Ckyn_team_dataDAO::GetHiddenInitiativeIcon());
    }

    bool seesTactic = scouting::seesRivalTactic();
    setText(tacticName, seesTactic ? tacticType(myTactic) : kHidden);
    if (myTactic) {
        // The skill pictures are set even for an unscouted tactic, as SetTactic then puts the
        // hidden picture in place of the real one.
        SetTactic(myTactic->tactic_1_id, 0, true, seesTactic);
        SetTactic(myTactic->tactic_2_id, 1, true, seesTactic);
    }
}

// Map lanes take priority over hero chances. The hero boxes are filled together with the chances,
// so a panel with map lanes leaves its boxes untouched.
void Panel::fillLanes(bool attack) {
    if (!mapLanes.empty()) {
        InitMapLanes(attack);
    } else if (!heroChances.empty()) {
        InitializeHeroChances(attack);
        InitializeHeroBoxes();
    }
}

void Panel::InitMapLanes(bool attack) {
    // Without a pre-selection both hero lists stay empty, and the lanes are still filled with
    // gamers but with null heroes.
    match::HeroList own;
    match::HeroList other;
    if (auto* preSelection = match::KYNMatchHeroesPreSelection::Instance()) {
        own = preSelection->getProvisionalHeroes(attack);
        // The negated flag fetches the opposite side's picks, so passing the wrong flag swaps the
        // heroes but not the gamers.
        other = preSelection->getProvisionalHeroes(!attack);
    }
    auto attackers = draft::startersOf(myTeamData);
    auto defenders = draft::startersOf(rivalTeamData);
    // Lane k of the panel is lane k of lanePositions. An empty slot is skipped without shifting
    // the lanes after it.
    for (size_t k = 0; k < mapLanes.size() && k < 4; ++k) {
        if (!mapLanes[k]) continue;
        LaneLists lists = laneLists(k, attackers, own, defenders, other);
        mapLanes[k]->Init(lists.attackingGamers, lists.attackingHeroes, lists.defendingGamers,
                          lists.defendingHeroes, attack, phase);
    }
}

// Both sides draw on the same recommended list, so at a given position the two gamers are paired
// with the same hero.
void Panel::InitializeHeroChances(bool attack) {
    auto recommended = DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(true);
    auto attackers = draft::startersOf(myTeamData);
    auto defenders = draft::startersOf(rivalTeamData);
    for (size_t k = 0; k < heroChances.size() && k < 4; ++k) {
        if (!heroChances[k]) continue;
        LaneLists lists = laneLists(k, attackers, recommended, defenders, recommended);
        heroChances[k]->Init(lists.attackingGamers, lists.attackingHeroes, lists.defendingGamers,
                             lists.defendingHeroes, attack, true, false, false);
    }
}

// A hidden tactic covers the portraits too. When it is visible, boxes beyond the end of the
// recommended list keep their present content.
void Panel::InitializeHeroBoxes() {
    if (showsTactic()) {
        auto recommended = DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(true);
        for (size_t i = 0; i < heroBoxes.size(); ++i)
            if (heroBoxes[i] && i < recommended.size() && recommended[i])
                heroBoxes[i]->Init(recommended[i], nullptr);
        return;
    }
    for (const auto& box : heroBoxes)
        if (box && box->heroImage) box->heroImage->sprite = namedSprite(kHiddenHeroSprite);
}

// Visible and unlocked gives the skill's picture in plain white; visible but locked gives the same
// picture greyed; not visible gives the hidden picture, also greyed. The border list may be
// shorter than the picture list, so it is checked on its own.
void Panel::SetTactic(int tacticId, size_t index, bool isUnlocked, bool canSeeTactic) {
    if (index >= tacticSkillImages.size()) return;
    engine::ui::Image* image = tacticSkillImages[index].get();
    engine::ui::Image* border =
        index < tacticSkillBorderImages.size() ? tacticSkillBorderImages[index].get() : nullptr;
    bool plain = canSeeTactic && isUnlocked;
    if (image)
        image->sprite = namedSprite(
            canSeeTactic ? DB::CCeo_List_Tacticals_SkillsDAO::GetTacticalSkillSprite(tacticId).path
                         : DB::CCeo_List_Tacticals_SkillsDAO::GetTacticSkillHiddenSprite().path);
    engine::Color tint = plain ? engine::Color{1, 1, 1, 1} : greyScaleMaterial;
    if (image) image->color = tint;
    // The frame keeps its own colour and is greyed with the picture.
    if (border) border->stateTint = tint;
}

// Init runs again after each tactic change, so old listeners are dropped first; otherwise one
// switch would call the handler several times. Being switched off is ignored, as the tab that goes
// on does the work for both.
void Panel::bindToggles() {
    engine::Ref<Panel> self(this);
    if (changeTacticToggle) {
        changeTacticToggle->onValueChanged.removeAllListeners();
        changeTacticToggle->onValueChanged.addListener([self](bool on) {
            if (self && on) self->OnClickChangeTactic();
        });
    }
    if (analysisTabToggle) {
        analysisTabToggle->onValueChanged.removeAllListeners();
        analysisTabToggle->onValueChanged.addListener([self](bool on) {
            if (self && on) self->OnClickAnalysisTab();
        });
    }
}

void Panel::OnClickChangeTactic() {
    if (analysisPanelGO) analysisPanelGO->setActive(false);
    if (!uiTactics) return;
    uiTactics->Show();
    engine::Ref<Panel> self(this);
    // A chosen tactic comes back through this callback, which redraws the whole panel through
    // Init.
    uiTactics->SetCallback([self](DB::CCeo_Tactics_QorPtr tactic) {
        if (self) self->OnChangedTactics(tactic);
    });
}

// Mirror of OnClickChangeTactic: one hides what the other shows.
void Panel::OnClickAnalysisTab() {
    if (uiTactics) uiTactics->Hide();
    if (analysisPanelGO) analysisPanelGO->setActive(true);
}

// The rival's tactic is looked up afresh by its id while the teams stay the same. Going through
// Init marks the side as attacking, so this path suits the club's panel.
void Panel::OnChangedTactics(const DB::CCeo_Tactics_QorPtr& newTactic) {
    int rivalId = base::port<match::MatchPreparationPort>().rivalTacticId();
    Init(newTactic, DB::DAO::Ceo_Tactics_Qor->getByid(rivalId), myTeamData, rivalTeamData,
         MapPhase::None);
}

// The rival's panel keeps its own side attacking: refilled as the club's, its lanes would pair
// the club's heroes with the rival's gamers.
void Panel::changePhase(MapPhase _phase) {
    // The lanes read the phase from this field, so it is stored before they are redrawn. A panel
    // with hero chances just stores it.
    phase = _phase;
    if (!mapLanes.empty()) InitMapLanes(myTeamAttack);
}

}  // namespace ui
