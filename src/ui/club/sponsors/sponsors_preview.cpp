/*
 * Opens the sponsors screen for a preview and, where it has no main offers, fills it from the
 * sponsor catalog. Opening comes first because the fill works on the loaded screen object. The
 * rows are split into main and secondary candidates and then dealt out to the screen's fixed
 * boxes, and the boxes in use are recorded in the screen's own lists.
 */
#include "ui/club/sponsors/sponsors_preview.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/ui/gui_type.h"
#include "data/catalogs/sponsors.h"
#include "data/hub/dao.h"
#include "preview/screen_previews.h"
#include "ui/club/sponsors/ui_ceo_sponsors.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

// Without a club the screen offers nothing: its boxes show the catalog's bronze sponsors, the
// first of objectives 1, 2 and 4 as the main candidates and the others as secondaries.
void fillFromCatalog(ui::UICEOSponsors& screen) {
    // Offers already on the screen are left alone; once a main box is recorded, this also keeps a
    // second call from appending the same boxes again.
    if (!screen.mainSponsorBoxes.empty()) return;
    std::vector<DB::CCeo_List_SponsorsPtr> mains, secondaries;
    for (int objective : {1, 2, 4})
        for (const auto& row : *DB::DAO::Ceo_List_Sponsors->fill())
            if (row->id_objective == objective && row->unlock_at_league.str() == "LeagueBronze") {
                mains.push_back(row);
                // One row for each objective, so mains holds at most three; an objective with no
                // bronze row adds none.
                break;
            }
    for (const auto& row : *DB::DAO::Ceo_List_Sponsors->fill())
        if (row->unlock_at_league.str() == "LeagueBronze" &&
            std::find(mains.begin(), mains.end(), row) == mains.end())
            secondaries.push_back(row);
    screen.mainSponsors = mains;
    screen.secondarySponsors = secondaries;
    for (size_t i = 0; i < screen.mainSponsorsBox.size(); ++i)
        if (ui::UICEOSponsorsItem* box = screen.mainSponsorsBox[i].get()) {
            box->gameObject().setActive(i < mains.size());
            // A box without a candidate is hidden and stays out of mainSponsorBoxes: with three
            // candidates and four boxes, the box at index 3 is switched off.
            if (i >= mains.size()) continue;
            box->Init(mains[i], &screen, true);
            screen.mainSponsorBoxes.push_back(box);
        }
    for (size_t i = 0; i < screen.secondarySponsorsBox.size(); ++i)
        if (ui::UICEOSponsorsItem* box = screen.secondarySponsorsBox[i].get()) {
            box->gameObject().setActive(i < secondaries.size());
            if (i >= secondaries.size()) continue;
            box->Init(secondaries[i], &screen, false);
            screen.secondarySponsorBoxes.push_back(box);
        }
}

}  // namespace

void openSponsorsPreview() {
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    if (!manager) return;
    manager->ShowGUI(ui::GUIType::CEO_SPONSORS);
    ui::CanvasLoader* loader = manager->GetGUI(ui::GUIType::CEO_SPONSORS);
    if (auto* screen = dynamic_cast<ui::UICEOSponsors*>(loader ? loader->screen.get() : nullptr))
        fillFromCatalog(*screen);
}

namespace {

// The sponsors screen with its offers.
const ScreenPreview kCeoSponsorsPreview{
    ui::GUIType::CEO_SPONSORS,
    [](ui::GameMode_GUIManager&, const layout::ScreenType&) { openSponsorsPreview(); }};

}  // namespace

}  // namespace vantaro
