#pragma once

// A fresh table hub filled from small text fixtures, a seeded random source, the class-wide
// caches of the hero, tactic and gamer rules reset, and on request a game mode with a bus and
// challenges (the club mode or another) whose events are recorded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_gamer_events.h"
#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "base/util/extensions.h"
#include "club/game_mode_ceo.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/game_mode/game_mode_base.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/tactics.h"
#include "data/hub/dao.h"
#include "data/store/challenges.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "input/input_manager.h"
#include "ui/framework/ui_curtain.h"
#include "ui/frontend/loading.h"

// Keeps the notices and skill-point events raised on the bus.
class CatalogEventRecorder : public engine::Component {
  public:
    struct Notice {
        club::CEONotificationType type;
        int gamerId;
    };
    std::vector<Notice> notices;
    std::vector<int> skillPointsUsed;

    void onNotice(const club::CEORefreshNotificationEvent& e) {
        notices.push_back({e.type, e.gamerId});
    }
    void onSkillPoint(const club::CEOSkillPointUsedEvent& e) {
        skillPointsUsed.push_back(e.gamerId);
    }

    int count(club::CEONotificationType type) const {
        int n = 0;
        for (const auto& notice : notices)
            n += notice.type == type ? 1 : 0;
        return n;
    }
};

class CatalogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        engine::Random::seed(7);
        core::CurrentGameType::set(core::GameType::CEO_MODE);
        DB::DAO::createEmpty();
    }

    static void load(const std::string& text) { DB::DAO::loadDinData(text); }

    // Drops the game mode (and its bus) and the completed challenges, keeping the tables.
    void resetMode() {
        engine::Runtime::reset();
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        core::GameMode_Base::resetForTesting();
        core::GameMode_EventManager::resetQuittingMark();
        DB::DAO::Completed_Challenges_Marvek->clear();
        challenges = nullptr;
        events = nullptr;
    }

    // A game mode object holding a bus, the challenges and `Mode`, registered as the current
    // mode (its start-up stops at its first frame wait). The challenge catalogue gets the two
    // gamer challenges.
    template <class Mode = club::GameMode_CEO>
    Mode* startMode() {
        load(
            "###List_Challenges_Marvek\nid\tcount\t\nACH_PLAYER_90\t0\t\nACH_HEROE_5_"
            "STARS\t0\t\n\n");
        auto* object = engine::GameObject::create("GameMode");
        object->addComponent<core::GameMode_EventManager>();
        challenges = object->addComponent<core::GameMode_Challenges>();
        events = object->addComponent<CatalogEventRecorder>();
        core::GameMode_EventManager::AddListener<club::CEORefreshNotificationEvent>(
            events, &CatalogEventRecorder::onNotice);
        core::GameMode_EventManager::AddListener<club::CEOSkillPointUsedEvent>(
            events, &CatalogEventRecorder::onSkillPoint);
        Mode* mode = object->template addComponent<Mode>();
        mode->startRoutine(mode->Init(nullptr));
        return mode;
    }

    // The ids of the challenges completed so far.
    std::vector<std::string> completed() const {
        std::vector<std::string> ids;
        if (challenges)
            for (const auto& row : challenges->completedChallenges)
                ids.push_back(row->ChallengeId);
        return ids;
    }

    core::GameMode_Challenges* challenges = nullptr;
    CatalogEventRecorder* events = nullptr;
};
