#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// An initial character biography.
class CCeo_List_Init_Character_Bio : public DAORow<CCeo_List_Init_Character_Bio> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Init_Character_Bio";
    int id = 0;
    DbString Name;
    DbString Surname;
    DbString Nick;
    int sex = 0;
    int age = 0;
    int birthday = 0;
    int id_Country = 0;
    DbString Special_prefab;
    DbString morphType;

    static const ColumnList<CCeo_List_Init_Character_Bio>& columns() {
        static const ColumnList<CCeo_List_Init_Character_Bio> list{
            {"id", &CCeo_List_Init_Character_Bio::id},
            {"Name", &CCeo_List_Init_Character_Bio::Name},
            {"Surname", &CCeo_List_Init_Character_Bio::Surname},
            {"Nick", &CCeo_List_Init_Character_Bio::Nick},
            {"sex", &CCeo_List_Init_Character_Bio::sex},
            {"age", &CCeo_List_Init_Character_Bio::age},
            {"birthday", &CCeo_List_Init_Character_Bio::birthday},
            {"id_Country", &CCeo_List_Init_Character_Bio::id_Country},
            {"Special_prefab", &CCeo_List_Init_Character_Bio::Special_prefab},
            {"morphType", &CCeo_List_Init_Character_Bio::morphType}};
        return list;
    }
};
using CCeo_List_Init_Character_BioPtr = std::shared_ptr<CCeo_List_Init_Character_Bio>;

class CCeo_List_Init_Character_BioDAO : public TableAccess<CCeo_List_Init_Character_Bio> {};

// An initial character's looks.
class CCeo_List_Init_Character_Aspect : public DAORow<CCeo_List_Init_Character_Aspect> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Init_Character_Aspect";
    int id = 0;
    DbString debug_name;
    DbString skin;
    float skin_tone = 0;
    DbString hair_color;
    DbString eyebrows_color;
    DbString facehair_color;
    DbString eyes;
    DbString head;
    DbString hair;
    DbString facialhair;
    DbString torso;
    DbString legs;
    DbString foot;
    DbString hat;
    DbString glasses;
    DbString neck;
    DbString piercings;
    DbString mask;
    DbString stored_torso;

    static const ColumnList<CCeo_List_Init_Character_Aspect>& columns() {
        static const ColumnList<CCeo_List_Init_Character_Aspect> list{
            {"id", &CCeo_List_Init_Character_Aspect::id},
            {"debug_name", &CCeo_List_Init_Character_Aspect::debug_name},
            {"skin", &CCeo_List_Init_Character_Aspect::skin},
            {"skin_tone", &CCeo_List_Init_Character_Aspect::skin_tone},
            {"hair_color", &CCeo_List_Init_Character_Aspect::hair_color},
            {"eyebrows_color", &CCeo_List_Init_Character_Aspect::eyebrows_color},
            {"facehair_color", &CCeo_List_Init_Character_Aspect::facehair_color},
            {"eyes", &CCeo_List_Init_Character_Aspect::eyes},
            {"head", &CCeo_List_Init_Character_Aspect::head},
            {"hair", &CCeo_List_Init_Character_Aspect::hair},
            {"facialhair", &CCeo_List_Init_Character_Aspect::facialhair},
            {"torso", &CCeo_List_Init_Character_Aspect::torso},
            {"legs", &CCeo_List_Init_Character_Aspect::legs},
            {"foot", &CCeo_List_Init_Character_Aspect::foot},
            {"hat", &CCeo_List_Init_Character_Aspect::hat},
            {"glasses", &CCeo_List_Init_Character_Aspect::glasses},
            {"neck", &CCeo_List_Init_Character_Aspect::neck},
            {"piercings", &CCeo_List_Init_Character_Aspect::piercings},
            {"mask", &CCeo_List_Init_Character_Aspect::mask},
            {"stored_torso", &CCeo_List_Init_Character_Aspect::stored_torso}};
        return list;
    }
};
using CCeo_List_Init_Character_AspectPtr = std::shared_ptr<CCeo_List_Init_Character_Aspect>;

class CCeo_List_Init_Character_AspectDAO : public TableAccess<CCeo_List_Init_Character_Aspect> {};

}  // namespace DB
