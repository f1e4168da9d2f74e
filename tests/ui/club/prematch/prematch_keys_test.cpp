// The pre-match command bar by keyboard and, with gamepad control on, by pad: both commands are
// reached and pressed, the pad starts on the command the story allows; play goes to the draft
// once the first match is behind.

#include <memory>
#include <string>

#include "../../console/pad_keys_fixture.h"
#include "base/ui/gui_type.h"
#include "data/catalogs/missions.h"
#include "data/hub/dao.h"
#include "engine/ui/selectable.h"
#include "support/stand_in.h"
#include "support/ui_input.h"
#include "ui/club/prematch/prematch_autoresolve_port.h"
#include "ui/club/prematch/ui_ceo_prematch_buttons.h"

namespace {

class NotedAutoresolve : public ui::PrematchAutoresolvePort {
  public:
    void openAutoresolve(const match::CEOMatchDataPtr&) override { ++opened; }
    int opened = 0;
};

class PrematchKeysTest : public PadKeysTest {
  protected:
    void SetUp() override {
        PadKeysTest::SetUp();
        if (HasFatalFailure()) return;
        DB::DAO::Ceo_Missions->clear();
        autoresolve = standIn<ui::PrematchAutoresolvePort>(std::make_shared<NotedAutoresolve>());
    }

    static void complete(const char* mission) {
        auto row = std::make_shared<DB::CCeo_Missions>();
        row->id_mission = DB::DbString(mission);
        row->completed = true;
        DB::DAO::Ceo_Missions->save(row, true);
    }

    ui::UICEOPrematchButtons* openBar() {
        manager->ShowGUI(ui::GUIType::CEO_PREMATCH_INFO);
        auto* bar = dynamic_cast<ui::UICEOPrematchButtons*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_PREMATCH_INFO)));
        if (bar) bar->setPrematch(nullptr);
        frames(3);
        return bar;
    }

    NotedAutoresolve* autoresolve = nullptr;
};

TEST_F(PrematchKeysTest, TabAndReturnReachAndPressBothCommands) {
    complete("FIRST_TOURNAMENT");
    complete("TASK_PRE_MATCH_PLAY");
    complete("MATCH_START");
    auto* bar = openBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(tabTo(*bar->autoResolveButton, 50));
    press(engine::KeyCode::Return);
    EXPECT_EQ(autoresolve->opened, 1);
    // Auto-resolve leaves the bar open under its screen.
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_PREMATCH_INFO));
    ASSERT_TRUE(tabTo(*bar->playGameButton, 50));
    press(engine::KeyCode::Return);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_PREMATCH_INFO));
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_MATCH_BANS));
}

TEST_F(PrematchKeysTest, ThePadStartsOnTheUsableCommandAndPressesIt) {
    gamepad(true);
    struct Case {
        bool firstTournament, prematchPlay;
        bool startsOnPlay;
    };
    for (Case c : {Case{false, false, false}, {true, false, true}, {true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.firstTournament) + std::to_string(c.prematchPlay));
        DB::DAO::Ceo_Missions->clear();
        if (c.firstTournament) complete("FIRST_TOURNAMENT");
        if (c.prematchPlay) complete("TASK_PRE_MATCH_PLAY");
        auto* bar = openBar();
        ASSERT_NE(bar, nullptr);
        frames(90);
        engine::GameObject& start = c.startsOnPlay ? bar->playGameButton->gameObject()
                                                   : bar->autoResolveButton->gameObject();
        EXPECT_EQ(ui_input::selectedObject(), &start);
        if (!c.startsOnPlay) {
            int before = autoresolve->opened;
            ui_input::pressPad(engine::PadButton::A);
            EXPECT_EQ(autoresolve->opened, before + 1);
        }
        manager->DisableGUI(ui::GUIType::CEO_PREMATCH_INFO);
        frames(2);
    }
}

}  // namespace
