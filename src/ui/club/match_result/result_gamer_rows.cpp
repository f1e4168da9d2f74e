/*
 * Fills the rows of the club's gamers after a match and animates the experience each one gained.
 * The panel picks one result per position and hands it to a row, which paints the figures and
 * passes the result on to its experience bars. Once the panel is enabled and its entry delay is
 * over, it starts all the bars; the first to finish brings up the next button. The bars only
 * replay the gain on screen from values taken at Init, so Init has to run before Animate. Fast
 * forward works through the engine's time scale, which the panel sets back to 1.
 */
#include "ui/club/match_result/result_gamer_rows.h"

#include <algorithm>
#include <cmath>

#include "assets/resource_handle.h"
#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "characters/photocall.h"
#include "club/house/ceo_team_member.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/club/ceo_history_events.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/gamer_match_results.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "league/careers/ceo_gamer_progression.h"
#include "league/kyn_tournament_generator.h"
#include "match/ceo_game_info.h"
#include "ui/club/match/match_view_time.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/widget_icons.h"
#include "ui/framework/widgets/widget_sprites.h"

namespace ui {

using core::LocaleManager;
using DB::CGamer_Data_CeoDAO;
using Exp = UICEOMatchResultGamerExp;
using Row = UICEOMatchResultGamer;
using Panel = UICEOMatchResultLevelUp;

namespace {

// Highest hero domain level the bars count up to; once it is reached the bar is drawn full and
// takes no more experience.
constexpr int kDomainTop = 5;

void setSlider(const engine::Ref<engine::ui::Slider>& slider, float value) {
    if (slider) slider->setValue(value);
}
std::string whole(float value) {
    return LocaleManager::formatNumber(value, 0);
}
std::string number(int value) {
    return LocaleManager::formatNumber(value);
}

// A point earned in a match starts the story's mission for it and counts towards it.
void reachStoryPoint(DB::CEOMissions mission, DB::CEOMissionObjective objective) {
    core::GameMode_EventManager::TriggerEvent(club::CEOMissionTriggerEvent(mission));
    core::GameMode_EventManager::TriggerEvent(
        club::CEOHistoryActionEvent(objective, 1, true, false));
}

}  // namespace

// --- Experience bars ---

void Exp::Init(const DB::CGamer_Data_CeoPtr& shownGamer,
               const DB::Ckyn_gamer_match_result& result) {
    // A null gamer is kept on purpose: step() sees it and reports the animation finished on its
    // first update, so the panel isn't left waiting.
    gamer_ = shownGamer;
    if (!gamer_) return;
    auto& league = league::KYNTournamentGenerator::Instance();
    gainedSkillExp = league.calculeSkillExpAfterMatch(result);
    gainedHeroExp = league.calculeHeroExpAfterMatch(result);
    // Both bars work in percent, which is why showSkill and showHero multiply by 100.
    for (auto* slider : {skillExpSlider.get(), heroExpSlider.get()})
        if (slider) slider->setRange(0, 100);
    // The hero the finish trains: the one the result names.
    const int gamerId = gamer_->id.get();
    startingDomainLevel_ = DB::CCeo_Gamer_DomainDAO::GetDomainLevel(gamerId, result.id_hero);
    // The mock level is the one the animation raises; the starting level stays fixed, because
    // step() needs it to work out what earlier level-ups used.
    domainLevelMock = startingDomainLevel_;
    setSlider(heroDomainSlider, static_cast<float>(startingDomainLevel_));
    setSlider(heroDomainFinalSlider, static_cast<float>(startingDomainLevel_));
    heroLevelsGained = 0;
    skillLevelsGained = 0;
    startingSkillExp = currentSkillExp = static_cast<float>(gamer_->skill_experience);
    startingHeroExp = currentHeroExp = static_cast<float>(
        DB::CCeo_Gamer_DomainDAO::GetUnspentDomainExpPoints(gamerId, result.id_hero));
    setText(gainedHeroExpText, "+" + whole(gainedHeroExp));
    setText(gainedSkillExpText, "+" + whole(gainedSkillExp));
    setShown(gainedHeroExpText.get(), false);
    setShown(gainedSkillExpText.get(), false);
    timeCounter = 0;
    startingUnspentSkillPoints = gamer_->unspent_skill_points;
    setText(unspentSkillPoints, number(startingUnspentSkillPoints));
    showSkill(CGamer_Data_CeoDAO::getReqExpForLvl(*gamer_));
    // Costs are looked up by the level to be reached, so a gamer at domain level 2 is shown the
    // cost of level 3.
    showHero(DB::CCeo_Gamer_DomainDAO::CalculateExpNeededForLevel(startingDomainLevel_ + 1));
    setShown(skillLvlUpGO, false);
    setShown(heroLvlUpGO, false);
    hasShownLevelUp = false;
    lerpValueGamers = 0;
    lerpValueHeros = 0;
    counting = false;
}

void Exp::showSkill(int need) {
    setText(skillCurrentExpText, whole(currentSkillExp) + "/" + number(need));
    // 30 points of 120 put the slider at 25. A need of zero or less would break the division, so
    // the bar is drawn full instead.
    setSlider(skillExpSlider, need > 0 ? currentSkillExp / static_cast<float>(need) * 100 : 100);
}

void Exp::showHero(int need) {
    setText(heroCurrentExpText, whole(currentHeroExp) + "/" + number(need));
    setSlider(heroExpSlider, need > 0 ? currentHeroExp / static_cast<float>(need) * 100 : 100);
}

// Only arms the animation; update() does the counting. The clock and both progress values were
// zeroed by Init and are not reset here.
void Exp::Animate(std::function<void()> callback) {
    onFinishedAnimatingBarsCallback = std::move(callback);
    counting = true;
    playMatchSound("marvek_audio_fx_match_number_increment");
    setShown(gainedHeroExpText.get(), true);
    setShown(gainedSkillExpText.get(), true);
}

// Steps before adding the frame's time, so the first frame is drawn at time zero with the starting
// values. The delta follows the time scale, which is how fast forward speeds up the count.
void Exp::update() {
    if (!counting) return;
    step();
    timeCounter += engine::Time::deltaTime();
}

// Runs the animation in three stages, one per frame: the skill bar until its progress reaches 1,
// then the hero bar, then the callback. Both stages share timeCounter, and the hero stage divides
// it by twice MAX_TIME, so the whole run ends at about two MAX_TIME.
void Exp::step() {
    if (!gamer_) {
        counting = false;
        if (onFinishedAnimatingBarsCallback) onFinishedAnimatingBarsCallback();
        return;
    }
    const float t = timeCounter;
    if (lerpValueGamers < 1) {
        // A MAX_TIME of zero or less completes the stage in one frame rather than dividing by it.
        lerpValueGamers = MAX_TIME > 0 ? std::clamp(t / MAX_TIME, 0.0f, 1.0f) : 1.0f;
        float value = startingSkillExp + gainedSkillExp * lerpValueGamers;
        int need = CGamer_Data_CeoDAO::GetReqExpForLevelCustom(
            *gamer_, gamer_->skill_level + skillLevelsGained);
        // The remainder keeps the shown figure below the need: starting at 80 with 50 gained and a
        // need of 100, the end value of 130 is shown as 30.
        currentSkillExp = need > 0 ? std::fmod(value, static_cast<float>(need)) : value;
        showSkill(need);
        // The flag allows one skill level-up for each Init, so the sound, the extra point and the
        // story event come once although value stays above the need on later frames.
        if (need > 0 && value >= static_cast<float>(need) && !hasShownLevelUp) {
            playMatchSound("marvek_audio_fx_match_level_up");
            hasShownLevelUp = true;
            // The bar goes on from what the level left over.
            currentSkillExp = value - static_cast<float>(need);
            setText(unspentSkillPoints, number(startingUnspentSkillPoints + 1));
            skillLevelsGained += 1;
            setShown(skillLvlUpGO, true);
            reachStoryPoint(DB::CEOMissions::WIN_SKILL_POINT_1,
                            DB::CEOMissionObjective::EVENT_SKILL_POINT);
            showSkill(need);
        }
    } else if (lerpValueHeros < 1) {
        lerpValueHeros = MAX_TIME > 0 ? std::clamp(t / (2 * MAX_TIME), 0.0f, 1.0f) : 1.0f;
        if (domainLevelMock < kDomainTop) {
            // What a level-up used is kept out of the next level's bar.
            float value = startingHeroExp + gainedHeroExp * lerpValueHeros;
            // The total is rebuilt from the starting values each frame, so the costs of levels
            // already shown must be taken off again. If levels 3 and 4 cost 100 and 150, a gamer
            // who started at level 2 and now shows 4 has 250 taken off, and a total of 280 leaves
            // 30 in the bar.
            int spent = 0;
            for (int level = startingDomainLevel_ + 1; level <= domainLevelMock; ++level)
                spent += DB::CCeo_Gamer_DomainDAO::CalculateExpNeededForLevel(level);
            currentHeroExp = value - static_cast<float>(spent);
            int need = DB::CCeo_Gamer_DomainDAO::CalculateExpNeededForLevel(domainLevelMock + 1);
            // A loop, since one frame can cover several levels, above all when time runs faster. A
            // need of zero or less stops it, as subtracting that would never bring the experience
            // down.
            while (domainLevelMock < kDomainTop && need > 0 &&
                   currentHeroExp >= static_cast<float>(need)) {
                currentHeroExp -= static_cast<float>(need);
                domainLevelMock += 1;
                heroLevelsGained += 1;
                setSlider(heroDomainFinalSlider, static_cast<float>(domainLevelMock));
                setShown(heroLvlUpGO, true);
                // Further hero levels in the same run raise the level shown but don't trigger the
                // story event again.
                if (heroLevelsGained == 1)
                    reachStoryPoint(DB::CEOMissions::WIN_HERO_POINT_1,
                                    DB::CEOMissionObjective::EVENT_HERO_POINT);
                need = DB::CCeo_Gamer_DomainDAO::CalculateExpNeededForLevel(domainLevelMock + 1);
            }
            // There is no next level to fill at the top, so the cost of the top level itself is
            // shown as both figures, with the bar full.
            if (domainLevelMock >= kDomainTop) {
                int top = DB::CCeo_Gamer_DomainDAO::CalculateExpNeededForLevel(domainLevelMock);
                setText(heroCurrentExpText, number(top) + "/" + number(top));
                setSlider(heroExpSlider, 100);
            } else {
                showHero(need);
            }
        }
    } else {
        // Reached on the frame after the hero progress hits 1. Counting is switched off first, so
        // the callback runs once per Animate.
        counting = false;
        if (onFinishedAnimatingBarsCallback) onFinishedAnimatingBarsCallback();
    }
}

// --- Gamer row ---

void Row::Init(const DB::CGamer_Data_CeoPtr& shownGamer, DB::Ckyn_gamer_match_result& result) {
    isActive = true;
    gamer = shownGamer;
    if (!gamer) return;
    const DB::CGamer_Data_Ceo& g = *gamer;
    const int id = g.id.get();
    if (gamerImage) {
        // The portrait arrives through a callback, so the row is held by a Ref and checked again
        // before its image is touched.
        characters::Photocall::GetPhoto(
            id,
            [self = engine::Ref<Row>(this)](std::shared_ptr<const engine::ui::Sprite> portrait) {
                if (self && self->isActive && self->gamerImage)
                    self->gamerImage->sprite = std::move(portrait);
            },
            false, false, characters::PhotocallPoseTypes::IDLE);
    }
    if (nameText) nameText->setPlainText(CGamer_Data_CeoDAO::GetName(g));
    setText(levelText, number(static_cast<int>(CGamer_Data_CeoDAO::getGamerSkillAvg(&g, true))));
    // A ban, an injury or a penalty multiplier below 1 is enough to swap the good level image for
    // the penalty one; exactly one of the two is shown.
    bool penalised = DB::CCeo_My_TeamMembers_StateDAO::isBanned(id) ||
                     DB::CCeo_My_TeamMembers_StateDAO::isInjuried(id) ||
                     CGamer_Data_CeoDAO::getPenaltiesMultiplier(g) < 1;
    setShown(penaltyLevelImage, penalised);
    setShown(goodLevelImage, !penalised);
    setText(killsText, number(result.kills));
    setText(deathsText, number(result.deaths));
    setText(assistsText, number(result.assists));
    if (auto hero = DB::DAO::Ceo_List_Heroes->getByid(result.id_hero)) {
        if (championImage)
            championImage->sprite =
                widgets::sheetSprite(match::CEOGameInfo::GetHeroSprite(*hero, true));
        setText(championNameText, LocaleManager::getLiteral(hero->loca_name.str()));
    }
    // The clamped value is written back to the caller's result, so a rating of 11.2 becomes 10
    // there as well as in the text.
    result.rating = std::clamp(static_cast<float>(result.rating), 0.0f, 10.0f);
    setText(ratingText, LocaleManager::formatNumber(result.rating, 1));
    if (gamerExp) gamerExp->Init(gamer, result);
    if (positionImage)
        widgets::setIcon(positionImage.get(),
                         match::CEOGameInfo::GetPositionSprite(g.current_position).path);
    if (moodImage) {
        assets::ResourceHandle* mood = house::CEOTeamMember::GetMoodStateSprite(g.Mood_State.str());
        setShown(moodImage.get(), mood != nullptr);
        if (mood) widgets::setIcon(moodImage.get(), mood->Path());
    }
    if (progressionImage) {
        auto progression = parseEnum<league::GamerProgressionType>(g.gamer_progression.str());
        // A progression text that matches no known type falls back to the bronze icon.
        widgets::setIcon(progressionImage.get(),
                         league::CEOGamerProgression::getProgressionIcon(
                             progression.value_or(league::GamerProgressionType::BRONZE), true)
                             .Path());
    }
}

void Row::paintFigures(const engine::Color& color) {
    for (auto* label : {killsText.get(), deathsText.get(), assistsText.get(), ratingText.get()})
        if (label) label->color = color;
}

// --- Experience panel ---

void Panel::Init(const std::vector<DB::Ckyn_gamer_match_resultPtr>& clubResults) {
    setShown(nextButton.get(), false);
    setShown(fastForwardButton.get(), true);
    if (fastForwardButton) {
        // Init can run again on the same panel, so the old listener is dropped before a new one is
        // added.
        fastForwardButton->onClick.removeAllListeners();
        fastForwardButton->onClick.addListener([] { engine::Time::setTimeScale(6); });
    }
    hasFinishedBarsAnimation = false;
    gamerBoxExpList.clear();
    myGamersResults.clear();
    // Top, jungler, mid, support, carry: the first result of a gamer at each.
    for (int position : {1, 4, 2, 5, 3})
        for (const auto& result : clubResults) {
            auto gamer = result ? DB::DAO::Gamer_Data_Ceo->getByid(result->idGamer) : nullptr;
            if (gamer && gamer->current_position == position) {
                myGamersResults.push_back(result);
                break;
            }
        }
    // Stops at the shorter list; rows beyond the results found are left as they were, and their
    // bars are not animated.
    for (size_t i = 0; i < gamerBoxList.size() && i < myGamersResults.size(); ++i) {
        Row* row = gamerBoxList[i].get();
        if (!row) continue;
        if (row->gamerExp) gamerBoxExpList.push_back(row->gamerExp);
        row->Init(DB::DAO::Gamer_Data_Ceo->getByid(myGamersResults[i]->idGamer),
                  *myGamersResults[i]);
    }
}

void Panel::onEnable() {
    startRoutine(entry());
}

// The time scale outlives the panel, so closing it during fast forward has to restore normal
// speed.
void Panel::onDisable() {
    stopAllRoutines();
    engine::Time::setTimeScale(1);
}

engine::Routine Panel::entry() {
    co_await engine::seconds(entrySeconds);
    OnFinishedInitialAnimation();
}

void Panel::OnFinishedInitialAnimation() {
    engine::Ref<Panel> self(this);
    // With no bars to wait for, nothing would call back, so the panel finishes at once and the
    // next button still appears.
    if (gamerBoxExpList.empty()) return OnFinishedBarsAnimation();
    for (const auto& bars : gamerBoxExpList)
        if (bars)
            bars->Animate([self] {
                if (self) self->OnFinishedBarsAnimation();
            });
}

void Panel::OnFinishedBarsAnimation() {
    // Every set of bars calls this when it ends; only the first call since Init has an effect.
    if (hasFinishedBarsAnimation) return;
    hasFinishedBarsAnimation = true;
    setShown(nextButton.get(), true);
    setShown(fastForwardButton.get(), false);
    engine::Time::setTimeScale(1);
}

}  // namespace ui
