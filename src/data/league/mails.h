#pragma once

#include <memory>
#include <vector>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A mail of the club's inbox.
class Ckyn_mail_data : public DAORow<Ckyn_mail_data> {
  public:
    static constexpr const char* kTableName = "kyn_mail_data";
    int id = 0;
    int template_id = 0;
    DbString mail_type;
    DbString condition_type;
    DbString url_icon;
    DbString title_localized;
    DbString text_localized;
    float date = 0;
    int id_gamer = 0;
    bool isNew = false;
    bool isCompleted = false;
    DbString templateType;
    DbString responseType;
    DbString remitent;
    int extra_id = 0;
    float cost = 0;
    float money_button1 = 0;
    int fame_button1 = 0;
    float money_button2 = 0;
    int fame_button2 = 0;

    static const ColumnList<Ckyn_mail_data>& columns() {
        static const ColumnList<Ckyn_mail_data> list{
            {"id", &Ckyn_mail_data::id},
            {"template_id", &Ckyn_mail_data::template_id},
            {"mail_type", &Ckyn_mail_data::mail_type},
            {"condition_type", &Ckyn_mail_data::condition_type},
            {"url_icon", &Ckyn_mail_data::url_icon},
            {"title_localized", &Ckyn_mail_data::title_localized},
            {"text_localized", &Ckyn_mail_data::text_localized},
            {"date", &Ckyn_mail_data::date},
            {"id_gamer", &Ckyn_mail_data::id_gamer},
            {"isNew", &Ckyn_mail_data::isNew},
            {"isCompleted", &Ckyn_mail_data::isCompleted},
            {"templateType", &Ckyn_mail_data::templateType},
            {"responseType", &Ckyn_mail_data::responseType},
            {"remitent", &Ckyn_mail_data::remitent},
            {"extra_id", &Ckyn_mail_data::extra_id},
            {"cost", &Ckyn_mail_data::cost},
            {"money_button1", &Ckyn_mail_data::money_button1},
            {"fame_button1", &Ckyn_mail_data::fame_button1},
            {"money_button2", &Ckyn_mail_data::money_button2},
            {"fame_button2", &Ckyn_mail_data::fame_button2}};
        return list;
    }
};
using Ckyn_mail_dataPtr = std::shared_ptr<Ckyn_mail_data>;

class CTemplate_KYN_Mails;

class Ckyn_mail_dataDAO : public TableAccess<Ckyn_mail_data> {
  public:
    // Creates, saves and announces the mail that lists the names of the reworked heroes
    // (NOT BUILT).
    static void generateHeroReworkMail(const std::shared_ptr<CTemplate_KYN_Mails>& mailTemplate,
                                       const std::vector<int>& heroesId);
    // Creates, saves and announces a mail from the template; -1 for a random gamer of the club
    // and a random text variant (NOT BUILT).
    static std::shared_ptr<Ckyn_mail_data> generateMail(
        const std::shared_ptr<CTemplate_KYN_Mails>& mailTemplate, int extraId, int localeIndex);
    // Creates, saves and announces a mail about another club (NOT BUILT).
    static std::shared_ptr<Ckyn_mail_data> generateTeamRelationMail(
        const std::shared_ptr<CTemplate_KYN_Mails>& mailTemplate, int teamId, int extraId);
};

}  // namespace DB
