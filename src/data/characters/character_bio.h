#pragma once

#include <memory>
#include <vector>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A character's biography; its id is the character id.
class CCharacter_Bio : public DAORow<CCharacter_Bio> {
  public:
    static constexpr const char* kTableName = "Character_Bio";

    // Written once: 0 until the table numbers the row or code sets it.
    SetOnceId<int> id;
    DbString Name;
    DbString Surname;
    DbString Nick;
    int sex = 0;
    int age = 0;
    int id_Country = 0;
    DbString voiceType;
    float voicePitch = 0;
    DbString morphType;

    // Day of the year; nothing reads it back but the table text.
    void setBirthday(int value) { birthday_ = value; }
    // Only the table text fills these two.
    const DbString& Special_prefab() const { return special_prefab_; }
    const DbString& Special_photo() const { return special_photo_; }

    static const ColumnList<CCharacter_Bio>& columns();

  private:
    int birthday_ = 0;
    DbString special_prefab_;
    DbString special_photo_;
};
using CCharacter_BioPtr = std::shared_ptr<CCharacter_Bio>;

class CCharacter_BioDAO : public TableAccess<CCharacter_Bio> {
  public:
    // The hub table's list of all bios as it was at the first read; never rebuilt.
    static const std::shared_ptr<List>& CharacterBioList();
    // Stores the bio with numbering, then makes sure CharacterBioList holds it once.
    static void addCharacterBio(const CCharacter_BioPtr& bio);
    // Forgets the list (the reset between runs of the tests).
    static void resetCharacterBioList();

  private:
    static inline std::shared_ptr<List> characterBioList_;
};

}  // namespace DB
