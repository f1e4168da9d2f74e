// The finances screen of the fixture club in the middle of January, with a sponsor payment, match
// income, rent and salaries, drawn headless against tests/ui/reference/finances.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='FinancesReferenceImage*'

#include <filesystem>

#include "../../../support/canvas_reference.h"
#include "base/ui/gui_type.h"
#include "core/localization/locale_manager.h"
#include "team_screens_fixture.h"

namespace {

class FinancesReferenceImage : public TeamScreensTest {};

// The image shows both week columns as well as the month. On the 17th this week holds the sale of
// 26000, and last week the bonus of 3500 against 2500 of staff pay and food.
TEST_F(FinancesReferenceImage, TheFixtureClubsJanuaryLooksAsStored) {
    expectCanvasesLookAs(std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "finances.png", 1280,
                         720, [&] {
                             // The locale left by earlier tests would change the drawn texts. It
                             // is dropped, and the literal asked for below, whose result is not
                             // used, makes the manager set itself up again before drawing.
                             core::LocaleManager::locale.reset();
                             core::LocaleManager::isInitialized = false;
                             core::LocaleManager::getLiteral("_ui_title_finances");
                             at(1, 17, 16);
                             using club::FinancesType;
                             book(FinancesType::Sponsor, 40000, 1, 1, 10);
                             book(FinancesType::Partido, 12000, 1, 6, 19);
                             book(FinancesType::Bonus, 3500, 1, 13, 20);
                             book(FinancesType::Venta, 26000, 1, 15, 11);
                             // One minute before the week of the 8th starts, so rent and player
                             // salaries count for the month but for neither week shown.
                             book(FinancesType::Alquiler, -2500, 1, 8, 10, 11);
                             book(FinancesType::SalarioJugadores, -9000, 1, 8, 10, 11);
                             book(FinancesType::SalarioEmpleados, -1800, 1, 15, 10, 11);
                             book(FinancesType::Comida, -700, 1, 12);
                             gui->ShowGUI(ui::GUIType::CEO_FINANCES);
                         });
}

}  // namespace
