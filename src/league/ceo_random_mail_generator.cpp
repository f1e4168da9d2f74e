/*
 * Composes random mails, stores them with a future date and announces them when the calendar
 * reaches it. checkMailGeneration draws triggers, and generateMail turns each into a stored row
 * with template, sender, texts, amounts and date. generateMailCalendars then rebuilds the clock
 * entries from the stored mails, with the mail id as the text that OnCalendarEvent parses to find
 * the mail again. The static text and click methods work from the mail row, where text_localized
 * holds the key stem of random and team-relation mails. Mails must be saved before the calendars
 * are rebuilt, or they get no entry.
 */
#include "league/ceo_random_mail_generator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "base/club/ceo_cookie_events.h"
#include "base/events/event_manager.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/food_talents.h"
#include "data/catalogs/missions.h"
#include "data/club/current_house.h"
#include "data/club/sponsor_events.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/league_context.h"
#include "data/league/mail_ports.h"
#include "data/league/teams.h"
#include "data/ports/club_port.h"
#include "data/ports/session_port.h"
#include "data/ports/text_port.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_instance.h"

namespace league {

using club::CEOCookieType;
using club::CEOQueueCookieEvent;
using club::FinancesType;
using core::CalendarDate;
using core::CalendarDateType;
using core::CalendarEvent;
using core::GameMode_EventManager;
using core::LocaleLabels;
using core::LocaleManager;
using core::ScheduleManager;

using namespace DB;

namespace {

// Game dates count in days, so a margin is a fraction of one: 3 / 24 = 0.125.
constexpr float kMatchMargin = 0.125f;          // 3 hours
constexpr float kSponsorMargin = 1.0f / 24.0f;  // 1 hour

std::string literal(const std::string& key, const LocaleLabels& labels = {}) {
    return base::port<DB::TextPort>().getLiteral(key, labels);
}

// Range leaves out its upper bound for integers: an amount of 3 draws 1, 2 or 3, and an amount of
// 0 or less still gives variant 1.
int variantOf(int literalsAmount) {
    return engine::Random::Range(1, std::max(1, literalsAmount) + 1);
}

// The earliest sponsor event after now whose calendar was made, or none.
CCeo_Sponsor_EventPtr nextSponsorEvent() {
    // An event exactly at now no longer counts, and of two events at the same time the first in
    // the list is kept.
    float now = league_context::now();
    CCeo_Sponsor_EventPtr earliest;
    for (const auto& event : DAO::Ceo_Sponsor_Event->fillBycalendar_created(1))
        if (event->time > now && (!earliest || event->time < earliest->time)) earliest = event;
    return earliest;
}

// Gives 0 when the club has no team or the team has no league row.
int clubLeagueTeamId() {
    ClubTeam* team = base::port<DB::ClubPort>().team();
    auto row = team ? team->KynTeam() : nullptr;
    return row ? row->id.get() : 0;
}

// A league team other than the club's, drawn over the whole list in store order: the club's
// own draw moves to the next team (to the first after the last); 0 when there is no other.
int drawOtherTeam() {
    auto teams = *DAO::kyn_team_data->fill();
    if (teams.empty()) return 0;
    auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(teams.size())));
    int clubId = clubLeagueTeamId();
    // The team listed after the club gets the club's share too, so it is drawn twice as often as
    // the others. With ids 4, 7, 9 and club 9, index 2 wraps to index 0 and gives 4. A list with
    // the club alone wraps to itself, which the last line turns into 0.
    if (teams[at]->id.get() == clubId) at = (at + 1) % teams.size();
    int id = teams[at]->id.get();
    return id == clubId ? 0 : id;
}

// Gives the stored spelling of a house, so that it can be compared with a template's house_filter
// text.
std::string houseFilterName(int houseId) {
    return enumName(static_cast<DB::CEOMailHouseFilter>(houseId));
}

// An id without a league team gives an empty name, so the text is still built.
std::string otherTeamName(const Ckyn_mail_data& mail) {
    auto team = DAO::kyn_team_data->getByid(mail.extra_id);
    return team ? Ckyn_team_dataDAO::getTeamName(*team) : std::string();
}

// Tells apart the mails that carry money and fame from the others; generateMail fills those
// amounts for this template type only.
bool isRandomMail(const Ckyn_mail_data& mail) {
    return mail.templateType == enumName(DB::CEOMailTemplateType::RANDOM_MAIL);
}

}  // namespace

// The callback gives a newly created generator its calendar entries from the stored mails, so
// mails still to come are announced without waiting for the next weekly run.
CEORandomMailGenerator& CEORandomMailGenerator::Instance() {
    return engine::sceneInstance<CEORandomMailGenerator>(
        instance_, "CEORandomMailGenerator",
        [](auto& created) { created.generateMailCalendars(); });
}

// Paired with onDestroy, which has to name the same event and method so that the listener does not
// outlive the component.
void CEORandomMailGenerator::awake() {
    GameMode_EventManager::AddListener<CalendarEvent>(this,
                                                      &CEORandomMailGenerator::OnCalendarEvent);
}

void CEORandomMailGenerator::onDestroy() {
    GameMode_EventManager::RemoveListener<CalendarEvent>(this,
                                                         &CEORandomMailGenerator::OnCalendarEvent);
}

void CEORandomMailGenerator::checkMailGeneration() {
    auto candidates = getCandidateTriggersForWeek();
    // Up to three mails, since generateMail may store nothing for a trigger. ANYTIME stays in the
    // list and can come up three times, while every other trigger is used at most once a week.
    for (int i = 0; i < 3 && !candidates.empty(); ++i) {
        auto at =
            static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        DB::CEORandomMailTrigger trigger = candidates[at];
        generateMail(trigger, DB::CEOMailType::NONE, nullptr, 0, "",
                     DB::CEOMailConditionType::NO_EVENT);
        if (trigger != DB::CEORandomMailTrigger::ANYTIME)
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // Both draws give 0, 1 or 2, and a note needs both to be at least 1, which holds for four of
    // the nine pairs. The smaller draw sets the number: notes 2 and affected 1 give one note, and
    // two notes need both draws at 2. Fewer available gamers lower it further.
    int notes = engine::Random::Range(0, 3);
    int affected = engine::Random::Range(0, 3);
    if (notes >= 1 && affected >= 1) {
        auto gamers = RandomizeAffectedGamers(affected);
        size_t count = std::min(gamers.size(), static_cast<size_t>(std::min(notes, affected)));
        for (size_t i = 0; i < count; ++i)
            generateMail(DB::CEORandomMailTrigger::ANYTIME, DB::CEOMailType::MOOD_STATE_CHANGE,
                         gamers[i], 0, "", DB::CEOMailConditionType::NO_EVENT);
    }
    // Comes last so that the mails saved above are among those scheduled.
    generateMailCalendars();
}

std::vector<DB::CEORandomMailTrigger> CEORandomMailGenerator::getCandidateTriggersForWeek() {
    std::vector<DB::CEORandomMailTrigger> candidates{DB::CEORandomMailTrigger::ANYTIME};
    float now = league_context::now();
    // The window is open at its end: with now at 10.0 a match at 16.9 adds both match triggers and
    // one at 17.0 adds none. The sponsor check below uses the same limit.
    if (auto next = Ckyn_league_dataDAO::getMyNextMatch(); next && next->date - now < 7.0f) {
        candidates.push_back(DB::CEORandomMailTrigger::PRE_MATCH);
        candidates.push_back(DB::CEORandomMailTrigger::POST_MATCH);
    }
    if (auto event = nextSponsorEvent(); event && event->time - now < 7.0f) {
        candidates.push_back(DB::CEORandomMailTrigger::PRE_SPONSOR_EVENT);
        candidates.push_back(DB::CEORandomMailTrigger::POST_SPONSOR_EVENT);
    }
    return candidates;
}

std::vector<CGamer_Data_CeoPtr> CEORandomMailGenerator::RandomizeAffectedGamers(int amount) {
    // A position without a member, or a member id without a gamer record, gives null, which both
    // loops below skip.
    auto memberGamer = [](int index) -> CGamer_Data_CeoPtr {
        auto id = base::port<DB::LeagueMailPort>().teamMemberIdByIndex(index);
        return id ? DAO::Gamer_Data_Ceo->getByid(*id) : nullptr;
    };
    // The draw below ends only while enough different gamers remain.
    std::vector<CGamer_Data_CeoPtr> available;
    // Counts the different gamers that can be drawn at all; gamers are compared by pointer, here
    // and in the draw.
    for (int index = 1; index <= 5; ++index)
        if (auto gamer = memberGamer(index);
            gamer && std::find(available.begin(), available.end(), gamer) == available.end())
            available.push_back(gamer);
    // A negative amount becomes 0. Asking for 2 with one gamer available gives 1, which keeps the
    // loop below from waiting for a second one.
    size_t wanted = std::min(available.size(), static_cast<size_t>(std::max(0, amount)));

    std::vector<CGamer_Data_CeoPtr> gamers;
    while (gamers.size() < wanted) {
        // Draws positions 1 to 5, the same ones counted above. The two ranges must stay equal: a
        // gamer counted but never drawn would keep the loop running. Repeats and empty positions
        // are simply drawn again.
        auto gamer = memberGamer(engine::Random::Range(1, 6));
        if (gamer && std::find(gamers.begin(), gamers.end(), gamer) == gamers.end())
            gamers.push_back(gamer);
    }
    return gamers;
}

// Picks the kind of mail first (mood note, team relation or random offer), fills the texts from a
// template of that kind, then sets sender and date by trigger. Each early return leaves the mail
// unsaved, because the row reaches the store only in the last line.
void CEORandomMailGenerator::generateMail(DB::CEORandomMailTrigger trigger,
                                          DB::CEOMailType mailType, const CGamer_Data_CeoPtr& gamer,
                                          float customDate, const std::string& customLocale,
                                          DB::CEOMailConditionType conditionType) {
    bool relation = false;
    // For these three triggers one draw in two makes a team-relation mail. Sponsor and CUSTOM
    // mails never become one, as they set no other team below.
    if (trigger == DB::CEORandomMailTrigger::PRE_MATCH ||
        trigger == DB::CEORandomMailTrigger::POST_MATCH ||
        trigger == DB::CEORandomMailTrigger::ANYTIME)
        relation = engine::Random::Range(0, 2) == 0;

    auto mail = std::make_shared<Ckyn_mail_data>();
    bool teamRelationMail = false;
    if (mailType == DB::CEOMailType::MOOD_STATE_CHANGE) {
        // Mood notes wait for this history block; until it is unlocked the request ends without a
        // mail or a warning.
        if (!CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked("HUD_HOUSE_2_INIT")) return;
        auto moodTemplate = getTemplateMoodStateChangeCandidate(trigger);
        if (!moodTemplate) {
            engine::Log::warning("No mood-change mail template");
            return;
        }
        mail->templateType = DbString(enumName(DB::CEOMailTemplateType::NORMAL_MAIL));
        mail->template_id = moodTemplate->id;
        mail->mail_type = DbString(enumName(DB::CEOMailType::MOOD_STATE_CHANGE));
        // NO_EVENT means that the caller named no condition, so the template's new_state is
        // stored; any other condition type replaces it.
        mail->condition_type = conditionType == DB::CEOMailConditionType::NO_EVENT
                                   ? moodTemplate->new_state
                                   : DbString(enumName(conditionType));
        // Mood texts are resolved here and stored as finished text, unlike the two branches below,
        // which store a key stem.
        mail->text_localized = DbString(literal(moodTemplate->literal.str() + "_desc"));
        mail->title_localized = DbString(literal(moodTemplate->literal.str() + "_title"));
    } else if (relation) {
        auto relationTemplate = getTemplateTeamRelationCandidate(trigger);
        if (!relationTemplate) {
            engine::Log::warning("No team-relation mail template");
            return;
        }
        teamRelationMail = true;
        mail->templateType = DbString(enumName(DB::CEOMailTemplateType::TEAM_RELATION_MAIL));
        mail->template_id = relationTemplate->id;
        mail->condition_type = DbString(enumName(trigger));
        // The stem is the template literal plus a drawn variant: literal "ABC" with variant 2
        // gives "ABC_2". The title is resolved now from "ABC_2_title", while the stem itself is
        // stored so that description, buttons and responses can be looked up later by suffix.
        std::string stem = relationTemplate->literal.str() + "_" +
                           std::to_string(variantOf(relationTemplate->literals_amount));
        mail->text_localized = DbString(stem);
        mail->title_localized = DbString(literal(stem + "_title"));
    } else {
        auto randomTemplate = getTemplateCandidate(trigger);
        if (!randomTemplate) return;
        mail->templateType = DbString(enumName(DB::CEOMailTemplateType::RANDOM_MAIL));
        mail->template_id = randomTemplate->id;
        mail->condition_type = DbString(enumName(trigger));
        std::string stem = randomTemplate->literal.str() + "_" +
                           std::to_string(variantOf(randomTemplate->literals_amount));
        mail->text_localized = DbString(stem);
        mail->title_localized = DbString(literal(stem + "_title"));
        const auto& t = *randomTemplate;
        // The bounds are ordered first because std::clamp requires the lower one not to exceed the
        // upper, and costs may be listed either way round. With bounds -100 and -500, an amount of
        // -650 becomes -500 and one of -50 becomes -100.
        mail->money_button1 =
            std::clamp(CTemplate_KYN_Mails_RandomDAO::GetPercentMoney(t.money_button1),
                       std::min(t.money_button1_min, t.money_button1_max),
                       std::max(t.money_button1_min, t.money_button1_max));
        mail->fame_button1 = CTemplate_KYN_Mails_RandomDAO::GetPercentFollowers(t.fame_button1);
        mail->money_button2 =
            std::clamp(CTemplate_KYN_Mails_RandomDAO::GetPercentMoney(t.money_button2),
                       std::min(t.money_button2_min, t.money_button2_max),
                       std::max(t.money_button2_min, t.money_button2_max));
        mail->fame_button2 = CTemplate_KYN_Mails_RandomDAO::GetPercentFollowers(t.fame_button2);
    }

    // Overrides the texts of whichever branch ran; a template is still required, since its absence
    // has already ended the call.
    if (!customLocale.empty()) {
        mail->text_localized = DbString(customLocale + "_desc");
        mail->title_localized = DbString(customLocale + "_title");
    }

    mail->isNew = true;
    // Without a given gamer a random one signs the mail; if there is none either, the sender
    // fields keep their defaults and the mail goes on.
    CGamer_Data_CeoPtr sender = gamer ? gamer : CGamer_Data_CeoDAO::getRandomGamer();
    if (sender) {
        mail->id_gamer = sender->id;
        mail->remitent = DbString(CGamer_Data_CeoDAO::GetName(*sender));
    }

    switch (trigger) {
        case DB::CEORandomMailTrigger::PRE_MATCH:
        case DB::CEORandomMailTrigger::POST_MATCH: {
            // The match is looked up again here, as a caller may pass this trigger without the
            // weekly check having found one.
            auto next = Ckyn_league_dataDAO::getMyNextMatch();
            if (!next) {
                engine::Log::warning("A " + enumName(trigger) + " mail without a next match");
                return;
            }
            // A match at 40.75 (18:00) puts the mail at 40.625 (15:00) before it or at 40.875
            // (21:00) after it.
            mail->date = trigger == DB::CEORandomMailTrigger::PRE_MATCH ? next->date - kMatchMargin
                                                                        : next->date + kMatchMargin;
            if (relation) mail->extra_id = Ckyn_league_dataDAO::getMyNextMatchRivalId();
            break;
        }
        case DB::CEORandomMailTrigger::PRE_SPONSOR_EVENT:
        case DB::CEORandomMailTrigger::POST_SPONSOR_EVENT: {
            auto event = nextSponsorEvent();
            if (!event) {
                engine::Log::warning("A " + enumName(trigger) + " mail without a sponsor event");
                return;
            }
            // An event at 12.5 (noon) puts the mail at 11:00 or 13:00 of that day.
            mail->date = trigger == DB::CEORandomMailTrigger::PRE_SPONSOR_EVENT
                             ? event->time - kSponsorMargin
                             : event->time + kSponsorMargin;
            break;
        }
        case DB::CEORandomMailTrigger::CUSTOM:
            // The caller's date is taken as it is; the other triggers ignore customDate.
            mail->date = customDate;
            break;
        case DB::CEORandomMailTrigger::ANYTIME: {
            // Days 0 to 5 count from the start of today and the hour lies between 10 and 21. With
            // now at 30.4, day 2 and hour 18 the date is 30 + 2 + 0.75 = 32.75. Day 0 may give an
            // hour that has already passed.
            int day = engine::Random::Range(0, 6);
            float hour = engine::Random::Range(10.0f, 21.0f);
            mail->date = std::floor(league_context::now()) + static_cast<float>(day) + hour / 24.0f;
            if (relation) mail->extra_id = drawOtherTeam();
            break;
        }
    }
    // The mail's texts and its answer both look the other team up through extra_id, so a relation
    // mail without one is dropped before saving.
    if (teamRelationMail && mail->extra_id <= 0) {
        engine::Log::warning("A team-relation mail without another team");
        return;
    }
    DAO::kyn_mail_data->save(mail, true);
}

CTemplate_KYN_Mails_RandomPtr CEORandomMailGenerator::getTemplateCandidate(
    DB::CEORandomMailTrigger trigger) {
    int house = currentHouseId();
    auto templates = DAO::Template_KYN_Mails_Random->fillBytrigger(enumName(trigger));
    // A filter names the lowest house: a template for house 2 passes in houses 2 and 3 but not in
    // house 1. A filter text that names no known house removes the template, and "ALL" passes
    // everywhere.
    std::erase_if(templates, [house](const CTemplate_KYN_Mails_RandomPtr& t) {
        if (t->house_filter == "ALL") return false;
        auto filter = parseEnum<DB::CEOMailHouseFilter>(t->house_filter.str());
        return !filter || house < static_cast<int>(*filter);
    });
    if (templates.empty()) return nullptr;
    return templates[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(templates.size())))];
}

CTemplate_KYN_Mails_Team_RelationPtr CEORandomMailGenerator::getTemplateTeamRelationCandidate(
    DB::CEORandomMailTrigger trigger) {
    std::string house = houseFilterName(currentHouseId());
    auto templates = DAO::Template_KYN_Mails_Team_Relation->fillBytrigger(enumName(trigger));
    // Here the house has to match exactly, not as a lower limit as in getTemplateCandidate.
    std::erase_if(templates, [&house](const CTemplate_KYN_Mails_Team_RelationPtr& t) {
        return t->house_filter != "ALL" && t->house_filter != house;
    });
    if (!templates.empty())
        return templates[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(templates.size())))];
    engine::Log::info("NO HAY CANDIDATOS PARA: " + enumName(trigger) + "  en la casa: " + house);
    // An "ALL" template of this trigger would have survived the filter above, so the one found
    // here belongs to a different trigger. generateMail handles a null result.
    return DAO::Template_KYN_Mails_Team_Relation->findFirst(
        &CTemplate_KYN_Mails_Team_Relation::house_filter, "ALL");
}

// The trigger plays no part: each stored mood template is equally likely, and an empty table gives
// null.
CTemplate_KYN_Mails_States_RandomPtr CEORandomMailGenerator::getTemplateMoodStateChangeCandidate(
    DB::CEORandomMailTrigger) {
    auto templates = DAO::Template_KYN_Mails_States_Random->fill();
    if (templates->empty()) return nullptr;
    return (*templates)[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(templates->size())))];
}

// Draws evenly from the whole gift table whatever the trigger is; null when the table is empty.
CTemplate_KYN_Mails_Special_GifsPtr CEORandomMailGenerator::getGiftRequestCandidate(
    DB::CEORandomMailTrigger) {
    auto gifts = DAO::Template_KYN_Mails_Special_Gifs->fill();
    if (gifts->empty()) return nullptr;
    return (*gifts)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(gifts->size())))];
}

void CEORandomMailGenerator::generateMailCalendars() {
    ScheduleManager* clock = ScheduleManager::Instance.get();
    if (!clock) return;
    // Clearing first makes repeated calls harmless: each run replaces the entries, so a mail is
    // not announced twice for having been scheduled twice.
    clock->ClearAllEventsOfType(CalendarDateType::CEO_RANDOM_MAIL);
    float now = league_context::now();
    for (const auto& mail : *DAO::kyn_mail_data->fill())
        if (mail->date > now)
            clock->ScheduleEvent(std::make_shared<CalendarDate>(
                ScheduleManager::GetTimeToDate(mail->date), CalendarDateType::CEO_RANDOM_MAIL,
                std::to_string(mail->id), 1));
}

void CEORandomMailGenerator::OnCalendarEvent(CalendarEvent& e) {
    // Copied: a listener of the announcements may step the clock again.
    auto entries = e.calendarDates;
    for (const auto& entry : entries) {
        if (!entry || entry->eventType != CalendarDateType::CEO_RANDOM_MAIL) continue;
        int id = 0;
        const std::string& text = entry->extraId;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        Ckyn_mail_dataPtr mail;
        // The whole text must be a number: "12" finds mail 12, while "12a" stops early and counts
        // as bad.
        if (error == std::errc() && end == text.data() + text.size())
            mail = DAO::kyn_mail_data->getByid(id);
        else
            engine::Log::warning("Random mail entry with a bad mail id: " + text);
        // Runs even when no mail was found, so the port may receive null. The alert is set before
        // the two events, so their listeners already find it in place.
        base::port<DB::MailAlertPort>().SetNewMail(mail);
        GameMode_EventManager::TriggerEvent(DB::CEONewMailEvent());
        GameMode_EventManager::TriggerEvent(
            CEOQueueCookieEvent(CEOCookieType::Mail, mail ? mail->id : id, ""));
    }
}

// Rebuilds the title from the key stem, so it follows the current language, whereas
// title_localized keeps the text resolved at creation.
std::string CEORandomMailGenerator::getTitle(const Ckyn_mail_data& mail) {
    return literal(mail.text_localized.str() + "_title");
}

std::string CEORandomMailGenerator::getDescription(const Ckyn_mail_data& mail) {
    LocaleLabels labels{{"remitent", mail.remitent.str()},
                        {"player", base::port<DB::SessionPort>().GetPlayerName()}};
    // Only mails with another team get the team_name label; random mails normally leave extra_id
    // unset.
    if (mail.extra_id >= 1) labels.emplace_back("team_name", otherTeamName(mail));
    std::string money;
    if (isRandomMail(mail))
        money = LocaleManager::formatMoney(
            std::max(std::fabs(mail.money_button1), std::fabs(mail.money_button2)), 0);
    labels.emplace_back("money", money);
    return literal(mail.text_localized.str() + "_description", labels);
}

std::string CEORandomMailGenerator::getButton1Text(const Ckyn_mail_data& mail) {
    return literal(mail.text_localized.str() + "_button1");
}

std::string CEORandomMailGenerator::getButton2Text(const Ckyn_mail_data& mail) {
    return literal(mail.text_localized.str() + "_button2");
}

std::string CEORandomMailGenerator::getButton1Response(const Ckyn_mail_data& mail) {
    return getResponse(mail, true);
}

std::string CEORandomMailGenerator::getButton2Response(const Ckyn_mail_data& mail) {
    return getResponse(mail, false);
}

// Shared by both buttons, with the flag choosing the key suffix and the amounts. Relation mails
// need only the team name. In random mails money loses its sign, so the wording must say whether
// it is paid or received, while fame keeps its sign.
std::string CEORandomMailGenerator::getResponse(const Ckyn_mail_data& mail, bool first) {
    std::string key = mail.text_localized.str() + (first ? "_response1" : "_response2");
    if (!isRandomMail(mail)) return literal(key, {{"team_name", otherTeamName(mail)}});
    int fame = first ? mail.fame_button1 : mail.fame_button2;
    float money = first ? mail.money_button1 : mail.money_button2;
    return literal(key, {{"fame", LocaleManager::formatNumber(static_cast<int64_t>(fame))},
                         {"money", LocaleManager::formatMoney(std::fabs(money), 0)}});
}

void CEORandomMailGenerator::performButton1Click(Ckyn_mail_data& mail) {
    performButtonClick(mail, true);
}

void CEORandomMailGenerator::performButton2Click(Ckyn_mail_data& mail) {
    performButtonClick(mail, false);
}

void CEORandomMailGenerator::performButtonClick(Ckyn_mail_data& mail, bool first) {
    // A filled responseType is the mark of an answered mail. It is set before any effect below, so
    // a second click cannot pay or change a relation twice.
    if (!mail.responseType.empty()) {
        engine::Log::warning("Mail " + std::to_string(mail.id) + " was already answered");
        return;
    }
    mail.responseType = DbString(
        enumName(first ? DB::CEOMailResponseType::Button1 : DB::CEOMailResponseType::Button2));
    mail.isCompleted = true;

    if (isRandomMail(mail)) {
        using Talents = CCeo_List_Captain_TalentsDAO;
        // The captain's talent scales followers but not money. Truncation goes towards zero: a
        // factor of 1.25 turns 50 into 62 and -50 into -62.
        float multiplier = Talents::TalentFactor(Talents::CaptainTalentType::FOLLOWER_GAIN);
        int fame = first ? mail.fame_button1 : mail.fame_button2;
        auto& club = base::port<DB::LeagueMailPort>();
        club.setTeamFollowers(club.TeamFollowers() +
                              static_cast<int>(std::trunc(multiplier * static_cast<float>(fame))));
        base::port<DB::ClubPort>().ProcesarMovimientoDeDinero(
            FinancesType::Bonus, first ? mail.money_button1 : mail.money_button2, "", false, true);
        // Random mails end here; their template_id belongs to another table than the relation
        // lookup below.
        return;
    }

    auto relationTemplate = DAO::Template_KYN_Mails_Team_Relation->getByid(mail.template_id);
    auto relation = DAO::Ceo_Team_Relation->getByidTeam(mail.extra_id);
    // The mail stays marked as answered even when the effect cannot be carried out.
    if (!relationTemplate || !relation) {
        engine::Log::warning("Team-relation mail " + std::to_string(mail.id) +
                             " without its template or relation");
        return;
    }
    // The fraction is dropped before the type check, so the check and the stored amount use the
    // same whole step.
    int delta = static_cast<int>(std::trunc(first ? relationTemplate->relation_button1
                                                  : relationTemplate->relation_button2));
    auto after = CCeo_Team_RelationDAO::getRelationType(relation->amount + delta);
    // Compares the type before and after the step, so a change within one type counts for nothing
    // here. The amount may be updated only afterwards, or both sides would read the new value.
    if (CCeo_Team_RelationDAO::getRelationType(relation->amount) != after) {
        CCeo_Team_RelationDAO::incrementTeamRelationChanges();
        if (first)
            GameMode_EventManager::TriggerEvent(CEOQueueCookieEvent(
                CEOCookieType::TeamRelationDown, relation->idTeam, enumName(after)));
    }
    relation->amount += delta;
    relation->is_active = true;
}

}  // namespace league
