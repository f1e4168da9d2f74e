/*
 * Expands widget layouts under a bare parent object, without opening a screen, and checks what the
 * expansion has wired up. A table of layouts is run through a bind check, and the closer tests
 * take the component from the expanded root and look at its lists or drive it through its own
 * calls.
 */
#include <cmath>
#include <functional>
#include <utility>

#include "../framework/screen_fixture.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/layouts/league/league_layouts.h"
#include "ui/toolkit/bind_check.h"
#include "ui/toolkit/layout_interpreter.h"

using engine::GameObject;

class WidgetLayoutsTest : public ScreenTest {};

TEST_F(WidgetLayoutsTest, EveryWidgetLayoutLandsItsBinds) {
    const std::pair<const char*, std::function<toolkit::Node()>> cases[] = {
        {"tooltip", [] { return layout::tooltipLayout(); }},
        {"club dropdown", [] { return layout::clubDropdownLayout(); }},
        {"results panel", [] { return layout::resultsPanelLayout(); }},
        {"playoff", [] { return layout::playoffLayout(); }},
    };
    for (const auto& [what, tree] : cases) {
        SCOPED_TRACE(what);
        // The check is made before the expansion and is not passed to it, so it can report only on
        // binds made while it exists.
        toolkit::BindCheck check;
        toolkit::expand(tree(), *GameObject::create("Parent"));
        // A tree without binds would also give an empty unlanded list, so the count is checked
        // first.
        EXPECT_NE(check.size(), 0u);
        EXPECT_EQ(check.unlanded(), std::vector<std::string>{});
    }
}

TEST_F(WidgetLayoutsTest, ListFieldsHoldTheirPartsInTreeOrder) {
    GameObject& root = toolkit::expand(layout::playoffLayout(), *GameObject::create("Parent"));
    auto* playoff = root.getComponent<ui::UICEOCommonPlayoff>();
    ASSERT_NE(playoff, nullptr);
    struct Case {
        ui::UICEOCommonPlayoffPanel* panel;
        size_t matches, places;
    };
    // A knockout has one match fewer than places: 32 places give 16 + 8 + 4 + 2 + 1 = 31.
    for (const Case& c :
         {Case{playoff->playoff32.get(), 31, 32}, Case{playoff->playoff16.get(), 15, 16},
          Case{playoff->playoff8.get(), 7, 8}}) {
        SCOPED_TRACE(c.places);
        // This one is an ASSERT because front() and back() below need a list that is not empty.
        ASSERT_EQ(c.panel->bracketBox.size(), c.matches);
        EXPECT_EQ(c.panel->listTeamNameText.size(), c.places);
        // The first round's matches first, the final last.
        EXPECT_EQ(c.panel->bracketBox.front()->transform().parent()->gameObject().name(),
                  "Round 1");
        // The final's round number is the base-2 logarithm of the places: 32 gives Round 5, 16
        // gives Round 4 and 8 gives Round 3.
        EXPECT_EQ(c.panel->bracketBox.back()->transform().parent()->gameObject().name(),
                  "Round " + std::to_string(static_cast<int>(std::log2(c.places))));
    }
}

TEST_F(WidgetLayoutsTest, TheClubDropdownCopiesItsItemForEachOption) {
    GameObject& root = toolkit::expand(layout::clubDropdownLayout(), *GameObject::create("Parent"));
    auto* dropdown = root.getComponent<ui::UICEODropdown>();
    ASSERT_NE(dropdown, nullptr);
    // The first string is the value that setSelectedValue looks for, the last one the text shown:
    // "2" selects "Two".
    dropdown->Init({{"1", nullptr, "One"}, {"2", nullptr, "Two"}, {"3", nullptr, "Three"}});
    ASSERT_EQ(dropdown->allItems.size(), 3u);
    EXPECT_EQ(dropdown->allItems[2]->itemNameText->text(), "Three");
    dropdown->setSelectedValue("2");
    EXPECT_EQ(dropdown->selectedText->text(), "Two");
}
