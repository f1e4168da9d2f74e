/*
 * Opens screens, draws them into a DrawList and reads the commands back, so layer order, text
 * styles and the background are tested without a window. The helpers reduce a list to one kind of
 * command or to a single string, whose offsets then stand for drawing order. One test sends a
 * click through the event system instead.
 */
#include <variant>

#include "../framework/screen_fixture.h"
#include "app/game_content.h"
#include "data/catalogs/missions.h"
#include "data/hub/dao.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::render::DrawList;
using engine::render::Quad;
using engine::render::TextRun;

// Copies out the commands of type T in drawing order; the variant's other kinds give null and are
// left out.
template <class T>
std::vector<T> commands(const DrawList& list) {
    std::vector<T> out;
    for (const auto& command : list.commands)
        if (auto* c = std::get_if<T>(&command)) out.push_back(*c);
    return out;
}

// The bar ends each run, so a search for "Finances|" matches a run ending in that word but not one
// such as "Finances 2".
std::string allText(const DrawList& list) {
    std::string out;
    for (const TextRun& run : commands<TextRun>(list))
        out += run.text + "|";
    return out;
}

}  // namespace

class ScreenLayoutsTest : public ScreenTest {};

TEST_F(ScreenLayoutsTest, OpenScreensDrawInLayerOrderAndClosedOnesVanish) {
    manager->ShowGUI(ui::GUIType::CEO_FINANCES);  // GUI_Screens
    manager->ShowGUI(ui::GUIType::HUD_CEO);       // GUI_HUD: behind the finances
    DrawList list;
    vantaro::drawScreens(list, 1920, 1080);
    std::string text = allText(list);
    size_t hud = text.find("Tactics"), finances = text.find("Finances|");
    ASSERT_NE(hud, std::string::npos) << text;
    ASSERT_NE(finances, std::string::npos) << text;
    // A lower offset means drawn earlier, and so behind.
    EXPECT_LT(hud, finances);
    EXPECT_EQ(engine::ui::sortedCanvases().size(), 2u);

    manager->DisableGUI(ui::GUIType::CEO_FINANCES);
    engine::Runtime::get().frame();
    // The list is reused, so the first drawing's text is emptied out before the search for what
    // must be gone.
    list.clear();
    vantaro::drawScreens(list, 1920, 1080);
    EXPECT_EQ(allText(list).find("Finances|"), std::string::npos);
}

TEST_F(ScreenLayoutsTest, TheHudMenuButtonsTakeClicksThroughTheEventSystem) {
    // The team button is pressable once its story block is unlocked.
    auto block = std::make_shared<DB::CCeo_HistoryBlocks>();
    block->id = 1;
    block->id_block = DB::DbString("HUD_TEAM");
    // Saved before the HUD opens, so that the block is there when the HUD is built.
    DB::DAO::Ceo_HistoryBlocks->save(block, false);
    manager->ShowGUI(ui::GUIType::HUD_CEO);
    ui::UIScreenBase* hud = screenOf(manager->GetGUI(ui::GUIType::HUD_CEO));
    auto* team = hud->transform().find("Body/Bottom Menu/Buttons/Team Button");
    ASSERT_NE(team, nullptr);
    auto* button = team->gameObject().getComponent<engine::ui::Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    engine::ui::layoutCanvases(1920, 1080);
    engine::ui::EventSystem::current()->clickObject(team->gameObject());
    EXPECT_EQ(clicks, 1);
    engine::ui::Rect r = engine::ui::rectTransformOf(team->gameObject()).pixelRect();
    // y grows downward, so a top edge past 900 of 1080 lies near the bottom.
    EXPECT_GT(r.y, 900);  // along the bottom edge
}

TEST_F(ScreenLayoutsTest, TheTestScreenDrawsItsButtonAndRichLabel) {
    layout::spawnTestScreenCanvas();
    DrawList list;
    engine::ui::collectCanvases(list, 1280, 720);
    auto runs = commands<TextRun>(list);
    bool bold = false, red = false, big = false;
    for (const TextRun& run : runs) {
        // Each flag stays set once one run matches, so the three styled words may come in any
        // order.
        bold = bold || (run.text == "bold" && run.style.bold);
        red = red || (run.text == "red" && run.color.r > 0.8f && run.color.g < 0.3f);
        big = big || (run.text == "big" && run.style.pixelSize > 30);
    }
    EXPECT_TRUE(bold && red && big) << allText(list);
    EXPECT_NE(allText(list).find("Press"), std::string::npos);
    auto quads = commands<Quad>(list);
    ASSERT_GE(quads.size(), 2u);
    EXPECT_EQ(quads.front().rect, (engine::ui::Rect{0, 0, 1280, 720}));  // the background first
}
