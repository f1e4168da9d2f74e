/*
 * Turns the type name of an effect catalog row into its enum value, and builds the record of an
 * effect in force by looking that row up by id.
 */
#include "data/catalogs/special_characters.h"

#include <utility>

#include "data/hub/dao.h"
#include "engine/core/log.h"

namespace DB {

std::optional<SpecialCharacterEffectType> CCeo_List_Special_Characters_EffectsDAO::typeOf(
    const CCeo_List_Special_Characters_Effects& effect) {
    return parseEnum<SpecialCharacterEffectType>(effect.effect_type.str(), true);
}

bool CCeo_List_Special_Characters_EffectsDAO::isTimed(SpecialCharacterEffectType type) {
    // Needs the timed types to stay numbered without gaps from 1 to 10: BROKEN_STRUCTURE (0) and
    // GAMER_OUT (11) fall just outside.
    int value = static_cast<int>(type);
    return value >= static_cast<int>(SpecialCharacterEffectType::BONUS_ENERGY) &&
           value <= static_cast<int>(SpecialCharacterEffectType::DEBUFF_HYPE);
}

SpecialCharacterEffect::SpecialCharacterEffect(std::string effectId, float effectAmount,
                                               float start, float end)
    : id(std::move(effectId)), amount(effectAmount), startTime(start), endTime(end) {
    // Reads the member `id`, because `effectId` was already moved from in the initialiser list.
    auto row = DAO::Ceo_List_Special_Characters_Effects->getByid(DbString(id));
    auto type = row ? CCeo_List_Special_Characters_EffectsDAO::typeOf(*row) : std::nullopt;
    if (type)
        effectType = *type;
    else
        engine::Log::error("Unknown special character effect: " + id);
}

}  // namespace DB
