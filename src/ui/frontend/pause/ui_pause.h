#pragma once

// The pause screen of the running game (continue, save, save under a new name, options, exit
// to the main menu) and its save-as panel.

#include <string>

#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace ui {

class UIPause;

// The name field and its save and back buttons, inside the pause screen.
class UIPause_SaveAs : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> saveButton;
    engine::Ref<engine::ui::InputField> nameInputField;
    engine::Ref<engine::ui::Button> backButton;

    void onEnable() override;
    void onDisable() override;
    // Binds the controls (once), pre-fills the name and focuses the field.
    void FillData();
    void OnClickSave();
    void CheckInputField(const std::string& text);
    // The field's text without the blanks around it.
    std::string GetInputFieldText() const;
    void onClickBack();

    // What the name field starts with: the slot's name of the current game, else the player's
    // name with today's date and time.
    static std::string SuggestedName();

  private:
    bool bound_ = false;
};

class UIPause : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> saveButton;
    engine::Ref<engine::ui::Button> saveAsButton;
    engine::Ref<engine::ui::Button> optionsbutton;
    engine::Ref<engine::ui::Button> exitButton;
    engine::Ref<UIPause_SaveAs> saveAsPanel;
    bool wasTutorialActive = false;

    void onEnable() override;
    void FillData() override;
    void ShowData() override;
    void AfterOpen() override;
    void onDestroy() override;

    void OnContinue();
    void OnSave();
    void OnSaveAs();
    void OnOptions();
    void OnExit();

    // Writes the game under `name` (empty: the player's name) and tells the player how it
    // went; the saved alert's accept closes the pause screen, a failure leaves it up.
    static void SaveAndTell(const std::string& name);

  private:
    void focusContinue();
};

}  // namespace ui
