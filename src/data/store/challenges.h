#pragma once

#include <array>
#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One achievement of the club mode: its id (also the platform's achievement id) and threshold.
class CList_Challenges_Marvek : public DAORow<CList_Challenges_Marvek> {
  public:
    static constexpr const char* kTableName = "List_Challenges_Marvek";
    DbString id;
    float count = 0;  // followers, wins or money for the threshold challenges

    static const ColumnList<CList_Challenges_Marvek>& columns() {
        static const ColumnList<CList_Challenges_Marvek> list{
            {"id", &CList_Challenges_Marvek::id}, {"count", &CList_Challenges_Marvek::count}};
        return list;
    }
};
using CList_Challenges_MarvekPtr = std::shared_ptr<CList_Challenges_Marvek>;

class CList_Challenges_MarvekDAO : public TableAccess<CList_Challenges_Marvek> {
  public:
    // The thirty challenges, in the order of the challenge types; none when the text lacks one.
    RowPtr ACH_WELCOME;
    RowPtr ACH_BRONZE_CHAMPIONSHIP;
    RowPtr ACH_SILVER_CHAMPIONSHIP;
    RowPtr ACH_GOLD_CHAMPIONSHIP;
    RowPtr ACH_PLATINUM_CHAMPIONSHIP;
    RowPtr ACH_DIAMOND_CHAMPIONSHIP;
    RowPtr ACH_PRO_CHAMPIONSHIP;
    RowPtr ACH_PERFECT_LEAGUE;
    RowPtr ACH_1K_SUSCRIBERS;
    RowPtr ACH_1M_SUSCRIBERS;
    RowPtr ACH_SIGN_PLAYER;
    RowPtr ACH_FULL_TEAM;
    RowPtr ACH_MVP_10;
    RowPtr ACH_MATCH_WIN;
    RowPtr ACH_MATCH_WIN_50;
    RowPtr ACH_MATCH_WIN_100;
    RowPtr ACH_MOVE_APARTMENT;
    RowPtr ACH_MOVE_LUXURY_APARTMENT;
    RowPtr ACH_MOVE_MANSION;
    RowPtr ACH_MOVE_SPACE_MANSION;
    RowPtr ACH_MONEY_100K;
    RowPtr ACH_MONEY_1M;
    RowPtr ACH_FIRST_PLAY_MATCH_WIN;
    RowPtr ACH_PLAYER_90;
    RowPtr ACH_HEROE_5_STARS;
    RowPtr ACH_HIRE_COACH;
    RowPtr ACH_HIRE_MKT;
    RowPtr ACH_HIRE_PSICHOLOGYST;
    RowPtr ACH_FULL_EQUIP;
    RowPtr ACH_OBJECTIVE_SPONSORS;

    struct NamedRow {
        const char* id;
        RowPtr CList_Challenges_MarvekDAO::*field;
    };
    static const std::array<NamedRow, 30>& namedRows();

    void bindNamedRows() override;
};

// A challenge completed in the current game.
class CCompleted_Challenges_Marvek : public DAORow<CCompleted_Challenges_Marvek> {
  public:
    static constexpr const char* kTableName = "Completed_Challenges_Marvek";
    int id = 0;
    DbString ChallengeId;  // id of the completed challenge row

    static const ColumnList<CCompleted_Challenges_Marvek>& columns() {
        static const ColumnList<CCompleted_Challenges_Marvek> list{
            {"id", &CCompleted_Challenges_Marvek::id},
            {"ChallengeId", &CCompleted_Challenges_Marvek::ChallengeId}};
        return list;
    }
};
using CCompleted_Challenges_MarvekPtr = std::shared_ptr<CCompleted_Challenges_Marvek>;

class CCompleted_Challenges_MarvekDAO : public TableAccess<CCompleted_Challenges_Marvek> {};

}  // namespace DB
