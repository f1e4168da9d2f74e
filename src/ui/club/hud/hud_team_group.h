#pragma once

// The HUD's line-up column: one box per line-up position with the gamer's portrait, mood, task
// and the attention buttons, and the small gamer panel a box can show.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace core {
class TMChangeStateEvent;
class PlayerChangeStateEvent;
}  // namespace core
namespace club {
class CEORefreshNotificationEvent;
class CEOSkillPointUsedEvent;
class CEOTimerChangedTaskEvent;
}  // namespace club
namespace house {
class CEOTeamMember;
class CEOMemberChangedMoodEvent;
}  // namespace house

namespace ui {

class UIAddTooltip;
class UICEOCommonGamerAvatarBox;
class UICEOCommonGamerGeneralBox;
class UICEOHUD_TeamGroup;

class UICEOHUD_TeamMember : public engine::Component,
                            public engine::ui::PointerClickHandler,
                            public engine::ui::SubmitHandler {
  public:
    using ButtonRef = engine::Ref<engine::ui::Button>;

    engine::Ref<UICEOHUD_TeamGroup> parent;
    house::CEOTeamMember* teamMember = nullptr;
    engine::Ref<engine::ui::Image> avatarImage;
    engine::Ref<engine::ui::Image> relationshipImage;
    engine::Ref<engine::GameObject> moodParent;
    engine::Ref<UIAddTooltip> moodStateTooltip;
    engine::Ref<engine::GameObject> individualTaskBox;
    engine::Ref<engine::ui::Image> individualTaskImage;
    engine::Ref<engine::Animator> animator;
    ButtonRef heroUpButton, skillUpButton, talkCEOButton, renewButton, retireButton;
    ButtonRef gamerButton;
    // The mood icon's button: opens the gamer's mood pop-up at his slot.
    ButtonRef moodButton;
    std::string lastStateName;

    // Binds the box to the member (none: only the group is kept) and fills it.
    void Init(UICEOHUD_TeamGroup* group, house::CEOTeamMember* member);

    void OnClickSkillUpButton();
    void OnClickHeroUpButton();
    void OnClickTalkCEOButton();
    void onShowContract();
    void onClickGamerButton();
    void OnClickMoodButton();
    // The gamer's full-screen information, on the tab the situation asks for.
    void OpenMenu();

    void RefreshWorkIcon();
    void RefreshMoodStatus();
    void RefreshIndividualTaskIcon();
    // Exactly one of "Top" (special mood), "Mid" (something to attend) and "Bot" stays set.
    void RefreshAnimator();
    // The renew or retire button from the 15th, with one contract year left.
    void RefreshContract();
    void EnableSkillButton();
    void DisableSkillButton();
    void EnableHeroButton();
    void DisableHeroButton();
    void EnableTalkCEOButton();
    void DisableTalkCEOButton();
    // Glides the house camera to the member and makes him pulse.
    void GoToNPCPosition();

    // Member actions a box's asset can offer as buttons.
    void OnButtonSleep();
    void OnButtonPlay();
    void OnButtonGoToFisio();
    void OnButtonFreeDay();
    void OnButtonRelax();
    void OnButtonTalkCEO();
    void OnButtonSpeechPsycologist();
    void OnButtonSpeechCoach() {}
    void OnButtonSpeechMarketing() {}
    void CheckAvailableOptions() {}
    void CloseMenu() {}

    // A right click glides the camera to the member; the main button takes the left click.
    void onPointerClick(engine::ui::PointerEventData& data) override;
    // The keys' and the pad's way to the same: the box takes the focus, and its submit glides.
    void onSubmit() override;

    bool giftReminderRunning() const { return static_cast<bool>(reminder_); }

    void onDisable() override;
    void onDestroy() override;

    void OnChangeState(core::TMChangeStateEvent& e);
    void OnChangedMood(house::CEOMemberChangedMoodEvent& e);
    void OnSkillPointUsed(club::CEOSkillPointUsedEvent& e);
    void OnRefreshNotification(club::CEORefreshNotificationEvent& e);

  private:
    int gamerId() const;
    bool hasPendingAttention() const;
    void setButton(const ButtonRef& button, bool on);
    void stopGiftReminder();
    engine::Routine giftReminder();
    void listen();
    void stopListening();

    engine::RoutineHandle reminder_;
};

class UICEOHUD_TeamGroup : public engine::Component {
  public:
    std::vector<engine::Ref<UICEOHUD_TeamMember>> teamMembers;
    std::vector<engine::Ref<UICEOCommonGamerAvatarBox>> teamMemberAvatarBoxList;

    // Binds box k to the member at line-up position k + 1.
    void Init();
    void CloseAllMenus() {}
    void ShowInfo(UICEOHUD_TeamMember*) {}
    void HideInfo() {}

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void OnTimerChangedTask(club::CEOTimerChangedTaskEvent& e);
    void OnPlayerChangeState(core::PlayerChangeStateEvent& e);

  private:
    void setMainButtonsClickable(bool clickable);
};

// One box's gamer on the shared gamer card and detail box.
class UICEOHUD_TeamMemberInfo : public engine::Component {
  public:
    engine::Ref<UICEOCommonGamerAvatarBox> avatarBox;
    engine::Ref<UICEOCommonGamerGeneralBox> generalBox;

    void Init();
    void Show(const UICEOHUD_TeamMember& memberBox);
    void Hide() {}
};

}  // namespace ui
