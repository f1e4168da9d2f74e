/*
 * Runs over the character tables that its base fixture provides, instead of rows written in the
 * test, and checks that the references between them lead somewhere. Named members need rows,
 * outfits and morph templates need catalogue pieces, each slot needs a starting piece for both
 * sexes, and the random definitions need enough choices. The tests only read the tables, so a
 * failure points to the data or to an id used in the code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "character_tables_fixture.h"
#include "data/characters/character_types.h"
#include "data/characters/cloth.h"
#include "data/characters/cloth_templates.h"
#include "data/characters/morph_templates.h"
#include "data/characters/npc_random_definition.h"
#include "data/characters/skins.h"
#include "data/characters/template_apply.h"
#include "data/shipped_content.h"

namespace DB {
namespace {

class ShippedCharacters : public ShippedContent<CharacterTablesTest> {};

// Tells two failures apart: an id for which the table has no named member, and a member with no
// row behind it.
template <class Table>
void expectBound(const Table& table, const std::vector<std::string>& ids) {
    for (const auto& id : ids) {
        const auto* field = table.namedRow(id);
        // Ends this function at the first unknown id, so that an empty field is not followed on
        // the next line. The calling test goes on.
        ASSERT_TRUE(field) << id << " is no named row";
        EXPECT_TRUE(field->row()) << id << " has no row";
    }
}

TEST_F(ShippedCharacters, NamedRowsTheCodeReadsArePresent) {
    auto& skins = *DAO::List_Skins;
    for (const auto* field : skins.namedRows())
        EXPECT_TRUE(field->row()) << field->key();
    // Of the clothes, just the pieces listed here must be bound, whereas the skins and the three
    // morph tables are checked for every named member.
    expectBound(*DAO::List_Cloth,
                {"torso_m_tshirt_team", "torso_f_tshirt_team", "torso_m_esport_tshirt",
                 "torso_f_esport_tshirt", "hair_m_empty", "hair_f_empty", "hat_empty",
                 "facialhair_empty", "glasses_empty", "piercing_emty"});
    EXPECT_TRUE(DAO::List_Cloth->getByid(DbString(kEmptyMask)));
    expectBound(*DAO::List_Cloth_Templates, {"outfit_m_inicial", "outfit_f_inicial"});
    // Goes through the map itself, so an outfit type added there is checked without a change here.
    for (const auto& [type, id] : CList_Cloth_TemplatesDAO::ClothTemplateIds())
        EXPECT_TRUE(CList_Cloth_TemplatesDAO::getClothTemplate(type)) << id;
    for (const auto* field : DAO::List_Morph_Bodies_Templates->namedRows())
        EXPECT_TRUE(field->row()) << field->key();
    for (const auto* field : DAO::List_Morph_Faces_Templates->namedRows())
        EXPECT_TRUE(field->row()) << field->key();
    for (const auto* field : DAO::List_Morph_Templates->namedRows())
        EXPECT_TRUE(field->row()) << field->key();
    for (const auto& skin : DAO::List_Skins->fillBytype("Basic")) {
        // Rows of other parts can be Basic too, so the part has to be tested as well. skin_RANDOM
        // is exempt from having an ethnic template.
        if (skin->part != "skin" || skin->id == "skin_RANDOM") continue;
        EXPECT_TRUE(DAO::List_Morph_Templates->getByid(skin->template_morf)) << skin->id;
    }
}

TEST_F(ShippedCharacters, EverySlotHasAStartingPieceForEachSexAndEveryPieceItsTexts) {
    for (auto slot : EnumUtil::GetValueList<ClothType>()) {
        // All is left out, so no piece has to be filed under that name.
        if (slot == ClothType::All) continue;
        for (int sex : {1, 2}) {
            auto pieces = DAO::List_Cloth->fillBybodypart(enumName(slot));
            // A piece with sex 0 counts for both sexes, so one such piece with inicial 1 is enough
            // for a slot. Other values of inicial, such as 2, do not count.
            bool starts = std::any_of(pieces.begin(), pieces.end(), [sex](const auto& p) {
                return p->inicial == 1 && (p->sex == 0 || p->sex == sex);
            });
            EXPECT_TRUE(starts) << enumName(slot) << " for sex " << sex;
        }
    }
    for (const auto& piece : *DAO::List_Cloth->fill()) {
        // The reverse of the loop above: each piece's bodypart must be the name of an enum value.
        EXPECT_TRUE(parseEnum<ClothType>(piece->bodypart.str())) << piece->id;
        expectText(piece->loco_key);
    }
    for (const auto& skin : *DAO::List_Skins->fill())
        expectText(skin->locokey);
}

TEST_F(ShippedCharacters, TemplatesNameCataloguePieces) {
    // Accepts either marker before looking in the catalogue, since a marker need not be the id of
    // a piece.
    auto known = [](const DbString& id) {
        return id == kKeepMarker || id == kEmptyMarker || DAO::List_Cloth->getByid(id);
    };
    for (const auto& t : *DAO::List_Cloth_Templates->fill()) {
        SCOPED_TRACE(t->id.str());
        for (const DbString* piece : {&t->face_hair, &t->hat, &t->piercing, &t->glasses, &t->hair,
                                      &t->torso, &t->legs, &t->shoes})
            EXPECT_TRUE(known(*piece)) << *piece;
        // The two columns accept different markers: the skin may be empty but not kept, the face
        // template may be kept but not empty.
        EXPECT_TRUE(t->skin == kEmptyMarker || DAO::List_Skins->getByid(t->skin)) << t->skin;
        EXPECT_TRUE(t->face_template == kKeepMarker ||
                    DAO::List_Morph_Faces_Templates->getByid(t->face_template));
    }
    // applyEthnicTemplate leaves the old hair in place when the piece is not in the catalogue and
    // still returns true, so a wrong id would otherwise go unnoticed.
    for (const auto& e : *DAO::List_Morph_Templates->fill())
        EXPECT_TRUE(DAO::List_Cloth->getByid(e->hair)) << e->id;
}

TEST_F(ShippedCharacters, RandomDefinitionsGiveEachSexATopSkinAndEachSkinEveryChoice) {
    std::map<std::string, std::set<int>> kinds;  // skin -> the kinds it offers
    std::map<int, int> topBySex;
    int top = 0;
    for (const auto& d : *DAO::List_Npc_Random_Definition->fill()) {
        // A definition with no skin, or with a skin_prob of 0 or less, counts for nothing below.
        if (d->List_skins_id.empty() || d->skin_prob <= 0) continue;
        EXPECT_TRUE(DAO::List_Skins->getByid(d->List_skins_id)) << d->List_skins_id;
        top = std::max(top, d->skin_prob);
        // A sex seen for the first time starts at 0 in the map, so a sex without usable rows ends
        // below a positive top and fails at the end.
        topBySex[d->sex] = std::max(topBySex[d->sex], d->skin_prob);
        // The set gathers the kinds over all rows of a skin, so its choices may be spread over
        // several definitions. A kind counts once its cell is filled and its probability is at
        // least 1.
        auto& offered = kinds[d->List_skins_id];
        if (!d->morph__faces_templates.empty() && d->face_prob >= 1) {
            offered.insert(0);
            EXPECT_TRUE(DAO::List_Morph_Faces_Templates->getByid(d->morph__faces_templates));
        }
        if (!d->eyes_color.empty() && d->eyes_prob >= 1) {
            offered.insert(1);
            EXPECT_EQ(DAO::List_Skins->getByid(d->eyes_color)->part, "eye");
        }
        if (!d->body_template.empty() && d->body_prob >= 1) {
            offered.insert(2);
            EXPECT_TRUE(DAO::List_Morph_Bodies_Templates->getByid(d->body_template));
        }
        if (!d->hair.empty() && d->hair_prob >= 1) {
            offered.insert(3);
            EXPECT_TRUE(DAO::List_Cloth->getByid(d->hair));
        }
        if (!d->hair_color.empty() && d->hair_color_prob >= 1) {
            offered.insert(4);
            EXPECT_EQ(DAO::List_Skins->getByid(d->hair_color)->part, "hair");
        }
    }
    // Both sexes must reach the same highest value: with 50 for sex 1 and 40 for sex 2, top is 50
    // and the second check fails.
    EXPECT_EQ(topBySex[1], top);
    EXPECT_EQ(topBySex[2], top);
    EXPECT_EQ(kinds.size(), 10u);
    // The five kinds are 0 to 4: face, eye colour, body, hair and hair colour. A skin that lacks
    // one of them in all its rows fails here.
    for (const auto& [skin, offered] : kinds)
        EXPECT_EQ(offered.size(), 5u) << skin;
}

}  // namespace
}  // namespace DB
