#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A news template: key prefixes, variants, type, condition, spacing, priority and chance.
class CTemplate_KYN_News : public DAORow<CTemplate_KYN_News> {
  public:
    static constexpr const char* kTableName = "Template_KYN_News";
    int id = 0;
    DbString name;
    DbString desc;
    int literals_amount = 0;
    DbString news_type;
    DbString condition_type;
    int days_between_news = 0;
    int priority = 0;
    int chance = 0;

    static const ColumnList<CTemplate_KYN_News>& columns() {
        static const ColumnList<CTemplate_KYN_News> list{
            {"id", &CTemplate_KYN_News::id},
            {"name", &CTemplate_KYN_News::name},
            {"desc", &CTemplate_KYN_News::desc},
            {"literals_amount", &CTemplate_KYN_News::literals_amount},
            {"news_type", &CTemplate_KYN_News::news_type},
            {"condition_type", &CTemplate_KYN_News::condition_type},
            {"days_between_news", &CTemplate_KYN_News::days_between_news},
            {"priority", &CTemplate_KYN_News::priority},
            {"chance", &CTemplate_KYN_News::chance}};
        return list;
    }
};
using CTemplate_KYN_NewsPtr = std::shared_ptr<CTemplate_KYN_News>;

class CTemplate_KYN_NewsDAO : public TableAccess<CTemplate_KYN_News> {};

}  // namespace DB
