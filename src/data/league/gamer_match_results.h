/*
 * Declares two tables of per-gamer match figures and the access classes that query them. The first
 * can be read by match or by gamer, and its rows refer to matches by id alone, so whoever deletes
 * a match has to delete its results as well, as deleteLeagueCascade does. The second is a separate
 * table with fewer columns and no queries of its own.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One gamer's figures from one club match.
class Ckyn_gamer_match_result : public DAORow<Ckyn_gamer_match_result> {
  public:
    // Differs from the older table's name only by its prefix; the two must not be mixed up.
    static constexpr const char* kTableName = "kyn_gamer_match_result";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_gamer_match_result(COLUMN, KEYED) \
    COLUMN(int, id)                                            \
    COLUMN(int, idMatch)                                       \
    COLUMN(int, idGamer)                                       \
    COLUMN(int, kills)                                         \
    COLUMN(int, deaths)                                        \
    COLUMN(int, assists)                                       \
    COLUMN(bool, ismvp)                                        \
    COLUMN(int, id_hero)                                       \
    COLUMN(float, rating)                                      \
    COLUMN(bool, win)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_gamer_match_result)
};
using Ckyn_gamer_match_resultPtr = std::shared_ptr<Ckyn_gamer_match_result>;

// Declares no column index, unlike the match table, so both queries go through fillWhere.
class Ckyn_gamer_match_resultDAO : public TableAccess<Ckyn_gamer_match_result> {
  public:
    // The rows of one match, one per gamer; empty when the match has no results.
    List fillByidMatch(int _idMatch) const {
        return fillWhere(&Ckyn_gamer_match_result::idMatch, _idMatch);
    }
    // A gamer's rows across all matches held in the table.
    List fillByidGamer(int _idGamer) const {
        return fillWhere(&Ckyn_gamer_match_result::idGamer, _idGamer);
    }
};

// One gamer's figures from one match, older form; kept as loaded.
class Cgamer_match_result : public DAORow<Cgamer_match_result> {
  public:
    static constexpr const char* kTableName = "gamer_match_result";
    // clang-format off
#define VANTARO_COLUMNS_Cgamer_match_result(COLUMN, KEYED) \
    COLUMN(int, id)                                        \
    COLUMN(int, idMatch)                                   \
    COLUMN(int, idGamer)                                   \
    COLUMN(int, kills)                                     \
    COLUMN(int, deaths)                                    \
    COLUMN(bool, ismvp)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Cgamer_match_result)
};
using Cgamer_match_resultPtr = std::shared_ptr<Cgamer_match_result>;

// Adds nothing to TableAccess: a query by match or gamer would have to be written here first.
class Cgamer_match_resultDAO : public TableAccess<Cgamer_match_result> {};

}  // namespace DB
