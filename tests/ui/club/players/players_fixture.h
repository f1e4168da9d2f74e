/*
 * Loads a club into the data tables, builds the roster screen over it and gives tests ways to find
 * boxes by gamer, drag them and read the result. Data comes first: loadSeven or loadClub with
 * startClub, then opened(), which sets the pointers the other helpers go through. Roles and
 * positions are read from the data, captain marks from the widgets, so a test can check that both
 * agree.
 */
#pragma once

// The roster screen built from its layout over a club of seven: gamers 1 to 5 at positions 1
// to 5 with the captain at 2, gamers 6 and 7 on the bench.

#include <memory>
#include <string>
#include <vector>

#include "../../../club/flow/recording_screens.h"
#include "club/club_team_fixture.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/club/players/players_draggable.h"
#include "ui/club/players/players_layouts.h"
#include "ui/club/players/players_line_up.h"
#include "ui/club/players/ui_ceo_players.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/toolkit/layout_interpreter.h"

class PlayersTest : public ClubTeamTest {
  protected:
    // The recorder is installed outside the fixture, so TearDown has to take it out again.
    void SetUp() override {
        ClubTeamTest::SetUp();
        screens = std::make_shared<RecordingScreens>();
        installScreens(screens);
    }
    void TearDown() override { uninstallScreens(); }

    // The club of seven; `extra` sections are appended.
    void loadSeven(const std::string& extra = {}) {
        loadClub({{1, kClub, 1},
                  {2, kClub, 2, 2, false, "CAPTAIN"},
                  {3, kClub, 3},
                  {4, kClub, 4},
                  {5, kClub, 5},
                  {6, kClub, 6, 2, false, "BENCH"},
                  {7, kClub, 7, 2, false, "BENCH"}},
                 extra);
        startClub();
    }

    // Builds a new screen under its own canvas and points root and players at it. Before this runs
    // players is null, so line(), boxOf() and drag() must not be called.
    ui::UICEOPlayers& opened() {
        auto* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        engine::ui::rectTransformOf(*canvas).stretch();
        root = engine::GameObject::create("GUI_CEO_Players");
        root->transform().setParent(&canvas->transform(), false);
        auto* screen = root->addComponent<ui::UICEOPlayers>();
        toolkit::expandOnto(layout::playersLayout(), *root);
        // Filling comes after the layout is expanded, because it writes into the widgets the
        // layout makes.
        screen->FillData();
        players = screen;
        return *screen;
    }
    ui::UICEOPlayersAlineacion& line() { return *players->uiAlineacion; }

    // The box showing that gamer.
    ui::UICEOPlayersDraggable& boxOf(int gamerId) {
        // The search goes by the gamer shown, not by the slot, and skips empty boxes. A miss
        // records a failure but does not stop the test: it goes on with the first box, so errors
        // after that message may be mere consequences.
        for (const auto& draggable : line().draggableList)
            if (draggable && draggable->thisGamerBox && draggable->thisGamerBox->gamerDataCeo &&
                draggable->thisGamerBox->gamerDataCeo->id.get() == gamerId)
                return *draggable;
        ADD_FAILURE() << "no box for gamer " << gamerId;
        return *line().draggableList.front();
    }
    // A pointer drag of one gamer's box onto another's, and the tweens run out.
    void drag(int fromGamer, int ontoGamer) {
        // Both boxes are found before the drag starts. The drop changes who is shown where, so a
        // later lookup could return the other box.
        ui::UICEOPlayersDraggable& from = boxOf(fromGamer);
        ui::UICEOPlayersDraggable& onto = boxOf(ontoGamer);
        from.BeginDrag();
        onto.DropOn(&from);
        from.FinishDrag();
        settle();
    }
    static void settle() {
        for (int i = 0; i < 20; ++i)
            engine::Runtime::get().frame();
    }

    static std::string roleOf(int gamerId) {
        // The row is used without a null check, so the gamer must belong to a team.
        return DB::DAO::kyn_team_member->getByid_gamer(gamerId)->role.str();
    }
    static int positionOf(int gamerId) { return gamer(gamerId)->current_position; }
    int captainMarksShown() {
        int shown = 0;
        // A missing box or image adds 0. A correct screen gives 1, however the captaincy moved.
        for (const auto& box : line().avatarBoxList)
            shown += box && box->capitainImage && box->capitainImage->gameObject().activeSelf();
        return shown;
    }
    // Gives a table section to pass as `extra` to loadSeven, with the line-up mission done or
    // still open.
    static std::string missions(bool changeLineUpDone) {
        return tableSection("Ceo_Missions", {"id", "id_mission", "completed"},
                            {{"1", "TASK_CHANGE_LINEUP", changeLineUpDone ? "True" : "False"}});
    }

    std::shared_ptr<RecordingScreens> screens;
    engine::GameObject* root = nullptr;
    ui::UICEOPlayers* players = nullptr;
};
