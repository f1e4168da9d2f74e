#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/events/game_event.h"
#include "base/util/enum_util.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

VANTARO_ENUM(CEOMailType, int, HIRE = 0, RENEW = 1, PLAYER = 2, SPONSOR = 3, RESET_HERO = 4,
             TEAM_RELATION = 5, MOOD_STATE_CHANGE = 6, NONE = 7);
VANTARO_ENUM(CEOMailConditionType, int, CEO_MODE = 0, MOOD = 1, NO_RENEW = 2, NO_EVENT = 3,
             NEW_MEMBER = 4, REPEAT_POSITION = 5, LOW_EVENT_RATE = 6, RENEW = 7,
             RENEW_LAST_YEAR = 8, TEAM_FULL = 9, LEAVE_TEAM = 10, LOW_RELATION = 11,
             SPONSOR_LEAVE = 12, MAX_FOLLOWERS_HOUSE = 13, RESET_HERO_DOMAIN = 14,
             FIRST_TEAM_MEETING = 15, SECOND_TEAM_MEETING = 16, THIRD_TEAM_MEETING = 17,
             RETIRING = 18);
VANTARO_ENUM(CEOMailTemplateType, int, NORMAL_MAIL = 0, RANDOM_MAIL = 1, TEAM_RELATION_MAIL = 2);
VANTARO_ENUM(CEOMailResponseType, int, Button1 = 0, Button2 = 1);

// A mail arrived in the inbox.
class CEONewMailEvent : public core::GameEvent {};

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
class CCeo_Sponsor_State;

class Ckyn_mail_dataDAO : public TableAccess<Ckyn_mail_data> {
  public:
    List fillByid_gamer(int _id_gamer) const {
        return fillWhere(&Ckyn_mail_data::id_gamer, _id_gamer);
    }

    // The arrived mails (dated up to now), newest first, at most ten.
    static List getLastMails();
    // A condition mail for that gamer (-1: a random starter of the club) when a template of
    // the condition passes its chance draw; whether a mail was made.
    static bool checkPlayerActionsMails(CEOMailConditionType condition, int _id);
    // The same for a sponsor contract: the mail carries the sponsor's id.
    static bool checkPlayerActionsMailsSponsorEvent(CEOMailConditionType condition,
                                                    const CCeo_Sponsor_State& sponsorState);
    // Creates, saves and announces a mail from the template; -1 for a random gamer of the club
    // and a random text variant.
    static Ckyn_mail_dataPtr generateMail(const std::shared_ptr<CTemplate_KYN_Mails>& mailTemplate,
                                          int extraId, int localeIndex);
    // Creates, saves and announces a mail about another club, from a gamer of it.
    static Ckyn_mail_dataPtr generateTeamRelationMail(
        const std::shared_ptr<CTemplate_KYN_Mails>& mailTemplate, int teamid, int extraId);
    // Creates, saves and announces the mail that lists the names of the reworked heroes.
    static Ckyn_mail_dataPtr generateHeroReworkMail(
        const std::shared_ptr<CTemplate_KYN_Mails>& mailTemplate, const std::vector<int>& heroesId);
    // Deletes the oldest arrived mails beyond the inbox maximum; `keep` (the mail just made)
    // always stays.
    static void LimitMailNumber(const Ckyn_mail_dataPtr& keep = nullptr);
    static void DeleteMail(const Ckyn_mail_dataPtr& mail);
    // The alert shows the action button only for an open mail in a pop-up.
    static bool hasToShowButton(const Ckyn_mail_data& mail, bool isPopup) {
        return isPopup && !mail.isCompleted;
    }
    static std::string getMailButtonText(const Ckyn_mail_data& mail);

    // The gamer id that the hero-rework mail carries; its biography signs the mail.
    static constexpr int kHeroReworkSender = 66666;
};

}  // namespace DB
