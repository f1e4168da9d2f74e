#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/localization/locale_labels.h"
#include "base/time/game_date.h"

namespace core {

// The game's localisation: texts by key from the language table "locales/locales" (English
// under the chosen language), placeholders, and the locale's number, money, time and date forms.
// All state is class-wide.
class LocaleManager {
  public:
    // ---- Class-wide state ----
    // The loaded texts by key; none before the first load.
    static inline std::optional<std::unordered_map<std::string, std::string>> locale;
    static inline std::string mile_separator = ",";
    static inline std::string decimal_separator = ".";
    static inline std::string money_symbol = "$";
    // Lower-case code of the language in effect.
    static inline std::string currentLanguage;
    // The language choice has run; the options clear it to force a new choice.
    static inline bool localLanguageLoaded = false;
    static inline bool isInitialized = false;
    // Language code to the language's own name, in the order of the table's columns.
    static inline std::vector<std::pair<std::string, std::string>> available_languages;
    static constexpr std::array<const char*, 12> months = {
        "_common_month_january", "_common_month_february", "_common_month_march",
        "_common_month_april",   "_common_month_may",      "_common_month_june",
        "_common_month_july",    "_common_month_august",   "_common_month_september",
        "_common_month_october", "_common_month_november", "_common_month_december"};

    static constexpr const char* kTableResource = "locales/locales";

    // ---- Texts ----
    static std::string getLiteral(std::string_view key);
    static std::string getLiteral(std::string_view key, const LocaleLabels& labels);
    // Labels as a flat list: name, value, name, value... (a last name without value gets "").
    static std::string getLiteralList(std::string_view key, const std::vector<std::string>& xxx);
    static std::string resolveCustomVar(std::string_view var);
    static float getBalanceValue(const std::string& name);
    // The characters between `label` and the first "]" after it; none when either is missing.
    static std::optional<std::string> findLabelInText(std::string_view text,
                                                      std::string_view label);

    // ---- Loading ----
    static void loadCurrentLocale();
    static void LoadLocaleHeaders();
    static void loadLocale(const std::string& locale_name);
    static bool loadTSVLocale(const std::string& locale_name, std::string_view text, bool additive);
    static void loadCustomLocale(const std::string& locale_name);
    static std::string getCustomLocalesPath();
    // A language code as the table writes them: letters, digits and "-" only.
    static bool isValidLanguageCode(std::string_view code);
    // The table's code for a device language name ("Basque" -> "es"; unknown -> "en").
    static std::string languageCodeFor(std::string_view systemLanguage);

    // ---- Numbers and money ----
    static std::string formatNumber(float number, int decimals);
    static std::string formatNumber(int64_t number);
    static std::string formatNumber(int number) {
        return formatNumber(static_cast<int64_t>(number));
    }
    static std::string formatNumber(std::string_view digits);
    static std::string formatNumberShort(float num, int decimals);
    static std::string formatMoney(float number, int decimals);
    static std::string formatMoneyShort(float number, int decimals);
    static std::string formatNumberBonus(int64_t number);
    static std::string formatNumberWithSymbol(float value);
    static std::string formatNumberFromMultiplierToPercentageBonus(float number);
    static std::string formatCustomVarNumber(float value, std::string_view formatstring);

    // ---- Time spans and dates ----
    static std::string formatTimeLeft(float time, bool formatShort);
    static std::string formatTimeLeftCountdown(float time, bool useHours);
    static std::string FormatTimeLeftCountdownSeconds(float seconds);
    static std::string convertNumberToOurDayweek(int day);
    static std::string formatDateShort(const GameDate& date);
    static std::string formatDateLong(const GameDate& date);
    static std::string formatDateLongWithHour(const GameDate& date);
    static std::string formatHour(const GameDate& date);
    // A date from a game time: "default" gives month name and week-day name; any other format
    // is a pattern (yyyy yy MMMM MM M dddd dd d HH H mm m; text in '...' is literal).
    static std::string formatDate(float current_date, std::string_view format);

    // Forgets every loaded text, setting and hook (tests).
    static void resetForTesting();

  private:
    static std::string fillText(const std::string& text, const LocaleLabels* labels);
    static std::string placeName();
    static std::string nameVar(std::string_view which, std::string_view var);
    static void readLocaleSettings();
    static void clampLocaleSettings();
};

}  // namespace core
