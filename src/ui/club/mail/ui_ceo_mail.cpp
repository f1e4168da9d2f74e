/*
 * Shows the latest mails as a list of entries beside one opened mail and lets the player answer
 * it. ShowData pairs mails and mailBoxes by index and opens the first mail; a press on an entry
 * comes back through setMailSelected. Both lead to setMailData, which clears the old answers,
 * fills the view by template type and then marks the entry. Answer buttons act on the mail and
 * call setMailData again, so the outcome is drawn by the same path. shownCount_ and isActive
 * decide whether a late portrait still belongs to the view.
 */
#include "ui/club/mail/ui_ceo_mail.h"

#include <memory>
#include <string>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "characters/photocall.h"
#include "club/game_mode_ceo_market.h"
#include "core/localization/locale_manager.h"
#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/market.h"
#include "data/catalogs/random_names.h"
#include "data/catalogs/sponsors.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/mail_templates.h"
#include "data/league/teams.h"
#include "engine/core/random.h"
#include "input/input_event_manager.h"
#include "league/ceo_random_mail_generator.h"
#include "ui/club/hud/hud_mails.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/club/mail/ui_ceo_mail_box.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

namespace {

using core::LocaleManager;
using Events = core::GameMode_EventManager;

bool isSponsorMail(const DB::Ckyn_mail_data& mail) {
    const std::string& condition = mail.condition_type.str();
    return condition == "NO_EVENT" || condition == "LOW_EVENT_RATE";
}

// The name that signs a team's mails: its real CEO, else one made from the name lists by the
// team's id, so it stays the same on every visit.
std::string teamCeoName(const DB::Ckyn_team_data& team) {
    if (team.real_licence) return team.CEO_name.str();
    auto names = DB::DAO::Randonmatic_Human_Names_Male->fill();
    auto surnames = DB::DAO::Randonmatic_Human_Surnames->fill();
    // The sign is dropped so that the remainders below are valid indexes. With 5 names and 4
    // surnames, id -7 becomes 7 and picks name 2 and surname 3, counted from zero.
    const int id = team.id.get() < 0 ? -team.id.get() : team.id.get();
    std::string name = names->empty() ? std::string() : (*names)[id % names->size()]->name.str();
    std::string surname =
        surnames->empty() ? std::string() : (*surnames)[id % surnames->size()]->name.str();
    return name + " " + surname;
}

std::string characterName(int id) {
    auto bio = DB::DAO::Character_Bio->getByid(id);
    return bio ? bio->Name.str() + " " + bio->Surname.str() : std::string(" ");
}

float now() {
    return core::ScheduleManager::CurrentTime();
}

// Adds an entry even for a null button, so that one index fits both answerButtons and
// answerButtons_text.
void withText(engine::ui::Button* button, std::vector<engine::Ref<engine::ui::Text>>& labels) {
    labels.emplace_back(button ? button->gameObject().getComponentInChildren<engine::ui::Text>(true)
                               : nullptr);
}

}  // namespace

void UICEOMail::Open() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        engine::Ref<UICEOMail> self(this);
        console->ActivateConsoleUI(&gameObject(), [self] {
            if (self) self->SetInitialFocusInScreen();
        });
    }
    // Remembered so that CloseScreen(bool) raises the closing event only for a screen whose
    // opening was announced.
    raisedOpen_ = true;
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_MAILS, true));
    UIScreenBase::Open();
}

void UICEOMail::CloseScreen() {
    GameMode_GUIManager* manager = UI::Get();
    CanvasLoader* loader = manager && manager->IsScreenOpen(GUIType::HUD_CEO)
                               ? manager->GetGUI(GUIType::HUD_CEO)
                               : nullptr;
    if (auto* hud = dynamic_cast<UICEOHUD*>(loader ? loader->screen.get() : nullptr))
        if (hud->ceoMailsBox) hud->ceoMailsBox->initMails();
    CloseScreen(true);
}

// Both ways of closing end here. The console UI is released only while it is still this screen's,
// so one that another screen has activated stays.
void UICEOMail::CloseScreen(bool raiseCloseEvent) {
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    // Cleared before the event goes out, so a listener that closes the screen again does not raise
    // it twice.
    if (raisedOpen_) {
        raisedOpen_ = false;
        Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_MAILS, false));
    }
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

void UICEOMail::onEnable() {
    UIScreenBase::onEnable();
    SetInitialFocusInScreen();
}

// With isActive off, a portrait that arrives while the screen is disabled is dropped in
// requestPortrait.
void UICEOMail::onDisable() {
    isActive = false;
    UIScreenBase::onDisable();
}

void UICEOMail::FillData() {
    // Without the clear, a second call would append the labels behind the old ones and
    // ActivateButton would write to the old.
    answerButtons_text.clear();
    for (const auto& button : answerButtons)
        withText(button.get(), answerButtons_text);
    for (const auto& button : answerButtons)
        setShown(button.get(), false);
}

// Reuses the entry at index and copies the template only past the end of mailBoxes. New entries
// are appended, so callers must count up from zero without gaps.
UICEOMailBox* UICEOMail::makeBox(int index) {
    if (index < static_cast<int>(mailBoxes.size())) return mailBoxes[index].get();
    engine::GameObject* parent = mailParent.get();
    engine::GameObject* copy =
        parent && mailBox ? mailBox.instantiate(parent->transform()) : nullptr;
    auto* box = copy ? copy->getComponentInChildren<UICEOMailBox>(true) : nullptr;
    // A failed copy is stored as null too; ShowData stops there and its resize removes the null
    // again.
    mailBoxes.emplace_back(box);
    return box;
}

// Fills the list with up to kMaxMails mails: of 14, the first 10 stay. If 3 mails follow a list of
// 10, the first 3 entries get new content, 7 are hidden and mailBoxes shrinks to 3.
void UICEOMail::ShowData() {
    mails = DB::Ckyn_mail_dataDAO::getLastMails();
    if (static_cast<int>(mails.size()) > kMaxMails) mails.resize(kMaxMails);
    int shown = 0;
    for (int i = 0; i < static_cast<int>(mails.size()); ++i) {
        UICEOMailBox* box = makeBox(i);
        if (!box) break;
        box->gameObject().setActive(true);
        box->Init(mails[i], this, i);
        shown = i + 1;
    }
    // Hiding comes before the resize, which drops the handles to the surplus entries.
    for (int i = shown; i < static_cast<int>(mailBoxes.size()); ++i)
        if (mailBoxes[i]) mailBoxes[i]->gameObject().setActive(false);
    mailBoxes.resize(shown);
    if (shown == 0) {
        setShown(dontMessageGo, true);
        setShown(mailContent, false);
        return;
    }
    setMailData(mails[0]);
    mailBoxes[0]->setSelected(true);
    setShown(dontMessageGo, false);
    setShown(mailContent, true);
    SetInitialFocusInScreen();
}

// Aims at the first entry, whichever is selected, and does nothing while the list is still empty
// or the gamepad is not in use.
void UICEOMail::SetInitialFocusInScreen() {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager || mailBoxes.empty() || !mailBoxes[0] || !mailBoxes[0]->thisButton) return;
    if (!input::InputEventManager::IsGamePadControlled()) return;
    manager->SetFocus(&mailBoxes[0]->thisButton->gameObject());
}

// Opens the mail at index and redraws the other entries as unselected. The selected look does not
// touch the status icon, so the icon of a mail just read changes only when its entry is next drawn
// as unselected.
void UICEOMail::setMailSelected(int index) {
    if (mailBoxes.empty()) {
        setShown(mailContent, false);
        return;
    }
    for (int i = 0; i < static_cast<int>(mailBoxes.size()); ++i) {
        UICEOMailBox* box = mailBoxes[i].get();
        if (!box) continue;
        if (i == index) {
            if (box->mail) box->mail->isNew = false;
            setMailData(box->mail);
            box->setSelected(true);
        } else {
            box->setSelected(false);
        }
    }
}

// The listeners go along with the buttons: ActivateButton adds to them, so one left over would act
// on the former mail as well.
void UICEOMail::HideAllAnswerButtons() {
    for (const auto& button : answerButtons) {
        if (!button || !button->gameObject().activeSelf()) continue;
        button->onClick.removeAllListeners();
        button->gameObject().setActive(false);
    }
}

// An index without a button is ignored. The button is made interactable each time because
// offerAnswers may have locked it for an earlier mail.
void UICEOMail::ActivateButton(int index, const std::string& label, std::function<void()> action) {
    if (index < 0 || index >= static_cast<int>(answerButtons.size()) || !answerButtons[index])
        return;
    engine::ui::Button& button = *answerButtons[index];
    button.onClick.addListener(std::move(action));
    if (index < static_cast<int>(answerButtons_text.size()))
        setText(answerButtons_text[index], label);
    button.gameObject().setActive(true);
    button.setInteractable(true);
}

// Draws a mail, both on opening and after an answer. A null mail only clears the answers; the
// other widgets keep their content.
void UICEOMail::setMailData(const DB::Ckyn_mail_dataPtr& mail) {
    HideAllAnswerButtons();
    if (!mail) return;
    isActive = true;
    mail->isNew = false;
    // The new number outdates portrait requests made for earlier showings, even those of the same
    // mail.
    ++shownCount_;
    pictureDelivered_ = false;
    if (mail->templateType.str() == "NORMAL_MAIL")
        fillNormalMail(mail);
    else
        fillRandomMail(mail);
    // The entry is found by mail id, since callers pass no position. Both sizes bound the search
    // because mails is the longer list when an entry could not be made. A mail that is not listed
    // leaves the selection as it is.
    for (int i = 0; i < static_cast<int>(mails.size()) && i < static_cast<int>(mailBoxes.size());
         ++i)
        if (mails[i] && mails[i]->id == mail->id && mailBoxes[i]) {
            for (int other = 0; other < static_cast<int>(mailBoxes.size()); ++other)
                if (mailBoxes[other]) mailBoxes[other]->setSelected(other == i);
            break;
        }
}

void UICEOMail::showPicture(std::shared_ptr<const engine::ui::Sprite> picture) {
    pictureDelivered_ = true;
    if (remitentImage) remitentImage->sprite = std::move(picture);
}

// Takes the photo only if the screen still exists, is active and shows the same mail. If mail A
// was number 4 and B is now 5, A's portrait finds 4 against 5 and is dropped instead of covering
// B's.
void UICEOMail::requestPortrait(int characterId) {
    engine::Ref<UICEOMail> self(this);
    const int request = shownCount_;
    characters::Photocall::GetPhoto(
        characterId,
        [self, request](std::shared_ptr<const engine::ui::Sprite> portrait) {
            if (self && self->isActive && self->shownCount_ == request)
                self->showPicture(std::move(portrait));
        },
        false, false, characters::PhotocallPoseTypes::IDLE);
}

// Team relation is tested before sponsor. There extra_id is the team; if no such team is found,
// the sender comes from id_gamer, looked up as a gamer first and as a character second. For a
// sponsor mail id_gamer is a row of the sponsor list.
void UICEOMail::fillNormalMail(const DB::Ckyn_mail_dataPtr& mail) {
    const bool sponsor = isSponsorMail(*mail);
    std::string sender;
    if (mail->mail_type.str() == "TEAM_RELATION") {
        if (auto team = DB::DAO::kyn_team_data->getByid(mail->extra_id)) {
            sender = teamCeoName(*team);
            if (remitentImage) widgets::requestTeamEmblem(*team, remitentImage.get());
            // The emblem goes straight to the image without showPicture, so the flag is set here
            // to keep a portrait from being requested over it.
            pictureDelivered_ = true;
        } else {
            auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(mail->id_gamer);
            sender =
                gamer ? DB::CGamer_Data_CeoDAO::GetName(*gamer) : characterName(mail->id_gamer);
        }
    } else if (!sponsor) {
        auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(mail->id_gamer);
        sender = gamer ? DB::CGamer_Data_CeoDAO::GetName(*gamer) : characterName(mail->id_gamer);
    } else {
        auto row = DB::DAO::Ceo_List_Sponsors->getByid(mail->id_gamer);
        sender = LocaleManager::getLiteral("_ui_common_ceo") + " " +
                 (row ? LocaleManager::getLiteral(row->name.str()) : std::string());
        showPicture(resourceSprite(DB::CCeo_List_SponsorsDAO::GetSprite(mail->id_gamer).path));
    }
    setPlainText(remitentName, sender);
    setText(date, LocaleManager::formatDateLong(core::ScheduleManager::GetTimeToDate(mail->date)));
    setText(responseText, "");
    setShown(responseText.get(), false);
    setShown(responseButton.get(), false);
    if (!sponsor && !pictureDelivered_) requestPortrait(mail->id_gamer);
    if (mail->condition_type.str() == "LEAVE_TEAM") {
        PrepareGamerLeaveTeamMail(mail);
    } else {
        // Reading is all that an ordinary mail needs, so opening completes it. A LEAVE_TEAM mail
        // is not marked here, as it may still wait for a decision.
        setText(descriptionText, mail->text_localized.str());
        mail->isCompleted = true;
    }
}

// The text is cleared first: if the gamer has no market data or is not Leaving, the body stays
// empty and no answer is offered.
void UICEOMail::PrepareGamerLeaveTeamMail(const DB::Ckyn_mail_dataPtr& mail) {
    setText(descriptionText, "");
    auto market = club::GameMode_CEOMarket::GetGamerMarketData(mail->id_gamer);
    if (!market || market->getState() != DB::MarketState::Leaving) return;
    auto mailTemplate = DB::DAO::Template_KYN_Mails->getByid(mail->template_id);
    auto otherTeam = DB::DAO::kyn_team_data->getByid(market->claim_team);
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(mail->id_gamer);
    // The current salary raised by a percentage: 2000 with an increase of 15 gives 2300. Without a
    // contract it is 0.
    const float salary =
        (contract ? contract->salary : 0.0f) * (1 + market->leaving_percentage_increase / 100.0f);
    // The team name is escaped so that characters in it cannot act as rich text tags.
    const core::LocaleLabels labels{
        {"other_team", engine::ui::escapeRichText(otherTeam ? otherTeam->name.str() : "")},
        {"salary", LocaleManager::formatMoney(salary, 0)},
        {"leave_date", LocaleManager::formatDateLong(
                           core::ScheduleManager::GetTimeToDate(market->leave_team_date))}};
    setText(descriptionText,
            mailTemplate ? LocaleManager::getLiteral(mailTemplate->desc.str(), labels) : "");
    // After the leaving date the text remains but the offer is gone; a date equal to now still
    // counts as open.
    if (market->leave_team_date < now()) return;
    engine::Ref<UICEOMail> self(this);
    const int gamerId = mail->id_gamer;
    // The redraw after the decision comes back through this method, so text and button follow the
    // gamer's market state at that time.
    ActivateButton(0, LocaleManager::getLiteral("_ceo_mail_button_accept_gamer_renew"),
                   [self, mail, gamerId] {
                       if (club::GameMode_CEOMarket* market = club::GameMode_CEOMarket::Get())
                           market->ResolveLeavingGamer_StayInTeam(gamerId);
                       DB::Ckyn_mail_dataDAO::DeleteMail(mail);
                       if (self) self->setMailData(mail);
                   });
}

void UICEOMail::showReply(const DB::Ckyn_mail_data& mail) {
    const bool first = mail.responseType.str() == "Button1";
    setText(responseText, first ? league::CEORandomMailGenerator::getButton1Response(mail)
                                : league::CEORandomMailGenerator::getButton2Response(mail));
    setShown(responseText.get(), true);
    setShown(responseButton.get(), true);
    engine::ui::Button* reply = responseButton.get();
    if (!reply) return;
    // One button serves mail after mail, so the listener for the former team is removed. Outside
    // team relations the reply is shown but cannot be pressed.
    reply->onClick.removeAllListeners();
    const bool teamRelation = mail.templateType.str() == "TEAM_RELATION_MAIL";
    reply->setInteractable(teamRelation);
    if (!teamRelation) return;
    const int teamId = mail.extra_id;
    reply->onClick.addListener(
        [teamId] { core::screens().open(core::StackedRivalTeamRequest{teamId}); });
}

void UICEOMail::offerAnswers(const DB::Ckyn_mail_dataPtr& mail) {
    setShown(responseText.get(), false);
    setShown(responseButton.get(), false);
    if (responseButton) responseButton->onClick.removeAllListeners();
    // The order of the answers is drawn anew on each showing. slot must be 0 or 1: with slot 1 the
    // first answer takes button 1 and the second takes 1 - 1 = 0.
    const int slot = engine::Random::Range(0, 2);
    engine::Ref<UICEOMail> self(this);
    // The answer is carried out before the redraw, because fillRandomMail reads isCompleted to
    // choose between the reply and the buttons.
    ActivateButton(slot, league::CEORandomMailGenerator::getButton1Text(*mail), [self, mail] {
        league::CEORandomMailGenerator::performButton1Click(*mail);
        if (self) self->setMailData(mail);
    });
    ActivateButton(1 - slot, league::CEORandomMailGenerator::getButton2Text(*mail), [self, mail] {
        league::CEORandomMailGenerator::performButton2Click(*mail);
        if (self) self->setMailData(mail);
    });
    if (mail->templateType.str() != "TEAM_RELATION_MAIL") return;
    auto relation = DB::DAO::Template_KYN_Mails_Team_Relation->getByid(mail->template_id);
    if (!relation || relation->trigger.str() != "PRE_MATCH") return;
    // A PRE_MATCH mail can be answered only while its team is the next rival; otherwise the
    // answers stay readable but locked. The lock must follow ActivateButton, which makes each
    // button interactable.
    if (DB::Ckyn_league_dataDAO::getMyNextMatchRivalId() == mail->extra_id) return;
    for (const auto& button : answerButtons)
        if (button) button->setInteractable(false);
}

void UICEOMail::fillRandomMail(const DB::Ckyn_mail_dataPtr& mail) {
    std::string sender = mail->remitent.str();
    if (mail->templateType.str() == "TEAM_RELATION_MAIL") {
        if (auto team = DB::DAO::kyn_team_data->getByid(mail->extra_id)) {
            sender = teamCeoName(*team);
            if (remitentImage) widgets::requestTeamEmblem(*team, remitentImage.get());
        }
    } else {
        requestPortrait(mail->id_gamer);
    }
    setPlainText(remitentName, sender);
    setText(date, LocaleManager::formatDateLong(core::ScheduleManager::GetTimeToDate(mail->date)));
    setText(descriptionText, league::CEORandomMailGenerator::getDescription(*mail));
    if (mail->isCompleted)
        showReply(*mail);
    else
        offerAnswers(mail);
}

}  // namespace ui
