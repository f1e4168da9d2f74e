#pragma once

// The last step of making the player's character: the name, typed or made up at random.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace ui {

// Whether a typed name may finish the creation: not empty, not only white space.
bool isUsableName(const std::string& text);
// The text without white space at either end.
std::string trimmedName(const std::string& text);

class UICharacterCreatorPanelName : public UIScreenBase {
  public:
    using OnCallback = std::function<void()>;

    engine::Ref<engine::ui::Button> addNameButton;
    engine::Ref<engine::ui::Button> finishButton;
    engine::Ref<engine::ui::InputField> nameInputField;
    engine::Ref<engine::ui::Button> backButton;

    void FillData() override;
    void ShowData() override {}
    void CheckInputField(const std::string& value);
    void OnClickAddName();
    // The finish button runs this callback, once per opening; a later call replaces it.
    void SetFinishButtonCallback(OnCallback callback);
    std::string GetInputFieldText() const;
    void onClickBack();
    // The first name of the male or female first-name table's first row once shuffled; empty
    // for an empty table.
    std::string GenerateRandomMaleName() const;
    std::string GenerateRandomFemaleName() const;

  private:
    void onFinish();
    OnCallback finish_;
    bool finished_ = false;
};

}  // namespace ui
