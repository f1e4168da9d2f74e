// The week summary of the card tests' club on 15 January, with a week of money movements, its
// Gold division place, a lost-followers week and three sponsors, drawn headless against
// tests/ui/reference/week_summary.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='WeekSummaryReferenceImage*'

#include <filesystem>

#include "../../../support/canvas_reference.h"
#include "../team/team_screens_fixture.h"
#include "base/ui/gui_type.h"
#include "core/localization/locale_manager.h"
#include "data/club/weekly_summary.h"

namespace {

// Takes its set-up unchanged from the card tests' fixture, so the club here is the one those tests
// use.
class WeekSummaryReferenceImage : public TeamScreensTest {};

TEST_F(WeekSummaryReferenceImage, TheFixtureClubsFifteenthLooksAsStored) {
    expectCanvasesLookAs(std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "week_summary.png",
                         1280, 720, [&] {
                             // Dropping the locale and its flag makes the lookup below start from
                             // an uninitialised manager, whatever an earlier test left behind. The
                             // returned text is thrown away; the call itself is what counts.
                             core::LocaleManager::locale.reset();
                             core::LocaleManager::isInitialized = false;
                             core::LocaleManager::getLiteral("_ui_title_week_summary");
                             // At 10:15 on the 15th the week shown runs from 8 January 10:12 to 15
                             // January 10:11.
                             at(1, 15, 10, 15);
                             using club::FinancesType;
                             // The sponsor money falls on the first minute of that week and the
                             // three costs after it on the last. With the food the week comes to
                             // 1000 - 600 - 200 - 300 - 50 = -150.
                             book(FinancesType::Sponsor, 1000, 1, 8, 10, 12);
                             book(FinancesType::SalarioJugadores, -600, 1, 15, 10, 11);
                             book(FinancesType::SalarioEmpleados, -200, 1, 15, 10, 11);
                             book(FinancesType::Alquiler, -300, 1, 15, 10, 11);
                             book(FinancesType::Comida, -50, 1, 12);
                             placeClub(3);
                             auto summary = std::make_shared<DB::CCeo_Weekly_Summary_State>();
                             summary->id = 1;
                             summary->fame_difference = -12;
                             DB::DAO::Ceo_Weekly_Summary_State->save(summary, false);
                             // The flag marks the main sponsor; the other two are secondary, and
                             // their assisted events add up to 1 + 2 = 3.
                             contract(1, true, 6, 4);
                             contract(2, false, 6, 3)->this_week_events_assisted = 1;
                             auto third = contract(3, false, 6, 2);
                             third->this_week_events_assisted = 2;
                             third->this_week_events_created = 3;
                             // Opening comes last, so the screen finds the clock, ledger, fame row
                             // and contracts already in place.
                             gui->ShowGUI(ui::GUIType::CEO_WEEK_SUMMARY);
                         });
}

}  // namespace
