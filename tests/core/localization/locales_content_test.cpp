/*
 * Checks the game's own text table instead of a small test table. The first test splits the raw
 * text itself, so it sees blank cells and repeated keys that a loaded locale would hide behind its
 * fallbacks; the second loads Spanish through the manager and checks formatted results. No fixture
 * is used here, so the second test clears the shared options, preferences and locale both before
 * and after its work.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/localization/locale_manager.h"
#include "core/options/game_options.h"
#include "engine/core/preferences.h"
#include "engine/core/resources.h"

using core::GameDate;
using core::GameOptions;
using core::LocaleManager;

namespace {

// Gives one part more than there are separators, so empty cells are kept: "a\t\tb" yields "a", ""
// and "b". Even an empty text gives one part, which makes front() valid on the result.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == separator)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// The keys the game core itself reads or names.
std::vector<std::string> requiredKeys() {
    std::vector<std::string> keys = {"Thousands_separator",
                                     "Decimal_separator",
                                     "Money_symbol",
                                     "Sunday",
                                     "Monday",
                                     "Tuesday",
                                     "Wednesday",
                                     "Thursday",
                                     "Friday",
                                     "Saturday",
                                     "_time_dia_short",
                                     "_time_hours_short",
                                     "_time_minut_short",
                                     "_ui_common_days",
                                     "_ui_common_hours",
                                     "_ui_common_minutes",
                                     "ui_date_short_format",
                                     "ui_date_long_format",
                                     "ui_date_long_with_hour_format",
                                     "unknown_save_file",
                                     "_ui_error_disk_full_title",
                                     "_ui_error_disk_full_desc",
                                     "_ui_loading_text_main_1",
                                     "_ui_loading_text_main_3",
                                     "_ui_loading_text_main_4",
                                     "_ui_loading_text_main_5"};
    // Month keys are taken from the manager's own list, so a key changed there is looked for in
    // the table too.
    for (const char* month : LocaleManager::months)
        keys.push_back(month);
    // Both ends count: the keys run from ..._base_1 to ..._base_11, and the next loop ends at 7 in
    // the same way.
    for (int i = 1; i <= 11; ++i)
        keys.push_back("_ui_loading_text_base_" + std::to_string(i));
    for (int i = 1; i <= 7; ++i)
        keys.push_back("_ui_loading_text_world_info_" + std::to_string(i));
    for (const char* scene : {"MAIN", "CREDITS_SCENE", "HOUSE_CEO_1", "HOUSE_CEO_2", "HOUSE_CEO_3",
                              "HOUSE_CEO_4", "HOUSE_CEO_5", "CEO_CREATE_TEAM", "CEO_SELECT_TEAM",
                              "CEO_CUSTOMIZE_MENU", "CEO_CINEMATICS", "CEO_PHOTOCALL_GAMERS"})
        keys.push_back(std::string("_ui_contextual_place_name_") + scene);
    return keys;
}

}  // namespace

TEST(LocalesContent, EveryLineHasAKeyAndBothLanguages) {
    engine::Resources::setRoot({});
    auto text = engine::Resources::loadText(LocaleManager::kTableResource);
    // Stops the test here, as the text is dereferenced next.
    ASSERT_TRUE(text);
    auto lines = split(*text, '\n');
    // The comparison is exact. As lines are cut only at '\n', a carriage return at the end of the
    // header would fail here.
    ASSERT_EQ(lines.front(), "key\ten\tes");
    std::set<std::string> keys;
    for (size_t i = 1; i < lines.size(); ++i) {
        // A newline at the end of the text leaves one empty last part, which is accepted. An empty
        // line anywhere else has a single cell and fails the count below.
        if (lines[i].empty() && i + 1 == lines.size()) break;
        auto cells = split(lines[i], '\t');
        // Has to stop the test, since cells 1 and 2 are indexed next. The index starts at zero, so
        // i + 1 is the line number an editor shows.
        ASSERT_EQ(cells.size(), 3u) << "line " << i + 1;
        // every fragment starts with the two header lines again
        if (cells[0] == "key" || cells[0] == "language_name") continue;
        EXPECT_FALSE(cells[1].empty() || cells[2].empty()) << cells[0];
        // insert reports false for a key seen before. The manager does not report a repeat but
        // lets a later non-empty cell win, so a repeat would quietly replace a text.
        EXPECT_TRUE(keys.insert(cells[0]).second) << "repeated key " << cells[0];
    }
    for (const auto& key : requiredKeys())
        EXPECT_TRUE(keys.count(key)) << "missing " << key;
}

TEST(LocalesContent, SpanishLoadsWithItsOwnNumberSettings) {
    engine::Resources::setRoot({});
    // The stored preferences go first; otherwise the options, once reset, could read an earlier
    // language back from them.
    engine::PlayerPrefs::DeleteAll();
    GameOptions::resetForTesting();
    LocaleManager::resetForTesting();
    GameOptions::GetGeneralOptions().language = "es";
    LocaleManager::loadCurrentLocale();

    EXPECT_EQ(LocaleManager::formatMoney(1234567.0f, 0), "$1.234.567");
    // The weekday in texts follows from the day of the month alone: the 8th, like the 1st, is a
    // Monday, although 8 March 2018 is a Thursday on the calendar.
    EXPECT_EQ(LocaleManager::formatDateLong(GameDate(2018, 3, 8)), "Lunes, 8 de marzo");
    ASSERT_EQ(LocaleManager::available_languages.size(), 2u);
    EXPECT_EQ(LocaleManager::available_languages[1].second, "Español");

    // Puts the shared state back so that tests run later in the same process do not start in
    // Spanish.
    LocaleManager::resetForTesting();
    GameOptions::resetForTesting();
    engine::PlayerPrefs::DeleteAll();
}
