#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/util/enum_util.h"
#include "engine/core/object.h"

namespace core {

// The actions the game reports; each has one fixed text (see MyAnalytics::TagEvents).
VANTARO_ENUM(AnalyticsActionTags, int, C_CREATOR = 0, CHARACTER_CREATED_BOY = 1,
             CHARACTER_CREATED_GIRL = 2, PRO_TEAM_SELECTED = 3, CREATOR_SHOW_PANEL = 4,
             CREATOR_CHANGE_MORPH = 5, CREATOR_CHANGE_CLOTH = 6, C_HISTORY = 7, C_MATCH = 8,
             MATCH_AUTOMATIC = 9, MATCH_PLAYED = 10, MATCH_WON = 11, MATCH_LOSE = 12,
             PLAY_LEAGUE = 13, MAINTAIN_LEAGUE = 14, WIN_LEAGUE = 15, ASCEND_FROM_LEAGUE = 16,
             DESCEND_FROM_LEAGUE = 17, HIRE_GAMER = 18, KICK_GAMER = 19, SELL_GAMER = 20,
             HIRE_STAFF = 21, TRAIN_SKILL = 22, GAME_OVER = 23, WEEK_MONEY = 24, PRE_MATCH_BAR = 25,
             OPEN_GUI = 26);

// Where design events go: a name of parts joined by ":", sometimes with a value.
class IAnalyticsClient {
  public:
    virtual ~IAnalyticsClient() = default;
    virtual void initialize() = 0;
    virtual void designEvent(const std::string& name) = 0;
    virtual void designEvent(const std::string& name, float value) = 0;
};

// The analytics client of this game: events stay on the machine, as JSON lines in a file of
// the data folder and as information lines in the log.
class LocalAnalyticsClient : public IAnalyticsClient {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // The file under the persistent data folder unless another is given.
    explicit LocalAnalyticsClient(std::filesystem::path file = {});

    void initialize() override;
    void designEvent(const std::string& name) override;
    void designEvent(const std::string& name, float value) override;

    const std::filesystem::path& file() const { return file_; }

  private:
    void record(const std::string& name, const float* value);

    std::filesystem::path file_;
    bool writeFailed_ = false;
};

// Reports what players do as design events. Class-wide; every call hands one event to the
// client at once.
class MyAnalytics : public engine::Component {
  public:
    static inline bool AnalyticsInitialized = false;

    static const std::unordered_map<AnalyticsActionTags, std::string>& TagEvents();
    static const std::string& text(AnalyticsActionTags tag);

    static void INITIALIZE_ANALYTICS();

    static void LogActionEvent(AnalyticsActionTags tag);
    static void LogActionEvent(AnalyticsActionTags tag, float value);
    static void LogActionEvent(AnalyticsActionTags tag, const std::string& s);
    static void LogActionEvent(AnalyticsActionTags category, AnalyticsActionTags action);
    static void LogActionEvent(AnalyticsActionTags category, AnalyticsActionTags action,
                               float value);
    static void LogActionEvent(AnalyticsActionTags category, const std::string& action,
                               float value);
    static void LogActionEvent(AnalyticsActionTags category, AnalyticsActionTags action,
                               const std::string& s);

    static void LogHistoryEvent(const std::string& missionName);
    // The league by the name of its league type ("LeagueGold"); place from 1.
    static void LogLeagueEvent(std::string_view leagueTypeName, int place);
    template <NamedEnum E>
    static void LogLeagueEvent(E league, int place) {
        LogLeagueEvent(enumName(league), place);
    }
    static void LogMatchEvent(bool autocomplete, bool iwon);
    static void LogHireStaffEvent(const std::string& staffType, int quality);
    static void LogUpgradeSkill(int skillNum);
    static void LogMoneyEvent();

    // The client events go to (a LocalAnalyticsClient unless replaced).
    static void setClient(std::unique_ptr<IAnalyticsClient> client);
    static IAnalyticsClient& client();

    // Forgets the flag, the client and the hooks (tests).
    static void resetForTesting();
};

}  // namespace core
