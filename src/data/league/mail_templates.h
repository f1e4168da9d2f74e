#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A condition-mail template: localisation key prefixes, variants and chance.
class CTemplate_KYN_Mails : public DAORow<CTemplate_KYN_Mails> {
  public:
    static constexpr const char* kTableName = "Template_KYN_Mails";
    int id = 0;
    DbString name;
    DbString desc;
    int literals_amount = 0;
    DbString mail_type;
    DbString condition_type;
    DbString condition_change;
    int chance = 0;

    static const ColumnList<CTemplate_KYN_Mails>& columns() {
        static const ColumnList<CTemplate_KYN_Mails> list{
            {"id", &CTemplate_KYN_Mails::id},
            {"name", &CTemplate_KYN_Mails::name},
            {"desc", &CTemplate_KYN_Mails::desc},
            {"literals_amount", &CTemplate_KYN_Mails::literals_amount},
            {"mail_type", &CTemplate_KYN_Mails::mail_type},
            {"condition_type", &CTemplate_KYN_Mails::condition_type},
            {"condition_change", &CTemplate_KYN_Mails::condition_change},
            {"chance", &CTemplate_KYN_Mails::chance}};
        return list;
    }
};
using CTemplate_KYN_MailsPtr = std::shared_ptr<CTemplate_KYN_Mails>;

class CTemplate_KYN_MailsDAO : public TableAccess<CTemplate_KYN_Mails> {};

// A random-mail template with two answers that move money and followers.
class CTemplate_KYN_Mails_Random : public DAORow<CTemplate_KYN_Mails_Random> {
  public:
    static constexpr const char* kTableName = "Template_KYN_Mails_Random";
    int id = 0;
    DbString literal;
    int literals_amount = 0;
    float money_button1 = 0;
    float fame_button1 = 0;
    float money_button2 = 0;
    float fame_button2 = 0;
    DbString house_filter;
    DbString trigger;
    float money_button1_min = 0;
    float money_button1_max = 0;
    float money_button2_min = 0;
    float money_button2_max = 0;

    static const ColumnList<CTemplate_KYN_Mails_Random>& columns() {
        static const ColumnList<CTemplate_KYN_Mails_Random> list{
            {"id", &CTemplate_KYN_Mails_Random::id},
            {"literal", &CTemplate_KYN_Mails_Random::literal},
            {"literals_amount", &CTemplate_KYN_Mails_Random::literals_amount},
            {"money_button1", &CTemplate_KYN_Mails_Random::money_button1},
            {"fame_button1", &CTemplate_KYN_Mails_Random::fame_button1},
            {"money_button2", &CTemplate_KYN_Mails_Random::money_button2},
            {"fame_button2", &CTemplate_KYN_Mails_Random::fame_button2},
            {"house_filter", &CTemplate_KYN_Mails_Random::house_filter},
            {"trigger", &CTemplate_KYN_Mails_Random::trigger},
            {"money_button1_min", &CTemplate_KYN_Mails_Random::money_button1_min},
            {"money_button1_max", &CTemplate_KYN_Mails_Random::money_button1_max},
            {"money_button2_min", &CTemplate_KYN_Mails_Random::money_button2_min},
            {"money_button2_max", &CTemplate_KYN_Mails_Random::money_button2_max}};
        return list;
    }
};
using CTemplate_KYN_Mails_RandomPtr = std::shared_ptr<CTemplate_KYN_Mails_Random>;

class CTemplate_KYN_Mails_RandomDAO : public TableAccess<CTemplate_KYN_Mails_Random> {};

// A gift that a gamer may ask for in the office meeting.
class CTemplate_KYN_Mails_Special_Gifs : public DAORow<CTemplate_KYN_Mails_Special_Gifs> {
  public:
    static constexpr const char* kTableName = "Template_KYN_Mails_Special_Gifs";
    int id = 0;
    DbString literal;
    float base_cost = 0;

    static const ColumnList<CTemplate_KYN_Mails_Special_Gifs>& columns() {
        static const ColumnList<CTemplate_KYN_Mails_Special_Gifs> list{
            {"id", &CTemplate_KYN_Mails_Special_Gifs::id},
            {"literal", &CTemplate_KYN_Mails_Special_Gifs::literal},
            {"base_cost", &CTemplate_KYN_Mails_Special_Gifs::base_cost}};
        return list;
    }
};
using CTemplate_KYN_Mails_Special_GifsPtr = std::shared_ptr<CTemplate_KYN_Mails_Special_Gifs>;

class CTemplate_KYN_Mails_Special_GifsDAO : public TableAccess<CTemplate_KYN_Mails_Special_Gifs> {};

// A mood-change mail template.
class CTemplate_KYN_Mails_States_Random : public DAORow<CTemplate_KYN_Mails_States_Random> {
  public:
    static constexpr const char* kTableName = "Template_KYN_Mails_States_Random";
    int id = 0;
    DbString literal;
    DbString new_state;

    static const ColumnList<CTemplate_KYN_Mails_States_Random>& columns() {
        static const ColumnList<CTemplate_KYN_Mails_States_Random> list{
            {"id", &CTemplate_KYN_Mails_States_Random::id},
            {"literal", &CTemplate_KYN_Mails_States_Random::literal},
            {"new_state", &CTemplate_KYN_Mails_States_Random::new_state}};
        return list;
    }
};
using CTemplate_KYN_Mails_States_RandomPtr = std::shared_ptr<CTemplate_KYN_Mails_States_Random>;

class CTemplate_KYN_Mails_States_RandomDAO : public TableAccess<CTemplate_KYN_Mails_States_Random> {
};

// A mail template from another team with two relation answers.
class CTemplate_KYN_Mails_Team_Relation : public DAORow<CTemplate_KYN_Mails_Team_Relation> {
  public:
    static constexpr const char* kTableName = "Template_KYN_Mails_Team_Relation";
    int id = 0;
    DbString literal;
    int literals_amount = 0;
    float relation_button1 = 0;
    float relation_button2 = 0;
    DbString house_filter;
    DbString trigger;

    static const ColumnList<CTemplate_KYN_Mails_Team_Relation>& columns() {
        static const ColumnList<CTemplate_KYN_Mails_Team_Relation> list{
            {"id", &CTemplate_KYN_Mails_Team_Relation::id},
            {"literal", &CTemplate_KYN_Mails_Team_Relation::literal},
            {"literals_amount", &CTemplate_KYN_Mails_Team_Relation::literals_amount},
            {"relation_button1", &CTemplate_KYN_Mails_Team_Relation::relation_button1},
            {"relation_button2", &CTemplate_KYN_Mails_Team_Relation::relation_button2},
            {"house_filter", &CTemplate_KYN_Mails_Team_Relation::house_filter},
            {"trigger", &CTemplate_KYN_Mails_Team_Relation::trigger}};
        return list;
    }
};
using CTemplate_KYN_Mails_Team_RelationPtr = std::shared_ptr<CTemplate_KYN_Mails_Team_Relation>;

class CTemplate_KYN_Mails_Team_RelationDAO : public TableAccess<CTemplate_KYN_Mails_Team_Relation> {
};

}  // namespace DB
