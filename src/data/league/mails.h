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
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_mail_data(COLUMN, KEYED) \
    COLUMN(int, id)                                   \
    COLUMN(int, template_id)                          \
    COLUMN(DbString, mail_type)                       \
    COLUMN(DbString, condition_type)                  \
    COLUMN(DbString, url_icon)                        \
    COLUMN(DbString, title_localized)                 \
    COLUMN(DbString, text_localized)                  \
    COLUMN(float, date)                               \
    COLUMN(int, id_gamer)                             \
    COLUMN(bool, isNew)                               \
    COLUMN(bool, isCompleted)                         \
    COLUMN(DbString, templateType)                    \
    COLUMN(DbString, responseType)                    \
    COLUMN(DbString, remitent)                        \
    COLUMN(int, extra_id)                             \
    COLUMN(float, cost)                               \
    COLUMN(float, money_button1)                      \
    COLUMN(int, fame_button1)                         \
    COLUMN(float, money_button2)                      \
    COLUMN(int, fame_button2)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_mail_data)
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
