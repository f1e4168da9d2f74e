/*
 * Runs the office meeting: an Init form stores who takes part and what is said and asks for the
 * portraits, then prepareData hides the bubbles and answers, fills them for the meeting's type and
 * shows those the type uses. Portraits arrive through callbacks, which drop the picture if the
 * screen is gone or disabled. Answers lead out of the screen: a gift answer goes to the house
 * member, a mood or quarrel answer asks the player controller for a gamer's sheet, and a visitor's
 * answer goes to the function given to Init. The type must be set before prepareData, since
 * prepareKind switches on it.
 */
#include "ui/club/meeting/ui_ceo_meeting.h"

#include <memory>
#include <utility>

#include "base/events/base_event.h"
#include "characters/photocall.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/screens/gamer_requests.h"
#include "data/club/member_state.h"
#include "engine/core/log.h"
#include "engine/ui/rich_text.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/gamer_sheet/ui_ceo_player_info_fullscreen.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

using club::CEOMeetingType;
using core::LocaleManager;

// Without a game mode or a player the event is dropped, so callers need no check of their own.
void toPlayer(core::BaseEventPtr e) {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::move(e));
}

std::string ceoPlayerName() {
    core::GameMode_DataManager* data = core::DM::Get();
    return data ? data->GetPlayerName() : std::string();
}

// A null gamer gives an empty name, which lets the Init forms call this without testing the gamer
// first.
std::string nameOf(const DB::CGamer_Data_CeoPtr& gamer) {
    return gamer ? DB::CGamer_Data_CeoDAO::GetName(*gamer) : std::string();
}

// Finds the house member by the gamer's id. The result is null without a team or a gamer, so
// callers must test it.
house::CEOTeamMember* memberOf(const DB::CGamer_Data_CeoPtr& gamer) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team && gamer ? team->GetTeamMemberById(gamer->id.get()) : nullptr;
}

// The special-mood text kept with the gamer's house state, already localised.
std::string specialMoodText(const DB::CGamer_Data_CeoPtr& gamer) {
    // No gamer and no stored state both give an empty line.
    if (!gamer) return {};
    auto state = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(gamer->id.get());
    return state ? state->special_mood_locale.str() : std::string();
}

// A name placed in a localised line: typed names must not act as tags.
std::string tagSafe(const std::string& name) {
    // Needed for names passed as parameters of getLiteral. Names shown on their own go through
    // setPlainText in prepareKind instead.
    return engine::ui::escapeRichText(name);
}

}  // namespace

void UICEOMeeting::Open() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        engine::Ref<UICEOMeeting> self(this);
        // The callback checks the screen and its first answer when it runs, not when it is
        // registered, because either may be missing by then. Focus goes to answer 0, which every
        // meeting type fills.
        console->ActivateConsoleUI(&gameObject(), [self] {
            if (!self || self->ceoResponsesButton.empty() || !self->ceoResponsesButton[0]) return;
            if (GameMode_GUIManager* manager = UI::Get())
                manager->SetFocus(&self->ceoResponsesButton[0]->gameObject());
        });
    }
    UIScreenBase::Open();
}

// Gives up the console UI only if this screen is the current one, so closing the meeting leaves
// another screen's console UI in place.
void UICEOMeeting::CloseScreen(bool raiseCloseEvent) {
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

void UICEOMeeting::onEnable() {
    UIScreenBase::onEnable();
    // Opens the gate for the portrait callbacks, which set a picture only while this flag is true.
    isEnabled = true;
}

void UICEOMeeting::onDisable() {
    // Cleared before the base class runs, so a portrait that arrives from here on is ignored.
    isEnabled = false;
    UIScreenBase::onDisable();
}

// --- The four forms ---

void UICEOMeeting::Init(DB::CGamer_Data_CeoPtr gamer, CEOMeetingType kind) {
    // Both fields end up holding the same gamer, so onOpenPlayerInfo opens that gamer's sheet
    // whichever of the two it picks. The parameter is moved from here; later lines must read
    // gamer1.
    gamer1 = gamer2 = std::move(gamer);
    type = kind;
    playerName = ceoPlayerName();
    gamerName = nameOf(gamer1);
    requestManagerLive();
    if (gamer1) requestIdlePortrait(gamer1->id.get(), &UICEOMeeting::portrait2);
    prepareData();
}

void UICEOMeeting::Init(DB::CGamer_Data_CeoPtr first, DB::CGamer_Data_CeoPtr second,
                        CEOMeetingType kind) {
    // Keeps two separate gamers, but the name label and the portrait on the other side show the
    // first one only. The second appears in the quarrel's text and may be the one whose sheet is
    // opened.
    gamer1 = std::move(first);
    gamer2 = std::move(second);
    type = kind;
    playerName = ceoPlayerName();
    gamerName = nameOf(gamer1);
    requestManagerIdle();
    if (gamer1) requestIdlePortrait(gamer1->id.get(), &UICEOMeeting::portrait2);
    prepareData();
}

void UICEOMeeting::Init(DB::CGamer_Data_CeoPtr gamer, CEOMeetingType kind,
                        DB::CTemplate_KYN_Mails_Special_GifsPtr gift) {
    gamer1 = std::move(gamer);
    // Clears a second gamer left by an earlier meeting on the same screen.
    gamer2 = nullptr;
    type = kind;
    giftTemplate = std::move(gift);
    playerName = ceoPlayerName();
    gamerName = nameOf(gamer1);
    requestManagerIdle();
    if (gamer1) requestIdlePortrait(gamer1->id.get(), &UICEOMeeting::portrait2);
    prepareData();
}

void UICEOMeeting::Init(std::string managerLine, std::string visitorLine, std::string answer1,
                        std::string answer2, std::function<void(int)> onAnswer,
                        DB::CGamer_Data_CeoPtr drawnGamer, std::string visitorName,
                        engine::GameObject* visitor) {
    // This form sets its own type, as it takes no kind from the caller. The four strings are
    // localisation keys, which prepareKind resolves, while visitorName is shown as it is.
    type = CEOMeetingType::SPECIAL_CHARACTER;
    dialoguePlayerText = std::move(managerLine);
    dialogueNPCText = std::move(visitorLine);
    option1Text = std::move(answer1);
    option2Text = std::move(answer2);
    onClickSpecialCharacterCallback = std::move(onAnswer);
    randomGamerDataCEO = std::move(drawnGamer);
    playerName = ceoPlayerName();
    gamerName = std::move(visitorName);
    requestManagerLive();
    // The visitor may be null; the request then returns at once and the portrait keeps its present
    // sprite.
    requestLivePortrait(visitor, &UICEOMeeting::portrait2);
    prepareData();
}

// --- Pictures ---

void UICEOMeeting::requestIdlePortrait(int characterId,
                                       engine::Ref<engine::ui::Image> UICEOMeeting::*image) {
    // The image is passed as a pointer to member, so the callback finds the widget through the
    // screen at the time the photo arrives and holds no direct pointer to it.
    if (!(this->*image)) return;
    engine::Ref<UICEOMeeting> self(this);
    characters::Photocall::GetPhoto(
        characterId,
        [self, image](std::shared_ptr<const engine::ui::Sprite> portrait) {
            if (self && self->isEnabled && (self.get()->*image))
                (self.get()->*image)->sprite = std::move(portrait);
        },
        false, false, characters::PhotocallPoseTypes::IDLE);
}

void UICEOMeeting::requestLivePortrait(engine::GameObject* character,
                                       engine::Ref<engine::ui::Image> UICEOMeeting::*image) {
    // Unlike the idle form, this one photographs an object in the scene, so it also needs a
    // character that exists.
    if (!(this->*image) || !character) return;
    engine::Ref<UICEOMeeting> self(this);
    characters::Photocall::GetPhoto(
        *character, [self, image](std::shared_ptr<const engine::ui::Sprite> portrait) {
            if (self && self->isEnabled && (self.get()->*image))
                (self.get()->*image)->sprite = std::move(portrait);
        });
}

// One body serves both of the manager's portraits. Without a team or a CEO in the house, body is
// null and both requests do nothing.
void UICEOMeeting::requestManagerLive() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOStaffMember* ceo =
        team ? team->GetStaffByType(club::CEOStaffType::CEO, false) : nullptr;
    engine::GameObject* body = ceo ? &ceo->gameObject() : nullptr;
    requestLivePortrait(body, &UICEOMeeting::portrait1);
    requestLivePortrait(body, &UICEOMeeting::portrait3);
}

// Uses the player's id in place of a body in the house, so these portraits do not depend on the
// CEO being present there.
void UICEOMeeting::requestManagerIdle() {
    const int id = core::PlayerControllerBase::GetPlayerId();
    requestIdlePortrait(id, &UICEOMeeting::portrait1);
    requestIdlePortrait(id, &UICEOMeeting::portrait3);
}

// --- Preparing ---

void UICEOMeeting::prepareData() {
    // A new meeting on the same screen must be able to settle its own gift, so the mark of the
    // previous one is removed.
    settled_ = false;
    // The list starts with the two bubbles and the first answer. prepareKind adds the second
    // answer for the types that have one, so a mood meeting shows three objects and a gift meeting
    // four.
    objectsToShow = {ceoTalkGO, gamersTalkGO};
    if (!ceoResponsesGO.empty()) objectsToShow.push_back(ceoResponsesGO[0]);
    setShown(ceoTalkGO, false);
    setShown(gamersTalkGO, false);
    for (const auto& answer : ceoResponsesGO)
        setShown(answer, false);
    // Has to run between the hiding and reveal: it fills the texts and completes the list that
    // reveal empties.
    prepareKind();
    reveal();
}

// The bubbles and answers show one after another, in list order.
void UICEOMeeting::reveal() {
    while (!objectsToShow.empty()) {
        // The reference is copied out before the erase, which would otherwise destroy the element
        // still to be shown.
        engine::Ref<engine::GameObject> next = objectsToShow.front();
        objectsToShow.erase(objectsToShow.begin());
        setShown(next, true);
    }
}

// Fills one answer's text and button. The two lists are checked separately, so a layout with fewer
// widgets than answers is accepted. A null action leaves the button without listeners, for callers
// that add their own.
void UICEOMeeting::setAnswer(int index, const std::string& text, void (UICEOMeeting::*action)()) {
    if (index < static_cast<int>(ceoResponsesText.size())) setText(ceoResponsesText[index], text);
    if (index >= static_cast<int>(ceoResponsesButton.size()) || !ceoResponsesButton[index]) return;
    engine::ui::Button& button = *ceoResponsesButton[index];
    // The screen can be filled again, and a listener kept from the last meeting would fire along
    // with the new one.
    button.onClick.removeAllListeners();
    if (action) button.onClick.addListener(this, action);
}

// Names stand alone in their labels and are set as plain text; names inside a localised line pass
// through tagSafe. Each case fills both bubbles and its answers, and only gifts and visitors call
// secondAnswer.
void UICEOMeeting::prepareKind() {
    setPlainText(ceoNameText, playerName);
    setPlainText(ceoNameText2, playerName);
    setPlainText(gamerNameText, gamerName);
    const auto secondAnswer = [this] {
        if (ceoResponsesGO.size() > 1) objectsToShow.push_back(ceoResponsesGO[1]);
    };
    switch (type) {
        case CEOMeetingType::WAITING_GIFT: {
            setText(ceoTalkText, LocaleManager::getLiteral("_ceo_meeting_ceo_talk_gift",
                                                           {{"gamer1", tagSafe(gamerName)}}));
            setText(gamersTalkText,
                    giftTemplate ? LocaleManager::getLiteral(giftTemplate->literal.str(),
                                                             {{"player", tagSafe(playerName)}})
                                 : std::string());
            // Without a template the gamer's line is empty and the price reads as 0. The amount is
            // formatted without decimals.
            const float price = giftTemplate ? giftTemplate->base_cost : 0.0f;
            setAnswer(0,
                      LocaleManager::getLiteral("_ceo_meeting_ceo_gift_response_ok",
                                                {{"price", LocaleManager::formatMoney(price, 0)}}),
                      &UICEOMeeting::onAcceptGift);
            setAnswer(1, LocaleManager::getLiteral("_ceo_meeting_ceo_gift_response_no"),
                      &UICEOMeeting::onCancelGift);
            secondAnswer();
            break;
        }
        case CEOMeetingType::SPECIAL_MOOD:
            setText(ceoTalkText, LocaleManager::getLiteral("_ceo_meeting_ceo_talk_mood",
                                                           {{"gamer1", tagSafe(gamerName)}}));
            // The gamer's line comes from the stored mood state, already localised, so it does not
            // go through getLiteral.
            setText(gamersTalkText, specialMoodText(gamer1));
            setAnswer(0, LocaleManager::getLiteral("_ceo_meeting_ceo_mood_response"),
                      &UICEOMeeting::onOpenPlayerInfo);
            break;
        case CEOMeetingType::DISCUSSION: {
            std::string first = nameOf(gamer1);
            std::string second = nameOf(gamer2);
            if (!gamer1) {
                engine::Log::error("A discussion meeting without its first gamer");
                first = kMissingFirstGamer;
            }
            if (!gamer2) {
                engine::Log::error("A discussion meeting without its second gamer");
                second = kMissingSecondGamer;
            }
            setText(ceoTalkText, LocaleManager::getLiteral(
                                     "_ceo_meeting_ceo_talk_discussion",
                                     {{"gamer1", tagSafe(first)}, {"gamer2", tagSafe(second)}}));
            // The conflict texts name the other gamer under either label.
            setText(gamersTalkText,
                    gamer1 ? specialMoodText(gamer1)
                           : LocaleManager::getLiteral("_ceo_gamers_meet_conflicts_desc_1",
                                                       {{"pro_player_npc", tagSafe(second)},
                                                        {"name_player_npc", tagSafe(second)},
                                                        {"player", tagSafe(playerName)}}));
            setAnswer(0, LocaleManager::getLiteral("_ceo_meeting_ceo_discussion_response"),
                      &UICEOMeeting::onOpenPlayerInfo);
            break;
        }
        case CEOMeetingType::SPECIAL_CHARACTER: {
            setText(ceoTalkText, LocaleManager::getLiteral(dialoguePlayerText));
            setText(gamersTalkText,
                    LocaleManager::getLiteral(
                        dialogueNPCText, {{"gamer_name", tagSafe(nameOf(randomGamerDataCEO))}}));
            // The null action only clears the old listeners. It must come before the loop below,
            // because clearing afterwards would remove the listeners just added.
            setAnswer(0, LocaleManager::getLiteral(option1Text), nullptr);
            setAnswer(1, LocaleManager::getLiteral(option2Text), nullptr);
            engine::Ref<UICEOMeeting> self(this);
            // Each button captures its own index, so the callback receives 0 for the first answer
            // and 1 for the second. The bound on the button list allows for a layout with a single
            // answer.
            for (int answer = 0; answer < 2 && answer < static_cast<int>(ceoResponsesButton.size());
                 ++answer)
                if (ceoResponsesButton[answer])
                    ceoResponsesButton[answer]->onClick.addListener([self, answer] {
                        if (self && self->onClickSpecialCharacterCallback)
                            self->onClickSpecialCharacterCallback(answer);
                    });
            secondAnswer();
            break;
        }
    }
}

// --- Answers ---

void UICEOMeeting::settleGift(bool accepted) {
    // The meeting closes later: a second press must not settle the request again.
    if (settled_) return;
    // Set before the member is told, so a call that comes back in while the gift is being resolved
    // already finds it settled.
    settled_ = true;
    if (house::CEOTeamMember* member = memberOf(gamer1))
        member->ResolveGiftAsk(giftTemplate, accepted);
    // Sent whether or not a member was found, so the player's task ends in both cases.
    toPlayer(std::make_shared<core::StopTaskEvent>());
}

void UICEOMeeting::onAcceptGift() {
    settleGift(true);
}

void UICEOMeeting::onCancelGift() {
    settleGift(false);
}

// Ends the player's task, then asks for the sheet of the gamer the talk is about. The task is
// stopped even if there is no gamer to show.
void UICEOMeeting::onOpenPlayerInfo() {
    toPlayer(std::make_shared<core::StopTaskEvent>());
    // Chosen before the sheet is requested, so that the tab is already set when the sheet opens.
    UICEOPlayerInfoFullScreen::initialTab() = PlayerInfoFullScreenTabs::Status;
    // In a quarrel the first gamer is the default and the second replaces them only when Angry. If
    // both are angry, the second gamer's sheet opens; if the second has no house member, the first
    // one's does.
    DB::CGamer_Data_CeoPtr gamer = gamer1;
    if (gamer2) {
        house::CEOTeamMember* member = memberOf(gamer2);
        if (member && member->Mood_State() == DB::ClubMember::MoodState::Angry) gamer = gamer2;
    }
    if (!gamer) return;
    toPlayer(
        std::make_shared<club::CEOShowGenericGUIEvent>(core::GamerSheetRequest{gamer->id.get()}));
}

}  // namespace ui
