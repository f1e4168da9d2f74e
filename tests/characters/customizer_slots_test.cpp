// Which pieces a character wears after a rebuild and after each change of piece, what they hide,
// and how a piece is bound to the character's skeleton.

#include "looks_fixture.h"

#include <algorithm>

#include "data/characters/character_aspect.h"
#include "data/characters/cloth.h"
#include "data/characters/skins.h"
#include "engine/world/skeleton.h"

namespace {

using DB::ClothType;

class CustomizerSlotsTest : public LooksTest {};

TEST_F(CustomizerSlotsTest, ATeamShirtIsRebuiltAsTheCharactersOwnTorso) {
    // The torso remembered from before the team shirt, and the one expected after the rebuild.
    struct Case {
        const char* stored;
        const char* expected;
    };
    for (const Case& c :
         {Case{"torso_m_tshirt_punk", "torso_m_tshirt_punk"}, Case{"", "torso_m_tshirt_shark"}}) {
        SCOPED_TRACE(c.stored);
        // New tables for each case, because the rebuild edits the looks row and would otherwise
        // hand its result to the next case.
        DB::DAO::createEmpty();
        load(catalogue());
        saveRows(1, {{"Torso", "torso_m_tshirt_team"}, {"stored_torso", c.stored}});
        characters::Customizer* customizer = dress();
        EXPECT_EQ(worn(*customizer, ClothType::Torso), c.expected);
        auto looks = DB::DAO::Character_Aspect->getByid(kId);
        ASSERT_TRUE(looks);
        // Compares addresses, so a customizer working on a copy of the row would fail even with
        // equal contents.
        EXPECT_EQ(looks.get(), customizer->AspectData().get()) << "the table's own row is edited";
        EXPECT_EQ(looks->stored_torso.str(), c.expected);
        // With nothing remembered, the default piece has to be written into the torso column as
        // well as into stored_torso.
        if (!*c.stored) {
            EXPECT_EQ(looks->torso.str(), c.expected);
        }
    }
}

TEST_F(CustomizerSlotsTest, RebuildGivesDefaultsToMissingOrForeignPieces) {
    // A woman's hair on a man and an id with no row are both replaced and repaired in the row.
    saveRows(1, {{"Hair", "hair_f_standard"}, {"Legs", "legs_nowhere"}});
    // The first replacement is due to the sex in the piece's row, the second to the lack of any
    // row.
    characters::Customizer* customizer = dress();
    EXPECT_EQ(worn(*customizer, ClothType::Hair), "hair_m_standard");
    EXPECT_EQ(worn(*customizer, ClothType::Legs), "legs_m_jeans_blue");
    EXPECT_EQ(worn(*customizer, ClothType::Head), "head_m_naked");
    EXPECT_EQ(customizer->AspectData()->legs.str(), "legs_m_jeans_blue");
    // Head, torso and shoes are not named in the rows saved above, yet they have to be worn and
    // visible too.
    for (ClothType slot :
         {ClothType::Hair, ClothType::Head, ClothType::Torso, ClothType::Legs, ClothType::Shoes})
        EXPECT_TRUE(shown(*customizer, slot)) << enumName(slot);
}

// Starting from hat, glasses and piercing worn (or a mask), one piece is put on.
TEST_F(CustomizerSlotsTest, PuttingOnAPieceTakesOffWhatExcludesIt) {
    // Slots in off must end up empty and those in kept still filled. A slot in neither list is not
    // checked.
    struct Case {
        const char* start;  // "hat" or "mask"
        const char* putOn;
        std::vector<ClothType> off;
        std::vector<ClothType> kept;
    };
    // A mask excludes hat, glasses and piercing, and each of these excludes the mask. The pieces
    // "glasses_empty" and "piercing_emty" put nothing on the face, so the mask stays. New hair
    // takes off a hat or a mask but leaves glasses and piercing.
    const std::vector<Case> cases = {
        {"hat", "hair_m_afro", {ClothType::Hat}, {ClothType::Glasses, ClothType::Piercing}},
        {"mask", "hair_m_afro", {ClothType::Mask}, {}},
        {"mask", "hat_m_baseball", {ClothType::Mask}, {}},
        {"hat",
         "mask_ninja",
         {ClothType::Hat, ClothType::Glasses, ClothType::Piercing},
         {ClothType::Mask}},
        {"mask", "glasses_empty", {}, {ClothType::Mask}},
        {"mask", "piercing_emty", {}, {ClothType::Mask}},
        {"mask", "glasses_m_standard_black", {ClothType::Mask}, {ClothType::Glasses}},
        {"mask", "piercing_m_aro", {ClothType::Mask}, {ClothType::Piercing}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.putOn);
        DB::DAO::createEmpty();
        load(catalogue());
        // Made a string first, because comparing two char pointers would compare addresses and not
        // text.
        if (std::string(c.start) == "hat")
            saveRows(1, {{"Hat", "hat_m_baseball"},
                         {"Glasses", "glasses_m_standard_black"},
                         {"Piercing", "piercing_m_aro"}});
        else
            saveRows(1, {{"Mask", "mask_ninja"}});
        characters::Customizer* customizer = dress();
        customizer->SetCloth(std::string(c.putOn), true);
        for (ClothType slot : c.off) {
            // Taking a piece off has two halves: the slot holds no piece any more, and its column
            // in the looks row is empty, so a rebuild would not bring it back.
            EXPECT_EQ(customizer->FindPiece(slot), nullptr) << enumName(slot);
            EXPECT_TRUE(characters::looksColumn(*customizer->AspectData(), slot)->empty())
                << enumName(slot);
        }
        for (ClothType slot : c.kept)
            EXPECT_NE(customizer->FindPiece(slot), nullptr) << enumName(slot);
    }
}

// A mask switches the pieces under it off without removing them, so they can reappear when it
// goes.
TEST_F(CustomizerSlotsTest, AMaskHidesTheFaceUntilItComesOff) {
    saveRows(1, {{"FacialHair", "beard_m_basic"}});
    characters::Customizer* customizer = dress();
    customizer->SetCloth(std::string("mask_ninja"), true);
    for (ClothType slot : {ClothType::Head, ClothType::FacialHair, ClothType::Hair})
        EXPECT_FALSE(shown(*customizer, slot)) << enumName(slot);
    EXPECT_TRUE(shown(*customizer, ClothType::Mask));

    customizer->ClearClothData(ClothType::Mask);
    for (ClothType slot : {ClothType::Head, ClothType::FacialHair, ClothType::Hair})
        EXPECT_TRUE(shown(*customizer, slot)) << enumName(slot);

    // Under a real hat the hair stays hidden when the mask comes off.
    customizer->SetCloth(std::string("mask_ninja"), true);
    // The hat takes the mask off, which alone would bring the hair back, but the hat hides the
    // hair in its turn. The empty hat then leaves nothing to cover it.
    customizer->SetCloth(std::string("hat_m_baseball"), true);
    EXPECT_FALSE(shown(*customizer, ClothType::Hair));
    customizer->SetCloth(std::string("hat_empty"), true);
    EXPECT_TRUE(shown(*customizer, ClothType::Hair));
}

TEST_F(CustomizerSlotsTest, WearingThePieceAlreadyWornChangesNothingUnlessItWasHidden) {
    saveRows(1, {});
    characters::Customizer* customizer = dress();
    // A mark in the row: if putting on the same trousers did any work, it would overwrite this
    // text with the piece's id.
    customizer->AspectData()->legs = DB::DbString("changed elsewhere");
    // Kept to tell whether the slot still holds the same object after each call.
    engine::GameObject* before = customizer->FindPiece(ClothType::Legs)->piece.get();
    customizer->SetCloth(std::string("legs_m_jeans_blue"), true);
    EXPECT_EQ(customizer->AspectData()->legs.str(), "changed elsewhere");
    EXPECT_EQ(customizer->FindPiece(ClothType::Legs)->piece.get(), before);

    // The shortcut for a piece already worn must not apply to a hidden one. It is built again, so
    // the slot ends up with another object, not with the old one switched on.
    before->setActive(false);
    customizer->SetCloth(std::string("legs_m_jeans_blue"), true);
    EXPECT_TRUE(shown(*customizer, ClothType::Legs));
    EXPECT_NE(customizer->FindPiece(ClothType::Legs)->piece.get(), before);
}

TEST_F(CustomizerSlotsTest, PiecesFollowTheCharactersBonesByName) {
    // A piece authored with a bone the character lacks, in the middle of its list.
    std::vector<engine::BoneSpec> bones = characters::characterBones();
    // Inserting at position 2 shifts the later bones by one against the character's own list, so
    // binding by index instead of by name would attach them wrongly. The parent "Bip001" has to be
    // in the character's skeleton already.
    bones.insert(bones.begin() + 2, {"Bip001 Tail", "Bip001", {0, 0, 0.2f}});
    // Registered before dress(), which then builds the legs from it. The list of bones is captured
    // by value because the test still uses its own copy below.
    engine::Runtime::get().registerPrefab("legs_m_jeans_blue", [bones](engine::GameObject& o) {
        engine::BodyPartSpec thigh;
        thigh.primitive = {engine::PrimitiveShape::Box, {0.1f, 0.4f, 0.1f}, 4};
        thigh.bone = "Bip001 L Thigh";
        characters::buildClothPiece(o, bones, {thigh}, 1);
    });
    saveRows(1, {});
    characters::Customizer* customizer = dress();
    engine::SkinnedMeshRenderer* mesh = customizer->FindPiece(ClothType::Legs)->mesh();
    ASSERT_NE(mesh, nullptr);
    const std::vector<engine::Transform*> bound = mesh->bones();
    // The unknown bone keeps its place in the list. Dropping it would shift the entries after it,
    // and the vertex weights refer to bones by index.
    ASSERT_EQ(bound.size(), bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        // find and not at, since the added tail bone is missing from the character and is expected
        // to be bound to null.
        auto own = customizer->originalBones.find(bones[i].name);
        engine::Transform* expected =
            own == customizer->originalBones.end() ? nullptr : own->second;
        EXPECT_EQ(bound[i], expected) << bones[i].name;
    }
    EXPECT_EQ(mesh->rootBone(), customizer->originalBones.at("Bip001"));
    // The piece's own skeleton copy goes at the end of the frame.
    engine::Runtime::get().frame();
    EXPECT_EQ(customizer->FindPiece(ClothType::Legs)->piece->transform().find("Bip001"), nullptr);
}

// Built by hand instead of with dress(), because the switched-off copy has to be in the skeleton
// before Init collects the bones.
TEST_F(CustomizerSlotsTest, AHiddenStandInNamedLikeABoneDoesNotTakeItsPlace) {
    saveRows(1, {});
    engine::GameObject* character = engine::GameObject::create("Character");
    animator = character->addComponent<engine::Animator>();
    characters::Customizer* customizer = characters::buildCharacterRig(*character);
    // Met first, depth first: a switched-off copy of the thigh at the top of the skeleton.
    engine::GameObject* standIn = engine::GameObject::create("Bip001 L Thigh");
    standIn->transform().setParent(&customizer->bipRoot->transform(), false);
    // As the first child it is met before the real thigh; keeping the first of a name would choose
    // it if inactive objects were not passed over.
    standIn->transform().setAsFirstSibling();
    standIn->setActive(false);
    customizer->Init(kId, animator, nullptr, nullptr);
    engine::Transform* thigh = customizer->originalBones.at("Bip001 L Thigh");
    EXPECT_NE(thigh, &standIn->transform());
    // The copy hangs from the same parent, so this check alone would not tell the two apart; the
    // one before it does.
    EXPECT_EQ(thigh->parent(), &customizer->bipRoot->transform());
    engine::SkinnedMeshRenderer* legs = customizer->FindPiece(ClothType::Legs)->mesh();
    ASSERT_NE(legs, nullptr);
    const std::vector<engine::Transform*> bound = legs->bones();
    // The map is not enough: the legs' mesh has to be bound to the real thigh as well, and to the
    // copy nowhere.
    EXPECT_NE(std::find(bound.begin(), bound.end(), thigh), bound.end());
    EXPECT_EQ(std::find(bound.begin(), bound.end(), &standIn->transform()), bound.end());
}

TEST_F(CustomizerSlotsTest, ShippedPiecesHaveMeshesAndMaterials) {
    // The game's own catalogue: every piece with a mesh name can be loaded and painted.
    DB::DAO::loadDefaultEst();
    for (const auto& row : *DB::DAO::List_Cloth->fill()) {
        // A row without a mesh name has nothing to load.
        if (row->prefab.empty()) continue;
        auto slot = parseEnum<ClothType>(row->bodypart.str());
        // The text in bodypart has to be the name of a slot; the piece below cannot be made
        // without one.
        ASSERT_TRUE(slot) << row->id.str();
        characters::PlayerCloth piece(*slot, row);
        EXPECT_TRUE(characters::Customizer::GetPrefabFromResources(&piece)) << row->id.str();
        EXPECT_TRUE(
            characters::Customizer::GetMaterialFromResources(row->bodypart.str(), row->material))
            << row->id.str();
    }
    for (const auto& row : *DB::DAO::List_Skins->fill()) {
        // Just these two kinds of row are tested for a material, each in its own folder; rows for
        // any other part are passed over.
        const char* folder = row->part == "skin" ? "Skin" : row->part == "eye" ? "Eyes" : nullptr;
        if (!folder) continue;
        EXPECT_TRUE(characters::Customizer::GetMaterialFromResources(folder, row->skin_material))
            << row->id.str();
    }
}

}  // namespace
