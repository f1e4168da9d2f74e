#pragma once

// The knowledge challenge's two pop-ups: the points and the date it ends by, and its completion.
// Each runs the caller's action once it has closed.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/framework/locale_text.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

class UIKnowledgeChallengePopup : public UIScreenBase {
  public:
    engine::Ref<TextZanth> knowledgeAmountText;
    engine::Ref<TextZanth> knowledgeLimitDateText;
    std::function<void()> afterPopupCallback;

    // The amount shows in hundreds, cut toward zero; the date as given.
    void Init(int knowledgeAmount, const std::string& limitDate,
              std::function<void()> afterPopupCallback);
    void FillData() override {}
    void ShowData() override {}
    // Closes, says the challenge changed, then runs the action.
    void CloseScreen() override;
    using UIScreenBase::CloseScreen;
};

class UIKnowledgeChallengeCompletedPopup : public UIScreenBase {
  public:
    std::function<void()> afterPopupCallback;

    void Init(std::function<void()> afterPopupCallback);
    void FillData() override {}
    void ShowData() override {}
    void CloseScreen() override;
    using UIScreenBase::CloseScreen;
};

}  // namespace ui
