// What a worn piece writes back into the looks row.

#include <gtest/gtest.h>

#include "characters/player_cloth.h"
#include "data/characters/character_aspect.h"
#include "data/characters/cloth.h"

namespace {

using DB::ClothType;

// The row carries nothing but its id, which is all that saving is checked against.
DB::CList_ClothPtr cloth(const char* id) {
    auto row = std::make_shared<DB::CList_Cloth>();
    row->id = DB::DbString(id);
    return row;
}

TEST(PlayerClothTest, SavingWritesTheSlotsColumnAndTheOwnTorso) {
    struct Case {
        ClothType slot;
        const char* id;
        bool asDefault;
        const char* column;
        const char* stored;
    };
    // The slot's column takes the id in all four cases. stored_torso changes only when a torso is
    // saved as default and is not the team shirt: torso_m_b replaces torso_own in the second case,
    // while shoes, a piece not saved as default and the team shirt leave it.
    const Case cases[] = {
        {ClothType::Shoes, "shoes_m_a", true, "shoes_m_a", "torso_own"},
        {ClothType::Torso, "torso_m_b", true, "torso_m_b", "torso_m_b"},
        {ClothType::Torso, "torso_m_b", false, "torso_m_b", "torso_own"},
        {ClothType::Torso, "torso_m_tshirt_team", true, "torso_m_tshirt_team", "torso_own"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DB::CCharacter_Aspect looks;
        looks.stored_torso = DB::DbString("torso_own");
        characters::PlayerCloth(c.slot, cloth(c.id)).SaveState(&looks, c.asDefault);
        EXPECT_EQ(characters::looksColumn(looks, c.slot)->str(), c.column);
        EXPECT_EQ(looks.stored_torso.str(), c.stored);
    }
}

TEST(PlayerClothTest, APieceWithoutRowSavesNothing) {
    DB::CCharacter_Aspect looks;
    looks.hair = DB::DbString("hair_m_a");
    characters::PlayerCloth(ClothType::Hair, nullptr).SaveState(&looks, true);
    EXPECT_EQ(looks.hair.str(), "hair_m_a");
    // ClothType::All has no column in the looks row, so saving under it must cope with the null
    // that looksColumn returns.
    characters::PlayerCloth(ClothType::All, cloth("x")).SaveState(&looks, true);
    EXPECT_EQ(characters::looksColumn(looks, ClothType::All), nullptr);
}

}  // namespace
