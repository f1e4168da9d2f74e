#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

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

class Ckyn_news_dataDAO : public TableAccess<Ckyn_news_data> {};

}  // namespace DB
