/*
 * Checks how the saved place of a character survives a save and gets back onto its transform.
 * SetPosition and SetRotation write text into the row, GetPosition and GetRotation parse it, and
 * RestorePlacement applies it or falls back to a given default place.
 */
#include <gtest/gtest.h>

#include "data/club/club_state_fixture.h"
#include "data/club/member_transform.h"
#include "engine/core/object.h"

namespace DB {
namespace {

using PlacementTest = ClubStateTest;

// Differs from the origin and from every saved position here, so the fallback can be told from an
// untouched transform.
const engine::Vec3 kSpawn{1, 0, 1};

TEST_F(PlacementTest, PositionAndRotationRoundTripThroughTheSave) {
    auto row = std::make_shared<CCeo_My_TeamMember_Transform>();
    row->id = 12;
    row->StateMachine = "Relax";
    row->StaffSpeechType = 3;
    row->ReturnActionType = "kept as read";
    // The tiny 1e-7 has to come back exactly, as the checks below compare without tolerance; text
    // with too few digits would lose it.
    row->SetPosition({1.5f, -0.25f, 1e-7f});
    row->SetRotation({0.1f, 0.2f, 0.3f, 0.927362f});
    // Cells of a table text end at a TAB, so one inside the value would split it.
    EXPECT_EQ(row->Position.str().find('\t'), std::string::npos);
    DAO::Ceo_My_TeamMember_Transform->save(row, true);

    std::string text = DAO::getSaveGameData();
    // Drops the row in memory, so what is read below can only come from the saved text.
    DAO::reset();
    DAO::loadDinData(text);
    auto back = DAO::Ceo_My_TeamMember_Transform->getByid(12);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPosition(), (engine::Vec3{1.5f, -0.25f, 1e-7f}));
    EXPECT_EQ(back->GetRotation(), (engine::Quat{0.1f, 0.2f, 0.3f, 0.927362f}));
    EXPECT_EQ(back->ReturnActionType, "kept as read");
    EXPECT_EQ(back->StaffSpeechType, 3);

    auto* character = engine::GameObject::create("Gamer");
    back->RestorePlacement(character->transform(), kSpawn);
    EXPECT_EQ(character->transform().position(), (engine::Vec3{1.5f, -0.25f, 1e-7f}));
}

TEST_F(PlacementTest, AnUnreadablePositionLeavesTheDefaultPlace) {
    CCeo_My_TeamMember_Transform row;
    row.id = 3;
    row.StateMachine = "Idle";
    // Cut off in the middle, while Rotation is no JSON at all. Each field is reported on its own
    // and falls back on its own: to the spawn point and to the identity rotation.
    row.Position = "{\"x\":1,";
    row.Rotation = "not json";
    auto* character = engine::GameObject::create("Gamer");
    engine::LogCapture log;

    row.RestorePlacement(character->transform(), kSpawn);

    EXPECT_EQ(character->transform().position(), kSpawn);
    EXPECT_EQ(character->transform().rotation(), engine::Quat::identity());
    EXPECT_TRUE(log.containsPart("The saved Position of character 3 does not read"));
    EXPECT_TRUE(log.containsPart("The saved Rotation of character 3 does not read"));
}

TEST_F(PlacementTest, ACharacterWithoutSavedStateStartsAtItsDefaultPlace) {
    CCeo_My_TeamMember_Transform row;
    row.id = 3;
    // The position reads well but is ignored, because StateMachine was never set. This is a normal
    // start, so nothing is logged.
    row.SetPosition({9, 9, 9});
    auto* character = engine::GameObject::create("Gamer");
    engine::LogCapture log;
    row.RestorePlacement(character->transform(), kSpawn);
    EXPECT_EQ(character->transform().position(), kSpawn);
    EXPECT_FALSE(log.containsPart("does not read"));
}

}  // namespace
}  // namespace DB
