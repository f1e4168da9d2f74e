#pragma once

#include <memory>

#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// An amount by event key, with a description: a row of the experience and mood-history tables.
template <class Row>
class CKeyedAmountRow : public DAORow<Row> {
  public:
    using RowType = Row;
    // clang-format off
#define VANTARO_COLUMNS_CKeyedAmountRow(COLUMN, KEYED) \
    COLUMN(DbString, id)                               \
    COLUMN(DbString, description)                      \
    COLUMN(int, experience)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CKeyedAmountRow)
};

// The manager's experience award of one event, by key.
class CCeo_List_Ceo_Experience : public CKeyedAmountRow<CCeo_List_Ceo_Experience> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Ceo_Experience";
};
using CCeo_List_Ceo_ExperiencePtr = std::shared_ptr<CCeo_List_Ceo_Experience>;

// clang-format off
#define VANTARO_CEO_EXPERIENCE_ROWS(X) \
    X(win_match) \
    X(lose_match) \
    X(event_attend) \
    X(team_meeting) \
    X(hire_player) \
    X(structure_improve) \
    X(promotion) \
    X(championship) \
    X(objective_accomplished) \
    X(upgrade_house_structure)
// clang-format on

class CCeo_List_Ceo_ExperienceDAO : public NamedRowTable<CCeo_List_Ceo_Experience> {
  public:
    // The awards by key, bound at every load (none when the data lacks the key).
    VANTARO_CEO_EXPERIENCE_ROWS(VANTARO_NAMED_ROW)
};

// A gamer's ranking experience award of one event, by key.
class CCeo_List_Experience_Players : public CKeyedAmountRow<CCeo_List_Experience_Players> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Experience_Players";
};
using CCeo_List_Experience_PlayersPtr = std::shared_ptr<CCeo_List_Experience_Players>;

// clang-format off
#define VANTARO_PLAYER_EXPERIENCE_ROWS(X) \
    X(win_match) \
    X(lose_match) \
    X(go_to_first_division) \
    X(enter_pro_league_playoff) \
    X(win_first_division) \
    X(win_second_division) \
    X(win_pro_cup) \
    X(go_to_champions) \
    X(win_champions) \
    X(go_to_gamesworld) \
    X(win_gamesworld) \
    X(go_to_worldcup) \
    X(win_worldcup) \
    X(kills) \
    X(deaths) \
    X(asistences) \
    X(mvp)
// clang-format on

class CCeo_List_Experience_PlayersDAO : public NamedRowTable<CCeo_List_Experience_Players> {
  public:
    // The awards by key, bound at every load (none when the data lacks the key).
    VANTARO_PLAYER_EXPERIENCE_ROWS(VANTARO_NAMED_ROW)
};

// A team's ranking experience award of one event, by key.
class CCeo_List_Experience_Teams : public CKeyedAmountRow<CCeo_List_Experience_Teams> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Experience_Teams";
};
using CCeo_List_Experience_TeamsPtr = std::shared_ptr<CCeo_List_Experience_Teams>;

// clang-format off
#define VANTARO_TEAM_EXPERIENCE_ROWS(X) \
    X(win_match) \
    X(lose_match) \
    X(go_to_first_division) \
    X(enter_pro_league_playoff) \
    X(win_first_division) \
    X(win_second_division) \
    X(win_pro_cup) \
    X(go_to_champions) \
    X(win_champions) \
    X(go_to_gamesworld) \
    X(win_gamesworld) \
    X(go_to_worldcup) \
    X(win_worldcup)
// clang-format on

class CCeo_List_Experience_TeamsDAO : public NamedRowTable<CCeo_List_Experience_Teams> {
  public:
    // The awards by key, bound at every load (none when the data lacks the key).
    VANTARO_TEAM_EXPERIENCE_ROWS(VANTARO_NAMED_ROW)
};

}  // namespace DB
