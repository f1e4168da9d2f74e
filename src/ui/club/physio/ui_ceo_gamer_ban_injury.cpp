/*
 * Tells the player about one gamer's ban or injury and lets him continue. Init does nearly all the
 * work: it finds the member's state, asks for a portrait, and fills either the ban or the injury
 * panel through the shared showCondition. FillData and ShowData stay empty, so Init has to run for
 * each gamer shown. isOpen links Init, the portrait callback and onDisable, so that a late picture
 * is dropped. Continue refreshes the HUD's notifications and sends the player a close event.
 */
#include "ui/club/physio/ui_ceo_gamer_ban_injury.h"

#include <memory>
#include <string>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "characters/photocall.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "data/catalogs/injuries_bans.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "ui/club/hud/hud_ports.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

namespace {

using core::LocaleManager;
using DB::CCeo_My_TeamMembers_StateDAO;
using Events = core::GameMode_EventManager;

// One condition's texts: the short span as duration, the long one inside the description.
struct Condition {
    // These refer to the screen's own widget Refs and are meant to last only for the showCondition
    // call that receives them.
    const engine::Ref<engine::ui::Text>& duration;
    const engine::Ref<engine::ui::Text>& description;
    const engine::Ref<engine::ui::Text>& title;
    engine::ui::Image* icon;
};

void showCondition(const Condition& view, const std::string& locale, float start, float end,
                   const std::string& iconPath) {
    // A start of 12 and an end of 15.5 give a span of 3.5, formatted once for each text; a locale
    // of "knee" asks for "knee_desc" and "knee_title".
    const float span = end - start;
    setText(view.duration, LocaleManager::formatTimeLeft(span, true));
    setText(view.description,
            LocaleManager::getLiteral(locale + "_desc",
                                      {{"days", LocaleManager::formatTimeLeft(span, false)}}));
    setText(view.title, LocaleManager::getLiteral(locale + "_title"));
    if (view.icon) widgets::setIcon(view.icon, iconPath);
}

std::string iconOf(const std::map<std::string, base::TSResourceEntry>& icons,
                   const std::string& id) {
    // An id with no icon gives an empty path instead of failing.
    auto icon = icons.find(id);
    return icon == icons.end() ? std::string() : icon->second.path;
}

}  // namespace

void UICEOGamerBanInjury::Init(DB::CGamer_Data_CeoPtr _gamer) {
    gamer = std::move(_gamer);
    const int gamerId = gamer ? gamer->id.get() : 0;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOTeamMember* member = team ? team->GetTeamMemberById(gamerId) : nullptr;
    // The live member's state is preferred; the DAO is asked when the team has no such member. A
    // null gamer is looked up as id 0.
    state = member ? member->MyState() : CCeo_My_TeamMembers_StateDAO::getMemberState(gamerId);
    if (engine::ui::Button* button = continueButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOGamerBanInjury::onContinue);
    }
    setPlainText(gamerName, gamer ? DB::CGamer_Data_CeoDAO::GetName(*gamer) : std::string());
    // Set before GetPhoto, as a callback that ran at once would otherwise drop its portrait.
    isOpen = true;
    engine::Ref<UICEOGamerBanInjury> self(this);
    characters::Photocall::GetPhoto(
        gamerId,
        [self](std::shared_ptr<const engine::ui::Sprite> portrait) {
            if (self && self->isOpen && self->gamerImage) self->gamerImage->sprite = portrait;
        },
        false, false, characters::PhotocallPoseTypes::IDLE);
    // With both ids set, only the ban is shown; with neither, or with no state, the panels are
    // left as they were and an error is logged.
    if (state && !state->ban_id.str().empty())
        InitBan();
    else if (state && !state->injury_id.str().empty())
        InitInjury();
    else
        engine::Log::error("HEMOS ABIERTO BANINJURY SIN QUE HAYA BAN O INJURY WTF - " +
                           std::to_string(gamerId));
}

// Needs a non-null state with a ban id, which Init has checked; an id without a row gives an empty
// locale.
void UICEOGamerBanInjury::InitBan() {
    setShown(banPanel, true);
    setShown(injuryPanel, false);
    auto row = DB::DAO::Ceo_List_Bans->getByid(state->ban_id.str());
    showCondition({banDuration, banDescription, banTitle, banIcon.get()},
                  row ? row->locale.str() : std::string(), state->ban_start_date,
                  state->ban_end_date,
                  iconOf(CCeo_My_TeamMembers_StateDAO::BanIcons(), state->ban_id.str()));
}

// Needs a non-null state with an injury id. The ban panel is hidden explicitly because the same
// screen may have shown a ban before.
void UICEOGamerBanInjury::InitInjury() {
    setShown(injuryPanel, true);
    setShown(banPanel, false);
    auto row = DB::DAO::Ceo_List_Injurys->getByid(state->injury_id.str());
    showCondition({injuryDuration, injuryDescription, injuryTitle, injuryIcon.get()},
                  row ? row->locale.str() : std::string(), state->injury_start_date,
                  state->injury_end_date,
                  iconOf(CCeo_My_TeamMembers_StateDAO::InjuryIcons(), state->injury_id.str()));
}

void UICEOGamerBanInjury::Open() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        engine::Ref<UICEOGamerBanInjury> self(this);
        console->ActivateConsoleUI(&gameObject(), [self] {
            if (self) self->focusContinue();
        });
    }
    UIScreenBase::Open();
}

void UICEOGamerBanInjury::focusContinue() {
    if (!continueButton) return;
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->setSelectedGameObject(&continueButton->gameObject());
}

void UICEOGamerBanInjury::onContinue() {
    if (UICEOHUD* hud = openHud()) {
        // Both kinds are refreshed, whichever of them the pop-up showed.
        hud->refreshNotification(club::CEONotificationType::GAMER_INJURY);
        hud->refreshNotification(club::CEONotificationType::GAMER_BAN);
    }
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
}

void UICEOGamerBanInjury::onEnable() {
    UIScreenBase::onEnable();
    // onDisable raises the matching event with false.
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_GAMER_BANINJURY, true));
}

void UICEOGamerBanInjury::onDisable() {
    // Cleared first, so a portrait arriving from now on is ignored until the next Init.
    isOpen = false;
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_GAMER_BANINJURY, false));
    UIScreenBase::onDisable();
}

}  // namespace ui
