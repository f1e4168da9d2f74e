/*
 * Turns an outfit type into its template row in two steps: a fixed map gives the row id, and the
 * hub's template table is searched for that id.
 */
#include "data/characters/cloth_templates.h"

#include "data/hub/dao.h"

namespace DB {

const std::map<ClothTemplateType, std::string>& CList_Cloth_TemplatesDAO::ClothTemplateIds() {
    using T = ClothTemplateType;
    // Ids can't be derived from the enumerators, as their case varies: QOR_WARRIOR_M maps to
    // outfit_m_qorWarrior but QOR_WARRIOR_F to outfit_f_qorwarrior.
    static const std::map<ClothTemplateType, std::string> ids{
        {T::NINJA_M, "outfit_m_ninja"},
        {T::BODYGUARD_M, "outfit_m_bodyguard"},
        {T::SPEAKER_M, "outfit_m_speaker"},
        {T::ELEGANT_M, "outfit_m_elegant"},
        {T::ORIENT_MODERN_M, "outfit_m_orientModern"},
        {T::SURFER_M, "outfit_m_surfer"},
        {T::ROBOT_M, "outfit_m_robot"},
        {T::QOR_WARRIOR_M, "outfit_m_qorWarrior"},
        {T::PUNK_M, "outfit_m_punk"},
        {T::RASTA_M, "outfit_m_rasta"},
        {T::HEAVY_M, "outfit_m_heavy"},
        {T::ROCKER_M, "outfit_m_rocker"},
        {T::WITCH_M, "outfit_f_witch"},
        {T::QOR_WARRIOR_F, "outfit_f_qorwarrior"},
        {T::NINJA_F, "outfit_f_ninja"},
        {T::ECHELEON_F, "outfit_f_echeleon"},
        {T::ECHELEON_M, "outfit_m_echeleon"},
    };
    return ids;
}

CList_Cloth_TemplatesPtr CList_Cloth_TemplatesDAO::getClothTemplate(ClothTemplateType type) {
    const auto& ids = ClothTemplateIds();
    auto it = ids.find(type);
    // A value cast from a number outside 0 to 16 has no entry and ends here, before the table is
    // asked.
    if (it == ids.end()) return nullptr;
    return DAO::List_Cloth_Templates->getByid(DbString(it->second));
}

}  // namespace DB
