/*
 * Declares the meeting screen, its widgets and the data of the talk in progress. A caller shows
 * the screen and then calls one of the Init forms, which stores the data and fills the widgets
 * through the private methods. The same object can be filled again, so each Init starts a new
 * talk.
 */
#pragma once

// The office meeting (CEO_OFFICE_MEETING): the manager's line, the other side's line and one or
// two answers, for a gamer's gift request, a special mood, a quarrel or a special visitor.

#include <functional>
#include <string>
#include <vector>

#include "base/club/ceo_types.h"
#include "data/catalogs/gamer_data.h"
#include "data/league/mail_templates.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

class UICEOMeeting : public UIScreenBase {
  public:
    // The names a quarrel's missing gamers are given.
    static constexpr const char* kMissingFirstGamer = "Alex";
    static constexpr const char* kMissingSecondGamer = "Sam";

    // The widget references may be empty; the code tests the portraits and answer buttons before
    // it uses them.
    engine::Ref<engine::GameObject> ceoTalkGO, gamersTalkGO;
    engine::Ref<engine::ui::Text> ceoNameText, ceoNameText2, gamerNameText, ceoTalkText,
        gamersTalkText;
    // The three answer lists run in parallel: index 0 is the first answer and index 1 the second.
    std::vector<engine::Ref<engine::GameObject>> ceoResponsesGO;
    std::vector<engine::Ref<engine::ui::Button>> ceoResponsesButton;
    std::vector<engine::Ref<engine::ui::Text>> ceoResponsesText;
    engine::Ref<engine::ui::Image> portrait1, portrait2, portrait3;

    // Equal after the form with one gamer, distinct for a quarrel; gamer2 is null for a gift.
    DB::CGamer_Data_CeoPtr gamer1, gamer2;
    club::CEOMeetingType type = club::CEOMeetingType::WAITING_GIFT;
    DB::CTemplate_KYN_Mails_Special_GifsPtr giftTemplate;
    std::string playerName, gamerName;
    // Localisation keys of a visitor's talk, not finished text.
    std::string dialoguePlayerText, dialogueNPCText, option1Text, option2Text;
    // Receives the index of the pressed answer, 0 or 1.
    std::function<void(int)> onClickSpecialCharacterCallback;
    DB::CGamer_Data_CeoPtr randomGamerDataCEO;
    // Objects still to be shown, in order; empty once reveal has run.
    std::vector<engine::Ref<engine::GameObject>> objectsToShow;
    // Portrait callbacks do nothing while this is false.
    bool isEnabled = false;

    void Init(DB::CGamer_Data_CeoPtr gamer, club::CEOMeetingType kind);
    void Init(DB::CGamer_Data_CeoPtr first, DB::CGamer_Data_CeoPtr second,
              club::CEOMeetingType kind);
    void Init(DB::CGamer_Data_CeoPtr gamer, club::CEOMeetingType kind,
              DB::CTemplate_KYN_Mails_Special_GifsPtr gift);
    void Init(std::string managerLine, std::string visitorLine, std::string answer1,
              std::string answer2, std::function<void(int)> onAnswer,
              DB::CGamer_Data_CeoPtr drawnGamer, std::string visitorName,
              engine::GameObject* visitor);

    void FillData() override {}
    void ShowData() override {}
    void Open() override;
    void CloseScreen(bool raiseCloseEvent) override;
    void onEnable() override;
    void onDisable() override;

    void onAcceptGift();
    void onCancelGift();
    void onOpenPlayerInfo();

  private:
    void prepareData();
    void prepareKind();
    void setAnswer(int index, const std::string& text, void (UICEOMeeting::*action)());
    void settleGift(bool accepted);
    void requestIdlePortrait(int characterId, engine::Ref<engine::ui::Image> UICEOMeeting::*image);
    void requestLivePortrait(engine::GameObject* character,
                             engine::Ref<engine::ui::Image> UICEOMeeting::*image);
    void requestManagerLive();
    void requestManagerIdle();
    void reveal();

    // True once the gift is answered; prepareData resets it for the next talk.
    bool settled_ = false;
};

}  // namespace ui
