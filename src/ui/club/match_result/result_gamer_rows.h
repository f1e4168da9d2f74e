/*
 * Holds the widgets and running figures for the gamer rows of a match result, in three layers. The
 * level-up panel keeps the lists of rows, experience components and results; a row shows one gamer
 * and points to its experience component; that component carries the start, gain and current
 * values of its count as plain fields beside its widgets. The end of a count is reported through
 * the function given to Animate, and the panel keeps a flag for its bars being finished.
 */
#pragma once

// The result screen's gamer rows: one gamer's match line, and on the experience step the bars
// that count the skill and hero experience the match gives; the experience panel runs them.

#include <functional>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/object.h"

namespace DB {
// A forward declaration is enough for the shared_ptr alias and the references below; code that
// reads a result's fields must include the full definition.
class Ckyn_gamer_match_result;
using Ckyn_gamer_match_resultPtr = std::shared_ptr<Ckyn_gamer_match_result>;
}  // namespace DB

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOMatchResultGamerExp : public engine::Component {
  public:
    engine::Ref<engine::ui::Slider> skillExpSlider;
    engine::Ref<engine::ui::Text> skillCurrentExpText;
    engine::Ref<engine::ui::Text> gainedSkillExpText;
    engine::Ref<engine::ui::Text> unspentSkillPoints;
    engine::Ref<engine::ui::Slider> heroExpSlider;
    engine::Ref<engine::ui::Slider> heroDomainSlider;
    engine::Ref<engine::ui::Slider> heroDomainFinalSlider;
    engine::Ref<engine::ui::Text> heroCurrentExpText;
    engine::Ref<engine::ui::Text> gainedHeroExpText;
    engine::Ref<engine::GameObject> skillLvlUpGO;
    engine::Ref<engine::GameObject> heroLvlUpGO;

    float gainedSkillExp = 0;
    float gainedHeroExp = 0;
    float currentSkillExp = 0;
    float currentHeroExp = 0;
    float startingSkillExp = 0;
    float startingHeroExp = 0;
    float MAX_TIME = 2;
    float timeCounter = 0;
    bool counting = false;
    int domainLevelMock = 0;
    int heroLevelsGained = 0;
    int skillLevelsGained = 0;
    int startingUnspentSkillPoints = 0;
    bool hasShownLevelUp = false;
    float lerpValueGamers = 0;
    float lerpValueHeros = 0;
    // Kept after Animate returns, so anything it captures by pointer or reference must still exist
    // when the count ends.
    std::function<void()> onFinishedAnimatingBarsCallback;

    // The result is read-only here, unlike in the row's Init, which writes to the one it gets.
    void Init(const DB::CGamer_Data_CeoPtr& gamer, const DB::Ckyn_gamer_match_result& result);
    void Animate(std::function<void()> callback);
    void update() override;

  private:
    // One frame of the count.
    void step();
    void showSkill(int need);
    void showHero(int need);
    DB::CGamer_Data_CeoPtr gamer_;
    int startingDomainLevel_ = 0;
};

class UICEOMatchResultGamer : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> gamerImage;
    engine::Ref<engine::ui::Image> positionImage;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::GameObject> goodLevelImage;
    engine::Ref<engine::GameObject> penaltyLevelImage;
    engine::Ref<engine::ui::Text> killsText;
    engine::Ref<engine::ui::Text> deathsText;
    engine::Ref<engine::ui::Text> assistsText;
    engine::Ref<engine::ui::Image> championImage;
    engine::Ref<engine::ui::Text> championNameText;
    engine::Ref<engine::ui::Text> ratingText;
    engine::Ref<UICEOMatchResultGamerExp> gamerExp;
    engine::Ref<engine::GameObject> mvpBox;
    engine::Ref<engine::ui::Image> moodImage;
    engine::Ref<engine::ui::Image> progressionImage;
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color greenColor{0.35f, 0.9f, 0.45f, 1};

    DB::CGamer_Data_CeoPtr gamer;
    bool isActive = false;

    // Clamps the result's rating to 0..10 in the row it is given.
    void Init(const DB::CGamer_Data_CeoPtr& shownGamer, DB::Ckyn_gamer_match_result& result);
    // The row's figures in one colour.
    void paintFigures(const engine::Color& color);

    // A row that is switched off stops being active, so isActive has to be set again once the row
    // comes back.
    void onDisable() override { isActive = false; }
};

class UICEOMatchResultLevelUp : public engine::Component {
  public:
    std::vector<engine::Ref<UICEOMatchResultGamer>> gamerBoxList;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> fastForwardButton;

    std::vector<engine::Ref<UICEOMatchResultGamerExp>> gamerBoxExpList;
    // Shared ownership: a rating clamped in place by a row's Init is the value that other holders
    // of the same result read from then on.
    std::vector<DB::Ckyn_gamer_match_resultPtr> myGamersResults;
    bool hasFinishedBarsAnimation = false;
    // The entry animation's length; it ends by starting the counts.
    float entrySeconds = 0.5f;

    void Init(const std::vector<DB::Ckyn_gamer_match_resultPtr>& clubResults);
    void OnFinishedInitialAnimation();
    void OnFinishedBarsAnimation();

    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine entry();
};

}  // namespace ui
