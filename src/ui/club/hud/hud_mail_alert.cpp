/*
 * Announces a new mail in a toast that fills itself from one shared announcement and goes away
 * when a shared countdown runs out. SetNewMail has to store the mail and its seconds first; the
 * CEONewMailEvent then makes a listening toast show it, while a toast set up later picks up the
 * seconds still left in Init. The announcement and the countdown are static and so outlive a
 * single toast. Hide stops the countdown and zeroes the seconds, but keeps the mail.
 */
#include <string>

#include "base/events/event_manager.h"
#include "characters/photocall.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/sponsors.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/mails.h"
#include "league/ceo_random_mail_generator.h"
#include "ui/club/hud/club_screen_requests.h"
#include "ui/club/hud/hud_mails.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

using Events = core::GameMode_EventManager;

float UICEOHUD_MailAlert::showMailcounter = 0;
std::shared_ptr<DB::Ckyn_mail_data> UICEOHUD_MailAlert::currentMail;

namespace {

// Five seconds in quarter steps make 20 rounds of the countdown. A quarter is exact in a float, so
// the counter lands on zero.
constexpr float kAnnouncementSeconds = 5;
constexpr float kCountdownStep = 0.25f;

// The one hide countdown: it runs on the screen manager, so it goes on while the toast is off.
engine::Ref<engine::Component> s_countdownOwner;
engine::RoutineHandle s_countdown = 0;

// The routine is stopped on the component that started it, so owner and handle are kept and
// cleared together. A second call does nothing.
void stopCountdown() {
    if (s_countdownOwner && s_countdown) s_countdownOwner->stopRoutine(s_countdown);
    s_countdownOwner = {};
    s_countdown = 0;
}

engine::Routine countdown(engine::Ref<UICEOHUD_MailAlert> toast) {
    while (UICEOHUD_MailAlert::showMailcounter > 0) {
        UICEOHUD_MailAlert::showMailcounter -= kCountdownStep;
        co_await engine::seconds(kCountdownStep);
    }
    // Cleared before Hide, whose stopCountdown would otherwise stop the very routine that is
    // calling it.
    s_countdown = 0;
    if (toast) toast->Hide();
}

// The long name of the sending gamer, else the name of the character; a missing biography gives
// the blank between its empty names.
std::string gamerSender(int id) {
    if (auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(id))
        return DB::CGamer_Data_CeoDAO::GetNameLong(*gamer);
    auto bio = DB::DAO::Character_Bio->getByid(id);
    std::string name = bio ? bio->Name.str() : std::string();
    name.push_back(' ');
    if (bio) name.append(bio->Surname.str());
    return name;
}

}  // namespace

// Shows nothing by itself. A later mail replaces the earlier one and sets the counter back to five
// seconds, which a running countdown then goes on from.
void UICEOHUD_MailAlert::SetNewMail(const std::shared_ptr<DB::Ckyn_mail_data>& mail) {
    currentMail = mail;
    showMailcounter = kAnnouncementSeconds;
}

void UICEOHUD_MailAlert::resetForTesting() {
    stopCountdown();
    currentMail.reset();
    showMailcounter = 0;
}

void UICEOHUD_MailAlert::onEnable() {
    // The first enabling sets the toast up; later ones are its own showing.
    if (initialised_) return;
    // Set before Init, because Show activates the object and could bring a nested onEnable.
    initialised_ = true;
    Init();
}

void UICEOHUD_MailAlert::Init() {
    initialised_ = true;
    if (action2) action2->gameObject().setActive(false);
    if (action1) {
        // Removed before it is added, so a repeated Init leaves one listener and a press runs the
        // handler once.
        action1->onClick.removeListener(this, &UICEOHUD_MailAlert::OnAction1);
        action1->onClick.addListener(this, &UICEOHUD_MailAlert::OnAction1);
    }
    if (action2) {
        action2->onClick.removeListener(this, &UICEOHUD_MailAlert::OnAction2);
        action2->onClick.addListener(this, &UICEOHUD_MailAlert::OnAction2);
    }
    if (closeNow) {
        closeNow->onClick.removeListener(this, &UICEOHUD_MailAlert::Hide);
        closeNow->onClick.addListener(this, &UICEOHUD_MailAlert::Hide);
    }
    // With a second or less to go the toast stays hidden: 1.25 left still shows it, 1 does not.
    if (showMailcounter > 1 && currentMail)
        Show();
    else
        Hide();
    // Registered even when the toast has just been hidden, since the event is what brings it back.
    Events::AddListener<DB::CEONewMailEvent>(this, &UICEOHUD_MailAlert::OnNewMail);
}

void UICEOHUD_MailAlert::Show() {
    if (!currentMail) return;
    if (currentMail->templateType.str() == "NORMAL_MAIL")
        fillNormal(*currentMail);
    else
        fillRandom(*currentMail);
    gameObject().setActive(true);
    // Counts from the seconds still left, not from a fresh five: shown with 2 left, the toast
    // hides after 8 steps.
    StartHideCounter();
}

void UICEOHUD_MailAlert::Hide() {
    // A toast about to be destroyed leaves the shared seconds and countdown untouched.
    if (destroyRequested()) return;
    stopCountdown();
    showMailcounter = 0;
    gameObject().setActive(false);
}

void UICEOHUD_MailAlert::StartHideCounter() {
    stopCountdown();
    GameMode_GUIManager* manager = UI::Get();
    engine::Component* owner = manager ? static_cast<engine::Component*>(manager) : this;
    s_countdownOwner = engine::Ref<engine::Component>(owner);
    s_countdown = owner->startRoutine(countdown(engine::Ref<UICEOHUD_MailAlert>(this)));
}

void UICEOHUD_MailAlert::OnNewMail(DB::CEONewMailEvent&) {
    if (currentMail) Show();
}

void UICEOHUD_MailAlert::OnAction1() {
    openClubScreen(GUIType::CEO_MAILS);
    Hide();
}

void UICEOHUD_MailAlert::fillButton(const DB::Ckyn_mail_data& mail) {
    bool show = DB::Ckyn_mail_dataDAO::hasToShowButton(mail, true);
    if (action1) action1->gameObject().setActive(show);
    if (show && buttonText) buttonText->setText(DB::Ckyn_mail_dataDAO::getMailButtonText(mail));
}

void UICEOHUD_MailAlert::fillNormal(const DB::Ckyn_mail_data& mail) {
    std::string sender;
    // The type decides what id_gamer means: a gamer or character for the first three, a sponsor
    // for SPONSOR. Other types leave the sender empty, which blanks the name.
    const std::string& type = mail.mail_type.str();
    if (type == "HIRE" || type == "RENEW" || type == "PLAYER") {
        sender = gamerSender(mail.id_gamer);
        characters::Photocall::GetPhoto(
            mail.id_gamer,
            [self = engine::Ref<UICEOHUD_MailAlert>(this)](
                std::shared_ptr<const engine::ui::Sprite> portrait) {
                // The portrait comes through a callback, so the toast is checked again before it
                // is written.
                if (self && self->senderImage) self->senderImage->sprite = std::move(portrait);
            },
            false, false, characters::PhotocallPoseTypes::IDLE);
    } else if (type == "SPONSOR") {
        if (auto sponsor = DB::DAO::Ceo_List_Sponsors->getByid(mail.id_gamer)) {
            sender = core::LocaleManager::getLiteral(sponsor->name.str());
            if (senderImage)
                senderImage->sprite =
                    resourceSprite(DB::CCeo_List_SponsorsDAO::GetSprite(mail.id_gamer).path);
        }
    }
    // Gamer names can hold what the player typed: shown as they are.
    if (senderName) senderName->setPlainText(sender);
    fillButton(mail);
    if (subject) subject->setPlainText(mail.title_localized.str());
}

void UICEOHUD_MailAlert::fillRandom(const DB::Ckyn_mail_data& mail) {
    if (subject) subject->setPlainText(league::CEORandomMailGenerator::getTitle(mail));
    fillButton(mail);
}

void UICEOHUD_MailAlert::onDestroy() {
    // The countdown may still be running on the screen manager; it checks its reference to the
    // toast before calling Hide.
    Events::RemoveListener<DB::CEONewMailEvent>(this, &UICEOHUD_MailAlert::OnNewMail);
}

}  // namespace ui
