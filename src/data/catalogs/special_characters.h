#pragma once

// House visitors and the effects of their stories.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A visitor of the club house: looks, animation, place and effects.
class CCeo_List_Special_Characters : public DAORow<CCeo_List_Special_Characters> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Special_Characters";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Special_Characters(COLUMN, KEYED) \
    COLUMN(DbString, id)                                            \
    COLUMN(DbString, name_locale)                                   \
    COLUMN(DbString, sex)                                           \
    COLUMN(DbString, body_template_id)                              \
    COLUMN(DbString, cloth_template_id)                             \
    COLUMN(DbString, anchor_type)                                   \
    COLUMN(DbString, fx_prefab_path)                                \
    COLUMN(DbString, animator)                                      \
    COLUMN(DbString, audio_fx)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Special_Characters)
};
using CCeo_List_Special_CharactersPtr = std::shared_ptr<CCeo_List_Special_Characters>;

// The visitors bound by id at every load, in binding order.
// clang-format off
#define VANTARO_VISITOR_ROWS(X) \
    X(qor_hero_m) \
    X(qor_hero_f) \
    X(captain_comet) \
    X(mum_1) \
    X(mum_2) \
    X(mum_3) \
    X(police) \
    X(girlfriend) \
    X(iron_owl) \
    X(investigator) \
    X(shadow_fox) \
    X(retired_champion)
// clang-format on

class CCeo_List_Special_CharactersDAO : public NamedRowTable<CCeo_List_Special_Characters> {
  public:
    VANTARO_VISITOR_ROWS(VANTARO_NAMED_ROW)
};

// An effect a visitor's story can have: type, texts, amount and duration.
class CCeo_List_Special_Characters_Effects : public DAORow<CCeo_List_Special_Characters_Effects> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Special_Characters_Effects";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Special_Characters_Effects(COLUMN, KEYED) \
    COLUMN(DbString, id)                                                    \
    COLUMN(DbString, effect_type)                                           \
    COLUMN(DbString, title_locale)                                          \
    COLUMN(DbString, descr_locale)                                          \
    COLUMN(float, amount)                                                   \
    COLUMN(float, duration)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Special_Characters_Effects)
};
using CCeo_List_Special_Characters_EffectsPtr =
    std::shared_ptr<CCeo_List_Special_Characters_Effects>;

// The effects bound by id at every load, in binding order.
// clang-format off
#define VANTARO_EFFECT_ROWS(X) \
    X(BROKEN_STRUCTURE) \
    X(BONUS_ENERGY_24) \
    X(BONUS_ENERGY_48) \
    X(BONUS_ENERGY_72) \
    X(BONUS_CHEMISTRY_24) \
    X(BONUS_CHEMISTRY_48) \
    X(BONUS_CHEMISTRY_72) \
    X(BONUS_SCOUTING_24) \
    X(BONUS_SCOUTING_48) \
    X(BONUS_SCOUTING_72) \
    X(BONUS_TRAINING_24) \
    X(BONUS_TRAINING_48) \
    X(BONUS_TRAINING_72) \
    X(BONUS_HYPE_24) \
    X(BONUS_HYPE_48) \
    X(BONUS_HYPE_72) \
    X(DEBUFF_ENERGY_24) \
    X(DEBUFF_ENERGY_48) \
    X(DEBUFF_ENERGY_72) \
    X(DEBUFF_CHEMISTRY_24) \
    X(DEBUFF_CHEMISTRY_48) \
    X(DEBUFF_CHEMISTRY_72) \
    X(DEBUFF_SCOUTING_24) \
    X(DEBUFF_SCOUTING_48) \
    X(DEBUFF_SCOUTING_72) \
    X(DEBUFF_TRAINING_24) \
    X(DEBUFF_TRAINING_48) \
    X(DEBUFF_TRAINING_72) \
    X(DEBUFF_HYPE_24) \
    X(DEBUFF_HYPE_48) \
    X(DEBUFF_HYPE_72) \
    X(GAMER_OUT) \
    X(MONEY_PAY_600) \
    X(MONEY_INCOME_600) \
    X(MONEY_PAY_2000) \
    X(MONEY_PAY_1000) \
    X(FOLLOWERS_LOSE_500) \
    X(FOLLOWERS_GAIN_500) \
    X(FOLLOWERS_LOSE_1000) \
    X(FOLLOWERS_GAIN_1000) \
    X(FOLLOWERS_LOSE_5000) \
    X(FOLLOWERS_GAIN_5000) \
    X(MONEY_INCOME_2000) \
    X(FOLLOWERS_GAIN_10000) \
    X(FOLLOWERS_LOSE_10000)
// clang-format on

class CCeo_List_Special_Characters_EffectsDAO
    : public NamedRowTable<CCeo_List_Special_Characters_Effects> {
  public:
    VANTARO_NESTED_ENUM(SpecialCharacterEffectType, int, BROKEN_STRUCTURE = 0, BONUS_ENERGY = 1,
                        BONUS_CHEMISTRY = 2, BONUS_SCOUTING = 3, BONUS_TRAINING = 4, BONUS_HYPE = 5,
                        DEBUFF_ENERGY = 6, DEBUFF_CHEMISTRY = 7, DEBUFF_SCOUTING = 8,
                        DEBUFF_TRAINING = 9, DEBUFF_HYPE = 10, GAMER_OUT = 11, MONEY_PAY = 12,
                        MONEY_INCOME = 13, FOLLOWERS_LOSE = 14, FOLLOWERS_GAIN = 15);

    VANTARO_EFFECT_ROWS(VANTARO_NAMED_ROW)

    // The type of an effect row, its name read ignoring case; none for a name of no type.
    static std::optional<SpecialCharacterEffectType> typeOf(
        const CCeo_List_Special_Characters_Effects& effect);
    // The types whose effect lasts for a while (the BONUS_ and DEBUFF_ types).
    static bool isTimed(SpecialCharacterEffectType type);
};
using SpecialCharacterEffectType =
    CCeo_List_Special_Characters_EffectsDAO::SpecialCharacterEffectType;

// An effect in force, as the HUD's bonus panel shows it.
class SpecialCharacterEffect {
  public:
    // Takes the type from the effect catalog row of `id` (case ignored); an id or a type name
    // that the catalog does not give leaves BROKEN_STRUCTURE.
    SpecialCharacterEffect(std::string id, float amount, float startTime, float endTime);

    std::string id;
    SpecialCharacterEffectType effectType = SpecialCharacterEffectType::BROKEN_STRUCTURE;
    float amount = 0;
    float startTime = 0;
    float endTime = 0;
};

}  // namespace DB
