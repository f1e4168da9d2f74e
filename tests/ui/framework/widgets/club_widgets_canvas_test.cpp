/*
 * Expands one row of club widgets on a single canvas, fills each from seeded records and compares
 * the drawn result with a stored picture. The layout function fixes the arrangement, and the test
 * finds each widget in the tree by its type and calls its Init. Records are saved before the
 * widgets are filled, and the comparison comes last, so a change to the layout, the seeded values
 * or the sizes shows up as a difference in the image.
 */
#include <filesystem>

#include "../../../support/canvas_reference.h"
#include "base/club/ceo_types.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/sponsors.h"
#include "data/catalogs/tactics.h"
#include "engine/ui/canvas.h"
#include "gamer_card_fixture.h"
#include "ui/framework/widgets/hero_boxes.h"
#include "ui/framework/widgets/sponsor_card.h"
#include "ui/framework/widgets/staff_card.h"
#include "ui/framework/widgets/tactic_box.h"
#include "ui/layouts/framework/club_card_layouts.h"
#include "ui/layouts/framework/hero_box_layouts.h"
#include "ui/layouts/framework/tactic_box_layouts.h"
#include "ui/toolkit/palette.h"

// The main club widgets side by side on one canvas, drawn headless against
// tests/ui/reference/club_widgets.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='ClubWidgetsCanvas*'
namespace {

using namespace toolkit;

// Adds nothing to its base; the separate name lets the filter above run this suite alone.
class ClubWidgetsCanvas : public GamerCardTest {};

// The test looks up the column named Hero and Tactic by that text, so renaming it here breaks the
// lookup there.
Node widgetsCanvasLayout() {
    return Row("Widgets",
               {
                   Column("Gamer",
                          {layout::gamerAvatarBoxLayout(), layout::gamerHeroesBoxLayout(2, 1)})
                       .spacing(12),
                   Column("Hero and Tactic", {layout::heroBoxLayout(), layout::tacticBoxLayout()})
                       .spacing(12),
                   Column("Club Cards", {layout::sponsorCardLayout(), layout::staffCardLayout()})
                       .spacing(12),
               })
        .padding(24)
        .spacing(24)
        .color(palette::panel);
}

}  // namespace

TEST_F(ClubWidgetsCanvas, TheMainWidgetsOfAFixtureClubLookAsStored) {
    // Must stay equal to the size passed to the comparison at the end.
    engine::ui::Screen::setSize(1280, 720);
    auto* canvas = engine::GameObject::create("Widgets Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    auto* scaler = canvas->addComponent<engine::ui::CanvasScaler>();
    // Width and height shrink by the same factor, 1280/1920 = 720/1080 = 2/3, so a spacing of 24
    // units covers 16 pixels.
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1;
    engine::GameObject& root = toolkit::expand(widgetsCanvasLayout(), *canvas);

    auto gamer = addGamer(8901, "Vex");
    // Both positions move together, so the gamer is in his natural place and the picture shows no
    // penalty for being out of it.
    gamer->natural_position = gamer->current_position = 2;
    addContract(gamer->id, kClubTeam, 1, "CAPTAIN");
    addState(gamer->id);
    // The biography is the one addGamer has just saved under the same id, so the lookup finds a
    // row to change.
    DB::DAO::Character_Bio->getByid(gamer->id)->id_Country = 1;
    root.getComponentInChildren<ui::UICEOCommonGamerAvatarBox>()->Init(gamer);
    root.getComponentInChildren<ui::UICEOCommonGamerHeroesBox>()->Init(gamer);
    auto heroes = DB::CGamer_Data_CeoDAO::GetHeroes(*gamer, true);
    ASSERT_FALSE(heroes.empty());
    // The full hero card, beside the heroes box's compact ones.
    root.transform()
        .find("Hero and Tactic")
        ->gameObject()
        .getComponentInChildren<ui::UICEOCommonHeroBox>()
        ->Init(heroes.front(), gamer);
    // The condition accepts every row, so the first tactic found is drawn; the sponsor below is
    // chosen the same way. The picture therefore depends on which rows come first.
    auto tactic = DB::DAO::Ceo_Tactics_Qor->findFirstIf([](const auto&) { return true; });
    ASSERT_TRUE(tactic);
    root.getComponentInChildren<ui::UICEOCommonTacticBox>()->InitAsResult(tactic, true);
    auto sponsor = DB::DAO::Ceo_List_Sponsors->findFirstIf([](const auto&) { return true; });
    ASSERT_TRUE(sponsor);
    root.getComponentInChildren<ui::UICEOCommonSponsor>()->Init(sponsor, true);
    root.getComponentInChildren<ui::UICEOCommonStaff>()->Init(club::CEOStaffType::Coach, nullptr);

    expectCanvasesLookAs(std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "club_widgets.png",
                         1280, 720, [] {});
}
