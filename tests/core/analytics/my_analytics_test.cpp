/*
 * Checks the names and values that the static MyAnalytics calls hand to their client, and what
 * LocalAnalyticsClient writes to its file and to the log. The fixture installs a recording client
 * before each test, so a Log call passes through MyAnalytics into the fixture's event list, which
 * the test then compares with exact strings. That client is static state holding references into
 * the fixture, so it has to be reset before the fixture goes away. The last test needs no fixture:
 * it sends two events to a temporary file and reads them back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/analytics/my_analytics.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

using core::AnalyticsActionTags;
using core::IAnalyticsClient;
using core::LocalAnalyticsClient;
using core::MyAnalytics;

using T = AnalyticsActionTags;

namespace {

struct Event {
    std::string name;
    // Empty when the event came through the overload without a value, so a test can tell "no
    // value" from a value of 0.
    std::optional<float> value;
};

// Keeps what the game sends.
class RecordingClient : public IAnalyticsClient {
  public:
    RecordingClient(std::vector<Event>& events, int& initialised)
        : events_(events), initialised_(initialised) {}
    void initialize() override { ++initialised_; }
    void designEvent(const std::string& name) override { events_.push_back({name, {}}); }
    void designEvent(const std::string& name, float value) override {
        events_.push_back({name, value});
    }

  private:
    // References, because setClient takes the client over: the test reads the results from the
    // fixture's own members, never from the client.
    std::vector<Event>& events_;
    int& initialised_;
};

class MyAnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        MyAnalytics::setClient(std::make_unique<RecordingClient>(events, initialised));
    }
    // The client writes into this fixture's lists.
    void TearDown() override { MyAnalytics::resetForTesting(); }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            out.push_back(e.name);
        return out;
    }

    std::vector<Event> events;
    int initialised = 0;
};

}  // namespace

TEST_F(MyAnalyticsTest, LeagueEventNamesThePlace) {
    // The places sit on both sides of each border: 1 wins, 3 is still promoted, 4 and 9 are
    // mid-table, 10 and 12 go down.
    for (int place : {1, 3, 4, 9, 10, 12})
        MyAnalytics::LogLeagueEvent("LeagueGold", place);
    EXPECT_EQ(
        names(),
        (std::vector<std::string>{
            "Liga Jugada:LeagueGold:Ganar Liga", "Liga Jugada:LeagueGold:Ascender Liga",
            "Liga Jugada:LeagueGold:Media Tabla", "Liga Jugada:LeagueGold:Media Tabla",
            "Liga Jugada:LeagueGold:Descender Liga", "Liga Jugada:LeagueGold:Descender Liga"}));
}

TEST_F(MyAnalyticsTest, MatchSkillAndActionNames) {
    MyAnalytics::LogMatchEvent(true, true);
    MyAnalytics::LogMatchEvent(false, false);
    for (int skill : {1, 2, 3, 4})
        MyAnalytics::LogUpgradeSkill(skill);
    MyAnalytics::LogActionEvent(T::C_CREATOR, T::CREATOR_CHANGE_CLOTH);
    MyAnalytics::LogActionEvent(T::OPEN_GUI, std::string("HUD_CEO"));
    MyAnalytics::LogActionEvent(T::KICK_GAMER);
    MyAnalytics::LogHistoryEvent("mission_3");
    // A string argument becomes one more part after a colon, so this call gives three parts where
    // KICK_GAMER alone gives one.
    MyAnalytics::LogActionEvent(T::C_CREATOR, T::CREATOR_SHOW_PANEL, std::string("x"));
    EXPECT_EQ(names(),
              (std::vector<std::string>{
                  "Match:Partido simulado:Partido Ganado", "Match:Partido jugado:Partido Perdido",
                  "Subir Skill:Ataque", "Subir Skill:Defensa", "Subir Skill:Ataque Nexo",
                  "Subir Skill:Defensa Nexo", "Character Creator:Change Cloth", "Open Gui:HUD_CEO",
                  "Despedir gamer", "History:mission_3", "Character Creator:Shoow Panel:x"}));
    for (const auto& e : events)
        EXPECT_FALSE(e.value) << e.name;
}

TEST_F(MyAnalyticsTest, EventsWithValues) {
    MyAnalytics::LogHireStaffEvent("Coach", 3);
    MyAnalytics::LogActionEvent(T::PRE_MATCH_BAR, std::string("Hype"), 42.5f);
    MyAnalytics::LogActionEvent(T::GAME_OVER, 5.0f);
    // Stops the test here if an event is missing, since the lines below index the list without a
    // check.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "Contratar Empleado:Coach");
    EXPECT_EQ(events[0].value, 3.0f);
    EXPECT_EQ(events[1].name, "Barras Match:Hype");
    EXPECT_EQ(events[1].value, 42.5f);
    EXPECT_EQ(events[2].name, "Game Over");
}

TEST_F(MyAnalyticsTest, ClientIsInitialisedOncePerProcess) {
    MyAnalytics::INITIALIZE_ANALYTICS();
    MyAnalytics::INITIALIZE_ANALYTICS();
    // The second call must not reach the client's initialize() again.
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(MyAnalytics::AnalyticsInitialized);
}

TEST_F(MyAnalyticsTest, EveryTagHasItsText) {
    // Comparing the table with the enum's size catches a tag added without its text.
    EXPECT_EQ(MyAnalytics::TagEvents().size(), enumCount<AnalyticsActionTags>());
    EXPECT_EQ(MyAnalytics::text(T::PRO_TEAM_SELECTED), "Equipo Pro favorito");
    EXPECT_EQ(MyAnalytics::text(T::CHARACTER_CREATED_GIRL), "Create Character: GIRL");
}

TEST(LocalAnalyticsClientTest, EventsStayInALocalFileAndTheLog) {
    // The process id in the directory name keeps test processes running side by side out of each
    // other's file.
    auto file = std::filesystem::temp_directory_path() /
                ("vantaro-analytics-" + std::to_string(::getpid())) / "events.jsonl";
    std::filesystem::remove_all(file.parent_path());
    LocalAnalyticsClient client(file);
    engine::LogCapture cap;
    client.designEvent("Open Gui:HUD_CEO");
    client.designEvent("Dinero semanal:Temporada 1:2", 250.5f);
    EXPECT_TRUE(cap.contains(engine::LogLevel::Info, "Analytics event: Open Gui:HUD_CEO"));
    EXPECT_TRUE(cap.contains(engine::LogLevel::Info,
                             "Analytics event: Dinero semanal:Temporada 1:2 = 250.5"));

    // The client is still alive here, so both events must already be on disk without waiting for
    // its destructor.
    std::ifstream in(file);
    std::string line;
    std::vector<nlohmann::json> lines;
    // Each line has to be a JSON document of its own; parse throws on a broken one, which fails
    // the test.
    while (std::getline(in, line))
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Open Gui:HUD_CEO");
    EXPECT_FALSE(lines[0].contains("value"));
    // 250.5 has an exact binary form, so the float sent and the double read back compare equal.
    EXPECT_EQ(lines[1]["value"], 250.5);
    EXPECT_TRUE(lines[1]["time"].is_string());
    std::filesystem::remove_all(file.parent_path());
}
