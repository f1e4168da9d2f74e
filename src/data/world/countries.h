#pragma once

#include <memory>
#include <string_view>

#include "data/catalogs/random_names.h"
#include "data/league/league_ports.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A country: its name key, conference, name-list source and morph region.
class CCeo_List_Countries : public DAORow<CCeo_List_Countries> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Countries";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Countries(COLUMN, KEYED) \
    COLUMN(int, id)                                        \
    COLUMN(DbString, name)                                 \
    COLUMN(DbString, conference_id)                        \
    COLUMN(int, default_names)                             \
    COLUMN(DbString, raza)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Countries)
};
using CCeo_List_CountriesPtr = std::shared_ptr<CCeo_List_Countries>;

// The countries; FillData is the same query as the human-name lists offer.
class CCeo_List_CountriesDAO : public HumanNameTable<CCeo_List_Countries> {
  public:
    // A new list of the countries of that conference (exact text), in table order.
    List fillByconference_id(std::string_view _conference_id) const {
        return fillWhere(&CCeo_List_Countries::conference_id, _conference_id);
    }
    // The flag sprite "Countries/" + name; none without a row or a sprite.
    static LeagueSpritePtr GetCountrySprite(int idCountry);
    static LeagueSpritePtr GetCountrySprite(const CCeo_List_CountriesPtr& country);
};

}  // namespace DB
