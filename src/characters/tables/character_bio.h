#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A character's biography; its id is the character id.
class CCharacter_Bio : public DAORow<CCharacter_Bio> {
  public:
    static constexpr const char* kTableName = "Character_Bio";
    SetOnceId<int> id;
    DbString Name;
    DbString Surname;
    DbString Nick;
    int sex = 0;
    int age = 0;
    int birthday = 0;
    int id_Country = 0;
    DbString Special_prefab;
    DbString Special_photo;
    DbString voiceType;
    float voicePitch = 0;
    DbString morphType;

    static const ColumnList<CCharacter_Bio>& columns() {
        static const ColumnList<CCharacter_Bio> list{
            {"id", &CCharacter_Bio::id},
            {"Name", &CCharacter_Bio::Name},
            {"Surname", &CCharacter_Bio::Surname},
            {"Nick", &CCharacter_Bio::Nick},
            {"sex", &CCharacter_Bio::sex},
            {"age", &CCharacter_Bio::age},
            {"birthday", &CCharacter_Bio::birthday},
            {"id_Country", &CCharacter_Bio::id_Country},
            {"Special_prefab", &CCharacter_Bio::Special_prefab},
            {"Special_photo", &CCharacter_Bio::Special_photo},
            {"voiceType", &CCharacter_Bio::voiceType},
            {"voicePitch", &CCharacter_Bio::voicePitch},
            {"morphType", &CCharacter_Bio::morphType}};
        return list;
    }
};
using CCharacter_BioPtr = std::shared_ptr<CCharacter_Bio>;

class CCharacter_BioDAO : public TableAccess<CCharacter_Bio> {};

}  // namespace DB
