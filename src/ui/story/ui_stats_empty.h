#pragma once

// A stat of the player ran out (STATS_EMPTY): its message and an accept button.

#include <functional>
#include <string>
#include <vector>

#include "base/story/story_types.h"
#include "engine/core/object.h"
#include "ui/framework/locale_text.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

class UIStatsEmpty : public UIScreenBase {
  public:
    using OnButtonPressed = std::function<void()>;

    engine::Ref<TextZanth> messageText;
    engine::Ref<TextZanth> titleText;
    engine::Ref<engine::ui::Button> acceptButton;
    OnButtonPressed _callback;

    // The message key of the stat; the empty key for those without one.
    static std::string messageKeyOf(core::PawnStats stat);

    void FillData() override;
    void ShowData() override {}
    void SetData(core::PawnStats emptyState, OnButtonPressed callback);
    // Closes, then runs the kept action.
    void OnButtonAccept();
    void CloseScreen() override { UIScreenBase::CloseScreen(false); }
    using UIScreenBase::CloseScreen;
};

}  // namespace ui
