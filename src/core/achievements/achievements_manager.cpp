/*
 * Passes achievement unlocks and clears from a static front to one replaceable service. The local
 * service keeps no list in memory: each change reads the ids from the preferences, edits them and
 * writes the whole list back.
 */
#include "core/achievements/achievements_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/preferences.h"

namespace core {

namespace {

// A function-local static is built on first use, so the slot is ready even for calls made during
// static initialization.
std::unique_ptr<IAchievementService>& serviceSlot() {
    static std::unique_ptr<IAchievementService> service;
    return service;
}

void store(const std::vector<std::string>& ids) {
    engine::PlayerPrefs::SetString(LocalAchievementService::kPreferenceKey,
                                   nlohmann::json(ids).dump());
    // The save finishes later, so a failure can only be logged; the caller has already been told
    // the id is unlocked.
    engine::PlayerPrefs::SaveLater([](bool ok) {
        if (!ok) engine::Log::warning("The unlocked achievements could not be written");
    });
}

}  // namespace

std::vector<std::string> LocalAchievementService::unlocked() {
    std::string text = engine::PlayerPrefs::GetString(kPreferenceKey, "");
    std::vector<std::string> ids;
    if (text.empty()) return ids;
    // With exceptions turned off, broken text parses to a discarded value, which is not an array
    // and so falls into the warning below.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_array()) {
        engine::Log::warning("The unlocked achievements are damaged and were ignored");
        return ids;
    }
    // Entries that are not strings are skipped, and the next store drops them from the
    // preferences.
    for (const auto& id : parsed)
        if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

bool LocalAchievementService::UnlockAchievement(const std::string& achievementID) {
    if (achievementID.empty()) return false;
    auto ids = unlocked();
    // A repeated unlock is a success but writes and logs nothing, which keeps the list free of
    // duplicates.
    if (std::find(ids.begin(), ids.end(), achievementID) != ids.end()) return true;
    ids.push_back(achievementID);
    store(ids);
    engine::Log::info("Achievement unlocked: " + achievementID);
    return true;
}

void LocalAchievementService::ClearAchievement(const std::string& achievementID) {
    auto ids = unlocked();
    auto it = std::find(ids.begin(), ids.end(), achievementID);
    if (it == ids.end()) return;
    ids.erase(it);
    store(ids);
    engine::Log::info("Achievement cleared: " + achievementID);
}

bool AchievementsManager::UnlockAchievement(const std::string& achievementID) {
    return service().UnlockAchievement(achievementID);
}

void AchievementsManager::ClearAchievement(const std::string& achievementID) {
    service().ClearAchievement(achievementID);
}

void AchievementsManager::setService(std::unique_ptr<IAchievementService> s) {
    // The old service is destroyed here, so references taken from service() earlier must not be
    // used afterwards. Null brings back the local service at the next call.
    serviceSlot() = std::move(s);
}

IAchievementService& AchievementsManager::service() {
    auto& slot = serviceSlot();
    if (!slot) slot = std::make_unique<LocalAchievementService>();
    return *slot;
}

void AchievementsManager::resetForTesting() {
    serviceSlot().reset();
}

}  // namespace core
