/*
 * Checks how text keys become display text: the chosen language's column laid over English, then
 * labels, tags and variables filled in. Most tests pick a language with chooseLanguage and then
 * look texts up; the lookup also sets the current language and the separators that the tests read
 * afterwards. The manager, the options, the data tables and the clock are reached through statics,
 * so each test has to put its table, rows or scene in place before the lookup that depends on
 * them. Expected strings are exact, which pins the fallbacks for missing keys, files and rows as
 * firmly as the normal results.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "core/localization/locale_fixture.h"
#include "core/localization/locale_manager.h"
#include "core/options/game_options.h"
#include "core/time/schedule_manager.h"
#include "data/characters/character_bio.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "support/running_game.h"

using core::CalendarDate;
using core::CalendarDateType;
using core::DM;
using core::GameDate;
using core::GameMode_DataManager;
using core::GameOptions;
using core::GM;
using core::LocaleManager;
using core::ScheduleManager;

using engine::LogCapture;
using engine::LogLevel;

namespace {

// A running game whose player's bio is named `name`.
GameMode_DataManager* connectPlayer(const std::string& name) {
    // A game that already runs is reused, so a second call within one test only replaces the bio
    // and leaves the rest of the game as it was.
    GameMode_DataManager* dm = GM::Get() ? DM::Get() : startRunningGame();
    if (!dm) return nullptr;
    // The language fixture has no game texts: the player's bio is made here.
    if (!DB::DAO::Character_Bio.holdsTable())
        DB::DAO::Character_Bio = std::make_shared<DB::CCharacter_BioDAO>();
    // The history sheet holds this id and the bio is saved under it, which is how the player's
    // name is found. The id stays the same between calls, so a later save takes the place of the
    // earlier name.
    constexpr int kBioId = 77;
    GameMode_DataManager::GetPlayerHistorySheet(DB::SheetKey::character_bio_id)->Value = kBioId;
    auto bio = std::make_shared<DB::CCharacter_Bio>();
    bio->id = kBioId;
    bio->Name = DB::DbString(name);
    DB::DAO::Character_Bio->save(bio);
    return dm;
}

// Writes through DB::DAO::GameBalance without creating it, unlike the bio table above, so that
// table must exist before the call. The id is the name that a "var:" variable looks up.
void addBalance(const char* id, float value) {
    auto row = std::make_shared<DB::CGameBalance>();
    row->id = DB::DbString(id);
    row->value = value;
    DB::DAO::GameBalance->save(row);
}

}  // namespace

// ---- Table and languages ----

TEST_F(LocaleTest, EnglishIsTheBaseAndSpanishIsLaidOverIt) {
    chooseLanguage("en");
    EXPECT_EQ(LocaleManager::getLiteral("hello"), "Hello");
    EXPECT_EQ(LocaleManager::getLiteral("spanish_only"), "");  // present, empty: not the key
    EXPECT_EQ(LocaleManager::getLiteral("dup"), "first");
    EXPECT_EQ(LocaleManager::getLiteral("two_lines"), "one\ntwo");
    EXPECT_EQ(LocaleManager::currentLanguage, "en");

    chooseLanguage("es");
    EXPECT_EQ(LocaleManager::getLiteral("hello"), "Hola");
    // The key has no Spanish text, so the English text shows through; the bare key would appear
    // only if the table had no such key.
    EXPECT_EQ(LocaleManager::getLiteral("english_only"), "Only English");
    EXPECT_EQ(LocaleManager::getLiteral("spanish_only"), "Solo español");
    EXPECT_EQ(LocaleManager::getLiteral("dup"), "segundo");  // the last non-empty cell
    EXPECT_EQ(LocaleManager::currentLanguage, "es");
    EXPECT_TRUE(LocaleManager::isInitialized);
    EXPECT_EQ(LocaleManager::mile_separator, ".");
    EXPECT_EQ(LocaleManager::decimal_separator, ",");
}

TEST_F(LocaleTest, MissingKeyReadsAsItselfWithoutTags) {
    chooseLanguage("en");
    // The tag inside the unknown key stays unexpanded, because a key that is returned as itself
    // does not go through tag replacement.
    EXPECT_EQ(LocaleManager::getLiteral("no_such_key [name:player]"), "no_such_key [name:player]");
    EXPECT_FALSE(LocaleManager::locale->count(""));  // the line without key is skipped
}

TEST_F(LocaleTest, HeadersListTheLanguagesInColumnOrder) {
    LocaleManager::LoadLocaleHeaders();
    // The key column is not a language, so a table with the columns key, en and es gives two
    // entries, each pairing a column's code with its display name.
    ASSERT_EQ(LocaleManager::available_languages.size(), 2u);
    EXPECT_EQ(LocaleManager::available_languages[0],
              (std::pair<std::string, std::string>{"en", "English"}));
    EXPECT_EQ(LocaleManager::available_languages[1],
              (std::pair<std::string, std::string>{"es", "Español"}));
}

TEST_F(LocaleTest, DeviceLanguageIsTakenAndStoredWhenNoneIsChosen) {
    const char* before = std::getenv("LC_ALL");
    // The pointer from getenv may stop being valid once setenv runs, so the value is copied first.
    // nullopt records that the variable was not set at all, which is restored by unsetting it, not
    // by storing an empty text.
    std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("LC_ALL", "eu_ES.UTF-8", 1);  // the device's language: Basque
    EXPECT_EQ(LocaleManager::getLiteral("hello"), "Hola");
    EXPECT_EQ(LocaleManager::currentLanguage, "es");
    // The checks above are EXPECT and not ASSERT, so this line is reached even when they fail and
    // the changed environment does not leak into later tests.
    saved ? ::setenv("LC_ALL", saved->c_str(), 1) : ::unsetenv("LC_ALL");

    GameOptions::resetForTesting();  // read the stored record back
    EXPECT_EQ(GameOptions::GetGeneralOptions().language, "es");
}

TEST_F(LocaleTest, DeviceLanguageNamesMapToTableCodes) {
    struct Case {
        const char* name;
        const char* code;
    };
    // Several names may share a code, and a name without a mapping, such as Korean, gives "en".
    // The code need not be a column of the table.
    for (const Case& c :
         {Case{"Spanish", "es"}, Case{"Basque", "es"}, Case{"Catalan", "ca"},
          Case{"Portuguese", "pt-br"}, Case{"ChineseSimplified", "zh"},
          Case{"ChineseTraditional", "tw"}, Case{"Korean", "en"}, Case{"Unknown", "en"}})
        EXPECT_EQ(LocaleManager::languageCodeFor(c.name), c.code) << c.name;
}

TEST_F(LocaleTest, UnknownLanguageFallsBackToEnglish) {
    // The capture has to exist before the language is chosen, or messages logged while loading
    // would be missed.
    LogCapture cap;
    chooseLanguage("xx");
    EXPECT_EQ(LocaleManager::getLiteral("hello"), "Hello");
    EXPECT_TRUE(cap.contains(LogLevel::Info, "loadTSVLocale failed"));
    EXPECT_EQ(LocaleManager::currentLanguage, "en");
}

TEST_F(LocaleTest, LanguageCodeThatIsNoCodeIsNotUsedAsAPath) {
    // A file the code would reach if it were used as a path.
    std::string target = LocaleManager::getCustomLocalesPath() + "../evil.txt";
    // The header names the same code as the chosen language, so if this file were read, "hello"
    // would give "pwned" and the check below would fail.
    std::ofstream(target) << "key\t../evil\nhello\tpwned\n";
    LogCapture cap;
    chooseLanguage("../evil");
    EXPECT_EQ(LocaleManager::getLiteral("hello"), "Hello");
    EXPECT_TRUE(cap.containsPart("is not valid; English is used"));
    EXPECT_EQ(LocaleManager::currentLanguage, "en");

    // A hyphen is allowed within a code; a slash, dots or an empty code are refused.
    EXPECT_TRUE(LocaleManager::isValidLanguageCode("pt-br"));
    EXPECT_FALSE(LocaleManager::isValidLanguageCode("es/../x"));
    EXPECT_FALSE(LocaleManager::isValidLanguageCode(""));
}

TEST_F(LocaleTest, CustomLanguageFileServesALanguageTheTableLacks) {
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the language is loaded.
    std::ofstream(LocaleManager::getCustomLocalesPath() + "pt-br.txt")
        << "key\tpt-br\nhello\tOlá\nThousands_separator\t.\n";
    chooseLanguage("pt-br");
    EXPECT_EQ(LocaleManager::getLiteral("hello"), "Olá");
    // The custom file has no line for this key, so English still lies beneath it.
    EXPECT_EQ(LocaleManager::getLiteral("english_only"), "Only English");
    EXPECT_EQ(LocaleManager::currentLanguage, "pt-br");
    EXPECT_EQ(LocaleManager::mile_separator, ".");
}

TEST_F(LocaleTest, MissingTableLeavesKeysAsThemselves) {
    removeTable();
    LogCapture cap;
    chooseLanguage("es");
    // With no table every key is a missing key, and the separators and money symbol below keep
    // their defaults.
    EXPECT_EQ(LocaleManager::getLiteral("hello"), "hello");
    EXPECT_TRUE(cap.contains(LogLevel::Info, "failed to load locales"));
    EXPECT_EQ(LocaleManager::mile_separator, " ");
    EXPECT_EQ(LocaleManager::decimal_separator, ".");
    EXPECT_EQ(LocaleManager::money_symbol, "$");
}

TEST_F(LocaleTest, OverlongLocaleSettingsFallBack) {
    // The thousands separator has two characters and the money symbol five, so both give way to
    // the defaults; the decimal separator is measured in characters, not bytes, and is kept.
    writeTable(
        "key\ten\n_n\tEnglish\nThousands_separator\t--\nDecimal_separator\t·\n"
        "Money_symbol\tEUROS\n");
    chooseLanguage("en");
    // The result does not matter: the lookup makes sure the table has been read before the
    // settings are checked.
    LocaleManager::getLiteral("x");
    EXPECT_EQ(LocaleManager::mile_separator, " ");
    EXPECT_EQ(LocaleManager::decimal_separator, "·");  // one character, two bytes
    EXPECT_EQ(LocaleManager::money_symbol, "$");
}

TEST_F(LocaleTest, ChosenLanguageIsLoadedAgainOnRequest) {
    chooseLanguage("es");
    EXPECT_EQ(LocaleManager::getLiteral("hello"), "Hola");
    writeTable("key\ten\tes\n_n\tEnglish\tEspañol\nhello\tHello\tBuenas\n");
    // Choosing the language that is already current must read the table again; otherwise the old
    // "Hola" would remain.
    chooseLanguage("es");
    EXPECT_EQ(LocaleManager::getLiteral("hello"), "Buenas");
}

// ---- Placeholders, tags and variables ----

TEST_F(LocaleTest, LabelsFillEveryPlaceholder) {
    chooseLanguage("en");
    EXPECT_EQ(LocaleManager::getLiteral("greet", {{"player", "Ana"}}), "Hi Ana, Ana!");
    // The list alternates names and values. Here "a" takes "1", while "b" has no value after it
    // and becomes empty; with an empty list the placeholders stay as written.
    EXPECT_EQ(LocaleManager::getLiteralList("pair", {"a", "1", "b"}), "1 and ");
    EXPECT_EQ(LocaleManager::getLiteralList("pair", {}), "[a] and [b]");
}

TEST_F(LocaleTest, LabelValuesAreTakenLiterally) {
    chooseLanguage("en");
    // The player is named so that an expanded [name:player] would show as "Ana". Filling the
    // labels one after another would also turn the "[b]" inside a's value into "B".
    connectPlayer("Ana");
    // A player-typed value holding a tag or another label stays as typed.
    EXPECT_EQ(LocaleManager::getLiteral("pair", {{"a", "[b] [name:player]"}, {"b", "B"}}),
              "[b] [name:player] and B");
    EXPECT_EQ(LocaleManager::getLiteral("greet", {{"player", "[player]"}}),
              "Hi [player], [player]!");
}

TEST_F(LocaleTest, LabelWithColonResolvesVariables) {
    chooseLanguage("en");
    addBalance("gb_time_step", 1500.0f);
    // A colon in the label's name makes its value a variable: the balance row gives 1500 and the
    // format "m" makes it $1,500. The plain value "12" is no variable, so the error text names the
    // label.
    EXPECT_EQ(LocaleManager::getLiteral("money_label", {{"x:y", "var:gb_time_step:m"}}),
              "Step $1,500");
    EXPECT_EQ(LocaleManager::getLiteral("money_label", {{"x:y", "12"}}),
              "Step //Unknown format = x:y//");
}

TEST_F(LocaleTest, NameTagsAndTheirErrors) {
    chooseLanguage("en");
    ASSERT_NE(connectPlayer("Ana"), nullptr);
    EXPECT_EQ(LocaleManager::getLiteral("player_twice"), "Ana & Ana");
    // A tag without its closing bracket is left as text, whereas a closed tag with an unknown name
    // is replaced by an error text.
    EXPECT_EQ(LocaleManager::getLiteral("open_tag"), "Broken [name:player");
    EXPECT_EQ(LocaleManager::getLiteral("key_tag"), "<//Unknown: name:key//>");

    connectPlayer("[name:player]");  // a name that names itself is not expanded again
    EXPECT_EQ(LocaleManager::getLiteral("player_twice"), "[name:player] & [name:player]");
}

TEST_F(LocaleTest, NumberTags) {
    chooseLanguage("en");
    EXPECT_EQ(LocaleManager::getLiteral("number_tag"), "Total 1,234,567");
    // A number tag that cannot be read becomes empty text, not an error text as with name tags.
    EXPECT_EQ(LocaleManager::getLiteral("bad_number_tag"), "Total |");
    EXPECT_EQ(LocaleManager::getLiteral("short_number_tag"), "Total |");
}

TEST_F(LocaleTest, PlaceTagNamesTheCurrentScene) {
    chooseLanguage("es");
    auto& rt = engine::Runtime::get();
    rt.registerScene("House_Team_Garage", [](engine::Scene&) {});
    rt.loadScene("House_Team_Garage");
    // The mix is intended: the place name comes from the Spanish column while the sentence around
    // it is in English.
    EXPECT_EQ(LocaleManager::getLiteral("place"), "El garaje is home");
}

TEST_F(LocaleTest, CustomVariables) {
    chooseLanguage("en");
    addBalance("half", 0.5f);
    addBalance("twelve", 12.0f);
    struct Case {
        const char* var;
        const char* text;
    };
    // A variable is a kind, a name and an optional format, parted by colons. Unlike getLiteral, a
    // missing key gives empty text, and tags in a found text stay unexpanded. A missing balance
    // row counts as 0, only the first letter of the format decides, and blanks within a number are
    // dropped: "-1 000" with "m" gives $-1,000.
    for (const Case& c :
         {Case{"key:raw", "Raw [player]"}, Case{"key:nothing", ""}, Case{"var:half", "0.5"},
          Case{"var:twelve", "12"}, Case{"var:missing", "0"}, Case{"var:twelve:f", "12.00"},
          Case{"var:twelve:i/x", "12"}, Case{"var:twelve:d", "**decide how to format dates**"},
          Case{"var:twelve:q", ""}, Case{"number:-1 000:m", "$-1,000"},
          Case{"history:raw", "Raw [player]"}, Case{"other:x", ""}, Case{"key", ""}})
        EXPECT_EQ(LocaleManager::resolveCustomVar(c.var), c.text) << c.var;
}

TEST_F(LocaleTest, FavouriteTeamVariables) {
    chooseLanguage("en");
    GameMode_DataManager* dm = connectPlayer("Ana");
    ASSERT_NE(dm, nullptr);
    // Team 0 is replaced by team 1 during the lookup, which logs an error. The row saved below
    // therefore has id 1, and the second variable reads the same row.
    dm->ChangeFavouriteProTeam(0);
    DB::DAO::kyn_team_data = std::make_shared<DB::Ckyn_team_dataDAO>();
    auto team = std::make_shared<DB::Ckyn_team_data>();
    team->id = 1;
    team->name = DB::DbString("Nova");
    team->CEO_name = DB::DbString("Rita");
    DB::DAO::kyn_team_data->save(team);
    LogCapture cap;
    EXPECT_EQ(LocaleManager::resolveCustomVar("name:pro_team"), "Nova");
    EXPECT_TRUE(cap.contains(LogLevel::Error, "EL EQUIPO FABORITO ERA EL 0, asignamos el 1"));
    EXPECT_EQ(LocaleManager::resolveCustomVar("name:pro_team_ceo"), "Rita");
    // No row has id 9, and the result is empty text, not an error text.
    dm->ChangeFavouriteProTeam(9);
    EXPECT_EQ(LocaleManager::resolveCustomVar("name:pro_team"), "");
}

TEST_F(LocaleTest, NextStoryMatchDateNeedsTheClock) {
    writeTable(std::string(kFixtureTable) + "time_match_brenlow\t1\tstored\n");
    chooseLanguage("en");
    EXPECT_EQ(LocaleManager::resolveCustomVar("history:time_match_brenlow"), "stored");

    auto* clock = engine::GameObject::create("Clock")->addComponent<ScheduleManager>();
    ScheduleManager::Instance = engine::Ref<ScheduleManager>(clock);
    // Once a clock exists it decides the result: with no coming story match the text is empty and
    // the stored one is not used.
    EXPECT_EQ(LocaleManager::resolveCustomVar("history:time_match_brenlow"), "");
    clock->FutureCalendars.push_back(std::make_shared<CalendarDate>(
        GameDate(2018, 2, 1, 20, 30), CalendarDateType::NEXT_HISTORY_MATCH));
    EXPECT_EQ(LocaleManager::resolveCustomVar("history:time_match_brenlow"),
              "Monday, February 1 - 20:30");
    // Without the instance the lookup goes back to the stored text, although the calendar entry
    // was never removed.
    ScheduleManager::Instance.reset();
    EXPECT_EQ(LocaleManager::resolveCustomVar("history:time_match_brenlow"), "stored");
}

TEST_F(LocaleTest, FindLabelInText) {
    // The label is what lies between the prefix and the next closing bracket. If either is missing
    // the result is nullopt, which differs from a label that is found but empty.
    EXPECT_EQ(LocaleManager::findLabelInText("a [name:x] b", "[name:"), "x");
    EXPECT_EQ(LocaleManager::findLabelInText("a [name:x b", "[name:"), std::nullopt);
    EXPECT_EQ(LocaleManager::findLabelInText("a b]", "[name:"), std::nullopt);
}
