#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One gamer's figures from one club match.
class Ckyn_gamer_match_result : public DAORow<Ckyn_gamer_match_result> {
  public:
    static constexpr const char* kTableName = "kyn_gamer_match_result";
    int id = 0;
    int idMatch = 0;
    int idGamer = 0;
    int kills = 0;
    int deaths = 0;
    int assists = 0;
    bool ismvp = false;
    int id_hero = 0;
    float rating = 0;
    bool win = false;

    static const ColumnList<Ckyn_gamer_match_result>& columns() {
        static const ColumnList<Ckyn_gamer_match_result> list{
            {"id", &Ckyn_gamer_match_result::id},
            {"idMatch", &Ckyn_gamer_match_result::idMatch},
            {"idGamer", &Ckyn_gamer_match_result::idGamer},
            {"kills", &Ckyn_gamer_match_result::kills},
            {"deaths", &Ckyn_gamer_match_result::deaths},
            {"assists", &Ckyn_gamer_match_result::assists},
            {"ismvp", &Ckyn_gamer_match_result::ismvp},
            {"id_hero", &Ckyn_gamer_match_result::id_hero},
            {"rating", &Ckyn_gamer_match_result::rating},
            {"win", &Ckyn_gamer_match_result::win}};
        return list;
    }
};
using Ckyn_gamer_match_resultPtr = std::shared_ptr<Ckyn_gamer_match_result>;

class Ckyn_gamer_match_resultDAO : public TableAccess<Ckyn_gamer_match_result> {
  public:
    List fillByidMatch(int _idMatch) const {
        return fillWhere(&Ckyn_gamer_match_result::idMatch, _idMatch);
    }
    List fillByidGamer(int _idGamer) const {
        return fillWhere(&Ckyn_gamer_match_result::idGamer, _idGamer);
    }
};

// One gamer's figures from one match, older form; kept as loaded.
class Cgamer_match_result : public DAORow<Cgamer_match_result> {
  public:
    static constexpr const char* kTableName = "gamer_match_result";
    int id = 0;
    int idMatch = 0;
    int idGamer = 0;
    int kills = 0;
    int deaths = 0;
    bool ismvp = false;

    static const ColumnList<Cgamer_match_result>& columns() {
        static const ColumnList<Cgamer_match_result> list{
            {"id", &Cgamer_match_result::id},           {"idMatch", &Cgamer_match_result::idMatch},
            {"idGamer", &Cgamer_match_result::idGamer}, {"kills", &Cgamer_match_result::kills},
            {"deaths", &Cgamer_match_result::deaths},   {"ismvp", &Cgamer_match_result::ismvp}};
        return list;
    }
};
using Cgamer_match_resultPtr = std::shared_ptr<Cgamer_match_result>;

class Cgamer_match_resultDAO : public TableAccess<Cgamer_match_result> {};

}  // namespace DB
