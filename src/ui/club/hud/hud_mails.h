#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace DB {
class Ckyn_mail_data;
class CEONewMailEvent;
}  // namespace DB
namespace club {
class CEOLevelChangeEvent;
}

namespace ui {

// The HUD corner of the manager: name, portrait, level, the profile button and the mails button
// with its unread badge.
class UICEOHUD_CEOMails : public engine::Component {
  public:
    // Why the profile cannot be opened yet.
    static constexpr const char* kProfileLockReason = "_ui_hud_locked_profile";

    engine::Ref<engine::ui::Text> ceoLnameText;
    engine::Ref<engine::ui::Text> ceoLevelText;
    engine::Ref<engine::ui::Slider> ceoExperienceSlider;
    engine::Ref<engine::ui::Button> mailsButton;
    engine::Ref<engine::GameObject> mailNotificationImage;
    engine::Ref<engine::ui::Text> mailNotificationAmount;
    engine::Ref<engine::ui::Button> ceoInfoButton;
    engine::Ref<engine::ui::Image> ceoAvatarImage;

    void Init();
    void OnCEOLevelChange(club::CEOLevelChangeEvent* e);
    void initMails();
    void openMails();
    void OnNewMail(DB::CEONewMailEvent& e);
    void OnCeoInfoclick();
    void onDestroy() override;

  private:
    void onLevelEvent(club::CEOLevelChangeEvent& e) { OnCEOLevelChange(&e); }
    void showLevel();
};

// The toast that announces a mail the moment it arrives, and hides itself a few seconds later.
class UICEOHUD_MailAlert : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> senderName;
    engine::Ref<engine::ui::Text> subject;
    engine::Ref<engine::ui::Text> buttonText;
    engine::Ref<engine::ui::Image> senderImage;
    engine::Ref<engine::ui::Button> closeNow;
    engine::Ref<engine::ui::Button> action1;
    engine::Ref<engine::ui::Button> action2;

    // The announcement, shared by every toast and kept while none exists.
    static float showMailcounter;
    static std::shared_ptr<DB::Ckyn_mail_data> currentMail;
    static void SetNewMail(const std::shared_ptr<DB::Ckyn_mail_data>& mail);
    static void resetForTesting();

    void Init();
    void Show();
    void Hide();
    void OnNewMail(DB::CEONewMailEvent& e);
    void OnAction1();
    void OnAction2() {}
    // The toast sets itself up whenever its HUD shows it.
    void onEnable() override;
    void onDestroy() override;

  private:
    void fillNormal(const DB::Ckyn_mail_data& mail);
    void fillRandom(const DB::Ckyn_mail_data& mail);
    void fillButton(const DB::Ckyn_mail_data& mail);
    void StartHideCounter();
    bool initialised_ = false;
};

}  // namespace ui
