/*
 * Describes the news templates and the queries that select them by type, condition or priority.
 * The queries only read rows: spacing in days, chance and the choice of a text variant are left to
 * the caller.
 */
#pragma once

#include <memory>
#include <string>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A news template: key prefixes, variants, type, condition, spacing, priority and chance.
class CTemplate_KYN_News : public DAORow<CTemplate_KYN_News> {
  public:
    static constexpr const char* kTableName = "Template_KYN_News";
    // clang-format off
#define VANTARO_COLUMNS_CTemplate_KYN_News(COLUMN, KEYED) \
    COLUMN(int, id)                                       \
    COLUMN(DbString, name)                                \
    COLUMN(DbString, desc)                                \
    COLUMN(int, literals_amount)                          \
    COLUMN(DbString, news_type)                           \
    COLUMN(DbString, condition_type)                      \
    COLUMN(int, days_between_news)                        \
    COLUMN(int, priority)                                 \
    COLUMN(int, chance)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CTemplate_KYN_News)
};
using CTemplate_KYN_NewsPtr = std::shared_ptr<CTemplate_KYN_News>;

class CTemplate_KYN_NewsDAO : public TableAccess<CTemplate_KYN_News> {
  public:
    // Returns one row even if several templates have this type; their priority and chance play no
    // part in which one it is.
    RowPtr getBynews_type(const std::string& _news_type) const {
        return findFirst(&CTemplate_KYN_News::news_type, _news_type);
    }
    // Unlike the condition-mail templates, there is no list query by condition here, so this call
    // alone cannot offer several templates to a chance draw.
    RowPtr getBycondition_type(const std::string& _condition_type) const {
        return findFirst(&CTemplate_KYN_News::condition_type, _condition_type);
    }
    // Selects one exact priority, not a threshold: 2 returns the rows with priority 2 and leaves
    // out those with 1 or 3.
    List fillBypriority(int _priority) const {
        return fillWhere(&CTemplate_KYN_News::priority, _priority);
    }
};

}  // namespace DB
