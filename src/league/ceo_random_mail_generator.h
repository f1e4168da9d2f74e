#pragma once

// The weekly random mails: offers with two paid answers, mails from other league teams with
// two relation answers and notes on a gamer's mood. They are stored ahead of time, announced
// when their calendar entry falls due, and answered from the mail screen.

#include <string>
#include <vector>

#include "core/events/time_events.h"
#include "data/catalogs/gamer_data.h"
#include "data/league/mail_templates.h"
#include "data/league/mails.h"
#include "engine/core/object.h"

namespace league {

class CEORandomMailGenerator : public engine::Component {
  public:
    // The kept generator, else one in the scene, else a new "CEORandomMailGenerator" object
    // (which schedules the entries of the future mails at once).
    static CEORandomMailGenerator& Instance();

    void awake() override;
    void onDestroy() override;

    // Three mails of the week's triggers, up to two mood notes, then the calendar entries.
    void checkMailGeneration();
    // ANYTIME, the match triggers with a club match within 7 days, the sponsor triggers with a
    // sponsor event within 7 days.
    std::vector<DB::CEORandomMailTrigger> getCandidateTriggersForWeek();
    // Different gamers of the house members 1 to 5; at most as many as there are.
    std::vector<DB::CGamer_Data_CeoPtr> RandomizeAffectedGamers(int amount);
    // Composes and stores one mail (not announced); nothing without a template or a date.
    void generateMail(DB::CEORandomMailTrigger trigger, DB::CEOMailType mailType,
                      const DB::CGamer_Data_CeoPtr& gamer, float customDate,
                      const std::string& customLocale, DB::CEOMailConditionType conditionType);

    static DB::CTemplate_KYN_Mails_RandomPtr getTemplateCandidate(DB::CEORandomMailTrigger trigger);
    static DB::CTemplate_KYN_Mails_Team_RelationPtr getTemplateTeamRelationCandidate(
        DB::CEORandomMailTrigger trigger);
    static DB::CTemplate_KYN_Mails_States_RandomPtr getTemplateMoodStateChangeCandidate(
        DB::CEORandomMailTrigger trigger);
    static DB::CTemplate_KYN_Mails_Special_GifsPtr getGiftRequestCandidate(
        DB::CEORandomMailTrigger trigger);

    // One CEO_RANDOM_MAIL entry for every mail dated after now.
    void generateMailCalendars();
    // Announces every mail whose entry fell due.
    void OnCalendarEvent(core::CalendarEvent& e);

    // The texts of a random or team-relation mail.
    static std::string getTitle(const DB::Ckyn_mail_data& mail);
    static std::string getDescription(const DB::Ckyn_mail_data& mail);
    static std::string getButton1Text(const DB::Ckyn_mail_data& mail);
    static std::string getButton2Text(const DB::Ckyn_mail_data& mail);
    static std::string getButton1Response(const DB::Ckyn_mail_data& mail);
    static std::string getButton2Response(const DB::Ckyn_mail_data& mail);

    // Carries out an answer; a mail already answered is left as it is.
    static void performButton1Click(DB::Ckyn_mail_data& mail);
    static void performButton2Click(DB::Ckyn_mail_data& mail);

  private:
    static void performButtonClick(DB::Ckyn_mail_data& mail, bool first);
    static std::string getResponse(const DB::Ckyn_mail_data& mail, bool first);

    static inline engine::Ref<CEORandomMailGenerator> instance_;
};

}  // namespace league
