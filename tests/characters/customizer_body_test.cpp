// Skin, tone, sex, colours, morphs, animator controllers and team shirts of a dressed character.

#include "looks_fixture.h"

#include <algorithm>

#include "base/util/extensions.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "data/characters/character_aspect.h"
#include "data/characters/skins.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/league_ports.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "support/stand_in.h"

namespace {

using DB::ClothType;

class CustomizerBodyTest : public LooksTest {};

// The material in the head's first slot, or null when no head is worn or it has no mesh. Tests
// assert on the result before using it.
std::shared_ptr<engine::Material> headSkin(const characters::Customizer& customizer) {
    characters::PlayerCloth* head = customizer.FindPiece(ClothType::Head);
    return head && head->mesh() ? head->mesh()->materials.at(0) : nullptr;
}

TEST_F(CustomizerBodyTest, SkinToneBlendsFromToneMinToToneMax) {
    // A position on the tone scale and the colour expected there, as hex digits.
    struct Case {
        float t;
        const char* colour;
    };
    // The two ends of the blend: 0 must give exactly the skin's first colour and 1 exactly its
    // second.
    for (const Case& c : {Case{0.0f, "8A5E42"}, Case{1.0f, "3E271A"}}) {
        SCOPED_TRACE(c.t);
        saveRows(1, {});
        // The row is edited in the table before dress(), so the character is built with this skin
        // from the start.
        DB::DAO::Character_Aspect->getByid(kId)->skin = DB::DbString("skin_m_Black");
        characters::Customizer* customizer = dress();
        customizer->ChangeSkinTone(c.t);
        // The tone has to arrive in four places: the customizer's own value, its skin material,
        // the material on the head already worn, and the number in the looks row.
        EXPECT_EQ(core::Extensions::ColorToString(customizer->SkinTone()), c.colour);
        ASSERT_TRUE(customizer->SkinMaterial());
        EXPECT_EQ(core::Extensions::ColorToString(customizer->SkinMaterial()->color()), c.colour);
        ASSERT_TRUE(headSkin(*customizer));
        EXPECT_EQ(core::Extensions::ColorToString(headSkin(*customizer)->color()), c.colour);
        EXPECT_FLOAT_EQ(customizer->AspectData()->skin_tone, c.t);
    }
}

// The replacement depends on the sex in the biography: for sex 2 it is "skin_f_White". The row is
// repaired as well, so the unknown id does not stay in the data.
TEST_F(CustomizerBodyTest, AnUnknownSkinFallsBackToTheFirstBasicSkinOfTheSex) {
    saveRows(2, {});
    DB::DAO::Character_Aspect->getByid(kId)->skin = DB::DbString("skin_nowhere");
    characters::Customizer* customizer = dress();
    ASSERT_TRUE(customizer->SkinDB());
    EXPECT_EQ(customizer->SkinDB()->id.str(), "skin_f_White");
    EXPECT_EQ(customizer->AspectData()->skin.str(), "skin_f_White");
}

// The counterpart keeps the kind of skin, from "skin_m_Black" to "skin_f_Black". Clothes have no
// such counterpart here: the blue jeans give way to "legs_f_jeans_denim".
TEST_F(CustomizerBodyTest, ChangingSexTakesTheSameSkinOfTheOtherSexAndRedresses) {
    saveRows(1, {{"Legs", "legs_m_jeans_blue"}});
    DB::DAO::Character_Aspect->getByid(kId)->skin = DB::DbString("skin_m_Black");
    characters::Customizer* customizer = dress();
    customizer->ChangeSex(DB::SexType::Female);
    EXPECT_EQ(customizer->AspectData()->skin.str(), "skin_f_Black");
    EXPECT_EQ(customizer->BioData()->sex, 2);
    EXPECT_EQ(customizer->SkinDB()->id.str(), "skin_f_Black");
    EXPECT_EQ(worn(*customizer, ClothType::Legs), "legs_f_jeans_denim");
    EXPECT_EQ(worn(*customizer, ClothType::Head), "head_f_naked");
}

TEST_F(CustomizerBodyTest, HairColoursPaintTheirPiecesAndAnEmptyOneIsYellow) {
    saveRows(1, {{"FacialHair", "beard_m_basic"}});
    characters::Customizer* customizer = dress();
    // Looks the piece up anew on each call, so it still reads the right material if a change of
    // colour has replaced the piece or its material.
    auto hairMaterial = [customizer] {
        return customizer->FindPiece(ClothType::Hair)->mesh()->materials.at(0)->color();
    };
    const std::string yellow = core::Extensions::ColorToString(characters::kYellow);
    EXPECT_EQ(core::Extensions::ColorToString(hairMaterial()), yellow);
    // The fallback colour is written into the looks row too, not just painted on the hair.
    EXPECT_EQ(customizer->AspectData()->hair_color.str(), yellow);

    customizer->ChangeHairColor(std::string("8E2F1C"));
    EXPECT_EQ(core::Extensions::ColorToString(hairMaterial()), "8E2F1C");
    // Beard and eyebrows follow the hair while they have no colour of their own.
    EXPECT_EQ(core::Extensions::ColorToString(
                  customizer->FindPiece(ClothType::FacialHair)->mesh()->materials.at(0)->color()),
              "8E2F1C");
    // The eyebrows have no piece of their own; their colour is the second colour of the head's
    // skin material.
    EXPECT_EQ(core::Extensions::ColorToString(headSkin(*customizer)->getColor("_Color2")),
              "8E2F1C");

    // From here the brows have their own colour, so the next change of hair colour must pass them
    // by while the beard still follows. The leading # is accepted and does not come back when the
    // colour is read.
    customizer->ChangeCejasColor(std::string("#111111"));
    customizer->ChangeHairColor(std::string("C9A55C"));
    EXPECT_EQ(core::Extensions::ColorToString(headSkin(*customizer)->getColor("_Color2")),
              "111111");
    EXPECT_EQ(core::Extensions::ColorToString(customizer->GetCejasColor()), "111111");
    EXPECT_EQ(core::Extensions::ColorToString(customizer->GetBarbaColor()), "C9A55C");
}

// The eyes, brows and mouth stand on the front of the head (+z, where the character walks), bound
// to the head bone alone, and wear the eyes' and brows' colours of the looks.
TEST_F(CustomizerBodyTest, AHeadCarriesItsFaceOnTheHeadBoneInTheLooksColours) {
    saveRows(1, {});
    characters::Customizer* customizer = dress();
    customizer->ChangeHairColor(std::string("8E2F1C"));
    characters::PlayerCloth* head = customizer->FindPiece(ClothType::Head);
    ASSERT_TRUE(head && head->mesh() && head->mesh()->sharedMesh());
    // These references belong to the head worn now and must not be used once the head is replaced
    // further down.
    const engine::SkinnedMeshRenderer& renderer = *head->mesh();
    const engine::Mesh& mesh = *renderer.sharedMesh();
    // Each part of the head is drawn with the material of the same index, so the two counts have
    // to agree.
    ASSERT_EQ(mesh.subMeshCount(), characters::kHeadMaterialCount);
    ASSERT_EQ(static_cast<int>(renderer.materials.size()), characters::kHeadMaterialCount);

    // Vertex weights name a bone by its place in this list, so the head bone is needed as an
    // index. An entry may be null and is skipped.
    const std::vector<engine::Transform*> bones = renderer.bones();
    int headBone = -1;
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i] && bones[i]->gameObject().name() == "Bip001 Head")
            headBone = static_cast<int>(i);
    ASSERT_GE(headBone, 0);
    // Weights and colours run parallel to the vertices; equal sizes make the lookups by vertex
    // index below valid.
    ASSERT_EQ(mesh.boneWeights.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.colors.size(), mesh.vertices.size());
    for (int sub : {characters::kHeadEyes, characters::kHeadBrows, characters::kHeadFace}) {
        SCOPED_TRACE(sub);
        ASSERT_FALSE(mesh.subMeshes[sub].empty());
        // Started at the opposite ends of the range, so the first vertex already replaces both.
        float darkest = 1, lightest = 0;
        for (std::uint32_t index : mesh.subMeshes[sub]) {
            // Full weight on one bone makes the face move rigidly with the head.
            EXPECT_EQ(mesh.boneWeights[index].boneIndex[0], headBone);
            EXPECT_FLOAT_EQ(mesh.boneWeights[index].weight[0], 1.0f);
            // On the face half of the skull.
            EXPECT_GT(mesh.vertices[index].z, 0.05f);
            darkest = std::min(darkest, mesh.colors[index].r);
            lightest = std::max(lightest, mesh.colors[index].r);
        }
        // Dark pupils in light irises; light whites beside a dark mouth.
        if (sub != characters::kHeadBrows) {
            EXPECT_LT(darkest, 0.5f);
            EXPECT_GT(lightest, 0.9f);
        }
    }

    // Captures head by reference, so after head is assigned again below it reads the new piece.
    auto colourOf = [&](int slot) {
        const auto& material = head->mesh()->materials.at(slot);
        return material ? core::Extensions::ColorToString(material->color()) : std::string();
    };
    EXPECT_EQ(colourOf(characters::kHeadEyes), "3A7BD5");
    EXPECT_EQ(colourOf(characters::kHeadBrows), "8E2F1C");
    customizer->ChangeEyes("eyes_Black");
    customizer->ChangeCejasColor(std::string("#222222"));
    EXPECT_EQ(colourOf(characters::kHeadEyes), "111111");
    EXPECT_EQ(colourOf(characters::kHeadBrows), "222222");
    // A new head takes the brows' colour already chosen.
    customizer->SetCloth("head_f_naked", false);
    // The piece has to be looked up again, as SetCloth put another head in its place.
    head = customizer->FindPiece(ClothType::Head);
    EXPECT_EQ(colourOf(characters::kHeadBrows), "222222");
}

// A morph is given from 0 to 1, while the mesh takes a percentage: 0.37 becomes a weight of 37.
// The same call stores the plain 0.37 in the row.
TEST_F(CustomizerBodyTest, MorphsReachEveryPieceThatHasTheShapeAndTheRow) {
    saveRows(1, {});
    characters::Customizer* customizer = dress();
    customizer->UpdateMorphValue("nariz_pequeña", 0.37f);
    characters::PlayerCloth* head = customizer->FindPiece(ClothType::Head);
    const int shape = head->mesh()->sharedMesh()->getBlendShapeIndex("nariz_pequeña");
    // A negative index means the mesh lacks the shape, and no weight could be read for it.
    ASSERT_GE(shape, 0);
    EXPECT_FLOAT_EQ(head->mesh()->getBlendShapeWeight(shape), 37.0f);
    EXPECT_FLOAT_EQ(customizer->AspectMorph()->nariz_pequena, 0.37f);
    // The customizer edits the table's own row, so the change is there without a separate save.
    EXPECT_EQ(customizer->AspectMorph().get(), DB::DAO::Character_Aspect_Morph->getByid(kId).get());
    // Shoes have no face: nothing is set on them, and an unknown name stores nothing.
    EXPECT_LT(customizer->FindPiece(ClothType::Shoes)
                  ->mesh()
                  ->sharedMesh()
                  ->getBlendShapeIndex("nariz_pequeña"),
              0);
    // An unknown name must pass quietly; it has no column to be stored in.
    customizer->UpdateMorphValue("no_such_morph", 1.0f);
    EXPECT_EQ(characters::morphColumn(*customizer->AspectMorph(), "no_such_morph"), nullptr);
}

// Two questions choose the controller: whether the character is the player and which sex it has.
// All four combinations are tried.
TEST_F(CustomizerBodyTest, ThePlayerAndEveryoneElseGetTheirAnimatorControllers) {
    struct Case {
        int sex;
        bool player;
        const char* controller;
    };
    for (const Case& c : {Case{1, true, "Character/AC_Character_player"},
                          Case{2, true, "Character/AC_Character_player_f_Override"},
                          Case{1, false, "NPCs/AC_NPC_Social_Crow"},
                          Case{2, false, "NPCs/AC_NPC_Social_Crow_f_Override"}}) {
        SCOPED_TRACE(c.controller);
        // Each case starts from empty tables with the catalogue loaded again, so no row of the
        // previous sex is left over.
        DB::DAO::createEmpty();
        load(catalogue());
        // The player is the person whose biography id stands in the history sheet. Writing kId + 1
        // there makes the dressed character somebody else. It has to be set before dress(), which
        // picks the controller.
        core::GameMode_DataManager::GetPlayerHistorySheet(DB::SheetKey::character_bio_id)->Value =
            c.player ? kId : kId + 1;
        saveRows(c.sex, {});
        dress();
        ASSERT_TRUE(animator->controller());
        EXPECT_EQ(animator->controller()->name, c.controller);
    }
}

// Delivers a shirt material at once when `material` is set, like a licensed team's.
class ShirtLook : public DB::LeagueLookPort {
  public:
    // While false, loadMaterial returns null, as if the material had not arrived, which forces the
    // caller to wait.
    bool material = false;
    DB::LeagueSpritePtr loadSprite(const std::string&) override { return nullptr; }
    DB::LeagueMaterialPtr loadMaterial(const std::string& path) override {
        if (!material) return nullptr;
        auto loaded = std::make_shared<DB::LeagueMaterial>();
        loaded->path = path;
        return loaded;
    }
    void getLogo(int, DB::SpriteCallback) override {}
    // Hands out `shirt` at once, like a shirt already rendered for an invented team.
    DB::LeagueTexturePtr shirt;
    // Calls back before returning, and does not call back at all while no shirt is set.
    void getTShirt(int teamId, DB::TextureCallback callback) override {
        if (shirt && callback) callback(teamId, shirt);
    }
};

// Has no behaviour of its own; the test needs some component to run a routine on.
class Waiter : public engine::Component {};

TEST_F(CustomizerBodyTest, TeamShirtWaitsAtMostTenFramesForItsMaterial) {
    load(section("kyn_team_data", {"id", "name", "torso_material"}, {{"3", "Foxes", "generic"}}));
    auto look = std::make_shared<ShirtLook>();
    // Registered before the characters are dressed, so their requests for shirts reach this look.
    standIn<DB::LeagueLookPort>(look);
    for (bool material : {false, true}) {
        SCOPED_TRACE(material);
        look->material = material;
        // The character's own torso is also in stored_torso, which the team shirt must leave alone
        // so that it can be put back later.
        saveRows(1, {{"Torso", "torso_m_tshirt_punk"}, {"stored_torso", "torso_m_tshirt_punk"}});
        characters::Customizer* customizer = dress();
        bool ended = false;
        auto* waiter = engine::GameObject::create("Waiter")->addComponent<Waiter>();
        // The lambda captures nothing and takes its values as parameters, because those are copied
        // into the coroutine. Captures would live in the temporary lambda and be gone when the
        // routine resumes after its first wait.
        waiter->startRoutine([](characters::Customizer* c, bool* done) -> engine::Routine {
            co_await c->cSetTeamTShirt(3, 1);
            *done = true;
        }(customizer, &ended));
        // The shirt is worn at once, even in the case where its material is still being waited
        // for.
        EXPECT_EQ(worn(*customizer, ClothType::Torso), "torso_m_tshirt_team");
        EXPECT_EQ(customizer->AspectData()->stored_torso.str(), "torso_m_tshirt_punk");
        if (material) {
            // With the material at hand the routine ends without a single frame passing.
            EXPECT_TRUE(ended);
            EXPECT_EQ(customizer->FindPiece(ClothType::Torso)->mesh()->materials.at(0)->name,
                      "torso_m_team (Instance)");
            continue;
        }
        // After nine frames the routine must still be waiting, and the tenth ends it. Running it
        // to the end also matters because it writes to ended, which lives in this iteration.
        for (int frame = 0; frame < 9; ++frame)
            engine::Runtime::get().frame();
        EXPECT_FALSE(ended);
        engine::Runtime::get().frame();
        EXPECT_TRUE(ended);
        // The shirt keeps its catalogue material.
        EXPECT_EQ(customizer->FindPiece(ClothType::Torso)->mesh()->materials.at(0)->name,
                  "torso_m_tshirt_team (Instance)");
    }
}

// The look offers the rendered image whichever team asks, so it is the licence in the team's row
// that decides whether the shirt shows it.
TEST_F(CustomizerBodyTest, AnInventedTeamsShirtImageIsTheTorsoMaterialsMainTexture) {
    // Team 3 is licensed (its shirt asset as it stands), team 4 invented (its rendered image).
    load(section("kyn_team_data", {"id", "name", "torso_material", "real_licence"},
                 {{"3", "Foxes", "generic", "True"}, {"4", "Owls", "generic", "False"}}) +
         section("kyn_team_customize_data", {"id", "tshirt_team"}, {{"3", "7"}, {"4", "7"}}));
    auto image = std::make_shared<engine::Texture>(4, 4);
    auto look = std::make_shared<ShirtLook>();
    // The material is delivered at once, so the shirt is finished when SetTeamTShirt returns and
    // no frames have to be run.
    look->material = true;
    look->shirt = std::make_shared<DB::LeagueTexture>(DB::LeagueTexture{"shirt/4.png", image});
    standIn<DB::LeagueLookPort>(look);
    struct Case {
        int team;
        bool wearsImage;
    };
    for (const Case c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.team);
        saveRows(1, {{"Torso", "torso_m_tshirt_punk"}});
        characters::Customizer* customizer = dress();
        customizer->SetTeamTShirt(c.team, 1);
        ASSERT_TRUE(customizer->TeamShirtMaterialApplied());
        characters::PlayerCloth* torso = customizer->FindPiece(ClothType::Torso);
        ASSERT_TRUE(torso && torso->mesh());
        const auto& material = torso->mesh()->materials.at(0);
        // Compares pointers: the invented team's shirt must show this very texture, and the
        // licensed team's must not.
        EXPECT_EQ(material->mainTexture == image, c.wearsImage);
    }
}

}  // namespace
