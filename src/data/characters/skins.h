#pragma once

#include <memory>
#include <string_view>

#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A skin, eye colour or hair colour of the looks catalogue.
class CList_Skins : public DAORow<CList_Skins> {
  public:
    static constexpr const char* kTableName = "List_Skins";
    // clang-format off
#define VANTARO_COLUMNS_CList_Skins(COLUMN, KEYED) \
    COLUMN(DbString, id)                           \
    COLUMN(DbString, part)                         \
    COLUMN(DbString, locokey)                      \
    COLUMN(DbString, skin_material)                \
    COLUMN(DbString, type)                         \
    COLUMN(DbString, template_morf)                \
    COLUMN(DbString, hex_color)                    \
    COLUMN(DbString, tone_min)                     \
    COLUMN(DbString, tone_max)                     \
    COLUMN(int, sex)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CList_Skins)
};
using CList_SkinsPtr = std::shared_ptr<CList_Skins>;

// The skins, eye colours and hair colours bound by id at every load, in binding order.
// clang-format off
#define VANTARO_SKIN_ROWS(X) \
    X(skin_m_Latin) \
    X(skin_m_White) \
    X(skin_m_Black) \
    X(skin_m_Chinesse) \
    X(skin_m_Arabian) \
    X(skin_f_Latin) \
    X(skin_f_White) \
    X(skin_f_Black) \
    X(skin_f_Chinesse) \
    X(skin_f_Arabian) \
    X(skin_f_Witch) \
    X(skin_RANDOM) \
    X(eyes_Black) \
    X(eyes_Blue) \
    X(eyes_BlueDark) \
    X(eyes_BlueGrey) \
    X(eyes_BrownYellow) \
    X(eyes_brownDark) \
    X(eyes_brownGrey) \
    X(eyes_greenDark) \
    X(eyes_GreenYellow) \
    X(eyes_GreenGrey) \
    X(eyes_grey) \
    X(eyes_purpleBlue) \
    X(eyes_Reptile) \
    X(hair_black) \
    X(hair_brownDark) \
    X(hair_brownLight) \
    X(hair_blonde) \
    X(hair_blondeUltra) \
    X(hair_red) \
    X(hair_orange) \
    X(hair_white) \
    X(hair_green) \
    X(hair_blue) \
    X(hair_purple)
// clang-format on

class CList_SkinsDAO : public NamedRowTable<CList_Skins> {
  public:
    VANTARO_SKIN_ROWS(VANTARO_NAMED_ROW)

    // The first row, in table order, whose ethnic template is exactly the text; none otherwise.
    CList_SkinsPtr getBytemplate_morf(std::string_view _template_morf) const {
        return findFirst(&CList_Skins::template_morf, _template_morf);
    }
    // A new list of the rows of that part ("skin", "eye", "hair"; exact), in table order.
    List fillBypart(std::string_view _part) const { return fillWhere(&CList_Skins::part, _part); }
    // A new list of the rows of that type ("Basic", "cosplay"; exact), in table order.
    List fillBytype(std::string_view _type) const { return fillWhere(&CList_Skins::type, _type); }
};

}  // namespace DB
