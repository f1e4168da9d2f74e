/*
 * Fills the manager's corner of the HUD and turns its two buttons into requests for club screens.
 * Init does the first fill and then subscribes, after which level events refresh the level and the
 * profile button, and mail events recount the unread mails. Both buttons, like the mail toast, go
 * through openClubScreen, which hands the request to the manager's player controller as an event.
 * The profile button depends on the club history: a press while the profile is locked gets a
 * reason instead of a screen.
 */
#include "ui/club/hud/hud_mails.h"

#include "ui/club/hud/club_screen_requests.h"

#include <string>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "characters/photocall.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/sound/sound_manager.h"
#include "data/league/mails.h"
#include "engine/core/log.h"
#include "ui/framework/locked_reason.h"

namespace ui {

using Events = core::GameMode_EventManager;

namespace {

bool profileUnlocked() {
    return club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::CEO_EXPERIENCE);
}

}  // namespace

// Without a game mode, or when the mode has no PlayerCEO, the request is dropped silently.
void openClubScreen(core::HeldScreenRequest screen) {
    core::GameMode_Base* mode = core::GM::Get();
    if (club::PlayerControllerCEO* manager = mode ? mode->PlayerCEO() : nullptr)
        manager->ManageEvent(std::make_shared<club::CEOShowGenericGUIEvent>(std::move(screen)));
}

void UICEOHUD_CEOMails::Init() {
    core::GameMode_Base* mode = core::GM::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    // The manager's name is typed by the player: shown as it is.
    if (ceoLnameText && player) ceoLnameText->setPlainText(player->GetPlayerName());
    characters::Photocall::GetPhoto(
        core::PlayerControllerBase::GetPlayerId(),
        [self = engine::Ref<UICEOHUD_CEOMails>(this)](
            std::shared_ptr<const engine::ui::Sprite> portrait) {
            // The portrait comes through a callback, so the widget and its image are checked again
            // at that moment.
            if (self && self->ceoAvatarImage) self->ceoAvatarImage->sprite = std::move(portrait);
        },
        true, false, characters::PhotocallPoseTypes::IDLE);
    // Null means that no level was gained: this is a fill from the present state.
    OnCEOLevelChange(nullptr);
    if (ceoInfoButton) {
        ceoInfoButton->onClick.removeListener(this, &UICEOHUD_CEOMails::OnCeoInfoclick);
        ceoInfoButton->onClick.addListener(this, &UICEOHUD_CEOMails::OnCeoInfoclick);
        setUsable(ceoInfoButton.get(), profileUnlocked(), kProfileLockReason);
    }
    initMails();
    showLevel();
    Events::AddListener<club::CEOLevelChangeEvent>(this, &UICEOHUD_CEOMails::onLevelEvent);
    Events::AddListener<DB::CEONewMailEvent>(this, &UICEOHUD_CEOMails::OnNewMail);
}

void UICEOHUD_CEOMails::showLevel() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!ceoExperienceSlider || !team) return;
    // Set without notifying, so that showing the experience does not run the slider's change
    // listeners.
    ceoExperienceSlider->setValueWithoutNotify(team->CEOExperience());
    if (ceoLevelText) ceoLevelText->setText(std::to_string(static_cast<int>(team->CEOLevel())));
}

void UICEOHUD_CEOMails::OnCEOLevelChange(club::CEOLevelChangeEvent* e) {
    showLevel();
    if (!ceoInfoButton) return;
    // A real level event makes the button usable even while the profile is locked; OnCeoInfoclick
    // then answers the press with the reason. For a null event with a locked profile, the first
    // manager point's mission decides.
    if (!e || profileUnlocked())
        setUsable(ceoInfoButton.get(), true, kProfileLockReason);
    else
        setUsable(ceoInfoButton.get(),
                  club::GameMode_CEOHistory::IsMissionActive(DB::CEOMissions::TASK_FIRST_CEO_POINT),
                  kProfileLockReason);
}

void UICEOHUD_CEOMails::initMails() {
    int unread = 0;
    // Null entries and mails already read are skipped: of a null, a read and a new mail, the badge
    // shows 1.
    for (const auto& mail : DB::Ckyn_mail_dataDAO::getLastMails())
        if (mail && mail->isNew) ++unread;
    if (!mailsButton) {
        engine::Log::warning("MAILS BUTTON IS NULL");
        return;
    }
    // This method runs again for every new mail event, so the old listener goes first; otherwise
    // one press would open the mails several times.
    mailsButton->onClick.removeAllListeners();
    mailsButton->onClick.addListener(this, &UICEOHUD_CEOMails::openMails);
    if (unread < 1) {
        if (mailNotificationImage) mailNotificationImage->setActive(false);
        return;
    }
    if (mailNotificationImage) mailNotificationImage->setActive(true);
    // Sounds on any call that finds unread mail, so also on the first fill from Init, not just
    // when a mail arrives.
    if (core::SoundManager* sound = core::SoundManager::Instance())
        sound->PlaySound2D("GUI/marvek_audio_fx_popup_mail", core::SoundManager_SoundLayer::GuiFx);
    if (mailNotificationAmount) mailNotificationAmount->setText(std::to_string(unread));
}

void UICEOHUD_CEOMails::openMails() {
    openClubScreen(GUIType::CEO_MAILS);
}

void UICEOHUD_CEOMails::OnNewMail(DB::CEONewMailEvent&) {
    initMails();
}

void UICEOHUD_CEOMails::OnCeoInfoclick() {
    if (profileUnlocked()) {
        openClubScreen(GUIType::CEO_INFO_CEO);
        return;
    }
    // Pressable during the first manager point's mission, before the profile opens: the press
    // is answered with the reason.
    LockedReason* reason =
        ceoInfoButton ? ceoInfoButton->gameObject().getComponent<LockedReason>() : nullptr;
    if (reason) reason->tell(kProfileLockReason);
}

void UICEOHUD_CEOMails::onDestroy() {
    // Mirrors the two subscriptions at the end of Init, so that no event reaches a destroyed
    // widget.
    Events::RemoveListener<club::CEOLevelChangeEvent>(this, &UICEOHUD_CEOMails::onLevelEvent);
    Events::RemoveListener<DB::CEONewMailEvent>(this, &UICEOHUD_CEOMails::OnNewMail);
}

}  // namespace ui
