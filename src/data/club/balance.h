#pragma once

#include <memory>

#include <string_view>
#include <vector>

#include "data/club/balance_keys.h"
#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// Logs once per load that a balance key read by the code is missing from the game data.
void logMissingBalanceKey(const char* table, const char* key);

// A balance key bound as a named row. Reading the value of a key that the data lacks logs a
// warning naming the key (once per load) and gives 0.
template <class Row>
class BalanceKey : public NamedRow<Row> {
  public:
    using Value = decltype(Row::value);
    using NamedRow<Row>::NamedRow;

    Value value() const {
        if (const auto& row = this->row()) return row->value;
        if (!reported_) {
            reported_ = true;
            logMissingBalanceKey(Row::kTableName, this->key());
        }
        return Value{};
    }

    void bind(const TableAccess<Row>& table) override {
        NamedRow<Row>::bind(table);
        reported_ = false;
    }

  private:
    mutable bool reported_ = false;
};

// The access class of a key-and-number balance table: every known key is a field.
template <class Row>
class BalanceTable : public NamedRowTable<Row> {
  public:
    using Key = BalanceKey<Row>;

    // The known keys in binding order.
    std::vector<const char*> knownKeys() const {
        std::vector<const char*> keys;
        for (const auto* field : this->namedRows())
            keys.push_back(field->key());
        return keys;
    }
};

#define VANTARO_BALANCE_FIELD(key) Key key{this, #key};

// A tuning value by key: a row of the key-and-number balance tables.
template <class Row>
class CBalanceValueRow : public DAORow<Row> {
  public:
    using RowType = Row;
    // clang-format off
#define VANTARO_COLUMNS_CBalanceValueRow(COLUMN, KEYED) \
    COLUMN(DbString, id)                                \
    COLUMN(float, value)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CBalanceValueRow)
};

// A club-mode tuning value (day, house, people, market, fame, training) by key.
class CCeo_GameBalance : public CBalanceValueRow<CCeo_GameBalance> {
  public:
    static constexpr const char* kTableName = "Ceo_GameBalance";
};
using CCeo_GameBalancePtr = std::shared_ptr<CCeo_GameBalance>;

class CCeo_GameBalanceDAO : public BalanceTable<CCeo_GameBalance> {
  public:
    VANTARO_CEO_GAMEBALANCE_KEYS(VANTARO_BALANCE_FIELD)
};

// A match tuning value (simulation, rival, auto-resolution, rewards) by key.
class CCeo_GameBalance_Match : public CBalanceValueRow<CCeo_GameBalance_Match> {
  public:
    static constexpr const char* kTableName = "Ceo_GameBalance_Match";
};
using CCeo_GameBalance_MatchPtr = std::shared_ptr<CCeo_GameBalance_Match>;

class CCeo_GameBalance_MatchDAO : public BalanceTable<CCeo_GameBalance_Match> {
  public:
    VANTARO_CEO_GAMEBALANCE_MATCH_KEYS(VANTARO_BALANCE_FIELD)
};

// A gamer progression tuning value (ages, renewal, progression types) by key.
class CCeo_GameBalance_Progression : public CBalanceValueRow<CCeo_GameBalance_Progression> {
  public:
    static constexpr const char* kTableName = "Ceo_GameBalance_Progression";
};
using CCeo_GameBalance_ProgressionPtr = std::shared_ptr<CCeo_GameBalance_Progression>;

class CCeo_GameBalance_ProgressionDAO : public BalanceTable<CCeo_GameBalance_Progression> {
  public:
    VANTARO_CEO_GAMEBALANCE_PROGRESSION_KEYS(VANTARO_BALANCE_FIELD)
};

// A general tuning value by key (clock length and the story mode's numbers).
class CGameBalance : public CBalanceValueRow<CGameBalance> {
  public:
    static constexpr const char* kTableName = "GameBalance";
};
using CGameBalancePtr = std::shared_ptr<CGameBalance>;

class CGameBalanceDAO : public BalanceTable<CGameBalance> {
  public:
    VANTARO_GAMEBALANCE_KEYS(VANTARO_BALANCE_FIELD)
};

// A whole-number league tuning value by key (team counts, Elo factor, match hours).
class CKYN_Balance : public DAORow<CKYN_Balance> {
  public:
    static constexpr const char* kTableName = "KYN_Balance";
    // clang-format off
#define VANTARO_COLUMNS_CKYN_Balance(COLUMN, KEYED) \
    COLUMN(DbString, id)                            \
    COLUMN(int, value)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CKYN_Balance)
};
using CKYN_BalancePtr = std::shared_ptr<CKYN_Balance>;

class CKYN_BalanceDAO : public BalanceTable<CKYN_Balance> {
  public:
    VANTARO_KYN_BALANCE_KEYS(VANTARO_BALANCE_FIELD)
};

#undef VANTARO_BALANCE_FIELD

}  // namespace DB
