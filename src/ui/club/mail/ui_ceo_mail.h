#pragma once

// The club's inbox (CEO_MAILS): the latest arrived mails beside the open one, with its sender,
// date, body and either its answers or the answer already given.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/league/mails.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

class UICEOMailBox;

class UICEOMail : public UIScreenBase {
  public:
    static constexpr int kMaxMails = 10;

    engine::Ref<engine::ui::Text> descriptionText, remitentName, date, responseText;
    engine::Ref<engine::ui::Image> remitentImage;
    // The reply of a team-relation mail opens that team's screen.
    engine::Ref<engine::ui::Button> responseButton;
    engine::Ref<engine::GameObject> dontMessageGo, mailContent, mailParent;
    std::vector<engine::Ref<engine::ui::Button>> answerButtons;
    // The look of a list entry.
    engine::ui::WidgetTemplate mailBox;

    std::vector<engine::Ref<engine::ui::Text>> answerButtons_text;
    std::vector<engine::Ref<UICEOMailBox>> mailBoxes;
    std::vector<DB::Ckyn_mail_dataPtr> mails;
    bool isActive = false;

    void Open() override;
    void FillData() override;
    void ShowData() override;
    // The close button: the HUD's badge is brought up to date first.
    void CloseScreen() override;
    void CloseScreen(bool raiseCloseEvent) override;
    void onEnable() override;
    void onDisable() override;

    void setMailData(const DB::Ckyn_mail_dataPtr& mail);
    void setMailSelected(int index);
    void ActivateButton(int index, const std::string& label, std::function<void()> action);
    void HideAllAnswerButtons();
    void SetInitialFocusInScreen();

  private:
    void fillNormalMail(const DB::Ckyn_mail_dataPtr& mail);
    void fillRandomMail(const DB::Ckyn_mail_dataPtr& mail);
    void PrepareGamerLeaveTeamMail(const DB::Ckyn_mail_dataPtr& mail);
    void showPicture(std::shared_ptr<const engine::ui::Sprite> picture);
    void requestPortrait(int characterId);
    void showReply(const DB::Ckyn_mail_data& mail);
    void offerAnswers(const DB::Ckyn_mail_dataPtr& mail);
    UICEOMailBox* makeBox(int index);

    bool pictureDelivered_ = false;
    // Counts the mails shown, so a late picture of an earlier mail is dropped.
    int shownCount_ = 0;
    bool raisedOpen_ = false;
};

}  // namespace ui
