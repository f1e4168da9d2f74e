#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A condition-mail template: localisation key prefixes, variants and chance.
class CTemplate_KYN_Mails : public DAORow<CTemplate_KYN_Mails> {
  public:
    static constexpr const char* kTableName = "Template_KYN_Mails";
    // clang-format off
#define VANTARO_COLUMNS_CTemplate_KYN_Mails(COLUMN, KEYED) \
    COLUMN(int, id)                                        \
    COLUMN(DbString, name)                                 \
    COLUMN(DbString, desc)                                 \
    COLUMN(int, literals_amount)                           \
    COLUMN(DbString, mail_type)                            \
    COLUMN(DbString, condition_type)                       \
    COLUMN(DbString, condition_change)                     \
    COLUMN(int, chance)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CTemplate_KYN_Mails)
};
using CTemplate_KYN_MailsPtr = std::shared_ptr<CTemplate_KYN_Mails>;

class CTemplate_KYN_MailsDAO : public TableAccess<CTemplate_KYN_Mails> {};

// A random-mail template with two answers that move money and followers.
class CTemplate_KYN_Mails_Random : public DAORow<CTemplate_KYN_Mails_Random> {
  public:
    static constexpr const char* kTableName = "Template_KYN_Mails_Random";
    // clang-format off
#define VANTARO_COLUMNS_CTemplate_KYN_Mails_Random(COLUMN, KEYED) \
    COLUMN(int, id)                                               \
    COLUMN(DbString, literal)                                     \
    COLUMN(int, literals_amount)                                  \
    COLUMN(float, money_button1)                                  \
    COLUMN(float, fame_button1)                                   \
    COLUMN(float, money_button2)                                  \
    COLUMN(float, fame_button2)                                   \
    COLUMN(DbString, house_filter)                                \
    COLUMN(DbString, trigger)                                     \
    COLUMN(float, money_button1_min)                              \
    COLUMN(float, money_button1_max)                              \
    COLUMN(float, money_button2_min)                              \
    COLUMN(float, money_button2_max)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CTemplate_KYN_Mails_Random)
};
using CTemplate_KYN_Mails_RandomPtr = std::shared_ptr<CTemplate_KYN_Mails_Random>;

class CTemplate_KYN_Mails_RandomDAO : public TableAccess<CTemplate_KYN_Mails_Random> {};

// A gift that a gamer may ask for in the office meeting.
class CTemplate_KYN_Mails_Special_Gifs : public DAORow<CTemplate_KYN_Mails_Special_Gifs> {
  public:
    static constexpr const char* kTableName = "Template_KYN_Mails_Special_Gifs";
    // clang-format off
#define VANTARO_COLUMNS_CTemplate_KYN_Mails_Special_Gifs(COLUMN, KEYED) \
    COLUMN(int, id)                                                     \
    COLUMN(DbString, literal)                                           \
    COLUMN(float, base_cost)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CTemplate_KYN_Mails_Special_Gifs)
};
using CTemplate_KYN_Mails_Special_GifsPtr = std::shared_ptr<CTemplate_KYN_Mails_Special_Gifs>;

class CTemplate_KYN_Mails_Special_GifsDAO : public TableAccess<CTemplate_KYN_Mails_Special_Gifs> {};

// A mood-change mail template.
class CTemplate_KYN_Mails_States_Random : public DAORow<CTemplate_KYN_Mails_States_Random> {
  public:
    static constexpr const char* kTableName = "Template_KYN_Mails_States_Random";
    // clang-format off
#define VANTARO_COLUMNS_CTemplate_KYN_Mails_States_Random(COLUMN, KEYED) \
    COLUMN(int, id)                                                      \
    COLUMN(DbString, literal)                                            \
    COLUMN(DbString, new_state)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CTemplate_KYN_Mails_States_Random)
};
using CTemplate_KYN_Mails_States_RandomPtr = std::shared_ptr<CTemplate_KYN_Mails_States_Random>;

class CTemplate_KYN_Mails_States_RandomDAO : public TableAccess<CTemplate_KYN_Mails_States_Random> {
};

// A mail template from another team with two relation answers.
class CTemplate_KYN_Mails_Team_Relation : public DAORow<CTemplate_KYN_Mails_Team_Relation> {
  public:
    static constexpr const char* kTableName = "Template_KYN_Mails_Team_Relation";
    // clang-format off
#define VANTARO_COLUMNS_CTemplate_KYN_Mails_Team_Relation(COLUMN, KEYED) \
    COLUMN(int, id)                                                      \
    COLUMN(DbString, literal)                                            \
    COLUMN(int, literals_amount)                                         \
    COLUMN(float, relation_button1)                                      \
    COLUMN(float, relation_button2)                                      \
    COLUMN(DbString, house_filter)                                       \
    COLUMN(DbString, trigger)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CTemplate_KYN_Mails_Team_Relation)
};
using CTemplate_KYN_Mails_Team_RelationPtr = std::shared_ptr<CTemplate_KYN_Mails_Team_Relation>;

class CTemplate_KYN_Mails_Team_RelationDAO : public TableAccess<CTemplate_KYN_Mails_Team_Relation> {
};

}  // namespace DB
