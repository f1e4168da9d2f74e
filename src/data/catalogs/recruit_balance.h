#pragma once

// Contract negotiation and renegotiation tuning values.

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A negotiation or renegotiation tuning value by key.
class CCeo_GameBalance_Recruit : public DAORow<CCeo_GameBalance_Recruit> {
  public:
    static constexpr const char* kTableName = "Ceo_GameBalance_Recruit";
    DbString id;
    float value = 0;

    static const ColumnList<CCeo_GameBalance_Recruit>& columns() {
        static const ColumnList<CCeo_GameBalance_Recruit> list{
            {"id", &CCeo_GameBalance_Recruit::id}, {"value", &CCeo_GameBalance_Recruit::value}};
        return list;
    }
};
using CCeo_GameBalance_RecruitPtr = std::shared_ptr<CCeo_GameBalance_Recruit>;

class CCeo_GameBalance_RecruitDAO : public TableAccess<CCeo_GameBalance_Recruit> {};

}  // namespace DB
