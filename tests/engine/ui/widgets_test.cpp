#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_template.h"
#include "ui_fixture.h"

using namespace engine::ui;

namespace {

struct Counter {
    int calls = 0;
    void hit() { ++calls; }
};

}  // namespace

class WidgetsTest : public UiTest {};

TEST_F(WidgetsTest, ButtonListenersAreKnownByIdentityAndOnlyAnInteractableButtonClicks) {
    auto& root = canvas();
    auto& object = child(root, "Button", {0, 0, 100, 40});
    auto* button = object.addComponent<Button>();
    Counter a, b;
    button->onClick.addListener(&a, &Counter::hit);
    button->onClick.addListener(&a, &Counter::hit);  // the same listener again: kept once
    button->onClick.addListener(&b, &Counter::hit);
    int lambdaCalls = 0;
    auto id = button->onClick.addListener([&] { ++lambdaCalls; });
    button->press();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(lambdaCalls, 1);

    button->onClick.removeListener(&a, &Counter::hit);
    button->onClick.removeListener(id);
    button->press();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 2);
    EXPECT_EQ(lambdaCalls, 1);

    button->setInteractable(false);
    button->press();
    EXPECT_EQ(b.calls, 2);
    button->setInteractable(true);
    object.addComponent<CanvasGroup>()->interactable = false;
    button->press();
    EXPECT_EQ(b.calls, 2);

    button->onClick.removeAllListeners();
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

TEST_F(WidgetsTest, APersistentListenerOutlivesRemoveAllListenersButNotItsOwnRemoval) {
    auto& object = child(canvas(), "Button", {0, 0, 100, 40});
    auto* button = object.addComponent<Button>();
    Counter authored, rebound;
    button->onClick.addPersistentListener(&authored, &Counter::hit);
    button->onClick.addListener(&rebound, &Counter::hit);
    // A screen rebinding its button clears what it added, not what the control carries.
    button->onClick.removeAllListeners();
    std::vector<std::string> order;
    button->onClick.addListener([&] { order.push_back(authored.calls ? "late" : "action"); });
    button->onClick.addListener(&rebound, &Counter::hit);
    button->press();
    EXPECT_EQ(authored.calls, 1);
    EXPECT_EQ(rebound.calls, 1);
    // The authored listener hears the press after the control's own action.
    EXPECT_EQ(order, std::vector<std::string>{"action"});

    button->onClick.removeListener(&authored, &Counter::hit);
    button->press();
    EXPECT_EQ(authored.calls, 1);
    EXPECT_EQ(rebound.calls, 2);
}

TEST_F(WidgetsTest, AToggleGroupKeepsOneToggleOn) {
    auto& root = canvas();
    auto* group = root.addComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3);
    for (int i = 0; i < 3; ++i) {
        auto* t = child(root, "T", {0, 0, 10, 10}).addComponent<Toggle>();
        t->setGroup(group);
        t->onValueChanged.addListener([&changes, i](bool) { ++changes[static_cast<size_t>(i)]; });
        toggles.push_back(t);
    }
    toggles[0]->setIsOn(true);
    toggles[1]->setIsOn(true);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
    toggles[1]->setIsOn(false);  // the last one on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    group->allowSwitchOff = true;
    toggles[1]->setIsOn(false);
    EXPECT_FALSE(group->anyTogglesOn());
    toggles[2]->setIsOnWithoutNotify(true);
    EXPECT_EQ(changes[2], 0);
}

TEST_F(WidgetsTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
    auto& root = canvas();
    auto* slider = child(root, "Slider", {0, 0, 200, 20}).addComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.addListener([&](float v) { heard.push_back(v); });
    slider->setRange(0, 10);
    slider->wholeNumbers = true;
    slider->setValue(3.6f);
    slider->setValue(4.2f);  // still 4
    slider->setValue(99);
    slider->setValue(std::numeric_limits<float>::quiet_NaN());
    slider->setValueWithoutNotify(7);
    EXPECT_EQ(heard, (std::vector<float>{4, 10, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 7);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
}

TEST_F(WidgetsTest, DropdownShowsTheChosenOptionAndSetsQuietlyOnRequest) {
    auto& root = canvas();
    auto& object = child(root, "Dropdown", {0, 0, 200, 40});
    auto* dropdown = object.addComponent<Dropdown>();
    auto* caption = child(object, "Caption", {0, 0, 200, 40}).addComponent<Text>();
    dropdown->captionText = engine::Ref<Text>(caption);
    auto icon = std::make_shared<Sprite>();
    dropdown->addOptions(std::vector<Dropdown::OptionData>{{"Low", nullptr}, {"High", icon}});
    std::vector<int> heard;
    dropdown->onValueChanged.addListener([&](int v) { heard.push_back(v); });
    EXPECT_EQ(caption->text(), "Low");
    dropdown->setValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "High");
    EXPECT_TRUE(heard.empty());
    dropdown->setValue(5);  // past the end: the last option, already chosen
    EXPECT_TRUE(heard.empty());
    dropdown->setValue(0);
    EXPECT_EQ(heard, std::vector<int>{0});

    auto* system = engine::GameObject::create("Events")->addComponent<EventSystem>();
    dropdown->show();
    ASSERT_EQ(dropdown->items().size(), 2u);
    layoutCanvases(1920, 1080);
    system->clickObject(*dropdown->items()[1]);
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(WidgetsTest, ADropdownLaidOutInARowOpensItsListUnderItselfAcrossItsWidth) {
    auto& root = canvas();
    auto& object = child(root, "Dropdown", {100, 50, 300, 40});
    object.addComponent<HorizontalLayoutGroup>();  // as the layouts build one: caption in a row
    child(object, "Caption", {0, 0, 300, 40}).addComponent<Text>();
    auto* dropdown = object.addComponent<Dropdown>();
    dropdown->addOptions(std::vector<std::string>{"English", "Español"});
    dropdown->show();
    layoutCanvases(1920, 1080);
    const Rect own = rectTransformOf(object).pixelRect();
    const Rect list =
        rectTransformOf(dropdown->items().front()->transform().parent()->gameObject()).pixelRect();
    EXPECT_FLOAT_EQ(list.x, own.x);
    EXPECT_FLOAT_EQ(list.width, own.width);
    EXPECT_FLOAT_EQ(list.y, own.y + own.height);
    for (engine::GameObject* item : dropdown->items())
        EXPECT_FLOAT_EQ(rectTransformOf(*item).pixelRect().width, own.width);
}

TEST_F(WidgetsTest, ADropdownIsChosenWithReturnTheArrowsAndEscape) {
    auto& root = canvas();
    auto* system = engine::GameObject::create("Events")->addComponent<EventSystem>();
    int unhandled = 0;
    system->onUnhandledCancel.addListener([&] { ++unhandled; });
    auto& object = child(root, "Dropdown", {0, 0, 200, 40});
    object.addComponent<Image>();
    auto* dropdown = object.addComponent<Dropdown>();
    dropdown->addOptions(std::vector<std::string>{"Low", "Mid", "High"});
    dropdown->setValue(1);
    dropdown->select();
    auto selectedItem = [&]() -> int {
        std::vector<engine::GameObject*> items = dropdown->items();
        auto at = std::find(items.begin(), items.end(), system->currentSelectedGameObject());
        return at == items.end() ? -1 : static_cast<int>(at - items.begin());
    };

    system->submit();  // opens on the chosen option
    ASSERT_TRUE(dropdown->isExpanded());
    layoutCanvases(1920, 1080);
    EXPECT_EQ(selectedItem(), 1);
    system->navigate(MoveDirection::Down);
    system->navigate(MoveDirection::Down);  // the last: it stays
    EXPECT_EQ(selectedItem(), 2);
    system->submit();
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(system->currentSelectedGameObject(), &object);

    system->submit();
    system->navigate(MoveDirection::Up);
    system->cancel();  // closes the list alone
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(system->currentSelectedGameObject(), &object);
    EXPECT_EQ(unhandled, 0);
    system->cancel();
    EXPECT_EQ(unhandled, 1);
}

TEST_F(WidgetsTest, InputFieldKeepsItsLimitEndsEditsAndShowsTypedMarkupAsText) {
    auto& root = canvas();
    engine::GameObject::create("Events")->addComponent<EventSystem>();
    auto& object = child(root, "Input", {0, 0, 300, 40});
    auto* field = object.addComponent<InputField>();
    auto* shown = child(object, "Text", {0, 0, 300, 40}).addComponent<Text>();
    field->textComponent = engine::Ref<Text>(shown);
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.addListener([&](const std::string& t) { ended.push_back(t); });

    field->typeText("ignored");  // not focused
    EXPECT_EQ(field->text(), "");
    field->activateInputField();
    field->typeText("<b>é");
    field->typeText("xyz");
    EXPECT_EQ(field->text(), "<b>éx");  // five code points
    EXPECT_EQ(shown->shownText(), "<b>éx");
    field->backspace();
    EXPECT_EQ(field->text(), "<b>é");
    field->onSubmit();
    EXPECT_EQ(ended, std::vector<std::string>{"<b>é"});
    EXPECT_FALSE(field->isFocused());
    field->setText(std::string("a\x01\xFF"));  // control and broken bytes are mended
    EXPECT_EQ(field->text(), "a\xEF\xBF\xBD");
}

TEST_F(WidgetsTest, TemplatesCopyAWidgetUnderAParent) {
    auto& root = canvas();
    engine::ui::WidgetTemplate row("Row", [](engine::GameObject& o) {
        rectTransformOf(o).setTopLeft(0, 0, 100, 20);
        o.addComponent<Button>();
    });
    engine::GameObject* first = row.instantiate(root.transform());
    engine::GameObject* second = row.instantiate(root.transform());
    ASSERT_NE(first, second);
    EXPECT_EQ(root.transform().childCount(), 2u);
    EXPECT_EQ(second->transform().siblingIndex(), 1);
    EXPECT_NE(second->getComponent<Button>(), nullptr);
    EXPECT_EQ(engine::ui::WidgetTemplate().instantiate(root.transform()), nullptr);
}
