#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine::ui {

class Text;
class Image;

// Picks one of a list of options (a text and an icon each); the caption shows the chosen one.
class Dropdown : public Selectable,
                 public PointerClickHandler,
                 public SubmitHandler,
                 public CancelHandler {
  public:
    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;
    };

    UIEvent<int> onValueChanged;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    // Height of one item of the open list, in canvas units.
    float itemHeight = 48;

    const std::vector<OptionData>& options() const { return options_; }
    void addOptions(const std::vector<OptionData>& options);
    void addOptions(const std::vector<std::string>& texts);
    void clearOptions();

    int value() const { return value_; }
    // Kept within the options; the listeners hear a change.
    void setValue(int value);
    void setValueWithoutNotify(int value);
    void refreshShownValue();

    // The list of options below the dropdown; choosing one closes it.
    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    // The item buttons of the open list.
    std::vector<GameObject*> items() const;

    void onPointerClick(PointerEventData& data) override;
    void onSubmit() override;
    void onCancel() override;
    bool takesCancel() const override { return isExpanded(); }
    void onDisable() override;

  private:
    void set(int value, bool notify);
    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<GameObject> list_;
};

}  // namespace engine::ui
