#pragma once

// House visitors and the effects of their stories.

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A visitor of the club house: looks, animation, place and effects.
class CCeo_List_Special_Characters : public DAORow<CCeo_List_Special_Characters> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Special_Characters";
    DbString id;
    DbString name_locale;
    DbString sex;
    DbString body_template_id;
    DbString cloth_template_id;
    DbString anchor_type;
    DbString fx_prefab_path;
    DbString animator;
    DbString audio_fx;

    static const ColumnList<CCeo_List_Special_Characters>& columns() {
        static const ColumnList<CCeo_List_Special_Characters> list{
            {"id", &CCeo_List_Special_Characters::id},
            {"name_locale", &CCeo_List_Special_Characters::name_locale},
            {"sex", &CCeo_List_Special_Characters::sex},
            {"body_template_id", &CCeo_List_Special_Characters::body_template_id},
            {"cloth_template_id", &CCeo_List_Special_Characters::cloth_template_id},
            {"anchor_type", &CCeo_List_Special_Characters::anchor_type},
            {"fx_prefab_path", &CCeo_List_Special_Characters::fx_prefab_path},
            {"animator", &CCeo_List_Special_Characters::animator},
            {"audio_fx", &CCeo_List_Special_Characters::audio_fx}};
        return list;
    }
};
using CCeo_List_Special_CharactersPtr = std::shared_ptr<CCeo_List_Special_Characters>;

class CCeo_List_Special_CharactersDAO : public TableAccess<CCeo_List_Special_Characters> {};

// An effect a visitor's story can have: type, texts, amount and duration.
class CCeo_List_Special_Characters_Effects : public DAORow<CCeo_List_Special_Characters_Effects> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Special_Characters_Effects";
    DbString id;
    DbString effect_type;
    DbString title_locale;
    DbString descr_locale;
    float amount = 0;
    float duration = 0;

    static const ColumnList<CCeo_List_Special_Characters_Effects>& columns() {
        static const ColumnList<CCeo_List_Special_Characters_Effects> list{
            {"id", &CCeo_List_Special_Characters_Effects::id},
            {"effect_type", &CCeo_List_Special_Characters_Effects::effect_type},
            {"title_locale", &CCeo_List_Special_Characters_Effects::title_locale},
            {"descr_locale", &CCeo_List_Special_Characters_Effects::descr_locale},
            {"amount", &CCeo_List_Special_Characters_Effects::amount},
            {"duration", &CCeo_List_Special_Characters_Effects::duration}};
        return list;
    }
};
using CCeo_List_Special_Characters_EffectsPtr =
    std::shared_ptr<CCeo_List_Special_Characters_Effects>;

class CCeo_List_Special_Characters_EffectsDAO
    : public TableAccess<CCeo_List_Special_Characters_Effects> {};

}  // namespace DB
