/*
 * Stores a finished league match in the test database and opens the result screen on it without
 * playing a round. A test calls start() first, which loads the tables and fills data_, result_ and
 * the simulator's static match data, then shown(), or build() to get the screen still empty and
 * inactive. The stored score, the winner and the rounds in memory all follow from clubWon, so they
 * agree. After that seconds() runs frames and the small helpers read or press widgets.
 */
#pragma once

// A club (team 7) that just played its league match against team 8 (match 1), both line-ups'
// stored results, and the result screen built from its layout on a canvas.

#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "club/club_team_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "data/hub/dao.h"
#include "data/league/fixtures.h"
#include "data/league/friendly_matches.h"
#include "data/league/gamer_match_results.h"
#include "data/league/teams.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_simulator.h"
#include "match/match_records.h"
#include "ui/club/match_result/match_result_layouts.h"
#include "ui/club/match_result/result_gamer_rows.h"
#include "ui/club/match_result/result_league_panels.h"
#include "ui/club/match_result/result_payment_panel.h"
#include "ui/club/match_result/ui_ceo_match_result.h"
#include "ui/toolkit/layout_interpreter.h"

class MatchResultTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        // seconds() counts 60 frames to a second and relies on this step.
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
    }
    void TearDown() override {
        // Static, so it would outlive the test. It is let go before the base takes down the club
        // whose rows it refers to.
        match::KYNMatchSimulator::matchData = nullptr;
        engine::Time::setTimeScale(1);
        ClubTeamTest::TearDown();
    }

    // One row in the column order of the kyn_gamer_match_result header in start(). Deaths and
    // assists are fixed at 2 and 3, so only kills, MVP and rating tell the gamers apart.
    static std::string gamerResult(int id, int gamer, int kills, bool mvp, float rating) {
        return std::to_string(id) + "\t1\t" + std::to_string(gamer) + "\t" + std::to_string(kills) +
               "\t2\t3\t" + (mvp ? "True" : "False") + "\t0\t" + std::to_string(rating) + "\tFalse";
    }

    // The club and the rivals with five starters each; `blocks` are the story blocks unlocked.
    void start(bool clubWon, const std::vector<std::string>& blocks, const std::string& extra = {},
               float clubRating = 7) {
        std::vector<Gamer> gamers;
        for (int i = 1; i <= 5; ++i) {
            // Club gamers get ids 1 to 5 and rivals 11 to 15; the result rows below reuse these
            // ids.
            gamers.push_back({i, kClub, i});
            gamers.push_back({10 + i, 8, i});
        }
        std::vector<std::vector<std::string>> results;
        std::string rows;
        for (int i = 1; i <= 5; ++i) {
            // Gamer i has i kills, gamer 2 is the MVP and only gamer 1 takes clubRating. By
            // default the club's ratings are 7, 6, 6, 6, 6.
            rows += gamerResult(i, i, i, i == 2, i == 1 ? clubRating : 6) + "\n";
            rows += gamerResult(10 + i, 10 + i, 0, false, 5) + "\n";
        }
        std::string story = "###Ceo_HistoryBlocks\nid\tid_block\t\n";
        int id = 1;
        for (const auto& block : blocks)
            story += std::to_string(id++) + "\t" + block + "\t\n";
        // The club is idTeam2, so its score is the second one: a win is stored as 1:2 with winner
        // 7, a loss as 2:1 with winner 8. `extra` goes in last and must bring its own section
        // header.
        loadClub(gamers,
                 tableSection("kyn_league_data", {"id", "type", "edition", "conference", "groupp"},
                              {{"1", "LeagueGold", "0", "Global", "1"}}) +
                     tableSection("kyn_league_team", {"id", "idLeague", "idTeam", "ranking_score"},
                                  {{"1", "1", "7", "3"}, {"2", "1", "8", "9"}}) +
                     tableSection("kyn_league_match_data",
                                  {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "round",
                                   "date", "scoreTeam1", "scoreTeam2"},
                                  {{"1", "1", "8", "7", clubWon ? "7" : "8", "1", "0",
                                    clubWon ? "1" : "2", clubWon ? "2" : "1"}}) +
                     "###kyn_gamer_match_result\nid\tidMatch\tidGamer\tkills\tdeaths\tassists\t"
                     "ismvp\tid_hero\trating\twin\n" +
                     rows + "\n" + story + "\n" + extra);
        startClub();
        DB::DAO::kyn_team_data->getByid(kClub)->current_division = DB::DbString("LeagueGold");
        auto fixture = DB::DAO::kyn_league_match_data->getByid(1);
        data_ = std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::LEAGUE_MATCH);
        data_->myTeam = DB::DAO::kyn_team_data->getByid(kClub);
        data_->rivalTeam = DB::DAO::kyn_team_data->getByid(8);
        data_->matchType = match::CEOMatchType::LEAGUE_MATCH;
        match::KYNMatchSimulator::matchData = data_;
        result_.match = fixture;
        // Lets a test call start() again without keeping the earlier rounds.
        result_.rounds.clear();
        // The third round decides: the club has 2 of 3 on a win and 1 of 3 on a loss, as in the
        // stored score.
        for (bool won : {true, false, clubWon}) {
            auto round = std::make_shared<match::MatchRoundResult>();
            round->myTeamWin = won;
            result_.rounds.push_back(round);
        }
    }

    ui::UICEOMatchResult& build() {
        auto* canvasObject = engine::GameObject::create("Result Canvas");
        canvasObject->addComponent<engine::ui::Canvas>();
        auto* scaler = canvasObject->addComponent<engine::ui::CanvasScaler>();
        scaler->referenceResolution = {1920, 1080};
        scaler->matchWidthOrHeight = 1;
        engine::ui::rectTransformOf(*canvasObject).stretch();
        engine::GameObject& root = toolkit::expand(
            toolkit::Stack("Screen", {layout::matchResultLayout()}).with<ui::UICEOMatchResult>(),
            *canvasObject);
        layout::finishMatchResult(root);
        // Kept inactive so that shown() can fill the screen with Init before it is activated.
        root.setActive(false);
        return *root.getComponent<ui::UICEOMatchResult>();
    }

    // Built, filled and shown as the live match hands it over.
    ui::UICEOMatchResult& shown() {
        auto& screen = build();
        screen.Init(result_);
        screen.gameObject().setActive(true);
        return screen;
    }

    static void seconds(float s) {
        // Adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20, where the
        // cast alone would give 19.
        engine::Runtime::get().runFrames(static_cast<int>(s * 60 + 0.5f));
    }
    // Looks at the object's own flag, not its parents'; an unset reference counts as inactive.
    static bool active(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    static bool active(const engine::Component* widget) {
        return widget && widget->gameObject().activeSelf();
    }
    static std::string text(const engine::Ref<engine::ui::Text>& label) {
        // The marker keeps a missing label apart from one with an empty text.
        return label ? label->text() : std::string("<none>");
    }
    static void click(const engine::Ref<engine::ui::Button>& button) {
        // On an unset button this fails the test and leaves only click(); the test itself goes on.
        ASSERT_TRUE(button);
        button->onClick.invoke();
    }

    // Shared with the simulator's static matchData, so a change made here after start() is seen
    // there too.
    std::shared_ptr<match::CEOMatchData> data_;
    match::MatchCEOResult result_;
};
