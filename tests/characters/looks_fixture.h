/*
 * Sets up the world that looks tests start from: SetUp empties the database, loads a tab-separated
 * catalogue into it and registers the looks content with the runtime. A test then calls saveRows
 * to store the character's rows and dress to build a character and run the builder on that id. The
 * rows have to be saved before the builder runs, since the id is all it is told about the looks.
 * The helpers worn and shown read the outcome back slot by slot. The database is reached through
 * statics, so it is shared state that SetUp has to renew for each test.
 */
#pragma once

// A character with a skeleton and a looks builder over a small look catalogue: two skins per
// sex, two eye colours, the shipped pieces' prefabs and materials, and saved rows of id 5.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/customizer.h"
#include "characters/looks_content.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/characters/cloth.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/world/animator.h"
#include "engine/world/skinned_mesh_renderer.h"

class LooksTest : public ::testing::Test {
  protected:
    // Key shared by the three saved rows and the default of dress, so a test can call saveRows and
    // then dress() without passing an id.
    static constexpr int kId = 5;

    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        // The database is emptied before the catalogue goes in; in the other order the rows just
        // loaded would be lost.
        DB::DAO::createEmpty();
        load(catalogue());
        characters::registerLooksContent(engine::Runtime::get());
    }

    // A tab follows each cell, the last one included: {"a", "b"} becomes "a\tb\t\n". Nothing is
    // escaped, so a tab or line break inside a cell would shift the columns.
    static std::string row(const std::vector<std::string>& cells) {
        std::string out;
        for (const auto& cell : cells)
            out += cell + "\t";
        return out + "\n";
    }
    // Writes one table as the marker line, the header, the rows and a blank line that ends it:
    // section("T", {"id"}, {{"x"}}) gives "###T\nid\t\nx\t\n\n". Cells belong to columns by
    // position and the lengths are not checked here, so a new column needs a cell in each row.
    static std::string section(const std::string& name, const std::vector<std::string>& header,
                               const std::vector<std::vector<std::string>>& rows) {
        std::string out = "###" + name + "\n" + row(header);
        for (const auto& cells : rows)
            out += row(cells);
        return out + "\n";
    }
    static void load(const std::string& text) { DB::DAO::Load(DB::DAO::getDAOFromData(text)); }

    static std::string catalogue() {
        const std::vector<std::string> skinHeader = {
            "id", "part", "skin_material", "type", "template_morf", "tone_min", "tone_max", "sex"};
        // The sex cell is 1 on the _m_ pieces, 2 on the _f_ pieces and 0 on those named for
        // neither. Rows such as hat_empty have an id but an empty prefab cell, so a slot can hold
        // a catalogue row without a prefab.
        const std::vector<std::string> clothHeader = {"id",  "bodypart", "prefab", "material",
                                                      "sex", "inicial",  "Shop",   "Prob_Mult"};
        // The template rows at the end refer to cloth rows by id, letter for letter, odd spellings
        // such as piercing_emty included. Renaming a piece means changing both tables.
        return section("List_Skins", skinHeader,
                       {{"skin_m_Black", "skin", "skin_m_Black", "Basic", "etnia_africane",
                         "8A5E42", "3E271A", "1"},
                        {"skin_m_White", "skin", "skin_m_White", "Basic", "etnia_german", "F6DDC8",
                         "D3A682", "1"},
                        {"skin_f_White", "skin", "skin_f_White", "Basic", "etnia_german_f",
                         "F6DDC8", "D3A682", "2"},
                        {"skin_f_Black", "skin", "skin_f_Black", "Basic", "etnia_africane_f",
                         "8A5E42", "3E271A", "2"},
                        {"eyes_Blue", "eye", "eyes_Blue", "Basic", "", "3A7BD5", "3A7BD5", "0"},
                        {"eyes_Black", "eye", "eyes_Black", "Basic", "", "111111", "111111", "0"},
                        {"hair_red", "hair", "", "Basic", "", "8E2F1C", "", "0"}}) +
               section(
                   "List_Cloth", clothHeader,
                   {{"hair_m_standard", "Hair", "hair_m_standard", "hair_m_standard", "1", "1",
                     "HairDresser", "1"},
                    {"hair_m_afro", "Hair", "hair_m_afro", "hair_m_afro", "1", "1", "HairDresser",
                     "1"},
                    {"hair_f_standard", "Hair", "hair_f_standard", "hair_f_standard", "2", "1",
                     "HairDresser", "1"},
                    {"head_m_naked", "Head", "head_m_naked", "head_m_naked", "1", "1", "None", "0"},
                    {"head_f_naked", "Head", "head_f_naked", "head_f_naked", "2", "1", "None", "0"},
                    {"torso_m_tshirt_shark", "Torso", "torso_m_tshirt_shark",
                     "torso_m_tshirt_shark", "1", "1", "Shop", "1"},
                    {"torso_m_tshirt_punk", "Torso", "torso_m_tshirt_punk", "torso_m_tshirt_punk",
                     "1", "1", "Shop", "1"},
                    {"torso_f_tshirt_alien", "Torso", "torso_f_tshirt_alien",
                     "torso_f_tshirt_alien", "2", "1", "Shop", "1"},
                    {"torso_m_tshirt_team", "Torso", "torso_m_tshirt_team", "torso_m_tshirt_team",
                     "1", "0", "Special", "0"},
                    {"torso_f_tshirt_team", "Torso", "torso_f_tshirt_team", "torso_f_tshirt_team",
                     "2", "0", "Special", "0"},
                    {"legs_m_jeans_blue", "Legs", "legs_m_jeans_blue", "legs_m_jeans_blue", "1",
                     "1", "Shop", "1"},
                    {"legs_f_jeans_denim", "Legs", "legs_f_jeans_denim", "legs_f_jeans_denim", "2",
                     "1", "Shop", "1"},
                    {"shoes_m_sneakers_black", "Shoes", "shoes_m_sneakers_black",
                     "shoes_m_sneakers_black", "1", "1", "Shop", "1"},
                    {"shoes_f_sneakers_black", "Shoes", "shoes_f_sneakers_black",
                     "shoes_f_sneakers_black", "2", "1", "Shop", "1"},
                    {"hat_empty", "Hat", "", "hat_empty", "0", "1", "None", "1"},
                    {"hat_m_baseball", "Hat", "hat_m_baseball", "hat_m_baseball", "1", "1", "Shop",
                     "1"},
                    {"piercing_emty", "Piercing", "", "piercing_emty", "0", "1", "None", "1"},
                    {"piercing_m_aro", "Piercing", "piercing_m_aro", "piercing_m_aro", "1", "1",
                     "Shop", "1"},
                    {"glasses_empty", "Glasses", "", "glasses_empty", "0", "1", "None", "1"},
                    {"glasses_m_standard_black", "Glasses", "glasses_m_standard_black",
                     "glasses_m_standard_black", "1", "1", "Shop", "1"},
                    {"beard_m_basic", "FacialHair", "beard_m_basic", "beard_m_basic", "1", "1",
                     "HairDresser", "1"},
                    {"mask_empty", "Mask", "", "mask_empty", "0", "1", "None", "0"},
                    {"mask_ninja", "Mask", "mask_ninja", "mask_ninja", "0", "0", "Cosplay", "0"}}) +
               section(
                   "List_Cloth_Templates",
                   {"id", "hat", "piercing", "glasses", "hair", "torso", "legs", "shoes", "sex"},
                   {{"outfit_m_inicial", "hat_empty", "piercing_emty", "glasses_empty",
                     "hair_m_standard", "torso_m_tshirt_shark", "legs_m_jeans_blue",
                     "shoes_m_sneakers_black", "1"},
                    {"outfit_f_inicial", "hat_empty", "piercing_emty", "glasses_empty",
                     "hair_f_standard", "torso_f_tshirt_alien", "legs_f_jeans_denim",
                     "shoes_f_sneakers_black", "2"}});
    }

    // Saves a bio, a looks row and a morph row of id kId.
    void saveRows(int sex, const std::vector<std::pair<std::string, std::string>>& looks) {
        // The three rows are tied together by nothing but the same id. With an empty looks list
        // the skin and eyes are still filled in, while the clothing columns keep their defaults.
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = kId;
        bio->sex = sex;
        // The name shows up in results: the house dressing test expects "Ana" inside the
        // character's object name.
        bio->Name = DB::DbString("Ana");
        DB::DAO::Character_Bio->save(bio, false);
        auto aspect = std::make_shared<DB::CCharacter_Aspect>();
        aspect->id = kId;
        // Any sex other than 2 gets the male skin, so 0 would be treated like 1 here.
        aspect->skin = DB::DbString(sex == 2 ? "skin_f_White" : "skin_m_White");
        aspect->eyes = DB::DbString("eyes_Blue");
        // Each pair is matched against the enum names of the slots, so {"Torso",
        // "torso_f_tshirt_team"} fills the torso column, while "torso" would not match that name.
        // Slots for which looksColumn returns null are passed over. A name that matches nothing is
        // ignored without a failure, so a misspelt column leaves the look unset. If a column comes
        // twice, the later pair wins.
        for (const auto& [column, value] : looks)
            for (DB::ClothType slot : enumValues())
                if (DB::DbString* cell = characters::looksColumn(*aspect, slot);
                    cell && enumName(slot) == column)
                    *cell = DB::DbString(value);
        // The stored torso is compared by its own column name, apart from the slot loop, so it can
        // be set together with a worn torso in the same call.
        for (const auto& [column, value] : looks)
            if (column == "stored_torso") aspect->stored_torso = DB::DbString(value);
        DB::DAO::Character_Aspect->save(aspect, false);
        // The morph row carries just the id; its other fields stay at their defaults.
        auto morph = std::make_shared<DB::CCharacter_Aspect_Morph>();
        morph->id = kId;
        DB::DAO::Character_Aspect_Morph->save(morph, false);
    }

    // Reads the values from the enum's entry table, so a slot added there is covered by saveRows
    // without a change here.
    static std::vector<DB::ClothType> enumValues() {
        std::vector<DB::ClothType> out;
        for (const auto& entry : enumEntries<DB::ClothType>())
            out.push_back(entry.value);
        return out;
    }

    // A character object with an animator and the rig; the builder set up for `id`.
    characters::Customizer* dress(int id = kId) {
        // The animator goes on the object before the rig is built and is then handed to Init. The
        // returned builder belongs to the character object, so the pointer is good for as long as
        // that object lives.
        engine::GameObject* character = engine::GameObject::create("Character");
        animator = character->addComponent<engine::Animator>();
        characters::Customizer* customizer = characters::buildCharacterRig(*character);
        customizer->Init(id, animator, nullptr, nullptr);
        return customizer;
    }

    // An empty string can mean that the slot has no piece or that the piece has no catalogue row.
    // A bare slot holding hat_empty would return that id instead.
    static std::string worn(const characters::Customizer& customizer, DB::ClothType slot) {
        characters::PlayerCloth* piece = customizer.FindPiece(slot);
        return piece && piece->data ? piece->data->id.str() : std::string();
    }
    // True needs a piece, an object for that piece and that object's own active flag. A missing
    // piece counts as not shown, so a test for false does not prove that the slot was filled and
    // then hidden.
    static bool shown(const characters::Customizer& customizer, DB::ClothType slot) {
        characters::PlayerCloth* piece = customizer.FindPiece(slot);
        return piece && piece->piece && piece->piece->activeSelf();
    }

    // Null until dress runs. A second call to dress overwrites it, so it belongs to the character
    // dressed last.
    engine::Animator* animator = nullptr;
};
