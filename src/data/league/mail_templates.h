/*
 * Maps five mail template tables to row classes and gives each a DAO to query it. A row class
 * lists its columns once in a macro handed to VANTARO_COLUMNS, and the queries reach them by
 * member pointer, so renaming a column means changing both. Conditions, triggers and house filters
 * are held as text in the rows, and the queries take strings rather than enum values. The
 * condition templates feed the generators in mails.cpp, which build localisation keys from them
 * and copy their id and types into the mail.
 */
#pragma once

#include <memory>
#include <string>

#include "base/util/enum_util.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The moment a random or team-relation mail belongs to.
VANTARO_ENUM(CEORandomMailTrigger, int, PRE_MATCH = 0, POST_MATCH = 1, PRE_SPONSOR_EVENT = 2,
             POST_SPONSOR_EVENT = 3, ANYTIME = 4, CUSTOM = 5);
// The houses in which a random or team-relation template is offered.
VANTARO_ENUM(CEOMailHouseFilter, int, ALL = 0, HOUSE_CEO_1 = 1, HOUSE_CEO_2 = 2, HOUSE_CEO_3 = 3,
             HOUSE_CEO_4 = 4, HOUSE_CEO_5 = 5);

// A condition-mail template: localisation key prefixes, variants and chance.
class CTemplate_KYN_Mails : public DAORow<CTemplate_KYN_Mails> {
  public:
    // The columns work together: generateMail appends a variant number to name and desc, so with
    // literals_amount 3 the keys end in 1, 2 or 3, and a text has to exist for each of these under
    // both prefixes. The chance is compared with a draw from 0 to 100, so it is a percentage and
    // not a weight against other templates.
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

// Condition mails start here: the list query supplies the candidates among which mails.cpp makes
// its chance draws.
class CTemplate_KYN_MailsDAO : public TableAccess<CTemplate_KYN_Mails> {
  public:
    // Gives a single row even when several templates share the condition, without looking at their
    // chance. Use the list query below where each template should have its turn.
    RowPtr getBycondition_type(const std::string& _condition_type) const {
        return findFirst(&CTemplate_KYN_Mails::condition_type, _condition_type);
    }
    // The argument has to be the enumerator's name, such as NO_RENEW, since mails.cpp passes
    // enumName of a CEOMailConditionType. A row whose text differs from that name is not found for
    // the condition.
    List fillBycondition_type(const std::string& _condition_type) const {
        return fillWhere(&CTemplate_KYN_Mails::condition_type, _condition_type);
    }
};

// A random-mail template with two answers that move money and followers.
class CTemplate_KYN_Mails_Random : public DAORow<CTemplate_KYN_Mails_Random> {
  public:
    // The button columns are floats, while a Ckyn_mail_data row keeps its fame_button1 and
    // fame_button2 as int, so fame values need a conversion on the way into a mail.
    // GetPercentFollowers already returns an int and GetPercentMoney a float, matching the mail's
    // columns.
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

// Pairs the trigger query with two static helpers that need no row or table: they work from the
// club's current money and followers, so the same percent can give another amount later.
class CTemplate_KYN_Mails_RandomDAO : public TableAccess<CTemplate_KYN_Mails_Random> {
  public:
    // Selects on this one trigger value. Asking for PRE_MATCH does not add the ANYTIME rows; a
    // caller that wants both has to query twice.
    List fillBytrigger(const std::string& _trigger) const {
        return fillWhere(&CTemplate_KYN_Mails_Random::trigger, _trigger);
    }
    // That percent of the club's money, rounded (halves to even) to a multiple of 10.
    static float GetPercentMoney(float percent);
    // That percent of the club's followers, rounded (halves to even); a non-zero percent never
    // gives 0.
    static int GetPercentFollowers(float percent);
};

// A gift that a gamer may ask for in the office meeting.
class CTemplate_KYN_Mails_Special_Gifs : public DAORow<CTemplate_KYN_Mails_Special_Gifs> {
  public:
    // There is no literals_amount here, so the row itself gives no range from which a text variant
    // could be drawn.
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

// Adds no query of its own; what it offers comes from TableAccess.
class CTemplate_KYN_Mails_Special_GifsDAO : public TableAccess<CTemplate_KYN_Mails_Special_Gifs> {};

// A mood-change mail template.
class CTemplate_KYN_Mails_States_Random : public DAORow<CTemplate_KYN_Mails_States_Random> {
  public:
    // The new_state column is text, like the other type columns of these tables, so code that
    // needs a typed state has to convert it.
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

// Has no query by new_state; a caller that wants the templates of one state has to filter the rows
// itself.
class CTemplate_KYN_Mails_States_RandomDAO : public TableAccess<CTemplate_KYN_Mails_States_Random> {
};

// A mail template from another team with two relation answers.
class CTemplate_KYN_Mails_Team_Relation : public DAORow<CTemplate_KYN_Mails_Team_Relation> {
  public:
    // Each answer has one relation value in place of the money and fame pair of the random
    // template. There is no chance column, so the draw used for condition mails cannot be applied
    // to these rows.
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

// Each query tests a single column. To respect house and trigger together, take the list of one
// query and filter it by the other column.
class CTemplate_KYN_Mails_Team_RelationDAO : public TableAccess<CTemplate_KYN_Mails_Team_Relation> {
  public:
    // Matches the given filter value alone: a query for HOUSE_CEO_2 leaves out the rows marked
    // ALL, which have to be fetched separately.
    List fillByhouse_filter(const std::string& _house_filter) const {
        return fillWhere(&CTemplate_KYN_Mails_Team_Relation::house_filter, _house_filter);
    }
    List fillBytrigger(const std::string& _trigger) const {
        return fillWhere(&CTemplate_KYN_Mails_Team_Relation::trigger, _trigger);
    }
};

}  // namespace DB
