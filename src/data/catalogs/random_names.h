#pragma once

// Word lists for random people, nicknames and team names.

#include <functional>
#include <memory>

#include "base/util/extensions.h"
#include "base/util/list_sort.h"
#include "data/store/named_rows.h"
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
            core::Extensions::Shuffle(result);
        else if (comp)
            core::ListSort::sort(
                result, [&comp](const RowPtr& a, const RowPtr& b) { return comp(*a, *b); });
        if (limit > 1 && static_cast<int>(result.size()) > limit)
            result.resize(static_cast<size_t>(limit));
        return result;
    }
};

// A name with its name group: a row of the human-name lists.
template <class Row>
class CHumanNameRow : public DAORow<Row> {
  public:
    using RowType = Row;
    // clang-format off
#define VANTARO_COLUMNS_CHumanNameRow(COLUMN, KEYED) \
    COLUMN(int, id)                                  \
    COLUMN(DbString, name)                           \
    COLUMN(int, country)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CHumanNameRow)
};

// A female first name with its name group.
class CRandonmatic_Human_Names_Females : public CHumanNameRow<CRandonmatic_Human_Names_Females> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Human_Names_Females";
};
using CRandonmatic_Human_Names_FemalesPtr = std::shared_ptr<CRandonmatic_Human_Names_Females>;

class CRandonmatic_Human_Names_FemalesDAO
    : public HumanNameTable<CRandonmatic_Human_Names_Females> {};

// A male first name with its name group.
class CRandonmatic_Human_Names_Male : public CHumanNameRow<CRandonmatic_Human_Names_Male> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Human_Names_Male";
};
using CRandonmatic_Human_Names_MalePtr = std::shared_ptr<CRandonmatic_Human_Names_Male>;

class CRandonmatic_Human_Names_MaleDAO : public HumanNameTable<CRandonmatic_Human_Names_Male> {};

// A surname with its name group.
class CRandonmatic_Human_Surnames : public CHumanNameRow<CRandonmatic_Human_Surnames> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Human_Surnames";
};
using CRandonmatic_Human_SurnamesPtr = std::shared_ptr<CRandonmatic_Human_Surnames>;

class CRandonmatic_Human_SurnamesDAO : public HumanNameTable<CRandonmatic_Human_Surnames> {};

// A word keyed by itself: a row of the nickname and team-name lists.
template <class Row>
class CWordRow : public DAORow<Row> {
  public:
    using RowType = Row;
    // clang-format off
#define VANTARO_COLUMNS_CWordRow(COLUMN, KEYED) \
    COLUMN(DbString, id)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CWordRow)
};

// A gamer-style avatar name (the key is the word).
class CRandonmatic_Avatar_Names : public CWordRow<CRandonmatic_Avatar_Names> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Avatar_Names";
};
using CRandonmatic_Avatar_NamesPtr = std::shared_ptr<CRandonmatic_Avatar_Names>;

class CRandonmatic_Avatar_NamesDAO : public NamedRowTable<CRandonmatic_Avatar_Names> {
  public:
    VANTARO_NAMED_ROW(Ashgrove)
    VANTARO_NAMED_ROW(Brightwell)
    VANTARO_NAMED_ROW(Corvane)
    VANTARO_NAMED_ROW(Drakmor)
    VANTARO_NAMED_ROW(Elderwick)
    VANTARO_NAMED_ROW(Fennick)
    VANTARO_NAMED_ROW(Grimsby)
    VANTARO_NAMED_ROW(Halcrow)
    VANTARO_NAMED_ROW(Ironvale)
    VANTARO_NAMED_ROW(Jaxter)
    VANTARO_NAMED_ROW(Kovax)
    VANTARO_NAMED_ROW(Lunaris)
    VANTARO_NAMED_ROW(Mordane)
    VANTARO_NAMED_ROW(Nyxen)
    VANTARO_NAMED_ROW(Obrist)
    VANTARO_NAMED_ROW(Pyrel)
    VANTARO_NAMED_ROW(Quillon)
    VANTARO_NAMED_ROW(Raxis)
    VANTARO_NAMED_ROW(Sablefox)
    VANTARO_NAMED_ROW(Thornby)
    VANTARO_NAMED_ROW(Umbrel)
    VANTARO_NAMED_ROW(Velkan)
    VANTARO_NAMED_ROW(Wrexley)
    VANTARO_NAMED_ROW(Xandor)
    VANTARO_NAMED_ROW(Yarrow)
    VANTARO_NAMED_ROW(Zephyrin)
    VANTARO_NAMED_ROW(Blackmoor)
    VANTARO_NAMED_ROW(Coldwater)
    VANTARO_NAMED_ROW(Dunmere)
    VANTARO_NAMED_ROW(Emberly)
    VANTARO_NAMED_ROW(Frostan)
    VANTARO_NAMED_ROW(Galeth)
    VANTARO_NAMED_ROW(Hollins)
    VANTARO_NAMED_ROW(Isenhart)
    VANTARO_NAMED_ROW(Jorvik)
    VANTARO_NAMED_ROW(Kestrel)
    VANTARO_NAMED_ROW(Larkin)
    VANTARO_NAMED_ROW(Marrow)
    VANTARO_NAMED_ROW(Nettle)
    VANTARO_NAMED_ROW(Oakhurst)
    VANTARO_NAMED_ROW(Pellar)
    VANTARO_NAMED_ROW(Quorix)
    VANTARO_NAMED_ROW(Redfern)
    VANTARO_NAMED_ROW(Stroud)
    VANTARO_NAMED_ROW(Tamsin)
    VANTARO_NAMED_ROW(Ulric)
    VANTARO_NAMED_ROW(Vantor)
    VANTARO_NAMED_ROW(Whitlock)
    VANTARO_NAMED_ROW(Xyvern)
    VANTARO_NAMED_ROW(Yorick)
    VANTARO_NAMED_ROW(Zolten)
    VANTARO_NAMED_ROW(Glitchy)
    VANTARO_NAMED_ROW(NoScope)
    VANTARO_NAMED_ROW(Pixelord)
    VANTARO_NAMED_ROW(Lagzilla)
    VANTARO_NAMED_ROW(Byteknight)
    VANTARO_NAMED_ROW(Fragmaster)
    VANTARO_NAMED_ROW(Turbokat)
    VANTARO_NAMED_ROW(Nullbyte)
    VANTARO_NAMED_ROW(Headshot)
    VANTARO_NAMED_ROW(Kryo)
    VANTARO_NAMED_ROW(Snipez)
    VANTARO_NAMED_ROW(Rekt)
    VANTARO_NAMED_ROW(Vyper)
    VANTARO_NAMED_ROW(Blinkz)
    VANTARO_NAMED_ROW(Zerotick)
    VANTARO_NAMED_ROW(Overclock)
};

// A word for female nicknames (the key is the word).
class CRandonmatic_Nick_Female : public CWordRow<CRandonmatic_Nick_Female> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Nick_Female";
};
using CRandonmatic_Nick_FemalePtr = std::shared_ptr<CRandonmatic_Nick_Female>;

class CRandonmatic_Nick_FemaleDAO : public NamedRowTable<CRandonmatic_Nick_Female> {
  public:
    VANTARO_NAMED_ROW(bread)
    VANTARO_NAMED_ROW(cardigan)
    VANTARO_NAMED_ROW(coast)
    VANTARO_NAMED_ROW(puma)
    VANTARO_NAMED_ROW(kindness)
    VANTARO_NAMED_ROW(grandmother)
    VANTARO_NAMED_ROW(sculpting)
    VANTARO_NAMED_ROW(spear)
    VANTARO_NAMED_ROW(tap)
    VANTARO_NAMED_ROW(cast)
    VANTARO_NAMED_ROW(force)
    VANTARO_NAMED_ROW(harp)
    VANTARO_NAMED_ROW(honth)
    VANTARO_NAMED_ROW(pole)
    VANTARO_NAMED_ROW(snowflake)
    VANTARO_NAMED_ROW(visor)
    VANTARO_NAMED_ROW(student)
    VANTARO_NAMED_ROW(song)
    VANTARO_NAMED_ROW(magic)
    VANTARO_NAMED_ROW(noodle)
    VANTARO_NAMED_ROW(millimeter)
    VANTARO_NAMED_ROW(eclipse)
    VANTARO_NAMED_ROW(star)
};

// A word for male nicknames (the key is the word).
class CRandonmatic_Nick_Male : public CWordRow<CRandonmatic_Nick_Male> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Nick_Male";
};
using CRandonmatic_Nick_MalePtr = std::shared_ptr<CRandonmatic_Nick_Male>;

class CRandonmatic_Nick_MaleDAO : public NamedRowTable<CRandonmatic_Nick_Male> {
  public:
    VANTARO_NAMED_ROW(affair)
    VANTARO_NAMED_ROW(son)
    VANTARO_NAMED_ROW(assignment)
    VANTARO_NAMED_ROW(magazine)
    VANTARO_NAMED_ROW(song)
    VANTARO_NAMED_ROW(description)
    VANTARO_NAMED_ROW(control)
    VANTARO_NAMED_ROW(sympathy)
    VANTARO_NAMED_ROW(tea)
    VANTARO_NAMED_ROW(piano)
    VANTARO_NAMED_ROW(committee)
    VANTARO_NAMED_ROW(dirt)
    VANTARO_NAMED_ROW(safety)
    VANTARO_NAMED_ROW(meaning)
    VANTARO_NAMED_ROW(newspaper)
    VANTARO_NAMED_ROW(dad)
    VANTARO_NAMED_ROW(government)
    VANTARO_NAMED_ROW(college)
    VANTARO_NAMED_ROW(engine)
    VANTARO_NAMED_ROW(pizza)
    VANTARO_NAMED_ROW(hellcat)
    VANTARO_NAMED_ROW(meat)
    VANTARO_NAMED_ROW(message)
    VANTARO_NAMED_ROW(wingman)
    VANTARO_NAMED_ROW(actor)
    VANTARO_NAMED_ROW(barber)
    VANTARO_NAMED_ROW(emu)
    VANTARO_NAMED_ROW(gasoline)
    VANTARO_NAMED_ROW(hurry)
    VANTARO_NAMED_ROW(loss)
    VANTARO_NAMED_ROW(night)
    VANTARO_NAMED_ROW(passenger)
    VANTARO_NAMED_ROW(ridge)
    VANTARO_NAMED_ROW(shine)
    VANTARO_NAMED_ROW(range)
    VANTARO_NAMED_ROW(spy)
    VANTARO_NAMED_ROW(stock)
    VANTARO_NAMED_ROW(boss)
    VANTARO_NAMED_ROW(clerk)
};

// A word for team names (the key is the word).
class CRandonmatic_Team_Names : public CWordRow<CRandonmatic_Team_Names> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Team_Names";
};
using CRandonmatic_Team_NamesPtr = std::shared_ptr<CRandonmatic_Team_Names>;

class CRandonmatic_Team_NamesDAO : public NamedRowTable<CRandonmatic_Team_Names> {
  public:
    VANTARO_NAMED_ROW(Baiters)
    VANTARO_NAMED_ROW(Cereal)
    VANTARO_NAMED_ROW(Krakenators)
    VANTARO_NAMED_ROW(Beard)
    VANTARO_NAMED_ROW(fighting)
    VANTARO_NAMED_ROW(meatballs)
    VANTARO_NAMED_ROW(Brothers)
    VANTARO_NAMED_ROW(Dogs)
    VANTARO_NAMED_ROW(Buckets)
    VANTARO_NAMED_ROW(Bananas)
    VANTARO_NAMED_ROW(Logic)
    VANTARO_NAMED_ROW(Fangs)
    VANTARO_NAMED_ROW(Mountains)
    VANTARO_NAMED_ROW(Sharks)
    VANTARO_NAMED_ROW(Daggers)
    VANTARO_NAMED_ROW(Boots)
    VANTARO_NAMED_ROW(Puppies)
};

// A prefix for team names (the key is the word).
class CRandonmatic_Team_Prefix : public CWordRow<CRandonmatic_Team_Prefix> {
  public:
    static constexpr const char* kTableName = "Randonmatic_Team_Prefix";
};
using CRandonmatic_Team_PrefixPtr = std::shared_ptr<CRandonmatic_Team_Prefix>;

class CRandonmatic_Team_PrefixDAO : public NamedRowTable<CRandonmatic_Team_Prefix> {
  public:
    VANTARO_NAMED_ROW(Master)
    VANTARO_NAMED_ROW(Killers)
    VANTARO_NAMED_ROW(Gang)
    VANTARO_NAMED_ROW(bags)
    VANTARO_NAMED_ROW(Nightmare)
    VANTARO_NAMED_ROW(Doom)
    VANTARO_NAMED_ROW(Two)
    VANTARO_NAMED_ROW(one)
    VANTARO_NAMED_ROW(four)
    VANTARO_NAMED_ROW(Mad)
    VANTARO_NAMED_ROW(Rambling)
    VANTARO_NAMED_ROW(Blue)
    VANTARO_NAMED_ROW(Electric)
    VANTARO_NAMED_ROW(Blazing)
    VANTARO_NAMED_ROW(Fiery)
    VANTARO_NAMED_ROW(Magnetic)
    VANTARO_NAMED_ROW(Impossible)
};

}  // namespace DB
