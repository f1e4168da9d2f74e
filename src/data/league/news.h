/*
 * Defines the rows of the league's news feed, the enums for news types and conditions, and a DAO
 * that finds items by template. Title and text are stored already localised, so reading an item
 * needs no template lookup.
 */
#pragma once

#include <memory>

#include "base/util/enum_util.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The numbers belong to this enum alone: RENEW is 17 here but 1 in CEOMailType, so the two must
// not be exchanged as ints. The news_type column is a DbString, not this type.
VANTARO_ENUM(NewsType, int, TEAM = 0, PLAYER = 1, PRO_LEAGUE = 2, HALVREN = 3, OSTREL_CUP = 4,
             QUENTH_CUP = 5, OSTREL_INVITE = 6, QUENTH_INVITE = 7, SEASON = 8, STAFF = 9,
             GAMES = 10, TITULAR = 11, SUPLENTE = 12, HIRE = 13, FIRE = 14, FIGHT = 15, TIRED = 16,
             RENEW = 17);
// CEO_MODE is 6 here and 0 in CEOMailConditionType, so a condition has to be converted by name and
// not by number.
VANTARO_ENUM(NewsConditionType, int, NONE = 0, END_TOURNAMENT = 1, PRO_LEAGUE_DIVISION_DOWN = 2,
             PRO_LEAGUE_DIVISION_UP = 3, WIN_MATCH = 4, LOSE_MATCH = 5, CEO_MODE = 6);

// A localised item of the league's news feed.
class Ckyn_news_data : public DAORow<Ckyn_news_data> {
  public:
    static constexpr const char* kTableName = "kyn_news_data";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_news_data(COLUMN, KEYED) \
    COLUMN(int, id)                                   \
    COLUMN(int, template_id)                          \
    COLUMN(DbString, news_type)                       \
    COLUMN(DbString, news_size)                       \
    COLUMN(DbString, url_icon)                        \
    COLUMN(DbString, title_localized)                 \
    COLUMN(DbString, text_localized)                  \
    COLUMN(float, date)                               \
    COLUMN(int, id_gamer)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_news_data)
};
using Ckyn_news_dataPtr = std::shared_ptr<Ckyn_news_data>;

class Ckyn_news_dataDAO : public TableAccess<Ckyn_news_data> {
  public:
    // Several items can carry the same template_id, hence a list. No date order is applied here; a
    // caller that needs the latest item has to compare dates.
    List fillBytemplate_id(int _template_id) const {
        return fillWhere(&Ckyn_news_data::template_id, _template_id);
    }
};

}  // namespace DB
