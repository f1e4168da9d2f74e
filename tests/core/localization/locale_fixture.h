/*
 * Gives localisation tests a small language table in a temporary folder and clears stored
 * preferences before and after each test. The table holds ordinary rows as well as awkward ones,
 * such as repeated keys, an empty key, missing columns and malformed tags. A test can replace or
 * remove the table file, then choose a language to have it loaded through the static locale
 * manager. Since that manager keeps its state in statics, a changed table has to be loaded again
 * before its texts count.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/localization/locale_manager.h"
#include "core/options/game_options.h"
#include "core/save/save_data_manager.h"
#include "core/scene/scene_loader.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"

// A small language table: English base, a Spanish column headed in capitals, a version column.
inline constexpr const char* kFixtureTable =
    "key\tversion\ten\tES\r\n"
    "_language_name\t1\tEnglish\tEspañol\n"
    "Thousands_separator\t1\t,\t.\n"
    "Decimal_separator\t1\t.\t,\n"
    "Money_symbol\t1\t$\t$\n"
    "hello\t1\tHello\tHola\n"
    "english_only\t1\tOnly English\t\n"
    "spanish_only\t1\t\tSolo español\n"
    "dup\t1\tfirst\tprimero\n"
    "dup\t1\tsecond\tsegundo\n"
    "dup\t1\tthird\t\n"
    "two_lines\t1\tone\\ntwo\n"
    "\t1\tno key\tsin clave\n"
    "greet\t1\tHi [player], [player]!\tHola [player]\n"
    "pair\t1\t[a] and [b]\n"
    "money_label\t1\tStep [x:y]\n"
    "player_twice\t1\t[name:player] & [name:player]\n"
    "open_tag\t1\tBroken [name:player\n"
    "number_tag\t1\tTotal [number:1.234.567:i]\n"
    "bad_number_tag\t1\tTotal [number:12a:i]|\n"
    "short_number_tag\t1\tTotal [number:5]|\n"
    "place\t1\t[ActualPlace] is home\n"
    "_ui_contextual_place_name_HOUSE_CEO_1\t1\tThe garage\tEl garaje\n"
    "raw\t1\tRaw [player]\n"
    "key_tag\t1\t<[name:key]>\n"
    "Sunday\t1\tSunday\tDomingo\n"
    "Monday\t1\tMonday\tLunes\n"
    "Tuesday\t1\tTuesday\tMartes\n"
    "Wednesday\t1\tWednesday\tMiércoles\n"
    "Thursday\t1\tThursday\tJueves\n"
    "Friday\t1\tFriday\tViernes\n"
    "Saturday\t1\tSaturday\tSábado\n"
    "_common_month_january\t1\tJanuary\tenero\n"
    "_common_month_february\t1\tFebruary\tfebrero\n"
    "_common_month_march\t1\tMarch\tmarzo\n"
    "_time_dia_short\t1\td\td\n"
    "_time_hours_short\t1\th\th\n"
    "_time_minut_short\t1\tmin\tmin\n"
    "_ui_common_days\t1\tdays\tdías\n"
    "_ui_common_hours\t1\thours\thoras\n"
    "_ui_common_minutes\t1\tminutes\tminutos\n"
    "ui_date_short_format\t1\t[week_day] [month_day]/[month_num]\n"
    "ui_date_long_format\t1\t[week_day], [month] [month_day]\t[week_day], [month_day] de [month]\n"
    "ui_date_long_with_hour_format\t1\t[week_day], [month] [month_day] - [hour]:[minutes]\n";

// A fresh localisation over a table of the test's own, with empty preferences, an empty table
// hub and a fresh headless runtime.
class LocaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and counter together keep the folders of parallel processes and of successive
        // tests apart.
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("vantaro-locale-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dir_ / "locales");
        // The table is in place before the resource root points to its folder, so nothing can look
        // there and find it missing.
        writeTable(kFixtureTable);
        engine::Resources::setRoot(dir_);
        clearPreferences();
    }

    void TearDown() override {
        // Options stored by the test are cleared here too, so they do not reach whatever runs next
        // in the process.
        clearPreferences();
        engine::Resources::setRoot({});
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // No stored options or language choice, in memory or in the preferences file.
    static void clearPreferences() {
        engine::Log::setConsoleEnabled(false);
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        engine::PlayerPrefs::DeleteAll();
        // Saving after the deletion writes the empty state to the file; otherwise old values could
        // return with the next reload.
        engine::PlayerPrefs::Save();
    }

    void writeTable(const std::string& text) {
        // Binary mode keeps the mixed line ends as given, with a carriage return only after the
        // header row. The old content is replaced, and the temporary stream closes at the end of
        // the statement, so the file is complete on return.
        std::ofstream(dir_ / "locales" / "locales.txt", std::ios::binary) << text;
    }
    // Removing a file that is already gone is not an error, so this may be called twice.
    void removeTable() { std::filesystem::remove(dir_ / "locales" / "locales.txt"); }

    // Stores a language in the options and loads it, as the option screens do.
    static void chooseLanguage(const std::string& code) {
        core::GameOptions::GetGeneralOptions().language = code;
        // The flag is cleared before the load, so a language loaded earlier in the process does
        // not count as the current one.
        core::LocaleManager::localLanguageLoaded = false;
        core::LocaleManager::loadCurrentLocale();
    }

    // English with "," and "." without reading any table.
    static void useSeparators(const std::string& thousands, const std::string& decimal) {
        // Only the two separators change; the chosen language and the loaded flag stay as they
        // were.
        core::LocaleManager::mile_separator = thousands;
        core::LocaleManager::decimal_separator = decimal;
    }

    std::filesystem::path dir_;
};
