/*
 * Checks how colour tables are parsed from text, looked up by key and written back as hex, first
 * on the table itself and then through the screen manager that uses it. A missing key gives white,
 * and several checks are arranged so that this fallback cannot pass for a real entry. One test
 * walks the game's own table to make sure that the keys listed here exist.
 */
#include "ui/framework/interface_colors.h"

#include "data/league/kyn_league_type.h"
#include "screen_fixture.h"

namespace {

// Compares with a tolerance, because parsed and blended components need not land on exactly the
// float written in a test.
void expectColor(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(ColorHolderAssetTest, ReadsKeysFirstEntryWinsAndSkipsBadLines) {
    engine::LogCapture log;
    auto table = ui::ColorHolderAsset::parse(
        "# comment\nred\t#FF0000\nred\t#00FF00\nbroken\tnot-a-colour\n\nhalf\t#7F3FFF80\n",
        "colours");
    expectColor(table->GetColor("red"), engine::Color::red());
    expectColor(table->GetColor("Red"), engine::Color::white());  // exact case
    // A line that cannot be parsed leaves no entry behind, so its key behaves like an unknown one.
    expectColor(table->GetColor("broken"), engine::Color::white());
    // The last two digits are the alpha. The value has to survive the way from bytes to floats and
    // back, so 7F must not slip to 7E.
    EXPECT_EQ(ui::colorToHex(table->GetColor("half")), "7F3FFF80");
    EXPECT_TRUE(log.containsPart("colours line 4"));
}

TEST(ColorHolderAssetTest, HexWritesTwoDigitsPerComponent) {
    struct Case {
        engine::Color color;
        const char* hex;
    };
    // Components are clamped to 0..1 and then cut, not rounded: 0.5 * 255 = 127.5 gives 7F, 0.25 *
    // 255 = 63.75 gives 3F, while 2 becomes FF and -1 becomes 00.
    for (const Case& c :
         {Case{{0.5f, 0.25f, 1, 1}, "7F3FFFFF"}, Case{engine::Color::white(), "FFFFFFFF"},
          Case{engine::Color::red(), "FF0000FF"}, Case{{2, -1, 0, 1}, "FF0000FF"}}) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(ui::colorToHex(c.color), c.hex);
    }
    // The fraction is dropped here as well, so 9.9 stays '9' and does not become 'A'.
    EXPECT_EQ(ui::GetHex(9.9f), '9');
    EXPECT_EQ(ui::GetHex(15), 'F');
}

TEST(ColorHolderAssetTest, TheGameHasEveryInterfaceColourKey) {
    auto colors = ui::ColorHolderAsset::interfaceColors();
    std::vector<std::string> keys{"positive_result",
                                  "negative_result",
                                  "positive_bar",
                                  "negative_bar",
                                  "Notification_Yellow",
                                  "Notification_Red",
                                  "Notification_Blue",
                                  "ceo_calendar_match_win",
                                  "ceo_calendar_match_lose",
                                  "ceo_calendar_match_future",
                                  "ceo_highlight_yellow",
                                  "ceo_highlight_blue",
                                  "text_orange",
                                  "text_blue",
                                  "StatsBase",
                                  "Friendly_Match",
                                  "ButtonEnabled",
                                  "ButtonDisabled",
                                  "VERY_EASY_MATCH",
                                  "EASY_MATCH",
                                  "EVEN_MATCH",
                                  "DIFFICULT_MATCH",
                                  "VERY_DIFFICULT_MATCH"};
    // The keys are built from the enum, so a league type added there needs a colour entry as well
    // or this test fails.
    for (const auto& entry : enumEntries<DB::KYNLeagueType>())
        keys.push_back("KYNLeagueType_" + std::string(entry.name));
    for (const std::string& key : keys) {
        // Searches the list itself, since GetColor would answer white for a missing key and hide
        // the gap.
        bool found = false;
        for (const ui::ColorHolder& holder : colors->colorList)
            found = found || holder.key == key;
        EXPECT_TRUE(found) << key;
    }
}

class InterfaceColorsTest : public ScreenTest {
  protected:
    void useTable(const std::string& text) {
        // Replaces the whole table, so a test has to list each key it wants to find.
        manager->ConversationColors = ui::ColorHolderAsset::parse(text, "fixture");
    }
};

TEST_F(InterfaceColorsTest, ManagerReadsHexAndBlendsFromNegativeToPositive) {
    useTable("positive_result\t#00FF00\nnegative_result\t#FF0000\nmix\t#7F3FFF\n");
    EXPECT_EQ(manager->GetGUIColorHex("mix"), "7F3FFFFF");
    EXPECT_EQ(manager->GetGUIColorHex("unknown"), "FFFFFFFF");
    // The scale runs from 0 to 100: 25 lies a quarter of the way from red to green, giving r =
    // 0.75 and g = 0.25. The next two values lie outside it and stop at the ends.
    expectColor(manager->GetLerpColor(25), {0.75f, 0.25f, 0, 1});
    expectColor(manager->GetLerpColor(-10), engine::Color::red());
    expectColor(manager->GetLerpColor(150), engine::Color::green());
    expectColor(manager->GetPositiveColor(), engine::Color::green());
}

TEST_F(InterfaceColorsTest, ManagerUsesTheGameColoursUnlessGivenATable) {
    engine::Color shipped = ui::ColorHolderAsset::interfaceColors()->GetColor("text_orange");
    expectColor(manager->GetGUIColor("text_orange"), shipped);
    // Rules out that both sides above agreed only because the key was missing and gave white
    // twice.
    EXPECT_NE(manager->GetGUIColorHex("text_orange"), "FFFFFFFF");
}

}  // namespace
