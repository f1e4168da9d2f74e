#pragma once

// The negotiation screen opened through the screen manager over a small club (club 1): one
// salary band that makes every gamer ask for 20,000 a year and a 100,000 clause as captain,
// gamer 5 (aged 22: two seasons) with a contract of the given team, the CEO's character 900,
// and tuning where the club needs 50 points, salary, clause, role and seasons weigh 40, 20, 10
// and 15, and a counter-offer takes 5% off the salary ask.

#include <memory>
#include <string>
#include <vector>

#include "../../framework/widgets/club_cards_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/club/negotiation/ui_ceo_negotiation.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/ui_ceo_alert_text.h"
#include "ui/story/ui_dialogue_box.h"

class NegotiationScreenTest : public ClubCardsTest {
  protected:
    static constexpr int kGamer = 5;
    static constexpr int kCeo = 900;
    static constexpr int kOtherClub = 8;
    static constexpr float kFrame = 1.0f / 64;

    void SetUp() override {
        ClubCardsTest::SetUp();
        if (HasFatalFailure()) return;
        engine::Runtime::get().setFixedDelta(kFrame);
        load(tableSection("Ceo_List_Player_Salaries",
                          {"id", "min_level", "max_level", "min_salary", "max_salary",
                           "min_clausula", "max_clausula"},
                          {{"1", "0", "100", "1000", "20000", "5000", "100000"}}) +
             tableSection("Ceo_GameBalance_Recruit", {"id", "value"},
                          {{"gb_negotiation_timer_in_seconds", "90"},
                           {"gb_negotiation_timer_penalization_per_tier_in_seconds", "5"},
                           {"gb_negotiation_up_down_step_amount", "500.7"},
                           {"gb_negotiation_random_bracket_multiplier", "0"},
                           {"gb_negotiation_team_role_weight", "10"},
                           {"gb_negotiation_salary_weight", "40"},
                           {"gb_negotiation_clause_weight", "20"},
                           {"gb_negotiation_duration_weight", "15"},
                           {"gb_negotiation_counteroffer_percentage", "-0.05"},
                           {"gb_negotiation_points_same_objective", "50"},
                           {"gb_negotiation_points_difference_to_barely_rejected", "5"},
                           {"gb_negotiation_points_difference_to_rejected", "15"},
                           {"gb_negotiation_points_salary_full_points", "0.1"},
                           {"gb_negotiation_points_clause_full_points", "0.1"}}) +
             tableSection("Gamer_Data_Ceo", {"id", "Skill1", "Skill2", "Skill3", "Skill4"},
                          {{"5", "70", "70", "70", "70"}}) +
             tableSection("Character_Bio", {"id", "Name", "Nick", "age"},
                          {{"5", "Leo", "Lion", "22"}, {"900", "<i>Boss</i>", "Boss", "40"}}));
        sheet("character_bio_id")->Value = kCeo;
        auto rivals = std::make_shared<DB::Ckyn_team_data>();
        rivals->id = kOtherClub;
        rivals->name = DB::DbString("Rivals");
        rivals->current_division = DB::DbString("LeagueGold");
        DB::DAO::kyn_team_data->save(rivals, false);
    }

    // Every case of a table starts from a fresh game.
    void freshCase() {
        engine::resetAll();
        SetUp();
    }

    // Gamer 5 under contract with that team (0: a free agent).
    void contractWith(int teamId) {
        load(tableSection("kyn_team_member",
                          {"id", "id_gamer", "id_team", "salary", "clausule", "years"},
                          {{"1", "5", std::to_string(teamId), "12000", "64000", "1"}}));
    }

    ui::UICEONegotiation& open(bool renewing) {
        gui->ShowGUI(ui::GUIType::CEO_SALARY_NEGOTIATION);
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_SALARY_NEGOTIATION);
        screen = dynamic_cast<ui::UICEONegotiation*>(loader ? loader->screen.get() : nullptr);
        EXPECT_NE(screen, nullptr);
        screen->Init(DB::DAO::Gamer_Data_Ceo->getByid(kGamer), renewing);
        return *screen;
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::get().frame();
    }
    static void seconds(float time) { frames(static_cast<int>(time / kFrame + 0.5f)); }

    // Past the opening demand: the offer holds the gamer's countered terms.
    ui::UICEONegotiation& openedWithDemand(bool renewing) {
        open(renewing);
        seconds(0.5f);
        return *screen;
    }

    // Frames until the gamer answers (his reaction image shows); false after 10 s.
    bool untilReaction() {
        for (int i = 0; i < 640; ++i) {
            engine::Runtime::get().frame();
            for (const auto& image : {screen->gamerResponseImage1, screen->gamerResponseImage2,
                                      screen->gamerResponseImage3, screen->gamerResponseImage4})
                if (image && image->gameObject().activeSelf()) return true;
        }
        return false;
    }

    // The texts of the conversation's lines, oldest first.
    std::vector<std::string> lines() const {
        std::vector<std::string> texts;
        for (const auto& line : screen->dialogueLines)
            if (line && line->text) texts.push_back(line->text->text());
        return texts;
    }
    // The last line ends with the key's text addressed to that name.
    bool saidLast(const std::string& key, const std::string& addressee) const {
        const std::vector<std::string> all = lines();
        const std::string literal = core::LocaleManager::getLiteral(key, {{"player", addressee}});
        return !all.empty() && all.back().size() >= literal.size() &&
               all.back().compare(all.back().size() - literal.size(), literal.size(), literal) == 0;
    }
    static std::string typedCeoName() { return engine::ui::escapeRichText("<i>Boss</i>"); }

    std::vector<std::shared_ptr<club::SalaryNegotiationFinishedEvent>> outcomes() const {
        std::vector<std::shared_ptr<club::SalaryNegotiationFinishedEvent>> found;
        for (const auto& e : player->events)
            if (auto outcome = std::dynamic_pointer_cast<club::SalaryNegotiationFinishedEvent>(e))
                found.push_back(outcome);
        return found;
    }
    ui::UICEOAlertText* alert() {
        if (!gui->IsScreenOpen(ui::GUIType::CEO_ALERT)) return nullptr;
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_ALERT);
        return loader ? dynamic_cast<ui::UICEOAlertText*>(loader->screen.get()) : nullptr;
    }
    static bool shown(const engine::Component* widget) {
        return widget && widget->gameObject().activeSelf();
    }

    ui::UICEONegotiation* screen = nullptr;
};
