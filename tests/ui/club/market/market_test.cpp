// The transfer market's players tab: the first opening's filters, every filter's rule, filters
// kept over reopening, recycled rows, the first-row focus, a discovered progression, the row's
// texts and click, and the tabs.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../framework/widgets/card_controls.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycled_list.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "market_fixture.h"
#include "support/ui_input.h"
#include "ui/club/market/market_staff_panel.h"
#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/framework/widgets/filter_box.h"

namespace {

using Filters = ui::UICEOMarket_Players::Filters;
using ui::UICEOMarket_Players;

// Builds small leagues of gamers, opens the transfer market over them and checks what its tabs
// list, show and focus. MarketListTest holds a few gamers who differ by trait, and MarketRowsTest
// holds forty, more than the rows made for them. A test reaches the panel through players(),
// changes the shared filters() or works a control, and usually calls settle() before it reads the
// result. listed() gives the gamers that pass the filters and rowGamers() those that have a row,
// so comparing the two tells filtering from row recycling.
class MarketListTest : public MarketTest {
  protected:
    // The market stays closed here, so that a test can still change the data the rows are filled
    // from before it calls open().
    void SetUp() override {
        MarketTest::SetUp();
        openWorld();
        // With tier bounds 60 and 75, level 65 is tier 1 and all the other levels here are tier 0.
        // Position one at tier 0 therefore leaves 101 (55), 100 (50) and 104 (40).
        add({100, kFree, 1, 50});
        add({101, kRival, 1, 55, true});
        add({102, kFree, 2, 50});
        add({103, kFree, 1, 65});
        add({104, kRival, 1, 40, false, 3});
        // A natural position no filter entry stands for.
        add({105, kFree, 7, 58});
        // At 58, gamers 105 and 106 would head the list if a position filter let them in, so a
        // leak shows at once, even with every position selected.
        add({106, kFree, 0, 58});
    }
    // Sets the filters and fills the list again.
    void filterBy(const Filters& state) {
        // The filters are static state, not part of one panel, and assigning them replaces the
        // whole set. Nothing is listed anew until Updatefilters() runs.
        UICEOMarket_Players::filters() = state;
        players().Updatefilters();
        settle();
    }
};

TEST_F(MarketListTest, TheFirstOpeningListsPositionOneOfTierZeroBestFirstAndNeverTheClubs) {
    open();
    // Gamer 5 of the club plays position 1 at tier 0 too.
    EXPECT_EQ(listed(), (std::vector<int>{101, 100, 104}));
    const Filters& state = UICEOMarket_Players::filters();
    EXPECT_EQ(state.selectedPositions, (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(state.selectedAverages, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(state.selectedLocation, -1);
    // The filter boxes show the filters in force.
    ASSERT_NE(players().positionFilter, nullptr);
    EXPECT_TRUE(players().positionFilter->filters.at(0)->isOn());
    EXPECT_FALSE(players().positionFilter->filters.at(1)->isOn());
    // The picker stands on "0" while the filter holds -1; both mean every country.
    EXPECT_EQ(players().countryFilter->itemActive->itemValue, "0");
}

TEST_F(MarketListTest, EachFilterNarrowsTheList) {
    open();
    struct Case {
        const char* name;
        Filters state;
        std::vector<int> listed;
    };
    // Each case changes one field of a default Filters. The others keep position one and tier 0,
    // which is why "position 2" gives 102 alone and "tier 1" gives 103 alone.
    auto with = [](auto change) {
        Filters state;
        change(state);
        return state;
    };
    const std::vector<Case> cases = {
        {"free agents only",
         with([](Filters& f) {
             // Entry 0 stands for gamers under contract and entry 1 for free agents.
             f.selectedContracts = {false, true};
         }),
         {100}},
        {"contracted only",
         with([](Filters& f) {
             f.selectedContracts = {true, false};
         }),
         {101, 104}},
        {"no contract state",
         with([](Filters& f) {
             // With both entries off nobody passes; an empty choice does not mean "no filter".
             f.selectedContracts = {false, false};
         }),
         {}},
        {"discovered only",
         with([](Filters& f) {
             // Entry 0 is undiscovered and entry 1 discovered; 101 is the one gamer added with a
             // known progression.
             f.selectedProgressions = {false, true};
         }),
         {101}},
        {"undiscovered only",
         with([](Filters& f) {
             f.selectedProgressions = {true, false};
         }),
         {100, 104}},
        {"country 3", with([](Filters& f) { f.selectedLocation = 3; }), {104}},
        {"country 0 lists all", with([](Filters& f) { f.selectedLocation = 0; }), {101, 100, 104}},
        {"tier 1",
         with([](Filters& f) {
             f.selectedAverages = {false, true, false};
         }),
         {103}},
        {"position 2",
         with([](Filters& f) {
             f.selectedPositions = {false, true, false, false, false};
         }),
         {102}},
        {"every position",
         with([](Filters& f) {
             // Gamers 100 and 102 tie at level 50 and are expected in the order they were added,
             // so this case also pins the order among equals.
             f.selectedPositions = {true, true, true, true, true};
         }),
         {101, 100, 102, 104}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        filterBy(c.state);
        EXPECT_EQ(listed(), c.listed);
        // The rows must agree with the list too: after the empty case, for instance, no row may go
        // on showing a gamer of the case before.
        EXPECT_EQ(rowGamers(), c.listed);
    }
}

TEST_F(MarketListTest, ACountryChoiceThatIsNoNumberListsEveryCountry) {
    open();
    // "3" comes first, so that "0" has to widen a list already narrowed to 104. "3x" must be
    // refused as a whole, since reading just its leading digit would give 104 again.
    for (const char* value : {"3", "0", "-1", "abc", "3x"}) {
        SCOPED_TRACE(value);
        players().OnLocationsChanged(value);
        settle();
        const std::vector<int> all{101, 100, 104}, italian{104};
        EXPECT_EQ(listed(), std::string(value) == "3" ? italian : all);
    }
}

TEST_F(MarketListTest, AFilterSetInOneOpeningHoldsAtTheNext) {
    open();
    ui::UICEOCommonFilterBox& contracts = *players().contractFilter;
    // The toggle is switched as a player would do it, with no call to Updatefilters(): its own
    // notification has to start the new filling.
    contracts.filters.at(0)->setIsOn(false);  // no gamer under contract
    settle();
    EXPECT_EQ(listed(), (std::vector<int>{100}));
    market->CloseScreen();
    engine::Runtime::get().runFrames(3);

    // open() sets `market` again, so the checks below reach the boxes through players() and not
    // through the `contracts` reference taken before closing.
    open();
    EXPECT_EQ(listed(), (std::vector<int>{100}));
    EXPECT_FALSE(players().contractFilter->filters.at(0)->isOn());
    EXPECT_TRUE(players().contractFilter->filters.at(1)->isOn());
}

TEST_F(MarketListTest, AFreeAgentsRowShowsTheFreeTextAndNoContract) {
    open();
    ui::UICEOMarket_PlayersBox& free = *players().shownRows().at(1);
    ASSERT_EQ(free.gamerId(), 100);
    EXPECT_EQ(free.teamName->text(), "Free agent");
    // The fixture gives even a free agent a contract record with salary 1000, clausule 8000 and 2
    // years. The dashes must therefore come from his team being 0, not from missing values.
    EXPECT_EQ(free.salaryText->text(), "-");
    EXPECT_EQ(free.clausuleText->text(), "-");
    EXPECT_EQ(free.contractYearsText->text(), "-");
    EXPECT_FALSE(free.teamLogoImage->enabled());
    EXPECT_FALSE(free.relationshipImage->enabled());
    ui::UICEOMarket_PlayersBox& signed_ = *players().shownRows().at(0);
    EXPECT_EQ(signed_.teamName->text(), "Rivals");
    EXPECT_EQ(signed_.contractYearsText->text(), "2");
    EXPECT_EQ(signed_.ratingText->text(), "55");
}

TEST_F(MarketListTest, TypedNamesShowAsTheyAreWrittenNotAsMarkUp) {
    // The stored records are changed before open(), so the first filling already meets the tags.
    DB::DAO::Character_Bio->getByid(101)->Nick = DB::DbString("<color=red>Vex</color>");
    DB::DAO::kyn_team_data->getByid(kRival)->name = DB::DbString("<b>Rivals</b>");
    open();
    ui::UICEOMarket_PlayersBox& row = *players().shownRows().at(0);
    ASSERT_EQ(row.gamerId(), 101);
    const std::string typed = DB::CGamer_Data_CeoDAO::GetNameLong(*row.gamerData);
    // Makes sure the long name really contains the tag; without it, the escaped and the raw text
    // could be equal and the next check would prove nothing.
    ASSERT_NE(typed.find("<color=red>"), std::string::npos);
    EXPECT_EQ(row.nameText->text(), engine::ui::escapeRichText(typed));
    EXPECT_EQ(row.teamName->text(), engine::ui::escapeRichText("<b>Rivals</b>"));
}

TEST_F(MarketListTest, ADiscoveryWhileOnlyUndiscoveredAreShownHidesTheRowAtOnce) {
    open();
    filterBy(Filters{.selectedProgressions = {true, false}});
    ASSERT_EQ(listed(), (std::vector<int>{100, 104}));
    // The record changes before the event goes out, so listeners that look the gamer up already
    // find him discovered.
    DB::DAO::Gamer_Data_Ceo->getByid(100)->progression_known = true;
    core::GameMode_EventManager::TriggerEvent(club::CEOProgressionDiscoveredEvent(100));
    // There is no settle() or frame in between: the row has to be gone by the time TriggerEvent()
    // returns.
    EXPECT_EQ(listed(), (std::vector<int>{104}));
    EXPECT_EQ(rowGamers(), (std::vector<int>{104}));
}

TEST_F(MarketListTest, ClickingARowStacksThatGamersCard) {
    open();
    ui::UICEOMarket_PlayersBox& row = *players().shownRows().at(0);
    row.playerbutton->onClick.invoke();
    bool stacked = false;
    for (const auto& copy : gui->StackableOpenGUIs())
        stacked |= copy && copy->screen && copy->screen->guiType == ui::GUIType::CEO_PLAYER_INFO;
    EXPECT_TRUE(stacked);
}

TEST_F(MarketListTest, TabsSwitchPanelsAndThePlayersTabFillsAgain) {
    open();
    market->staffButton->setIsOn(true);
    EXPECT_TRUE(market->staffPanel->gameObject().activeSelf());
    EXPECT_FALSE(players().gameObject().activeSelf());
    // Turning a tab off does nothing.
    market->staffButton->setIsOnWithoutNotify(false);
    // Passes the value a tab sends when it goes off. The staff panel must stay, because a panel
    // gives way only when another tab goes on.
    market->ShowStaff(false);
    EXPECT_TRUE(market->staffPanel->gameObject().activeSelf());
    const int runs = players().finishedRuns();
    market->playersButton->setIsOn(true);
    settle();
    EXPECT_TRUE(players().gameObject().activeSelf());
    EXPECT_FALSE(market->staffPanel->gameObject().activeSelf());
    // Exactly one more run: coming back to the tab fills the list once, not twice.
    EXPECT_EQ(players().finishedRuns(), runs + 1);
    EXPECT_EQ(listed(), (std::vector<int>{101, 100, 104}));
}

TEST_F(MarketListTest, AStaffFilterOnlyLogsItsValue) {
    open();
    auto* staff = dynamic_cast<ui::UICEOMarket_Staff*>(market->staffPanel.get());
    ASSERT_NE(staff, nullptr);
    staff->Init();
    // The capture starts after Init(), so the text found below comes from the click and not from
    // the set-up.
    engine::LogCapture log;
    ui::UICEODropdown& roles = *staff->positionFilter;
    ASSERT_GE(roles.allItems.size(), 2u);
    roles.allItems[1]->OnClicked();
    EXPECT_TRUE(log.contains("OnPositionsChanged -> Shrink"));
    EXPECT_TRUE(staff->listParent->transform().children().empty());
}

class MarketRowsTest : public MarketTest {
  protected:
    void SetUp() override {
        MarketTest::SetUp();
        openWorld();
        // Levels fall from 55 for gamer 200 to 16 for gamer 239. All are tier 0 and no two are
        // equal, so best first is also id order and the default filters let all forty through.
        addMany(200, 40);
        for (int id : {205, 210, 215})
            DB::DAO::Gamer_Data_Ceo->getByid(id)->progression_known = true;
    }
};

TEST_F(MarketRowsTest, OnlyRowsNearTheViewAreMadeAndEveryFilterReusesThem) {
    open();
    ASSERT_EQ(listed().size(), 40u);
    const size_t made = rowsMade();
    EXPECT_GT(made, 10u);
    EXPECT_LT(made, 40u);
    // The rows show the head of the list, in order.
    const std::vector<int> all = listed();
    EXPECT_EQ(rowGamers(), std::vector<int>(all.begin(), all.begin() + static_cast<long>(made)));

    UICEOMarket_Players::filters().selectedProgressions = {false, true};
    players().Updatefilters();
    settle();
    EXPECT_EQ(listed(), (std::vector<int>{205, 210, 215}));
    EXPECT_EQ(rowGamers(), (std::vector<int>{205, 210, 215}));
    // Rows left without a gamer are hidden and kept, so narrowing to three and widening to forty
    // again must both leave this count unchanged.
    EXPECT_EQ(rowsMade(), made);

    UICEOMarket_Players::filters().selectedProgressions = {true, true};
    players().Updatefilters();
    settle();
    EXPECT_EQ(listed(), all);
    EXPECT_EQ(rowsMade(), made);
    // The rows and the two spacers that stand for the gamers not made.
    EXPECT_EQ(players().listParent->transform().children().size(), made + 2);
}

TEST_F(MarketRowsTest, TheWholeListIsThereAtOnceAndTheRowsFollowTheView) {
    // open() is not used here because it settles first, which would hide whether the list is
    // complete before any frame has run.
    gui->ShowGUI(ui::GUIType::CEO_MARKET);
    market = dynamic_cast<ui::UICEOMarket*>(gui->GetGUI(ui::GUIType::CEO_MARKET)->screen.get());
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(listed().size(), 40u);
    ASSERT_FALSE(rowGamers().empty());
    EXPECT_EQ(rowGamers().front(), 200);
    settle();
    engine::ui::ScrollRect& view = *players().scroll;
    const std::vector<int> all = listed();
    auto layOut = [] {
        engine::Runtime::get().frame();
        engine::ui::layoutCanvases(1280, 720);
    };
    layOut();
    // The content is as tall as the whole list: the view scrolls through all of it.
    const float pitch = players().rows->pitch();
    const float viewHeight = engine::ui::worldRectOf(view.gameObject()).height;
    // overflow() is the part of the content beyond the view, so adding the view's height gives the
    // full content height, which must count all forty gamers although fewer rows exist.
    EXPECT_NEAR(view.overflow().y + viewHeight, 40 * pitch - 4, 1.0f);

    // Wherever the view stands, the rows show the gamers there, in order, one after another.
    for (float at : {0.5f, 0.f, 1.f}) {
        // Position 1 is the top and 0 the end, so the view goes to the middle, to the end and back
        // to the top.
        SCOPED_TRACE(at);
        view.setVerticalNormalizedPosition(at);
        layOut();
        const std::vector<int> shown = rowGamers();
        ASSERT_FALSE(shown.empty());
        auto from = std::find(all.begin(), all.end(), shown.front());
        ASSERT_NE(from, all.end());
        // Checked before the range below is built, which would otherwise run past the end of
        // `all`.
        ASSERT_LE(shown.size(), static_cast<size_t>(all.end() - from));
        EXPECT_EQ(shown, std::vector<int>(from, from + static_cast<long>(shown.size())));
        // The rows cover the whole view.
        const engine::ui::Rect port = engine::ui::worldRectOf(view.gameObject());
        const auto boxes = players().shownRows();
        const engine::ui::Rect top = engine::ui::worldRectOf(boxes.front()->gameObject());
        const engine::ui::Rect bottom = engine::ui::worldRectOf(boxes.back()->gameObject());
        EXPECT_LE(top.y, port.y + 0.5f);
        EXPECT_GE(bottom.y + bottom.height, port.y + port.height - 0.5f);
        // Each row stands where its gamer's place in the whole list puts it.
        const engine::ui::Rect content = engine::ui::worldRectOf(*players().listParent);
        // A row for the gamer at index 12, say, must start 12 pitches below the top of the
        // content, whichever recycled row it is.
        EXPECT_NEAR(top.y - content.y, static_cast<float>(from - all.begin()) * pitch, 0.5f);
    }
    // The scrollbar and the mouse wheel both reach the last gamer, whose row lies in view.
    const struct {
        const char* name;
        std::function<void()> toTheEnd;
    } ways[] = {
        {"scrollbar",
         [&] { view.verticalScrollbar->getComponent<engine::ui::Slider>()->setValue(1); }},
        {"wheel",
         [&] {
             engine::ui::PointerEventData wheel;
             // Far more steps than forty rows should need, so the view must also stop at the end
             // and not scroll beyond it.
             for (int step = 0; step < 200; ++step)
                 view.onScroll(wheel, {0, -1});
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Back to the top, or the second way would start at the end the first one reached.
        view.setVerticalNormalizedPosition(1);
        layOut();
        way.toTheEnd();
        layOut();
        EXPECT_LT(view.verticalNormalizedPosition(), 0.001f);
        ASSERT_FALSE(rowGamers().empty());
        ASSERT_EQ(rowGamers().back(), all.back());
        const engine::ui::Rect port = engine::ui::worldRectOf(view.gameObject());
        const engine::ui::Rect last =
            engine::ui::worldRectOf(players().shownRows().back()->gameObject());
        EXPECT_LE(last.y + last.height, port.y + port.height + 0.5f);
        EXPECT_GE(last.y, port.y - 0.5f);
    }
}

TEST_F(MarketRowsTest, WithoutAGamepadNoRowTakesTheFocusButItIsClearedOncePerRun) {
    ui_input::useKeyboard();
    open();
    // The focus step counts once per run even though it selects no row without a gamepad.
    EXPECT_EQ(players().focusSteps(), 1);
    EXPECT_EQ(ui_input::selectedObject(), nullptr);
    players().Updatefilters();
    settle();
    EXPECT_EQ(players().focusSteps(), 2);
    // Tab reaches the rows and Return opens the card.
    ASSERT_TRUE(ui_input::tabTo(players().shownRows().at(0)->gameObject()));
}

TEST_F(MarketRowsTest, UnderAGamepadTheFirstRowTakesTheFocus) {
    ui_input::useKeyboard();
    cards::useGamepad(true);
    open();
    engine::Runtime::get().runFrames(3);
    EXPECT_EQ(ui_input::selectedObject(), &players().shownRows().at(0)->gameObject())
        << ui_input::focused();
    EXPECT_FALSE(market->CountryDropBox->activeSelf());
    // With the list's pad on (the market's focus back on it), the pad walks the whole list,
    // past the rows first made.
    players().ReturnFocusToFirstPlayer();
    engine::Runtime::get().runFrames(3);
    const std::vector<int> all = listed();
    // Guards the walk's purpose: if every gamer had a row from the start, it would never have to
    // go past the rows first made.
    ASSERT_LT(rowsMade(), all.size());
    for (size_t i = 1; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        // The step before may have scrolled the list and refilled rows, so their places are laid
        // out anew before the next press.
        engine::ui::layoutCanvases(1280, 720);
        ui_input::pressPad(engine::PadButton::DPadDown);
        engine::GameObject* focus = ui_input::selectedObject();
        auto* row = focus ? focus->getComponent<ui::UICEOMarket_PlayersBox>() : nullptr;
        ASSERT_NE(row, nullptr) << ui_input::focused();
        ASSERT_EQ(row->gamerId(), all[i]);
    }
}

}  // namespace
