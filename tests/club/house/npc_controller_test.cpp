/*
 * Checks the base character controller: naming from the bio, finding its own parts, moving with a
 * callback, the click menu, the pulse and the team shirt. The looks and locomotion port is
 * replaced by one that records its calls, so no walk or dressing takes place and a test decides
 * itself when a character arrives. The tables loaded in the set-up link character 12 to a bio and
 * to team 7, and the expected names and shirts come from those rows.
 */
#include <gtest/gtest.h>

#include "club/house/npc_controller.h"
#include "data/characters/character_bio.h"
#include "data/club/club_state_fixture.h"
#include "data/hub/dao.h"
#include "data/ports/character_parts_port.h"
#include "engine/physics/collider.h"
#include "engine/world/animator.h"
#include "stand_in_house_view.h"
#include "support/stand_in.h"

using engine::GameObject;
using house::NPCController;

namespace {

// A looks builder that gives every character the bio of its id, and a locomotion that keeps
// the arrival callbacks it is handed.
class StandInParts : public house::CharacterPartsPort {
  public:
    // Switched off by tests that need a character which cannot be dressed.
    bool looksBuilder = true;
    // Held back instead of run at once; a test calls an entry to make the character arrive.
    std::vector<std::function<void()>> arrivals;
    std::vector<std::pair<int, int>> shirts;

    bool hasLooksBuilder(NPCController&) override { return looksBuilder; }
    DB::CCharacter_BioPtr dressCharacter(NPCController&, int id) override {
        return DB::DAO::Character_Bio->getByid(id);
    }
    // Keeps the team id first and the sex second, the order in which the shirt test compares them.
    void SetTeamTShirt(NPCController&, int teamId, int sex) override {
        shirts.emplace_back(teamId, sex);
    }
    void moveTo(NPCController&, engine::Vec3, const engine::Quat*,
                std::function<void()> arrived) override {
        arrivals.push_back(std::move(arrived));
    }
};

// Keeps the length of the last pulse; 0 means that none was asked for.
class PulseView : public StandInHouseView {
  public:
    float pulsed = 0;
    void pulse(view::OutlineObject&, float seconds) override { pulsed = seconds; }
};

}  // namespace

class NPCControllerTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        parts = std::make_shared<StandInParts>();
        standIn<house::CharacterPartsPort>(parts);
        // The three tables are joined into one load. The member row ties gamer 12 to team 7, and
        // the bio row gives him the name Ana and sex 2.
        load(tableSection("Character_Bio", {"id", "Name", "sex"}, {{"12", "Ana", "2"}}) +
             tableSection("kyn_team_data", {"id", "name"}, {{"7", "Club"}}) +
             tableSection("kyn_team_member", {"id", "id_gamer", "id_team"}, {{"1", "12", "7"}}));
    }
    // The order matters: the controller looks for its animator and collider when it is created, so
    // the components and the child body have to exist before it is added. The id is set
    // afterwards, and a test calls Customize() itself when it needs the bio.
    NPCController* character(int id, bool withMenu = false) {
        GameObject* object = GameObject::create("Npc");
        object->addComponent<engine::Animator>();
        if (withMenu) {
            object->addComponent<view::ContextMenuBuilder>();
            object->addComponent<view::OutlineObject>();
        }
        GameObject* body = GameObject::create("Body");
        body->transform().setParent(&object->transform(), false);
        body->addComponent<engine::BoxCollider>();
        auto* npc = object->addComponent<NPCController>();
        npc->idNPC = id;
        return npc;
    }
    std::shared_ptr<StandInParts> parts;
};

TEST_F(NPCControllerTest, CustomizeNamesTheCharacterFromItsBio) {
    struct Case {
        const char* name;
        int id;
        bool looksBuilder;
        int idAfter;
        std::string objectName;
    };
    // With a looks builder the object is renamed after the bio; without one it keeps "Npc" and
    // gets the bio name in brackets. The id -3 is set to 0 and the object's name is left alone.
    const Case cases[] = {
        {"with a looks builder", 12, true, 12, "NPC_Social_Ana (Ana)"},
        {"without one", 12, false, 12, "Npc (Ana)"},
        {"a negative id", -3, true, 0, "Npc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        parts->looksBuilder = c.looksBuilder;
        NPCController* npc = character(c.id);
        npc->Customize();
        EXPECT_EQ(npc->idNPC, c.idAfter);
        EXPECT_EQ(npc->gameObject().name(), c.objectName);
    }
}

TEST_F(NPCControllerTest, PartsAreFoundAtCreationAndMovesCallBackWithTheCharacter) {
    NPCController* npc = character(12);
    EXPECT_NE(npc->Animator(), nullptr);
    ASSERT_NE(npc->GetClickCollider(), nullptr);
    // The collider's object, created as "Body", has had its owner's name appended.
    EXPECT_EQ(npc->GetClickCollider()->gameObject().name(), "Body Npc");

    NPCController* arrived = nullptr;
    // The cast gives the null a pointer type, so the overload that takes a target transform is
    // chosen.
    npc->MoveTo(static_cast<engine::Transform*>(nullptr),
                [&](NPCController* who) { arrived = who; });
    EXPECT_TRUE(parts->arrivals.empty());  // a missing target does nothing
    npc->MoveTo(&GameObject::create("Spot")->transform(),
                [&](NPCController* who) { arrived = who; });
    ASSERT_EQ(parts->arrivals.size(), 1u);
    // Runs the stored callback, and the controller passes itself on to the caller's function.
    parts->arrivals[0]();
    EXPECT_EQ(arrived, npc);
}

TEST_F(NPCControllerTest, TheClickOpensTheMenuTitledWithTheBioNameAndThePulseLastsThreeSeconds) {
    auto view = std::make_shared<PulseView>();
    StandInHouseView::install(view);
    NPCController* npc = character(12, true);
    // Needed before the click, because the menu takes its title from the bio.
    npc->Customize();
    npc->Click();
    EXPECT_EQ(view->menus, std::vector<std::string>{"Ana"});
    npc->HiglightPulse();
    EXPECT_FLOAT_EQ(view->pulsed, 3.f);
}

TEST_F(NPCControllerTest, AGamerWearsHisTeamsShirtOnlyWithALooksBuilder) {
    character(12)->CustomizeGamerWithTShirt();
    // Team 7 comes from the member table and sex 2 from the bio.
    EXPECT_EQ(parts->shirts, (std::vector<std::pair<int, int>>{{7, 2}}));
    parts->looksBuilder = false;
    NPCController* undressed = character(12);
    undressed->CustomizeGamerWithTShirt();
    // Still the one shirt from before: without a looks builder none is put on, but the character
    // is named all the same.
    EXPECT_EQ(parts->shirts.size(), 1u);
    EXPECT_EQ(undressed->gameObject().name(), "Npc (Ana)");
}
