/*
 * Builds small club widgets from their layouts on a bare canvas and checks what they show and
 * report. The first fixture sets up that canvas on top of the pad fixture, and its tests drive one
 * widget each through Init, a press or a few frames, then read its public parts. The second
 * fixture puts three widgets in one column and records their presses in a shared list, so that
 * keyboard and pad can be compared by the order in which controls answer. Frames are run by hand,
 * so the number passed to frames() is part of what a test asserts.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../../support/ui_input.h"
#include "../../console/pad_fixture.h"
#include "characters/photocall.h"
#include "data/league/news.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/standalone_input_module.h"
#include "input/input_configuration.h"
#include "ui/framework/interface_colors.h"
#include "ui/framework/selection_widgets.h"
#include "ui/layouts/framework/small_widget_layouts.h"
#include "ui/layouts/framework/tactic_box_layouts.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using engine::GameObject;
using engine::KeyCode;

// Expected colours are looked up by key in the interface colour asset, so a test states which role
// a colour plays and stays valid when the palette's values change.
engine::Color colorOf(const char* key) {
    return ui::ColorHolderAsset::interfaceColors()->GetColor(key);
}

class SmallClubWidgetsTest : public PadTest {
  protected:
    void SetUp() override {
        PadTest::SetUp();
        // A failed ASSERT in the base set-up returns from that function alone. Without this check
        // the canvas would be built on a fixture that is not ready.
        if (HasFatalFailure()) return;
        canvas = GameObject::create("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        engine::ui::rectTransformOf(*canvas).stretch();
    }
    GameObject* canvas = nullptr;
};

// Init gets the value 50 and a change. The base slider takes the lower of the two ends and the
// second slider the higher: a change of -10 gives 40 and 50, a change of +10 gives 50 and 60. A
// change of 0 counts as negative for the colour, and forceRed turns a gain red without moving
// either slider.
TEST_F(SmallClubWidgetsTest, AStatsBarShowsTheChangeBeyondTheBaseInTheColourOfItsSign) {
    struct Case {
        float change;
        bool forceRed;
        float base, second;
        const char* color;
    };
    for (const Case& c :
         {Case{-10, false, 40, 50, "negative_bar"}, Case{10, false, 50, 60, "positive_bar"},
          Case{0, false, 50, 50, "negative_bar"}, Case{10, true, 50, 60, "negative_bar"}}) {
        SCOPED_TRACE(c.change);
        // A new bar for each case, so no colour or value is carried over from the case before.
        ui::UICEOCommonStatsBar& bar = layout::buildStatsBar(*canvas);
        bar.Init(50, c.change, c.forceRed);
        EXPECT_EQ(bar.baseSlider->value(), c.base);
        EXPECT_EQ(bar.prevSlider->value(), c.second);
        EXPECT_EQ(bar.prevImage->color, colorOf(c.color));
        // The colour is the second bar's fill.
        EXPECT_EQ(&bar.prevImage->gameObject(), &bar.prevSlider->fillRect->gameObject());
    }
}

TEST_F(SmallClubWidgetsTest, AFilterBoxReportsAllItsTogglesAndLetsGoOfThemWhenDestroyed) {
    ui::UICEOCommonFilterBox& box = layout::buildFilterBox(
        *canvas, {"_ui_filter_box_all", "_ui_filter_box_top_tier", "_ui_filter_box_free"});
    ASSERT_EQ(box.filters.size(), 3u);
    std::vector<std::vector<bool>> reports;
    // Init puts the toggles into the given states without calling the handler; a report at this
    // point would look like a choice of the user.
    box.Init({true, false, true}, [&reports](const std::vector<bool>& v) { reports.push_back(v); });
    EXPECT_TRUE(reports.empty());
    // One toggle changes, yet the report holds the state of all three: {true, false, true} becomes
    // {true, true, true}.
    box.filters[1]->setIsOn(true);
    EXPECT_EQ(reports, (std::vector<std::vector<bool>>{{true, true, true}}));

    // The box goes, its toggles stay: they hold no handler of it any more.
    engine::ui::Toggle* first = box.filters[0].get();
    // The count is compared with its earlier value and not with zero, since a toggle may have
    // listeners other than the box.
    size_t before = first->onValueChanged.listenerCount();
    engine::destroy(&box);
    // A frame passes before the toggle is read, so the result does not depend on whether destroy
    // acts at once or at the end of the frame.
    engine::Runtime::get().frame();
    EXPECT_EQ(first->onValueChanged.listenerCount(), before - 1);
    first->setIsOn(false);
    // Still the one report from before the box was destroyed. A handler left behind would have
    // added a second.
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SmallClubWidgetsTest, TypingRestartsFromEmptyAtEveryEnablingAndKeepsWhatItTypedWhenStopped) {
    GameObject& typing =
        toolkit::expand(layout::autoTypeTextLayout("_ui_popup_info_close"), *canvas);
    auto* text = typing.getComponent<ui::UICEOCommonAutoTypeText>();
    text->letterPause = 0;  // one letter a frame
    // Off and on again starts the typing anew with the pause set above. The first letter is there
    // as soon as setActive returns, before a frame has run.
    typing.setActive(false);
    typing.setActive(true);
    EXPECT_EQ(text->text->text(), "C");
    // Two frames add two letters to the "C" already there.
    frames(2);
    EXPECT_EQ(text->text->text(), "Clo");
    typing.setActive(false);
    // Frames that pass while the object is inactive neither type on nor clear the text.
    frames(3);
    EXPECT_EQ(text->text->text(), "Clo");
    typing.setActive(true);
    EXPECT_EQ(text->text->text(), "C");
    // More frames than the four letters still to come, which shows that typing stops at the end of
    // the text.
    frames(10);
    EXPECT_EQ(text->text->text(), "Close");
}

TEST_F(SmallClubWidgetsTest, APopupHoldsThePadFocusUntilItsCloseButtonHidesIt) {
    ui::UICEOCommonPopupInfo& popup = layout::buildPopupInfo(*canvas);
    popup.Init(nullptr, "House task", "What the task does");
    EXPECT_TRUE(console->IsCurrentConsoleUI(&popup.gameObject()));
    EXPECT_EQ(popup.nameText->text(), "House task");
    // A second Init on the same popup must not add a second close handler, hence the listener
    // count of one below.
    popup.Init(nullptr, "House task", "Again");
    EXPECT_EQ(popup.closeButton->onClick.listenerCount(), 1u);
    popup.closeButton->press();
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_FALSE(console->IsCurrentConsoleUI(&popup.gameObject()));
}

TEST_F(SmallClubWidgetsTest, GamerNewsShowTheGamersPortraitAndOtherNewsTheirIcon) {
    auto portrait = std::make_shared<engine::ui::Sprite>();
    portrait->name = "portrait of 42";
    // Instance() is read after Assure(), and the cache is filled before the news box is built. The
    // box then finds the portrait under gamer id 42, and the test can compare the very same
    // sprite.
    characters::Photocall::Assure();
    ASSERT_NE(characters::Photocall::Instance(), nullptr);
    characters::Photocall::Instance()->photoIdleCache[42] = portrait;

    auto news = std::make_shared<DB::Ckyn_news_data>();
    news->news_type = DB::DbString("PLAYER");
    news->id_gamer = 42;
    news->title_localized = DB::DbString("<b>Club</b> signs");
    ui::UICEOCommonNewsBox& box = layout::buildNewsBox(*canvas);
    box.Init(news, engine::Color{0.5f, 0, 0, 1});
    EXPECT_EQ(box.newsImage->sprite, portrait);
    EXPECT_TRUE(box.isActive);
    EXPECT_EQ(box.gameObject().getComponent<engine::ui::Image>()->color,
              (engine::Color{0.5f, 0, 0, 1}));
    // The title comes from data, so its angle brackets must not reach the text unchanged, where
    // they would be read as formatting.
    EXPECT_NE(box.titleText->text(), "<b>Club</b> signs");  // typed names are not tags

    // The same record is reused and still has gamer id 42, so it is the news type that decides
    // between portrait and icon.
    news->news_type = DB::DbString("TEAM");
    news->url_icon = DB::DbString("NewsIcons/news_team");
    box.Init(news, engine::Color::white());
    EXPECT_EQ(box.newsImage->sprite->name, "NewsIcons/news_team");

    // isActive was set by Init and has to drop when the object is switched off from outside.
    box.gameObject().setActive(false);
    EXPECT_FALSE(box.isActive);
}

// Every button and toggle of the widgets is reached and pressed by the keyboard alone, and by
// the pad once gamepad control is on.
class WidgetReachTest : public SmallClubWidgetsTest {
  protected:
    void SetUp() override {
        SmallClubWidgetsTest::SetUp();
        if (HasFatalFailure()) return;
        events = ui_input::useKeyboard();
        ASSERT_NE(events, nullptr);

        // The widgets are added to the column from top to bottom in the order tactic box, filter
        // box, popup. The Tab test expects its focus to follow that order.
        GameObject& column = toolkit::expand(
            toolkit::Column("Widgets", {}).spacing(16).anchor(toolkit::Edge::TopLeft), *canvas);
        tactic = &layout::buildTacticBox(column);
        filter = &layout::buildFilterBox(column, {"_ui_filter_box_all", "_ui_filter_box_free"});
        popup = &layout::buildPopupInfo(column);
        tactic->InitAsPreview(nullptr, nullptr);
        // The listeners here write to one list, so both the number of presses and their order can
        // be compared. The filter box has one handler for its two toggles, and each toggle pressed
        // therefore adds another "Filter".
        tactic->tacticButton->onClick.addListener([this] { pressed.push_back("Tactic Button"); });
        filter->Init({false, false},
                     [this](const std::vector<bool>&) { pressed.push_back("Filter"); });
        popup->closeButton->onClick.addListener([this] { pressed.push_back("Close"); });
        frames(2);
    }

    engine::ui::EventSystem* events = nullptr;
    ui::UICEOCommonTacticBox* tactic = nullptr;
    ui::UICEOCommonFilterBox* filter = nullptr;
    ui::UICEOCommonPopupInfo* popup = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(WidgetReachTest, TabReachesEveryControlAndReturnPressesIt) {
    std::vector<std::string> walked;
    // Four steps: the tactic button, two filter toggles and the close button. The focus is read
    // before Return, because a press may change what is focused.
    for (int i = 0; i < 4; ++i) {
        ui_input::press(KeyCode::Tab);
        walked.push_back(ui_input::focused());
        ui_input::press(KeyCode::Return);
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"Tactic Button", "_ui_filter_box_all",
                                                "_ui_filter_box_free", "Close"}));
    EXPECT_EQ(pressed, (std::vector<std::string>{"Tactic Button", "Filter", "Filter", "Close"}));
}

// The hosting screen's pads put the focus on a control; the pad's accept presses it.
TEST_F(WidgetReachTest, WithGamepadControlThePadsAcceptPressesTheFocusedControl) {
    gamepad(true);
    std::vector<GameObject*> controls = {&tactic->tacticButton->gameObject(),
                                         &filter->filters[1]->gameObject(),
                                         &popup->closeButton->gameObject()};
    for (GameObject* control : controls) {
        manager->SetFocus(control);
        // The frame lets the focus set on the manager arrive before it is read and before the pad
        // button is sent.
        frames(1);
        EXPECT_EQ(ui_input::focused(), control->name());
        ui_input::pressPad(engine::PadButton::A);
    }
    EXPECT_EQ(pressed, (std::vector<std::string>{"Tactic Button", "Filter", "Close"}));
    // This toggle started off, so being on after one accept, with one "Filter" in the list, shows
    // that the press was handled once and not twice.
    EXPECT_TRUE(filter->filters[1]->isOn());
}

}  // namespace
