#pragma once

// One entry of the inbox list: the subject, the state icon and the looks of a selected, new,
// completed or pending mail.

#include <memory>
#include <vector>

#include "data/league/mails.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace ui {

class UICEOMail;

class UICEOMailBox : public engine::Component,
                     public engine::ui::PointerEnterHandler,
                     public engine::ui::PointerExitHandler {
  public:
    static constexpr float kCompletedAlpha = 0.3f;

    engine::Ref<engine::ui::Text> subjectText;
    engine::Ref<engine::ui::Button> thisButton;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Image> statusIcon;
    engine::Ref<engine::ui::Animator> animNewMessage;
    std::shared_ptr<const engine::ui::Sprite> newSprite, pendingSprite, completedSprite;
    engine::Color textBlueMaterial{0.35f, 0.62f, 0.95f, 1};
    engine::Color textBlackMaterial{0.06f, 0.07f, 0.09f, 1};

    DB::Ckyn_mail_dataPtr mail;
    engine::Ref<UICEOMail> uiParent;
    int index = 0;
    bool selected = false;

    void onEnable() override;
    void Init(DB::Ckyn_mail_dataPtr _mail, UICEOMail* parent, int _index);
    void setSelected(bool value);
    void onSelect();
    void onPointerEnter(engine::ui::PointerEventData& data) override;
    void onPointerExit(engine::ui::PointerEventData& data) override;
    // With the pad, moving the focus onto an entry's button opens its mail.
    void update() override;

  private:
    void showLook(bool withSprite);
    void setAlpha(float alpha);
    void setMaterial(bool black);
};

}  // namespace ui
