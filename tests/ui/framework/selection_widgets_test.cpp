/*
 * Checks the dropdown, toggle and selection widgets by building small object trees in code,
 * driving them through their public calls and button presses, and reading back texts, active flags
 * and reported values. makeDropdown and buildItem supply the tree for the UICEODropdown tests,
 * while the other tests wire their own. References are assigned after addComponent and before the
 * widget's Init, show or onEnable, because the widget works from them. Where a widget removes or
 * lays out objects, the test runs engine frames before it looks at the tree.
 */
#include "ui/framework/selection_widgets.h"
#include "base/events/event_manager.h"
#include "club/house/plain_props.h"
#include "core/localization/locale_manager.h"
#include "data/store/table_access.h"
#include "engine/ui/event_system.h"
#include "screen_fixture.h"
#include "ui/framework/ui_ceo_dropdown.h"

using core::LocaleManager;

namespace {

using engine::GameObject;
using engine::Ref;

GameObject& childOf(GameObject& parent, const std::string& name) {
    GameObject* object = GameObject::create(name);
    object->transform().setParent(&parent.transform(), false);
    return *object;
}

// An item with a button, a name label and an icon.
void buildItem(GameObject& object) {
    // The button sits on the item's own object and is not assigned to any field here; the tests
    // later press it through mybutton, so the item has to find it by itself.
    object.addComponent<engine::ui::Button>();
    auto* item = object.addComponent<ui::UICEODropdownItem>();
    item->itemNameText = Ref(childOf(object, "Name").addComponent<engine::ui::Text>());
    item->itemIcon = Ref(childOf(object, "Icon").addComponent<engine::ui::Image>());
}

// What the bus heard of selections: the object's name, "+" for selected and "-" for deselected.
std::vector<std::string> selections;
// The listeners are plain functions without captures, so they write to a vector shared by the
// whole file. A test that reads it has to clear it first.
void onSelected(house::GameObjectSelectedEvent& e) {
    selections.push_back("+" + e.go->name());
}
void onDeselected(house::GameObjectDeselected& e) {
    selections.push_back("-" + e.go->name());
}

class SelectionWidgetsTest : public ScreenTest {
  protected:
    // Builds a dropdown whose container already holds the given number of items, as a laid-out
    // screen would. Init has to reuse these and build only what is lacking from itemTemplate,
    // which uses the same buildItem, so reused and new items have the same parts.
    ui::UICEODropdown* makeDropdown(int items) {
        GameObject* root = GameObject::create("Dropdown");
        root->addComponent<engine::ui::Button>();
        auto* dropdown = root->addComponent<ui::UICEODropdown>();
        dropdown->selectedText = Ref(childOf(*root, "Selected").addComponent<engine::ui::Text>());
        GameObject& list = childOf(*root, "List");
        dropdown->listObject = Ref(&list);
        dropdown->listItemContainer = Ref(&childOf(list, "Items"));
        dropdown->itemTemplate = engine::ui::WidgetTemplate("Item", buildItem);
        for (int i = 0; i < items; ++i)
            buildItem(childOf(*dropdown->listItemContainer, "Asset Item"));
        return dropdown;
    }
    // Values and captions differ on purpose, so a mix-up of the two shows: entry 2 has the value
    // "20" and the caption "Option 2". A count of 0 gives an empty list.
    static std::vector<ui::DataOption> options(int count) {
        std::vector<ui::DataOption> out;
        for (int i = 1; i <= count; ++i)
            out.push_back({std::to_string(i * 10), nullptr, "Option " + std::to_string(i)});
        return out;
    }
    static void frame() { engine::Runtime::get().frame(); }
};

// Takes one dropdown through growing, shrinking and emptying. Three items exist and five options
// come, so two are built from the template; then two options leave two items, and none leaves an
// empty allItems.
TEST_F(SelectionWidgetsTest, DropdownGrowsAndShrinksToItsOptions) {
    ui::UICEODropdown* dropdown = makeDropdown(3);
    dropdown->Init(options(5));
    ASSERT_EQ(dropdown->allItems.size(), 5u);
    EXPECT_EQ(dropdown->allItems[4]->itemNameText->text(), "Option 5");
    EXPECT_EQ(dropdown->allItems[4]->itemValue, "50");

    dropdown->Init(options(2));
    // Removed items leave the container only once a frame has run, so the children are counted
    // after it.
    frame();
    EXPECT_EQ(dropdown->listItemContainer->transform().childCount(), 2u);
    EXPECT_EQ(dropdown->allItems.size(), 2u);
    EXPECT_EQ(dropdown->allItems[1]->itemNameText->text(), "Option 2");
    // One click opens the list and one closes it, however often it was set up.
    dropdown->mybutton->press();
    // Init has run twice by now. If each run had left its own click handler, a single press would
    // open and close the list again and this check would fail.
    EXPECT_TRUE(dropdown->listObject->activeSelf());
    dropdown->mybutton->press();
    EXPECT_FALSE(dropdown->listObject->activeSelf());

    // allItems holds the items in use, not the container's children: it becomes empty while one
    // switched-off child stays behind.
    dropdown->Init(options(0));
    frame();
    EXPECT_TRUE(dropdown->allItems.empty());
    ASSERT_EQ(dropdown->listItemContainer->transform().childCount(), 1u);  // the kept look
    EXPECT_FALSE(dropdown->listItemContainer->transform().child(0)->gameObject().activeSelf());
}

// A choice by click and a choice by value go through the same outcome: the change is reported, the
// caption follows and the list ends up closed.
TEST_F(SelectionWidgetsTest, DropdownChoiceRaisesTheChangeOnceAndClosesTheList) {
    ui::UICEODropdown* dropdown = makeDropdown(1);
    dropdown->Init(options(3));
    std::vector<std::string> heard;
    dropdown->onDropdownChanged->addListener([&](const std::string& v) { heard.push_back(v); });
    // The list is opened first, otherwise finding it closed after the press would prove nothing.
    dropdown->ToggleList();
    dropdown->allItems[1]->mybutton->press();
    // Comparing the whole vector also shows that Init and ToggleList reported nothing and that the
    // press reported just once.
    EXPECT_EQ(heard, std::vector<std::string>{"20"});
    EXPECT_FALSE(dropdown->listObject->activeSelf());
    EXPECT_EQ(dropdown->selectedText->text(), "Option 2");

    dropdown->setSelectedValue("7");  // no such value: the first item
    // The options hold "10", "20" and "30", so "7" falls back to "10". Only the last report is
    // looked at here, not how many there were.
    EXPECT_EQ(heard.back(), "10");
    EXPECT_FALSE(dropdown->listObject->activeSelf());
}

// None of the references is set, so Init has to log its error and return before touching them. The
// later setSelectedValue then meets an empty item list and must cope with that too.
TEST_F(SelectionWidgetsTest, DropdownWithoutItsListLogsAndStops) {
    auto* dropdown = GameObject::create("Broken")->addComponent<ui::UICEODropdown>();
    engine::LogCapture log;
    dropdown->Init(options(2));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Missing dropdown list references 2"));
    dropdown->setSelectedValue("10");  // no items: nothing
    EXPECT_TRUE(dropdown->allItems.empty());
}

// Here the value is an index into the captions, starting at 0, and not a string as in
// UICEODropdown.
TEST_F(SelectionWidgetsTest, FrontEndDropdownReportsItsValueAndTitlesInRange) {
    GameObject* root = GameObject::create("Zanth");
    auto* dropdown = root->addComponent<ui::DropDownZanth>();
    GameObject& button = childOf(*root, "Button");
    dropdown->dropdownButton = Ref(button.addComponent<engine::ui::Button>());
    // titleText is never assigned in this test, yet it is read below; the dropdown takes it from
    // this text under its button.
    childOf(button, "Title").addComponent<ui::TextZanth>();
    GameObject& panel = childOf(*root, "Panel");
    dropdown->optionsPanel = Ref(&panel);
    dropdown->contentParent = Ref(&childOf(panel, "Content"));
    dropdown->itemTemplate = engine::ui::WidgetTemplate("Entry", [](GameObject& o) {
        o.addComponent<engine::ui::Button>();
        o.addComponent<ui::DropDownZanthItem>();
        childOf(o, "Label").addComponent<ui::TextZanth>();
    });
    std::vector<int> reported;
    // The callback is set before Init, so the exact list {2, 5} checked below also shows that Init
    // itself reports nothing.
    dropdown->OnValueChanged = [&](int v) { reported.push_back(v); };
    dropdown->Init({"_ui_accept", "_ui_cancel", "_ui_ceo_jornada"});
    dropdown->setValue(2);
    EXPECT_EQ(dropdown->titleText->text(), LocaleManager::getLiteral("_ui_ceo_jornada"));
    // With three captions the valid indexes are 0 to 2. The value 5 is still stored and reported,
    // but it has no caption, so the title keeps that of index 2.
    dropdown->setValue(5);
    EXPECT_EQ(reported, (std::vector<int>{2, 5}));
    EXPECT_EQ(dropdown->titleText->text(), LocaleManager::getLiteral("_ui_ceo_jornada"));

    // The panel is closed by hand so that OnClick has to open it.
    panel.setActive(false);
    dropdown->OnClick();
    ASSERT_TRUE(panel.activeSelf());
    dropdown->contentParent->transform()
        .child(0)
        ->gameObject()
        .getComponent<engine::ui::Button>()
        ->press();
    // The value was 5 before the press, so 0 can only come from the first entry's button.
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_FALSE(panel.activeSelf());
}

// Four buttons exist for two options, so the last two are hidden. Navigation has to stop at both
// ends: down from button 1 leads neither to the hidden button 2 nor back to button 0.
TEST_F(SelectionWidgetsTest, CustomDropdownShowsItsOptionsWithoutWrapping) {
    auto* list = GameObject::create("Custom")->addComponent<ui::CustomDropdown>();
    for (int i = 0; i < 4; ++i) {
        GameObject& b = childOf(list->gameObject(), "Button " + std::to_string(i));
        // buttons and titleText run in parallel: index i in both must belong to the same object,
        // or a caption would land on another button.
        list->buttons.emplace_back(b.addComponent<engine::ui::Button>());
        list->titleText.emplace_back(childOf(b, "Text").addComponent<engine::ui::Text>());
    }
    list->Init({"One", "Two"});
    list->show();
    frame();
    frame();
    EXPECT_TRUE(list->buttons[1]->gameObject().activeSelf());
    EXPECT_FALSE(list->buttons[2]->gameObject().activeSelf());
    EXPECT_EQ(list->titleText[1]->text(), "Two");
    EXPECT_EQ(list->buttons[0]->navigation.selectOnDown.get(), list->buttons[1].get());
    EXPECT_FALSE(list->buttons[1]->navigation.selectOnDown);
    EXPECT_FALSE(list->buttons[0]->navigation.selectOnUp);
}

TEST_F(SelectionWidgetsTest, ToggleLookFollowsTheToggle) {
    GameObject* root = GameObject::create("Tab");
    auto* toggle = root->addComponent<engine::ui::Toggle>();
    GameObject& marker = childOf(*root, "Marker");
    auto* look = root->addComponent<ui::UICEOCommonToggleExtension>();
    look->thisToggle = Ref(toggle);
    look->selectedGo = Ref(&marker);
    look->text = Ref(childOf(*root, "Label").addComponent<engine::ui::Text>());
    look->onEnable();  // it was enabled before its toggle was set
    toggle->setIsOn(true);
    EXPECT_TRUE(marker.activeSelf());
    // The expected colours are read from the widget's own materials, so the test does not depend
    // on their default values.
    EXPECT_EQ(look->text->color, look->selectedTextMat.color);
    toggle->setIsOn(false);
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_EQ(look->text->color, look->normalTextMat.color);
}

TEST_F(SelectionWidgetsTest, ASelectListenerTellsTheBusAndTheLogOfItsSelection) {
    // An event system left by the fixture or an earlier test is reused; one is created only when
    // there is none.
    if (!engine::ui::EventSystem::current())
        GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    auto* events = engine::ui::EventSystem::current();
    GameObject* button = GameObject::create("Play");
    button->addComponent<engine::ui::Button>();
    button->addComponent<ui::OnSelectListener>();
    // Entries from an earlier run would otherwise precede the two expected ones.
    selections.clear();
    core::GameMode_EventManager::AddListener<house::GameObjectSelectedEvent>(onSelected);
    core::GameMode_EventManager::AddListener<house::GameObjectDeselected>(onDeselected);
    engine::LogCapture log;
    events->setSelectedGameObject(button);
    // Selecting nothing is what deselects the button, which gives the "-Play" entry.
    events->setSelectedGameObject(nullptr);
    // Each removal names the same function and event type as its AddListener call, so that no
    // later selection reaches these functions.
    core::GameMode_EventManager::RemoveListener<house::GameObjectSelectedEvent>(onSelected);
    core::GameMode_EventManager::RemoveListener<house::GameObjectDeselected>(onDeselected);
    EXPECT_EQ(selections, (std::vector<std::string>{"+Play", "-Play"}));
    EXPECT_TRUE(log.contains("Play Selected"));
    EXPECT_TRUE(log.contains("Play Deselected"));
}

}  // namespace
