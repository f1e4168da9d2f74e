#pragma once

// Word lists for random people, nicknames and team names.

#include <functional>
#include <memory>

#include "core/util/extensions.h"
#include "core/util/list_sort.h"
#include "data/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The query of the human-name lists: filter, order or shuffle, and cut.
template <class Row>
class HumanNameTable : public TableAccess<Row> {
  public:
    using RowPtr = std::shared_ptr<Row>;
    using List = std::vector<RowPtr>;
    // A test on a row; may be empty.
    using Predicate = std::function<bool(const Row&)>;
    // A three-way ordering of two rows (negative: the first comes first); may be empty.
    using Comparison = std::function<int(const Row&, const Row&)>;

    // A new list of the rows that pass `pred` (all without one), in load order; with a test,
    // no ordering, limit 1 and no shuffle, only the first match. Then shuffled when asked,
    // else sorted by `comp` when given, then cut to `limit` rows when `limit` > 1. The table's
    // shared list is never changed.
    List FillData(const Predicate& pred, const Comparison& comp, int limit, bool isShuffle) {
        List result;
        const auto& all = *this->fill();
        if (!pred) {
            result = all;
        } else if (!comp && limit == 1 && !isShuffle) {
            for (const auto& row : all)
                if (pred(*row)) {
                    result.push_back(row);
                    break;
                }
        } else {
            for (const auto& row : all)
                if (pred(*row)) result.push_back(row);
        }
        if (isShuffle)
            Extensions::Shuffle(result);
        else if (comp)
            ListSort::sort(result,
                           [&comp](const RowPtr& a, const RowPtr& b) { return comp(*a, *b); });
        if (limit > 1 && static_cast<int>(result.size()) > limit)
            result.resize(static_cast<size_t>(limit));
        return result;
    }
};

// A female first name with its name group.
class CRandonmatic_Human_Names_Females : public DAORow<CRandonmatic_Human_Names_Females> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Human_Names_Females";
    // clang-format off
#define VANTARO_COLUMNS_CRandonmatic_Human_Names_Females(COLUMN, KEYED) \
    COLUMN(int, id)                                                     \
    COLUMN(DbString, name)                                              \
    COLUMN(int, country)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CRandonmatic_Human_Names_Females)
};
using CRandonmatic_Human_Names_FemalesPtr = std::shared_ptr<CRandonmatic_Human_Names_Females>;

class CRandonmatic_Human_Names_FemalesDAO
    : public HumanNameTable<CRandonmatic_Human_Names_Females> {};

// A male first name with its name group.
class CRandonmatic_Human_Names_Male : public DAORow<CRandonmatic_Human_Names_Male> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Human_Names_Male";
    // clang-format off
#define VANTARO_COLUMNS_CRandonmatic_Human_Names_Male(COLUMN, KEYED) \
    COLUMN(int, id)                                                  \
    COLUMN(DbString, name)                                           \
    COLUMN(int, country)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CRandonmatic_Human_Names_Male)
};
using CRandonmatic_Human_Names_MalePtr = std::shared_ptr<CRandonmatic_Human_Names_Male>;

class CRandonmatic_Human_Names_MaleDAO : public HumanNameTable<CRandonmatic_Human_Names_Male> {};

// A surname with its name group.
class CRandonmatic_Human_Surnames : public DAORow<CRandonmatic_Human_Surnames> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Human_Surnames";
    // clang-format off
#define VANTARO_COLUMNS_CRandonmatic_Human_Surnames(COLUMN, KEYED) \
    COLUMN(int, id)                                                \
    COLUMN(DbString, name)                                         \
    COLUMN(int, country)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CRandonmatic_Human_Surnames)
};
using CRandonmatic_Human_SurnamesPtr = std::shared_ptr<CRandonmatic_Human_Surnames>;

class CRandonmatic_Human_SurnamesDAO : public HumanNameTable<CRandonmatic_Human_Surnames> {};

// A gamer-style avatar name (the key is the word).
class CRandonmatic_Avatar_Names : public DAORow<CRandonmatic_Avatar_Names> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Avatar_Names";
    // clang-format off
#define VANTARO_COLUMNS_CRandonmatic_Avatar_Names(COLUMN, KEYED) \
    COLUMN(DbString, id)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CRandonmatic_Avatar_Names)
};
using CRandonmatic_Avatar_NamesPtr = std::shared_ptr<CRandonmatic_Avatar_Names>;

class CRandonmatic_Avatar_NamesDAO : public NamedRowTable<CRandonmatic_Avatar_Names> {
  public:
    Named Ashgrove{this, "Ashgrove"};
    Named Brightwell{this, "Brightwell"};
    Named Corvane{this, "Corvane"};
    Named Drakmor{this, "Drakmor"};
    Named Elderwick{this, "Elderwick"};
    Named Fennick{this, "Fennick"};
    Named Grimsby{this, "Grimsby"};
    Named Halcrow{this, "Halcrow"};
    Named Ironvale{this, "Ironvale"};
    Named Jaxter{this, "Jaxter"};
    Named Kovax{this, "Kovax"};
    Named Lunaris{this, "Lunaris"};
    Named Mordane{this, "Mordane"};
    Named Nyxen{this, "Nyxen"};
    Named Obrist{this, "Obrist"};
    Named Pyrel{this, "Pyrel"};
    Named Quillon{this, "Quillon"};
    Named Raxis{this, "Raxis"};
    Named Sablefox{this, "Sablefox"};
    Named Thornby{this, "Thornby"};
    Named Umbrel{this, "Umbrel"};
    Named Velkan{this, "Velkan"};
    Named Wrexley{this, "Wrexley"};
    Named Xandor{this, "Xandor"};
    Named Yarrow{this, "Yarrow"};
    Named Zephyrin{this, "Zephyrin"};
    Named Blackmoor{this, "Blackmoor"};
    Named Coldwater{this, "Coldwater"};
    Named Dunmere{this, "Dunmere"};
    Named Emberly{this, "Emberly"};
    Named Frostan{this, "Frostan"};
    Named Galeth{this, "Galeth"};
    Named Hollins{this, "Hollins"};
    Named Isenhart{this, "Isenhart"};
    Named Jorvik{this, "Jorvik"};
    Named Kestrel{this, "Kestrel"};
    Named Larkin{this, "Larkin"};
    Named Marrow{this, "Marrow"};
    Named Nettle{this, "Nettle"};
    Named Oakhurst{this, "Oakhurst"};
    Named Pellar{this, "Pellar"};
    Named Quorix{this, "Quorix"};
    Named Redfern{this, "Redfern"};
    Named Stroud{this, "Stroud"};
    Named Tamsin{this, "Tamsin"};
    Named Ulric{this, "Ulric"};
    Named Vantor{this, "Vantor"};
    Named Whitlock{this, "Whitlock"};
    Named Xyvern{this, "Xyvern"};
    Named Yorick{this, "Yorick"};
    Named Zolten{this, "Zolten"};
    Named Glitchy{this, "Glitchy"};
    Named NoScope{this, "NoScope"};
    Named Pixelord{this, "Pixelord"};
    Named Lagzilla{this, "Lagzilla"};
    Named Byteknight{this, "Byteknight"};
    Named Fragmaster{this, "Fragmaster"};
    Named Turbokat{this, "Turbokat"};
    Named Nullbyte{this, "Nullbyte"};
    Named Headshot{this, "Headshot"};
    Named Kryo{this, "Kryo"};
    Named Snipez{this, "Snipez"};
    Named Rekt{this, "Rekt"};
    Named Vyper{this, "Vyper"};
    Named Blinkz{this, "Blinkz"};
    Named Zerotick{this, "Zerotick"};
    Named Overclock{this, "Overclock"};
};

// A word for female nicknames (the key is the word).
class CRandonmatic_Nick_Female : public DAORow<CRandonmatic_Nick_Female> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Nick_Female";
    // clang-format off
#define VANTARO_COLUMNS_CRandonmatic_Nick_Female(COLUMN, KEYED) \
    COLUMN(DbString, id)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CRandonmatic_Nick_Female)
};
using CRandonmatic_Nick_FemalePtr = std::shared_ptr<CRandonmatic_Nick_Female>;

class CRandonmatic_Nick_FemaleDAO : public NamedRowTable<CRandonmatic_Nick_Female> {
  public:
    Named bread{this, "bread"};
    Named cardigan{this, "cardigan"};
    Named coast{this, "coast"};
    Named puma{this, "puma"};
    Named kindness{this, "kindness"};
    Named grandmother{this, "grandmother"};
    Named sculpting{this, "sculpting"};
    Named spear{this, "spear"};
    Named tap{this, "tap"};
    Named cast{this, "cast"};
    Named force{this, "force"};
    Named harp{this, "harp"};
    Named honth{this, "honth"};
    Named pole{this, "pole"};
    Named snowflake{this, "snowflake"};
    Named visor{this, "visor"};
    Named student{this, "student"};
    Named song{this, "song"};
    Named magic{this, "magic"};
    Named noodle{this, "noodle"};
    Named millimeter{this, "millimeter"};
    Named eclipse{this, "eclipse"};
    Named star{this, "star"};
};

// A word for male nicknames (the key is the word).
class CRandonmatic_Nick_Male : public DAORow<CRandonmatic_Nick_Male> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Nick_Male";
    // clang-format off
#define VANTARO_COLUMNS_CRandonmatic_Nick_Male(COLUMN, KEYED) \
    COLUMN(DbString, id)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CRandonmatic_Nick_Male)
};
using CRandonmatic_Nick_MalePtr = std::shared_ptr<CRandonmatic_Nick_Male>;

class CRandonmatic_Nick_MaleDAO : public NamedRowTable<CRandonmatic_Nick_Male> {
  public:
    Named affair{this, "affair"};
    Named son{this, "son"};
    Named assignment{this, "assignment"};
    Named magazine{this, "magazine"};
    Named song{this, "song"};
    Named description{this, "description"};
    Named control{this, "control"};
    Named sympathy{this, "sympathy"};
    Named tea{this, "tea"};
    Named piano{this, "piano"};
    Named committee{this, "committee"};
    Named dirt{this, "dirt"};
    Named safety{this, "safety"};
    Named meaning{this, "meaning"};
    Named newspaper{this, "newspaper"};
    Named dad{this, "dad"};
    Named government{this, "government"};
    Named college{this, "college"};
    Named engine{this, "engine"};
    Named pizza{this, "pizza"};
    Named hellcat{this, "hellcat"};
    Named meat{this, "meat"};
    Named message{this, "message"};
    Named wingman{this, "wingman"};
    Named actor{this, "actor"};
    Named barber{this, "barber"};
    Named emu{this, "emu"};
    Named gasoline{this, "gasoline"};
    Named hurry{this, "hurry"};
    Named loss{this, "loss"};
    Named night{this, "night"};
    Named passenger{this, "passenger"};
    Named ridge{this, "ridge"};
    Named shine{this, "shine"};
    Named range{this, "range"};
    Named spy{this, "spy"};
    Named stock{this, "stock"};
    Named boss{this, "boss"};
    Named clerk{this, "clerk"};
};

// A word for team names (the key is the word).
class CRandonmatic_Team_Names : public DAORow<CRandonmatic_Team_Names> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Team_Names";
    // clang-format off
#define VANTARO_COLUMNS_CRandonmatic_Team_Names(COLUMN, KEYED) \
    COLUMN(DbString, id)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CRandonmatic_Team_Names)
};
using CRandonmatic_Team_NamesPtr = std::shared_ptr<CRandonmatic_Team_Names>;

class CRandonmatic_Team_NamesDAO : public NamedRowTable<CRandonmatic_Team_Names> {
  public:
    Named Baiters{this, "Baiters"};
    Named Cereal{this, "Cereal"};
    Named Krakenators{this, "Krakenators"};
    Named Beard{this, "Beard"};
    Named fighting{this, "fighting"};
    Named meatballs{this, "meatballs"};
    Named Brothers{this, "Brothers"};
    Named Dogs{this, "Dogs"};
    Named Buckets{this, "Buckets"};
    Named Bananas{this, "Bananas"};
    Named Logic{this, "Logic"};
    Named Fangs{this, "Fangs"};
    Named Mountains{this, "Mountains"};
    Named Sharks{this, "Sharks"};
    Named Daggers{this, "Daggers"};
    Named Boots{this, "Boots"};
    Named Puppies{this, "Puppies"};
};

// A prefix for team names (the key is the word).
class CRandonmatic_Team_Prefix : public DAORow<CRandonmatic_Team_Prefix> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Team_Prefix";
    // clang-format off
#define VANTARO_COLUMNS_CRandonmatic_Team_Prefix(COLUMN, KEYED) \
    COLUMN(DbString, id)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CRandonmatic_Team_Prefix)
};
using CRandonmatic_Team_PrefixPtr = std::shared_ptr<CRandonmatic_Team_Prefix>;

class CRandonmatic_Team_PrefixDAO : public NamedRowTable<CRandonmatic_Team_Prefix> {
  public:
    Named Master{this, "Master"};
    Named Killers{this, "Killers"};
    Named Gang{this, "Gang"};
    Named bags{this, "bags"};
    Named Nightmare{this, "Nightmare"};
    Named Doom{this, "Doom"};
    Named Two{this, "Two"};
    Named one{this, "one"};
    Named four{this, "four"};
    Named Mad{this, "Mad"};
    Named Rambling{this, "Rambling"};
    Named Blue{this, "Blue"};
    Named Electric{this, "Electric"};
    Named Blazing{this, "Blazing"};
    Named Fiery{this, "Fiery"};
    Named Magnetic{this, "Magnetic"};
    Named Impossible{this, "Impossible"};
};

}  // namespace DB
