/*
 * Checks the tooltips of a gamer card's mood and contract role icons by moving a simulated pointer
 * and running frames. Each test saves a gamer and a contract, builds the card on a fresh canvas
 * with cardAt, and fills it with Init before it looks at a tooltip. rectOf then gives the icon's
 * place on a 1920 by 1080 display, and pointAt rests the pointer there until the delay has passed.
 * The layout has to come before the pointer, because the target point is computed from the icon's
 * rectangle.
 */
#include <string>

#include "../../../support/ui_input.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gamer_card_fixture.h"
#include "ui/framework/ui_tooltip.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using Card = ui::UICEOCommonGamerAvatarBox;
using engine::ui::Rect;

// A full gamer card on a screen of its own, at a corner of the display.
class GamerCardTooltipTest : public GamerCardTest {
  protected:
    void SetUp() override {
        GamerCardTest::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // looked for here before going on.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui_input::useKeyboard());
    }
    // Replaces root on each call, so a test that builds several cards destroys the earlier canvas
    // first. Callers check the result for null before they fill the card.
    Card* cardAt(float x, float y) {
        root = engine::GameObject::create("Tooltip Test Canvas");
        root->addComponent<engine::ui::Canvas>();
        root->addComponent<engine::ui::CanvasScaler>();
        auto* holder = engine::GameObject::create("Holder");
        holder->transform().setParent(&root->transform(), false);
        engine::ui::rectTransformOf(*holder).setTopLeft(x, y, 640, 420);
        toolkit::expand(layout::gamerAvatarBoxLayout(), *holder);
        return holder->getComponentInChildren<Card>();
    }
    engine::GameObject* root = nullptr;
    // Lays out the canvases before reading, so the rectangle matches the current contents. A
    // second object read straight afterwards needs no new layout.
    static Rect rectOf(engine::GameObject& object) {
        engine::ui::layoutCanvases(1920, 1080);
        return engine::ui::worldRectOf(object);
    }
    // Turns the time into frames at 60 a second and drops any fraction: 0.3 gives 18 frames and
    // 0.1 gives 6.
    static void pointAt(engine::ui::Vec2 at, float seconds) {
        engine::inject::mouseMove(at);
        engine::Runtime& rt = engine::Runtime::get();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            rt.frame();
    }
};

// The mood icon's tooltip shows its name and description beside the icon, toward the middle
// of the screen, once the pointer has rested on it; leaving the icon hides it.
TEST_F(GamerCardTooltipTest, TheMoodTooltipShowsBesideTheIconAfterItsDelayAndHidesOnLeave) {
    struct Case {
        const char* where;
        float x, y;
        bool toRight, downward;
    };
    // The holder is 640 by 420, so both places leave a margin of 40: the second ends at 1240 + 640
    // = 1880 across and 620 + 420 = 1040 down.
    const Case cases[] = {
        {"top left", 40, 40, true, true},
        {"bottom right", 1240, 620, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        auto gamer = addGamer(8300, "Zed");
        gamer->Mood_State = DB::DbString("Sick");
        addContract(8300, kClubTeam, 2, "STARTER");
        Card* card = cardAt(c.x, c.y);
        ASSERT_TRUE(card);
        card->Init(gamer);
        ui::UIAddTooltip* tooltip = card->moodStateTooltip.get();
        ASSERT_TRUE(tooltip);
        engine::GameObject* panel = tooltip->tooltipObject.get();
        ASSERT_TRUE(panel) << "the mood icon has no tooltip panel";
        auto* shown = panel->getComponent<ui::UITooltip>();
        ASSERT_TRUE(shown);

        const Rect icon = rectOf(tooltip->gameObject());
        const engine::ui::Vec2 centre{icon.x + icon.width / 2, icon.y + icon.height / 2};
        pointAt(centre, 0.3f);
        EXPECT_FALSE(panel->activeInHierarchy()) << "shown before its delay";
        // The pointer stays on the same point, so the rest adds up: 18 frames and then 24 make 42,
        // and the delay has to end in between.
        pointAt(centre, 0.4f);
        ASSERT_TRUE(panel->activeInHierarchy());
        EXPECT_EQ(shown->titleText->text(), core::LocaleManager::getLiteral("_state_sick"));
        EXPECT_EQ(shown->descriptionText->text(),
                  core::LocaleManager::getLiteral("_tooltip_state_sick"));

        const Rect box = rectOf(*panel);
        EXPECT_GT(box.width, 0);
        // The panel holds its wrapped description from the first frame it shows.
        const Rect text = engine::ui::worldRectOf(shown->descriptionText->gameObject());
        EXPECT_GT(text.height, shown->descriptionText->preferredHeight(0)) << "not wrapped";
        EXPECT_LE(text.y + text.height, box.y + box.height);
        if (c.toRight)
            EXPECT_GE(box.x, icon.x + icon.width);
        else
            EXPECT_LE(box.x + box.width, icon.x);
        // Smaller y is higher up, so equal y values line up the tops and the panel hangs down. In
        // the other case the bottoms line up and it grows upward.
        if (c.downward)
            EXPECT_FLOAT_EQ(box.y, icon.y);
        else
            EXPECT_FLOAT_EQ(box.y + box.height, icon.y + icon.height);
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.x + box.width, 1920);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.y + box.height, 1080);

        pointAt({icon.x + icon.width + 300, icon.y - 20}, 0.1f);
        EXPECT_FALSE(panel->activeInHierarchy()) << "leaving the icon keeps its tooltip";
        engine::destroy(root);
        engine::Runtime::get().frame();
    }
}

// The contract role icon names the gamer's role in its tooltip.
TEST_F(GamerCardTooltipTest, TheContractRoleTooltipNamesTheRole) {
    auto gamer = addGamer(8301, "Zed");
    addContract(8301, kClubTeam, 2, "CAPTAIN");
    Card* card = cardAt(40, 40);
    ASSERT_TRUE(card);
    card->Init(gamer);
    ui::UIAddTooltip* tooltip = card->contractTooltip.get();
    // The tooltip is tested first, so its tooltipObject is not read through a null pointer.
    ASSERT_TRUE(tooltip && tooltip->tooltipObject);
    const Rect icon = rectOf(tooltip->gameObject());
    pointAt({icon.x + icon.width / 2, icon.y + icon.height / 2}, 0.7f);
    ASSERT_TRUE(tooltip->tooltipObject->activeInHierarchy());
    auto* shown = tooltip->tooltipObject->getComponent<ui::UITooltip>();
    EXPECT_EQ(shown->titleText->text(), core::LocaleManager::getLiteral("_ui_captain_role"));
}

}  // namespace
