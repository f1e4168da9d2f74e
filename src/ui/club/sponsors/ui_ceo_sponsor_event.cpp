/*
 * Runs the sponsor event's two screens. The prompt shows the event's times and energy cost, counts
 * it on the sponsor's state and sends the yes or no through the player controller. The result
 * popup stores the event and the outcome in SetData, then FillData draws them: the effects on
 * energy, hype and followers only for an attended event, the relation for every outcome. The
 * result's figures are worked out for display and not written back to the team or the sponsor.
 */
#include "ui/club/sponsors/ui_ceo_sponsor_event.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/balance.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "ui/club/overlays/team_task_screens.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/toolkit/palette.h"

namespace ui {

using core::LocaleManager;

namespace {

constexpr const char* kNoDefinition = "NO SPONSOR EVENTT";

void sendToPlayer(const core::BaseEventPtr& event) {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(event);
}

void setSponsorPicture(const engine::Ref<engine::ui::Image>& image, int sponsorId) {
    if (image) image->sprite = resourceSprite(DB::CCeo_List_SponsorsDAO::GetSprite(sponsorId).path);
}

// Bars here have a maximum of 100, so energy, hype and relation are passed as they stand, not as
// fractions.
void setBar(const engine::Ref<engine::ui::Slider>& bar, float value) {
    setSliderMaximum(bar.get(), 100, value);
}

std::string whole(float value) {
    return LocaleManager::formatNumber(value, 0);
}

// The screen manager's colour, clear without a manager.
engine::Color colorOrClear(const char* key) {
    GameMode_GUIManager* manager = UI::Get();
    return manager ? manager->GetGUIColor(key) : engine::Color{};
}

}  // namespace

// --- Prompt ---

void UICEOSponsorEventStart::SetData(const DB::CCeo_Sponsor_EventPtr& event,
                                     const DB::CCeo_Sponsor_StatePtr& state, bool future) {
    // The same event filled again (the HUD shown again) is neither counted nor answered twice.
    const bool sameEvent = event && eventState && event == eventState;
    // Has to follow the comparison above: assigned earlier, every non-null event would equal
    // itself, so it would never be counted and an old answer would block the buttons.
    eventState = event;
    sponsorEvent = event ? DB::DAO::Ceo_List_Sponsors_Events->getByid(event->id_event) : nullptr;
    sponsorState = state;
    isFuture = future;
    if (!sameEvent) {
        answered_ = false;
        // The event counts as created when it is first shown, before any answer, and the new count
        // is saved at once.
        if (sponsorState) {
            sponsorState->this_week_events_created = sponsorState->this_week_events_created + 1;
            DB::DAO::Ceo_Sponsor_State->save(sponsorState, false);
        }
    }
    if (!sponsorEvent) {
        engine::Log::error(kNoDefinition);
        return;
    }
    setText(titleText, LocaleManager::getLiteral(sponsorEvent->locale.str()));
    const float start = core::ScheduleManager::CurrentTime();
    // The duration is divided by 24 before it is added to the schedule's time, so a duration of 6
    // moves the end by 0.25.
    const float end = start + static_cast<float>(sponsorEvent->duration) / 24.0f;
    setPlainText(timeStartText,
                 LocaleManager::formatHour(core::ScheduleManager::GetTimeToDate(start)));
    setPlainText(timeEndText, LocaleManager::formatHour(core::ScheduleManager::GetTimeToDate(end)));
    if (okButton) {
        setShown(okButton.get(), !isFuture);
        // The prompt can be filled many times; clearing first keeps a button from gathering one
        // listener per fill.
        okButton->onClick.removeAllListeners();
        // A future event cannot be accepted, so its hidden button gets no listener.
        if (!isFuture) okButton->onClick.addListener(this, &UICEOSponsorEventStart::OnbuttonOK);
    }
    setShown(closeButton.get(), true);
    if (noButton) {
        noButton->onClick.removeAllListeners();
        noButton->onClick.addListener(this, &UICEOSponsorEventStart::OnButtonNO);
    }
    setPlainText(eventEnergyCostText, std::to_string(std::abs(sponsorEvent->energy)));
    setShown(eventUnavailableText.get(), okButton && !okButton->interactable());
    if (eventState) setSponsorPicture(sponsorImage, eventState->id_sponsor);
    core::screens().close(GUIType::CEO_3DTASKS);
}

void UICEOSponsorEventStart::OnbuttonOK() {
    // Both buttons share this flag: the first click wins, and a later one neither counts nor sends
    // again until another event is set.
    if (answered_) return;
    answered_ = true;
    // Counted and saved before the event is sent, so the state handed to it already includes this
    // attendance.
    if (sponsorState) {
        sponsorState->this_week_events_assisted = sponsorState->this_week_events_assisted + 1;
        sponsorState->events_assisted = sponsorState->events_assisted + 1;
        DB::DAO::Ceo_Sponsor_State->save(sponsorState, false);
    }
    sendToPlayer(
        std::make_shared<club::CEOQuestionGoToSponorEvent>(true, eventState, sponsorState));
}

void UICEOSponsorEventStart::OnButtonNO() {
    if (answered_) return;
    answered_ = true;
    sendToPlayer(
        std::make_shared<club::CEOQuestionGoToSponorEvent>(false, eventState, sponsorState));
}

void SponsorEventStartPanel::SetData(engine::GameObject& panel,
                                     const DB::CCeo_Sponsor_EventPtr& sponsorEvent,
                                     const DB::CCeo_Sponsor_StatePtr& sponsorState, bool isFuture) {
    if (auto* prompt = panel.getComponentInChildren<UICEOSponsorEventStart>(true))
        prompt->SetData(sponsorEvent, sponsorState, isFuture);
    else
        engine::Log::warning("The HUD's sponsor event panel has no prompt");
}

// --- Result ---

void UICEOSponsorEventResult::SetData(const DB::CCeo_Sponsor_EventPtr& event,
                                      SponsorEventAsistanceType assistance) {
    // Only stores and looks up the definition; FillData must follow to draw it.
    sponsorEventState = event;
    eventAssistance = assistance;
    sponsorEvent = event ? DB::DAO::Ceo_List_Sponsors_Events->getByid(event->id_event) : nullptr;
}

void UICEOSponsorEventResult::FillData() {
    // Cleared at each fill so that a popup used again can be closed again.
    closed_ = false;
    // Opened before its event is given: the opener fills it once it is.
    if (!sponsorEventState) return;
    if (!sponsorEvent) {
        engine::Log::error(kNoDefinition);
        return;
    }
    setText(titleText, LocaleManager::getLiteral(sponsorEvent->locale.str()));
    if (sponsorEventState) setSponsorPicture(sponsorImage, sponsorEventState->id_sponsor);

    // All hidden first, since a refill with another outcome would otherwise leave two panels
    // showing.
    setShown(assistPanel, false);
    setShown(cannotAssistPanel, false);
    setShown(cancelAssistPanel, false);
    if (eventAssistance == SponsorEventAsistanceType::ASSISTED) {
        setShown(assistPanel, true);
        setShown(timeSpentGO, true);
        fillEffects();
    } else {
        setShown(eventAssistance == SponsorEventAsistanceType::CANCELED ? cancelAssistPanel
                                                                        : cannotAssistPanel,
                 true);
        setShown(timeSpentGO, false);
    }
    fillRelation();

    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // Team members are indexed from 1, so memberBox[0] takes member 1; without a team the rows are
    // given null.
    for (size_t i = 0; i < memberBox.size(); ++i)
        if (UICEOTaskResultMember* row = memberBox[i].get())
            row->Init(team ? team->GetTeamMemberByIndex(static_cast<int>(i) + 1) : nullptr);

    if (okButton) {
        okButton->onClick.removeAllListeners();
        okButton->onClick.addListener(this, &UICEOSponsorEventResult::OnbuttonOK);
    }
}

// Uses sponsorEvent unchecked, so it may run only after FillData's test for a definition. The
// team's current values are taken as those before the event.
void UICEOSponsorEventResult::fillEffects() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    core::GameMode_DataManager* data = core::DM::Get();
    const float energy = team ? team->TeamEnergy() : 0;
    const float cost = static_cast<float>(std::abs(sponsorEvent->energy));
    const float hype = team ? static_cast<float>(team->GetFollowersHype()) : 0;
    const float hypeGain = static_cast<float>(sponsorEvent->hype);
    const int followers = data ? data->GetFollowers() : 0;
    const int maxFollowers = team ? team->GetMaxFollowers() : 0;
    const int eventFollowers = sponsorEventState ? sponsorEventState->followers : 0;

    setPlainText(timeSpentText, LocaleManager::formatTimeLeft(
                                    static_cast<float>(sponsorEvent->duration) / 24.0f, true));
    // With energy 70 and cost 20 the text reads 50, the base bar stands at 50 and the other at 70,
    // so the gap between them is the loss. With energy 10 the text stops at 0 and the loss reads
    // -10, all there was to lose.
    setPlainText(energyText, whole(std::clamp(energy - cost, 0.0f, 100.0f)));
    setBar(energySliderBase, energy - cost);
    setPlainText(energyTextIncrease, whole(-std::min(energy, cost)));
    setBar(energySliderIncrease, energy);
    // Here the base bar keeps the old value and the other shows the new one. Hype 95 with a gain
    // of 10 reads 100 and +5, as only 5 fit below the limit.
    setPlainText(
        followersHypeText,
        LocaleManager::formatNumber(static_cast<int>(std::clamp(hype + hypeGain, 0.0f, 100.0f))));
    setBar(followersHypeSliderBase, hype);
    setPlainText(followersHypeTextIncrease, "+" + whole(std::min(hypeGain, 100.0f - hype)));
    setBar(followersHypeSliderIncrease, hype + hypeGain);
    // Capped by the room left: 950 followers, a limit of 1000 and 100 from the event give +50 and
    // a total of 1000.
    const int gained = std::min(eventFollowers, maxFollowers - followers);
    setPlainText(followersText, LocaleManager::formatNumber(followers + gained));
    setPlainText(followersTextIncrease, "+" + LocaleManager::formatNumber(gained));
}

void UICEOSponsorEventResult::fillRelation() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    DB::CCeo_Sponsor_StatePtr state;
    if (team && sponsorEventState)
        for (const auto& active : team->GetActiveSponsors())
            if (active->id_sponsor == sponsorEventState->id_sponsor) {
                state = active;
                break;
            }
    // A sponsor not found among the active ones counts as relation 0.
    const float relation = state ? state->team_relation : 0.0f;
    // One balance value serves both ways: added when the event was attended, taken off otherwise.
    const float change = static_cast<float>(DB::DAO::Ceo_GameBalance->gb_sponsor_event_go.value());
    const bool assisted = eventAssistance == SponsorEventAsistanceType::ASSISTED;
    float next = 0;
    engine::Color colour;
    if (assisted) {
        setBar(eventRelationshipSliderBase, relation);
        setBar(eventRelationshipSliderIncrease, relation + change);
        setPlainText(eventRelationshipTextIncrease,
                     "+" + std::to_string(static_cast<int>(std::min(change, 100.0f - relation))));
        next = relation + change;
        setPlainText(eventRelationshipText, whole(next));
        colour = colorOrClear("positive_result");
    } else {
        // The bars swap roles for a loss: with relation 40 and change 10, the base bar drops to 30
        // and the other stays at 40.
        setBar(eventRelationshipSliderBase, relation - change);
        setBar(eventRelationshipSliderIncrease, relation);
        // Shows no more loss than there is relation: relation 4 and change 10 print -4, and the
        // text below stops at 0.
        setPlainText(eventRelationshipTextIncrease,
                     std::to_string(-static_cast<int>(std::min(change, relation))));
        next = relation - change;
        setPlainText(eventRelationshipText, whole(std::max(0.0f, next)));
        colour = colorOrClear("negative_result");
    }
    if (eventRelationshipTextIncrease) eventRelationshipTextIncrease->color = colour;
    // The fill of the relation's bar: the increase bar's own where no other is given.
    if (!eventRelationshipSliderImage && eventRelationshipSliderIncrease &&
        eventRelationshipSliderIncrease->fillRect)
        eventRelationshipSliderImage =
            engine::Ref<engine::ui::Image>(eventRelationshipSliderIncrease->fillRect->gameObject()
                                               .getComponent<engine::ui::Image>());
    if (eventRelationshipSliderImage) eventRelationshipSliderImage->color = colour;
    // The relation the bar starts from is red only where the sponsor calls it bad.
    const float base = assisted ? relation : relation - change;
    if (engine::ui::Slider* bar = eventRelationshipSliderBase.get(); bar && bar->fillRect)
        if (auto* fill = bar->fillRect->gameObject().getComponent<engine::ui::Image>())
            fill->color = base <= static_cast<float>(DB::CCeo_List_SponsorsDAO::BAD_RELATION_LIMIT)
                              ? colorOrClear("negative_result")
                              : toolkit::palette::muted;

    setShown(currentRelationGoodTextGO, false);
    setShown(currentRelationBadTextGO, false);
    // Judged on the relation after the change, with both limits inclusive; a value between them
    // shows neither text.
    if (next >= static_cast<float>(DB::CCeo_List_SponsorsDAO::GOOD_RELATION_LIMIT))
        setShown(currentRelationGoodTextGO, true);
    else if (next <= static_cast<float>(DB::CCeo_List_SponsorsDAO::BAD_RELATION_LIMIT))
        setShown(currentRelationBadTextGO, true);
}

// Asks for the close through an event and does not close the popup itself; the flag keeps a double
// click from asking twice.
void UICEOSponsorEventResult::OnbuttonOK() {
    if (closed_) return;
    closed_ = true;
    sendToPlayer(std::make_shared<core::ClickedCloseEvent>(false));
}

}  // namespace ui
