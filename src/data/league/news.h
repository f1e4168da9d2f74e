#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A localised item of the league's news feed.
class Ckyn_news_data : public DAORow<Ckyn_news_data> {
  public:
    static constexpr const char* kTableName = "kyn_news_data";
    int id = 0;
    int template_id = 0;
    DbString news_type;
    DbString news_size;
    DbString url_icon;
    DbString title_localized;
    DbString text_localized;
    float date = 0;
    int id_gamer = 0;

    static const ColumnList<Ckyn_news_data>& columns() {
        static const ColumnList<Ckyn_news_data> list{
            {"id", &Ckyn_news_data::id},
            {"template_id", &Ckyn_news_data::template_id},
            {"news_type", &Ckyn_news_data::news_type},
            {"news_size", &Ckyn_news_data::news_size},
            {"url_icon", &Ckyn_news_data::url_icon},
            {"title_localized", &Ckyn_news_data::title_localized},
            {"text_localized", &Ckyn_news_data::text_localized},
            {"date", &Ckyn_news_data::date},
            {"id_gamer", &Ckyn_news_data::id_gamer}};
        return list;
    }
};
using Ckyn_news_dataPtr = std::shared_ptr<Ckyn_news_data>;

class Ckyn_news_dataDAO : public TableAccess<Ckyn_news_data> {};

}  // namespace DB
