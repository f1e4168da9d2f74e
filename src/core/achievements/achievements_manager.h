#pragma once

#include <memory>
#include <string>
#include <vector>

namespace core {

// A platform's achievement service: receives achievement ids.
class IAchievementService {
  public:
    virtual ~IAchievementService() = default;
    virtual bool UnlockAchievement(const std::string& achievementID) = 0;
    virtual void ClearAchievement(const std::string& achievementID) = 0;
};

// The achievement service of this platform: the unlocked ids are kept in the preferences and
// each unlock is logged once. Nothing leaves the machine.
class LocalAchievementService : public IAchievementService {
  public:
    static constexpr const char* kPreferenceKey = "unlockedAchievements";

    // True once the id is unlocked (also when it already was); false for an empty id.
    bool UnlockAchievement(const std::string& achievementID) override;
    void ClearAchievement(const std::string& achievementID) override;

    // The unlocked ids, in the order they were unlocked.
    static std::vector<std::string> unlocked();
};

// The static front the game reports achievements through.
class AchievementsManager {
  public:
    static bool UnlockAchievement(const std::string& achievementID);
    static void ClearAchievement(const std::string& achievementID);

    // The service ids go to (a LocalAchievementService unless replaced).
    static void setService(std::unique_ptr<IAchievementService> service);
    static IAchievementService& service();
    static void resetForTesting();
};

// The mobile platform's service: an empty stub.
class MobileAchievementsManager {
  public:
    static bool UnlockAchievement(const std::string&) { return false; }
};

}  // namespace core
