/*
 * Binds the biography's table keys to its members by hand, since three members are private and
 * their names differ from their keys, and keeps one shared list of bios, filled on first use and
 * extended as bios are added.
 */
#include "data/characters/character_bio.h"

#include <algorithm>

#include "data/hub/dao.h"

namespace DB {

const ColumnList<CCharacter_Bio>& CCharacter_Bio::columns() {
    using Row = CCharacter_Bio;
    static const ColumnList<Row> list{
        {"id", &Row::id},
        {"Name", &Row::Name},
        {"Surname", &Row::Surname},
        {"Nick", &Row::Nick},
        {"sex", &Row::sex},
        {"age", &Row::age},
        {"birthday", &Row::birthday_},
        {"id_Country", &Row::id_Country},
        {"Special_prefab", &Row::special_prefab_},
        {"Special_photo", &Row::special_photo_},
        {"voiceType", &Row::voiceType},
        {"voicePitch", &Row::voicePitch},
        {"morphType", &Row::morphType},
    };
    return list;
}

const std::shared_ptr<CCharacter_BioDAO::List>& CCharacter_BioDAO::CharacterBioList() {
    if (!characterBioList_) characterBioList_ = DAO::Character_Bio->fill();
    return characterBioList_;
}

void CCharacter_BioDAO::addCharacterBio(const CCharacter_BioPtr& bio) {
    if (!bio) return;
    DAO::Character_Bio->save(bio, true);
    // If this call is the first to fill the list, it does so after the save and may already hold
    // the bio, so the pointer search prevents a second entry.
    auto& list = *CharacterBioList();
    if (std::find(list.begin(), list.end(), bio) == list.end()) list.push_back(bio);
}

void CCharacter_BioDAO::resetCharacterBioList() {
    characterBioList_.reset();
}

}  // namespace DB
