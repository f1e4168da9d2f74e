/*
 * Loads the game's texts from a tab-separated table and turns keys into finished sentences. The
 * first lookup triggers the load, which takes the language from the options or else from the
 * device, lays it over English and then reads the number and money symbols from the loaded texts.
 * Lookups pass through getLiteral to fillText, which fills labels and bracketed tags and hands
 * tags with a colon to resolveCustomVar. The text table, the current language and the load flags
 * are shared by all these steps.
 */
#include "core/localization/locale_manager.h"

#include <cstdlib>
#include <map>

#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/text_util.h"
#include "core/options/game_options.h"
#include "core/save/save_data_manager.h"
#include "core/scene/scene_loader.h"
#include "core/time/schedule_manager.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resources.h"

namespace core {

namespace {

using locale_text::lower;
using locale_text::split;
using locale_text::startsWith;
using locale_text::trim;

// The device language as a language name, from the system locale settings.
std::string deviceLanguageName() {
    static const std::map<std::string, std::string> names = {
        {"en", "English"},  {"es", "Spanish"},   {"eu", "Basque"},     {"ca", "Catalan"},
        {"cs", "Czech"},    {"fr", "French"},    {"de", "German"},     {"it", "Italian"},
        {"ja", "Japanese"}, {"pl", "Polish"},    {"pt", "Portuguese"}, {"ru", "Russian"},
        {"tr", "Turkish"},  {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"ko", "Korean"}};
    std::string code = engine::Application::systemLanguageCode();
    // The code zh does not tell the two scripts apart, so the first non-empty variable decides:
    // zh_TW.UTF-8 gives ChineseTraditional, while zh_CN.UTF-8 or no variable at all gives
    // ChineseSimplified.
    if (code == "zh") {
        std::string full;
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(var);
            if (v && *v) {
                full = v;
                break;
            }
        }
        bool traditional = full.find("TW") != std::string::npos ||
                           full.find("HK") != std::string::npos ||
                           full.find("Hant") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    auto it = names.find(code);
    return it == names.end() ? "Unknown" : it->second;
}

// Nesting of place-name lookups (a place name that names the place again stays as it is).
int placeDepth = 0;

}  // namespace

// ---- State ----

void LocaleManager::resetForTesting() {
    locale.reset();
    mile_separator = ",";
    decimal_separator = ".";
    money_symbol = "$";
    currentLanguage.clear();
    // Clearing this flag lets the next lookup load the texts again.
    localLanguageLoaded = false;
    isInitialized = false;
    available_languages.clear();
}

// ---- Loading ----

bool LocaleManager::isValidLanguageCode(std::string_view code) {
    // loadCustomLocale builds a file path from the code, so only letters, digits and hyphens pass:
    // pt-br is accepted, while a code with a slash, dot or underscore is refused.
    if (code.empty() || code.size() > 32) return false;
    for (char c : code) {
        bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string LocaleManager::languageCodeFor(std::string_view name) {
    static const std::map<std::string, std::string, std::less<>> codes = {
        {"Spanish", "es"},
        {"Basque", "es"},
        {"Catalan", "ca"},
        {"Czech", "cs"},
        {"French", "fr"},
        {"German", "de"},
        {"Italian", "it"},
        {"Japanese", "ja"},
        {"Polish", "pl"},
        {"Portuguese", "pt-br"},
        {"Russian", "ru"},
        {"Turkish", "tr"},
        {"Ukrainian", "uk"},
        {"Vietnamese", "vi"},
        {"ChineseSimplified", "zh"},
        {"ChineseTraditional", "tw"}};
    auto it = codes.find(name);
    // A name that is not listed, such as Unknown, ends as English.
    return it == codes.end() ? "en" : it->second;
}

void LocaleManager::loadCurrentLocale() {
    if (localLanguageLoaded) return;
    // Set before any loading because readLocaleSettings calls getLiteral, which comes back here
    // while no texts are loaded; the flag makes that call return at once instead of recursing
    // without end. It also means a failed load is not tried again by later lookups.
    localLanguageLoaded = true;

    LoadLocaleHeaders();

    GameOptions::General& general = GameOptions::GetGeneralOptions();
    mile_separator = " ";
    decimal_separator = ".";

    if (!general.language.empty()) {
        std::string language = general.language;
        if (!isValidLanguageCode(language)) {
            engine::Log::warning("The language code \"" + language +
                                 "\" of the options is not valid; English is used");
            language = "en";
        }
        loadLocale(language);
        readLocaleSettings();
    } else {
        std::string name = deviceLanguageName();
        loadLocale(languageCodeFor(name));
        // The device's language is stored in the options only when texts were loaded, so a missing
        // table does not settle the choice. currentLanguage is stored rather than the requested
        // code, so a fallback to English is saved as en.
        if (locale && !locale->empty()) {
            readLocaleSettings();
            GameOptions::General chosen = GameOptions::GetGeneralOptions();
            chosen.language = currentLanguage;
            GameOptions::SetGeneralOptions(chosen);
            GameOptions::Save();
        }
    }
    clampLocaleSettings();
}

void LocaleManager::readLocaleSettings() {
    mile_separator = getLiteral("Thousands_separator");
    decimal_separator = getLiteral("Decimal_separator");
    money_symbol = getLiteral("Money_symbol");
}

void LocaleManager::clampLocaleSettings() {
    // getLiteral returns the key itself when a text is missing, so a table without Money_symbol
    // would give a symbol of 12 characters; anything over these limits falls back to a default.
    // Empty texts pass unchanged.
    if (locale_text::charCount(mile_separator) > 1) mile_separator = " ";
    if (locale_text::charCount(decimal_separator) > 1) decimal_separator = ".";
    if (locale_text::charCount(money_symbol) > 3) money_symbol = "$";
}

void LocaleManager::LoadLocaleHeaders() {
    auto text = engine::Resources::loadText(kTableResource);
    if (!text) {
        engine::Log::info("failed to load locales");
        return;
    }
    // The old list is dropped only once the table has been read, so a failed load keeps it.
    available_languages.clear();
    auto lines = split(*text, '\n');
    auto header = split(trim(lines.empty() ? std::string_view() : lines[0], "\r\t\n"), '\t');
    std::vector<std::string_view> names;
    // The table's second line gives the language names, matched to the codes by column; a column
    // beyond its end gets an empty name.
    if (lines.size() > 1) names = split(trim(lines[1], "\r\t\n"), '\t');
    for (size_t i = 0; i < header.size(); ++i) {
        std::string code = lower(header[i]);
        // These two columns hold no language. A repeated language column keeps its first entry.
        if (code == "key" || code == "version") continue;
        bool known = false;
        for (const auto& entry : available_languages)
            known = known || entry.first == code;
        if (known) continue;
        available_languages.emplace_back(code, i < names.size() ? std::string(names[i]) : "");
    }
}

void LocaleManager::loadLocale(const std::string& locale_name) {
    engine::Log::info("Loading locale " + locale_name);
    auto text = engine::Resources::loadText(kTableResource);
    if (!text) {
        engine::Log::info("failed to load locales");
        return;
    }
    bool english = locale_name == "en";
    // English goes in first as the base, so a key without a translation still has a text. The
    // nested call is for en itself and goes no deeper.
    if (!english) loadLocale("en");
    if (loadTSVLocale(locale_name, *text, !english)) {
        currentLanguage = lower(locale_name);
        isInitialized = true;
        return;
    }
    engine::Log::info("loadTSVLocale failed");
    // English is left out here because loadCustomLocale falls back to loadLocale("en"), and the
    // two would call each other without end.
    if (!english) loadCustomLocale(locale_name);
}

bool LocaleManager::loadTSVLocale(const std::string& locale_name, std::string_view text,
                                  bool additive) {
    auto lines = split(text, '\n');
    if (lines.empty()) return false;
    auto headerLine = trim(lines[0], "\r\t\n");
    auto header = split(headerLine, '\t');
    std::string code = lower(locale_name);
    // The header's size stands for "not found", and the first matching column wins.
    size_t keyColumn = header.size();
    size_t languageColumn = header.size();
    for (size_t i = 0; i < header.size(); ++i) {
        std::string cell = lower(header[i]);
        if (keyColumn == header.size() && cell == "key") keyColumn = i;
        if (languageColumn == header.size() && cell == code) languageColumn = i;
    }
    // Leaving before the table is touched keeps the texts already loaded when the language has no
    // column.
    if (keyColumn == header.size() || languageColumn == header.size()) return false;

    if (!additive || !locale) locale.emplace();
    auto& texts = *locale;
    for (size_t n = 1; n < lines.size(); ++n) {
        // Each fragment of a folder table repeats the header line; skip those copies.
        if (trim(lines[n], "\r\t\n") == headerLine) continue;
        // Tabs are not trimmed from a row: a leading tab marks an empty first cell, and dropping
        // it would shift the cells after it.
        auto cells = split(trim(lines[n], "\r\n"), '\t');
        if (keyColumn >= cells.size() || cells[keyColumn].empty()) continue;
        std::string key(cells[keyColumn]);
        bool hasText = languageColumn < cells.size() && !cells[languageColumn].empty();
        // A backslash followed by n in a cell becomes a real line break, which a one-line row
        // cannot hold.
        std::string value =
            hasText ? locale_text::replaceAll(cells[languageColumn], "\\n", "\n") : std::string();
        // The base pass keeps the first row of a repeated key and stores empty texts too. The
        // overlay lets the last row win and skips empty cells, so an English "Yes" survives an
        // empty translation.
        if (!additive)
            texts.try_emplace(std::move(key), std::move(value));
        else if (hasText)
            texts[std::move(key)] = std::move(value);
    }
    return true;
}

void LocaleManager::loadCustomLocale(const std::string& locale_name) {
    std::string text;
    // A language the table lacks is looked for as a text file of the same layout below the mods
    // path. An invalid code never reaches the path, and no text read means English.
    if (!isValidLanguageCode(locale_name)) {
        engine::Log::warning("The language code \"" + locale_name +
                             "\" is not valid; English is used");
    } else if (auto* manager = DB::SaveDataManager::Instance()) {
        text = manager->ReadText(getCustomLocalesPath() + locale_name + ".txt");
    }
    if (!text.empty()) {
        // English is loaded afresh, so the custom texts are laid over a full base.
        loadLocale("en");
        if (loadTSVLocale(locale_name, text, true)) {
            isInitialized = true;
            currentLanguage = lower(locale_name);
            return;
        }
    }
    loadLocale("en");
}

std::string LocaleManager::getCustomLocalesPath() {
    auto* manager = DB::SaveDataManager::Instance();
    return (manager ? manager->GetModsPath() : std::string()) + "/locales/";
}

// ---- Texts ----

std::string LocaleManager::getLiteral(std::string_view key) {
    return getLiteral(key, LocaleLabels{});
}

std::string LocaleManager::getLiteralList(std::string_view key,
                                          const std::vector<std::string>& xxx) {
    LocaleLabels labels;
    // The list alternates names and values: "a", "1", "b" gives a the value 1 and b an empty one.
    for (size_t i = 0; i < xxx.size(); i += 2)
        labels.emplace_back(xxx[i], i + 1 < xxx.size() ? xxx[i + 1] : std::string());
    return getLiteral(key, labels);
}

std::string LocaleManager::getLiteral(std::string_view key, const LocaleLabels& labels) {
    if (!isInitialized || !locale || locale->empty()) loadCurrentLocale();
    // A missing table or key gives back the key, unfilled.
    if (!locale) return std::string(key);
    auto it = locale->find(std::string(key));
    if (it == locale->end()) return std::string(key);
    return fillText(it->second, labels.empty() ? nullptr : &labels);
}

// One pass over the key's own text: labels and tags are filled where they stand, and what is
// filled in is never read again, so a value holding "[...]" stays as it is.
std::string LocaleManager::fillText(const std::string& text, const LocaleLabels* labels) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        size_t open = text.find('[', at);
        if (open == std::string::npos) {
            out.append(text, at, std::string::npos);
            break;
        }
        out.append(text, at, open - at);
        size_t close = text.find(']', open + 1);
        // An opening bracket that is never closed is plain text, so the rest is copied as it
        // stands.
        if (close == std::string::npos) {
            out.append(text, open, std::string::npos);
            break;
        }
        std::string_view inner(text.data() + open + 1, close - open - 1);

        const std::string* value = nullptr;
        // A label has to match the whole text between the brackets, and the first match wins,
        // ahead of the built-in tags.
        if (labels)
            for (const auto& [name, v] : *labels)
                if (name == inner) {
                    value = &v;
                    break;
                }
        if (value) {
            // A name without a colon takes its value as it is: "Hi [who]" with who set to Ana
            // gives "Hi Ana". A name with a colon needs a value that is itself a variable, such as
            // "key:x", which is resolved first.
            if (inner.find(':') == std::string_view::npos)
                out += *value;
            else if (startsWith(*value, "var:") || startsWith(*value, "key:") ||
                     startsWith(*value, "name:"))
                out += resolveCustomVar(*value);
            else
                out += "//Unknown format = " + std::string(inner) + "//";
        } else if (startsWith(inner, "name:") || startsWith(inner, "history:") ||
                   startsWith(inner, "number:")) {
            out += resolveCustomVar(inner);
        } else if (inner == "ActualPlace" && placeDepth == 0) {
            out += placeName();
        } else {
            // An unknown tag keeps its bracket and the scan resumes right behind it, so a tag
            // inside is still found: "[a [who]]" with who set to Ana gives "[a Ana]".
            out += '[';
            at = open + 1;
            continue;
        }
        at = close + 1;
    }
    return out;
}

std::string LocaleManager::placeName() {
    std::string scene = enumName(SceneLoader::ActualScene());
    // While the depth is raised, fillText leaves an ActualPlace tag alone; otherwise a name
    // holding that tag would call this method again without end.
    ++placeDepth;
    std::string name = getLiteral("_ui_contextual_place_name_" + scene);
    --placeDepth;
    return name;
}

std::optional<std::string> LocaleManager::findLabelInText(std::string_view text,
                                                          std::string_view label) {
    // The result runs from the end of the label to the next closing bracket: the label "[number:"
    // in "[number:5]" gives "5". Without the label or the bracket there is no result.
    size_t start = text.find(label);
    if (start == std::string_view::npos) return std::nullopt;
    start += label.size();
    size_t end = text.find(']', start);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(text.substr(start, end - start));
}

float LocaleManager::getBalanceValue(const std::string& name) {
    auto row = DB::DAO::GameBalance->getByid(DB::DbString(name));
    // An unknown balance name counts as 0.
    return row ? row->value : 0.0f;
}

std::string LocaleManager::resolveCustomVar(std::string_view var) {
    // A variable reads kind:name, with a format as an optional third part; with no colon at all
    // the result is empty.
    auto parts = split(var, ':');
    if (parts.size() < 2) return {};
    std::string_view kind = parts[0];

    // Unlike getLiteral, this gives an empty text for a missing key, starts no load and leaves
    // tags in the text unfilled.
    auto storedText = [](std::string_view key) {
        if (!locale) return std::string();
        auto it = locale->find(std::string(key));
        return it == locale->end() ? std::string() : it->second;
    };

    if (kind == "key") {
        std::string result = storedText(parts[1]);
        engine::Log::info(result);
        return result;
    }
    if (kind == "var") {
        float value = getBalanceValue(std::string(parts[1]));
        if (parts.size() == 2) return locale_text::generalFloat(value);
        return formatCustomVarNumber(value, parts[2]);
    }
    if (kind == "number") {
        // The format is required here. Dots and spaces are dropped as digit grouping, so "1.500"
        // and "1 500" both become 1500, and text that does not parse gives an empty result.
        if (parts.size() != 3) return {};
        std::string digits;
        for (char c : parts[1])
            if (c != '.' && c != ' ') digits += c;
        auto number = locale_text::parseInt64(digits);
        if (!number) return {};
        return formatCustomVarNumber(static_cast<float>(*number), parts[2]);
    }
    if (kind == "name") return nameVar(parts[1], var);
    if (kind == "history") {
        std::string result;
        // The match date comes from the calendar while a schedule manager exists, and is empty
        // without a coming match. Without the manager, the name is looked up as a stored text like
        // other history names.
        if (parts[1] == "time_match_brenlow" && ScheduleManager::Instance) {
            auto entry =
                ScheduleManager::Instance->GetFutureCalendar(CalendarDateType::NEXT_HISTORY_MATCH);
            if (entry) result = formatDateLongWithHour(entry->date);
        } else {
            result = storedText(parts[1]);
        }
        engine::Log::info(result);
        return result;
    }
    return {};
}

std::string LocaleManager::nameVar(std::string_view which, std::string_view var) {
    if (which == "player") {
        GameMode_DataManager* dm = DM::Get();
        return dm ? dm->GetPlayerName() : std::string();
    }
    if (which == "pro_team" || which == "pro_team_ceo") {
        int id = 0;
        if (GameMode_DataManager* dm = DM::Get()) {
            id = dm->getFavouriteProTeam();
        } else {
            return {};
        }
        // Team 0 means no favourite is set, so team 1 stands in and the sentence still gets a
        // name.
        if (id == 0) {
            engine::Log::error("EL EQUIPO FABORITO ERA EL 0, asignamos el 1");
            id = 1;
        }
        auto team = DB::DAO::kyn_team_data->getByid(id);
        if (!team) return {};
        return which == "pro_team" ? team->name.str() : team->CEO_name.str();
    }
    // An unknown name shows up in the text itself, between slashes, instead of vanishing.
    return "//Unknown: " + std::string(var) + "//";
}

}  // namespace core
