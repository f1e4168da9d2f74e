/*
 * Finds the row holding a gamer's experience in one tactic, creating and saving it at 0 on first
 * use.
 */
#include "data/catalogs/tactics.h"
#include "data/store/dao.h"

namespace DB {

CCeo_Gamer_Tactic_DomainPtr CCeo_Gamer_Tactic_DomainDAO::getOrCreateTacticDomain(int idTactic,
                                                                                 int idgamer) {
    // Without the table there is nowhere to search or save, so the caller receives null.
    if (!DAO::Ceo_Gamer_Tactic_Domain) return nullptr;
    for (const auto& row : DAO::Ceo_Gamer_Tactic_Domain->fillByid_gamer(idgamer))
        if (row->id_tactic == idTactic) return row;
    auto row = std::make_shared<CCeo_Gamer_Tactic_Domain>();
    row->id_gamer = idgamer;
    row->id_tactic = idTactic;
    row->domain = 0;
    DAO::Ceo_Gamer_Tactic_Domain->save(row, true);
    return row;
}

}  // namespace DB
