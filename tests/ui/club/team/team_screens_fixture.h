#pragma once

// The club of the card tests (club 1, its team and finances, a screen manager and a recording
// player) with a clock standing at a chosen date, and the money and staff screens built from
// their layouts.

#include <string>

#include "../../framework/widgets/club_cards_fixture.h"
#include "base/time/game_date.h"
#include "core/time/schedule_manager.h"
#include "data/club/finances.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui/toolkit/layout_interpreter.h"

class TeamScreensTest : public ClubCardsTest {
  protected:
    // The clock at that date of 2018 (the game starts on 1 January 2018).
    void at(int month, int day, int hour = 12, int minute = 0) {
        if (!clock) clock = startClockAt(0);
        clock->setCurrentDate(core::GameDate(2018, month, day, hour, minute));
    }

    // A movement of the club booked at that date of 2018.
    static void book(club::FinancesType type, float amount, int month, int day, int hour = 12,
                     int minute = 0) {
        book(type, amount, core::GameDate(2018, month, day, hour, minute));
    }
    static void book(club::FinancesType type, float amount, const core::GameDate& date) {
        DB::CCeo_FinancesDAO::SaveMovement(kClub, type, amount, "", 0,
                                           core::ScheduleManager::GetDateToTime(date), false);
    }

    template <class Screen>
    static Screen* build(const toolkit::Node& layout) {
        auto* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        auto* root = engine::GameObject::create("Screen");
        root->transform().setParent(&canvas->transform(), false);
        auto* screen = root->addComponent<Screen>();
        toolkit::expandOnto(layout, *root);
        return screen;
    }

    static std::string text(const engine::Ref<engine::ui::Text>& label) {
        return label ? label->text() : "<none>";
    }

    core::ScheduleManager* clock = nullptr;
};
