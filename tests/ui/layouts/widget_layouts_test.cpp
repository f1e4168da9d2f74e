#include <cmath>
#include <functional>

#include "../framework/screen_fixture.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/layouts/league/league_layouts.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using engine::GameObject;

// Every component of that type in the tree, with each declared field left empty.
template <class Component>
std::vector<std::string> unboundIn(GameObject& root) {
    std::vector<std::string> out;
    for (Component* c : root.getComponentsInChildren<Component>(true))
        for (const std::string& field : toolkit::unboundFields(*c, Component::referenceFields()))
            out.push_back(c->gameObject().name() + ": " + field);
    return out;
}

}  // namespace

class WidgetLayoutsTest : public ScreenTest {};

TEST_F(WidgetLayoutsTest, EveryWidgetLayoutFillsTheFieldsOfItsComponents) {
    struct Case {
        const char* what;
        std::function<toolkit::Node()> tree;
        std::function<std::vector<std::string>(GameObject&)> unbound;
    };
    const Case cases[] = {
        {"tooltip", [] { return layout::tooltipLayout(); }, unboundIn<ui::UITooltip>},
        {"club dropdown", [] { return layout::clubDropdownLayout(); },
         [](GameObject& root) {
             auto out = unboundIn<ui::UICEODropdown>(root);
             for (auto& f : unboundIn<ui::UICEODropdownItem>(root))
                 out.push_back(f);
             return out;
         }},
        {"results panel", [] { return layout::resultsPanelLayout(); },
         [](GameObject& root) {
             auto out = unboundIn<ui::UICEOCommonResultsPanel>(root);
             for (auto& f : unboundIn<ui::UICEOCommonResultsBox>(root))
                 out.push_back(f);
             return out;
         }},
        {"playoff", [] { return layout::playoffLayout(); },
         [](GameObject& root) {
             auto out = unboundIn<ui::UICEOCommonPlayoff>(root);
             for (auto& f : unboundIn<ui::UICEOCommonPlayoffPanel>(root))
                 out.push_back(f);
             for (auto& f : unboundIn<ui::UICEOCommonBracket>(root))
                 out.push_back(f);
             return out;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& root = toolkit::expand(c.tree(), *GameObject::create("Parent"));
        EXPECT_EQ(c.unbound(root), std::vector<std::string>{});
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
    for (const Case& c :
         {Case{playoff->playoff32.get(), 31, 32}, Case{playoff->playoff16.get(), 15, 16},
          Case{playoff->playoff8.get(), 7, 8}}) {
        SCOPED_TRACE(c.places);
        ASSERT_EQ(c.panel->bracketBox.size(), c.matches);
        EXPECT_EQ(c.panel->listTeamNameText.size(), c.places);
        // The first round's matches first, the final last.
        EXPECT_EQ(c.panel->bracketBox.front()->transform().parent()->gameObject().name(),
                  "Round 1");
        EXPECT_EQ(c.panel->bracketBox.back()->transform().parent()->gameObject().name(),
                  "Round " + std::to_string(static_cast<int>(std::log2(c.places))));
    }
}

TEST_F(WidgetLayoutsTest, TheClubDropdownCopiesItsItemForEachOption) {
    GameObject& root = toolkit::expand(layout::clubDropdownLayout(), *GameObject::create("Parent"));
    auto* dropdown = root.getComponent<ui::UICEODropdown>();
    ASSERT_NE(dropdown, nullptr);
    dropdown->Init({{"1", nullptr, "One"}, {"2", nullptr, "Two"}, {"3", nullptr, "Three"}});
    ASSERT_EQ(dropdown->allItems.size(), 3u);
    EXPECT_EQ(dropdown->allItems[2]->itemNameText->text(), "Three");
    dropdown->setSelectedValue("2");
    EXPECT_EQ(dropdown->selectedText->text(), "Two");
}
