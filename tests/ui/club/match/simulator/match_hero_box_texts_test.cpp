// Every hero of the catalog, shown in the live match screen's hero boxes, reads whole: its name
// and its four values are neither cut nor broken inside a word, and the team panels stay in the
// window, at both sizes and in both languages, measured with the font the game draws with. The
// screen check sees only the ten heroes of its own match.

#include <algorithm>
#include <string>
#include <vector>

#include "../../../layouts/game_screens_fixture.h"
#include "../../../layouts/screen_faults.h"
#include "app/game_scenes.h"
#include "club/house/spawner_prefabs.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/heroes.h"
#include "data/hub/dao.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "preview/screen_preview.h"
#include "ui/club/match/simulator/match_team_panel.h"
#include "ui/layouts/screen_layouts.h"

namespace {

using Hero = ui::UICEOMatchSimulatorExtendedSetTeamHero;
using screen_faults::Rule;

using screen_faults::kViews;
using screen_faults::View;

class MatchHeroBoxTextsTest : public GameScreensTest {
  protected:
    std::vector<Hero*> shownBoxes() {
        std::vector<Hero*> boxes;
        for (Hero* box : rt().findObjectsOfType<Hero>())
            if (box->gameObject().activeInHierarchy()) boxes.push_back(box);
        return boxes;
    }
};

TEST_F(MatchHeroBoxTextsTest, EveryHerosNameAndValuesReadWhole) {
    for (const View& view : kViews) {
        SCOPED_TRACE(std::to_string(view.width) + "x" + std::to_string(view.height) + " " +
                     view.language);
        core::LocaleManager::loadLocale(view.language);
        engine::ui::Screen::setSize(view.width, view.height);
        ASSERT_TRUE(vantaro::openScreenAlone(rt(), "CEO_MATCH_SIMULATOR"));
        for (int i = 0; i < 3; ++i)
            rt().frame();
        // The whole catalog, as the preview's game loaded it: in its own order, then the
        // longest names first, so that one boxful holds the tallest boxes side by side.
        const auto catalog = DB::DAO::Ceo_List_Heroes->fill();
        ASSERT_TRUE(catalog && catalog->size() > 10u);
        std::vector<DB::CCeo_List_HeroesPtr> longestFirst(catalog->begin(), catalog->end());
        std::stable_sort(longestFirst.begin(), longestFirst.end(),
                         [](const auto& a, const auto& b) {
                             return DB::CCeo_List_HeroesDAO::getHeroName(*a).size() >
                                    DB::CCeo_List_HeroesDAO::getHeroName(*b).size();
                         });
        std::vector<DB::CCeo_List_HeroesPtr> heroes(catalog->begin(), catalog->end());
        heroes.insert(heroes.end(), longestFirst.begin(), longestFirst.end());
        const std::vector<Hero*> boxes = shownBoxes();
        ASSERT_FALSE(boxes.empty());
        // The boxes take them a boxful at a time.
        for (size_t first = 0; first < heroes.size(); first += boxes.size()) {
            for (size_t i = 0; i < boxes.size(); ++i)
                boxes[i]->Init(heroes[(first + i) % heroes.size()], boxes[i]->gamer);
            for (const screen_faults::Fault& fault :
                 screen_faults::faultsOfParts(view.width, view.height))
                if (fault.rule == Rule::OutOfPlace ||
                    ((fault.rule == Rule::TextShortened || fault.rule == Rule::WordBroken) &&
                     fault.text.find("/Hero Box/") != std::string::npos))
                    ADD_FAILURE() << fault.text;
        }
    }
}

}  // namespace
