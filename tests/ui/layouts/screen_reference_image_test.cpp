/*
 * Compares whole screens with stored pictures, one test per screen. Each test hands expectLooksAs
 * a file name, a pixel size and a callback that opens the screen; the fixture turns the name into
 * a path in the reference directory and passes the rest on to expectCanvasesLookAs. Some callbacks
 * go through the fixture's manager, while the test screen and the gamer list are spawned directly
 * as canvases. Rows that a screen needs are put in the DAO tables before the drawing starts, as in
 * the messages test.
 */
#include <filesystem>
#include <functional>
#include <string>

#include "../../support/canvas_reference.h"
#include "../framework/screen_fixture.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "preview/club/hud/hud_message_preview.h"
#include "preview/club/preseason/hud_preseason_preview.h"
#include "ui/layouts/frames.h"
#include "ui/toolkit/layout_interpreter.h"

// Screens drawn headless, against the PNGs under tests/ui/reference/:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='ScreenReferenceImage*'
namespace {

using namespace toolkit;

// A full window holding a list of thirty gamers (more than it shows), each with a value and a
// form bar.
Node gamerListLayout() {
    // Thirty rows of 56 with gaps of 8 need 30 * 56 + 29 * 8 = 1912 units, against a reference
    // height of 1080, so the picture also shows how the list cuts off what does not fit.
    return Column("Body",
                  {
                      ScrollList("List", Row("Entry",
                                             {
                                                 Label("").name("Name").unlocalized().flex(1, 0),
                                                 Label("").name("Value").unlocalized().width(160),
                                                 Bar("Form").size(240, 16),
                                             })
                                             .height(56)
                                             .spacing(16))
                          .spacing(8)
                          .flex(0, 1),
                  });
}

void spawnGamerList() {
    auto* canvas = engine::GameObject::create("List Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    // The test draws at 480 by 270, a quarter of this resolution on both axes, so width and height
    // ask for the same scale.
    auto* scaler = canvas->addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1;
    auto* root = engine::GameObject::create("Gamer List");
    root->transform().setParent(&canvas->transform(), false);
    root->addComponent<ui::UIGenericScreen>();
    layout::ScreenType type;
    type.assetPath = "Test/GUI_Gamer_List";
    type.titleKey = "_ui_title_players";
    type.layout = gamerListLayout;
    expandOnto(layout::frameTree(type), *root);
    // The rows component comes from the expanded tree, so the fill has to follow expandOnto.
    root->getComponentInChildren<ScrollListRows>()->fill(
        30, [](engine::GameObject& row, int index) {
            // Name is 0 and Value is 1 because the row declares them in that order; a label put
            // before them in gamerListLayout would shift both.
            auto texts = row.getComponentsInChildren<engine::ui::Text>();
            texts[0]->setText("Gamer " + std::to_string(index + 1));
            texts[1]->setText(std::to_string((index + 1) * 37));
            // The fill runs from 0 to 0.9 and starts over after ten rows: index 13 gives 0.3. The
            // cast comes before the division, since dividing the ints would give 0 for each row.
            row.getComponentInChildren<engine::ui::Image>()->setFillAmount(
                static_cast<float>(index % 10) / 10);
        });
}

}  // namespace

class ScreenReferenceImage : public ScreenTest {
  protected:
    // Draws what `open` shows once its opening has played, against the stored file.
    void expectLooksAs(const std::string& file, int width, int height,
                       const std::function<void()>& open) {
        expectCanvasesLookAs(std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / file, width,
                             height, open);
    }
};

TEST_F(ScreenReferenceImage, TheTestScreenLooksAsStored) {
    expectLooksAs("test_screen.png", 320, 180, [] { layout::spawnTestScreenCanvas(); });
}

TEST_F(ScreenReferenceImage, TheAlertLooksAsStored) {
    expectLooksAs("alert.png", 480, 270, [this] {
        manager->ShowAlert("_ui_alert_no_money_title", "_ui_alert_no_money_text", true,
                           [](bool) {});
    });
}

TEST_F(ScreenReferenceImage, TheClubTopBarAndMenuLookAsStoredAt16By9And5By4) {
    // 480 by 270 is 16:9 and 400 by 320 is 5:4, so the same HUD is checked in a wide and in an
    // almost square window.
    for (auto [file, width, height] :
         {std::tuple{"hud_16_9.png", 480, 270}, std::tuple{"hud_5_4.png", 400, 320}}) {
        SCOPED_TRACE(file);
        expectLooksAs(file, width, height, [this] { manager->ShowGUI(ui::GUIType::HUD_CEO); });
    }
}

// The fixture club on the fourth day of its pre-season.
TEST_F(ScreenReferenceImage, ThePreseasonHudLooksAsStored) {
    expectLooksAs("hud_preseason.png", 960, 540, [this] {
        // The HUD is shown first: the fill call is handed the runtime and no pointer to a screen.
        manager->ShowGUI(ui::GUIType::HUD_CEO_INTERSEASON);
        vantaro::fillPreseasonHud(engine::Runtime::get());
    });
}

// The HUD's message parts filled for a fixture club whose gamer sent a hire mail; two effects of
// the house catalog run.
TEST_F(ScreenReferenceImage, TheClubHudMessagesLookAsStored) {
    // The text is one table: its name after ###, a line of column names, then one effect per line.
    // Tabs stand between the cells and after the last one, and a blank line ends the table.
    DB::DAO::loadDinData(
        "###Ceo_List_Special_Characters_Effects\nid\teffect_type\ttitle_locale\tdescr_locale\t\n"
        "BONUS_TRAINING_24\tBONUS_TRAINING\t_ui_ceo_effect_bonus_training_24_title\t"
        "_ui_ceo_effect_bonus_training_24_descr\t\n"
        "DEBUFF_HYPE_24\tDEBUFF_HYPE\t_ui_ceo_effect_debuff_hype_24_title\t"
        "_ui_ceo_effect_debuff_hype_24_descr\t\n\n");
    // The id 77 ties the gamer, the bio and the fill call below together; change it in one place
    // and the others no longer match.
    auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
    gamer->id = 77;
    DB::DAO::Gamer_Data_Ceo->save(gamer, false);
    auto bio = std::make_shared<DB::CCharacter_Bio>();
    bio->id = 77;
    bio->Name = DB::DbString("Dani");
    bio->Nick = DB::DbString("Vex");
    bio->Surname = DB::DbString("Ortega");
    DB::DAO::Character_Bio->save(bio, false);
    expectLooksAs("hud_messages.png", 960, 540, [this] {
        manager->ShowGUI(ui::GUIType::HUD_CEO);
        vantaro::fillHudMessages(engine::Runtime::get(), 77);
    });
}

TEST_F(ScreenReferenceImage, AScrollListLooksAsStored) {
    expectLooksAs("scroll_list.png", 480, 270, spawnGamerList);
}
