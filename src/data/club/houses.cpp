/*
 * Finds the house row for a zero-based level, so level 0 reads id 1, and names its picture
 * resource.
 */
#include "data/club/houses.h"

#include "data/hub/dao.h"

namespace DB {

CCeo_List_HousesTeamsPtr CCeo_List_HousesTeamsDAO::GetHouseByLevel(int level) {
    return DAO::Ceo_List_HousesTeams->getByid(level + 1);
}

base::TSResourceEntry CCeo_List_HousesTeamsDAO::GetHouseSprite(const CCeo_List_HousesTeams& house) {
    return base::TSResourceEntry{"Houses/" + house.Locale.str()};
}

}  // namespace DB
