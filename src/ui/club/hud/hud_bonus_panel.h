/*
 * Declares the HUD's bonus boxes and the panel that creates them from a template. A box keeps its
 * own copy of the effect and redraws itself on time ticks, while the panel only builds and
 * replaces the set.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/catalogs/special_characters.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_template.h"

namespace core {
class TimeTickEvent;
}

namespace ui {

// One effect in force: icon, title, description, time left and a bar that empties.
class UICEOHUD_BonusPanel_Box : public engine::Component {
  public:
    // Empty until Init; the methods that fill texts and time do nothing before then.
    std::optional<DB::SpecialCharacterEffect> effect;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Text> timeRemainingText;
    engine::Ref<engine::ui::Slider> timeRemainingSlider;
    // Exactly one of this marker and the next is switched on, according to the colour chosen.
    engine::Ref<engine::GameObject> positiveEffectGO;
    engine::Ref<engine::GameObject> negativeEffectGO;

    engine::Color greenColor{0.36f, 0.85f, 0.42f, 1};
    engine::Color redColor{0.93f, 0.33f, 0.29f, 1};
    // Found by name in awake, then shared with the icon map, where each sprite serves two effect
    // types.
    std::shared_ptr<const engine::ui::Sprite> restSprite, trainSprite, hypeSprite, scoutingSprite,
        iniciativeSprite;

    // Rebuilt on every Init; membership decides green or red.
    std::vector<DB::SpecialCharacterEffectType> positiveEffects;
    std::map<DB::SpecialCharacterEffectType, std::shared_ptr<const engine::ui::Sprite>>
        effectIconDictionary;

    void awake() override;
    void Init(const DB::SpecialCharacterEffect& shown);
    void InitStructures();
    void FillGreenColor();
    void FillRedColor();
    void FillInfo();
    void FillTime();
    void OnTimeTick(core::TimeTickEvent& e);
    void onDestroy() override;
};

// The HUD's list of the visitors' effects in force, one box each.
class UICEOHUD_BonusPanel : public engine::Component {
  public:
    engine::Ref<UICEOHUD_BonusPanel_Box> bonusBase;
    // Copies of the template box.
    engine::ui::WidgetTemplate boxTemplate;
    // Holds the copies made by the last Init, which the next one destroys.
    std::vector<engine::Ref<UICEOHUD_BonusPanel_Box>> bonusBoxes;

    void Init(const std::vector<DB::SpecialCharacterEffect>& currentEffects);
};

}  // namespace ui
