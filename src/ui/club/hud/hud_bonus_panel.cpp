/*
 * Shows the timed bonuses and debuffs in force as a row of boxes on the HUD. The panel's Init
 * throws away the old boxes and copies the template once per effect, and each copy's Init stores
 * its effect, picks a colour and icon, and subscribes to the clock. From then on every time tick
 * goes to FillTime, which redraws the remaining time and hides the box once it runs out. The
 * stored effect drives all the fill methods, so it must be set before they run.
 */
#include "ui/club/hud/hud_bonus_panel.h"

#include <algorithm>

#include "base/events/event_manager.h"
#include "core/events/time_events.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

using DB::SpecialCharacterEffectType;
using Events = core::GameMode_EventManager;

void UICEOHUD_BonusPanel_Box::awake() {
    restSprite = namedSprite("HudBonusIcons/bonus_rest");
    trainSprite = namedSprite("HudBonusIcons/bonus_train");
    hypeSprite = namedSprite("HudBonusIcons/bonus_hype");
    scoutingSprite = namedSprite("HudBonusIcons/bonus_scouting");
    iniciativeSprite = namedSprite("HudBonusIcons/bonus_initiative");
}

void UICEOHUD_BonusPanel_Box::InitStructures() {
    positiveEffects = {
        SpecialCharacterEffectType::BONUS_CHEMISTRY, SpecialCharacterEffectType::BONUS_ENERGY,
        SpecialCharacterEffectType::BONUS_HYPE, SpecialCharacterEffectType::BONUS_SCOUTING,
        SpecialCharacterEffectType::BONUS_TRAINING};
    // A bonus and its debuff share one icon; the title colour and the positive or negative marker
    // tell them apart.
    effectIconDictionary = {
        {SpecialCharacterEffectType::BONUS_ENERGY, restSprite},
        {SpecialCharacterEffectType::BONUS_CHEMISTRY, iniciativeSprite},
        {SpecialCharacterEffectType::BONUS_SCOUTING, scoutingSprite},
        {SpecialCharacterEffectType::BONUS_TRAINING, trainSprite},
        {SpecialCharacterEffectType::BONUS_HYPE, hypeSprite},
        {SpecialCharacterEffectType::DEBUFF_ENERGY, restSprite},
        {SpecialCharacterEffectType::DEBUFF_CHEMISTRY, iniciativeSprite},
        {SpecialCharacterEffectType::DEBUFF_SCOUTING, scoutingSprite},
        {SpecialCharacterEffectType::DEBUFF_TRAINING, trainSprite},
        {SpecialCharacterEffectType::DEBUFF_HYPE, hypeSprite},
    };
}

void UICEOHUD_BonusPanel_Box::Init(const DB::SpecialCharacterEffect& shown) {
    // Stored first, since FillInfo and FillTime return at once without an effect. The lookup
    // tables must likewise be built before the search and the icon choice below.
    effect = shown;
    InitStructures();
    // Any type missing from the positive list is drawn red, so a new bonus type has to be added
    // there to appear green.
    bool bonus = std::find(positiveEffects.begin(), positiveEffects.end(), shown.effectType) !=
                 positiveEffects.end();
    if (bonus)
        FillGreenColor();
    else
        FillRedColor();
    FillInfo();
    Events::AddListener<core::TimeTickEvent>(this, &UICEOHUD_BonusPanel_Box::OnTimeTick);
}

void UICEOHUD_BonusPanel_Box::FillGreenColor() {
    if (title) title->color = greenColor;
    if (positiveEffectGO) positiveEffectGO->setActive(true);
    if (negativeEffectGO) negativeEffectGO->setActive(false);
}

void UICEOHUD_BonusPanel_Box::FillRedColor() {
    if (title) title->color = redColor;
    if (negativeEffectGO) negativeEffectGO->setActive(true);
    if (positiveEffectGO) positiveEffectGO->setActive(false);
}

void UICEOHUD_BonusPanel_Box::FillInfo() {
    if (!effect) return;
    // Without a catalog row the texts keep their earlier content, but the time and icon are still
    // filled.
    if (auto row = DB::DAO::Ceo_List_Special_Characters_Effects->getByid(effect->id)) {
        if (title) title->setText(core::LocaleManager::getLiteral(row->title_locale.str()));
        if (description)
            description->setText(core::LocaleManager::getLiteral(row->descr_locale.str()));
    }
    FillTime();
    auto found = effectIconDictionary.find(effect->effectType);
    // Effects outside the ten timed kinds have no icon of their own.
    if (icon) icon->sprite = found == effectIconDictionary.end() ? nullptr : found->second;
}

void UICEOHUD_BonusPanel_Box::FillTime() {
    if (!effect) return;
    float now = core::ScheduleManager::CurrentTime();
    if (timeRemainingText)
        timeRemainingText->setText(
            core::LocaleManager::formatTimeLeft(effect->endTime - now, true));
    float span = effect->endTime - effect->startTime;
    // An effect without a span has run out.
    float left = span > 0 ? 1 - (now - effect->startTime) / span : 0;
    // The bar shows the share of time left. For a start of 100, an end of 300 and a present time
    // of 250, the span is 200 and the share is 1 - 150 / 200 = 0.25.
    if (timeRemainingSlider) timeRemainingSlider->setValueWithoutNotify(left);
    // At the end time the share reaches 0 and the box is hidden, not destroyed; it stays in the
    // panel's list until the next Init there.
    if (left <= 0) gameObject().setActive(false);
}

void UICEOHUD_BonusPanel_Box::OnTimeTick(core::TimeTickEvent&) {
    FillTime();
}

void UICEOHUD_BonusPanel_Box::onDestroy() {
    // Pairs with the listener added in Init, so no tick reaches a destroyed box.
    Events::RemoveListener<core::TimeTickEvent>(this, &UICEOHUD_BonusPanel_Box::OnTimeTick);
}

void UICEOHUD_BonusPanel::Init(const std::vector<DB::SpecialCharacterEffect>& currentEffects) {
    // The list is rebuilt from scratch: the objects are destroyed before the references to them
    // are dropped.
    for (const auto& box : bonusBoxes)
        if (box) engine::destroy(&box->gameObject());
    bonusBoxes.clear();
    if (bonusBase && boxTemplate) {
        // Copies become siblings of the base box, so they sit in the same container. Without a
        // parent, none are made.
        engine::Transform* parent = bonusBase->gameObject().transform().parent();
        for (const DB::SpecialCharacterEffect& effect : currentEffects) {
            engine::GameObject* copy = parent ? boxTemplate.instantiate(*parent) : nullptr;
            auto* box = copy ? copy->getComponent<UICEOHUD_BonusPanel_Box>() : nullptr;
            if (!box) continue;
            box->Init(effect);
            copy->setActive(true);
            bonusBoxes.emplace_back(box);
        }
    }
    // The base box only marks the place and is hidden even when there are no effects to show.
    if (bonusBase) bonusBase->gameObject().setActive(false);
}

}  // namespace ui
