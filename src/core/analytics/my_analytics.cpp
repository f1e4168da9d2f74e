/*
 * Turns game actions into named analytics events and hands them to one replaceable client. Names
 * are built from the tag texts, with parts joined by colons and an optional number beside them.
 * The default client appends each event as one JSON line to a local file. Setup should install a
 * client first and then call INITIALIZE_ANALYTICS, because a client set later is not initialized
 * by it.
 */
#include "core/analytics/my_analytics.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/time/schedule_manager.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace core {

namespace {

std::unique_ptr<IAnalyticsClient>& clientSlot() {
    static std::unique_ptr<IAnalyticsClient> client;
    return client;
}

// Gives the fewest digits that read back as the same float, so 0.1f becomes 0.1 and not
// 0.100000001.
std::string shortestFloat(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string utcNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[32];
    // The time is in UTC, as the closing Z says; the text takes 20 characters plus the terminator,
    // well within the buffer.
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return buffer;
}

void send(const std::string& name) {
    MyAnalytics::client().designEvent(name);
}

void send(const std::string& name, float value) {
    MyAnalytics::client().designEvent(name, value);
}

}  // namespace

// ---- The local client ----

LocalAnalyticsClient::LocalAnalyticsClient(std::filesystem::path file) : file_(std::move(file)) {
    // An empty path selects the default file in the persistent data folder.
    if (file_.empty()) file_ = engine::Paths::persistentData() / kFileName;
}

void LocalAnalyticsClient::initialize() {
    engine::Log::info("Analytics events are kept in " + file_.string());
}

void LocalAnalyticsClient::designEvent(const std::string& name) {
    record(name, nullptr);
}

void LocalAnalyticsClient::designEvent(const std::string& name, float value) {
    record(name, &value);
}

// A null value means the event has no number, and the line then has no value key at all. That
// differs from a value of 0, which is written.
void LocalAnalyticsClient::record(const std::string& name, const float* value) {
    // The ordered type keeps the keys as inserted: time, event, then value.
    nlohmann::ordered_json line;
    line["time"] = utcNow();
    line["event"] = name;
    if (value) {
        // JSON has no form for infinity or NaN, so those are written as null. A finite float goes
        // through its shortest text, because widening 0.1f directly to double would write
        // 0.10000000149011612.
        if (std::isfinite(*value))
            line["value"] = std::stod(shortestFloat(*value));
        else
            line["value"] = nullptr;
    }
    engine::Log::info("Analytics event: " + name +
                      (value ? " = " + shortestFloat(*value) : std::string()));

    std::error_code ec;
    // The error code keeps a failure from throwing; if the folder is missing, opening the file
    // fails and is handled below.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // Opened in append mode for each event, so earlier lines are kept and no handle stays open
    // between events.
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    // Invalid UTF-8 in a name is replaced, since the default handler would throw. No indent is
    // used, which keeps each event on a single line.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) {
        // The flag limits the warning to one per client, while later events still try to write.
        if (!writeFailed_)
            engine::Log::warning("Analytics events cannot be written to " + file_.string());
        writeFailed_ = true;
    }
}

// ---- MyAnalytics ----

void MyAnalytics::setClient(std::unique_ptr<IAnalyticsClient> c) {
    // Destroys the previous client, so references from client() end here. Null makes the next
    // client() call create the local one.
    clientSlot() = std::move(c);
}

IAnalyticsClient& MyAnalytics::client() {
    auto& slot = clientSlot();
    if (!slot) slot = std::make_unique<LocalAnalyticsClient>();
    return *slot;
}

void MyAnalytics::resetForTesting() {
    // Cleared along with the client, so that the next INITIALIZE_ANALYTICS also initializes the
    // new client.
    AnalyticsInitialized = false;
    clientSlot().reset();
}

const std::unordered_map<AnalyticsActionTags, std::string>& MyAnalytics::TagEvents() {
    using T = AnalyticsActionTags;
    // These texts become part of the recorded event names; changing one splits its events from
    // those already in the file.
    static const std::unordered_map<AnalyticsActionTags, std::string> tags = {
        {T::C_CREATOR, "Character Creator"},
        {T::CHARACTER_CREATED_BOY, "Create Character: BOY"},
        {T::CHARACTER_CREATED_GIRL, "Create Character: GIRL"},
        {T::PRO_TEAM_SELECTED, "Equipo Pro favorito"},
        {T::CREATOR_SHOW_PANEL, "Shoow Panel"},
        {T::CREATOR_CHANGE_MORPH, "Change Morph"},
        {T::CREATOR_CHANGE_CLOTH, "Change Cloth"},
        {T::C_HISTORY, "History"},
        {T::C_MATCH, "Match"},
        {T::MATCH_AUTOMATIC, "Partido simulado"},
        {T::MATCH_PLAYED, "Partido jugado"},
        {T::MATCH_WON, "Partido Ganado"},
        {T::MATCH_LOSE, "Partido Perdido"},
        {T::PLAY_LEAGUE, "Liga Jugada"},
        {T::MAINTAIN_LEAGUE, "Media Tabla"},
        {T::WIN_LEAGUE, "Ganar Liga"},
        {T::ASCEND_FROM_LEAGUE, "Ascender Liga"},
        {T::DESCEND_FROM_LEAGUE, "Descender Liga"},
        {T::HIRE_GAMER, "Contratar gamer"},
        {T::KICK_GAMER, "Despedir gamer"},
        {T::SELL_GAMER, "Vender gamer"},
        {T::HIRE_STAFF, "Contratar Empleado"},
        {T::TRAIN_SKILL, "Subir Skill"},
        {T::GAME_OVER, "Game Over"},
        {T::WEEK_MONEY, "Dinero semanal"},
        {T::PRE_MATCH_BAR, "Barras Match"},
        {T::OPEN_GUI, "Open Gui"}};
    return tags;
}

const std::string& MyAnalytics::text(AnalyticsActionTags tag) {
    // A static empty string lets the function return a reference even for a tag missing from the
    // table.
    static const std::string none;
    const auto& tags = TagEvents();
    auto it = tags.find(tag);
    return it == tags.end() ? none : it->second;
}

void MyAnalytics::INITIALIZE_ANALYTICS() {
    if (AnalyticsInitialized) return;
    client().initialize();
    // Set only after initialize returns, so if it throws, a later call tries again.
    AnalyticsInitialized = true;
}

void MyAnalytics::LogActionEvent(AnalyticsActionTags tag) {
    send(text(tag));
}

void MyAnalytics::LogActionEvent(AnalyticsActionTags tag, float value) {
    send(text(tag), value);
}

void MyAnalytics::LogActionEvent(AnalyticsActionTags tag, const std::string& s) {
    send(text(tag) + ":" + s);
}

void MyAnalytics::LogActionEvent(AnalyticsActionTags category, AnalyticsActionTags action) {
    // A tag without a text leaves its part empty but keeps the colon, so the number of parts stays
    // the same.
    send(text(category) + ":" + text(action));
}

void MyAnalytics::LogActionEvent(AnalyticsActionTags category, AnalyticsActionTags action,
                                 float value) {
    send(text(category) + ":" + text(action), value);
}

void MyAnalytics::LogActionEvent(AnalyticsActionTags category, const std::string& action,
                                 float value) {
    send(text(category) + ":" + action, value);
}

void MyAnalytics::LogActionEvent(AnalyticsActionTags category, AnalyticsActionTags action,
                                 const std::string& s) {
    send(text(category) + ":" + text(action) + ":" + s);
}

void MyAnalytics::LogHistoryEvent(const std::string& missionName) {
    send(text(AnalyticsActionTags::C_HISTORY) + ":" + missionName);
}

void MyAnalytics::LogLeagueEvent(std::string_view leagueTypeName, int place) {
    using T = AnalyticsActionTags;
    // The tests run from the top, so each place stops at the first match: 1 is a win, 3 an ascent,
    // 9 a middle place and 10 a descent.
    T result = place == 1   ? T::WIN_LEAGUE
               : place <= 3 ? T::ASCEND_FROM_LEAGUE
               : place <= 9 ? T::MAINTAIN_LEAGUE
                            : T::DESCEND_FROM_LEAGUE;
    send(text(T::PLAY_LEAGUE) + ":" + std::string(leagueTypeName) + ":" + text(result));
}

void MyAnalytics::LogMatchEvent(bool autocomplete, bool iwon) {
    using T = AnalyticsActionTags;
    // A simulated match that was lost gives Match:Partido simulado:Partido Perdido.
    send(text(T::C_MATCH) + ":" + text(autocomplete ? T::MATCH_AUTOMATIC : T::MATCH_PLAYED) + ":" +
         text(iwon ? T::MATCH_WON : T::MATCH_LOSE));
}

void MyAnalytics::LogHireStaffEvent(const std::string& staffType, int quality) {
    // The quality travels as the event's number and not in its name, so all qualities of a staff
    // type share one event.
    send(text(AnalyticsActionTags::HIRE_STAFF) + ":" + staffType, static_cast<float>(quality));
}

void MyAnalytics::LogUpgradeSkill(int skillNum) {
    // Only 1 to 3 are tested; every other number is reported as Defensa Nexo.
    const char* skill = skillNum == 1   ? "Ataque"
                        : skillNum == 2 ? "Defensa"
                        : skillNum == 3 ? "Ataque Nexo"
                                        : "Defensa Nexo";
    send(text(AnalyticsActionTags::TRAIN_SKILL) + ":" + skill);
}

void MyAnalytics::LogMoneyEvent() {
    GameMode_DataManager* dm = DM::Get();
    if (!dm) return;
    int season = dm->getCurrentSeason();
    float money = dm->GetMoney();
    // The week number comes from the clock, so without it the event is dropped with a warning. A
    // missing data manager is dropped silently above.
    if (!ScheduleManager::Instance) {
        engine::Log::warning("The weekly money event needs the game clock");
        return;
    }
    // Season 2 and week 5 give Dinero semanal:Temporada 2:5, with the money as the number.
    send(text(AnalyticsActionTags::WEEK_MONEY) + ":Temporada " + std::to_string(season) + ":" +
             std::to_string(ScheduleManager::Instance->getWeekNumber()),
         money);
}

}  // namespace core
