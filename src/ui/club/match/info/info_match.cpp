/*
 * Fills the match information screen, where the club and its rival are compared side by side.
 * SetMatchData settles which match is shown, and showMatchInfo passes it on to the gamer boxes,
 * lane bars, tactic panels and averages. A gamer box keeps its sums in totalStats, which
 * RefreshGamerSliders reads, so the boxes have to be initialised before the bars are drawn.
 * Stepping a club hero saves the choice and calls back through the box's parent to redraw the
 * bars. The scouting checks decide which rival values appear and which are replaced by "?" or
 * hidden.
 */
#include "ui/club/match/info/info_match.h"

#include <algorithm>

#include "base/events/event_manager.h"
#include "club/game_mode_ceo_history.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "data/club/ceo_history_events.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "data/ports/club_port.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/ceo_game_info.h"
#include "match/kyn_match_simulator.h"
#include "match/match_ports.h"
#include "ui/club/match/draft_lists.h"
#include "ui/club/match/info_match_tactic.h"
#include "ui/club/match/match_tactics.h"
#include "ui/club/match/rival_scouting.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/framework/widgets/widget_sprites.h"

namespace ui {

using match::KYNMatchSimulator;
using match::LaneFight;
using Screen = UICEOInfoMatch;
using Gamer = UICEOInfoMatchGamer;
using Zoom = UICEOInfoMatchLaneZoom;
using TeamBox = UICEOInfoMatchTeam;

namespace {

constexpr engine::Color kPlain{1, 1, 1, 1};

std::string whole(float value) {
    return core::LocaleManager::formatNumber(value, 0);
}

// The caption before a gamer's domain level of the hero.
std::string levelCaption() {
    return core::LocaleManager::getLiteral("_ui_info_match_level");
}

// The heroes that play the position, in catalog order; none outside 1 to 5.
match::HeroList laneHeroes(int position) {
    if (position < 1 || position > 5) return {};
    auto lane = DB::CCeo_List_HeroesDAO::getHeroesByPosition(position);
    // A missing lane list becomes an empty one, but the entries themselves may still be null, so
    // callers check or strip them.
    return lane ? *lane : match::HeroList{};
}

// Falls back on the first tactic of the catalog when there is no club or its tactic id is 0, and
// gives null when the catalog is empty. A non-zero id is looked up directly, without that
// fallback.
DB::CCeo_Tactics_QorPtr clubTactic() {
    auto club = clubTeamData();
    int id = club ? club->tacticId : 0;
    if (id != 0) return DB::DAO::Ceo_Tactics_Qor->getByid(id);
    auto all = DB::DAO::Ceo_Tactics_Qor->fill();
    return all && !all->empty() ? all->front() : nullptr;
}

DB::CCeo_Tactics_QorPtr rivalTactic() {
    return DB::DAO::Ceo_Tactics_Qor->getByid(
        base::port<match::MatchPreparationPort>().rivalTacticId());
}

// Positions count from 1. Null means no team, no member at that position, or a member without
// gamer data, so callers must check the result.
DB::CGamer_Data_CeoPtr clubGamerAt(int position) {
    DB::ClubTeam* team = base::port<DB::ClubPort>().team();
    DB::ClubMember* member = team ? team->GetTeamMemberByCurrentPosition(position) : nullptr;
    return member ? member->GamerDataCEO : nullptr;
}

// Greying works through the image's tint: plain white leaves the sprite's own colours as they are,
// and the grey darkens them.
void greyOr(const engine::Ref<engine::ui::Image>& image, bool plain, const engine::Color& grey) {
    if (image) image->color = plain ? kPlain : grey;
}

void showSprite(const engine::Ref<engine::ui::Image>& image, const std::string& path) {
    if (image) image->sprite = namedSprite(path);
}

}  // namespace

// --- Gamer box ---

int Gamer::GetAverageFromStats(const match::TeamGlobalStats& stats) {
    // Integer division drops the remainder: 10, 20, 30 and 41 add up to 101 and give 25.
    return (stats.HeroAttack + stats.CoreAttack + stats.HeroDefense + stats.CoreDefense) / 4;
}

// Picks the hero in three steps: the one passed in, else the gamer's pre-selected hero, else the
// first hero of his lane. It may run again on the same box with another gamer or match. A null
// gamer returns before the texts and buttons are touched.
void Gamer::Init(UICEOInfoMatch* _parent, DB::CGamer_Data_CeoPtr _gamer,
                 DB::CCeo_List_HeroesPtr heroChoice, bool _canSeeStats, bool _canSeeHeroAndSkills,
                 bool storePreselectedHero) {
    gamer = std::move(_gamer);
    parent = _parent;
    canSeeStats = _canSeeStats;
    canSeeHeroAndSkills = _canSeeHeroAndSkills;
    if (!gamer) return;
    setText(nameText, DB::CGamer_Data_CeoDAO::GetName(*gamer));
    active = true;

    // A hero passed in is shown without being written to pre_selected_hero, so merely opening the
    // screen with a recommended hero leaves the gamer's own choice alone.
    if (!heroChoice) {
        int id = gamer->pre_selected_hero;
        if (id == 0) {
            auto lane = laneHeroes(gamer->current_position);
            if (!lane.empty() && lane.front()) {
                id = lane.front()->id;
                // The club's boxes pass true and the rival's false, so showing a rival writes
                // nothing to his record.
                if (storePreselectedHero) {
                    gamer->pre_selected_hero = id;
                    DB::DAO::Gamer_Data_Ceo->save(gamer, false);
                }
            }
        }
        // If the lane offers no hero the id is still 0 here. RefreshStats accepts a null hero, so
        // a failed lookup ends in the "?" display.
        heroChoice = DB::DAO::Ceo_List_Heroes->getByid(id);
    }

    engine::Ref<Gamer> self(this);
    for (auto [button, next] : {std::pair{prevHero, false}, std::pair{nextHero, true}}) {
        if (!button) continue;
        // Init can run more than once on a box. Without this a second run would leave two
        // listeners, and one click would step two heroes.
        button->onClick.removeAllListeners();
        // The init capture copies the flag, because a structured binding can't be captured by
        // plain name in C++17. The box reference is tested again when the click arrives.
        button->onClick.addListener([self, next = next] {
            if (self) next ? self->OnClickNextHero() : self->OnClickPrevHero();
        });
    }
    currentHeroChoice = heroChoice;
    // The parent isn't refreshed from here: the other boxes may not be filled yet, and
    // showMatchInfo redraws the bars once after the last of them.
    RefreshStats(heroChoice, false);
}

// Recomputes totalStats for the given hero and redraws the box. It doesn't change
// currentHeroChoice, so callers set that themselves. With refreshParent the lane bars are redrawn
// too, which must come after totalStats is updated.
void Gamer::RefreshStats(const DB::CCeo_List_HeroesPtr& hero, bool refreshParent) {
    if (!gamer) return;
    float m = DB::CGamer_Data_CeoDAO::getPenaltiesMultiplier(*gamer);
    // Without a hero this part is zero and the totals come from the gamer's skills alone.
    match::TeamGlobalStats h = hero ? KYNMatchSimulator::calculeStatsForGamerHero(*hero, *gamer)
                                    : match::TeamGlobalStats{};
    totalStats = match::TeamGlobalStats{};
    // The penalty multiplier scales the gamer's skill but not the hero's part, and the product is
    // truncated before the sum. With a multiplier of 0.5, Skill1 of 15 and a hero attack of 40 the
    // total is 40 + 7 = 47.
    totalStats.HeroAttack = h.HeroAttack + static_cast<int>(m * gamer->Skill1);
    totalStats.HeroDefense = h.HeroDefense + static_cast<int>(m * gamer->Skill2);
    totalStats.CoreAttack = h.CoreAttack + static_cast<int>(m * gamer->Skill3);
    totalStats.CoreDefense = h.CoreDefense + static_cast<int>(m * gamer->Skill4);

    // The figures are computed even when the viewer may not see them. canSeeStats changes just the
    // text, while totalStats keeps the real values for the lane bars.
    const std::pair<const engine::Ref<engine::ui::Text>*, int> stats[] = {
        {&attack_heroe, totalStats.HeroAttack},
        {&defense_heroe, totalStats.HeroDefense},
        {&nexus_damage, totalStats.CoreAttack},
        {&nexus_defense, totalStats.CoreDefense}};
    for (const auto& [label, value] : stats)
        setText(*label, canSeeStats ? core::LocaleManager::formatNumber(value) : "?");

    // Hero details need both the permission and a hero. A box may show its figures and still hide
    // the hero, because canSeeStats is a separate flag.
    if (canSeeHeroAndSkills && hero) {
        int gamerId = gamer->id.get();
        int heroId = hero->id;
        setText(levelText,
                levelCaption() + " " +
                    std::to_string(DB::CCeo_Gamer_DomainDAO::GetDomainLevel(gamerId, heroId)));
        if (portraitImage)
            portraitImage->sprite =
                widgets::sheetSprite(match::CEOGameInfo::GetHeroSprite(*hero, true));
        if (mapCenterPortraitImage)
            mapCenterPortraitImage->sprite =
                widgets::sheetSprite(match::CEOGameInfo::GetHeroSprite(*hero, false));
        showSprite(heroSkill1Image, DB::CCeo_List_Hero_SkillsDAO::GetIcon(hero->skill1Id).path);
        showSprite(heroSkill2Image, DB::CCeo_List_Hero_SkillsDAO::GetIcon(hero->skill2Id).path);
        showSprite(rolImage, match::CEOGameInfo::GetHeroClassSprite(hero->type).path);
        setText(rolNameText, match::CEOGameInfo::GetClassName(hero->type));
        // A skill that isn't unlocked for this gamer and hero keeps its icon but is greyed
        // together with its border, so the viewer still sees which skill it is.
        bool first = DB::CCeo_Gamer_DomainDAO::IsFirstSkillUnlocked(gamerId, heroId);
        bool second = DB::CCeo_Gamer_DomainDAO::IsSecondSkillUnlocked(gamerId, heroId);
        greyOr(heroSkill1Image, first, greyscaleMaterial);
        greyOr(heroSkill1BorderImage, first, greyscaleMaterial);
        greyOr(heroSkill2Image, second, greyscaleMaterial);
        greyOr(heroSkill2BorderImage, second, greyscaleMaterial);
    } else {
        // Level, portraits, skills and class are all replaced, since a box that is filled again
        // could otherwise go on showing the previous hero.
        setText(levelText, levelCaption() + " ?");
        for (const auto* image : {&portraitImage, &mapCenterPortraitImage, &heroSkill1Image,
                                  &heroSkill2Image, &rolImage})
            showSprite(*image, kHiddenSprite);
        setText(rolNameText, "?");
        for (const auto* image :
             {&heroSkill1Image, &heroSkill2Image, &heroSkill1BorderImage, &heroSkill2BorderImage})
            greyOr(*image, false, greyscaleMaterial);
    }

    // Init passes false; a step passes true, because a new hero changes the strength on which the
    // lane bar rests.
    if (refreshParent && parent) parent->RefreshGamerSliders();
}

void Gamer::OnClickNextHero() {
    step(true);
}

void Gamer::OnClickPrevHero() {
    step(false);
}

// Moves by hero id rather than by place in the list, so it works even if the current hero isn't in
// this lane. With ids 4, 9 and 15, next goes from 9 to 15 and from 15 round to 4, while previous
// goes from 4 round to 15. The list has to be in ascending id order for the neighbour found to be
// the nearest one.
void Gamer::step(bool next) {
    if (!gamer) return;
    auto lane = laneHeroes(gamer->current_position);
    // The searches below read hero->id without a check, so null entries have to go first.
    lane.erase(std::remove(lane.begin(), lane.end(), nullptr), lane.end());
    if (lane.empty()) return;
    // With no current hero the id counts as 0: for positive ids, next then gives the first hero
    // and previous the last.
    int current = currentHeroChoice ? currentHeroChoice->id : 0;
    DB::CCeo_List_HeroesPtr chosen;
    if (next) {
        auto it = std::find_if(lane.begin(), lane.end(),
                               [&](const auto& hero) { return hero->id > current; });
        chosen = it != lane.end() ? *it : lane.front();
    } else {
        // Searching from the back finds the last id below the current one; a forward search would
        // stop at the lowest id of the lane.
        auto it = std::find_if(lane.rbegin(), lane.rend(),
                               [&](const auto& hero) { return hero->id < current; });
        chosen = it != lane.rend() ? *it : lane.back();
    }
    currentHeroChoice = chosen;
    gamer->pre_selected_hero = chosen->id;
    // Saved at once, with no store flag as in Init. The layout gives step buttons to the club's
    // boxes only.
    DB::DAO::Gamer_Data_Ceo->save(gamer, false);
    RefreshStats(chosen, true);
}

// --- Lane zoom ---

void Zoom::start() {
    if (!closeButton) return;
    engine::Ref<Zoom> self(this);
    closeButton->onClick.addListener([self] {
        if (self) self->Close();
    });
}

// Shows the pop-up for one lane. The bar's value is copied at this moment, so an open pop-up
// doesn't follow later changes to the bar.
void Zoom::ShowLane(LaneFight lane, const engine::Ref<engine::ui::Slider>& slider) {
    gameObject().setActive(true);
    // The pop-up is reused between lanes, so the pictures of the last one are hidden before the
    // new ones are shown.
    for (const auto* object : {&topLaneGO, &midLaneGO, &botLane1GO, &botLane2GO})
        setShown(*object, false);
    switch (lane) {
        case LaneFight::BOTTOM_LANE:
            setText(titleText, core::LocaleManager::getLiteral("_ui_common_lane_bot"));
            // The bottom lane has two pictures because two gamers share it, just as its bar adds
            // up two strengths.
            setShown(botLane1GO, true);
            setShown(botLane2GO, true);
            break;
        case LaneFight::MID_LANE:
            setText(titleText, core::LocaleManager::getLiteral("_ui_common_lane_mid"));
            setShown(midLaneGO, true);
            break;
        case LaneFight::TOP_LANE:
            setText(titleText, core::LocaleManager::getLiteral("_ui_common_lane_top"));
            setShown(topLaneGO, true);
            break;
        default:
            break;
    }
    // The chance would give away the rival's strength, so the whole holder is hidden unless his
    // stats have been scouted.
    bool seen = scouting::seesRivalStatSkills();
    setShown(laneDomainSliderHolder, seen);
    if (seen && laneDomainSlider && slider) laneDomainSlider->setValue(slider->value());
}

void Zoom::Close() {
    gameObject().setActive(false);
}

// --- Club stat box ---

void TeamBox::Refresh() {
    auto team = base::port<match::MatchClubPort>().kynTeam();
    auto totals =
        KYNMatchSimulator::calculeTeamStatsSkillsOnly(draft::startersOf(team), nullptr, false);
    setText(attack_heroe, whole(static_cast<float>(totals.HeroAttack)));
    setText(defense_heroe, whole(static_cast<float>(totals.HeroDefense)));
    setText(nexus_damage, whole(static_cast<float>(totals.CoreAttack)));
    setText(nexus_defense, whole(static_cast<float>(totals.CoreDefense)));
    // Without a team the initiative is left blank rather than shown as 0.
    setText(iniciative, team ? whole(DB::Ckyn_team_dataDAO::getIniciative(*team)) : "");
}

// --- Screen ---

void Screen::CloseScreen() {
    UIScreenBase::CloseScreen();
    // Confirming the tactic ends TASK_SELECT_TACTIC_2 and starts the mission that asks for
    // this close, so both count.
    club::GameMode_CEOHistory* story = club::GameMode_CEOHistory::Get();
    // With no story object, or with neither mission in progress, the screen closes without sending
    // the event.
    if (story && (story->isInProgress(DB::CEOMissions::TASK_SELECT_TACTIC_2) ||
                  story->isInProgress(DB::CEOMissions::TASK_SELECT_TACTIC_OUT)))
        core::GameMode_EventManager::TriggerEvent(club::CEOHistoryActionEvent(
            DB::CEOMissionObjective::EVENT_TACTIC_CLOSE, 1, true, false));
}

// When neither a match is passed nor a next one found, matchData becomes null, and showMatchInfo
// logs a warning and leaves the widgets as they are.
void Screen::SetMatchData(match::CEOMatchDataPtr _matchData) {
    if (!_matchData)
        if (auto next = DB::Ckyn_league_dataDAO::getMyNextMatch())
            _matchData =
                std::make_shared<match::CEOMatchData>(next, match::CEOMatchType::LEAGUE_MATCH);
    matchData = std::move(_matchData);
    showMatchInfo();
}

// Fills the screen from matchData and may run again for another match, so everything it calls has
// to cope with repeated set-up.
void Screen::showMatchInfo() {
    myTeam = matchData ? matchData->myTeam : nullptr;
    rivalTeam = matchData ? matchData->rivalTeam : nullptr;
    if (!myTeam || !rivalTeam) {
        engine::Log::warning("UICEOInfoMatch: no next league match to show");
        return;
    }

    // Team names are the player's own texts.
    if (leftNameText) leftNameText->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*myTeam));
    widgets::requestTeamEmblem(*myTeam, leftTeamImage.get());
    widgets::requestTeamEmblem(*rivalTeam, rightTeamImage.get());

    auto& preparation = base::port<match::MatchPreparationPort>();
    // The flag picks the side: false asks for the club's bonus, true for the rival's. The rival's
    // training has its own scouting check, separate from his stats and tactic.
    setText(leftTrainingStatsBonusText, std::to_string(preparation.unlockedStatBonus(false)));
    setText(rightTrainingStatsBonusText,
            scouting::seesRivalTraining()
                ? "+" + std::to_string(preparation.unlockedStatBonus(true))
                : "?");

    auto myTactic = clubTactic();
    auto theirTactic = rivalTactic();
    auto clubHeroes = DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(true);
    auto rivalHeroes = DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(false);
    // A recommendation list may be shorter than the row of boxes. The null returned then makes
    // Gamer::Init fall back on the pre-selected or first lane hero.
    auto heroAt = [](const match::HeroList& heroes, size_t i) {
        return i < heroes.size() ? heroes[i] : nullptr;
    };

    for (size_t i = 0; i < leftGamersBox.size(); ++i) {
        // Box 0 takes the gamer at position 1, box 1 the one at position 2, and so on. An unfilled
        // position is skipped and its box isn't touched.
        auto gamer = clubGamerAt(static_cast<int>(i) + 1);
        if (!gamer || !leftGamersBox[i]) continue;
        leftGamersBox[i]->Init(this, gamer, heroAt(clubHeroes, i), true, true, true);
    }

    if (rightNameText) rightNameText->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*rivalTeam));
    auto rivals = DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*rivalTeam, false);
    // Rivals go into the boxes by their order in this list, not by a lookup as for the club, so
    // the sort is what lines them up with the lanes.
    draft::sortByPosition(rivals);
    // Two scouting results control a rival box: the stat one reveals his figures, the tactic one
    // his hero and skills.
    bool seesTactic = scouting::seesRivalTactic();
    for (size_t i = 0; i < rightGamersBox.size() && i < rivals.size(); ++i)
        if (rightGamersBox[i])
            rightGamersBox[i]->Init(this, rivals[i], heroAt(rivalHeroes, i),
                                    scouting::seesRivalStatSkills(), seesTactic, false);

    // Has to follow both loops, since the bars are computed from the totalStats that the boxes
    // have just stored.
    RefreshGamerSliders();
    // A panel that already has a chooser keeps it.
    if (leftTactic && !leftTactic->uiTactics) leftTactic->uiTactics = tacticChooser;
    // Both panels take their own side first and the opponent second, so the arguments are swapped
    // for the rival.
    if (leftTactic) leftTactic->Init(myTactic, theirTactic, myTeam, rivalTeam, MapPhase::None);
    if (rightTactic)
        rightTactic->InitRival(theirTactic, myTactic, rivalTeam, myTeam, MapPhase::None);
    calculeLeftTeamStats(0);
    calculeRightTeamStats(0);

    bindZoom(topZoomButton, LaneFight::TOP_LANE, topBarSlider);
    bindZoom(midZoomButton, LaneFight::MID_LANE, midBarSlider);
    bindZoom(botZoomButton, LaneFight::BOTTOM_LANE, botBarSlider);
}

// Old listeners are removed because showMatchInfo can run more than once. The slider is captured
// by reference object, not by value, so a click reads what the bar shows at that time.
void Screen::bindZoom(const engine::Ref<engine::ui::Button>& button, LaneFight lane,
                      const engine::Ref<engine::ui::Slider>& slider) {
    if (!button) return;
    button->onClick.removeAllListeners();
    engine::Ref<Screen> self(this);
    button->onClick.addListener([self, lane, slider] {
        if (self && self->zoomPopup) self->zoomPopup->ShowLane(lane, slider);
    });
}

// The parameter is ignored, so the 0 passed by showMatchInfo has no effect.
void Screen::calculeLeftTeamStats(int) {
    if (myTeam)
        setText(leftTeamAverageText, whole(DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*myTeam, true)));
}

void Screen::calculeRightTeamStats(int) {
    if (!rivalTeam) return;
    setText(rightTeamAverageText,
            scouting::seesRivalStatSkills()
                ? whole(DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*rivalTeam, true))
                : "?");
}

// Sets the lane bars from the strengths in the gamer boxes. Without scouted rival stats the bars
// are hidden altogether, as their position would reveal his strength.
void Screen::RefreshGamerSliders() {
    if (!scouting::seesRivalStatSkills()) {
        for (const auto* holder : {&topBarsHolder, &midBarsHolder, &botBarsHolder})
            setShown(*holder, false);
        return;
    }
    // Takes a position counted from 1. A position with no box counts as strength 0, so a short
    // list doesn't break the bars.
    auto strength = [](const std::vector<engine::Ref<Gamer>>& boxes, int position) {
        size_t index = static_cast<size_t>(position - 1);
        return index < boxes.size() && boxes[index]
                   ? Gamer::GetAverageFromStats(boxes[index]->totalStats)
                   : 0;
    };
    auto bar = [&](const engine::Ref<engine::ui::Slider>& slider, int mine, int theirs) {
        if (slider)
            slider->setValue(KYNMatchSimulator::calculateMatchInitiativeChance(mine, theirs));
    };
    bar(topBarSlider, strength(leftGamersBox, 1), strength(rightGamersBox, 1));
    bar(midBarSlider, strength(leftGamersBox, 2), strength(rightGamersBox, 2));
    // The bottom lane adds positions 3 and 5: averages of 25 and 30 enter the chance as 55.
    // Position 4 feeds none of the three bars.
    bar(botBarSlider, strength(leftGamersBox, 3) + strength(leftGamersBox, 5),
        strength(rightGamersBox, 3) + strength(rightGamersBox, 5));
}

// Sets only the header, with names and emblems, and leaves gamer boxes, tactics and bars alone.
// The two sides are handled apart, so one missing team doesn't keep the other from showing. The
// close button is switched off.
void Screen::setPrematch(match::CEOMatchDataPtr _matchData) {
    matchData = std::move(_matchData);
    myTeam = matchData ? matchData->myTeam : nullptr;
    rivalTeam = matchData ? matchData->rivalTeam : nullptr;
    if (myTeam) {
        if (leftNameText) leftNameText->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*myTeam));
        widgets::requestTeamEmblem(*myTeam, leftTeamImage.get());
    }
    if (rivalTeam) {
        if (rightNameText)
            rightNameText->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*rivalTeam));
        widgets::requestTeamEmblem(*rivalTeam, rightTeamImage.get());
    }
    if (closeButton) closeButton->gameObject().setActive(false);
}

}  // namespace ui
