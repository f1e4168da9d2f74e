// The hero chooser built from its layout for a fixture gamer (its type has no asset, so the
// screen manager opens nothing): the listed position's heroes, the class filters, and the
// callback heard once, with the hero or with none.

#include <optional>

#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/hub/dao.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "ui/club/match/select/heroes_select.h"
#include "ui/club/match/select/heroes_select_layouts.h"
#include "ui/framework/screen_fixture.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using Screen = ui::UICEOHeroesSelect;

// Each test works on a shared hero catalog that SetUp refills with ten rows. A screen is built and
// filled by opened(), its visible boxes are read by shownIds(), and its callback writes to calls
// and chosen. Those two fields belong to the fixture, not to a screen, so a test that opens a
// second screen has to reset them first.
class HeroesSelectTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The catalog is reached through a static pointer and outlives a single test, so rows left
        // from earlier would otherwise join the expected lists.
        DB::DAO::Ceo_List_Heroes->clear();
        // Two heroes per position, of the classes Tank (odd ids) and Carry (even ids).
        for (int position = 1; position <= 5; ++position)
            for (int k = 0; k < 2; ++k) {
                auto row = std::make_shared<DB::CCeo_List_Heroes>();
                row->id = position * 10 + k;
                // With k 0 a hero gets the even id and type 1, with k 1 the odd id and type 2:
                // position 3 saves hero 30 of type 1 and hero 31 of type 2.
                row->type = k == 0 ? 1 : 2;
                row->Top = position == 1;
                row->Mid = position == 2;
                row->Bot_Carry = position == 3;
                row->Jungler = position == 4;
                row->Bot_Support = position == 5;
                DB::DAO::Ceo_List_Heroes->save(row, false);
            }
        gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = 7;
    }

    Screen& opened(DB::CEOPosition position) {
        auto* root = engine::GameObject::create("GUI_CEO_Heroes_Select");
        auto* screen = root->addComponent<Screen>();
        toolkit::expandOnto(layout::heroesSelectLayout(), *root);
        // The gamer, the position and the callback have to be handed over before FillData, which
        // lists the heroes for them.
        screen->SetData(gamer, position, [this](const DB::CCeo_List_HeroesPtr& hero) {
            ++calls;
            // No hero is recorded as 0, which no row uses because the ids run from 10 to 51. The
            // starting value -1 means the callback has not been heard.
            chosen = hero ? hero->id : 0;
        });
        screen->FillData();
        return *screen;
    }

    static std::vector<int> shownIds(Screen& screen) {
        std::vector<int> ids;
        for (const auto& box : screen.heroBoxes)
            if (box->gameObject().activeSelf()) ids.push_back(box->hero->id);
        return ids;
    }

    DB::CGamer_Data_CeoPtr gamer;
    int calls = 0;
    int chosen = -1;
};

TEST_F(HeroesSelectTest, ListsTheHeroesFlaggedForTheGamersPosition) {
    struct Case {
        DB::CEOPosition position;
        std::vector<int> ids;
    } cases[] = {{DB::CEOPosition::Jungler, {40, 41}},
                 {DB::CEOPosition::Bot_Support, {50, 51}},
                 {DB::CEOPosition::Top, {10, 11}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        auto& screen = opened(c.position);
        EXPECT_EQ(shownIds(screen), c.ids);
    }
}

TEST_F(HeroesSelectTest, TheCarryFilterHidesTheOtherClassesAndSwitchingOffDoesNothing) {
    // The position None sets no limit, so all ten heroes are listed and the class filters alone
    // decide what is shown.
    auto& screen = opened(DB::CEOPosition::None);
    ASSERT_EQ(screen.heroBoxes.size(), 10u);
    screen.togglePosition2->setIsOn(true);
    EXPECT_EQ(shownIds(screen), (std::vector<int>{11, 21, 31, 41, 51}));
    screen.togglePosition1->setIsOn(true);
    // Switching the filter off must leave its list standing: the five type 1 heroes stay, and the
    // full ten return only through toggleAll.
    screen.togglePosition1->setIsOn(false);
    EXPECT_EQ(shownIds(screen), (std::vector<int>{10, 20, 30, 40, 50}));
    screen.toggleAll->setIsOn(true);
    EXPECT_EQ(shownIds(screen).size(), 10u);
}

TEST_F(HeroesSelectTest, TheCallbackHearsTheChoiceOrNoneOnBackExactlyOnce) {
    auto& screen = opened(DB::CEOPosition::Mid);
    ASSERT_FALSE(screen.heroBoxes.empty());
    screen.heroBoxes[1]->selectButton->onClick.invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(chosen, 21);

    auto& again = opened(DB::CEOPosition::Mid);
    calls = 0;
    // Back already hands over none, so the explicit close after it must not call a second time.
    again.backButton->onClick.invoke();
    again.CloseScreen();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(chosen, 0);

    // A base close alone hands over none.
    auto& closed = opened(DB::CEOPosition::Mid);
    calls = 0;
    // The Back case left 0 here, so without this reset the last check would pass even if the
    // callback were never heard.
    chosen = -1;
    closed.CloseScreen();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(chosen, 0);
}

}  // namespace
