/*
 * Makes the club's inbox mails from templates and keeps the inbox within its maximum. The check
 * methods draw a template for a condition and pass it to generateMail, while the team-relation and
 * hero-rework generators are handed theirs by the caller. Each generator fills in the texts and
 * the sender, then gives the mail to storeAndAnnounce, which saves it, trims the inbox, informs
 * the HUD alert and raises CEONewMailEvent. Club, clock, texts and balance are read from shared
 * ports, league_context and DAO tables rather than passed in.
 */
#include "data/league/mails.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "base/events/event_manager.h"
#include "base/util/extensions.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/club/balance.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "data/league/league_context.h"
#include "data/league/mail_ports.h"
#include "data/league/mail_templates.h"
#include "data/league/teams.h"
#include "data/ports/club_port.h"
#include "data/ports/session_port.h"
#include "data/ports/text_port.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

using core::Extensions;
using core::GameMode_EventManager;
using core::LocaleLabels;

namespace DB {
namespace {

// Null when the port has no club team; KynTeam's result is passed on as it is, so callers test for
// null before using it.
Ckyn_team_dataPtr clubLeagueTeam() {
    ClubTeam* team = base::port<DB::ClubPort>().team();
    return team ? team->KynTeam() : nullptr;
}

// Without a league team the name is empty and the mail is still made, with a blank in place of the
// club.
std::string clubTeamName() {
    auto team = clubLeagueTeam();
    return team ? Ckyn_team_dataDAO::getTeamName(*team) : std::string();
}

std::string playerName() {
    return base::port<DB::SessionPort>().GetPlayerName();
}

// Variants count from 1 and the upper bound of Range is exclusive: literals_amount 3 gives 1, 2 or
// 3. An amount of 0 or less is raised to 1, so the range is never empty.
int variantOf(const CTemplate_KYN_Mails& mailTemplate) {
    return engine::Random::Range(1, std::max(1, mailTemplate.literals_amount) + 1);
}

std::string literal(const std::string& key, const LocaleLabels& labels) {
    return base::port<DB::TextPort>().getLiteral(key, labels);
}

// Steps shared by every mail made here: type, template, date; store, limit, announce.
Ckyn_mail_dataPtr storeAndAnnounce(const Ckyn_mail_dataPtr& mail,
                                   const CTemplate_KYN_Mails& mailTemplate) {
    mail->isNew = true;
    mail->template_id = mailTemplate.id;
    mail->templateType = DbString(enumName(DB::CEOMailTemplateType::NORMAL_MAIL));
    mail->mail_type = mailTemplate.mail_type;
    mail->condition_type = mailTemplate.condition_type;
    mail->date = league_context::now();
    // The mail needs its date and has to be in the table before the limit runs, because
    // LimitMailNumber counts the stored mails dated up to now. The alert and the event come last,
    // so listeners find the mail stored and the inbox already trimmed.
    DAO::kyn_mail_data->save(mail, true);
    Ckyn_mail_dataDAO::LimitMailNumber(mail);
    base::port<DB::MailAlertPort>().SetNewMail(mail);
    GameMode_EventManager::TriggerEvent(DB::CEONewMailEvent());
    return mail;
}

// The inbox maximum, truncated toward zero; at least the one mail just made stays.
size_t inboxMaximum() {
    float value = DAO::Ceo_GameBalance->gb_Emails_Inbox_Max.value();
    // Written as a negated comparison so that NaN also ends up here, along with 0 and negative
    // values. A balance value of 7.9 goes on and gives 7.
    if (!(value >= 1.0f)) return 1;
    // Converting a float beyond the int range is undefined behaviour, so such values are capped
    // before the cast.
    if (value >= static_cast<float>(INT_MAX)) return static_cast<size_t>(INT_MAX);
    return static_cast<size_t>(static_cast<int>(value));
}

// The first template of the condition, in shuffled order, that passes its own chance draw.
CTemplate_KYN_MailsPtr drawConditionTemplate(DB::CEOMailConditionType condition) {
    auto templates = DAO::Template_KYN_Mails->fillBycondition_type(enumName(condition));
    // The first template to pass wins, so without the shuffle the rows early in the table would be
    // favoured.
    Extensions::Shuffle(templates);
    // Each candidate gets a fresh draw from 0 to 100: a chance of 100 passes every time, and one
    // of 30 passes on draws 0 to 30.
    for (const auto& candidate : templates)
        if (engine::Random::Range(0, 101) <= candidate->chance) return candidate;
    // Reached when the condition has no template or when each one failed its draw; callers take it
    // as "no mail this time".
    return nullptr;
}

}  // namespace

// Mails dated in the future stay hidden until the league clock reaches them. Nothing is deleted
// here; the cut to ten affects the returned list only.
Ckyn_mail_dataDAO::List Ckyn_mail_dataDAO::getLastMails() {
    float now = league_context::now();
    List mails =
        DAO::kyn_mail_data->fillIf([now](const Ckyn_mail_data& m) { return m.date <= now; });
    // The stable sort leaves mails of equal date in the order the table gave them.
    std::stable_sort(
        mails.begin(), mails.end(),
        [](const Ckyn_mail_dataPtr& a, const Ckyn_mail_dataPtr& b) { return a->date > b->date; });
    if (mails.size() > 10) mails.resize(10);
    return mails;
}

// The template is drawn before the gamer, so a failed chance draw ends the call without looking at
// the team. False therefore means either no template passed or, for -1, no starter was found.
bool Ckyn_mail_dataDAO::checkPlayerActionsMails(DB::CEOMailConditionType condition, int _id) {
    auto mailTemplate = drawConditionTemplate(condition);
    if (!mailTemplate) return false;
    int gamerId = _id;
    // The -1 is resolved here because generateMail would read it as any member of the club, not
    // only a starter.
    if (_id == -1) {
        auto team = clubLeagueTeam();
        auto starters = team ? Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true)
                             : Ckyn_team_dataDAO::GamerList{};
        // Range needs at least one starter to pick a valid index, so an empty list has to leave
        // before the draw.
        if (starters.empty()) {
            engine::Log::warning("No starter of the club for a " + enumName(condition) + " mail");
            return false;
        }
        gamerId = starters[static_cast<size_t>(
                               engine::Random::Range(0, static_cast<int>(starters.size())))]
                      ->id;
    }
    generateMail(mailTemplate, gamerId, -1);
    return true;
}

// No gamer is picked here, so the result depends on the template draw alone. The sponsor's id
// travels as generateMail's extraId, and the -1 asks for a random text variant.
bool Ckyn_mail_dataDAO::checkPlayerActionsMailsSponsorEvent(
    DB::CEOMailConditionType condition, const CCeo_Sponsor_State& sponsorState) {
    auto mailTemplate = drawConditionTemplate(condition);
    if (!mailTemplate) return false;
    generateMail(mailTemplate, sponsorState.id_sponsor, -1);
    return true;
}

// Resolves the gamer first, since the labels and the sender id depend on whether one was found.
// Returns null only for a missing template; a missing gamer still produces a mail.
Ckyn_mail_dataPtr Ckyn_mail_dataDAO::generateMail(const CTemplate_KYN_MailsPtr& mailTemplate,
                                                  int extraId, int localeIndex) {
    if (!mailTemplate) {
        engine::Log::error("generateMail without a template");
        return nullptr;
    }
    auto mail = std::make_shared<Ckyn_mail_data>();
    std::string teamName = clubTeamName();

    CGamer_Data_CeoPtr gamer;
    // These two conditions are not about a particular gamer, so for them extraId is not looked up
    // and goes into id_gamer unchanged.
    bool namesGamer = mailTemplate->condition_type != "NO_EVENT" &&
                      mailTemplate->condition_type != "LOW_EVENT_RATE";
    if (namesGamer) {
        if (extraId == -1) {
            ClubTeam* team = base::port<DB::ClubPort>().team();
            auto members =
                team ? team->getTeamMembersGamerData() : std::vector<CGamer_Data_CeoPtr>{};
            if (!members.empty())
                gamer = members[static_cast<size_t>(
                    engine::Random::Range(0, static_cast<int>(members.size())))];
        } else {
            gamer = DAO::Gamer_Data_Ceo->getByid(extraId);
        }
    }

    // Title and text share one variant number so that they belong together: variant 2 appends 2 to
    // both the name and the desc prefix.
    int variant = localeIndex != -1 ? localeIndex : variantOf(*mailTemplate);
    std::string titleKey = mailTemplate->name.str() + std::to_string(variant);
    std::string textKey = mailTemplate->desc.str() + std::to_string(variant);
    if (gamer) {
        std::string nick = CGamer_Data_CeoDAO::GetName(*gamer);
        mail->title_localized =
            DbString(literal(titleKey, {{"pro_team_npc", teamName}, {"pro_player_npc", nick}}));
        mail->text_localized = DbString(literal(
            textKey,
            {{"pro_team_npc", teamName}, {"pro_player_npc", nick}, {"player", playerName()}}));
        mail->id_gamer = gamer->id;
    } else {
        mail->title_localized = DbString(literal(titleKey, {{"pro_team_npc", teamName}}));
        mail->text_localized =
            DbString(literal(textKey, {{"pro_team_npc", teamName}, {"player", playerName()}}));
        // Also the path for an id without a gamer row, or a club without members. The
        // pro_player_npc label is then not supplied, and id_gamer can stay -1.
        mail->id_gamer = extraId;
    }
    return storeAndAnnounce(mail, *mailTemplate);
}

// The club's own name fills pro_team_npc and the other club's name fills team_name; swapping them
// would turn the message round. An unknown team or gamer leaves its name empty and does not stop
// the mail.
Ckyn_mail_dataPtr Ckyn_mail_dataDAO::generateTeamRelationMail(
    const CTemplate_KYN_MailsPtr& mailTemplate, int teamid, int extraId) {
    if (!mailTemplate) {
        engine::Log::error("generateTeamRelationMail without a template");
        return nullptr;
    }
    auto mail = std::make_shared<Ckyn_mail_data>();
    std::string teamName = clubTeamName();
    auto otherTeam = DAO::kyn_team_data->getByid(teamid);
    std::string otherName = otherTeam ? Ckyn_team_dataDAO::getTeamName(*otherTeam) : std::string();
    auto gamer = DAO::Gamer_Data_Ceo->getByid(extraId);
    std::string nick = gamer ? CGamer_Data_CeoDAO::GetName(*gamer) : std::string();

    // Title and text draw their variants separately here, so title 1 can appear with text 3;
    // generateMail uses one number for both.
    int titleVariant = variantOf(*mailTemplate);
    mail->title_localized =
        DbString(literal(mailTemplate->name.str() + std::to_string(titleVariant),
                         {{"pro_team_npc", teamName}, {"pro_player_npc", nick}}));
    int textVariant = variantOf(*mailTemplate);
    mail->text_localized = DbString(literal(mailTemplate->desc.str() + std::to_string(textVariant),
                                            {{"pro_team_npc", teamName},
                                             {"pro_player_npc", nick},
                                             {"player", playerName()},
                                             {"team_name", otherName}}));
    // Keeps the other club's id with the mail, as the sender's id in id_gamer does not tell which
    // club it is about.
    mail->extra_id = teamid;
    mail->id_gamer = gamer ? gamer->id : extraId;
    return storeAndAnnounce(mail, *mailTemplate);
}

// Joins the hero names into one label for the text; the title receives no labels. An empty list
// still gives a mail, with an empty heroes label.
Ckyn_mail_dataPtr Ckyn_mail_dataDAO::generateHeroReworkMail(
    const CTemplate_KYN_MailsPtr& mailTemplate, const std::vector<int>& heroesId) {
    if (!mailTemplate) {
        engine::Log::error("generateHeroReworkMail without a template");
        return nullptr;
    }
    auto mail = std::make_shared<Ckyn_mail_data>();
    std::string heroes;
    for (int heroId : heroesId) {
        auto hero = DAO::Ceo_List_Heroes->getByid(heroId);
        if (!hero) {
            engine::Log::warning("Hero rework mail: no hero " + std::to_string(heroId));
            continue;
        }
        // The separator depends on the names gathered so far, not on the loop position, so a
        // skipped first id leaves no leading comma.
        if (!heroes.empty()) heroes += ", ";
        heroes += CCeo_List_HeroesDAO::getHeroName(*hero);
    }
    int titleVariant = variantOf(*mailTemplate);
    mail->title_localized =
        DbString(literal(mailTemplate->name.str() + std::to_string(titleVariant), {}));
    int textVariant = variantOf(*mailTemplate);
    mail->text_localized = DbString(literal(mailTemplate->desc.str() + std::to_string(textVariant),
                                            {{"player", playerName()}, {"heroes", heroes}}));
    mail->id_gamer = kHeroReworkSender;
    return storeAndAnnounce(mail, *mailTemplate);
}

// Only mails dated up to now count toward the maximum or can be deleted; future ones are left
// alone. Called without keep, it trims purely by date.
void Ckyn_mail_dataDAO::LimitMailNumber(const Ckyn_mail_dataPtr& keep) {
    size_t maximum = inboxMaximum();
    float now = league_context::now();
    List arrived =
        DAO::kyn_mail_data->fillIf([now](const Ckyn_mail_data& m) { return m.date <= now; });
    if (arrived.size() <= maximum) return;
    std::stable_sort(
        arrived.begin(), arrived.end(),
        [](const Ckyn_mail_dataPtr& a, const Ckyn_mail_dataPtr& b) { return a->date > b->date; });
    // The mail just made counts among the newest, whatever mails share its date.
    auto kept = std::find(arrived.begin(), arrived.end(), keep);
    // Moves keep to the front and leaves the order of the rest unchanged. With a maximum of 3 and
    // four mails of equal date, a keep in fourth place would be deleted; after the move the former
    // third one goes instead. The search compares pointers, not ids.
    if (kept != arrived.end()) std::rotate(arrived.begin(), kept, kept + 1);
    // The loop walks its own list, so removing rows from the table does not disturb it.
    for (size_t i = maximum; i < arrived.size(); ++i)
        DeleteMail(arrived[i]);
}

void Ckyn_mail_dataDAO::DeleteMail(const Ckyn_mail_dataPtr& mail) {
    DAO::kyn_mail_data->Delete(mail);
}

std::string Ckyn_mail_dataDAO::getMailButtonText(const Ckyn_mail_data&) {
    return base::port<DB::TextPort>().getLiteral("_ui_ceo_open_mails");
}

}  // namespace DB
