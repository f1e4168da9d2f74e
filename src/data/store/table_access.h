#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "data/store/row.h"

namespace DB {

template <class T>
struct KeyOf {
    using type = T;
};
template <class T>
struct KeyOf<SetOnceId<T>> {
    using type = T;
};

// The access pattern every table shares: rows by id in first-stored order, a cached shared list
// of all rows, the id counter, finders by column.
// (Skeleton: the table store finishes this class; its interface is what table classes rely on.)
template <class Row>
class TableAccess {
public:
    using RowPtr = std::shared_ptr<Row>;
    using Key = typename KeyOf<std::remove_cvref_t<decltype(std::declval<Row>().id)>>::type;
    using List = std::vector<RowPtr>;
    using ListPtr = std::shared_ptr<List>;
    static constexpr bool kIntKey = std::is_same_v<Key, int>;

    virtual ~TableAccess() = default;

    RowPtr getByid(const Key& pk) const;
    void save(const RowPtr& row, bool autoinc = true);
    void load(const std::shared_ptr<List>& rows);
    bool Delete(const RowPtr& row);
    void clear();
    ListPtr fill();
    int au = 1;
};

}  // namespace DB
